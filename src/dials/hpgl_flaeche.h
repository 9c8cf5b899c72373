// A drawing surface that writes HP-GL: a dial kind can draw its plot file with the routine that draws
// it on the screen and the printer page. Surface units are plotter units with y down on a page of the
// given size; the stream gets y up and every length times the unit factor.
#pragma once

#include "plot/hpgl.h"
#include "plot/zeichenflaeche.h"

#include <string>

namespace umbrix {

class HpglFlaeche : public Zeichenflaeche {
public:
    HpglFlaeche(HpglStrom& strom, double breite, double hoehe);
    ~HpglFlaeche() override;
    HpglFlaeche(const HpglFlaeche&) = delete;
    HpglFlaeche& operator=(const HpglFlaeche&) = delete;

    /// Selects plotter pen `n` for what follows.
    void Stiftnummer(int n);
    /// Writes `befehle` as they are (after what is pending).
    void Roh(std::string_view befehle);
    /// Writes what is pending.
    void Leeren();

    void Linie(Punkt a, Punkt b) override;
    void Polylinie(std::span<const Punkt> punkte) override;
    void Rechteck(Punkt a, Punkt b) override;
    void Ellipse(Punkt a, Punkt b) override;
    void Bogen(Punkt a, Punkt b, double startwinkel, double spannwinkel) override;
    void Text(Punkt p, std::string_view text) override;
    Textmass Textausdehnung(std::string_view text) const override;
    double Breite() const override { return breite_; }
    double Hoehe() const override { return hoehe_; }
    bool IstDrucker() const override { return true; }

protected:
    void TextAufGrundlinie(Punkt p, std::string_view text, double winkel) override;

private:
    std::string P(Punkt p) const;
    void Label(Punkt grundlinie, std::string_view text, double winkel);

    HpglStrom& strom_;
    double breite_;
    double hoehe_;
    std::string puffer_;
    bool lauf_ = false;
    Punkt ende_;
};

} // namespace umbrix
