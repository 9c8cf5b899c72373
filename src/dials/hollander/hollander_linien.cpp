/*
 * Traces the hour lines and date lines of the mean-time dial with a conical gnomon.
 * HollanderVerfolgen checks the cone angles, then the axis length, then the base ellipse, and
 * stops at the first failure with its Kegelfehler, which Kegelmeldung turns into text. It then
 * sets up the equivalent plane and the day pairs and samples Stundenpunkt along every line,
 * keeping a slot for each sample whether it is found or not. EinzelneWeglassen drops isolated
 * points, and a trace left with none is flagged ZuWeit.
 */
#include "dials/hollander/hollander_linien.h"

#include "astro/sonnenlage.h"
#include "astro/zeitbasis.h"
#include "dials/punktliste.h"
#include "lang/sprachnamen.h"
#include "lang/zahltext.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace umbrix {

namespace {

double Endlich(double x, double ersatz) {
    return std::isfinite(x) ? x : ersatz;
}

// Day of the month and month of a day of the year.
std::pair<int, int> Monatstag(int tag, int jahr) {
    int monat = 12;
    // Searches down from December to the first month that starts on or before the day; a day equal
    // to the 1st of February's day number gives {1, 2}.
    while (monat > 1 && TagImJahr(jahr, monat, 1) > tag) {
        --monat;
    }
    return {tag - TagImJahr(jahr, monat, 1) + 1, monat};
}

// Day pairs of the date lines: one per zodiac boundary, or the 6th and 21st, or the 1st, 11th and
// 21st of each month, counted from 21 June.
std::vector<int> Datumspaare(const Konfig& k, const std::array<Tagespaar, kTagespaare>& paare) {
    std::vector<int> wahl;
    // HollanderArt 0 to 8 carries two choices: divided by 3 it picks the kind of date lines here,
    // and modulo 3 it picks the plane in HollanderebeneFuer. For example, 5 gives the 6th and 21st
    // on an inclining plane.
    const int art = std::clamp(k.HollanderArt, 0, 8) / 3;
    if (art == 0) {
        const double eps = Endlich(k.Ekliptikschiefe, 23.44);
        std::set<int> gesehen;
        for (int z = 0; z < 12; ++z) {
            // The ecliptic longitudes run 90, 120 and on up to 420 degrees. Boundaries of equal
            // declination, such as 120 and 420, pick the same pair, which the set keeps only once.
            const double grenze = DeklinationDerLaenge(30.0 * z + 90, eps);
            int best = 0;
            for (int i = 1; i < kTagespaare; ++i) {
                if (std::abs(paare[static_cast<std::size_t>(i)].Deklination() - grenze) <
                    std::abs(paare[static_cast<std::size_t>(best)].Deklination() - grenze)) {
                    best = i;
                }
            }
            if (gesehen.insert(best).second) {
                wahl.push_back(best);
            }
        }
        std::sort(wahl.begin(), wahl.end());
        return wahl;
    }
    for (int i = 0; i < kTagespaare; ++i) {
        const int tag = Monatstag(paare[static_cast<std::size_t>(i)].tag1, k.Jahr).first;
        if (art == 1 ? (tag == 6 || tag == 21) : (tag == 1 || tag == 11 || tag == 21)) {
            wahl.push_back(i);
        }
    }
    wahl.erase(std::unique(wahl.begin(), wahl.end()), wahl.end());
    return wahl;
}

// A point between two gaps is no line: neither drawn nor listed, so that every listed point lies on
// a drawn line. Returns the points left.
int EinzelneWeglassen(HollanderLinie& linie) {
    std::vector<HollanderPunkt>& p = linie.punkte;
    int da = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        // A point cleared earlier was isolated, so its neighbour here was absent anyway.
        const bool vorher = i > 0 && p[i - 1].da;
        const bool nachher = i + 1 < p.size() && p[i + 1].da;
        if (p[i].da && !vorher && !nachher) {
            p[i].da = false;
        }
        da += p[i].da ? 1 : 0;
    }
    return da;
}

std::string Tagesdatum(int tag, int jahr) {
    const auto [d, m] = Monatstag(tag, jahr);
    // No leading zeros, unlike the date-line labels: 21 June gives "21.6.".
    return std::to_string(d) + "." + std::to_string(m) + ".";
}

} // namespace

double Kegelneigung(const Konfig& k) {
    const double psi = Endlich(k.Kegelneigung, 0);
    // For example, -60 is taken as 120.
    return psi < 0 ? psi + 180 : psi;
}

double Kegeloeffnung(const Konfig& k) {
    return Endlich(k.Kegeloeffnung, 0);
}

std::string Kegelmeldung(const Konfig& k, Kegelfehler fehler) {
    if (fehler == Kegelfehler::Achse) {
        return std::string(Text(Hollandertext::InputErrorTheCone, k.Sprache)) +
               Str(Endlich(k.Gnomonhoehe, 0), 1, 2) + (Text(Hollandertext::MmMustLieBetween, k.Sprache)) +
               Str(kKegelachseMin, 1, 0) + (Text(Hollandertext::And, k.Sprache)) + Str(kKegelachseMax, 1, 0) +
               (Text(Hollandertext::Mm, k.Sprache));
    }
    if (fehler == Kegelfehler::Eingabe) {
        return std::string(Text(Hollandertext::InputErrorTheAngles, k.Sprache)) +
               Str(Kegeloeffnung(k), 4, 2) + (Text(Hollandertext::AndPsi, k.Sprache)) +
               Str(Kegelneigung(k), 5, 2) + (Text(Hollandertext::AreTooSmallOr, k.Sprache));
    }
    // Any fault other than Achse and Eingabe, ZuWeit included, gets this text.
    return Text(Hollandertext::TheAngleAtThe, k.Sprache);
}

HollanderLinien HollanderVerfolgen(const Konfig& k) {
    HollanderLinien L;
    const double psi = Kegelneigung(k);
    const double alpha = Kegeloeffnung(k);
    if (!KegelwinkelZulaessig(psi, alpha)) {
        L.fehler = Kegelfehler::Eingabe;
        return L;
    }
    // This is checked on the unzoomed height; a non-finite value fails the comparison and counts
    // as an axis error.
    if (!(k.Gnomonhoehe >= kKegelachseMin && k.Gnomonhoehe <= kKegelachseMax)) {
        L.fehler = Kegelfehler::Achse;
        return L;
    }
    // The zoom scales the whole dial, the cone with it.
    L.kegel.l = k.Gnomonhoehe * Endlich(k.Zoom, 1);
    L.kegel.psi = psi;
    L.kegel.alpha = alpha;
    const auto ellipse = KegelEllipse(L.kegel.l, psi, alpha);
    if (!ellipse) {
        L.fehler = Kegelfehler::ZuWeit;
        return L;
    }
    L.kegel.ellipse = *ellipse;
    L.ebene = HollanderebeneFuer(k);
    L.paare = Tagespaare(k.Jahr, Endlich(k.Zonenmeridian, 0));

    int punkte = 0;
    // Hour lines: every clock time of the range, each over all day pairs.
    const int von = std::clamp(k.ZglVon, 0, 24);
    const int bis = std::clamp(k.ZglBis, von, 24);
    // ZglTakt '0' to '4' gives 1 to 5 parts of an hour, with 5 raised to 6: '3' gives quarter
    // hours and '4' gives ten minutes.
    int teile = std::clamp(k.ZglTakt - '0', 0, 4) + 1;
    teile = teile == 5 ? 6 : teile;
    for (int h = von; h <= bis; ++h) {
        for (int j = 0; j < teile && h + double(j) / teile <= bis; ++j) {
            HollanderLinie linie;
            linie.zeit = h + double(j) / teile;
            linie.voll = j == 0;
            linie.beschriftung = Zeitbeschriftung(linie.zeit);
            const double t = OrtsMittlereZeit(k, linie.zeit);
            linie.punkte.reserve(kTagespaare);
            for (int i = 0; i < kTagespaare; ++i) {
                const auto m = Stundenpunkt(L.kegel, L.ebene, L.paare[static_cast<std::size_t>(i)], t);
                // A missing point stays at the origin with da false, so slot i still matches pair
                // i.
                linie.punkte.push_back({m.value_or(Ebenenpunkt{}), m.has_value(), i, linie.zeit});
            }
            punkte += EinzelneWeglassen(linie);
            L.stunden.push_back(std::move(linie));
        }
    }
    // Date lines: from sunrise to sunset of the equivalent place, every ten minutes.
    const double zonenKorrektur = OrtsMittlereZeit(k, 0);
    for (const int i : Datumspaare(k, L.paare)) {
        const Tagespaar& paar = L.paare[static_cast<std::size_t>(i)];
        HollanderLinie linie;
        linie.paar = i;
        linie.beschriftung = Tagesdatum(paar.tag1, k.Jahr) + "/" + Tagesdatum(paar.tag2, k.Jahr);
        const double h0 = Halbbogen(paar.Deklination(), L.ebene.phiE);
        const double zgl = (paar.zgl1 + paar.zgl2) / 2;
        // A line for too short a day is kept, but with no points.
        if (h0 <= 0.3) {
            L.daten.push_back(std::move(linie));
            continue;
        }
        const double anfang = -h0 + 0.15;
        const double ende = h0 - 0.15;
        // Steps are at most 2.5 degrees of hour angle (ten minutes), starting 0.15 inside each
        // end; h0 = 90 gives ceil(179.7 / 2.5) + 1 = 73 samples.
        const int n = std::max(2, static_cast<int>(std::ceil((ende - anfang) / 2.5)) + 1);
        for (int s = 0; s < n; ++s) {
            const double h = anfang + (ende - anfang) * s / (n - 1);
            // The site's local mean time whose hour angle at the equivalent place is h.
            const double t = 12 + (h - zgl) / 15 - L.ebene.zeitV;
            const auto m = Stundenpunkt(L.kegel, L.ebene, paar, t);
            linie.punkte.push_back({m.value_or(Ebenenpunkt{}), m.has_value(), i, t - zonenKorrektur});
        }
        punkte += EinzelneWeglassen(linie);
        L.daten.push_back(std::move(linie));
    }
    if (punkte == 0) {
        L.fehler = Kegelfehler::ZuWeit;
    }
    return L;
}

} // namespace umbrix
