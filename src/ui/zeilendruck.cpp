#include "ui/zeilendruck.h"

#include "render/qt_flaeche.h"
#include "ui/qtext.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

namespace umbrix {

bool ZeilenDrucken(QPrinter& drucker, const std::vector<std::string>& zeilen, const char* schrift,
                   double punkte) {
    QPainter maler;
    if (!maler.begin(&drucker)) {
        return false;
    }
    QFont font(QtFlaeche::Schriftfamilie(schrift));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSizeF(punkte);
    maler.setFont(font);
    maler.setPen(Qt::black);
    const QFontMetricsF masse(font, &drucker);
    const QRectF seite = drucker.pageLayout().paintRectPixels(drucker.resolution());
    const double schritt = masse.lineSpacing();
    double y = masse.ascent();
    for (const std::string& z : zeilen) {
        if (y + masse.descent() > seite.height()) {
            if (!drucker.newPage()) {
                maler.end();
                return false;
            }
            y = masse.ascent();
        }
        maler.drawText(QPointF(0, y), Qs(z));
        y += schritt;
    }
    return maler.end();
}

} // namespace umbrix
