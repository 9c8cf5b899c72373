/*
 * Turns declinometer readings into the wall's declination. Each observation's sun azimuth, taken
 * with the equation of time, minus the read angle gives one value for the normal's azimuth.
 * WandabweichungMessen rejects the whole set at the first unusable observation. It then brings all
 * values onto one side of the ±180 jump, flags outliers by a leave-one-out test and averages the
 * rest. Mittel and Streuung take a mask of the values to include.
 */
#include "astro/wandmessung.h"

#include "astro/sonnenlage.h"
#include "astro/zeitbasis.h"

#include <algorithm>
#include <cmath>

namespace umbrix {

namespace {

// The smallest spread the outlier test assumes: about what a 0.5 degree scale can be read to.
constexpr double kKleinsteStreuung = 0.1;

// The angle brought into (-180, 180].
double Gekuerzt(double a) {
    // std::remainder gives [-180, 180]; -180 is moved to 180, so 190 gives -170 and -180 gives
    // 180.
    a = std::remainder(a, 360.0);
    return a <= -180 ? a + 360 : a;
}

double Mittel(const std::vector<double>& werte, const std::vector<bool>& mit) {
    double summe = 0;
    int n = 0;
    for (std::size_t i = 0; i < werte.size(); ++i) {
        if (mit[i]) {
            summe += werte[i];
            ++n;
        }
    }
    // An empty mask gives 0 instead of a division by zero.
    return n > 0 ? summe / n : 0;
}

double Streuung(const std::vector<double>& werte, const std::vector<bool>& mit) {
    const double m = Mittel(werte, mit);
    double summe = 0;
    int n = 0;
    for (std::size_t i = 0; i < werte.size(); ++i) {
        if (mit[i]) {
            summe += (werte[i] - m) * (werte[i] - m);
            ++n;
        }
    }
    // Sample standard deviation (divisor n - 1); 0 when fewer than two values are included.
    return n > 1 ? std::sqrt(summe / (n - 1)) : 0;
}

} // namespace

Sonnenrichtung SonneBeiBeobachtung(const Wandbeobachtung& b, double breite, double laenge,
                                   double zonenmeridian) {
    const Sonnenlage s = LageZonenzeit(b.jahr, TagImJahr(b.jahr, b.monat, b.tag), b.stunden, zonenmeridian,
                                       laenge, breite, true);
    return {s.hoehe, s.azimut};
}

Wandergebnis WandabweichungMessen(std::span<const Wandbeobachtung> beobachtungen, double breite,
                                  double laenge, double zonenmeridian) {
    Wandergebnis e;
    for (std::size_t i = 0; i < beobachtungen.size(); ++i) {
        const Wandbeobachtung& b = beobachtungen[i];
        const Sonnenrichtung s = SonneBeiBeobachtung(b, breite, laenge, zonenmeridian);
        // The negated comparison rejects a NaN angle too.
        if (!(std::fabs(b.winkel) < 90)) {
            e.fehler = Beobachtungsfehler::Winkel;
        } else if (s.hoehe <= 0) {
            e.fehler = Beobachtungsfehler::SonneUnten;
        }
        if (e.fehler != Beobachtungsfehler::Keiner) {
            e.fehlerhafte = static_cast<int>(i);
            // einzeln keeps only the values of the observations before the failing one.
            return e;
        }
        // Sun azimuth 30 and angle 20 (sun west of the normal) give a normal azimuth of 10.
        e.einzeln.push_back(Gekuerzt(s.azimut - b.winkel));
    }
    const std::size_t n = e.einzeln.size();
    if (n == 0) {
        return e;
    }
    // Walls facing north give values on both sides of 180 degrees: count each from the first one.
    std::vector<double> werte(n);
    for (std::size_t i = 0; i < n; ++i) {
        // 179 and -179 become 179 and 181, so the mean is 180 rather than 0.
        werte[i] = e.einzeln[0] + Gekuerzt(e.einzeln[i] - e.einzeln[0]);
    }
    e.abweichler.assign(n, false);
    if (n >= 3) {
        for (std::size_t i = 0; i < n; ++i) {
            std::vector<bool> andere(n, true);
            andere[i] = false;
            // With values 10.0, 10.2, 10.1 and 15, the others of 15 have mean 10.1 and spread 0.1,
            // so the limit 0.3 flags it.
            const double grenze = 3 * std::max(Streuung(werte, andere), kKleinsteStreuung);
            e.abweichler[i] = std::fabs(werte[i] - Mittel(werte, andere)) > grenze;
        }
    }
    std::vector<bool> mit(n);
    for (std::size_t i = 0; i < n; ++i) {
        mit[i] = !e.abweichler[i];
    }
    if (std::find(mit.begin(), mit.end(), true) == mit.end()) {
        mit.assign(n, true); // all disagree alike: none is singled out
    }
    const double mittel = Mittel(werte, mit);
    e.abweichung = Gekuerzt(mittel);
    e.streuung = Streuung(werte, mit);
    e.genutzt = static_cast<int>(std::count(mit.begin(), mit.end(), true));
    for (const double w : werte) {
        // Residuals are taken for every value, flagged ones included, against the mean before it
        // is brought back into (-180, 180].
        e.rest.push_back(w - mittel);
    }
    return e;
}

} // namespace umbrix
