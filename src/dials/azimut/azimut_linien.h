// The azimuth dial's tracer: where the sun's direction, seen from the centre of a horizontal plate,
// falls for the times of every hour-line system over the year. The screen, the printer page, the plot
// file and the point list all draw what this tracer hands out.
#pragma once

#include "config/konfig.h"
#include "plot/zeichenflaeche.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace umbrix {

/// The plate in surface units: its centre and the radial scale of the chosen arrangement.
struct Azimutplatte {
    Punkt mitte;
    bool hoehenkreise = false; ///< circles of altitude rather than of date
    // Date circles.
    double rInnen = 0;
    double rAussen = 0;
    bool zodiak = false;       ///< radius from the declination instead of the day of the year
    bool januarAussen = false; ///< January (zodiac: June) on the outer circle
    double schiefe = 23.44;
    // Altitude circles.
    double radius = 0; ///< the plate's radius: altitude 0 on the equal-spacing and stereographic laws
    int gesetz = 0;    ///< 0 equal spacing, 1 horizontoscope, 2 stereographic, 3 orthographic
    double tonneO = 0; ///< the horizontoscope's second length o (its first, m, is the radius)
};

/// The date-circle plate of radius `radius` surface units: its inner and outer date circle; `mitte`
/// stays for the caller to set.
Azimutplatte Datumsplatte(const Konfig& k, double radius);

/// The altitude-circle plate of radius `radius` surface units.
Azimutplatte Hoehenplatte(const Konfig& k, double radius);

/// Distance from the centre of a date circle (day of the year, declination) on the date plate.
double Datumsradius(const Azimutplatte& p, int tag, double deklination);

/// Distance from the centre of the altitude `hoehe` (degrees) on the altitude plate.
double Hoehenradius(const Azimutplatte& p, double hoehe);

/// The point of the sun's azimuth `azimut` (from south, west positive) at distance r: north up, east
/// to the right on the surface (y down).
inline Punkt Azimutpunkt(const Azimutplatte& p, double azimut, double r);

struct Azimutlauf {
    std::vector<Punkt> punkte;
    std::vector<int> tage;
    std::vector<double> deklinationen;
};

/// One traced line: an hour line of one system, in runs of consecutive usable points (the sun
/// between 0 and 89 degrees of altitude).
struct Azimutlinie {
    std::string_view familie; ///< "hour", "temporal", "babylonian", "italian"
    std::string beschriftung;
    double zeit = 0; ///< in the system's own hours
    int stift = 2;
    bool voll = true; ///< a full hour (labelled, drawn wider)
    std::vector<Azimutlauf> laeufe;
    std::size_t anzahl = 0; ///< runs in use; the rest are kept for reuse
};

class Azimutausgabe {
public:
    virtual ~Azimutausgabe() = default;
    virtual void Linie(const Azimutlinie& linie) = 0;
};

/// Whether the temporal hours cannot be drawn at this latitude (the date-circle dial is refused).
bool AzimutTemporalUnmoeglich(const Konfig& k);

/// Traces every hour line of every system that is switched on.
void AzimutVerfolgen(const Konfig& k, const Azimutplatte& platte, Azimutausgabe& aus);

/// The day lines of the altitude dial: the sun's track on each day of the date-line table.
void AzimutTageslinien(const Konfig& k, const Azimutplatte& platte, Azimutausgabe& aus);

inline Punkt Azimutpunkt(const Azimutplatte& p, double azimut, double r) {
    constexpr double grad = 3.14159265358979323846 / 180;
    return {p.mitte.x - std::sin(azimut * grad) * r, p.mitte.y + std::cos(azimut * grad) * r};
}

} // namespace umbrix
