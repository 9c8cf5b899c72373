// Geometry of the mean-time dial with a conical gnomon: the cone standing on the dial plane, the
// day pairs of equal declination and the hour points where the shadow edges of both days of a pair
// cross. Everything here works in the frame of the equivalent horizontal dial: millimetres, x east,
// y north, the centre of the base ellipse at the origin.
#pragma once

#include "config/konfig.h"

#include <array>
#include <optional>
#include <vector>

namespace umbrix {

/// The section of the cone with the dial plane.
struct Kegelschnitt {
    double be = 0; ///< semi-minor axis (across the axis direction), mm
    double ae = 0; ///< semi-major axis (along the axis direction), mm
    double ce = 0; ///< distance from the axis foot to the ellipse centre, away from the apex, mm
};

/// The base ellipse of a cone with axis length `l` (apex to the plane along the axis, mm), axis
/// inclination `psi` against the plane and half opening `alpha` (degrees). Nothing when the angles
/// are too small or `alpha` is not below `psi`, and when the far generator would not meet the plane
/// (`alpha` not below 180 - `psi`).
std::optional<Kegelschnitt> KegelEllipse(double l, double psi, double alpha);

/// Whether KegelEllipse accepts the angles by its first rule (|alpha| > 0.1, |psi| > 0.1,
/// alpha < psi); the second rule is the cone's apex angle being too wide for the inclination.
bool KegelwinkelZulaessig(double psi, double alpha);

/// The cone in the equivalent frame: axis length, inclination, half opening and its base ellipse.
struct Kegel {
    double l = 0;
    double psi = 0;
    double alpha = 0;
    Kegelschnitt ellipse;
    /// Height of the apex above the plane.
    double Hoehe() const;
    /// North coordinate of the apex's foot (the point of the plane below the apex), mark "S".
    double SpitzeY() const;
    /// North coordinate of the axis foot, mark "A".
    double AchseY() const;
};

/// One day of the half year from 21 June with its partner of nearest declination from the other
/// half, with the declination and equation of time (degrees of hour angle) of each at 12:00 zone
/// time. An hour point takes the sun of each day at its own moment.
struct Tagespaar {
    int tag1 = 0;
    int tag2 = 0;
    double dekl1 = 0;
    double dekl2 = 0;
    double zgl1 = 0;
    double zgl2 = 0;
    double Deklination() const { return (dekl1 + dekl2) / 2; }
};

inline constexpr int kTagespaare = 186;

/// The day pairs of `jahr`, from 21 June on; declination and equation of time at 12:00 zone time.
std::array<Tagespaar, kTagespaare> Tagespaare(int jahr, double zonenmeridian);

/// The dial plane as an equivalent horizontal dial.
struct Hollanderebene {
    double phiE = 0;  ///< latitude of the equivalent place
    double zeitV = 0; ///< hours added to the site's mean time to get the equivalent place's
    double dreh = 0;  ///< turning angle of the equivalent frame in the plane, degrees
    double phi = 0;   ///< the site's latitude, for the sun above the site's horizon
    double zoneV = 0; ///< hours added to the site's mean time to get zone time
    bool horizontal = true;
    int jahr = 2020;          ///< the year of the days
    double zonenmeridian = 0; ///< of the zone time, for the sun at a moment
};

/// The plane of `k.HollanderArt` modulo 3: horizontal, vertical (with `Wandabweichung`) or
/// inclining (with `Inklination` and `Wandabweichung`), and the site and year of `k`.
Hollanderebene HollanderebeneFuer(const Konfig& k);

struct Ebenenpunkt {
    double x = 0;
    double y = 0;
};

/// The shadow of the apex for hour angle `h` and declination `delta` at the equivalent place, and
/// its motion per radian of hour angle; nothing when the sun is not above the plane (or, for a
/// tilted plane, not above the site's horizon at the site's hour angle `hOrt`).
struct Spitzenschatten {
    Ebenenpunkt p;
    Ebenenpunkt dp;
};
std::optional<Spitzenschatten> SchattenDerSpitze(const Kegel& kegel, const Hollanderebene& e, double h,
                                                 double hOrt, double delta);

/// The two tangent points on the base ellipse seen from `p`; nothing when `p` lies on or inside it.
std::optional<std::array<Ebenenpunkt, 2>> Tangentenpunkte(const Kegelschnitt& s, Ebenenpunkt p);

/// The tangent point of the leading (`vorn`) or trailing edge of the shadow cast from the apex
/// shadow `s`.
std::optional<Ebenenpunkt> Schattenkante(const Kegelschnitt& k, const Spitzenschatten& s, bool vorn);

/// The hour point of the pair `paar` at the site's local mean time `t` (hours): the crossing of the
/// leading shadow edge of the day whose sun lags (the lower equation of time) with the trailing edge
/// of the other day. Nothing where a day's sun is not on the plane, the apex shadow falls on the
/// base, the edges do not cross on both shadows, an edge sweeps the crossing too slowly to be read
/// there or the crossing lies within 2 % of the base ellipse.
std::optional<Ebenenpunkt> Stundenpunkt(const Kegel& kegel, const Hollanderebene& e, const Tagespaar& paar,
                                        double t);

/// The site's local mean time of a clock reading `stunde`: local mean time itself, or zone time
/// brought to the site's meridian.
double OrtsMittlereZeit(const Konfig& k, double stunde);

} // namespace umbrix
