// The image of the drawing window: shows the construction, marks the gnomon foot and the text block,
// and passes clicks and the mouse wheel on.
#pragma once

#include <optional>

#include <QImage>
#include <QWidget>

namespace umbrix {

class Bildflaeche : public QWidget {
    Q_OBJECT
public:
    explicit Bildflaeche(QWidget* eltern = nullptr);

    QImage& Bild() { return bild_; }
    const QImage& Bild() const { return bild_; }
    /// A white image of the widget's size at the screen's device pixel ratio.
    void BildAnpassen();
    /// The image's extent in the widget's coordinates (those of clicks and of the construction).
    QRect Flaeche() const;
    void Fussmarke(std::optional<QPoint> p);
    void Textblock(std::optional<QRect> r);

signals:
    void geklickt(QPoint p, Qt::MouseButton knopf, Qt::KeyboardModifiers tasten);
    void rad(int delta);
    void bewegt();
    void groesseGeaendert();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QImage bild_;
    std::optional<QPoint> fuss_;
    std::optional<QRect> textblock_;
};

} // namespace umbrix
