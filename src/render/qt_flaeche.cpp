#include "render/qt_flaeche.h"

#include <cmath>
#include <vector>

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPolygonF>
#include <QString>

namespace umbrix {

namespace {

QColor Farbwert(const Farbe& f) {
    return QColor(f.rot, f.gruen, f.blau);
}

QString Text8(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

Qt::PenStyle Stil(Linienart art) {
    switch (art) {
    case Linienart::Gestrichelt:
        return Qt::DashLine;
    case Linienart::Gepunktet:
        return Qt::DotLine;
    case Linienart::StrichPunkt:
        return Qt::DashDotLine;
    case Linienart::Unsichtbar:
        return Qt::NoPen;
    case Linienart::Voll:
        break;
    }
    return Qt::SolidLine;
}

} // namespace

void AvxZustandBereinigen() {
#if defined(__x86_64__) || defined(__i386__)
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx) {
        __asm__ volatile("vzeroupper" ::: "memory");
    }
#endif
}

QtFlaeche::QtFlaeche(QPainter& maler, double breite, double hoehe, bool drucker)
    : maler_(maler), breite_(breite), hoehe_(hoehe), drucker_(drucker) {
    maler_.setRenderHint(QPainter::Antialiasing, true);
    maler_.setRenderHint(QPainter::TextAntialiasing, true);
    AvxZustandBereinigen();
}

QString QtFlaeche::Schriftfamilie(const std::string& name) {
    // Metric-compatible free faces; the zodiac signs come as Unicode symbols from DejaVu.
    if (name == "Courier" || name == "Courier New") {
        return QStringLiteral("Liberation Mono");
    }
    if (name == "MS Serif" || name == "Times New Roman") {
        return QStringLiteral("Liberation Serif");
    }
    if (name == "Wingdings" || name == "Symbol") {
        return QStringLiteral("DejaVu Sans");
    }
    if (name == "Arial" || name.empty()) {
        return QStringLiteral("Liberation Sans");
    }
    return QString::fromStdString(name);
}

const QFont& QtFlaeche::Font() const {
    const Schrift& s = AktuelleSchrift();
    if (zwischenGueltig_ && s.name == zwischenSchrift_.name && s.hoehe == zwischenSchrift_.hoehe &&
        s.gewicht == zwischenSchrift_.gewicht) {
        return zwischenFont_;
    }
    QFont f(Schriftfamilie(s.name));
    // The height is the character height without internal leading, as a pixel size is.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(s.hoehe))));
    f.setWeight(s.gewicht >= kSchriftFett ? QFont::Bold : QFont::Normal);
    zwischenSchrift_ = s;
    zwischenFont_ = f;
    zwischenMasse_.reset();
    zwischenGueltig_ = true;
    return zwischenFont_;
}

const QFontMetricsF& QtFlaeche::Masse() const {
    const QFont& f = Font();
    if (!zwischenMasse_) {
        // Metrics for the device resolve the font anew; keep them with the font.
        zwischenMasse_.emplace(f, maler_.device());
    }
    return *zwischenMasse_;
}

void QtFlaeche::StiftUebernehmen(bool mitPinsel) {
    const Stift& s = AktuellerStift();
    QPen stift(Farbwert(s.farbe));
    // On the screen a line of one pixel is a hairline; Qt draws those without its stroker, several
    // times faster. A hairline's width is in device pixels: on a scaled screen it is as wide as one
    // logical pixel. Pages keep real widths (one unit is 0.1 mm there).
    const bool haarlinie = !drucker_ && s.breite <= 1;
    stift.setWidthF(haarlinie ? maler_.device()->devicePixelRatioF() : std::max(1, s.breite));
    stift.setCosmetic(haarlinie);
    stift.setStyle(Stil(s.art));
    stift.setCapStyle(Qt::RoundCap);
    stift.setJoinStyle(Qt::RoundJoin);
    maler_.setPen(stift);
    const Pinsel& p = AktuellerPinsel();
    if (mitPinsel && p.art == Fuellart::Voll) {
        maler_.setBrush(Farbwert(p.farbe));
    } else {
        maler_.setBrush(Qt::NoBrush);
    }
}

void QtFlaeche::Linie(Punkt a, Punkt b) {
    StiftUebernehmen(false);
    maler_.drawLine(QPointF(a.x, a.y), QPointF(b.x, b.y));
    AvxZustandBereinigen();
}

void QtFlaeche::Polylinie(std::span<const Punkt> punkte) {
    if (punkte.size() < 2) {
        return;
    }
    StiftUebernehmen(false);
    QPolygonF zug;
    zug.reserve(static_cast<qsizetype>(punkte.size()));
    for (const Punkt& p : punkte) {
        zug << QPointF(p.x, p.y);
    }
    maler_.drawPolyline(zug);
    AvxZustandBereinigen();
}

void QtFlaeche::Rechteck(Punkt a, Punkt b) {
    StiftUebernehmen(true);
    maler_.drawRect(QRectF(QPointF(a.x, a.y), QPointF(b.x, b.y)).normalized());
    AvxZustandBereinigen();
}

void QtFlaeche::Ellipse(Punkt a, Punkt b) {
    StiftUebernehmen(true);
    maler_.drawEllipse(QRectF(QPointF(a.x, a.y), QPointF(b.x, b.y)).normalized());
    AvxZustandBereinigen();
}

void QtFlaeche::Bogen(Punkt a, Punkt b, double startwinkel, double spannwinkel) {
    StiftUebernehmen(false);
    maler_.drawArc(QRectF(QPointF(a.x, a.y), QPointF(b.x, b.y)).normalized(),
                   static_cast<int>(std::lround(startwinkel * 16)),
                   static_cast<int>(std::lround(spannwinkel * 16)));
}

void QtFlaeche::Text(Punkt p, std::string_view text) {
    if (text.empty()) {
        return;
    }
    const QFont& f = Font();
    maler_.setFont(f);
    maler_.setPen(Farbwert(AktuelleSchrift().farbe));
    maler_.drawText(QPointF(p.x, p.y + Masse().ascent()), Text8(text));
    AvxZustandBereinigen();
}

Textmass QtFlaeche::Textausdehnung(std::string_view text) const {
    const QFontMetricsF& m = Masse();
    const Textmass t{m.horizontalAdvance(Text8(text)), m.height()};
    AvxZustandBereinigen();
    return t;
}

void QtFlaeche::Begrenzen(Punkt a, Punkt b) {
    // Within what the painter may already be limited to (the printable area of a page).
    maler_.setClipRect(QRectF(QPointF(a.x, a.y), QPointF(b.x, b.y)).normalized(),
                       maler_.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}

void QtFlaeche::TextAufGrundlinie(Punkt p, std::string_view text, double winkel) {
    maler_.save();
    maler_.setFont(Font());
    maler_.setPen(Farbwert(AktuelleSchrift().farbe));
    maler_.translate(p.x, p.y);
    maler_.rotate(-winkel); // counter-clockwise on a surface whose y grows downwards
    maler_.drawText(QPointF(0, 0), Text8(text));
    maler_.restore();
    AvxZustandBereinigen();
}

QSizeF DruckseiteEinrichten(QPainter& maler, const QRectF& druckbereichMm) {
    const QPaintDevice* geraet = maler.device();
    const double einheitenProMm = geraet->logicalDpiX() / 25.4;
    // 10 logical units per millimetre.
    maler.scale(einheitenProMm / 10.0, geraet->logicalDpiY() / 25.4 / 10.0);
    return {druckbereichMm.width() * 10, druckbereichMm.height() * 10};
}

} // namespace umbrix
