// The sinks of the altitude-dial tracer: drawing on a surface, writing HP-GL, filling the point list.
// Each maps sheet millimetres (u, v) to its own units through a `Blattabbildung`.
#pragma once

#include "config/konfig.h"
#include "dials/nummernplatz.h"
#include "dials/streckenzug.h"
#include "dials/zylinder/zylinder_linien.h"
#include "plot/hpgl.h"
#include "plot/zeichenflaeche.h"

#include <functional>
#include <string>
#include <vector>

namespace umbrix {

/// x = x0 + u*ux + v*vx, y = y0 + u*uy + v*vy.
struct Blattabbildung {
    double x0 = 0;
    double y0 = 0;
    double ux = 1;
    double uy = 0;
    double vx = 0;
    double vy = 1;
    Punkt operator()(Blattpunkt p) const { return {x0 + p.u * ux + p.v * vx, y0 + p.u * uy + p.v * vy}; }
};

/// Where the number of a full hour goes, from the line's point in sink units.
using Nummernort = std::function<Punkt(Punkt punkt, Linienfamilie familie)>;

/// Draws runs as polylines in the pen's colour; hour numbers in the same colour.
class ZylinderFlaeche : public Zylinderausgabe {
public:
    ZylinderFlaeche(Zeichenflaeche& flaeche, const Stifttabelle& farben, int linienbreite, Blattabbildung abb,
                    Nummernort nummernort);
    ~ZylinderFlaeche() override;
    ZylinderFlaeche(const ZylinderFlaeche&) = delete;
    ZylinderFlaeche& operator=(const ZylinderFlaeche&) = delete;

    void StiftWaehlen(int stift) override;
    void Strecke(Blattpunkt a, Blattpunkt b) override;
    void Stundenzahl(Blattpunkt p, int stunde, Linienfamilie f) override;
    /// Draws the pending run.
    void Abschliessen();

private:
    Zeichenflaeche& flaeche_;
    const Stifttabelle& farben_;
    int breite_;
    Blattabbildung abb_;
    Nummernort nummernort_;
    int stift_ = 1;
    Streckenzug<Blattpunkt> lauf_;
};

/// How a plot file sets its hour numbers, in its units: numbers of one family less than `abstand`
/// apart across and up or down share one label ("11 13"), a number of another family there follows
/// on its line (characters `vorschub` wide), and a number beyond the sheet from (0, 0) to `blatt` is
/// left out.
struct Nummernsatz {
    double abstand = 0;
    double vorschub = 0;
    Punkt blatt;
};

/// Writes runs as ";PU x y;PD x y ...", pens as ";SP n", hour numbers as labels after the lines, in
/// the pen of their line, set as `satz` says.
class ZylinderHpgl : public Zylinderausgabe {
public:
    ZylinderHpgl(HpglStrom& strom, Blattabbildung abb, Nummernort nummernort, Nummernsatz satz);
    ~ZylinderHpgl() override;
    ZylinderHpgl(const ZylinderHpgl&) = delete;
    ZylinderHpgl& operator=(const ZylinderHpgl&) = delete;

    void StiftWaehlen(int stift) override;
    void Strecke(Blattpunkt a, Blattpunkt b) override;
    void Stundenzahl(Blattpunkt p, int stunde, Linienfamilie f) override;
    void Abschliessen();

private:
    HpglStrom& strom_;
    Blattabbildung abb_;
    Nummernort nummernort_;
    Nummernsatz satz_;
    std::string puffer_;
    bool lauf_ = false;
    Blattpunkt ende_;
    int stift_ = 0;
    std::vector<Nummer> nummern_;
};

/// Hands every traced point to the point list, in sheet millimetres times `massstab`.
class ZylinderListe : public Zylinderausgabe {
public:
    explicit ZylinderListe(Punktliste& liste, double massstab = 1) : liste_(liste), massstab_(massstab) {}
    void StiftWaehlen(int) override {}
    void Strecke(Blattpunkt, Blattpunkt) override {}
    void Stundenzahl(Blattpunkt, int, Linienfamilie) override {}
    void Gelistet(const Listenpunkt& p) override {
        Listenpunkt q = p;
        q.x *= massstab_;
        q.y *= massstab_;
        liste_.Hinzufuegen(q);
    }

private:
    Punktliste& liste_;
    double massstab_;
};

} // namespace umbrix
