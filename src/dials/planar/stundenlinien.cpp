/*
 * Sets up the hour-line systems from the record and traces their lines through a Verfolgung. Each
 * system fixes the hours, the subdivision, the first day, the pens and the reference meridian.
 * StundenlinienZeichnen samples the sun at a fixed dial time over the days of the year and can
 * extend each line to the polar style point. AchterMarkenZeichnen places the date marks of the
 * marked figure-eight directly on the sink, outside the tracing state.
 */
#include "astro/zeitbasis.h"
#include "dials/planar/planar_linien.h"
#include "dials/punktliste.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace umbrix {

int TeilungAusTakt(char takt) {
    // Number of lines per hour: '4' gives 6, that is one line every 10 minutes, and an unknown
    // character gives full hours only.
    switch (takt) {
    case '1':
        return 2;
    case '2':
        return 3;
    case '3':
        return 4;
    case '4':
        return 6;
    default:
        return 1;
    }
}

Stundensystem GeradeStunden(const Konfig& k) {
    Stundensystem s;
    s.ersterTag = 171;
    s.mitZeitgleichung = false;
    s.von = k.StundenVon;
    s.bis = k.StundenBis;
    s.teilung = TeilungAusTakt(k.StundenTakt);
    s.bezugsmeridian = k.WahreOrtszeit ? k.Zonenmeridian : k.Laenge;
    s.stiftVoll = 3;
    s.stiftZwischen = 8;
    return s;
}

Stundensystem Achterschleifen(const Konfig& k) {
    Stundensystem s;
    s.ersterTag = 1;
    s.mitZeitgleichung = true;
    s.von = k.ZglVon;
    s.bis = k.ZglBis;
    s.teilung = TeilungAusTakt(k.ZglTakt);
    const bool ortszeit = k.Schirmuhr ? k.WahreOrtszeit : k.MittlereOrtszeit;
    s.bezugsmeridian = ortszeit ? k.Zonenmeridian : k.Laenge;
    s.stiftVoll = 4;
    s.stiftZwischen = 2;
    return s;
}

Stundensystem MarkierteAchterschleife(const Konfig& k) {
    // A single figure-eight at AchterStunde, with the same first day, pens and meridian as the
    // other figure-eights.
    Stundensystem s = Achterschleifen(k);
    s.von = k.AchterStunde;
    s.bis = k.AchterStunde;
    s.teilung = 1;
    return s;
}

Sonnenlage Stundenprobe(const Planargeometrie& g, int tag, double t, bool mitZeitgleichung,
                        double bezugsmeridian) {
    // The equivalent place's clock runs Zeitverschiebung ahead: a shift of the reference meridian, so
    // that declination and equation of time stay those of the site's own moment t.
    return LageZonenzeit(g.jahr, tag, t, g.zonenmeridian, bezugsmeridian - 15 * g.Zeitverschiebung,
                         g.Ersatzbreite, mitZeitgleichung);
}

namespace {

// Whether the sun can stand at the hour angle of dial time t in the equivalent place on some day.
bool StundenwinkelImTag(const Planargeometrie& g, const Stundensystem& s, double t) {
    // Hour angle in degrees, reduced to ±180. For example, t 12 with no shift and equal meridians
    // gives 0.
    const double h = Reduziere180((t + g.Zeitverschiebung - 12) * 15 - (s.bezugsmeridian - g.zonenmeridian));
    // The bound is the larger of the two half day arcs, at declination +ekliptikschiefe and at
    // -ekliptikschiefe.
    const double grenze = std::fmax(Halbbogen(g.ekliptikschiefe, g.Ersatzbreite),
                                    Halbbogen(-g.ekliptikschiefe, g.Ersatzbreite));
    return std::fabs(h) <= grenze;
}

void ZumPolstab(Verfolgung& v, const Stundensystem& s, const Polstabverlaengerung& bis, int stunde, int j,
                double t, const Projektionspunkt* weitester) {
    const Planargeometrie& g = v.Geometrie();
    if (!StundenwinkelImTag(g, s, t)) {
        return;
    }
    // When a drawable sample was found, the line is simply continued from the one farthest from S.
    if (weitester != nullptr) {
        v.Strecke(weitester->p, bis.S);
        return;
    }
    // Otherwise the window's table supplies an angle, indexed by the hour 0..24 and the
    // subdivision 0..5.
    if (bis.winkel == nullptr || stunde < 0 || stunde > 24 || j < 0 || j > 5) {
        return;
    }
    const double w = (*bis.winkel)[static_cast<std::size_t>(stunde)][static_cast<std::size_t>(j)];
    if (w == kLeererWinkel || !std::isfinite(w)) {
        return;
    }
    // Measured at S from the downward vertical, counter-clockwise.
    const double abwaerts = g.yNachOben ? -1 : 1;
    // Example: w 0 puts the end one stub length straight below S, whichever way y points.
    const Punkt ende{bis.S.x + bis.stummel * std::sin(w * kGrad),
                     bis.S.y + abwaerts * bis.stummel * std::cos(w * kGrad)};
    v.Strecke(bis.S, ende);
}

} // namespace

void StundenlinienZeichnen(Verfolgung& v, const Stundensystem& s, const Polstabverlaengerung* bisPolstab) {
    const Planargeometrie& g = v.Geometrie();
    const int teilung = s.teilung < 1 ? 1 : s.teilung;
    const int von = std::max(s.von, 0);
    const int bis = std::min(s.bis, 24);
    for (int stunde = von; stunde <= bis; ++stunde) {
        for (int j = 0; j < teilung; ++j) {
            const double t = stunde + static_cast<double>(j) / teilung;
            // Subdivisions past the last hour are dropped: with bis 18 and teilung 2, no line is
            // drawn at 18:30.
            if (t > bis) {
                break;
            }
            v.Stift(j == 0 ? s.stiftVoll : s.stiftZwischen);
            v.Linienangabe(s.mitZeitgleichung ? "mean" : "hour", Zeitbeschriftung(t));
            Projektionspunkt weitester;
            bool gefunden = false;
            // Starting at 0.01 squared units means only samples more than 0.1 units from S can be
            // remembered.
            double abstand2 = 0.01;
            const auto merken = [&](const Projektionspunkt& p) {
                if (bisPolstab == nullptr || !p.zeichenbar) {
                    return;
                }
                const double dx = p.p.x - bisPolstab->S.x;
                const double dy = p.p.y - bisPolstab->S.y;
                if (dx * dx + dy * dy > abstand2) {
                    abstand2 = dx * dx + dy * dy;
                    weitester = p;
                    gefunden = true;
                }
            };
            int tag = s.ersterTag;
            Sonnenlage l = Stundenprobe(g, tag, t, s.mitZeitgleichung, s.bezugsmeridian);
            v.Zeitpunkt(tag, l.deklination, t);
            merken(v.Anfang(l.hoehe, l.azimut));
            // After the first day the days advance by 5 and then by 3 while below 366: from day 1
            // that gives 1, 6, 9, … 363, and from day 171 it gives 171, 176, … 365.
            for (tag += 5; tag < 366; tag += 3) {
                l = Stundenprobe(g, tag, t, s.mitZeitgleichung, s.bezugsmeridian);
                v.Zeitpunkt(tag, l.deklination, t);
                merken(v.Weiter(l.hoehe, l.azimut));
            }
            if (bisPolstab != nullptr) {
                ZumPolstab(v, s, *bisPolstab, stunde, j, t, gefunden ? &weitester : nullptr);
            }
        }
    }
    // Ends the last run so that the next system does not continue it.
    v.Absetzen();
}

std::span<const int> AchterMarkentage(int marken) {
    // Days of the month for each mark setting: 0 marks the 1st, 2 the 7th and 22nd, 3 and 4 three
    // and four days, and 1 or any other value the 1st and 15th.
    static constexpr std::array<int, 1> k0{1};
    static constexpr std::array<int, 2> k1{1, 15};
    static constexpr std::array<int, 2> k2{7, 22};
    static constexpr std::array<int, 3> k3{1, 11, 21};
    static constexpr std::array<int, 4> k4{1, 8, 15, 22};
    switch (marken) {
    case 0:
        return k0;
    case 2:
        return k2;
    case 3:
        return k3;
    case 4:
        return k4;
    default:
        return k1;
    }
}

void AchterMarkenZeichnen(Verfolgung& v, const Stundensystem& s, int marken) {
    const Planargeometrie& g = v.Geometrie();
    const std::span<const int> tage = AchterMarkentage(marken);
    for (int monat = 1; monat <= 12; ++monat) {
        for (std::size_t i = 0; i < tage.size(); ++i) {
            const int tag = TagImJahr(g.jahr, monat, tage[i]);
            // Uses s.von as the hour and always includes the equation of time. Projektion is
            // called directly, so neither the tracing state nor the sink's listeners are touched.
            const Sonnenlage l = Stundenprobe(g, tag, s.von, true, s.bezugsmeridian);
            const Projektionspunkt p = Projektion(g, l.hoehe, l.azimut);
            if (p.zeichenbar) {
                v.Ausgabe().Marke(p.p, i == 0);
            }
        }
    }
}

} // namespace umbrix
