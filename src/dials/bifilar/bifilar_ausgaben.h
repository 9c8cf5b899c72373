// The sinks of the bifilar tracer: drawing on a surface, writing HP-GL, filling the point list. Each
// maps millimetres of the dial plane (x east, y north) to its own units around the foot point.
#pragma once

#include "config/konfig.h"
#include "dials/bifilar/bifilar_linien.h"
#include "dials/streckenzug.h"
#include "plot/hpgl.h"
#include "plot/zeichenflaeche.h"

#include <string>
#include <vector>

namespace umbrix {

/// Device point = foot + `s` * (x, `yRichtung` * y): y points down on a surface, up in a plot file.
struct Bifilarabbildung {
    Punkt fuss;
    double s = 1;
    double yRichtung = -1;
    Punkt operator()(Punkt p) const { return {fuss.x + s * p.x, fuss.y + yRichtung * s * p.y}; }
};

/// Draws runs as polylines in the pen's colour, hour numbers in the colour of pen 2 and the common
/// point as a red square of 10 x 10 units.
class BifilarFlaeche : public Bifilarausgabe {
public:
    BifilarFlaeche(Zeichenflaeche& flaeche, const Stifttabelle& farben, int linienbreite,
                   Bifilarabbildung abb);
    ~BifilarFlaeche() override;
    BifilarFlaeche(const BifilarFlaeche&) = delete;
    BifilarFlaeche& operator=(const BifilarFlaeche&) = delete;

    void StiftWaehlen(int stift) override;
    void Strecke(Punkt a, Punkt b) override;
    void Stundenzahl(Punkt p, int stunde) override;
    void Pol(Punkt p) override;
    /// Draws the pending run.
    void Abschliessen();

private:
    Zeichenflaeche& flaeche_;
    const Stifttabelle& farben_;
    int breite_;
    Bifilarabbildung abb_;
    Streckenzug<Punkt> lauf_;
};

/// Writes runs as ";PU x y;PD x y ...", pens as ";SP n", hour numbers as labels, the common point in
/// pen 3 as an edge rectangle.
class BifilarHpgl : public Bifilarausgabe {
public:
    BifilarHpgl(HpglStrom& strom, Bifilarabbildung abb);
    ~BifilarHpgl() override;
    BifilarHpgl(const BifilarHpgl&) = delete;
    BifilarHpgl& operator=(const BifilarHpgl&) = delete;

    void StiftWaehlen(int stift) override;
    void Strecke(Punkt a, Punkt b) override;
    void Stundenzahl(Punkt p, int stunde) override;
    void Pol(Punkt p) override;
    void Abschliessen();

private:
    HpglStrom& strom_;
    Bifilarabbildung abb_;
    std::string puffer_;
    int stift_ = 1;
    bool lauf_ = false;
    Punkt ende_;
};

/// Hands every traced point to the point list.
class BifilarListe : public Bifilarausgabe {
public:
    explicit BifilarListe(Punktliste& liste) : liste_(liste) {}
    void StiftWaehlen(int) override {}
    void Strecke(Punkt, Punkt) override {}
    void Stundenzahl(Punkt, int) override {}
    void Pol(Punkt) override {}
    void Gelistet(const Listenpunkt& p) override { liste_.Hinzufuegen(p); }

private:
    Punktliste& liste_;
};

} // namespace umbrix
