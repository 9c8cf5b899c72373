#include "render/konstruktion_malen.h"

#include "render/qt_flaeche.h"

namespace umbrix {

bool KonstruktionInBild(QImage& bild, const Konfig& k, Rueckfragen& rueckfragen,
                        const Stundenwinkeltabelle* stundenwinkel) {
    bild.fill(Qt::white);
    const Konstruktion* c = KonstruktionFuer(k);
    if (!c) {
        return false;
    }
    QPainter maler(&bild);
    QtFlaeche flaeche(maler, bild.width(), bild.height(), false);
    c->zeichnen(k, flaeche, rueckfragen, stundenwinkel);
    return true;
}

bool KonstruktionAufSeite(QPainter& maler, const QRectF& druckbereichMm, Konfig k, int bildBreite,
                          int bildHoehe, Rueckfragen& rueckfragen,
                          const Stundenwinkeltabelle* stundenwinkel) {
    const Konstruktion* c = KonstruktionFuer(k);
    if (!c) {
        return false;
    }
    const QSizeF seite = DruckseiteEinrichten(maler, druckbereichMm);
    SeitenpunkteSetzen(k, bildBreite, bildHoehe, seite.width(), seite.height());
    QtFlaeche flaeche(maler, seite.width(), seite.height(), true);
    c->zeichnen(k, flaeche, rueckfragen, stundenwinkel);
    return true;
}

} // namespace umbrix
