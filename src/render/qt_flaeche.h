// The drawing surface on a QPainter: the window image, a PDF or printer page, an SVG file.
#pragma once

#include "plot/zeichenflaeche.h"

#include <optional>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

namespace umbrix {

/// Draws on a painter that is already active on its device. Units are the painter's logical units:
/// pixels for an image, 0.1 mm for a page set up by `DruckseiteEinrichten`.
class QtFlaeche : public Zeichenflaeche {
public:
    QtFlaeche(QPainter& maler, double breite, double hoehe, bool drucker);

    void Linie(Punkt a, Punkt b) override;
    void Polylinie(std::span<const Punkt> punkte) override;
    void Rechteck(Punkt a, Punkt b) override;
    void Ellipse(Punkt a, Punkt b) override;
    void Bogen(Punkt a, Punkt b, double startwinkel, double spannwinkel) override;
    void Text(Punkt p, std::string_view text) override;
    Textmass Textausdehnung(std::string_view text) const override;
    void Begrenzen(Punkt a, Punkt b) override;
    double Breite() const override { return breite_; }
    double Hoehe() const override { return hoehe_; }
    bool IstDrucker() const override { return drucker_; }

    /// The free font that stands in for a face name of the description ("Arial", "Courier", ...).
    static QString Schriftfamilie(const std::string& name);

protected:
    void TextAufGrundlinie(Punkt p, std::string_view text, double winkel) override;

private:
    void StiftUebernehmen(bool mitPinsel);
    const QFont& Font() const;
    const QFontMetricsF& Masse() const;

    QPainter& maler_;
    // The font of the last surface font; resolving a family is costly, and fonts change rarely.
    mutable Schrift zwischenSchrift_;
    mutable QFont zwischenFont_;
    mutable std::optional<QFontMetricsF> zwischenMasse_;
    mutable bool zwischenGueltig_ = false;
    double breite_;
    double hoehe_;
    bool drucker_;
};

/// Qt's drawing code uses 256-bit AVX registers and may leave their upper halves in use; the
/// program's own code is plain SSE, which the processor then slows down several times over. Clears
/// the upper halves (vzeroupper) on processors with AVX; call it after Qt has run.
void AvxZustandBereinigen();

/// Sets up a painter on a page device so that one logical unit is 0.1 mm with the origin at the top
/// left of the printable area; returns the printable width and height in these units.
QSizeF DruckseiteEinrichten(QPainter& maler, const QRectF& druckbereichMm);

} // namespace umbrix
