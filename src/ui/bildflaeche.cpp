/*
 * Holds a white backing image that the caller draws the construction into, sized to the widget by
 * BildAnpassen, and paints it with a dotted square round the gnomon foot and a blue frame round
 * the text block on top. Presses, moves, wheel turns and resizes only become signals, so the
 * caller does all the reacting.
 */
#include "ui/bildflaeche.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace umbrix {

Bildflaeche::Bildflaeche(QWidget* eltern) : QWidget(eltern) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(320, 240);
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    // Qt does not erase the background of an opaque widget, so paintEvent fills it white itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Bildflaeche::BildAnpassen() {
    // Drawn at the screen's own pixels: on a scaled screen the lines stay sharp.
    const qreal verhaeltnis = devicePixelRatioF();
    // E.g. an 800 by 600 widget at ratio 1.5 gives a 1200 by 900 image, which Flaeche maps back to
    // 800 by 600.
    const QSize pixel = (QSizeF(size()) * verhaeltnis).toSize();
    if (bild_.size() != pixel || bild_.devicePixelRatio() != verhaeltnis) {
        bild_ = QImage(pixel, QImage::Format_RGB32);
        bild_.setDevicePixelRatio(verhaeltnis);
    }
    bild_.fill(Qt::white);
}

QRect Bildflaeche::Flaeche() const {
    return QRect(QPoint(0, 0), bild_.deviceIndependentSize().toSize());
}

void Bildflaeche::Fussmarke(std::optional<QPoint> p) {
    fuss_ = p;
    update();
}

void Bildflaeche::Textblock(std::optional<QRect> r) {
    textblock_ = r;
    update();
}

void Bildflaeche::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    // Until BildAnpassen follows a resize, the image can be smaller than the widget; this fill
    // covers the rest.
    maler.fillRect(rect(), Qt::white);
    maler.drawImage(0, 0, bild_);
    if (fuss_) {
        QPen stift(Qt::black, 1, Qt::DotLine);
        maler.setPen(stift);
        maler.drawRect(QRect(*fuss_ - QPoint(4, 4), QSize(8, 8)));
    }
    if (textblock_) {
        maler.setPen(QPen(Qt::blue, 1));
        maler.drawRect(*textblock_);
    }
}

void Bildflaeche::mousePressEvent(QMouseEvent* e) {
    emit geklickt(e->position().toPoint(), e->button(), e->modifiers());
}

void Bildflaeche::mouseMoveEvent(QMouseEvent*) {
    emit bewegt();
}

void Bildflaeche::wheelEvent(QWheelEvent* e) {
    emit rad(e->angleDelta().y());
    e->accept();
}

void Bildflaeche::resizeEvent(QResizeEvent*) {
    emit groesseGeaendert();
}

} // namespace umbrix
