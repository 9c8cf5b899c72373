// The wall's declination from the sun (declinometer): a board held level against the wall, a pin or
// plumb line at right angles to it, and at a noted clock time the angle between the wall's outward
// normal and the sun's horizontal direction (the pin's shadow points the opposite way), positive
// towards the west. Since the sun's azimuth at that moment is known, the normal's azimuth follows.
#pragma once

#include <span>
#include <vector>

namespace umbrix {

struct Wandbeobachtung {
    int jahr = 2000; ///< a date of the program's calendar
    int monat = 1;
    int tag = 1;
    double stunden = 12; ///< clock time of the site's zone (`Zonenmeridian`), hours
    double winkel = 0;   ///< sun's direction from the outward normal, degrees, west positive
};

/// Why an observation cannot be used.
enum class Beobachtungsfehler {
    Keiner,
    Winkel,     ///< beyond +-90 degrees: the sun would shine on the back of the wall
    SonneUnten, ///< the sun is below the horizon at that moment
};

/// The sun's altitude and azimuth (from south, west positive) at an observation's moment, with the
/// equation of time, at latitude `breite` and longitude `laenge` (west positive) whose clocks keep
/// the time of `zonenmeridian`.
struct Sonnenrichtung {
    double hoehe;
    double azimut;
};
Sonnenrichtung SonneBeiBeobachtung(const Wandbeobachtung& b, double breite, double laenge,
                                   double zonenmeridian);

struct Wandergebnis {
    Beobachtungsfehler fehler = Beobachtungsfehler::Keiner;
    int fehlerhafte = -1;         ///< index of the first unusable observation, -1 when none
    double abweichung = 0;        ///< the wall's declination, degrees, west positive (`Wandabweichung`)
    double streuung = 0;          ///< standard deviation of the single values used, degrees
    std::vector<double> einzeln;  ///< the declination from each observation alone
    std::vector<double> rest;     ///< each single value minus the mean
    std::vector<bool> abweichler; ///< disagrees with the others by more than three times their spread
    int genutzt = 0;              ///< observations in the mean (all but the flagged ones)
};

/// Evaluates the observations. The mean leaves out each observation that differs from the mean of
/// the others by more than three times their standard deviation (taken as at least 0.1 degree, about
/// the reading of a 0.5 degree scale); with fewer than three observations none is left out.
Wandergebnis WandabweichungMessen(std::span<const Wandbeobachtung> beobachtungen, double breite,
                                  double laenge, double zonenmeridian);

} // namespace umbrix
