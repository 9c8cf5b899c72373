#include "tables/aufuntergang.h"

#include "astro/sinuscosinus.h"
#include "astro/zeitbasis.h"
#include "lang/texttabellen.h"

#include <cmath>
#include <cstdio>

namespace umbrix {

namespace {

constexpr double kZweiPi = 2 * kPi;

double Frac(double x) {
    return x - std::floor(x);
}

// Sine and cosine of the angle of `umlauf` revolutions.
SinCos Umlauf(double umlauf) {
    return SinCosGrad(360 * Frac(umlauf));
}

SinCos Summe(const SinCos& a, const SinCos& b) {
    return {a.sin * b.cos + a.cos * b.sin, a.cos * b.cos - a.sin * b.sin};
}

SinCos Differenz(const SinCos& a, const SinCos& b) {
    return {a.sin * b.cos - a.cos * b.sin, a.cos * b.cos + a.sin * b.sin};
}

SinCos Doppelt(const SinCos& a) {
    return {2 * a.sin * a.cos, a.cos * a.cos - a.sin * a.sin};
}

// A body's direction as the sine and cosine of its declination and of its right ascension.
struct Richtung {
    double sinDekl, cosDekl;
    SinCos rektaszension;
};

// Sine and cosine of the angle 2 atan(u) (the right ascension of the series is twice the arc tangent
// of a half-angle quotient), without the arc tangent itself.
SinCos DoppelterArkustangens(double u) {
    if (std::fabs(u) <= 1) {
        const double n = 1 / (1 + u * u);
        return {2 * u * n, (1 - u * u) * n};
    }
    const double w = 1 / u; // also an infinite u: the angle is then 180 degrees
    const double n = 1 / (w * w + 1);
    return {2 * w * n, (w * w - 1) * n};
}

Richtung SonneRichtung(double t) {
    const double fm = Frac(0.993133 + 99.997351 * t);
    const SinCos m = SinCosGrad(360 * fm);
    const double dl = 6893 * m.sin + 72 * (2 * m.sin * m.cos);
    const SinCos l = Umlauf(0.7859453 + fm + (6191.2 * t + dl) / 1296000);
    const double sinD = 0.39778 * l.sin;
    const double cosD = std::sqrt(1 - sinD * sinD);
    return {sinD, cosD, DoppelterArkustangens(0.91748 * l.sin / (cosD + l.cos))};
}

Richtung MondRichtung(double t) {
    const double l0 = Frac(0.606433 + 1336.855225 * t);
    const SinCos l = Umlauf(0.374897 + 1325.552410 * t);
    const SinCos ls = Umlauf(0.993133 + 99.997361 * t);
    const SinCos d = Umlauf(0.827361 + 1236.853086 * t);
    const SinCos f = Umlauf(0.259086 + 1342.227825 * t);
    // Every term is a sine of a sum of these four angles: angle sums instead of sines.
    const SinCos d2 = Doppelt(d);
    const SinCos l2 = Doppelt(l);
    const SinCos f2 = Doppelt(f);
    const SinCos lls = Summe(l, ls);
    const double dl = 22640 * l.sin - 4586 * Differenz(l, d2).sin + 2370 * d2.sin + 769 * l2.sin -
                      668 * ls.sin - 412 * f2.sin - 212 * Differenz(l2, d2).sin -
                      206 * Differenz(lls, d2).sin + 192 * Summe(l, d2).sin - 165 * Differenz(ls, d2).sin -
                      125 * d.sin - 110 * lls.sin + 148 * Differenz(l, ls).sin - 55 * Differenz(f2, d2).sin;
    // S = F + e with the small angle e in radians.
    const SinCos e = SinCosGrad((dl + 412 * f2.sin + 541 * ls.sin) / 206264.8062 / kGrad);
    const double sinS = Summe(f, e).sin;
    const SinCos h = Differenz(f, d2);
    const double n = -526 * h.sin + 44 * Summe(l, h).sin - 31 * Differenz(h, l).sin - 23 * Summe(ls, h).sin +
                     11 * Differenz(h, ls).sin - 25 * Differenz(f, l2).sin + 21 * Differenz(f, l).sin;
    const SinCos lambda = Umlauf(l0 + dl / 1296000);
    const SinCos beta = SinCosGrad((18520 * sinS + n) / 206264.8062 / kGrad);
    const double x = beta.cos * lambda.cos;
    const double v = beta.cos * lambda.sin;
    const double w = beta.sin;
    const double y = 0.91748 * v - 0.39778 * w;
    const double z = 0.39778 * v + 0.91748 * w;
    const double rho = std::sqrt(1 - z * z);
    return {z, rho, DoppelterArkustangens(y / (x + rho))};
}

} // namespace

double MJD(int tag, int monat, int jahr, double stunde) {
    double y = jahr;
    double m = monat;
    if (monat <= 2) {
        y -= 1;
        m += 12;
    }
    const double b = 10000.0 * jahr + 100.0 * monat + tag <= 15821004.1
                         ? std::floor((y + 4716) / 4) - 1181
                         : std::floor(y / 400) - std::floor(y / 100) + std::floor(y / 4);
    return 365 * y - 679004 + b + std::floor(30.6001 * (m + 1)) + tag + stunde / 24;
}

double LMST(double mjd, double laenge) {
    const double mjd0 = std::floor(mjd);
    const double ut = 24 * (mjd - mjd0);
    const double t0 = (mjd0 - 51544.5) / 36525;
    const double gmst =
        6.697374558 + 1.0027379093 * ut + (8640184.812866 + (0.093104 - 6.2e-6 * t0) * t0) * t0 / 3600;
    return 24 * Frac((gmst - laenge / 15) / 24);
}

Aequatorial SonneNiedrig(double t) {
    const double m = kZweiPi * Frac(0.993133 + 99.997351 * t);
    const double dl = 6893 * std::sin(m) + 72 * std::sin(2 * m);
    const double l = kZweiPi * Frac(0.7859453 + m / kZweiPi + (6191.2 * t + dl) / 1296000);
    const double sinD = 0.39778 * std::sin(l);
    const double cosD = std::sqrt(1 - sinD * sinD);
    double ra = (24 / kPi) * std::atan(0.91748 * std::sin(l) / (cosD + std::cos(l)));
    if (ra < 0) {
        ra += 24;
    }
    return {ra, std::atan(sinD / cosD) / kGrad};
}

Aequatorial MondNiedrig(double t) {
    const double l0 = Frac(0.606433 + 1336.855225 * t);
    const double l = kZweiPi * Frac(0.374897 + 1325.552410 * t);
    const double ls = kZweiPi * Frac(0.993133 + 99.997361 * t);
    const double d = kZweiPi * Frac(0.827361 + 1236.853086 * t);
    const double f = kZweiPi * Frac(0.259086 + 1342.227825 * t);
    const double dl = 22640 * std::sin(l) - 4586 * std::sin(l - 2 * d) + 2370 * std::sin(2 * d) +
                      769 * std::sin(2 * l) - 668 * std::sin(ls) - 412 * std::sin(2 * f) -
                      212 * std::sin(2 * l - 2 * d) - 206 * std::sin(l + ls - 2 * d) +
                      192 * std::sin(l + 2 * d) - 165 * std::sin(ls - 2 * d) - 125 * std::sin(d) -
                      110 * std::sin(l + ls) + 148 * std::sin(l - ls) - 55 * std::sin(2 * f - 2 * d);
    const double s = f + (dl + 412 * std::sin(2 * f) + 541 * std::sin(ls)) / 206264.8062;
    const double h = f - 2 * d;
    const double n = -526 * std::sin(h) + 44 * std::sin(l + h) - 31 * std::sin(-l + h) -
                     23 * std::sin(ls + h) + 11 * std::sin(-ls + h) - 25 * std::sin(-2 * l + f) +
                     21 * std::sin(-l + f);
    const double lambda = kZweiPi * Frac(l0 + dl / 1296000);
    const double beta = (18520 * std::sin(s) + n) / 206264.8062;
    const double cb = std::cos(beta);
    const double x = cb * std::cos(lambda);
    const double v = cb * std::sin(lambda);
    const double w = std::sin(beta);
    const double y = 0.91748 * v - 0.39778 * w;
    const double z = 0.39778 * v + 0.91748 * w;
    const double rho = std::sqrt(1 - z * z);
    double ra = (24 / kPi) * std::atan(y / (x + rho));
    if (ra < 0) {
        ra += 24;
    }
    return {ra, std::atan(z / rho) / kGrad};
}

double SinH0(Himmelskoerper koerper, int daemmerungsart) {
    switch (koerper) {
    case Himmelskoerper::Mond:
        return std::sin(0.1333333 * kGrad);
    case Himmelskoerper::Sonne:
        return std::sin(-0.8333333 * kGrad);
    case Himmelskoerper::Daemmerung:
        break;
    }
    const double grenze = daemmerungsart == kBuergerlich ? -6 : (daemmerungsart == kNautisch ? -12 : -18);
    return std::sin(grenze * kGrad);
}

Suchort SuchortVon(int tag, int monat, int jahr, double breite, double laenge, double zonenmeridian) {
    const double zonenversatz = -zonenmeridian / 360; // days
    return {MJD(tag, monat, jahr, 0) - zonenversatz, std::sin(breite * kGrad), std::cos(breite * kGrad),
            laenge};
}

Hoehenverlauf::Hoehenverlauf(Himmelskoerper koerper, const Suchort& ort)
    : ort_(ort), mond_(koerper == Himmelskoerper::Mond) {}

double Hoehenverlauf::SinHoehe(int stunde) {
    while (berechnet_ <= stunde) {
        const double mjd = ort_.mjd0 + berechnet_ / 24.0;
        const double t = (mjd - 51544.5) / 36525;
        const Richtung r = mond_ ? MondRichtung(t) : SonneRichtung(t);
        // Hour angle = sidereal time - right ascension, through the angle difference.
        const SinCos sternzeit = SinCosGrad(15 * LMST(mjd, ort_.laenge));
        const double cosTau = sternzeit.cos * r.rektaszension.cos + sternzeit.sin * r.rektaszension.sin;
        werte_[static_cast<std::size_t>(berechnet_)] =
            ort_.sinPhi * r.sinDekl + ort_.cosPhi * r.cosDekl * cosTau;
        ++berechnet_;
    }
    return werte_[static_cast<std::size_t>(stunde)];
}

Tagesereignisse AufUntergangSuchen(Himmelskoerper koerper, double sinH0, const Suchort& ort) {
    Hoehenverlauf verlauf(koerper, ort);
    return AufUntergangSuchen(verlauf, sinH0);
}

Tagesereignisse AufUntergangSuchen(Hoehenverlauf& verlauf, double sinH0) {
    auto f = [&](int stunde) { return verlauf.SinHoehe(stunde) - sinH0; };
    Tagesereignisse e;
    double yMinus = f(0);
    e.obenAmMorgen = yMinus > 0;
    for (int t = 1; t < 25 && !(e.aufgang && e.untergang); t += 2) {
        const double y0 = f(t);
        const double yPlus = f(t + 1);
        const double a = (yPlus + yMinus) / 2 - y0;
        const double b = (yPlus - yMinus) / 2;
        if (a != 0) {
            const double xe = -b / (2 * a);
            const double ye = y0 + xe * (b + a * xe);
            const double d = b * b - 4 * a * y0;
            if (d >= 0) {
                const double dx = 0.5 * std::sqrt(d) / std::fabs(a);
                double z1 = xe - dx;
                const double z2 = xe + dx;
                const int wurzeln = (std::fabs(z1) <= 1 ? 1 : 0) + (std::fabs(z2) <= 1 ? 1 : 0);
                if (z1 < -1) {
                    z1 = z2;
                }
                if (wurzeln == 1) {
                    if (yMinus < 0) {
                        e.aufgang = t + z1;
                    } else {
                        e.untergang = t + z1;
                    }
                } else if (wurzeln == 2) {
                    if (ye < 0) {
                        e.aufgang = t + z2;
                        e.untergang = t + z1;
                    } else {
                        e.aufgang = t + z1;
                        e.untergang = t + z2;
                    }
                }
            }
        }
        yMinus = yPlus;
    }
    return e;
}

std::string Ereigniszeit(const std::optional<double>& stunden) {
    if (!stunden || !std::isfinite(*stunden)) {
        return " -----";
    }
    const long minuten = std::lround(std::floor(60 * *stunden + 0.5));
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%3ld:%02ld", minuten / 60, minuten % 60);
    return puffer;
}

std::string Immertext(Himmelskoerper koerper, bool oben, int sprache) {
    const int zeile = koerper == Himmelskoerper::Daemmerung ? (oben ? 2 : 3) : (oben ? 0 : 1);
    return std::string(Tabellentext(zeile, sprache));
}

} // namespace umbrix
