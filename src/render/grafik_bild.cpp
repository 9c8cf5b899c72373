/*
 * Turns a drawing made for any surface into the bytes of a PNG, SVG or PDF file in memory, and
 * only then hands them to the file replacement. GrafikAlsBild picks the painter helper by the file
 * extension. Each helper opens a painter on its device, runs the callback, and returns nothing
 * when the device or the painter fails. The callback wraps the painter in a QtFlaeche; it is
 * marked as a printer only for PDF, where DruckseiteEinrichten has first scaled the painter to 0.1
 * mm units. BildErsetzen turns missing bytes into a reason in the chosen language and otherwise
 * writes through DateiErsetzen.
 */
#include "render/grafik_bild.h"

#include "config/textdatei.h"
#include "render/qt_flaeche.h"

#include <string_view>

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace umbrix {

bool GrafikAlsBild(const QString& datei, int breite, int hoehe, const Flaechenzeichnung& zeichnen,
                   std::string* grund, int sprache) {
    const QString endung = QFileInfo(datei).suffix().toLower();
    // A zero or negative size stops here before any painting: nothing is written and `grund` is
    // left unset.
    if (breite <= 0 || hoehe <= 0) {
        return false;
    }
    std::optional<QByteArray> bytes;
    if (endung == QLatin1String("png")) {
        bytes = PngMalen(breite, hoehe, [&](QPainter& m) {
            m.setRenderHint(QPainter::Antialiasing);
            QtFlaeche flaeche(m, breite, hoehe, false);
            zeichnen(flaeche);
        });
    } else if (endung == QLatin1String("svg")) {
        bytes = SvgMalen(breite, hoehe, [&](QPainter& m) {
            QtFlaeche flaeche(m, breite, hoehe, false);
            zeichnen(flaeche);
        });
    } else if (endung == QLatin1String("pdf")) {
        bytes = PdfMalen([&](QPainter& m, const QRectF& bereich) {
            // The page is scaled so that one unit is 0.1 mm, and the surface spans the printable
            // area: an A4 landscape page with 5 mm margins is 287 x 200 mm, which becomes 2870 x
            // 2000 units.
            const QSizeF seite = DruckseiteEinrichten(m, bereich);
            QtFlaeche flaeche(m, seite.width(), seite.height(), true);
            zeichnen(flaeche);
        });
    } else {
        return false;
    }
    return BildErsetzen(datei, bytes, sprache, grund);
}

std::optional<QByteArray> PngMalen(int breite, int hoehe, const std::function<void(QPainter&)>& malen) {
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    if (bild.isNull()) {
        return std::nullopt;
    }
    bild.fill(Qt::white);
    {
        QPainter maler;
        if (!maler.begin(&bild)) {
            return std::nullopt;
        }
        malen(maler);
    }
    return PngBytes(bild);
}

std::optional<QByteArray> PngBytes(const QImage& bild) {
    QByteArray bytes;
    QBuffer puffer(&bytes);
    if (bild.isNull() || !puffer.open(QIODevice::WriteOnly) || !bild.save(&puffer, "PNG")) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<QByteArray> SvgMalen(int breite, int hoehe, const std::function<void(QPainter&)>& malen) {
    QByteArray bytes;
    QBuffer puffer(&bytes);
    if (!puffer.open(QIODevice::WriteOnly)) {
        return std::nullopt;
    }
    QSvgGenerator svg;
    svg.setOutputDevice(&puffer);
    svg.setSize(QSize(breite, hoehe));
    svg.setViewBox(QRect(0, 0, breite, hoehe));
    svg.setTitle(QStringLiteral("Umbrix"));
    QPainter maler;
    if (!maler.begin(&svg)) {
        return std::nullopt;
    }
    maler.fillRect(QRect(0, 0, breite, hoehe), Qt::white);
    malen(maler);
    // end() finishes the SVG into the buffer, so the bytes are complete only once it has
    // succeeded.
    if (!maler.end()) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<QByteArray> PdfMalen(const std::function<void(QPainter&, const QRectF&)>& malen) {
    QByteArray bytes;
    QBuffer puffer(&bytes);
    if (!puffer.open(QIODevice::WriteOnly)) {
        return std::nullopt;
    }
    {
        QPdfWriter pdf(&puffer);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(5, 5, 5, 5),
                                      QPageLayout::Millimeter));
        pdf.setResolution(600);
        pdf.setTitle(QStringLiteral("Umbrix"));
        QPainter maler;
        if (!maler.begin(&pdf)) {
            return std::nullopt;
        }
        malen(maler, pdf.pageLayout().paintRect(QPageLayout::Millimeter));
        if (!maler.end()) {
            return std::nullopt;
        }
    }
    return bytes;
}

bool BildErsetzen(const QString& datei, const std::optional<QByteArray>& bytes, int sprache,
                  std::string* grund) {
    const std::string pfad = datei.toStdString();
    if (!bytes) {
        if (grund) {
            *grund = pfad + (sprache == 2 ? ": the picture could not be made"
                                          : ": das Bild ließ sich nicht erzeugen");
        }
        return false;
    }
    return DateiErsetzen(pfad, std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())),
                         grund);
}

} // namespace umbrix
