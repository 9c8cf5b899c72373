// Rising and setting of sun, twilight limit and moon on one day: low-precision series for sun and
// moon, hourly altitude samples and a parabola through three of them.
#pragma once

#include <array>
#include <cmath>
#include <optional>
#include <string>

namespace umbrix {

/// Modified Julian date of `stunde` hours UT on the date (Julian calendar up to 4 October 1582).
double MJD(int tag, int monat, int jahr, double stunde);

/// The part of the Greenwich mean sidereal time (hours) that changes from day to day, for the day of
/// the modified Julian date `mjd0` (a whole number: 0:00 UT).
inline double SternzeitTagesglied(double mjd0) {
    const double t0 = (mjd0 - 51544.5) / 36525;
    return (8640184.812866 + (0.093104 - 6.2e-6 * t0) * t0) * t0 / 3600;
}

/// Local mean sidereal time in hours for a modified Julian date; `laenge` west positive.
inline double LMST(double mjd, double laenge) {
    const double mjd0 = std::floor(mjd);
    const double ut = 24 * (mjd - mjd0);
    const double gmst = 6.697374558 + 1.0027379093 * ut + SternzeitTagesglied(mjd0);
    const double umlauf = (gmst - laenge / 15) / 24;
    return 24 * (umlauf - std::floor(umlauf));
}

struct Aequatorial {
    double rektaszension; ///< hours, [0, 24)
    double deklination;   ///< degrees
};

/// Low-precision sun and moon; `t` in Julian centuries since J2000.
Aequatorial SonneNiedrig(double t);
Aequatorial MondNiedrig(double t);

enum class Himmelskoerper { Mond, Sonne, Daemmerung };

/// Twilight limits: 0 civil (-6 degrees), 1 nautical (-12), 2 astronomical (-18).
inline constexpr int kBuergerlich = 0;
inline constexpr int kNautisch = 1;
inline constexpr int kAstronomisch = 2;

/// Sine of the altitude at which the event of `koerper` happens.
double SinH0(Himmelskoerper koerper, int daemmerungsart);

struct Tagesereignisse {
    std::optional<double> aufgang;   ///< hours of zone time (the twilight: its beginning)
    std::optional<double> untergang; ///< hours of zone time (the twilight: its end)
    bool obenAmMorgen = false;       ///< above the reference altitude at midnight
};

/// Where the search happens: the site and the zone's midnight of the day.
struct Suchort {
    double mjd0;   ///< modified Julian date of 0:00 zone time
    double sinPhi; ///< sine and cosine of the latitude
    double cosPhi;
    double laenge; ///< degrees, west positive
};

/// `Suchort` of a date; `zonenmeridian` west positive.
Suchort SuchortVon(int tag, int monat, int jahr, double breite, double laenge, double zonenmeridian);

/// Sine of the altitude of the sun (also for the twilight limits) or of the moon at the whole hours
/// 0 to 24 from the zone's midnight, computed together once: searches for several reference
/// altitudes of one body share them.
class Hoehenverlauf {
public:
    static constexpr std::size_t kStunden = 25;

    Hoehenverlauf(Himmelskoerper koerper, const Suchort& ort);

    /// `stunde` in 0..24.
    double SinHoehe(int stunde) const { return werte_[static_cast<std::size_t>(stunde)]; }

private:
    std::array<double, kStunden> werte_;
};

/// Rise and set of `koerper` within the 24 hours of the day from the zone's midnight.
Tagesereignisse AufUntergangSuchen(Himmelskoerper koerper, double sinH0, const Suchort& ort);

/// The same for the body of `verlauf` and the reference altitude `sinH0`.
Tagesereignisse AufUntergangSuchen(const Hoehenverlauf& verlauf, double sinH0);

/// " h:mm" of an event, the hours right-aligned in 3 characters; " -----" for a missing event.
std::string Ereigniszeit(const std::optional<double>& stunden);

/// The text of a day without any crossing, 14 characters: always above or always below.
std::string Immertext(Himmelskoerper koerper, bool oben, int sprache);

} // namespace umbrix
