// The traced lines of the two Habermel altitude dials, in millimetres (x to the right, y up): one
// tracer that the drawing, the plot file and the point list all read.
//
// Dial I: a gnomon of length L stands perpendicular to a vertical face; the face is turned about the
// vertical until the shadow of the tip falls on the date circle of the day, and the hour curve there
// gives the time. A point (q, w) of the face (foot F at the origin) lies in the shadow of the tip for
// every sun of altitude a with sqrt(q² + L²)·tan a = -w. The date circles all pass through the common
// point (0, d_0) above the foot and through their noon points (0, -d_c), d = L·tan(noon altitude).
//
// Dial II: polar hour curves round a centre C; the date is the angle θ (the sun's longitude from the
// spring equinox, summer solstice straight above C) and the shadow length L·tan a the distance.
#pragma once

#include "config/konfig.h"
#include "plot/zeichenflaeche.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace umbrix::habermel {

/// Why a dial cannot be drawn at the site.
enum class Hindernis {
    Keins,
    Sueden,     ///< southern latitude: the dial is built for the northern hemisphere
    Breitenband ///< dial I needs a noon sun on both solstices and below the zenith
};

/// What stands in the way of the dial of `k` (`Quadrantart` 1 or 2).
Hindernis Pruefen(const Konfig& k);

/// The message for `h` in the language `sprache`.
std::string Meldung(Hindernis h, const Konfig& k);

/// Working tables of dial I for the gnomon length `l` (any length unit).
struct Tabellen {
    double l = 0;
    std::array<double, 73> s{}; ///< declination of row k: the sun's at ecliptic longitude 5k - 90
    std::array<double, 73> d{}; ///< noon shadow below the foot: L·tan(90 - φ + s_k)
    std::array<double, 37> b{}; ///< radius of the date circle of row k: (d_0 + d_k)/2
    std::array<int, 73> tag{};  ///< the day of the year of row k (TagDerLaenge)
    /// Centre height of the date circle of row c (0..36) above the foot.
    double Mitte(int c) const { return d[0] - b[static_cast<std::size_t>(c)]; }
};
Tabellen TabellenBilden(const Konfig& k, double l);

/// A point of an hour curve with the date it belongs to.
struct Kurvenpunkt {
    Punkt p;
    double deklination = 0;
    int tag = 0;   ///< the day of the year of the row's date
    int zeile = 0; ///< dial I: row 0..72; dial II: date angle θ
};

struct Stundenkurve {
    double zeit = 0; ///< hours of the day in the dial's time system (the label)
    bool voll = false;
    std::vector<std::vector<Kurvenpunkt>> zuege; ///< pieces of the curve between gaps
};

/// The date rows (0..36) dial I draws: the zodiac boundaries 0, 6, .. 36 and those `Datumslinienwahl`
/// adds.
std::vector<int> Datumszeilen(const Konfig& k);

/// The hour curves of dial I in millimetres from the foot (`HabermelZeiger` the gnomon length).
std::vector<Stundenkurve> KurvenI(const Konfig& k, const Tabellen& t);

/// Radius of dial II's scale circle in mm: the summer noon shadow L·tan(90 - φ + ε).
double RandII(const Konfig& k);

/// The hour curves of dial II in millimetres from its centre; a curve stops at `rand`.
std::vector<Stundenkurve> KurvenII(const Konfig& k, double rand);

/// The hours the dials draw: every full hour 3..21 and `ZylStundenTakt` steps between.
struct Uhrzeit {
    double zeit = 0;     ///< the label time
    double ortszeit = 0; ///< local time of the curve (zone shift applied)
    bool voll = false;
};
std::vector<Uhrzeit> Uhrzeiten(const Konfig& k);

/// The hour angle in degrees of local time `ortszeit` on day `tag` (with the equation of time of
/// that moment for mean time).
double Stundenwinkel(const Konfig& k, double ortszeit, int tag);

/// The day of the year of `k.Jahr` on which the sun reaches the ecliptic longitude `laenge` (degrees
/// from the spring equinox): the day whose 12:00 zone time lies nearest to that moment.
int TagDerLaenge(const Konfig& k, double laenge);

} // namespace umbrix::habermel
