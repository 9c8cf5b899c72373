// The sink that draws the traced lines of a planar dial on a drawing surface (screen or printer).
#pragma once

#include "config/konfig.h"
#include "dials/planar/planar_verfolgung.h"
#include "plot/zeichenflaeche.h"

#include <vector>

namespace umbrix {

/// Draws runs as polylines in the pen colours of the table, analemma marks as dots and the numbers of
/// Babylonian and Italian hours as text in the pen's colour.
class Flaechenausgabe : public Planarausgabe {
public:
    /// `punktradius`: radius of the analemma dots in surface units.
    Flaechenausgabe(Zeichenflaeche& flaeche, const Stifttabelle& farben, int linienbreite,
                    double punktradius);
    ~Flaechenausgabe() override;
    Flaechenausgabe(const Flaechenausgabe&) = delete;
    Flaechenausgabe& operator=(const Flaechenausgabe&) = delete;

    void StiftWaehlen(int stift) override;
    void Bewegen(Punkt p) override;
    void Ziehen(Punkt p) override;
    void Marke(Punkt p, bool monatsanfang) override;
    void Stundenzahl(Punkt p, int stunde, Stundenzaehlung art) override;

    /// Draws the pending run; call before drawing anything else on the surface.
    void Abschliessen();

private:
    Zeichenflaeche& flaeche_;
    const Stifttabelle& farben_;
    int breite_;
    double punktradius_;
    int stift_ = 1;
    std::vector<Punkt> lauf_;
};

} // namespace umbrix
