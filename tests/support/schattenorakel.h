// The shadow oracle: where the sun's light or a shadow falls, worked out from first principles for the
// physics tests of every dial kind. It shares no code with the constructions on purpose: the sun comes
// from a low-precision almanac (ecliptic longitude, obliquity and the equation of time as series in the
// Julian century), and the instruments are rays against planes, cylinders, cones and threads in a local
// frame. A dial whose listed point is not hit by such a ray is wrong, whatever its own formulas say.
//
// Frame: x east, y north, z up, millimetres; angles in degrees at the interface.
#pragma once

#include <cmath>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace umbrix::orakel {

constexpr double kPi = 3.14159265358979323846;
constexpr double kGrad = kPi / 180;

inline double SinG(double g) {
    return std::sin(g * kGrad);
}
inline double CosG(double g) {
    return std::cos(g * kGrad);
}

struct V3 {
    double x = 0, y = 0, z = 0;
};
inline V3 operator+(V3 a, V3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline V3 operator-(V3 a, V3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline V3 operator*(double s, V3 a) {
    return {s * a.x, s * a.y, s * a.z};
}
inline double Skalar(V3 a, V3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline V3 Kreuz(V3 a, V3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Laenge(V3 a) {
    return std::sqrt(Skalar(a, a));
}
inline V3 Einheit(V3 a) {
    return (1 / Laenge(a)) * a;
}

// ---------------------------------------------------------------------------------------------------
// The sun

/// The sun for one moment: declination (degrees) and equation of time (apparent minus mean solar
/// time, minutes).
struct Sonnenstand {
    double deklination = 0;
    double zeitgleichung_min = 0;
};

/// Julian day of `tag` (1 = 1 January) of the Gregorian `jahr` at `ut` hours universal time.
inline double JulianischerTagVon(int jahr, double tag, double ut) {
    const int y = jahr - 1; // January counted as the 13th month of the year before
    const int a = y / 100;
    const int b = 2 - a + a / 4;
    return std::floor(365.25 * (y + 4716)) + std::floor(30.6001 * 14) + tag + ut / 24 + b - 1524.5;
}

/// Almanac of the sun after the low-precision solar theory (about 0.01 degree in declination and
/// about a second in the equation of time for the years 1500 to 2500).
inline Sonnenstand Sonne(int jahr, double tag, double ut) {
    const double t = (JulianischerTagVon(jahr, tag, ut) - 2451545.0) / 36525;
    const double l0 = 280.46646 + t * (36000.76983 + t * 0.0003032);
    const double m = 357.52911 + t * (35999.05029 - t * 0.0001537);
    const double c = (1.914602 - t * (0.004817 + t * 0.000014)) * SinG(m) +
                     (0.019993 - t * 0.000101) * SinG(2 * m) + 0.000289 * SinG(3 * m);
    const double omega = 125.04 - 1934.136 * t;
    const double lambda = l0 + c - 0.00569 - 0.00478 * SinG(omega);
    const double eps0 = 23.0 + (26.0 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60) / 60;
    const double eps = eps0 + 0.00256 * CosG(omega);
    Sonnenstand s;
    s.deklination = std::asin(SinG(eps) * SinG(lambda)) / kGrad;
    // Equation of time as the mean sun's longitude (less aberration) minus the apparent right
    // ascension, with the nutation in longitude carried over to the equator.
    const double alpha = std::atan2(CosG(eps) * SinG(lambda), CosG(lambda)) / kGrad;
    const double mondlaenge = 218.3165 + 481267.8813 * t;
    const double dpsi =
        (-17.20 * SinG(omega) - 1.32 * SinG(2 * l0) - 0.23 * SinG(2 * mondlaenge) + 0.21 * SinG(2 * omega)) /
        3600;
    const double eot = std::remainder(l0 - 0.0057183 - alpha + dpsi * CosG(eps), 360.0) * kGrad;
    s.zeitgleichung_min = eot / kGrad * 4;
    return s;
}

/// The site and the clock a dial is read by. Longitudes and the zone meridian west positive.
struct Ort {
    double breite = 47;
    double laenge = 0;
    double zonenmeridian = 0;
};

/// Hour angle (degrees, afternoon positive) of a reading of `stunden` on a clock of the given kind:
/// local apparent time, local mean time, zone time without the equation of time ("zone apparent"), or
/// zone time (mean).
enum class Uhrzeit { WahreOrtszeit, MittlereOrtszeit, WahreZonenzeit, Zonenzeit };

inline double Stundenwinkel(const Ort& o, Uhrzeit u, double stunden, double zeitgleichung_min) {
    const double zone = (o.zonenmeridian - o.laenge); // degrees the site lies east of its zone meridian
    switch (u) {
    case Uhrzeit::WahreOrtszeit:
        return 15 * (stunden - 12);
    case Uhrzeit::MittlereOrtszeit:
        return 15 * (stunden - 12) + zeitgleichung_min / 4;
    case Uhrzeit::WahreZonenzeit:
        return 15 * (stunden - 12) + zone;
    case Uhrzeit::Zonenzeit:
        return 15 * (stunden - 12) + zone + zeitgleichung_min / 4;
    }
    return 0;
}

/// Half the day arc (degrees): the hour angle at which the sun's centre stands on the mathematical
/// horizon on a day of declination `deklination`; 0 in the polar night, 180 when the sun does not set.
inline double Halbbogen(double deklination, double breite) {
    const double c = -std::tan(breite * kGrad) * std::tan(deklination * kGrad);
    return c >= 1 ? 0 : (c <= -1 ? 180 : std::acos(c) / kGrad);
}

/// Hours counted from the sun's rising or setting: temporal hours (twelve from sunrise to sunset, 6 at
/// noon), Babylonian hours (since sunrise) and Italian hours (since the last sunset, 24 at sunset).
enum class Tagesstunden { Temporal, Babylonisch, Italienisch };

/// Hour angle (degrees, afternoon positive) of such an hour on a day of declination `deklination`.
inline double StundenwinkelDerTagesstunde(Tagesstunden art, double stunden, double deklination,
                                          double breite) {
    const double h0 = Halbbogen(deklination, breite);
    switch (art) {
    case Tagesstunden::Temporal:
        return (stunden - 6) * h0 / 6;
    case Tagesstunden::Babylonisch:
        return 15 * stunden - h0;
    case Tagesstunden::Italienisch:
        return h0 - 15 * (24 - stunden);
    }
    return 0;
}

/// Universal time (hours) of a reading, for the almanac.
inline double Weltzeit(const Ort& o, Uhrzeit u, double stunden) {
    switch (u) {
    case Uhrzeit::WahreOrtszeit:
    case Uhrzeit::MittlereOrtszeit:
        return stunden + o.laenge / 15;
    case Uhrzeit::WahreZonenzeit:
    case Uhrzeit::Zonenzeit:
        return stunden + o.zonenmeridian / 15;
    }
    return stunden;
}

/// Unit vector towards the sun in the local frame (x east, y north, z up) from declination, hour
/// angle and latitude.
inline V3 Sonnenrichtung(double deklination, double stundenwinkel, double breite) {
    const double cd = CosG(deklination), sd = SinG(deklination);
    const double ch = CosG(stundenwinkel), sh = SinG(stundenwinkel);
    const double cp = CosG(breite), sp = SinG(breite);
    return {-cd * sh, sd * cp - cd * ch * sp, sd * sp + cd * ch * cp};
}

/// The sun's altitude (degrees) for declination, hour angle and latitude.
inline double Hoehe(double deklination, double stundenwinkel, double breite) {
    return std::asin(Sonnenrichtung(deklination, stundenwinkel, breite).z) / kGrad;
}

/// Azimuth from south, positive towards west (degrees), of a direction in the local frame.
inline double Azimut(V3 r) {
    return std::atan2(-r.x, -r.y) / kGrad;
}

/// The unit vector of altitude and azimuth (from south, west positive).
inline V3 RichtungAus(double hoehe, double azimut) {
    return {-CosG(hoehe) * SinG(azimut), -CosG(hoehe) * CosG(azimut), SinG(hoehe)};
}

/// The sun's direction at a reading of a clock on day `tag` of `jahr`: the almanac at that moment.
inline V3 SonnenrichtungZur(const Ort& o, int jahr, int tag, Uhrzeit u, double stunden) {
    const Sonnenstand s = Sonne(jahr, tag, Weltzeit(o, u, stunden));
    return Sonnenrichtung(s.deklination, Stundenwinkel(o, u, stunden, s.zeitgleichung_min), o.breite);
}

// ---------------------------------------------------------------------------------------------------
// Rays and surfaces

/// A plane through `punkt` with the normal `normale` (pointing to the lit side of a face).
struct Ebene {
    V3 punkt;
    V3 normale;
};

/// The point where the shadow of `spitze` falls on the plane, for the sun in direction `sonne`; none
/// when the ray runs parallel to the plane or away from it.
inline std::optional<V3> SchattenAufEbene(V3 spitze, V3 sonne, const Ebene& e) {
    const double nenner = Skalar(sonne, e.normale);
    if (std::abs(nenner) < 1e-12) {
        return std::nullopt;
    }
    const double t = Skalar(spitze - e.punkt, e.normale) / nenner; // spitze - t*sonne lies on the plane
    if (t <= 0) {
        return std::nullopt;
    }
    return spitze - t * sonne;
}

/// Whether a face with outward normal `normale` is lit by the sun in direction `sonne`.
inline bool Beleuchtet(V3 normale, V3 sonne) {
    return Skalar(normale, sonne) > 0;
}

/// Parameters t >= 0 (ascending) where the ray `start + t*richtung` meets the cylinder of radius `r`
/// around the axis through `achsenpunkt` with direction `achse`.
inline std::vector<double> StrahlZylinder(V3 start, V3 richtung, V3 achsenpunkt, V3 achse, double r) {
    const V3 a = Einheit(achse);
    const V3 w = start - achsenpunkt;
    const V3 dq = richtung - Skalar(richtung, a) * a;
    const V3 wq = w - Skalar(w, a) * a;
    const double qa = Skalar(dq, dq), qb = 2 * Skalar(dq, wq), qc = Skalar(wq, wq) - r * r;
    std::vector<double> t;
    if (qa < 1e-15) {
        return t;
    }
    const double disk = qb * qb - 4 * qa * qc;
    if (disk < 0) {
        return t;
    }
    const double w1 = (-qb - std::sqrt(disk)) / (2 * qa), w2 = (-qb + std::sqrt(disk)) / (2 * qa);
    for (double x : {w1, w2}) {
        if (x >= 0) {
            t.push_back(x);
        }
    }
    return t;
}

/// The point common to three planes, none when two of them are parallel.
inline std::optional<V3> DreiEbenen(const Ebene& a, const Ebene& b, const Ebene& c) {
    const V3 n1 = a.normale, n2 = b.normale, n3 = c.normale;
    const double det = Skalar(n1, Kreuz(n2, n3));
    if (std::abs(det) < 1e-12) {
        return std::nullopt;
    }
    const double d1 = Skalar(n1, a.punkt), d2 = Skalar(n2, b.punkt), d3 = Skalar(n3, c.punkt);
    return (1 / det) * (d1 * Kreuz(n2, n3) + d2 * Kreuz(n3, n1) + d3 * Kreuz(n1, n2));
}

/// The point of the plane `flaeche` where the shadows of two straight threads (each a point and a
/// direction) cross: the sun seen from there lies behind both threads.
inline std::optional<V3> FadenkreuzSchatten(V3 p1, V3 r1, V3 p2, V3 r2, V3 sonne, const Ebene& flaeche) {
    const Ebene e1{p1, Kreuz(r1, sonne)}, e2{p2, Kreuz(r2, sonne)};
    return DreiEbenen(e1, e2, flaeche);
}

/// The point of the rim of a disk (centre `mitte`, unit normal `normale`, radius `r`) on the side
/// turned away from the sun (against the sun's direction projected onto the disk). On a face
/// parallel to the disk its shadow is the outer tip of the disk's shadow, the point farthest from the
/// foot of the disk's axis. The centre itself when the sun stands on the disk's axis.
inline V3 RandpunktAbgewandt(V3 mitte, V3 normale, double r, V3 sonne) {
    const V3 quer = sonne - Skalar(sonne, normale) * normale;
    if (Laenge(quer) < 1e-12) {
        return mitte;
    }
    return mitte - r * Einheit(quer);
}

/// The generators of a cone (apex at the origin, unit `achse`, half opening angle `halbwinkel`)
/// along which the planes through the sun's direction touch it: the two lines that cast the edges of
/// the cone's shadow. Empty when the sun stands inside the cone as seen from its apex.
inline std::vector<V3> KegelKantenerzeugende(V3 achse, double halbwinkel, V3 sonne) {
    const V3 u = Einheit(achse);
    const double a = Skalar(sonne, u);
    const V3 quer = sonne - a * u;
    const double b = Laenge(quer);
    std::vector<V3> g;
    if (b < 1e-12) {
        return g;
    }
    const V3 w = (1 / b) * quer;
    const V3 v = Kreuz(u, w);
    const double c = a * std::tan(halbwinkel * kGrad) / b;
    if (std::abs(c) > 1) {
        return g;
    }
    const double th = std::acos(c);
    for (double s : {1.0, -1.0}) {
        g.push_back(CosG(halbwinkel) * u + SinG(halbwinkel) * (std::cos(th) * w + s * std::sin(th) * v));
    }
    return g;
}

/// Signed distance of `punkt` from the plane through `spitze` spanned by the line direction
/// `erzeugende` and the sun: zero where the shadow of that line falls.
inline double AbstandVonSchattenebene(V3 punkt, V3 spitze, V3 erzeugende, V3 sonne) {
    return Skalar(punkt - spitze, Einheit(Kreuz(erzeugende, sonne)));
}

/// A root of `f` near `t0` by the secant method, starting with the step `dt`; none when it does not
/// settle within `weite` of `t0`.
inline std::optional<double> NullstelleNahe(const std::function<double(double)>& f, double t0, double dt,
                                            double weite) {
    double a = t0, b = t0 + dt;
    double fa = f(a), fb = f(b);
    for (int i = 0; i < 60; ++i) {
        if (fb == fa) {
            break;
        }
        const double c = b - fb * (b - a) / (fb - fa);
        if (!std::isfinite(c) || std::abs(c - t0) > weite) {
            return std::nullopt;
        }
        a = b;
        fa = fb;
        b = c;
        fb = f(b);
        if (std::abs(b - a) < 1e-9) {
            return b;
        }
    }
    return std::abs(fb) < 1e-9 ? std::optional<double>(b) : std::nullopt;
}

// ---------------------------------------------------------------------------------------------------
// The point list as the CLI writes it

/// One row of a point list; the optional columns are empty where the line has none.
struct Listenzeile {
    std::string familie;
    std::string beschriftung;
    std::optional<int> tag;
    std::optional<double> deklination;
    std::optional<double> zeit;
    double x = 0;
    double y = 0;
};

/// Every row of the CSV text `text` (its header first).
inline std::vector<Listenzeile> ListeLesen(const std::string& text) {
    std::vector<Listenzeile> zeilen;
    std::istringstream ein(text);
    std::string z;
    std::getline(ein, z);
    while (std::getline(ein, z)) {
        std::vector<std::string> f;
        std::istringstream feld(z);
        std::string s;
        while (std::getline(feld, s, ',')) {
            f.push_back(s);
        }
        if (f.size() < 7) {
            continue;
        }
        // A label may itself hold a comma: the numeric columns are the last five.
        const std::size_t n = f.size();
        Listenzeile r;
        r.familie = f[0];
        for (std::size_t i = 1; i + 5 < n; ++i) {
            r.beschriftung += (i > 1 ? "," : "") + f[i];
        }
        if (!f[n - 5].empty()) {
            r.tag = std::stoi(f[n - 5]);
        }
        if (!f[n - 4].empty()) {
            r.deklination = std::stod(f[n - 4]);
        }
        if (!f[n - 3].empty()) {
            r.zeit = std::stod(f[n - 3]);
        }
        r.x = std::stod(f[n - 2]);
        r.y = std::stod(f[n - 1]);
        zeilen.push_back(r);
    }
    return zeilen;
}

} // namespace umbrix::orakel
