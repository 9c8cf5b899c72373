/*
 * Draws the temporal-hour lines of a planar dial through the tracer `v`. Each temporal hour T from
 * `TemporalVon` to `TemporalBis`, split into one to four parts, becomes one line. The line is
 * sampled over the days from just before the summer solstice to day 356, turning T into apparent
 * time with the day's half day arc. Where enabled and the latitude is north, each line is extended
 * past the solstices with fictitious declinations in 0.1-degree steps. `Zeitpunkt` sets each
 * sample's context before `Anfang`, `Weiter` or `Abtasten`, and a final `Absetzen` ends the last
 * line.
 */
#include "astro/zeitbasis.h"
#include "dials/planar/planar_linien.h"
#include "dials/planar/planar_texte.h"
#include "dials/punktliste.h"
#include "lang/texttabellen.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace umbrix {

namespace {

// Apparent local time of temporal hour T on a day whose half day arc is h0 degrees.
double TemporalZeit(double T, double h0) {
    // Linear in T over the day arc: T = 6 gives noon, and with h0 = 120, T = 0 gives 12 - 6 * 120
    // / 90 = 4 o'clock.
    return 12 - (6 - T) * h0 / 90;
}

// One step of the extension beyond the solstices: a point is joined only to a predecessor that is in
// front of the face too.
void Verlaengerungsprobe(Verfolgung& v, double T, double deklination, bool erster) {
    const Planargeometrie& g = v.Geometrie();
    const double zeit = TemporalZeit(T, Halbbogen(deklination, g.breite));
    v.Zeitpunkt(0, deklination, T);
    // The hour angle in degrees in the frame of the projection: the apparent time shifted by
    // `Zeitverschiebung`, 15 degrees per hour from noon.
    const HoeheAzimut l = HoeheUndAzimut((zeit + g.Zeitverschiebung - 12) * 15, deklination, g.Ersatzbreite);
    if (erster) {
        v.Anfang(l.hoehe, l.azimut);
        return;
    }
    v.Abtasten(l.hoehe, l.azimut);
    // A segment is drawn only when both ends face the plane; otherwise the pen is lifted so no
    // stroke crosses the back side.
    if (v.Vorher().vorEbene && v.Aktuell().vorEbene) {
        v.Segment();
    } else {
        v.Absetzen();
    }
}

} // namespace

bool TemporalstundenZeichnen(Verfolgung& v, const Konfig& k, Rueckfragen& rueckfragen) {
    // Written negated so that a NaN latitude is refused as well.
    if (!(std::fabs(k.Breite) <= 66)) {
        rueckfragen.Hinweis(Titel::Problem,
                            std::string(Texttabelle(planartext::kTemporalstunden, k.Sprache)) + "\n\r" +
                                std::string(Texttabelle(planartext::kNichtMoeglich, k.Sprache)),
                            Symbol::Fehler);
        return false;
    }
    const Planargeometrie& g = v.Geometrie();
    const int von = std::clamp(k.TemporalVon, 0, 12);
    const int bis = std::clamp(k.TemporalBis, 0, 12);
    const int teilung = std::clamp(k.TemporalTakt, 0, 3) + 1;
    const int sommer = TagImJahr(g.jahr, 6, 21);
    const bool verlaengern = k.TemporalVerlaengern && k.Breite > 0;
    v.Stift(10);
    for (int stunde = von; stunde <= bis; ++stunde) {
        for (int j = 0; j < teilung; ++j) {
            const double T = stunde + static_cast<double>(j) / teilung;
            if (T > bis) {
                break;
            }
            bool erster = true;
            v.Linienangabe("temporal", Zeitbeschriftung(T));
            // Umbrella dials start 5 days before the solstice and step 5 days. Others start 15
            // days before it, step 10 days from the solstice to day 340, and step 15 days
            // elsewhere.
            for (int tag = sommer - (g.schirm ? 5 : 15); tag <= 356;) {
                const double delta =
                    DeklinationUndZeitgleichung(g.jahr, tag + (g.zonenmeridian / 15) / 24).deklination;
                const double zeit = TemporalZeit(T, Halbbogen(delta, g.breite));
                const Sonnenlage l = LageMittag(g.jahr, tag, zeit + g.Zeitverschiebung, g.zonenmeridian,
                                                g.zonenmeridian, g.Ersatzbreite);
                v.Zeitpunkt(tag, delta, T);
                if (erster) {
                    v.Anfang(l.hoehe, l.azimut);
                    erster = false;
                } else {
                    v.Weiter(l.hoehe, l.azimut);
                }
                tag += g.schirm ? 5 : (tag >= sommer && tag <= 340 ? 10 : 15);
            }
            if (!verlaengern) {
                continue;
            }
            // Beyond the solstices with fictitious declinations, up to the circumpolar limit. Counted
            // in steps so that rounding cannot add or drop a sample.
            const double e = g.ekliptikschiefe;
            // Example: latitude 50 and obliquity 23.44 give n < 164.6, so the declinations run
            // from 23.44 to 39.84. `n == 0` starts a fresh line with `Anfang`.
            for (int n = 0; e + 0.1 * n + 0.1 < 90 - k.Breite; ++n) {
                Verlaengerungsprobe(v, T, e + 0.1 * n, n == 0);
            }
            // Vertical dials start the southern extension 0.1 degree further out.
            const double unten = g.uhrtyp == 'v' ? -e - 0.1 : -e;
            for (int n = 0; unten - 0.1 * n - 0.2 > k.Breite - 90; ++n) {
                Verlaengerungsprobe(v, T, unten - 0.1 * n, n == 0);
            }
        }
    }
    v.Absetzen();
    return true;
}

} // namespace umbrix
