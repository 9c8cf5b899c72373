#include "astro/zeitbasis.h"
#include "dials/planar/planar_linien.h"
#include "lang/zahltext.h"

#include <algorithm>
#include <cmath>

namespace umbrix {

HoeheAzimut InEbenenrahmen(double h, double a, double d, double i) {
    const double hr = h * kGrad;
    const double ar = (a - d) * kGrad;
    const double ir = i * kGrad;
    // South, west and zenith components, the face turned to face south.
    const double s = std::cos(hr) * std::cos(ar);
    const double w = std::cos(hr) * std::sin(ar);
    const double z = std::sin(hr);
    // Turn about the east-west axis so that the face's normal becomes the zenith.
    const double z2 = z * std::cos(ir) + s * std::sin(ir);
    const double s2 = s * std::cos(ir) - z * std::sin(ir);
    return {std::asin(std::clamp(z2, -1.0, 1.0)) / kGrad, std::atan2(w, s2) / kGrad};
}

namespace {

// One branch of an altitude line: azimuths from `von` to `bis` in steps of 2 degrees (mirrored about
// the meridian for the afternoon), each sample joined to a lit predecessor.
void Zweig(Verfolgung& v, double hoehe, double von, double bis, bool nachmittag) {
    const Planargeometrie& g = v.Geometrie();
    const bool gedreht = g.uhrtyp == 'i' && !g.schirm;
    const int schritte = static_cast<int>(std::ceil(std::fabs(bis - von) / 2 - 1e-9));
    const double richtung = bis >= von ? 2 : -2;
    for (int n = 0; n <= schritte; ++n) {
        double a = n == schritte ? bis : von + richtung * n;
        if (nachmittag) {
            a = -a;
        }
        double ph = hoehe;
        double pa = a;
        if (gedreht) {
            const HoeheAzimut r = InEbenenrahmen(hoehe, a, g.wandabweichung, g.inklination);
            ph = r.hoehe;
            pa = r.azimut + g.Drehwinkel; // the face's frame needs no further turn
        }
        if (n == 0) {
            v.Anfang(ph, pa);
            continue;
        }
        v.Abtasten(ph, pa);
        if (v.Vorher().beleuchtet && v.Aktuell().beleuchtet) {
            v.Segment();
        } else {
            v.Absetzen();
        }
    }
    v.Absetzen();
}

} // namespace

void HoehenlinienZeichnen(Verfolgung& v, const Konfig& k) {
    const Planargeometrie& g = v.Geometrie();
    const int teile = k.HoeheTakt <= 0 ? 1 : k.HoeheTakt == 1 ? 2 : 4;
    const double schritt = 10.0 / teile;
    const double von = std::clamp(static_cast<double>(k.HoeheVon), 0.0, 90.0);
    const double bis = std::clamp(static_cast<double>(k.HoeheBis), 0.0, 90.0);
    v.Stift(5);
    for (int n = 0; von + n * schritt <= bis + 1e-9; ++n) {
        const double h = von + n * schritt;
        const Hoehendurchgang d = HoehenDurchgang(g.jahr, g.zonenmeridian, h, g.breite);
        if (!d.erreicht) {
            continue;
        }
        v.Linienangabe("altitude", Str(h, 1, 1));
        v.Zeitpunkt(0, kKeineZeit, kKeineZeit);
        Zweig(v, h, d.sommer, d.winter, false);
        Zweig(v, h, d.sommer, d.winter, true);
    }
}

} // namespace umbrix
