// The hourly altitudes of the rise and set search. The low-precision series are evaluated for all 25
// hours of a day together, term by term, so that the hours do not wait for each other; and since
// every angle of the series moves on only a little in a few hours, its sine and cosine are turned on
// from an earlier hour's through a small angle instead of being computed afresh.
#include "astro/sinuscosinus.h"
#include "tables/aufuntergang.h"

#include <cmath>

namespace umbrix {

namespace {

constexpr std::size_t kN = Hoehenverlauf::kStunden;
using Reihe = std::array<double, kN>;
using Winkelreihe = std::array<SinCos, kN>;

constexpr double kZweiPi = 2 * kPi;
constexpr double kBogensekunde = 1 / 206264.8062; // radians
constexpr double kStundeInJahrhunderten = 1.0 / (24 * 36525);

// h / 24 for the hours h, as the division gives it.
constexpr Reihe kStundenbruch = [] {
    Reihe r{};
    for (std::size_t h = 0; h < kN; ++h) {
        r[h] = static_cast<double>(h) / 24;
    }
    return r;
}();

// The sidereal time's step from one hour of mean time to the next, in revolutions.
constexpr double kSternstunde = 1.0027379093 / 24;

double Frac(double x) {
    return x - std::floor(x);
}

// Sine and cosine of the angle of `umlauf` revolutions.
SinCos Umlauf(double umlauf) {
    return SinCosGrad(360 * Frac(umlauf));
}

SinCos Differenz(const SinCos& a, const SinCos& b) {
    return {a.sin * b.cos - a.cos * b.sin, a.cos * b.cos + a.sin * b.sin};
}

SinCos Doppelt(const SinCos& a) {
    return {2 * a.sin * a.cos, a.cos * a.cos - a.sin * a.sin};
}

// Sine and cosine of angles in radians that are small by their nature (never beyond kKleinerWinkel
// in the series; a larger one would take the full sine and cosine).
void Klein(const Reihe& x, Winkelreihe& sc) {
    for (std::size_t h = 0; h < kN; ++h) {
        sc[h] = SinCosKlein(x[h]);
    }
    for (std::size_t h = 0; h < kN; ++h) {
        if (!(std::fabs(x[h]) <= kKleinerWinkel)) {
            sc[h] = SinCosGrad(x[h] / kGrad);
        }
    }
}

// Sine and cosine of angles that grow evenly with the time, a[i] + b[i] t revolutions: hour 0 in full,
// then every hour turned on by the same step, all angles side by side.
template <std::size_t M>
void Gleichmaessig(const std::array<double, M>& a, const std::array<double, M>& b, double t0,
                   std::array<Winkelreihe, M>& sc) {
    std::array<SinCos, M> schritt;
    for (std::size_t i = 0; i < M; ++i) {
        schritt[i] = SinCosKlein(kZweiPi * b[i] * kStundeInJahrhunderten);
        sc[i][0] = Umlauf(a[i] + b[i] * t0);
    }
    for (std::size_t h = 1; h < kN; ++h) {
        for (std::size_t i = 0; i < M; ++i) {
            sc[i][h] = Summe(sc[i][h - 1], schritt[i]);
        }
    }
}

// Turns the angles `sc` on by the angles `x` (radians), which are small by their nature.
void Nachdrehen(Winkelreihe& sc, const Reihe& x) {
    Winkelreihe k;
    Klein(x, k);
    for (std::size_t h = 0; h < kN; ++h) {
        sc[h] = Summe(sc[h], k[h]);
    }
}

// Sine and cosine of the sidereal angles `umlauf` (revolutions), which grow by kSternstunde an hour
// but for a tiny jump at 0:00 UT and the rounding of the dates: hour 0 in full, the others from
// a table of the steps, turned on through the tiny rest (in two orders, exact up to 1e-6 radians).
void Sternzeit(const Reihe& umlauf, Winkelreihe& sc) {
    static const Winkelreihe kSchritte = [] {
        Winkelreihe s;
        for (std::size_t h = 0; h < kN; ++h) {
            s[h] = Umlauf(static_cast<double>(h) * kSternstunde);
        }
        return s;
    }();
    constexpr double kWinzig = 1e-6;
    const SinCos anfang = Umlauf(umlauf[0]);
    Reihe rest;
    for (std::size_t h = 0; h < kN; ++h) {
        double r = umlauf[h] - umlauf[0] - static_cast<double>(h) * kSternstunde;
        r -= std::floor(r + 0.5);
        rest[h] = r * kZweiPi;
    }
    for (std::size_t h = 0; h < kN; ++h) {
        const SinCos a = Summe(anfang, kSchritte[h]);
        const double r = rest[h];
        const double c = 1 - 0.5 * r * r;
        sc[h] = {a.sin * c + a.cos * r, a.cos * c - a.sin * r};
    }
    for (std::size_t h = 0; h < kN; ++h) {
        if (!(std::fabs(rest[h]) <= kWinzig)) {
            sc[h] = Umlauf(umlauf[h]);
        }
    }
}

// Sine and cosine of the right ascension 2 atan(q / p) of the series (the half-angle form), without
// the arc tangent. Near 180 degrees p is the difference of two nearly equal numbers; the callers
// then take it from a quotient in which nothing cancels, for the full precision.
SinCos Halbwinkel(double q, double p) {
    const double n = 1 / (p * p + q * q);
    return {2 * p * q * n, (p * p - q * q) * n};
}

// The body's direction hour by hour: sine and cosine of declination and right ascension.
struct Richtungen {
    Reihe sinDekl, cosDekl;
    Winkelreihe rektaszension;
};

void Sonne(const Reihe& t, Richtungen& r) {
    // The mean anomaly M grows evenly, and so does the longitude L but for the small rest of its
    // series (the centuries' term and the equation of the centre), by which it is turned on.
    std::array<Winkelreihe, 2> gleichmaessig;
    Gleichmaessig<2>({0.993133, 0.993133 + 0.7859453}, {99.997351, 99.997351}, t[0], gleichmaessig);
    const Winkelreihe& scM = gleichmaessig[0];
    Winkelreihe& scL = gleichmaessig[1];
    Reihe periodisch;
    for (std::size_t h = 0; h < kN; ++h) {
        const double dl = 6893 * scM[h].sin + 72 * (2 * scM[h].sin * scM[h].cos);
        periodisch[h] = (6191.2 * t[h] + dl) * (kZweiPi / 1296000);
    }
    Nachdrehen(scL, periodisch);
    for (std::size_t h = 0; h < kN; ++h) {
        const double sinD = 0.39778 * scL[h].sin;
        const double cosD = std::sqrt(1 - sinD * sinD);
        r.sinDekl[h] = sinD;
        r.cosDekl[h] = cosD;
        // cos D + cos L = (cos²D - cos²L) / (cos D - cos L), cos²D - cos²L = (1 - 0.39778²) sin²L.
        const double sl = scL[h].sin;
        const double cl = scL[h].cos;
        const double p = cl >= 0 ? cosD + cl : (1 - 0.39778 * 0.39778) * sl * sl / (cosD - cl);
        r.rektaszension[h] = Halbwinkel(0.91748 * sl, p);
    }
}

void Mond(const Reihe& t, Richtungen& r) {
    // The mean anomalies of moon and sun, the elongation, the argument of latitude and the mean
    // longitude.
    std::array<Winkelreihe, 5> grund;
    Gleichmaessig<5>({0.374897, 0.993133, 0.827361, 0.259086, 0.606433},
                     {1325.552410, 99.997361, 1236.853086, 1342.227825, 1336.855225}, t[0], grund);
    const Winkelreihe &scL = grund[0], &scLS = grund[1], &scD = grund[2], &scF = grund[3];
    Winkelreihe& scLambda = grund[4];
    // Every term is the sine of a sum of these four angles: angle sums instead of sines.
    Reihe dl, e;
    for (std::size_t h = 0; h < kN; ++h) {
        const SinCos &l = scL[h], &ls = scLS[h], &d = scD[h], &f = scF[h];
        const SinCos d2 = Doppelt(d);
        const SinCos l2 = Doppelt(l);
        const SinCos f2 = Doppelt(f);
        const SinCos lls = Summe(l, ls);
        dl[h] = 22640 * l.sin - 4586 * Differenz(l, d2).sin + 2370 * d2.sin + 769 * l2.sin - 668 * ls.sin -
                412 * f2.sin - 212 * Differenz(l2, d2).sin - 206 * Differenz(lls, d2).sin +
                192 * Summe(l, d2).sin - 165 * Differenz(ls, d2).sin - 125 * d.sin - 110 * lls.sin +
                148 * Differenz(l, ls).sin - 55 * Differenz(f2, d2).sin;
        // S = F + e with the small angle e in radians.
        e[h] = (dl[h] + 412 * f2.sin + 541 * ls.sin) * kBogensekunde;
    }
    Winkelreihe scE;
    Klein(e, scE);
    Reihe periodisch, beta;
    for (std::size_t h = 0; h < kN; ++h) {
        const SinCos &l = scL[h], &ls = scLS[h], &d = scD[h], &f = scF[h];
        const SinCos d2 = Doppelt(d);
        const SinCos l2 = Doppelt(l);
        const double sinS = Summe(f, scE[h]).sin;
        const SinCos g = Differenz(f, d2); // F - 2D
        const double n = -526 * g.sin + 44 * Summe(l, g).sin - 31 * Differenz(g, l).sin -
                         23 * Summe(ls, g).sin + 11 * Differenz(g, ls).sin - 25 * Differenz(f, l2).sin +
                         21 * Differenz(f, l).sin;
        periodisch[h] = dl[h] * (kZweiPi / 1296000);
        beta[h] = (18520 * sinS + n) * kBogensekunde;
    }
    Nachdrehen(scLambda, periodisch);
    Winkelreihe scBeta;
    Klein(beta, scBeta);
    for (std::size_t h = 0; h < kN; ++h) {
        const double x = scBeta[h].cos * scLambda[h].cos;
        const double v = scBeta[h].cos * scLambda[h].sin;
        const double w = scBeta[h].sin;
        const double y = 0.91748 * v - 0.39778 * w;
        const double z = 0.39778 * v + 0.91748 * w;
        const double rho = std::sqrt(1 - z * z);
        r.sinDekl[h] = z;
        r.cosDekl[h] = rho;
        // x + rho = (rho² - x²) / (rho - x); with x² + v² + w² = 1 and y² + z² = s (v² + w²),
        // rho² - x² = y² / s + z² (1 / s - 1).
        constexpr double kS = 0.91748 * 0.91748 + 0.39778 * 0.39778;
        const double p = x >= 0 ? x + rho : (y * y / kS + z * z * (1 / kS - 1)) / (rho - x);
        r.rektaszension[h] = Halbwinkel(y, p);
    }
}

} // namespace

Hoehenverlauf::Hoehenverlauf(Himmelskoerper koerper, const Suchort& ort) {
    // The hours' dates as the plain search computes them; the sidereal time as LMST computes it, its
    // daily part once for each date of the day.
    Reihe t, stern;
    const double t0 = (ort.mjd0 - 51544.5) / 36525;
    double tag = NAN;
    double tagesglied = 0;
    for (std::size_t h = 0; h < kN; ++h) {
        const double mjd = ort.mjd0 + kStundenbruch[h];
        t[h] = t0 + static_cast<double>(h) * kStundeInJahrhunderten;
        const double mjd0 = std::floor(mjd);
        if (mjd0 != tag) {
            tag = mjd0;
            tagesglied = SternzeitTagesglied(mjd0);
        }
        const double ut = 24 * (mjd - mjd0);
        stern[h] = Frac((6.697374558 + 1.0027379093 * ut + tagesglied - ort.laenge / 15) * (1.0 / 24));
    }
    Richtungen r;
    if (koerper == Himmelskoerper::Mond) {
        Mond(t, r);
    } else {
        Sonne(t, r);
    }
    Winkelreihe sternzeit;
    Sternzeit(stern, sternzeit);
    for (std::size_t h = 0; h < kN; ++h) {
        // The hour angle is sidereal time minus right ascension: the cosine of the difference.
        const double cosTau =
            sternzeit[h].cos * r.rektaszension[h].cos + sternzeit[h].sin * r.rektaszension[h].sin;
        werte_[h] = ort.sinPhi * r.sinDekl[h] + ort.cosPhi * r.cosDekl[h] * cosTau;
    }
}

} // namespace umbrix
