/*
 * Computes rise and set times of the sun, the moon and the twilight limits for one day at one
 * site. SuchortVon turns a date and site into the MJD of the zone's midnight and the sine and
 * cosine of the latitude. A Hoehenverlauf built from that holds 25 hourly altitude sines.
 * AufUntergangSuchen finds where they cross the reference altitude from SinH0 by fitting parabolas
 * through triples of samples. Ereigniszeit formats the found times, and Immertext gives the text
 * for a day without any crossing.
 */
#include "tables/aufuntergang.h"

#include "astro/zeitbasis.h"
#include "lang/texttabellen.h"

#include <cmath>
#include <cstdio>

namespace umbrix {

namespace {

constexpr double kZweiPi = 2 * kPi;

// Fractional part in [0, 1), also for negative input: Frac(-0.25) is 0.75, so a count of
// revolutions stays within one turn.
double Frac(double x) {
    return x - std::floor(x);
}

} // namespace

double MJD(int tag, int monat, int jahr, double stunde) {
    double y = jahr;
    double m = monat;
    if (monat <= 2) {
        y -= 1;
        m += 12;
    }
    // Dates up to 4 October 1582 take the Julian leap-year term and later ones the Gregorian term;
    // the comparison packs the date as yyyymmdd.
    const double b = 10000.0 * jahr + 100.0 * monat + tag <= 15821004.1
                         ? std::floor((y + 4716) / 4) - 1181
                         : std::floor(y / 400) - std::floor(y / 100) + std::floor(y / 4);
    // Example: 1 January 2000 gives y 1999, m 13 and b 4 − 19 + 499 = 484, so the result is 729635
    // − 679004 + 484 + 428 + 1 = 51544.
    return 365 * y - 679004 + b + std::floor(30.6001 * (m + 1)) + tag + stunde / 24;
}

Aequatorial SonneNiedrig(double t) {
    const double m = kZweiPi * Frac(0.993133 + 99.997351 * t);
    const double dl = 6893 * std::sin(m) + 72 * std::sin(2 * m);
    const double l = kZweiPi * Frac(0.7859453 + m / kZweiPi + (6191.2 * t + dl) / 1296000);
    const double sinD = 0.39778 * std::sin(l);
    const double cosD = std::sqrt(1 - sinD * sinD);
    // The half-angle form gives twice the arc tangent; 24/π turns those doubled radians into
    // hours, and a negative result is moved into [0, 24).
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
    // Any daemmerungsart other than civil or nautical falls to the astronomical −18 degrees.
    const double grenze = daemmerungsart == kBuergerlich ? -6 : (daemmerungsart == kNautisch ? -12 : -18);
    return std::sin(grenze * kGrad);
}

Suchort SuchortVon(int tag, int monat, int jahr, double breite, double laenge, double zonenmeridian) {
    // With a west-positive meridian of −15 (one hour east), the offset is −1/24 day, so mjd0 is
    // 23:00 UT of the day before, the zone's midnight.
    const double zonenversatz = -zonenmeridian / 360; // days
    return {MJD(tag, monat, jahr, 0) - zonenversatz, std::sin(breite * kGrad), std::cos(breite * kGrad),
            laenge};
}

Tagesereignisse AufUntergangSuchen(Himmelskoerper koerper, double sinH0, const Suchort& ort) {
    Hoehenverlauf verlauf(koerper, ort);
    return AufUntergangSuchen(verlauf, sinH0);
}

Tagesereignisse AufUntergangSuchen(const Hoehenverlauf& verlauf, double sinH0) {
    // Positive above the reference altitude and negative below it; its sign changes mark the
    // events.
    auto f = [&](int stunde) { return verlauf.SinHoehe(stunde) - sinH0; };
    Tagesereignisse e;
    double yMinus = f(0);
    e.obenAmMorgen = yMinus > 0;
    // Each step fits a parabola through the hours t−1, t and t+1, so twelve steps cover hours 0 to
    // 24; the loop ends early once both events are found.
    for (int t = 1; t < 25 && !(e.aufgang && e.untergang); t += 2) {
        const double y0 = f(t);
        const double yPlus = f(t + 1);
        const double a = (yPlus + yMinus) / 2 - y0;
        const double b = (yPlus - yMinus) / 2;
        if (a != 0) {
            // xe and ye are the vertex, measured in hours from t; d is the discriminant of a·x² +
            // b·x + y0.
            const double xe = -b / (2 * a);
            const double ye = y0 + xe * (b + a * xe);
            const double d = b * b - 4 * a * y0;
            if (d >= 0) {
                const double dx = 0.5 * std::sqrt(d) / std::fabs(a);
                double z1 = xe - dx;
                const double z2 = xe + dx;
                // Only roots within one hour of t lie inside this step's span.
                const int wurzeln = (std::fabs(z1) <= 1 ? 1 : 0) + (std::fabs(z2) <= 1 ? 1 : 0);
                // When the lower root lies before the span, the single root inside it is the upper
                // one.
                if (z1 < -1) {
                    z1 = z2;
                }
                if (wurzeln == 1) {
                    // A single crossing is a rise when the curve started below the altitude.
                    if (yMinus < 0) {
                        e.aufgang = t + z1;
                    } else {
                        e.untergang = t + z1;
                    }
                } else if (wurzeln == 2) {
                    // With its vertex below the altitude, the curve first sinks (set at z1) and
                    // then rises again (rise at z2).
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
    // Rounds to the minute: 7.999 hours give 479.94 + 0.5, floored to 480, and print as "  8:00".
    const long minuten = std::lround(std::floor(60 * *stunden + 0.5));
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%3ld:%02ld", minuten / 60, minuten % 60);
    return puffer;
}

std::string Immertext(Himmelskoerper koerper, bool oben, int sprache) {
    // Text rows 0 and 1 mean always above or always below for sun and moon; rows 2 and 3 mean the
    // same for the twilight.
    const int zeile = koerper == Himmelskoerper::Daemmerung ? (oben ? 2 : 3) : (oben ? 0 : 1);
    return std::string(Tabellentext(zeile, sprache));
}

} // namespace umbrix
