/*
 * Keeps a table of allowed ranges for numeric settings, keyed by field name and by a set of dial
 * kinds, and checks a record against it after fields have been set by name. FeldbereichePruefen
 * finds the record's kind, requires expert mode for two kinds and reconciles the Habermel gnomon
 * with the diameter. It then walks the given field names: FeldbereichFuer picks the entry, Wert
 * reads the field through FeldSuchen's member pointers, and a value changed by Korrigiert is
 * written back through Setzen. The first value outside its range ends the check with a message,
 * but corrections already made to earlier fields stay in the record.
 */
#include "config/feldbereiche.h"

#include "config/konfig_felder.h"
#include "config/uhrtypwahl.h"
#include "lang/ressourcen.h"
#include "lang/zahltext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <variant>

namespace umbrix {

namespace {

using enum Uhrart;
using K = Korrektur;

constexpr Artenmenge kPlanar = Arten({Horizontal, Vertikal, Inklinierend});
constexpr Artenmenge kZweiOrte = Arten({Biazimut, Hollander});

// Quadrant0 and Habermel are exact complements on Quadrantart, so each quadrant entry that carries
// one of them applies to one variant only.
bool Quadrant0(const Konfig& k) {
    return k.Quadrantart == 0;
}
bool Habermel(const Konfig& k) {
    return k.Quadrantart != 0;
}
// Polstab and Hirte likewise split on Zylinderart == 2.
bool Polstab(const Konfig& k) {
    return k.Zylinderart == 2;
}
bool Hirte(const Konfig& k) {
    return k.Zylinderart != 2;
}
bool Pult(const Konfig& k) {
    return UhrartVonBuchstabe(k.Uhrtyp) == Inklinierend;
}

// The gnomon lengths of the diameters 30..200 at the record's latitude, as the kind dialog derives them.
Bereich HabermelZeigerBereich(const Konfig& k) {
    // Uses the record's latitude and ecliptic obliquity, so the allowed gnomon lengths change with
    // those two values.
    const Zeigerbereich z = HabermelZeigerbereich(k.Quadrantart, k.Breite, k.Ekliptikschiefe);
    return {z.min, z.max};
}

constexpr double kFrei = 1e9;

// clang-format off
constexpr std::array kBereiche{
    // feld, arten, min, max, seiteMin, seiteMax, ganz, korrektur, gilt, bereich
    Feldbereich{"Wandabweichung", kPlanar | Arten({Schirm, Biazimut, Hollander}), -180, 180, -180, 180, false, K::Wand},
    Feldbereich{"Wandabweichung", Arten({Zylinder}), -180, 180, -180, 180, false, K::Wand, Polstab},
    Feldbereich{"Inklination", kPlanar | kZweiOrte, 0, 175, 0, 175},
    Feldbereich{"Gnomonhoehe", kPlanar | Arten({Schirm, Hollander}), 5, 500, 5, 500},
    Feldbereich{"Gnomonhoehe", Arten({Sawyer}), 5, 200, 5, 200},
    Feldbereich{"AchterStunde", kPlanar | Arten({Schirm}) | kZweiOrte, 1, 23, 1, 23, true},
    Feldbereich{"Scheibenradius", Arten({Schirm}), -100, 200, -kFrei, kFrei},
    Feldbereich{"Inklination", Arten({Schirm}), 0, 80, -kFrei, kFrei, false, K::Keine, Pult},
    Feldbereich{"Breite", kZweiOrte, -90, 90, -90, 90, false, K::Aequator005},
    Feldbereich{"Laenge", kZweiOrte, -180, 180, -180, 180},
    Feldbereich{"Zonenmeridian", kZweiOrte, -180, 180, -180, 180},
    Feldbereich{"BreiteB", Arten({Biazimut}), -90, 90, -90, 90, false, K::Aequator0049},
    Feldbereich{"LaengeB", Arten({Biazimut}), -180, 180, -180, 180},
    Feldbereich{"WandabweichungB", Arten({Biazimut}), -180, 180, -180, 180, false, K::Wand},
    Feldbereich{"Skalierung", kZweiOrte, 5, 9999, 5, 99000, true},
    Feldbereich{"Kegelneigung", Arten({Hollander}), -90, 175, -175, 175, false, K::Halbkreis},
    Feldbereich{"Kegeloeffnung", Arten({Hollander}), 1, 80, 1, 85},
    Feldbereich{"StundenlinienWinkel", Arten({Sawyer}), 1, 15, 0.5, 15},
    Feldbereich{"Breite", Arten({Sawyer, Peaucellier}), -90, 90, -90, 90, false, K::Aequator0049},
    Feldbereich{"DatumslinienZentrum", Arten({Sawyer}), 0, 900, 0, 900},
    Feldbereich{"PeauAbstand", Arten({Peaucellier}), 10, 120, 0, 300, true},
    Feldbereich{"PeauKonstante", Arten({Peaucellier}), -2.1, 2.1, -2.1, 2.1, false, K::BetragEinHundertstel},
    Feldbereich{"QuadrantGroesse", Arten({Quadrant}), 80, 200, 80, 200, true, K::Keine, Quadrant0},
    Feldbereich{"HabermelZeiger", Arten({Quadrant}), 0, 0, 0, 0, false, K::Keine, Habermel, HabermelZeigerBereich},
    Feldbereich{"Scheibendurchmesser", Arten({Quadrant}), 30, 200, 30, 200, false, K::Keine, Habermel},
    Feldbereich{"Breite", Arten({Quadrant}), -90, 90, -90, 90},
    Feldbereich{"Zylinderzeiger", Arten({Zylinder}), 4, 110, 4, 110, false, K::Keine, Polstab},
    Feldbereich{"Zylinderradius", Arten({Zylinder}), 4, 500, 4, 500, false, K::Keine, Polstab},
    Feldbereich{"ZylZeigerlaenge", Arten({Zylinder}), 4, 110, 4, 110, true, K::Keine, Hirte},
    Feldbereich{"ZylSkalenlaenge", Arten({Zylinder}), 0, 400, 0, 400, true, K::Keine, Hirte},
    Feldbereich{"MaxSchattenlaenge", Arten({Zylinder}), 0, 200, 0, 200, true, K::Keine, Hirte},
    Feldbereich{"HoehenZeigerhoehe", Arten({Hoehenuhr}), 4, 110, 4, 110, true},
    Feldbereich{"HoehenMonatsskala", Arten({Hoehenuhr}), 0, 180, 0, 180, true},
    Feldbereich{"HoehenSkala", Arten({Hoehenuhr}), 0, 260, 0, 260, true},
    Feldbereich{"Ringdurchmesser", Arten({Ring}), 10, 300, 10, 300},
    Feldbereich{"Ringbreite", Arten({Ring}), 4.5, 190, 4.5, 300},
    Feldbereich{"Lochposition", Arten({Ring}), 10, 90, 10, 90},
    Feldbereich{"Beobachterabstand", Arten({Azimut}), 10, 400, 10, 400},
    Feldbereich{"Grundplatte", Arten({Azimut}), 3, 200, 3, 200},
};
// clang-format on

bool Enthaelt(Artenmenge m, Uhrart a) {
    // Artenmenge is a bit set whose bit number equals the Uhrart value; this tests that bit.
    return (m >> static_cast<unsigned>(a)) & 1U;
}

// Returns nothing for an unknown name, or for a field that is neither double nor int, so such
// names pass the check unchecked. Int fields are widened to double for the comparison.
std::optional<double> Wert(const Konfig& k, std::string_view feld) {
    const KonfigFeld* f = FeldSuchen(feld);
    if (!f) {
        return std::nullopt;
    }
    if (const auto* d = std::get_if<double Konfig::*>(&f->zeiger)) {
        return k.**d;
    }
    if (const auto* s = std::get_if<DoubleMitSetzer>(&f->zeiger)) {
        return k.*(s->feld);
    }
    if (const auto* i = std::get_if<int Konfig::*>(&f->zeiger)) {
        return k.**i;
    }
    return std::nullopt;
}

// Called only with names that Wert resolved, so FeldSuchen finds them. A DoubleMitSetzer goes
// through its setter rather than the plain member, and an int field takes the value truncated
// toward zero.
void Setzen(Konfig& k, std::string_view feld, double wert) {
    const KonfigFeld* f = FeldSuchen(feld);
    if (const auto* d = std::get_if<double Konfig::*>(&f->zeiger)) {
        k.** d = wert;
    } else if (const auto* s = std::get_if<DoubleMitSetzer>(&f->zeiger)) {
        s->setzen(k, wert);
    } else if (const auto* i = std::get_if<int Konfig::*>(&f->zeiger)) {
        k.** i = static_cast<int>(wert);
    }
}

// Exact name match against the list of given fields.
bool Gegeben(std::span<const std::string> felder, std::string_view name) {
    return std::find(felder.begin(), felder.end(), name) != felder.end();
}

} // namespace

std::span<const Feldbereich> Feldbereiche() {
    return kBereiche;
}

// The first entry whose name matches and whose kind set contains `art` wins, so order in kBereiche
// matters. For example, "Wandabweichung" for Zylinder reaches only its second entry, and
// "Inklination" for Schirm only the Pult entry. An entry's `gilt` is not a fallback: when it
// fails, FeldbereichePruefen skips the field instead of trying a later entry.
const Feldbereich* FeldbereichFuer(std::string_view feld, Uhrart art) {
    for (const Feldbereich& b : kBereiche) {
        if (b.feld == feld && Enthaelt(b.arten, art)) {
            return &b;
        }
    }
    return nullptr;
}

// Clears *gemeldet on entry so a caller's flag never carries over; only BetragEinHundertstel sets
// it.
double Korrigiert(Korrektur korrektur, double wert, bool* gemeldet) {
    if (gemeldet) {
        *gemeldet = false;
    }
    // A value closer to zero than `grenze` becomes ±`ersatz` with the value's sign, and zero
    // itself, even -0.0, becomes +ersatz. Example: Aequator005 turns 0.003 into 0.0049 and -0.003
    // into -0.0049, while 0.005 stays.
    const auto mindestens = [&](double grenze, double ersatz) {
        return std::fabs(wert) < grenze ? (std::signbit(wert) && wert != 0 ? -ersatz : ersatz) : wert;
    };
    switch (korrektur) {
    case Korrektur::Keine:
        return wert;
    case Korrektur::Wand:
        // A magnitude of 180 or more becomes 179.99999999, which is positive even for -180 or
        // -200.
        return std::fabs(wert) < 180 ? wert : 179.99999999;
    case Korrektur::Aequator005:
        return mindestens(0.005, 0.0049);
    case Korrektur::Aequator0049:
        return mindestens(0.0049, 0.0049);
    case Korrektur::Halbkreis:
        // Negative angles move up by half a turn, so -30 gives 150; positive ones stay.
        return wert < 0 ? wert + 180 : wert;
    case Korrektur::BetragEinHundertstel:
        // Example: 0.005 becomes 0.01 and sets *gemeldet; -0.005 becomes -0.01.
        if (gemeldet) {
            *gemeldet = std::fabs(wert) < 0.01;
        }
        return mindestens(0.01, 0.01);
    }
    return wert;
}

// Looks only at the first Halbkreis entry for `feld`. Text that is wholly a number below 0 and not
// below that entry's min is returned as the number plus 180 at eight decimals; for Kegelneigung
// (min -90), "-30" gives 150. Non-negative, below-min or non-numeric text, and fields without such
// an entry, give nullopt.
std::optional<std::string> VorSetzenKorrigiert(std::string_view feld, std::string_view wert) {
    for (const Feldbereich& b : kBereiche) {
        if (b.feld != feld || b.korrektur != Korrektur::Halbkreis) {
            continue;
        }
        double x = 0;
        const auto [ende, fehler] = std::from_chars(wert.data(), wert.data() + wert.size(), x);
        if (fehler != std::errc() || ende != wert.data() + wert.size() || !(x < 0 && x >= b.min)) {
            return std::nullopt;
        }
        return Str(x + 180, 0, 8);
    }
    return std::nullopt;
}

std::optional<std::string> FeldbereichePruefen(Konfig& k, std::span<const std::string> felder,
                                               std::string* hinweise) {
    const std::optional<Uhrart> art = UhrartVon(k);
    if (!art) {
        return std::nullopt; // the commands say themselves that such a kind cannot be drawn
    }
    // The expert check runs only when Uhrtyp or Expertenmodus was among the given fields, and its
    // error returns before any value is changed.
    if (Gegeben(felder, "Uhrtyp") || Gegeben(felder, "Expertenmodus")) {
        const bool nurExperten = *art == Biazimut || *art == Hollander;
        if (nurExperten && !k.Expertenmodus) {
            return std::string("Uhrtyp=") + k.Uhrtyp +
                   ": this dial kind needs expert mode (--set Expertenmodus=j)";
        }
    }
    // The Habermel dials: the kind dialog derives the gnomon from the diameter, the parameter page the
    // diameter from the gnomon; given both, both stand.
    const bool habermelGesetzt = Gegeben(felder, "Uhrtyp") || Gegeben(felder, "Quadrantart") ||
                                 Gegeben(felder, "HabermelZeiger") || Gegeben(felder, "Scheibendurchmesser");
    // Example: given HabermelZeiger alone, the diameter is derived from it. Given only the
    // diameter, or only Uhrtyp or Quadrantart, the gnomon is derived from the diameter. Given
    // both, neither changes.
    if (*art == Quadrant && k.Quadrantart != 0 && habermelGesetzt) {
        const bool zeiger = Gegeben(felder, "HabermelZeiger");
        const bool durchmesser = Gegeben(felder, "Scheibendurchmesser");
        if (zeiger && !durchmesser) {
            k.Scheibendurchmesser =
                HabermelDurchmesserAusZeiger(k.HabermelZeiger, k.Quadrantart, k.Breite, k.Ekliptikschiefe);
        } else if (!zeiger) {
            k.HabermelZeiger = HabermelZeigerAusDurchmesser(k.Scheibendurchmesser, k.Quadrantart, k.Breite,
                                                            k.Ekliptikschiefe);
        }
    }
    // Fields are checked in the order given. A name with no entry for this kind, or whose entry's
    // condition fails, is skipped.
    for (const std::string& name : felder) {
        const Feldbereich* b = FeldbereichFuer(name, *art);
        if (!b || (b->gilt && !b->gilt(k))) {
            continue;
        }
        const std::optional<double> wert = Wert(k, name);
        if (!wert) {
            continue;
        }
        const Bereich r = b->Verlassen(k);
        // The negated test also rejects NaN. Fields marked `ganz` are printed without decimals in
        // the message.
        if (!(*wert >= r.min && *wert <= r.max)) {
            return name + '=' + Str(*wert, 0, b->ganz ? 0 : 4) + ": outside " +
                   Str(r.min, 0, b->ganz ? 0 : 2) + " .. " + Str(r.max, 0, b->ganz ? 0 : 2) +
                   " on the page of this dial kind";
        }
        bool gemeldet = false;
        const double neu = Korrigiert(b->korrektur, *wert, &gemeldet);
        // The value is written back only when the correction changed it.
        if (neu != *wert) {
            Setzen(k, name, neu);
        }
        // A reported correction appends a resource text and the new value to `hinweise` as one
        // line per field.
        if (gemeldet && hinweise) {
            *hinweise += Ressourcentext(204, k.Sprache) + Str(neu, 6, 4) + "\n";
        }
    }
    return std::nullopt;
}

} // namespace umbrix
