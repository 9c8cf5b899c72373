// The line families of the planar dials. Each tracer samples the sun, projects through the tracing
// state and leaves the output to its sink, so the screen, the printer and the plot file share the
// mathematics.
#pragma once

#include "astro/sonnenlage.h"
#include "config/konfig.h"
#include "dials/planar/planar_verfolgung.h"
#include "lang/rueckfragen.h"

#include <span>

namespace umbrix {

/// Lines per hour of an interval field '0'..'4' (60, 30, 20, 15, 10 minutes): 1, 2, 3, 4 or 6.
int TeilungAusTakt(char takt);

/// One run of hour lines: the days from `ersterTag` (then +5, then every 3 days to the end of the
/// year), with or without the equation of time, hours `von` .. `bis` with `teilung` lines per hour.
struct Stundensystem {
    int ersterTag = 171;
    bool mitZeitgleichung = false;
    int von = 0;
    int bis = 0;
    int teilung = 1;
    double bezugsmeridian = 0; ///< zone meridian for local time, the longitude for zone time
    int stiftVoll = 3;
    int stiftZwischen = 8;
};

/// Straight hour lines of apparent time (`StundenAn` ...).
Stundensystem GeradeStunden(const Konfig& k);
/// Figure-eight hour lines of mean or zone time (`ZglAn` ...).
Stundensystem Achterschleifen(const Konfig& k);
/// The single analemma of `AchterStunde` that carries the day marks.
Stundensystem MarkierteAchterschleife(const Konfig& k);

/// The sun of day `tag` at dial time `t` (hours), sampled in the equivalent place.
Sonnenlage Stundenprobe(const Planargeometrie& g, int tag, double t, bool mitZeitgleichung,
                        double bezugsmeridian);

/// Extension of the straight hour lines to the polar style point S.
struct Polstabverlaengerung {
    Punkt S;
    /// Angles of the lines at S for lines that have no point on the sheet; may be empty.
    const Stundenwinkeltabelle* winkel = nullptr;
    double stummel = 20; ///< length of such a short line from S, surface units
};

/// Traces the hour lines of one system; with `bisPolstab` each straight line that the sun can take
/// is extended from its farthest drawn point to S.
void StundenlinienZeichnen(Verfolgung& v, const Stundensystem& s,
                           const Polstabverlaengerung* bisPolstab = nullptr);

/// Days of each month that carry a dot on the marked analemma, for `AchterMarken` 0..4.
std::span<const int> AchterMarkentage(int marken);

/// Dots on the analemma of system `s` (its first hour) on the days of `AchterMarken`; only lit dots
/// on the sheet reach the sink.
void AchterMarkenZeichnen(Verfolgung& v, const Stundensystem& s, int marken);

/// The date lines of `k.Datumslinien` (97 samples over the day each), pen 1.
void DatumslinienZeichnen(Verfolgung& v, const Konfig& k);

/// Lines of the days with a whole number of hours of daylight, pen 11.
void GanzeDauerLinienZeichnen(Verfolgung& v);

/// Temporal hours, pen 10. At latitudes beyond 66 degrees nothing is drawn and the user is told;
/// returns whether lines were traced.
bool TemporalstundenZeichnen(Verfolgung& v, const Konfig& k, Rueckfragen& rueckfragen);

/// Babylonian (counted from sunrise) or Italian (from sunset) hours, full hours in pen 7 or 6, the
/// lines between in pen 8; even full hours are numbered at their point of 21 September. At latitudes
/// beyond 65 degrees nothing is drawn and the user is told; returns whether lines were traced.
bool BabylonItalienZeichnen(Verfolgung& v, const Konfig& k, Stundenzaehlung art, Rueckfragen& rueckfragen);

/// The direction (altitude h, azimuth a) turned about the east-west axis of a face with declination
/// d and inclination i into the frame of that face: the result's altitude is the altitude above the
/// face, its azimuth is counted from the face's downhill direction.
HoeheAzimut InEbenenrahmen(double h, double a, double d, double i);

/// Lines of equal sun altitude, pen 5.
void HoehenlinienZeichnen(Verfolgung& v, const Konfig& k);

} // namespace umbrix
