#include "astro/zeit_zu_azimut.h"

#include "astro/sonnenlage.h"
#include "astro/zeitbasis.h"

#include <cmath>
#include <utility>

namespace umbrix {

namespace {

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

} // namespace

Azimutzeit ZeitZuAzimut(double azimut, int tag, int monat, int jahr, const Standort& ort) {
    Azimutzeit z;
    const double x = azimut == 0 ? 0.0001 : azimut;
    z.azimut = x;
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
    z.az1 = a1Roh;
    z.az2 = a2Roh;
    if (!(x >= a1 && x <= a2)) {
        z.ergebnis = Azimutzeit::Ergebnis::NichtErreicht;
        return z;
    }
    z.zenitnah = std::fabs(ort.breite) - std::fabs(deklination) < 0;

    double mitte = (t1 + t2) / 2;
    // The time bracket halves every step, so about 40 steps reach 1e-10; the cap guards odd input.
    for (int schritt = 0; schritt < 200; ++schritt) {
        mitte = (t1 + t2) / 2;
        if (std::fabs(t2 - t1) < 1e-10) {
            z.ergebnis = Azimutzeit::Ergebnis::KeineLoesung;
            return z;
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
            z.unsicher = true;
            break;
        }
        if (std::fabs(a2 - a1) < 0.002) {
            mitte = (t1 + t2) / 2;
            break;
        }
    }
    z.stunden = mitte;
    z.hoehe = LageZonenzeit(jahr, n, mitte, ort.zonenmeridian, ort.laenge, ort.breite, true).hoehe;
    return z;
}

} // namespace umbrix
