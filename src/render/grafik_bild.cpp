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
        QSvgGenerator svg;
        svg.setFileName(datei);
        svg.setSize(QSize(breite, hoehe));
        svg.setViewBox(QRect(0, 0, breite, hoehe));
        svg.setTitle(QStringLiteral("Umbrix"));
        if (!maler.begin(&svg)) {
            return false;
        }
        maler.fillRect(QRect(0, 0, breite, hoehe), Qt::white);
        QtFlaeche flaeche(maler, breite, hoehe, false);
        zeichnen(flaeche);
        return maler.end();
    }
    if (endung == QLatin1String("pdf")) {
        QPdfWriter pdf(datei);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(5, 5, 5, 5),
                                      QPageLayout::Millimeter));
        pdf.setResolution(600);
        pdf.setTitle(QStringLiteral("Umbrix"));
        if (!maler.begin(&pdf)) {
            return false;
        }
        const QSizeF seite = DruckseiteEinrichten(maler, pdf.pageLayout().paintRect(QPageLayout::Millimeter));
        QtFlaeche flaeche(maler, seite.width(), seite.height(), true);
        zeichnen(flaeche);
        return maler.end();
    }
    return false;
}

} // namespace umbrix
