// Sun-path diagrams: the sun's paths on date lines and its hour lines over the year, in polar form (a
// sky map with the zenith in the centre) or rectangular form (azimuth against altitude), on the
// screen, the printer page and as HP-GL.
#pragma once

#include "config/konfig.h"
#include "plot/hpgl.h"
#include "plot/zeichenflaeche.h"
#include "tables/horizont.h"

#include <string>
#include <vector>

namespace umbrix {

struct Diagrammwahl {
    bool mitZeitgleichung = false; ///< hour lines as figure-eights of mean time
    int zeitraum = 0;              ///< 0 whole year, 1 21 June - 21 December, 2 21 December - 21 June
    int datumslinienProMonat = 1;  ///< 1, 2 or 3
    /// The horizon profile to draw, and to mark the paths behind it; nullptr for none.
    const Horizontprofil* profil = nullptr;
};

/// A point of a path: azimuth (from south, west positive) and altitude in degrees, and whether the
/// horizon profile hides it.
struct Bahnpunkt {
    double azimut = 0;
    double hoehe = 0;
    bool verdeckt = false;
};

struct Bahn {
    int stift = 1;
    bool dick = false; ///< pen width plus one
    bool stunde = false;
    double zeit = 0;                             ///< hours (hour lines)
    std::vector<std::vector<Bahnpunkt>> stuecke; ///< the parts above the horizon
    /// The hour number's point (21 June, 21 December in the south) when the sun is up then.
    std::vector<Bahnpunkt> nummer;
};

/// The date lines and the hour lines of the site and year of `k`.
std::vector<Bahn> Sonnenbahnen(const Konfig& k, const Diagrammwahl& wahl);

/// The polar diagram in the rectangle (x0, y0, breite, hoehe).
void PolarDiagramm(Zeichenflaeche& f, const Konfig& k, const Diagrammwahl& wahl, double x0, double y0,
                   double breite, double hoehe);
/// The rectangular diagram in the rectangle (x0, y0, breite, hoehe).
void RechteckDiagramm(Zeichenflaeche& f, const Konfig& k, const Diagrammwahl& wahl, double x0, double y0,
                      double breite, double hoehe);

void PolarPlot(HpglStrom& strom, const Konfig& k, const Diagrammwahl& wahl);
void RechteckPlot(HpglStrom& strom, const Konfig& k, const Diagrammwahl& wahl);

} // namespace umbrix
