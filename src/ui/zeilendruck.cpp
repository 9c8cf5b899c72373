#include "ui/zeilendruck.h"

#include "render/qt_flaeche.h"
#include "ui/qtext.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

namespace umbrix {

Textdruck::Textdruck(QPrinter& drucker, const char* schrift, double punkte)
    : drucker_(drucker), font_(QtFlaeche::Schriftfamilie(schrift)) {
    font_.setStyleHint(QFont::Monospace);
    font_.setFixedPitch(true);
    font_.setPointSizeF(punkte);
}

Textdruck::~Textdruck() {
    Beenden();
}

bool Textdruck::Offen() const {
    return maler_ != nullptr;
}

bool Textdruck::Schreiben(const std::vector<std::string>& zeilen) {
    const QFontMetricsF masse(font_, &drucker_);
    if (!maler_) {
        maler_ = std::make_unique<QPainter>();
        if (!maler_->begin(&drucker_)) {
            maler_.reset();
            return false;
        }
        maler_->setFont(font_);
        maler_->setPen(Qt::black);
        y_ = masse.ascent();
    }
    const QRectF seite = drucker_.pageLayout().paintRectPixels(drucker_.resolution());
    for (const std::string& z : zeilen) {
        if (y_ + masse.descent() > seite.height()) {
            if (!drucker_.newPage()) {
                maler_->end();
                maler_.reset();
                return false;
            }
            y_ = masse.ascent();
        }
        maler_->drawText(QPointF(0, y_), Qs(z));
        y_ += masse.lineSpacing();
    }
    return true;
}

void Textdruck::Groesse(double punkte) {
    font_.setPointSizeF(punkte);
    if (maler_) {
        maler_->setFont(font_);
    }
}

bool Textdruck::Beenden() {
    if (!maler_) {
        return true;
    }
    const bool gut = maler_->end();
    maler_.reset();
    return gut;
}

bool ZeilenDrucken(QPrinter& drucker, const std::vector<std::string>& zeilen, const char* schrift,
                   double punkte) {
    Textdruck druck(drucker, schrift, punkte);
    return druck.Schreiben(zeilen) && druck.Beenden();
}

bool TabelleDrucken(QPrinter& drucker, const std::vector<std::string>& zeilen, std::size_t kopf) {
    kopf = std::min(kopf, zeilen.size());
    const auto mitte = zeilen.begin() + static_cast<std::ptrdiff_t>(kopf);
    Textdruck druck(drucker, "Courier", 11);
    if (!druck.Schreiben({zeilen.begin(), mitte})) {
        return false;
    }
    druck.Groesse(9);
    return druck.Schreiben({mitte, zeilen.end()}) && druck.Beenden();
}

} // namespace umbrix
