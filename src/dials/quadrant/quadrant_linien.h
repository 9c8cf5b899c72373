// The traced lines of the quadrant dial in millimetres from the apex O (x along the horizontal edge,
// y down the vertical edge): one tracer that the drawing, the plot file and the point list read. A
// point of sun altitude a on the date circle of radius r lies at (r·sin a, r·cos a).
#pragma once

#include "config/konfig.h"
#include "plot/zeichenflaeche.h"

#include <string>
#include <vector>

namespace umbrix::quadrant {

/// One traced point with the date it belongs to.
struct Kurvenpunkt {
    Punkt p;
    int tag = 0;
    double deklination = 0;
};

/// An hour curve (or an azimuth line of the stereographic scale), split where it leaves the quarter.
struct Kurve {
    double zeit = 0; ///< the hour as drawn (temporal hours 0..12), or the azimuth in degrees
    bool voll = false;
    std::vector<std::vector<Kurvenpunkt>> zuege;
};

struct Datumskreis {
    double r = 0;
    int stift = 8;
    int tag = 0; ///< 0 for the circles of a declination
    double deklination = 0;
    std::string beschriftung;  ///< at the vertical edge
    std::string beschriftung2; ///< at the horizontal edge (the month of equal declination)
    int zeichenSenkrecht = 0;  ///< zodiac sign written at the vertical edge (1 Aries .. 12 Pisces)
    int zeichenWaagrecht = 0;  ///< and at the horizontal edge
};

struct Linien {
    double R = 150; ///< radius of the quadrant, mm
    int skala = 0;  ///< 0 calendar, 1 declination, 2 stereographic
    bool temporal = false;
    bool keineUhr = false; ///< temporal hours beyond 65 degrees of latitude
    double g = 0;          ///< stereographic scale: radius of the summer solstice circle
    double l = 0;          ///< and of the equator
    std::vector<Datumskreis> kreise;
    std::vector<Kurve> stunden;
    std::vector<Kurve> azimute;
};

/// Radius of the stereographic circle of declination `delta` on the quadrant of `lin`.
double Stereoradius(const Linien& lin, double delta);

/// The hours (hours of the day; temporal: 0..12) the dial shows, in order, after the range rules:
/// limits above 12 cut to 12 for temporal hours, and with zone time or the equation of time only the
/// longer side of a range across noon.
std::vector<double> Stunden(const Konfig& k);

/// Traces the dial of `k` on a quadrant of radius `R` mm for the given hours.
Linien Verfolgen(const Konfig& k, double R, const std::vector<double>& stunden);

} // namespace umbrix::quadrant
