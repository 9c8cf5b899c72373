#include "astro/zeitbasis.h"

#include "astro/sinuscosinus.h"
#include "lang/monate.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace umbrix {

int Vorzeichen(double x) {
    return x > 0 ? 1 : (x < 0 ? -1 : 0);
}

int VorzeichenNichtNull(double x) {
    return x >= 0 ? 1 : -1;
}

double TanGrad(double x) {
    double c = std::cos(x * kGrad);
    if (std::fabs(c) < 1e-12) {
        c = VorzeichenNichtNull(c) * 1e-12;
    }
    return std::sin(x * kGrad) / c;
}

double Winkel2(double y, double x) {
    if (x == 0) {
        return Vorzeichen(y) * 90.0;
    }
    if (y == 0) {
        return x > 0 ? 0.0 : 180.0;
    }
    double w = std::atan(y / x) / kGrad;
    if (x < 0) {
        w += 180.0 * Vorzeichen(y);
    }
    return w;
}

namespace {

// a modulo 360 in [0, 360), exact (a - 360 q is representable for every |a| below 2^52, where the
// product is exact too); fmod, much slower in the C library, only for huge values.
double Rest360(double a) {
    if (std::fabs(a) < 4.0e15) {
        // Truncation through an integer is cheaper than the library's floor; a quotient off by one
        // at a boundary is corrected below.
        const auto q = static_cast<double>(static_cast<long long>(a * (1.0 / 360)));
        double r = a - q * 360;
        while (r < 0) {
            r += 360;
        }
        while (r >= 360) {
            r -= 360;
        }
        return r;
    }
    const double r = std::fmod(a, 360.0);
    return r < 0 ? r + 360 : r;
}

} // namespace

double Reduziere360(double a) {
    // The same values as repeated subtraction/addition of 360, in bounded time.
    if (a > 360) {
        const double r = Rest360(a);
        return r == 0 ? 360 : r;
    }
    if (a < 0) {
        return Rest360(a);
    }
    return a;
}

double Reduziere180(double h) {
    if (std::fabs(h) > 180) {
        double r = Rest360(h); // [0, 360)
        if (r > 180) {
            r -= 360;
        }
        // Repeated steps keep the sign of the start at +-180: -540 gives -180, 540 gives 180.
        if (r == 180 && h < 0) {
            r = -180;
        }
        h = r;
    }
    return h;
}

double JulianischerTag(int tag, int monat, int jahr) {
    // The date as the number yyyymmdd, compared exactly (a decimal yyyy.mmdd would round).
    const long long schluessel =
        static_cast<long long>(jahr) * 10000 + static_cast<long long>(monat) * 100 + tag;
    const long long yy = monat < 3 ? static_cast<long long>(jahr) - 1 : jahr;
    const long long mm = monat <= 2 ? static_cast<long long>(monat) + 12 : monat;
    long long d = tag;
    long long b;
    if (schluessel < 15821015) {
        if (schluessel <= 15821004) {
            b = -2; // Julian calendar
        } else {
            b = -12; // the days dropped by the reform count as 15 October
            d = 15;
        }
    } else {
        b = yy / 400 - yy / 100; // integer division truncates towards zero
    }
    // Casts truncate towards zero; every int year and month keeps the products far inside the range.
    const auto jahrTage = static_cast<long long>(365.25 * static_cast<double>(yy));
    const auto monatTage = static_cast<long long>(30.6001 * static_cast<double>(mm + 1));
    return static_cast<double>(jahrTage + monatTage + d + b + 1720997);
}

namespace {

// Absurd months and days give absurd day numbers, but never an overflow.
int AlsInt(double n) {
    return static_cast<int>(std::fmax(-2147483647.0, std::fmin(2147483647.0, n)));
}

} // namespace

int TagImJahr(int jahr, int monat, int tag) {
    if (jahr <= 1582) {
        // Count in the calendar of JulianischerTag, which is Julian before the reform.
        return AlsInt(JulianischerTag(tag, monat, jahr) - JulianischerTag(1, 1, jahr) + 1);
    }
    if (monat < 3) {
        return AlsInt(31.0 * monat + tag - 31);
    }
    const bool schalt = (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
    return AlsInt(std::trunc(30.6001 * monat - 32.3) + tag + (schalt ? 1 : 0));
}

double Tageswert(int tag, double zonenzeit, double zonenmeridian) {
    return tag + (zonenzeit + zonenmeridian / 15.0 - 12.0) / 24.0;
}

namespace {

// Arc tangent of a small u, |u| <= kKleinerArkus: the series, exact to the last place.
constexpr double kKleinerArkus = 0.05;
double ArkustangensKlein(double u) {
    const double v = u * u;
    const double v2 = v * v;
    const double v4 = v2 * v2;
    return u * (((1 - v * (1.0 / 3)) + v2 * (1.0 / 5 - v * (1.0 / 7))) +
                v4 * ((1.0 / 9 - v * (1.0 / 11)) + v2 * (1.0 / 13)));
}

} // namespace

namespace {

// The sun's mean longitude L0 and the step dLambda from it to the apparent longitude, with the node
// of the moon's orbit, at day value `tageswert` of the year beginning on Julian day `neujahr`.
struct Laengen {
    double t;
    double l0;
    double dLambda;
    SinCos so;
};

[[gnu::always_inline]] inline Laengen LaengenAm(double neujahr, double tageswert) {
    Laengen w{};
    const double t = (neujahr + tageswert - 1 - 2451545) / 36525;
    w.t = t;
    // Mean anomaly M and mean longitude L0, only ever used through their sines and cosines, which
    // take off whole quarter turns exactly: no reduction to one turn is needed.
    const double m = 35999 * t + 357.5291 + t * (0.0503 - t * (0.0001559 + 0.00000048 * t));
    const double omega = 125.04452 - 1934.136261 * t + 0.0020708 * t * t;
    w.so = SinCosGrad(omega);
    w.l0 = 36000 * t + 280.4664567 + t * (0.76982772 + 0.0003032 * t);
    // sin 2M and sin 3M from sin M and cos M.
    const SinCos sm = SinCosGrad(m);
    const double c = sm.sin * (1.9146 - t * (0.004817 + 0.000014 * t)) +
                     2 * sm.sin * sm.cos * (0.019993 - 0.000101 * t) +
                     0.00029 * sm.sin * (3 - 4 * sm.sin * sm.sin);
    w.dLambda = c - 0.00569 - 0.00478 * w.so.sin;
    return w;
}

} // namespace

Sonnenstand SonnenstandAm(double neujahr, double tageswert) {
    const Laengen w = LaengenAm(neujahr, tageswert);
    const double t = w.t;
    const SinCos so = w.so;
    const double l0 = w.l0;
    // The true longitude lambda and the obliquity differ from L0 and the obliquity of 2000 by small
    // angles: their sines and cosines are turned on from those.
    const double dLambda = w.dLambda;
    const double dEps = -0.013004167 * t + 0.00256 * so.cos;
    constexpr SinCos kSchiefe2000{0.39777715591412138, 0.91748206207689575}; // of 23.43929111 degrees
    const SinCos sl0 = SinCosGrad(l0);
    const SinCos sl = std::fabs(dLambda * kGrad) <= kKleinerWinkel ? Summe(sl0, SinCosKlein(dLambda * kGrad))
                                                                   : SinCosGrad(l0 + dLambda);
    const SinCos se = std::fabs(dEps * kGrad) <= kKleinerWinkel
                          ? Summe(kSchiefe2000, SinCosKlein(dEps * kGrad))
                          : SinCosGrad(23.43929111 + dEps);

    Sonnenstand r{};
    r.sinDekl = sl.sin * se.sin;
    r.cosDekl = std::sqrt(1 - r.sinDekl * r.sinDekl);
    r.deklination = WinkelAusSinusKosinus(r.sinDekl, r.cosDekl) / kGrad;

    // Right ascension alpha = lambda + dAlpha, tan dAlpha = sin cos (cos eps - 1) / (cos² + cos eps sin²)
    // of lambda: the equation of time L0 - 0.0057183 - alpha + dpsi cos eps needs no full turn.
    const double u = sl.sin * sl.cos * (se.cos - 1) / (sl.cos * sl.cos + se.cos * sl.sin * sl.sin);
    const double dAlpha = (std::fabs(u) <= kKleinerArkus ? ArkustangensKlein(u) : std::atan(u)) * (1 / kGrad);
    const double dpsi = -0.00477778 * so.sin - 0.00036667 * (2 * sl0.sin * sl0.cos);
    double e = -dLambda - dAlpha - 0.0057183 + dpsi * se.cos;
    // Only far outside the years of the program can E leave [-180, 180].
    if (e > 180 || e < -180) {
        e = Reduziere180(e);
    }
    r.zeitgleichung = e;
    return r;
}

DeklZgl DeklinationUndZeitgleichung(int jahr, double tageswert) {
    const Sonnenstand s = SonnenstandAm(JulianischerTag(1, 1, jahr), tageswert);
    return {s.deklination, s.zeitgleichung};
}

double Sonnenlaenge(int jahr, double tageswert) {
    const Laengen w = LaengenAm(JulianischerTag(1, 1, jahr), tageswert);
    return Reduziere360(std::fmod(w.l0, 360.0) + w.dLambda);
}

double TageswertDerLaenge(int jahr, double laenge, double ab) {
    // The sun gains a mean 0.9856 degrees a day and at most 2 % more or less: a few Newton steps from
    // the mean motion settle to a millionth of a day.
    constexpr double kGradJeTag = 360 / 365.2422;
    const double ziel = Reduziere360(laenge);
    double x = ab + std::fmod(Reduziere360(ziel - Sonnenlaenge(jahr, ab)), 360.0) / kGradJeTag;
    for (int i = 0; i < 6; ++i) {
        x += Reduziere180(ziel - Sonnenlaenge(jahr, x)) / kGradJeTag;
    }
    return x;
}

double DeklinationDerLaenge(double laenge, double schiefe) {
    return std::asin(std::sin(schiefe * kGrad) * std::sin(laenge * kGrad)) / kGrad;
}

Jahrestabellen Schiefentabelle(int jahr) {
    Jahrestabellen j;
    const double t80 = (JulianischerTag(1, 1, jahr) + 80 - 1 - 2451545) / 36525;
    const double eps = 23.43929111 - 0.013004167 * t80;
    j.schiefeUngerundet = eps;
    j.Ekliptikschiefe = std::round(eps * 100) / 100; // std::round rounds halves away from zero
    for (int i = 0; i <= 36; ++i) {
        j.Deklinationstabelle[i] = DeklinationDerLaenge(90.0 + 5.0 * i, eps);
    }
    j.Deklinationstabelle[18] = 0;
    for (int k = 1; k <= 7; ++k) {
        j.Tierkreisdeklination[k] = j.Deklinationstabelle[36 - 6 * (k - 1)];
    }
    return j;
}

std::string DatumText(int tagImJahr, int jahr, int sprache) {
    int monat = 1;
    for (int m = 2; m <= 12; ++m) {
        if (tagImJahr >= TagImJahr(jahr, m, 1)) {
            monat = m;
        }
    }
    // In 64 bits: a day number far outside the year must not overflow.
    const long long tag = static_cast<long long>(tagImJahr) - TagImJahr(jahr, monat, 1) + 1;
    return std::to_string(tag) + ". " + std::string(Monatskuerzel(monat, sprache));
}

std::string ZeitText(double x) {
    const double a = 4 * x;
    std::string text;
    if (!std::isfinite(a)) {
        text = "--:--";
    } else {
        const double s = std::round((a - std::trunc(a)) * 60); // halves away from zero
        double ganz;
        double sek;
        if (std::fabs(s) == 60) {
            ganz = std::trunc(a + 60 / s);
            sek = 0;
        } else {
            ganz = std::trunc(a);
            sek = std::fabs(s);
        }
        // One minus sign, and only before a value that does not show as zero.
        const bool minus = a < 0 && (ganz != 0 || sek != 0);
        char puffer[340]; // room for any finite double printed with %.0f
        std::snprintf(puffer, sizeof puffer, "%s%.0f:%02d", minus ? "-" : "", std::fabs(ganz),
                      static_cast<int>(sek));
        text = puffer;
    }
    if (text.size() < 6) {
        text.insert(0, 6 - text.size(), ' ');
    }
    return text;
}

} // namespace umbrix
