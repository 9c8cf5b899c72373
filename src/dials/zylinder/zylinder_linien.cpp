/*
 * Implements the sun and shadow mathematics and the line tracer declared in the header.
 * SonnenwahlAus prepares, once per configuration, an interpolation table of declination and
 * equation of time and a per-day table of noon declination and half day arc. SonneFuer reads these
 * to place the sun for a line family at a time and day. Schattenbild turns the sun's altitude into
 * the shadow distance v. The tracers step over days (hour lines) or hour angles (date lines). For
 * each sample they report in-band points through Gelistet, join neighbours through Verbinden with
 * clipping to the band, and place a full hour's number at most once.
 */
#include "dials/zylinder/zylinder_linien.h"

#include "astro/sonnenlage.h"
#include "astro/zeitbasis.h"
#include "lang/zahltext.h"

#include <algorithm>
#include <cmath>

namespace umbrix {

std::string_view Familienname(Linienfamilie f) {
    switch (f) {
    case Linienfamilie::Stunde:
        return "hour";
    case Linienfamilie::Mittel:
        return "mean";
    case Linienfamilie::Temporal:
        return "temporal";
    case Linienfamilie::Babylonisch:
        return "babylonian";
    case Linienfamilie::Italienisch:
        return "italian";
    case Linienfamilie::Datum:
        return "date";
    case Linienfamilie::Hoehe:
        return "altitude";
    }
    // Reached only for a value outside the listed enumerators, which is then named as an ordinary
    // hour.
    return "hour";
}

Datumsachse DatumsachseFuer(int jahr, bool ganzesJahr, double mmProTag) {
    Datumsachse a;
    a.jahr = jahr;
    // The half-year axis runs 21 June .. 21 December, the whole year day 1 .. 31 December.
    a.d0 = ganzesJahr ? 1 : TagImJahr(jahr, 6, 21);
    a.d1 = TagImJahr(jahr, 12, ganzesJahr ? 31 : 21);
    // A NaN or infinite scale becomes 0, so every day then maps to u = 0 instead of spreading NaN
    // into the sinks.
    a.mmProTag = std::isfinite(mmProTag) ? mmProTag : 0;
    return a;
}

double Schattenbild::V(double hoehe) const {
    const double a = hoehe * kGrad;
    if (art == Art::Zylinder) {
        // Cylinder: v = g·tan(a), e.g. g = 70 and a = 45 give 70; where cos(a) vanishes, v is
        // capped at ±1e5 with the altitude's sign, far beyond any band.
        if (std::fabs(std::cos(a)) <= 1e-5) {
            return hoehe > 0 ? 1e5 : -1e5;
        }
        return zeiger * std::tan(a);
    }
    // Above the critical altitude the shadow lies on the board at v = e·cot(a); the sin guard
    // returns 1e7, off the band.
    if (hoehe > Kritisch()) {
        const double s = std::sin(a);
        return std::fabs(s) <= 1e-7 ? 1e7 : zeiger * std::cos(a) / s;
    }
    // On the face at the far end: the shadow stands e - L*tan(a) above the board; unfolded, the face
    // continues the board beyond its far end.
    const double c = std::cos(a);
    // Continuity check with e = 70 and L = 100: Kritisch is 35°, and at 35° both branches give
    // about 100 (70/0.7 and 100+70-70); at altitude 0 v is 170, and it grows further below the
    // horizon.
    const double hoch = std::fabs(c) <= 1e-7 ? (hoehe > 0 ? -1e7 : 1e7) : brett * std::tan(a);
    return brett + zeiger - hoch;
}

// Northern example: K = 30 (west) gives e = -30. Southern: K = 30 gives 150, K = -30 gives -150,
// and K = 180 (north) gives 0, the middle.
double Schattenbild::Azimutlage(double azimut) const {
    if (!sueden) {
        return -azimut;
    }
    return azimut >= 0 ? 180 - azimut : -azimut - 180;
}

double AzimutDerLage(const Schattenbild& bild, double e) {
    // Azimutlage is its own inverse up to the sign: K = -Azimutlage(-e).
    const double k = -bild.Azimutlage(-e);
    // Southern check: e = 150 gives -Azimutlage(-150) = -(-30) = 30, and Azimutlage(30) is 150
    // again; -180 is folded to 180 to keep the range (-180, 180].
    return k <= -180 ? k + 360 : k;
}

double Schattenbild::Kritisch() const {
    if (art == Art::Zylinder) {
        return 0;
    }
    // The altitude whose ray over an edge of height e just reaches distance L: atan2(70, 100) is
    // about 35°; the cylinder has no such limit and returns 0.
    return std::atan2(zeiger, brett) / kGrad;
}

Sonnentafel::Sonnentafel(int jahr) {
    // Day values -2 .. 370, 373 entries, so interpolation slightly before or after the year stays
    // inside the table.
    for (int n = kErster; n <= 370; ++n) {
        const DeklZgl d = DeklinationUndZeitgleichung(jahr, n);
        deklination_.push_back(d.deklination);
        zeitgleichung_.push_back(d.zeitgleichung);
    }
}

void Sonnentafel::Werte(double tageswert, double& deklination, double& zeitgleichung) const {
    // Clamping keeps i + 1 a valid index; e.g. day value 10.25 gives t = 12.25, i = 12 and f =
    // 0.25, a quarter of the way from day value 10 to 11. Values outside the table hold at its
    // edge.
    const double t = std::clamp(tageswert - kErster, 0.0, static_cast<double>(deklination_.size() - 2));
    const std::size_t i = static_cast<std::size_t>(t);
    const double f = t - static_cast<double>(i);
    deklination = deklination_[i] + f * (deklination_[i + 1] - deklination_[i]);
    zeitgleichung = zeitgleichung_[i] + f * (zeitgleichung_[i + 1] - zeitgleichung_[i]);
}

Sonnenwahl SonnenwahlAus(const Konfig& k) {
    Sonnenwahl s;
    s.jahr = k.Jahr;
    // A non-finite latitude becomes 0, anything beyond ±90 is clamped; the cached sine and cosine
    // follow from this value.
    s.breite = std::isfinite(k.Breite) ? std::clamp(k.Breite, -90.0, 90.0) : 0;
    s.sinBreite = std::sin(s.breite * kGrad);
    s.cosBreite = std::cos(s.breite * kGrad);
    s.laenge = k.Laenge;
    s.zonenmeridian = k.Zonenmeridian;
    s.ortszeit = k.Ortszeitanzeige;
    s.mitZeitgleichung = k.MitZeitgleichung;
    s.tafel = std::make_shared<const Sonnentafel>(s.jahr);
    auto tage = std::make_shared<std::vector<Sonnenwahl::Tag>>();
    tage->reserve(368);
    // Days 0 .. 367 are sampled at noon on the zone meridian; SonneFuer indexes this vector by
    // `tag` and computes other days directly.
    for (int tag = 0; tag <= 367; ++tag) {
        double delta = 0;
        double zgl = 0;
        s.tafel->Werte(Tageswert(tag, 12, s.zonenmeridian), delta, zgl);
        tage->push_back(
            {delta, Halbbogen(delta, s.breite), std::sin(delta * kGrad), std::cos(delta * kGrad)});
    }
    s.tage = std::move(tage);
    return s;
}

namespace {

void DeklinationZeitgleichung(const Sonnenwahl& s, double tageswert, double& delta, double& zgl) {
    // A Sonnenwahl without a table computes each value directly, which is slower but gives the
    // same kind of result.
    if (s.tafel) {
        s.tafel->Werte(tageswert, delta, zgl);
        return;
    }
    const DeklZgl d = DeklinationUndZeitgleichung(s.jahr, tageswert);
    delta = d.deklination;
    zgl = d.zeitgleichung;
}

} // namespace

Sonnenprobe SonneFuer(const Sonnenwahl& s, Linienfamilie f, double t, int tag) {
    Sonnenprobe p;
    double delta = 0;
    double zgl = 0;
    if (f == Linienfamilie::Stunde || f == Linienfamilie::Mittel) {
        // Clock time t: local apparent time, or zone time, each with or without the equation of time.
        const double bezug = s.ortszeit ? s.zonenmeridian : s.laenge;
        DeklinationZeitgleichung(s, Tageswert(tag, t, s.zonenmeridian), delta, zgl);
        const double stundenwinkel =
            (t - 12) * 15 - (bezug - s.zonenmeridian) + (s.mitZeitgleichung ? zgl : 0);
        const double h = Reduziere180(stundenwinkel) * kGrad;
        const double dk = delta * kGrad;
        p.richtung =
            RichtungAus(std::sin(h), std::cos(h), std::sin(dk), std::cos(dk), s.sinBreite, s.cosBreite);
        // The clamp keeps asin defined when rounding pushes the up component slightly past ±1.
        p.hoehe = std::asin(std::clamp(p.richtung.oben, -1.0, 1.0)) / kGrad;
        p.azimut = std::atan2(p.richtung.west, p.richtung.sued) / kGrad;
        p.deklination = delta;
        p.sichtbar = p.hoehe > 0;
        return p;
    }
    // The other systems count from the day's sunrise and sunset: declination of the day at noon.
    Sonnenwahl::Tag d;
    // Days 0 .. 367 come from the prepared per-day table; any other day, or a Sonnenwahl without
    // that table, is computed at noon here.
    if (s.tage && tag >= 0 && static_cast<std::size_t>(tag) < s.tage->size()) {
        d = (*s.tage)[static_cast<std::size_t>(tag)];
    } else {
        DeklinationZeitgleichung(s, Tageswert(tag, 12, s.zonenmeridian), delta, zgl);
        d = {delta, Halbbogen(delta, s.breite), std::sin(delta * kGrad), std::cos(delta * kGrad)};
    }
    delta = d.deklination;
    const double h0 = d.halbbogen;
    double stundenwinkel = 0;
    // Temporal hours: t = 0 is sunrise (-h0), 6 noon, 12 sunset (+h0); with h0 = 105, t = 3 gives
    // -52.5°. Babylonian: 15t - h0, so t = 3 with h0 = 90 gives -45. Italian: h0 + 15(t - 24), so
    // t = 21 with h0 = 90 gives 45.
    if (f == Linienfamilie::Temporal) {
        stundenwinkel = (t - 6) * h0 / 6;
    } else if (f == Linienfamilie::Babylonisch) {
        stundenwinkel = (12 - h0 / 15 + t - 12) * 15;
    } else {
        stundenwinkel = (12 + h0 / 15 - (24 - t) - 12) * 15;
    }
    const double h = Reduziere180(stundenwinkel);
    p.richtung =
        RichtungAus(std::sin(h * kGrad), std::cos(h * kGrad), d.sinDekl, d.cosDekl, s.sinBreite, s.cosBreite);
    p.hoehe = std::asin(std::clamp(p.richtung.oben, -1.0, 1.0)) / kGrad;
    // Azimuth from south, west positive; due south or north at noon as HoeheUndAzimut has it.
    p.azimut = std::atan2(p.richtung.west, p.richtung.sued) / kGrad;
    p.deklination = delta;
    p.sichtbar = p.hoehe > 0;
    // `h == 0` keeps the noon point only where the sun then stands due south, declination not
    // above latitude.
    if (s.vormittag && (f == Linienfamilie::Babylonisch || f == Linienfamilie::Italienisch)) {
        // Shown for the forenoon only, the sun east of the meridian (or due south at noon): afternoon
        // points would lie on the same curves.
        p.sichtbar = p.sichtbar && (h < 0 || (h == 0 && delta <= s.breite));
    }
    return p;
}

namespace {

struct Probe {
    Blattpunkt p;
    Sonnenprobe sonne;
    int tag = 0;
};

// The point where the segment from `innen` (in the band) towards `aussen` leaves the band at `rand`.
Blattpunkt Schnitt(Blattpunkt innen, Blattpunkt aussen, double rand) {
    // A segment nearly level in v has no usable cut; the inner end is returned rather than
    // dividing by almost zero.
    if (std::fabs(aussen.v - innen.v) <= 1e-5) {
        return innen;
    }
    // Example: innen (0, 50), aussen (10, 150), rand 100 give f = 0.5 and the point (5, 100).
    const double f = (rand - innen.v) / (aussen.v - innen.v);
    return {innen.u + (aussen.u - innen.u) * f, rand};
}

// The part of a-b with 0 <= v <= grenze; false when none.
bool InsBand(Blattpunkt& a, Blattpunkt& b, double grenze) {
    // A NaN or infinite end drops the whole segment.
    if (!std::isfinite(a.v) || !std::isfinite(b.v)) {
        return false;
    }
    // Both ends beyond the same edge leave nothing; a segment running from below 0 to above
    // `grenze` is cut at both edges.
    if ((a.v < 0 && b.v < 0) || (a.v > grenze && b.v > grenze)) {
        return false;
    }
    // Both cuts are taken along the unclipped segment, so moving a first does not change how b is
    // cut.
    const Blattpunkt a0 = a;
    const Blattpunkt b0 = b;
    if (a.v < 0) {
        a = Schnitt(b0, a0, 0);
    } else if (a.v > grenze) {
        a = Schnitt(b0, a0, grenze);
    }
    if (b.v < 0) {
        b = Schnitt(a0, b0, 0);
    } else if (b.v > grenze) {
        b = Schnitt(a0, b0, grenze);
    }
    return true;
}

} // namespace

namespace {

// u of a sample: along the date axis, or on the hat dial along the azimuth axis.
double QuerLage(const Schattenbild& bild, const Datumsachse* achse, const Sonnenprobe& sonne, int tag) {
    // Date lines pass no axis, and the hat dial sets mmProGrad, so both place u by azimuth; with
    // no axis and mmProGrad 0, u is 0.
    if (bild.mmProGrad > 0 || achse == nullptr) {
        return bild.Azimutlage(sonne.azimut) * bild.mmProGrad;
    }
    return achse->U(tag);
}

// Joins two successive samples of a line inside the band 0 <= v <= grenze.
void Verbinden(const Probe& vorher, const Probe& jetzt, const Schattenbild& bild, double grenze,
               Zylinderausgabe& aus) {
    // Below the horizon a point is still joined, so the line starts or ends where the sun rises or
    // sets; a point hidden for another reason is not.
    const bool verbinden = (vorher.sonne.sichtbar || jetzt.sonne.sichtbar) &&
                           (vorher.sonne.sichtbar || vorher.sonne.hoehe <= 0) &&
                           (jetzt.sonne.sichtbar || jetzt.sonne.hoehe <= 0);
    // On the unrolled wall of the hat dial a jump across the sheet's ends is no segment.
    const bool ueberRand = bild.mmProGrad > 0 && std::fabs(jetzt.p.u - vorher.p.u) > 180 * bild.mmProGrad;
    Blattpunkt a = vorher.p;
    Blattpunkt b = jetzt.p;
    // InsBand shortens only the local copies, so `vorher` and `jetzt` keep their unclipped points
    // for the next join. Example of the edge test: at 1 mm per degree a jump from -170 to 170 mm
    // exceeds 180 and is not drawn.
    if (verbinden && !ueberRand && InsBand(a, b, grenze)) {
        aus.Strecke(a, b);
    }
}

double Grenze(const Schattenbild& bild) {
    // A NaN, infinite or negative limit collapses the band to v = 0.
    return std::isfinite(bild.grenze) ? std::max(bild.grenze, 0.0) : 0.0;
}

} // namespace

void ZeitlinieVerfolgen(const Sonnenwahl& s, const Datumsachse& achse, const Schattenbild& bild,
                        const Zeitlinie& linie, Zylinderausgabe& aus) {
    aus.StiftWaehlen(linie.stift);
    const double grenze = Grenze(bild);
    const std::string beschriftung = Zeitbeschriftung(linie.zeit);
    const std::string_view familie = Familienname(linie.familie);
    Probe vorher;
    bool erste = true;
    bool nummeriert = false;
    // With d0 = 1 and d1 = 365 the days are 1, 4, …, 364, then min(367, 365) = 365 and the loop
    // breaks. With d0 >= d1 only d0 is sampled.
    for (int tag = achse.d0;; tag = std::min(tag + 3, achse.d1)) {
        Probe jetzt;
        jetzt.tag = tag;
        jetzt.sonne = SonneFuer(s, linie.familie, linie.zeit, tag);
        jetzt.p = {QuerLage(bild, &achse, jetzt.sonne, tag), bild.V(jetzt.sonne.hoehe)};
        const bool imBand = jetzt.sonne.sichtbar && jetzt.p.v >= 0 && jetzt.p.v <= grenze;
        if (imBand) {
            aus.Gelistet(
                {familie, beschriftung, tag, jetzt.sonne.deklination, linie.zeit, jetzt.p.u, jetzt.p.v});
        }
        if (!erste) {
            Verbinden(vorher, jetzt, bild, grenze, aus);
        }
        // AmAnfang numbers at the first sample; ImJuni within 3 days of 21 June, a 7-day window
        // that a 3-day step always hits if the axis covers it; Keine never.
        const bool nummerHier = linie.nummer == Zeitlinie::Nummer::AmAnfang ? erste
                                : linie.nummer == Zeitlinie::Nummer::ImJuni
                                    ? std::abs(tag - TagImJahr(achse.jahr, 6, 21)) <= 3
                                    : false;
        // One number per line at most, and only at a listed point strictly off the tip's line v =
        // 0.
        if (nummerHier && !nummeriert && imBand && jetzt.p.v > 0) {
            aus.Stundenzahl(jetzt.p, linie.stunde, linie.familie);
            nummeriert = true;
        }
        erste = false;
        vorher = jetzt;
        if (tag >= achse.d1) {
            break;
        }
    }
}

void DatumslinieVerfolgen(const Sonnenwahl& s, const Schattenbild& bild, double deklination,
                          Zylinderausgabe& aus) {
    const double grenze = Grenze(bild);
    const std::string beschriftung = Str(deklination, 0, 2);
    const std::string_view familie = Familienname(Linienfamilie::Datum);
    Probe vorher;
    for (int schritt = 0; schritt <= 121; ++schritt) {
        // 122 samples from -180 to 183 close the whole day, the last step reaching just past the
        // first.
        const double stundenwinkel = -180.0 + 3.0 * schritt;
        const HoeheAzimut ha = HoeheUndAzimut(stundenwinkel, deklination, s.breite);
        Probe jetzt;
        // The direction vector is left empty; only altitude, azimuth and visibility are used
        // downstream.
        jetzt.sonne = {ha.hoehe, ha.azimut, deklination, ha.hoehe > 0, {}};
        jetzt.p = {QuerLage(bild, nullptr, jetzt.sonne, 0), bild.V(ha.hoehe)};
        if (jetzt.sonne.sichtbar && jetzt.p.v >= 0 && jetzt.p.v <= grenze) {
            // The listed time is 12 + H/15, e.g. H = -90 gives 6.
            aus.Gelistet({familie, beschriftung, std::nullopt, deklination, 12 + stundenwinkel / 15,
                          jetzt.p.u, jetzt.p.v});
        }
        if (schritt > 0) {
            Verbinden(vorher, jetzt, bild, grenze, aus);
        }
        vorher = jetzt;
    }
}

void BabylonItalienVerfolgen(const Konfig& k, const Sonnenwahl& s, const Datumsachse& achse,
                             const Schattenbild& bild, Zylinderausgabe& aus) {
    if (k.BabylonAn) {
        const Stundenbereich r{Linienfamilie::Babylonisch, k.BabylonVon, k.BabylonBis,
                               TeileAus(k.BabylonTakt)};
        // No numbers on these lines; full Babylonian hours take pen 6, full Italian hours pen 5,
        // every fraction of an hour pen 7.
        StundenVerfolgen(
            s, achse, bild, r, Zeitlinie::Nummer::Keine, [](int, double, bool v) { return v ? 6 : 7; }, aus);
    }
    if (k.ItalienAn) {
        const Stundenbereich r{Linienfamilie::Italienisch, k.ItalienVon, k.ItalienBis,
                               TeileAus(k.ItalienTakt)};
        StundenVerfolgen(
            s, achse, bild, r, Zeitlinie::Nummer::Keine, [](int, double, bool v) { return v ? 5 : 7; }, aus);
    }
}

int TeileAus(int takt) {
    // Out-of-range values are clamped to 0 .. 59, so 1 .. 60 lines per hour; 3 gives 4 lines,
    // quarter hours.
    return std::clamp(takt, 0, 59) + 1;
}

int TeileAusZeichen(char takt) {
    // '2' gives 3 lines per hour; a space, letter or any other non-digit gives 1.
    return takt >= '0' && takt <= '9' ? takt - '0' + 1 : 1;
}

Stundenbereich OrdentlicheStunden(const Konfig& k, bool symmetrie) {
    Stundenbereich b{Linienfamilie::Stunde, k.ZylStundeVon, k.ZylStundeBis,
                     TeileAusZeichen(k.ZylStundenTakt)};
    if (symmetrie && k.Ortszeitanzeige && !k.MitZeitgleichung && b.von < 12 && b.bis > 12) {
        // With von 5 and bis 20 the afternoon side (8 h) is longer than the morning (7 h), so the
        // range becomes 12 .. 20; a tie also keeps the afternoon.
        if (b.bis - 12 < 12 - b.von) {
            b.bis = 12;
        } else {
            b.von = 12;
        }
    }
    return b;
}

Stundenbereich Temporalstunden(const Konfig& k) {
    return {Linienfamilie::Temporal, k.HoehenTemporalVon, k.HoehenTemporalBis,
            TeileAus(k.HoehenTemporalTakt)};
}

double HoechsteSonne(double breite, double ekliptikschiefe, double tropen) {
    const double b = std::fabs(breite);
    // Outside the tropics, e.g. latitude 50 and obliquity 23.44 give 63.44; the sign of the
    // latitude does not matter.
    return b >= ekliptikschiefe ? 90 - b + ekliptikschiefe : tropen;
}

} // namespace umbrix
