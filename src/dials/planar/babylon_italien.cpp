/*
 * Traces Babylonian hours, counted from sunrise, or Italian hours, counted back from sunset, on a
 * planar dial. For each hour, and each fraction of it, the code walks 19 dates from 21 June to 21
 * December. It turns that hour into a clock time and then into the sun's altitude and azimuth, and
 * feeds these to the tracer as one run. Even full hours are numbered at their 21 September point.
 */
#include "astro/zeitbasis.h"
#include "dials/planar/planar_linien.h"
#include "dials/planar/planar_texte.h"
#include "dials/punktliste.h"
#include "lang/texttabellen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

namespace umbrix {

bool BabylonItalienZeichnen(Verfolgung& v, const Konfig& k, Stundenzaehlung art, Rueckfragen& rueckfragen) {
    // The negated test also rejects a latitude that is not a number; in both cases the user is
    // told and nothing is drawn.
    if (!(std::fabs(k.Breite) <= 65)) {
        rueckfragen.Hinweis(Titel::Problem,
                            std::string(Texttabelle(planartext::kItalBabylon, k.Sprache)) + "\n\r" +
                                std::string(Texttabelle(planartext::kNichtMoeglich, k.Sprache)),
                            Symbol::Fehler);
        return false;
    }
    const Planargeometrie& g = v.Geometrie();
    const bool babylonisch = art == Stundenzaehlung::Babylonisch;
    const int von = std::clamp(babylonisch ? k.BabylonVon : k.ItalienVon, 0, 24);
    const int bis = std::clamp(babylonisch ? k.BabylonBis : k.ItalienBis, 0, 24);
    // Settings 0 to 3 give 1 to 4 lines per hour; with 2, hour 14 gets lines at 14, 14 1/3 and 14
    // 2/3.
    const int teilung = std::clamp(babylonisch ? k.BabylonTakt : k.ItalienTakt, 0, 3) + 1;
    const int stiftVoll = babylonisch ? 7 : 6;
    const AufUntergangTabelle3x7 tabelle =
        AufUntergangTabelleBabylon(g.jahr, g.zonenmeridian, g.laenge, g.breite);
    // Hours between the zone meridian and the local longitude at 15 degrees per hour; zone 15 and
    // longitude 9 give 0.4, which is taken off each clock time before the sun's place is computed.
    const double versatz = (g.zonenmeridian - g.laenge) / 15;

    // The dates from 21 June to 21 December: the 1st, 11th and 21st of each month.
    struct Datum {
        int tag;
        double aufgang;
        double untergang;
        bool herbst; // 21 September, where the full hours are numbered
    };
    // June gives only its 21st, since i starts at 2, and July to December give three dates each: 1
    // + 6 x 3 = 19.
    std::array<Datum, 19> daten{};
    std::size_t anzahl = 0;
    constexpr int kTage[3] = {1, 11, 21};
    for (int monat = 6; monat <= 12; ++monat) {
        for (std::size_t i = monat == 6 ? 2 : 0; i < 3; ++i) {
            // Column m counts the months from June (0) to December (6), matching the table's seven
            // columns; i picks the row for day 1, 11 or 21.
            const std::size_t m = static_cast<std::size_t>(monat - 6);
            daten[anzahl++] = {TagImJahr(g.jahr, monat, kTage[i]), tabelle.aufgang[i][m],
                               tabelle.untergang[i][m], monat == 9 && i == 2};
        }
    }

    for (int stunde = von; stunde <= bis; ++stunde) {
        for (int j = 0; j < teilung; ++j) {
            const double c = stunde + static_cast<double>(j) / teilung;
            // Fractions past the last hour are skipped, so when bis is 20 the hour 20 draws only
            // its full line.
            if (c > bis) {
                break;
            }
            v.Stift(j == 0 ? stiftVoll : 8);
            v.Linienangabe(babylonisch ? "babylonian" : "italian", Zeitbeschriftung(c));
            bool erster = true;
            bool beschriften = false;
            Punkt etikett;
            for (const Datum& d : daten) {
                if (d.aufgang < 0) {
                    continue; // the sun does not rise
                }
                // An Italian line at c lies 24 - c hours before sunset; with c = 18 and sunset at
                // 20.0 the time is 14.0.
                const double zeit = babylonisch ? d.aufgang + c : d.untergang - (24 - c);
                // A time outside the day is skipped, so a line can start at a later date or have
                // gaps.
                if (zeit < d.aufgang || zeit > d.untergang) {
                    continue;
                }
                const Sonnenlage l = Stundenprobe(g, d.tag, zeit - versatz, false, g.zonenmeridian);
                v.Zeitpunkt(d.tag, l.deklination, c);
                const Projektionspunkt& p =
                    erster ? v.Anfang(l.hoehe, l.azimut) : v.Weiter(l.hoehe, l.azimut);
                erster = false;
                // Only full, even hours are labelled, at their 21 September point and only when it
                // can be drawn.
                if (d.herbst && j == 0 && stunde % 2 == 0 && p.zeichenbar) {
                    beschriften = true;
                    etikett = p.p;
                }
            }
            v.Absetzen();
            if (beschriften) {
                v.Ausgabe().Stundenzahl(etikett, stunde, art);
            }
        }
    }
    return true;
}

} // namespace umbrix
