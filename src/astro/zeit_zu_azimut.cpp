#include "astro/zeit_zu_azimut.h"

#include "astro/sonnenlage.h"
#include "astro/zeitbasis.h"
#include "lang/meldungen.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace umbrix {

namespace {

std::string Zahl(double x, int breite, int stellen) {
    char puffer[400];
    std::snprintf(puffer, sizeof puffer, "%*.*f", breite, stellen, x);
    return puffer;
}

// The representative of azimuth a (a +- 360) nearest to the interval [lo, hi].
double NaechsterWert(double a, double lo, double hi) {
    auto abstand = [&](double w) { return w < lo ? lo - w : (w > hi ? w - hi : 0.0); };
    double best = a;
    for (double k : {-360.0, 360.0}) {
        if (abstand(a + k) < abstand(best)) {
            best = a + k;
        }
    }
    return best;
}

std::string Uhrzeit(double stunden) {
    long sekunden = std::lround(stunden * 3600);
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%3ld:%02ld:%02ld  hh:mm:ss", sekunden / 3600, sekunden / 60 % 60,
                  sekunden % 60);
    return puffer;
}

} // namespace

std::string ZeitZuAzimut(double azimut, int tag, int monat, int jahr, const Standort& ort, int sprache,
                         Rueckfragen& rueckfragen, double* hoehe) {
    const double x = azimut == 0 ? 0.0001 : azimut;
    const int n = TagImJahr(jahr, monat, tag);
    auto azimutUm = [&](double z) {
        return LageZonenzeit(jahr, n, z, ort.zonenmeridian, ort.laenge, ort.breite, true).azimut;
    };
    const double deklination =
        DeklinationUndZeitgleichung(jahr, Tageswert(n, 12, ort.zonenmeridian)).deklination;

    double t1 = x > 0 ? 10.5 : 0.0;
    double t2 = x > 0 ? 24.99 : 13.5;
    if (ort.breite < deklination) {
        std::swap(t1, t2); // the sun culminates north of the zenith and runs the other way round
    }
    double a1 = azimutUm(t1);
    double a2 = azimutUm(t2);
    const double a1Roh = a1;
    const double a2Roh = a2;
    // From t1 towards t2 the azimuth grows; undo the jump at north on the side where x lies.
    if (a2 < a1) {
        if (x > 0) {
            a2 += 360;
        } else {
            a1 -= 360;
        }
    }
    if (!(x >= a1 && x <= a2)) {
        rueckfragen.Hinweis(Titel::Fehler,
                            "Fehler: Az1=" + Zahl(a1Roh, 9, 2) + " Azimut=" + Zahl(x, 8, 2) +
                                " Az2=" + Zahl(a2Roh, 8, 2),
                            Symbol::Fehler);
        return {};
    }
    if (std::fabs(ort.breite) - std::fabs(deklination) < 0) {
        rueckfragen.Hinweis(Titel::Warnung, std::string(Meldung(44, sprache)), Symbol::Warnung);
    }

    double mitte = (t1 + t2) / 2;
    // The time bracket halves every step, so about 40 steps reach 1e-10; the cap guards odd input.
    for (int schritt = 0; schritt < 200; ++schritt) {
        mitte = (t1 + t2) / 2;
        if (std::fabs(t2 - t1) < 1e-10) {
            rueckfragen.Hinweis(Titel::Fehler, std::string(Meldung(24, sprache)), Symbol::Fehler);
            return {};
        }
        const double am = NaechsterWert(azimutUm(mitte), a1, a2);
        if (std::fabs(am - x) < 0.005) {
            break;
        }
        if (x >= a1 && x <= am) {
            t2 = mitte;
            a2 = am;
        } else if (x >= am && x <= a2) {
            t1 = mitte;
            a1 = am;
        } else {
            rueckfragen.Hinweis(Titel::Problem, Meldungspaar(31, 32, sprache), Symbol::Warnung);
            break;
        }
        if (std::fabs(a2 - a1) < 0.002) {
            mitte = (t1 + t2) / 2;
            break;
        }
    }
    if (hoehe) {
        *hoehe = LageZonenzeit(jahr, n, mitte, ort.zonenmeridian, ort.laenge, ort.breite, true).hoehe;
    }
    return Uhrzeit(mitte);
}

} // namespace umbrix
