#include "render/grafik_bild.h"

#include "render/qt_flaeche.h"

#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace umbrix {

bool GrafikAlsBild(const QString& datei, int breite, int hoehe, const Flaechenzeichnung& zeichnen) {
    const QString endung = QFileInfo(datei).suffix().toLower();
    if (breite <= 0 || hoehe <= 0) {
        return false;
    }
    QPainter maler;
    if (endung == QLatin1String("png")) {
        QImage bild(breite, hoehe, QImage::Format_RGB32);
        bild.fill(Qt::white);
        if (!maler.begin(&bild)) {
            return false;
        }
        maler.setRenderHint(QPainter::Antialiasing);
        QtFlaeche flaeche(maler, breite, hoehe, false);
        zeichnen(flaeche);
        maler.end();
        return bild.save(datei, "PNG");
    }
    if (endung == QLatin1String("svg")) {
        return SvgMalen(datei, breite, hoehe, [&](QPainter& m) {
            QtFlaeche flaeche(m, breite, hoehe, false);
            zeichnen(flaeche);
        });
    }
    if (endung == QLatin1String("pdf")) {
        return PdfMalen(datei, [&](QPainter& m, const QRectF& bereich) {
            const QSizeF seite = DruckseiteEinrichten(m, bereich);
            QtFlaeche flaeche(m, seite.width(), seite.height(), true);
            zeichnen(flaeche);
        });
    }
    return false;
}

bool SvgMalen(const QString& datei, int breite, int hoehe, const std::function<void(QPainter&)>& malen) {
    QSvgGenerator svg;
    svg.setFileName(datei);
    svg.setSize(QSize(breite, hoehe));
    svg.setViewBox(QRect(0, 0, breite, hoehe));
    svg.setTitle(QStringLiteral("Umbrix"));
    QPainter maler;
    if (!maler.begin(&svg)) {
        return false;
    }
    maler.fillRect(QRect(0, 0, breite, hoehe), Qt::white);
    malen(maler);
    return maler.end();
}

bool PdfMalen(const QString& datei, const std::function<void(QPainter&, const QRectF&)>& malen) {
    QPdfWriter pdf(datei);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(5, 5, 5, 5),
                                  QPageLayout::Millimeter));
    pdf.setResolution(600);
    pdf.setTitle(QStringLiteral("Umbrix"));
    QPainter maler;
    if (!maler.begin(&pdf)) {
        return false;
    }
    malen(maler, pdf.pageLayout().paintRect(QPageLayout::Millimeter));
    return maler.end();
}

} // namespace umbrix
