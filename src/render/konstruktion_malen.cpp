/*
 * Draws the construction of a Konfig onto an image, a page or a picture file, always through the
 * one Malen routine so that every output shows the same. Malbar is checked first: something can be
 * drawn only when the kind has a construction or the ham mode is on. KonstruktionAufSeite scales
 * the page to 0.1 mm, may shrink the dial by a factor and adds a scale line at the foot;
 * Seitenfaktor computes that factor from the printable area. KonstruktionAlsBild reuses these
 * paths and passes the bytes to BildErsetzen.
 */
#include "render/konstruktion_malen.h"

#include "dials/bifilar/schinken.h"
#include "lang/sprache.h"
#include "render/grafik_bild.h"
#include "render/qt_flaeche.h"

#include <algorithm>
#include <cmath>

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

// The height of the scale's line at the foot of a page printed smaller, 0.1 mm.
constexpr double kFusszeile = 50;

bool Malbar(const Konfig& k) {
    return KonstruktionFuer(k) != nullptr || k.Schinkenmodus;
}

} // namespace

bool KonstruktionInBild(QImage& bild, const Konfig& k, Rueckfragen& rueckfragen,
                        const Stundenwinkeltabelle* stundenwinkel) {
    // The image is made white even when nothing can be drawn, so the caller always gets a plain
    // white picture.
    bild.fill(Qt::white);
    if (!Malbar(k)) {
        return false;
    }
    QPainter maler(&bild);
    // The painter scales by the image's pixel ratio: the construction works in logical pixels.
    const QSizeF logisch = bild.deviceIndependentSize();
    // These are screen units (not a printer), so pens of width one become hairlines.
    QtFlaeche flaeche(maler, logisch.width(), logisch.height(), false);
    return Malen(k, flaeche, rueckfragen, stundenwinkel);
}

bool KonstruktionAufSeite(QPainter& maler, const QRectF& druckbereichMm, Konfig k, int bildBreite,
                          int bildHoehe, Rueckfragen& rueckfragen, const Stundenwinkeltabelle* stundenwinkel,
                          double faktor) {
    if (!Malbar(k)) {
        return false;
    }
    const QSizeF seite = DruckseiteEinrichten(maler, druckbereichMm);
    // Nothing runs off the printable area, as nothing runs off the window's image.
    maler.setClipRect(QRectF(QPointF(0, 0), seite));
    // A NaN or infinite factor falls back to full size; any other factor is held within 0.05 to 1,
    // so the dial never grows and shrinks at most twentyfold.
    faktor = std::isfinite(faktor) ? std::clamp(faktor, 0.05, 1.0) : 1.0;
    // A smaller dial leaves a strip at the foot for the scale.
    const QSizeF gross = faktor < 1 ? QSizeF(seite.width(), seite.height() - kFusszeile) / faktor : seite;
    maler.save();
    maler.scale(faktor, faktor);
    // The points are mapped onto the enlarged page rather than the real one, because the whole
    // drawing is scaled down afterwards.
    SeitenpunkteSetzen(k, bildBreite, bildHoehe, gross.width(), gross.height());
    bool gut = false;
    {
        QtFlaeche flaeche(maler, gross.width(), gross.height(), true);
        gut = Malen(k, flaeche, rueckfragen, stundenwinkel);
    }
    maler.restore();
    if (gut && faktor < 1) {
        QtFlaeche fuss(maler, seite.width(), seite.height(), true);
        fuss.SetzeSchrift({"Arial", 35, kSchriftNormal, {0, 0, 0}});
        const std::string zeile = Massstabzeile(faktor, k.Sprache);
        const Textmass mass = fuss.Textausdehnung(zeile);
        // The scale line is right-aligned 2 mm from the right edge and 0.5 mm below the top of the
        // strip, drawn in true page units after restore.
        fuss.Text({seite.width() - mass.breite - 20, seite.height() - kFusszeile + 5}, zeile);
    }
    return gut;
}

double Seitenfaktor(const Konfig& k, const QRectF& druckbereichMm) {
    const Konstruktion* c = KonstruktionFuer(k);
    if (!c || !c->seitenfaktor) {
        return 1;
    }
    // The kind's callback gets the area in 0.1 mm with the footer strip taken off; a result above
    // 1 is cut to 1, so a page is never enlarged.
    return std::min(
        1.0, c->seitenfaktor(k, druckbereichMm.width() * 10, druckbereichMm.height() * 10 - kFusszeile));
}

std::string Massstabzeile(double faktor, int sprache) {
    // Example: factor 0.8 gives 1/0.8 = 1.25 with two decimals and lround(80) = 80, so the English
    // line reads "Scale 1 : 1.25 (80 %)".
    const QString text = QStringLiteral("%1 1 : %2 (%3 %)")
                             .arg(sprache == kEnglisch ? QStringLiteral("Scale") : QStringLiteral("Maßstab"))
                             .arg(1 / faktor, 0, 'f', 2)
                             .arg(std::lround(100 * faktor));
    return text.toStdString();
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
            // The default factor of 1 prints at full size, with no scale line.
            KonstruktionAufSeite(m, bereich, k, bildBreite, bildHoehe, rueckfragen, stundenwinkel);
        });
    } else {
        return false;
    }
    return BildErsetzen(datei, bytes, k.Sprache, grund);
}

} // namespace umbrix
