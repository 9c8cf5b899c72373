#include "render/konstruktion_malen.h"

#include "dials/bifilar/schinken.h"
#include "render/grafik_bild.h"
#include "render/qt_flaeche.h"

#include <QFileInfo>

namespace umbrix {

namespace {

// The one way every picture is drawn: the ham construction aid first, the dial of the current kind
// over it. False when there is neither.
bool Malen(const Konfig& k, Zeichenflaeche& flaeche, Rueckfragen& rueckfragen,
           const Stundenwinkeltabelle* stundenwinkel) {
    const Konstruktion* c = KonstruktionFuer(k);
    if (!c && !k.Schinkenmodus) {
        return false;
    }
    if (k.Schinkenmodus) {
        SchinkenZeichnen(k, flaeche);
    }
    if (c) {
        c->zeichnen(k, flaeche, rueckfragen, stundenwinkel);
    }
    return true;
}

bool Malbar(const Konfig& k) {
    return KonstruktionFuer(k) != nullptr || k.Schinkenmodus;
}

} // namespace

bool KonstruktionInBild(QImage& bild, const Konfig& k, Rueckfragen& rueckfragen,
                        const Stundenwinkeltabelle* stundenwinkel) {
    bild.fill(Qt::white);
    if (!Malbar(k)) {
        return false;
    }
    QPainter maler(&bild);
    // The painter scales by the image's pixel ratio: the construction works in logical pixels.
    const QSizeF logisch = bild.deviceIndependentSize();
    QtFlaeche flaeche(maler, logisch.width(), logisch.height(), false);
    return Malen(k, flaeche, rueckfragen, stundenwinkel);
}

bool KonstruktionAufSeite(QPainter& maler, const QRectF& druckbereichMm, Konfig k, int bildBreite,
                          int bildHoehe, Rueckfragen& rueckfragen,
                          const Stundenwinkeltabelle* stundenwinkel) {
    if (!Malbar(k)) {
        return false;
    }
    const QSizeF seite = DruckseiteEinrichten(maler, druckbereichMm);
    // Nothing runs off the printable area, as nothing runs off the window's image.
    maler.setClipRect(QRectF(QPointF(0, 0), seite));
    SeitenpunkteSetzen(k, bildBreite, bildHoehe, seite.width(), seite.height());
    QtFlaeche flaeche(maler, seite.width(), seite.height(), true);
    return Malen(k, flaeche, rueckfragen, stundenwinkel);
}

bool KonstruktionAlsBild(const QString& datei, const Konfig& k, int bildBreite, int bildHoehe,
                         Rueckfragen& rueckfragen, const Stundenwinkeltabelle* stundenwinkel,
                         std::string* grund) {
    const QString endung = QFileInfo(datei).suffix().toLower();
    if (!Malbar(k) || bildBreite <= 0 || bildHoehe <= 0) {
        return false;
    }
    std::optional<QByteArray> bytes;
    if (endung == QLatin1String("png")) {
        QImage bild(bildBreite, bildHoehe, QImage::Format_RGB32);
        KonstruktionInBild(bild, k, rueckfragen, stundenwinkel);
        bytes = PngBytes(bild);
    } else if (endung == QLatin1String("svg")) {
        bytes = SvgMalen(bildBreite, bildHoehe, [&](QPainter& m) {
            QtFlaeche flaeche(m, bildBreite, bildHoehe, false);
            Malen(k, flaeche, rueckfragen, stundenwinkel);
        });
    } else if (endung == QLatin1String("pdf")) {
        bytes = PdfMalen([&](QPainter& m, const QRectF& bereich) {
            KonstruktionAufSeite(m, bereich, k, bildBreite, bildHoehe, rueckfragen, stundenwinkel);
        });
    } else {
        return false;
    }
    return BildErsetzen(datei, bytes, k.Sprache, grund);
}

} // namespace umbrix
