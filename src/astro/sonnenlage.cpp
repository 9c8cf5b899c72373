/*
 * Turns a date, a clock time and a site into the sun's altitude and azimuth. From the half day arc
 * it also derives rising and setting times, their tables, and the positions for temporal,
 * Babylonian and Italian hours. Most paths first take the day's declination and equation of time.
 * They then form an hour angle of 15 degrees per hour from noon, shifted by the longitude
 * difference to the zone meridian, and hand it to the private HoeheUndAzimut. The substitute dial,
 * the lit-plane test and the sphere rotation reuse the same spherical formulas for tilted planes.
 */
#include "astro/sonnenlage.h"

#include "astro/sinuscosinus.h"
#include "astro/zeitbasis.h"

#include <algorithm>
#include <cmath>

namespace umbrix {

namespace {

// HoeheUndAzimut with the sines and cosines of declination and latitude given.
HoeheAzimut HoeheUndAzimut(double h, double delta, SinCos d, double phi, SinCos p) {
    // The reduced hour angle is what the zero test and the east/west sign below rely on. An hour
    // angle such as -330 is thus treated like 30.
    h = Reduziere180(h);
    const double sp = p.sin, cp = p.cos, sd = d.sin, cd = d.cos;
    const SinCos sch = SinCosGrad(h);
    const double ch = sch.cos;

    // This is the cosine of the zenith distance, i.e. the sine of the altitude. Values near zero
    // are moved off the exact horizon, for example 3e-11 to 1.2e-10 and -3e-11 to -0.8e-10. Values
    // beyond ±1 are pulled just inside, so the square root below stays real.
    double c = sp * sd + cp * cd * ch;
    if (std::fabs(c) < 1e-10) {
        c = (Vorzeichen(c) + 0.2) * 1e-10;
    } else if (std::fabs(c) > 1) {
        c = Vorzeichen(c) * 0.9999999999;
    }
    // sin z is the square root itself (z lies in [0, 180]).
    const double sinZ = std::sqrt(1 - c * c);
    const double hoehe = WinkelAusSinusKosinus(c, sinZ) / kGrad;
    const double z = 90 - hoehe;

    // The azimuth from its sine and cosine (both times sin z): west of south for positive hour
    // angles. Unlike the arc cosine of the cosine alone it stays accurate near south and north.
    double a;
    // At the zenith the azimuth has no meaning and 0 is used. On the meridian the sun stands south
    // (0) when phi >= delta, for example phi 47 and delta 23, and north (180) otherwise.
    if (z < 1e-6) {
        a = 0;
    } else if (h == 0) {
        a = phi >= delta ? 0 : 180;
    } else {
        // The side follows the hour angle itself (sin 180 is a signed zero).
        a = std::copysign(std::fabs(Arkustangens2(cd * sch.sin, cd * sp * ch - sd * cp)) / kGrad, h);
    }
    return {hoehe, a};
}

// LageZonenzeit with the day's and the site's constants computed.
Sonnenlage LageZonenzeit(double neujahr, int tag, double z, double lz, double l, double phi, SinCos p,
                         bool mitZeitgleichung) {
    // The Sonnenstand already carries the sine and cosine of the declination, so they are passed
    // on rather than recomputed.
    const Sonnenstand s = SonnenstandAm(neujahr, Tageswert(tag, z, lz));
    // Example: z 14, lz 15, l 10 gives 30 - (10 - 15) = 35 degrees.
    double h = (z - 12) * 15 - (l - lz);
    // The equation of time is added to the hour angle as it stands, so it must be in the hour
    // angle's degrees.
    if (mitZeitgleichung) {
        h += s.zeitgleichung;
    }
    const HoeheAzimut ha = HoeheUndAzimut(h, s.deklination, {s.sinDekl, s.cosDekl}, phi, p);
    return {ha.hoehe, ha.azimut, s.deklination, s.zeitgleichung};
}

} // namespace

HoeheAzimut HoeheUndAzimut(double h, double delta, double phi) {
    return HoeheUndAzimut(h, delta, SinCosGrad(delta), phi, SinCosGrad(phi));
}

Sonnenlage LageZonenzeit(int jahr, int tag, double z, double lz, double l, double phi,
                         bool mitZeitgleichung) {
    return LageZonenzeit(JulianischerTag(1, 1, jahr), tag, z, lz, l, phi, SinCosGrad(phi), mitZeitgleichung);
}

// New Year and the latitude's sine and cosine are computed once for the whole series. Only the
// first min(z.size(), lagen.size()) entries are filled; the rest of lagen is left untouched.
void LageZonenzeitReihe(int jahr, int tag, std::span<const double> z, double lz, double l, double phi,
                        bool mitZeitgleichung, std::span<Sonnenlage> lagen) {
    const double neujahr = JulianischerTag(1, 1, jahr);
    const SinCos p = SinCosGrad(phi);
    const std::size_t n = std::min(z.size(), lagen.size());
    for (std::size_t i = 0; i < n; ++i) {
        lagen[i] = LageZonenzeit(neujahr, tag, z[i], lz, l, phi, p, mitZeitgleichung);
    }
}

Sonnenlage LageMittag(int jahr, int tag, double z, double lz, double l, double phi, bool mitZeitgleichung) {
    // Unlike LageZonenzeit, the declination is taken once, at the zone meridian's day fraction (lz
    // 15 adds 1/24 day), whatever z is.
    const DeklZgl dz = DeklinationUndZeitgleichung(jahr, tag + (lz / 15) / 24);
    double h = (z - 12) * 15 - (l - lz);
    if (mitZeitgleichung) {
        h += dz.zeitgleichung;
    }
    const HoeheAzimut ha = HoeheUndAzimut(h, dz.deklination, phi);
    return {ha.hoehe, ha.azimut, dz.deklination, dz.zeitgleichung};
}

HoeheAzimut LageStundenwinkel(double delta, double z, double lz, double l, double phi) {
    return HoeheUndAzimut((z - 12) * 15 - (l - lz), delta, phi);
}

// The half day arc H0 in degrees comes from cos H0 = -tan phi tan delta. Example: phi 47.25, delta
// 23.44 gives q ≈ -0.469 and H0 ≈ 118, a day of about 15.7 hours. If q reaches 1, H0 is 0 (the sun
// never rises); if q reaches -1, H0 is 180 (it never sets).
double Halbbogen(double delta, double phi, double schwelle) {
    const double q =
        -std::sin(phi * kGrad) * std::sin(delta * kGrad) / std::cos(phi * kGrad) / std::cos(delta * kGrad);
    if (std::fabs(q) < schwelle) {
        return 90;
    }
    if (std::fabs(q) >= 1) {
        return 90 - Vorzeichen(q) * 90;
    }
    return std::acos(q) / kGrad;
}

// In the north the first flag holds while delta <= 90 - phi and the second while delta >= phi -
// 90. The south mirrors this with phi's sign.
AufUntergangMoeglich AufUntergangFlags(double delta, double phi) {
    if (phi > 0) {
        return {90 - delta - phi >= 0, delta + 90 - phi >= 0};
    }
    return {delta + 90 + phi >= 0, phi + 90 - delta >= 0};
}

// Passing l as the zone meridian makes the longitude term vanish, so the times are true local
// times around 12.
AufUntergangWahr AufUntergang(int jahr, int tag, double l, double phi) {
    const double delta = DeklinationUndZeitgleichung(jahr, tag + (l / 15) / 24).deklination;
    const double h0 = Halbbogen(delta, phi);
    AufUntergangWahr r{};
    r.aufgang = 12 - h0 / 15;
    r.untergang = 12 + h0 / 15;
    r.azimutAufgang = LageMittag(jahr, tag, r.aufgang, l, l, phi).azimut;
    r.azimutUntergang = LageMittag(jahr, tag, r.untergang, l, l, phi).azimut;
    r.deklination = delta;
    r.flags = AufUntergangFlags(delta, phi);
    return r;
}

AufUntergangZone AufUntergangZonenzeit(int jahr, int tag, double lz, double l, double phi) {
    const double delta = DeklinationUndZeitgleichung(jahr, tag + (lz / 15) / 24).deklination;
    // The tiny threshold means only a q of practically zero is rounded to six hours.
    const double h0 = Halbbogen(delta, phi, 1e-15);
    // A never-setting sun gives the whole day, 0 to 24. A never-rising sun gives -1 to 0, so the
    // rising time marks the case.
    if (h0 >= 180) {
        return {0, 24};
    }
    if (h0 <= 0) {
        return {-1, 0};
    }
    // The shift has the opposite sign to zone time; the Babylonian/Italian tracers subtract it
    // again before sampling.
    const double mitte = (lz - l) / 15 + 12;
    return {mitte - h0 / 15, mitte + h0 / 15};
}

AufUntergangTabelle3x7 AufUntergangTabelleBabylon(int jahr, double lz, double l, double phi) {
    AufUntergangTabelle3x7 t;
    constexpr int kTage[3] = {1, 11, 21};
    // The rows are the 1st, 11th and 21st of the month, and the columns are June to December,
    // which is index monat - 6.
    for (int monat = 6; monat <= 12; ++monat) {
        for (int i = 0; i < 3; ++i) {
            const AufUntergangZone z =
                AufUntergangZonenzeit(jahr, TagImJahr(jahr, monat, kTage[i]), lz, l, phi);
            t.aufgang[i][monat - 6] = z.aufgang;
            t.untergang[i][monat - 6] = z.untergang;
        }
    }
    return t;
}

AufUntergangTabelleMonate AufUntergangMonatstabelle(int jahr, double lz, double l, double phi) {
    AufUntergangTabelleMonate t;
    constexpr int kTage[4] = {1, 8, 15, 22};
    // This fills 12 months times 4 days, so 48 entries, stored at [monat - 1][i].
    for (int monat = 1; monat <= 12; ++monat) {
        for (int i = 0; i < 4; ++i) {
            const int n = TagImJahr(jahr, monat, kTage[i]);
            const AufUntergangZone z = AufUntergangZonenzeit(jahr, n, lz, l, phi);
            // The sun's place at rising and setting: hour angles -H0 and +H0 of the same declination
            // (the zone times above carry the table's own shift and cannot be sampled directly).
            const double delta = DeklinationUndZeitgleichung(jahr, n + (lz / 15) / 24).deklination;
            const double h0 = Halbbogen(delta, phi, 1e-15);
            t.aufgang[monat - 1][i] = z.aufgang;
            t.untergang[monat - 1][i] = z.untergang;
            t.lageAufgang[monat - 1][i] = HoeheUndAzimut(-h0, delta, phi);
            t.lageUntergang[monat - 1][i] = HoeheUndAzimut(h0, delta, phi);
        }
    }
    return t;
}

Sonnenlage TemporalLage(int jahr, int tag, double t, double l, double phi) {
    const double delta = DeklinationUndZeitgleichung(jahr, tag + (l / 15) / 24).deklination;
    const double h0 = Halbbogen(delta, phi);
    // A temporal hour t of 0 is sunrise, 6 is noon and 12 is sunset. Each temporal hour lasts
    // h0/90 clock hours, so t 0 gives 12 - h0/15.
    return LageMittag(jahr, tag, 12 - (6 - t) * h0 / 90, l, l, phi);
}

HoeheAzimut TemporalStundenwinkel(double t, double delta, double phi) {
    return HoeheUndAzimut((t - 6) * Halbbogen(delta, phi) / 6, delta, phi);
}

Sonnenlage BabylonItalienLage(int jahr, int tag, double c, bool babylonisch, double l, double phi) {
    const double delta = DeklinationUndZeitgleichung(jahr, tag + (l / 15) / 24).deklination;
    const double r = Halbbogen(delta, phi) / 15;
    // Example: r 8 (so sunrise is at 4). A Babylonian c of 3 gives -17, which is 7 o'clock shifted
    // by a full day. An Italian c of 20 gives 16, twenty hours after the previous 20 o'clock
    // sunset. The hour angle reduction absorbs the full day.
    const double t = babylonisch ? std::fabs(12 - r) - (24 - c) : c - std::fabs(r - 12);
    return LageMittag(jahr, tag, t, l, l, phi);
}

double Richtungskosinus(double a1, double z1, double a2, double z2) {
    const double ca1 = std::cos(a1 * kGrad);
    const double ca2 = std::cos(a2 * kGrad);
    // This is cos a1 cos a2 cos(z1 - z2) + sin a1 sin a2, the cosine of the angle between two
    // directions given by altitude and azimuth.
    return ca2 * ca1 * std::cos(z2 * kGrad) * std::cos(z1 * kGrad) +
           std::sin(z2 * kGrad) * ca1 * std::sin(z1 * kGrad) * ca2 +
           std::sin(a1 * kGrad) * std::sin(a2 * kGrad);
}

Ersatz Ersatzuhr(double i, double d, double phi) {
    const double si = std::sin(i * kGrad);
    const double ci = std::cos(i * kGrad);
    const double sd = std::sin(d * kGrad);
    const double cd = std::cos(d * kGrad);
    const double sp = std::sin(phi * kGrad);
    const double cp = std::cos(phi * kGrad);
    const double s = sp * ci - cp * si * cd;
    Ersatz e{};
    // An inclination of 0 makes s = sin phi, so the substitute latitude equals phi.
    e.Ersatzbreite = std::fabs(s) >= 1 ? Vorzeichen(s) * 90.0 : std::asin(s) / kGrad;
    e.Normalenwinkel = Winkel2(si * sd, cp * ci + sp * si * cd);
    e.Drehwinkel = Winkel2(cp * sd, sp * si + cp * ci * cd);
    e.Zeitverschiebung = -e.Normalenwinkel / 15;
    return e;
}

bool LichtAufEbene(double t, double delta, double phi, double normHoehe, double normAzimut) {
    const HoeheAzimut ha = HoeheUndAzimut((t - 12) * 15, delta, phi);
    // The plane is lit while the sun lies less than 90 degrees from the plane's normal; t is true
    // local time.
    return Richtungskosinus(ha.hoehe, ha.azimut, normHoehe, normAzimut) > 0;
}

Drehung Kugeldrehung(double a, double b, double c) {
    const double sa = std::sin(a * kGrad);
    const double ca = std::cos(a * kGrad);
    const double sb = std::sin(b * kGrad);
    const double cb = std::cos(b * kGrad);
    const double sc = std::sin(c * kGrad);
    const double cc = std::cos(c * kGrad);
    const double t = sc * ca - cc * sa * cb;
    Drehung d{};
    d.breite = std::fabs(t) >= 1 ? Vorzeichen(t) * 90.0 : std::asin(t) / kGrad;
    d.winkel = std::atan2(sa * sb, cc * ca + sa * sc * cb) / kGrad;
    d.laenge = std::atan2(cc * sb, sc * sa + cc * cb * ca) / kGrad;
    return d;
}

} // namespace umbrix
