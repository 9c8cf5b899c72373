/*
 * Traces the lines of the biazimuthal face into runs of surface points. Laeufe projects each place
 * through the geometry, starts a new run when a point comes back into the clip square, ends it at
 * the square's edge or at a point behind the plane, and drops runs that are too short. The
 * date-line, hour-line and analemma builders feed Laeufe their places and fill a Biazimutlinie
 * with the pen, label and marks. BiazimutVerfolgen hands these lines to the output in a fixed
 * order.
 */
#include "dials/karte/biazimut_linien.h"

#include "astro/zeitbasis.h"
#include "dials/planar/planar_linien.h"
#include "dials/punktliste.h"
#include "lang/zahltext.h"

#include <algorithm>
#include <cmath>

namespace umbrix {

namespace {

double Endlich(double x, double ersatz) {
    return std::isfinite(x) ? x : ersatz;
}

// The point where the segment from `innen` (inside the clip square of half size `grenze` around the
// foot) to `aussen` leaves the square.
Punkt Randpunkt(const Biazimutgeometrie& g, Punkt innen, Punkt aussen) {
    const double ix = innen.x - g.fuss.x;
    const double iy = innen.y - g.fuss.y;
    const double dx = aussen.x - innen.x;
    const double dy = aussen.y - innen.y;
    double t = 1;
    if (std::fabs(dx) > 1e-12) {
        // t is the smallest fraction at which x or y reaches the edge. Example: with a limit of
        // 100 and the foot at 0, the segment from (50, 0) to (150, 0) gives t = 0.5 and the point
        // (100, 0).
        t = std::min(t, ((dx > 0 ? g.grenze : -g.grenze) - ix) / dx);
    }
    if (std::fabs(dy) > 1e-12) {
        t = std::min(t, ((dy > 0 ? g.grenze : -g.grenze) - iy) / dy);
    }
    t = std::clamp(t, 0.0, 1.0);
    return {innen.x + t * dx, innen.y + t * dy};
}

// Collects the points of one line into runs: a point behind the plane ends a run; a run that leaves
// the clip square is drawn up to its edge, and one that comes back starts there.
class Laeufe {
public:
    Laeufe(const Biazimutgeometrie& g, Biazimutlinie& linie) : g_(g), linie_(linie) {}

    void Punkt_(Erdpunkt q, const Biazimutpunkt& info) {
        const Bildpunkt b = g_.abbildung.Abbilden(q, g_.d);
        const Punkt p{g_.fuss.x + g_.richtung * b.x, g_.fuss.y + g_.richtung * b.y};
        const bool endlich = std::isfinite(p.x) && std::isfinite(p.y);
        const bool vorn = b.sichtbar && endlich;
        const bool innen = vorn && std::fabs(b.x) < g_.grenze && std::fabs(b.y) < g_.grenze;
        Biazimutpunkt neu = info;
        neu.p = p;
        if (innen) {
            if (!offen_) {
                linie_.laeufe.emplace_back();
                offen_ = true;
                // A point that was in front but outside the square means the line re-enters, so
                // the run starts on the edge between the two points.
                if (vorherVorn_) {
                    Biazimutpunkt rand = vorher_;
                    rand.p = Randpunkt(g_, p, vorher_.p);
                    rand.rand = true;
                    linie_.laeufe.back().push_back(rand);
                }
            }
            linie_.laeufe.back().push_back(neu);
        } else if (offen_) {
            // A point behind the plane ends the run without an edge point, since its projected
            // position is not usable.
            if (vorn) {
                Biazimutpunkt rand = neu;
                rand.p = Randpunkt(g_, linie_.laeufe.back().back().p, p);
                rand.rand = true;
                linie_.laeufe.back().push_back(rand);
            }
            offen_ = false;
        }
        // This is true only for a point in front of the plane but outside the square.
        vorherVorn_ = vorn && !innen;
        vorher_ = neu;
    }

    void Ende() {
        offen_ = false;
        vorherVorn_ = false;
        // Runs of a single point cannot be drawn, so they are dropped.
        std::erase_if(linie_.laeufe, [](const auto& l) { return l.size() < 2; });
    }

private:
    const Biazimutgeometrie& g_;
    Biazimutlinie& linie_;
    bool offen_ = false;
    bool vorherVorn_ = false;
    Biazimutpunkt vorher_;
};

int Jahr(const Konfig& k) {
    return std::clamp(k.Jahr, 1, 9999);
}

int Teile(char takt) {
    // A step digit of '0' to '3' gives 1 to 4 parts of an hour; other characters are clamped.
    // Example: '1' gives half hours.
    return std::clamp(takt - '0', 0, 3) + 1;
}

// The declination table as the year tables give it; a record without it gets the table of its year.
std::array<double, 37> Deklinationen(const Konfig& k) {
    std::array<double, 37> d = k.Deklinationstabelle;
    // A table that is all zero or holds any non-finite value is replaced by the table of the
    // clamped year.
    if (std::none_of(d.begin(), d.end(), [](double x) { return x != 0; }) ||
        std::any_of(d.begin(), d.end(), [](double x) { return !std::isfinite(x); })) {
        d = Schiefentabelle(Jahr(k)).Deklinationstabelle;
    }
    return d;
}

Biazimutlinie Analemma(const Konfig& k, const Biazimutgeometrie& g, int stunde, bool marken) {
    Biazimutlinie linie;
    linie.familie = "mean";
    linie.beschriftung = Zeitbeschriftung(stunde);
    linie.stift = stunde == 12 ? 5 : 2;
    const int jahr = Jahr(k);
    const double mittel = Unterpunktlaenge(k, stunde, 0);
    // The sub-solar point at that moment: Greenwich hour angle = its west longitude.
    const auto Ort = [&](int tag) {
        const DeklZgl dz = DeklinationUndZeitgleichung(jahr, Tageswert(tag, 12 + mittel / 15, 0));
        return std::pair{Erdpunkt{dz.deklination, mittel + dz.zeitgleichung}, dz.deklination};
    };
    Laeufe laeufe(g, linie);
    // 127 samples from day -10 to day 368 overrun the year at both ends; of the days visited, -1
    // is traced as day 0.
    for (int tag = -10; tag < 370; tag += 3) {
        const int t = (tag == 1 || tag == -1) ? 0 : tag;
        const auto [ort, dekl] = Ort(t);
        laeufe.Punkt_(ort, {{}, t, dekl, stunde});
    }
    laeufe.Ende();
    // Each month gets a mark for each marked day; the first day in the list is flagged, and only
    // drawable marks are kept.
    if (marken) {
        const std::span<const int> tage = AchterMarkentage(k.AchterMarken);
        for (int monat = 1; monat <= 12; ++monat) {
            for (std::size_t i = 0; i < tage.size(); ++i) {
                const int tag = TagImJahr(jahr, monat, tage[i]);
                const auto [ort, dekl] = Ort(tag);
                const Biazimutgeometrie::Ort o = g.Platz(ort);
                if (o.sichtbar) {
                    linie.marken.push_back({o.p, tag, dekl, i == 0});
                }
            }
        }
    }
    return linie;
}

} // namespace

double Unterpunktlaenge(const Konfig& k, double stunde, double zeitgleichung) {
    const double laenge = Endlich(k.Laenge, 0);
    // Example: hour 14 at longitude 10 gives 30 + 10 = 40 degrees west; zone time and B's time
    // each add their meridian's offset from the site.
    double m = (stunde - 12) * 15 + laenge + zeitgleichung;
    if (k.Zonenzeit) {
        m += Endlich(k.Zonenmeridian, 0) - laenge;
    }
    if (k.ZeitVonB) {
        m += Endlich(k.LaengeB, 0) - laenge;
    }
    return m;
}

Biazimutlinie BiazimutStundenlinie(const Konfig& k, const Biazimutgeometrie& g, double laenge) {
    Biazimutlinie linie;
    linie.familie = "hour";
    Laeufe laeufe(g, linie);
    for (const double d : Deklinationen(k)) {
        laeufe.Punkt_({d, laenge}, {{}, {}, d, {}});
    }
    laeufe.Ende();
    return linie;
}

Biazimutlinie BiazimutDatumslinie(const Konfig& k, const Biazimutgeometrie& g, double deklination) {
    Biazimutlinie linie;
    linie.familie = "date";
    linie.beschriftung = Str(deklination, 1, 2);
    // Around P, and far enough to meet the first and the last hour line.
    const double erste = Unterpunktlaenge(k, std::clamp(k.ZylStundeVon, 0, 24), 0);
    const double letzte = Unterpunktlaenge(k, std::clamp(k.ZylStundeBis, 0, 24), 0);
    // The range reaches at least 150 degrees each side of P and 1 degree past the outer hour
    // lines. Example: P at 0 with hour lines from -60 to 60 gives -150 to 150, which is 600
    // half-degree steps.
    const double von = std::min(g.mitte.laenge - 150, std::min(erste, letzte) - 1);
    const double bis = std::max(g.mitte.laenge + 150, std::max(erste, letzte) + 1);
    const int schritte = static_cast<int>(std::ceil((bis - von) / 0.5));
    Laeufe laeufe(g, linie);
    // The cap of 1440 steps limits a line to 720 degrees of longitude.
    for (int i = 0; i <= schritte && i <= 1440; ++i) {
        laeufe.Punkt_({deklination, von + 0.5 * i}, {{}, {}, deklination, {}});
    }
    laeufe.Ende();
    return linie;
}

void BiazimutVerfolgen(const Konfig& k, const Biazimutgeometrie& g, Biazimutausgabe& aus) {
    const std::array<double, 37> dekl = Deklinationen(k);
    const int wahl = std::clamp(k.HollanderArt, 0, 8) / 3;
    // The quotient of HollanderArt by 3 gives 6, 12 or 18 date lines.
    const int n = wahl == 1 ? 12 : wahl == 2 ? 18 : 6;
    for (int i = 0; i <= n; ++i) {
        // Example: with n = 18, the entries are 0, 2, …, 36; every sixth table entry gets pen 6,
        // the others pen 7.
        const int eintrag = i * 36 / n;
        Biazimutlinie linie = BiazimutDatumslinie(k, g, dekl[static_cast<std::size_t>(eintrag)]);
        linie.stift = eintrag % 6 == 0 ? 6 : 7;
        aus.Linie(linie);
    }
    const int markenstunde = std::clamp(k.AchterStunde, 1, 23);
    // With mean time, each hour is drawn as an analemma, and only the marked hour carries month
    // marks.
    if (k.MitZeitgleichung) {
        for (int v = std::clamp(k.ZglVon, 0, 24); v <= std::clamp(k.ZglBis, 0, 24); ++v) {
            aus.Linie(Analemma(k, g, v, k.Achterschleife && v == markenstunde));
        }
    } else if (k.Achterschleife) {
        aus.Linie(Analemma(k, g, markenstunde, true));
    }
    if (k.MitZeitgleichung) {
        // Hour lines of apparent time are drawn only when the hours are not already analemmas.
        return;
    }
    const int von = std::clamp(k.ZylStundeVon, 0, 24);
    const int bis = std::clamp(k.ZylStundeBis, 0, 24);
    const int teile = Teile(k.ZylStundenTakt);
    for (int stunde = von; stunde <= bis; ++stunde) {
        // The last hour gets only its whole line. Example: two parts from 8 to 10 give 8, 8.5, 9,
        // 9.5 and 10.
        for (int j = 0; j < teile && !(stunde == bis && j > 0); ++j) {
            const double t = stunde + static_cast<double>(j) / teile;
            Biazimutlinie linie = BiazimutStundenlinie(k, g, Unterpunktlaenge(k, t, 0));
            linie.beschriftung = Zeitbeschriftung(t);
            linie.stift = j > 0 ? 3 : (stunde == 12 ? 5 : 2);
            for (auto& lauf : linie.laeufe) {
                for (Biazimutpunkt& p : lauf) {
                    // The time is stamped on each point, because the hour line leaves it unset.
                    p.zeit = t;
                }
            }
            aus.Linie(linie);
        }
    }
}

} // namespace umbrix
