// Calendar, day numbers, the solar declination and the equation of time.
//
// Conventions used by the whole program: angles in degrees, latitude north positive, longitudes and
// the zone meridian west positive, azimuth from south and west positive, hour angle 0 at the upper
// culmination and positive in the afternoon, times in hours. The equation of time is apparent minus
// mean time, held in degrees of hour angle (1 degree = 4 minutes).
#pragma once

#include <array>
#include <string>

namespace umbrix {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kGrad = kPi / 180.0; ///< radians per degree

/// Sign of x: -1, 0 or +1 (0 also for NaN).
int Vorzeichen(double x);

/// +1 for x >= 0, else -1; keeps the sign of a tiny divisor that must not vanish.
int VorzeichenNichtNull(double x);

/// Tangent of x degrees; a cosine below 1e-12 in magnitude is replaced by +-1e-12 with its sign.
double TanGrad(double x);

/// Two-argument arc tangent of y over x in degrees, in (-180, 180]. x = 0 gives Vorzeichen(y)*90.
double Winkel2(double y, double x);

/// Reduces a to (0, 360] from above and to [0, 360) from below, as "while > 360 subtract 360; while
/// < 0 add 360" does, in bounded time (non-finite values stay non-finite).
double Reduziere360(double a);

/// Reduces an hour angle to [-180, 180] as "while |H| > 180 subtract sign(H)*360" does, in bounded
/// time.
double Reduziere180(double h);

/// Julian day number of the date (its 12:00 UT, an integral value). Julian calendar up to
/// 4 October 1582, Gregorian from 15 October 1582; the dropped days 5..14 October count as the 15th.
double JulianischerTag(int tag, int monat, int jahr);

/// Day of the year (1 for 1 January) counted in the calendar of JulianischerTag, so that
/// JulianischerTag(1, 1, y) + TagImJahr(y, m, d) - 1 == JulianischerTag(d, m, y).
int TagImJahr(int jahr, int monat, int tag);

/// Day value of zone time `zonenzeit` (hours) on day of year `tag`: tag + (UT - 12)/24, where
/// UT = zone time + zone meridian/15 (zone meridian in degrees, west positive).
double Tageswert(int tag, double zonenzeit, double zonenmeridian);

struct DeklZgl {
    double deklination;   ///< degrees, north positive
    double zeitgleichung; ///< degrees of hour angle, apparent minus mean, in [-180, 180]
};

/// Low-precision solar declination and equation of time. `tageswert` counts days from 0.0 = noon UT
/// of 31 December of year `jahr` (1.0 = noon UT of 1 January); it may exceed the year's length.
/// Meant for the years 1500 to 2500; other years still give numbers.
DeklZgl DeklinationUndZeitgleichung(int jahr, double tageswert);

/// The sun's apparent ecliptic longitude, degrees in [0, 360), from which DeklinationUndZeitgleichung
/// derives the declination; arguments as there.
double Sonnenlaenge(int jahr, double tageswert);

/// The first day value of year `jahr` from `ab` on at which the sun reaches the apparent ecliptic
/// longitude `laenge` (degrees, any turn); the inverse of Sonnenlaenge within a tropical year.
double TageswertDerLaenge(int jahr, double laenge, double ab);

/// Declination (degrees) of the point of the ecliptic at longitude `laenge` for the obliquity
/// `schiefe` (degrees).
double DeklinationDerLaenge(double laenge, double schiefe);

/// DeklinationUndZeitgleichung with the sine and cosine of the declination, for the position
/// routines; `neujahr` is JulianischerTag(1, 1, jahr).
struct Sonnenstand {
    double deklination;
    double zeitgleichung;
    double sinDekl;
    double cosDekl;
};
Sonnenstand SonnenstandAm(double neujahr, double tageswert);

/// Year-dependent obliquity and the declination tables of the date lines.
struct Jahrestabellen {
    double schiefeUngerundet = 0;                 ///< mean obliquity at day 80 of the year, degrees
    double Ekliptikschiefe = 0;                   ///< the same rounded to 0.01 degree
    std::array<double, 37> Deklinationstabelle{}; ///< [i]: declination at ecliptic longitude 90+5i
    std::array<double, 8> Tierkreisdeklination{}; ///< [1..7]: zodiac boundaries ascending; [0] unused
};

/// Computes the year tables of `jahr`.
Jahrestabellen Schiefentabelle(int jahr);

/// "d. Mon" for a day of year of `jahr`, month abbreviation in the language `sprache`
/// (1 German, 2 English).
std::string DatumText(int tagImJahr, int jahr, int sprache);

/// Formats 4*x as "m:ss" (or, called with hours/4, as "h:mm"), right-aligned in at least 6
/// characters; seconds are rounded, never shown as 60, and a minus sign appears only before a
/// non-zero value.
std::string ZeitText(double x);

} // namespace umbrix
