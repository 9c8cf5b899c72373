/*
 * Draws a planar dial's date lines and its lines of whole-hour day lengths through the tracer. A
 * date line either follows a fixed declination over all hour angles or follows the sun's computed
 * place in quarter-hour steps over a day. Each line is first announced with Linienangabe and
 * Zeitpunkt, then started with Anfang and continued with Weiter.
 */
#include "astro/zeitbasis.h"
#include "dials/planar/planar_linien.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace umbrix {

namespace {

// A line of constant declination over the whole circle of hour angles in the equivalent place.
void FesteDeklination(Verfolgung& v, double deklination, int schritte) {
    // The equivalent latitude is used, not the place's own.
    const double phi = v.Geometrie().Ersatzbreite;
    for (int i = 0; i <= schritte; ++i) {
        // With 96 steps each step is 3.75 degrees of hour angle, and both -180 and 180 are
        // sampled, so the line closes.
        const double h = -180 + 360.0 * i / schritte;
        const HoeheAzimut l = HoeheUndAzimut(h, deklination, phi);
        if (i == 0) {
            v.Anfang(l.hoehe, l.azimut);
        } else {
            v.Weiter(l.hoehe, l.azimut);
        }
    }
}

} // namespace

void DatumslinienZeichnen(Verfolgung& v, const Konfig& k) {
    const Planargeometrie& g = v.Geometrie();
    v.Stift(1);
    // At most kMaxDatumslinien lines are drawn, whatever the record's count says.
    const int anzahl = std::min(k.DatumslinienAnzahl, kMaxDatumslinien);
    const int fruehling = TagImJahr(g.jahr, 3, 21);
    const int herbst = TagImJahr(g.jahr, 9, 23);
    for (int n = 0; n < anzahl; ++n) {
        const Datumslinie& d = k.Datumslinien[static_cast<std::size_t>(n)];
        v.Linienangabe("date", d.text);
        std::optional<double> fest;
        if (k.Datumslinienwahl == '0' && 6 * n <= 36) {
            fest = k.Deklinationstabelle[static_cast<std::size_t>(6 * n)]; // the zodiac boundaries
        } else if (d.tag == fruehling || d.tag == herbst) {
            fest = k.Tierkreisdeklination[4]; // the equinox line, exactly straight
        }
        if (fest) {
            v.Zeitpunkt(d.tag, *fest, kKeineZeit);
            FesteDeklination(v, *fest, 96);
            continue;
        }
        for (int i = 0; i <= 96; ++i) {
            // Samples 0 to 96 cover 0 to 24 hours in quarter hours, each shifted by the geometry's
            // time shift.
            const Sonnenlage l = LageMittag(g.jahr, d.tag, 0.25 * i + g.Zeitverschiebung, g.zonenmeridian,
                                            g.zonenmeridian, g.Ersatzbreite);
            v.Zeitpunkt(d.tag, l.deklination, 0.25 * i);
            if (i == 0) {
                v.Anfang(l.hoehe, l.azimut);
            } else {
                v.Weiter(l.hoehe, l.azimut);
            }
        }
    }
    // One pen lift after all lines is enough, because each new line starts its own run with
    // Anfang.
    v.Absetzen();
}

void GanzeDauerLinienZeichnen(Verfolgung& v) {
    const Planargeometrie& g = v.Geometrie();
    v.Stift(11);
    for (const double e : GanzeDauerDeklinationen(g.breite, g.ekliptikschiefe)) {
        // Day lengths the latitude never reaches are skipped.
        if (e == kNieErreicht) {
            continue;
        }
        v.Linienangabe("daylength", {});
        v.Zeitpunkt(0, e, kKeineZeit);
        FesteDeklination(v, e, 96);
        // Each length is drawn at plus and minus its declination; a declination of zero, the
        // equinox, is drawn once.
        if (e != 0) {
            v.Zeitpunkt(0, -e, kKeineZeit);
            FesteDeklination(v, -e, 96);
        }
    }
    v.Absetzen();
}

} // namespace umbrix
