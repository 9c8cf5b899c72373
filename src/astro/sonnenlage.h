// Sun position, day arcs, rise and set, temporal/Babylonian/Italian hours and sunlit intervals.
// Conventions as in zeitbasis.h (degrees, west positive, azimuth from south, hours of zone time).
#pragma once

#include <array>
#include <span>
#include <string>

namespace umbrix {

struct HoeheAzimut {
    double hoehe;  ///< altitude above the horizon, degrees
    double azimut; ///< from south, west positive, degrees in [-180, 180]
};

struct Sonnenlage {
    double hoehe;
    double azimut;
    double deklination;
    double zeitgleichung; ///< degrees of hour angle
};

/// Altitude and azimuth of a body at hour angle `h` with declination `delta` seen from latitude
/// `phi` (all degrees). Never fails: near-zero divisors are guarded.
HoeheAzimut HoeheUndAzimut(double h, double delta, double phi);

/// Sun at zone time `z` (hours) of day `tag` of `jahr`; `lz` the zone meridian, `l` the reference
/// meridian (the site's longitude for true positions, the zone meridian for local time), both west
/// positive; with or without the equation of time in the hour angle.
Sonnenlage LageZonenzeit(int jahr, int tag, double z, double lz, double l, double phi, bool mitZeitgleichung);

/// LageZonenzeit for many zone times `z` of one day and site, into `lagen` (as many as both hold),
/// each as the single call gives it: for constructions that trace many points.
void LageZonenzeitReihe(int jahr, int tag, std::span<const double> z, double lz, double l, double phi,
                        bool mitZeitgleichung, std::span<Sonnenlage> lagen);

/// As LageZonenzeit, but declination and equation of time are taken at 12:00 zone time of the day.
Sonnenlage LageMittag(int jahr, int tag, double z, double lz, double l, double phi,
                      bool mitZeitgleichung = false);

/// Sun of declination `delta` at zone time `z`, without the equation of time.
HoeheAzimut LageStundenwinkel(double delta, double z, double lz, double l, double phi);

/// Half day arc H0 in degrees [0, 180] (0 perpetual night, 180 perpetual day). `schwelle` is the
/// magnitude below which the cosine counts as 0 (1e-12; the table variant uses 1e-15).
double Halbbogen(double delta, double phi, double schwelle = 1e-12);

/// Whether the sun of declination delta can set (is not circumpolar) and can rise (is not always
/// below the horizon) at latitude phi.
struct AufUntergangMoeglich {
    bool kannUntergehen;
    bool kannAufgehen;
};
AufUntergangMoeglich AufUntergangFlags(double delta, double phi);

/// Sunrise and sunset without refraction in local apparent time, with the sun's azimuths then.
struct AufUntergangWahr {
    double aufgang;   ///< hours of local apparent time
    double untergang; ///< hours of local apparent time
    double azimutAufgang;
    double azimutUntergang;
    double deklination; ///< at 12:00 local time
    AufUntergangMoeglich flags;
};
AufUntergangWahr AufUntergang(int jahr, int tag, double l, double phi);

/// Sunrise and sunset in zone time without the equation of time. No set: (0, 24); no rise: (-1, 0).
struct AufUntergangZone {
    double aufgang;
    double untergang;
};
AufUntergangZone AufUntergangZonenzeit(int jahr, int tag, double lz, double l, double phi);

/// Zone-time sunrise/sunset for days 1, 11, 21 of June..December (index [day][month - 6]), filled
/// before Babylonian and Italian hours are drawn.
struct AufUntergangTabelle3x7 {
    std::array<std::array<double, 7>, 3> aufgang{};
    std::array<std::array<double, 7>, 3> untergang{};
};
AufUntergangTabelle3x7 AufUntergangTabelleBabylon(int jahr, double lz, double l, double phi);

/// Zone times of sunrise/sunset and the sun's positions then, days 1, 8, 15, 22 of every month
/// (index [month - 1][k]); used by azimuth dials.
struct AufUntergangTabelleMonate {
    std::array<std::array<double, 4>, 12> aufgang{};
    std::array<std::array<double, 4>, 12> untergang{};
    std::array<std::array<HoeheAzimut, 4>, 12> lageAufgang{};
    std::array<std::array<HoeheAzimut, 4>, 12> lageUntergang{};
};
AufUntergangTabelleMonate AufUntergangMonatstabelle(int jahr, double lz, double l, double phi);

/// Sun at temporal hour `t` (0 sunrise, 6 noon, 12 sunset) of day `tag`, `l` the reference meridian.
Sonnenlage TemporalLage(int jahr, int tag, double t, double l, double phi);

/// Sun of declination delta at temporal hour t.
HoeheAzimut TemporalStundenwinkel(double t, double delta, double phi);

/// Sun at Babylonian hour c (hours since sunrise) or Italian hour c (hours since sunset).
Sonnenlage BabylonItalienLage(int jahr, int tag, double c, bool babylonisch, double l, double phi);

/// Cosine of the angle between the directions (altitude a1, azimuth z1) and (a2, z2), degrees.
double Richtungskosinus(double a1, double z1, double a2, double z2);

/// Equivalent horizontal dial of a plane with inclination i (0 horizontal, 90 vertical) and
/// declination d (azimuth of its outward normal) at latitude phi.
struct Ersatz {
    double Ersatzbreite;     ///< latitude of the equivalent place = style height, degrees
    double Normalenwinkel;   ///< hour angle Hn of the plane's normal, degrees
    double Drehwinkel;       ///< direction of the substyle in the plane, degrees
    double Zeitverschiebung; ///< -Hn/15, hours
};
Ersatz Ersatzuhr(double i, double d, double phi);

/// True when the sun at apparent time t (hours) and declination delta is in front of the plane
/// whose outward normal has altitude normHoehe and azimuth normAzimut.
bool LichtAufEbene(double t, double delta, double phi, double normHoehe, double normAzimut);

/// Earliest and latest time of sunshine on a plane over the year as text; offset in degrees of hour
/// angle is added before the hour angles are shown as times. `ekliptikschiefe` from the year tables.
std::string LichtZeit(double inklination, double abweichung, double phi, double versatz,
                      double ekliptikschiefe);

/// A point (latitude c, longitude b) in a frame whose pole is tilted by a towards the meridian b = 0.
struct Drehung {
    double breite; ///< c'
    double winkel; ///< q, angle between the old and the new meridian at the point
    double laenge; ///< b'
};
Drehung Kugeldrehung(double a, double b, double c);

} // namespace umbrix
