/*
 * Parses and stores settings given as text, such as a `--set Feld=Wert` pair, into the
 * configuration record. Each entry of a constexpr table pairs a field's name with a member
 * pointer, an inclusive range or a set of allowed characters. The bifilar thread coordinates live
 * in a second table that is searched first. FeldSetzen finds the entry, reads the text with
 * locale-free number parsing or a fixed set of truth words, checks it against the entry and writes
 * it through the member pointer. A refused value leaves the record unchanged and comes back as a
 * message.
 */
#include "config/konfig_felder.h"

#include "config/uhrart.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace umbrix {

namespace {

// #name turns the member's own name into the lookup key, so renaming a Konfig member also renames
// the text key that FeldSetzen accepts.
#define UMBRIX_FELD(name)                                                                                    \
    KonfigFeld {                                                                                             \
#name, &Konfig::name                                                                                 \
    }
// The range is inclusive at both ends, as FeldSetzen rejects only values below min or above max.
// Bounds are doubles even for int fields.
#define UMBRIX_ZAHL(name, min, max)                                                                          \
    KonfigFeld {                                                                                             \
#name, &Konfig::name, min, max                                                                       \
    }
// The range is 0..0 because a character field is checked only for membership in `erlaubt`, never
// against min or max.
#define UMBRIX_ZEICHEN(name, erlaubt)                                                                        \
    KonfigFeld {                                                                                             \
#name, &Konfig::name, 0, 0, erlaubt                                                                  \
    }

// One line per field, in the order of the record, with the range the dialogs accept (the widest where
// several dialogs edit a field), narrowed to what the settings file holds where that is less. Two are
// wider: a gnomon only has to be longer than nothing (the drawings keep their own minimum), and the
// umbrella disk takes values that only the construction can judge, as a loaded file may hold them.
// Left out on purpose: DatumslinienAnzahl counts the entries of the date-line table, which every
// construction rebuilds, and a value beyond the table would only do harm; the bifilar thread ends
// BifiP1..BifiP4 are points, not single values: their coordinates follow in a table of their own.
constexpr std::array kFelder{
    UMBRIX_ZAHL(Breite, -90, 90),
    UMBRIX_ZAHL(Laenge, -180, 180),
    UMBRIX_ZAHL(Zonenmeridian, -180, 180),
    UMBRIX_ZAHL(Jahr, 1300, 2500),
    UMBRIX_ZAHL(Sprache, 1, 2),
    UMBRIX_ZAHL(SchiefeUngerundet, 0, 90),
    UMBRIX_ZAHL(Ekliptikschiefe, 0, 90),
    UMBRIX_ZEICHEN(Uhrtyp, kUhrtypBuchstaben),
    UMBRIX_FELD(Schirmuhr),
    KonfigFeld{"Wandabweichung", DoubleMitSetzer{&Konfig::Wandabweichung, &SetzeWandabweichung}, -180, 180},
    UMBRIX_ZAHL(Inklination, 0, 175),
    UMBRIX_ZAHL(Gnomonhoehe, 0.01, 500),
    UMBRIX_ZAHL(Scheibenradius, -1000, 1000),
    UMBRIX_FELD(StundenAn),
    UMBRIX_ZAHL(StundenVon, 0, 24),
    UMBRIX_ZAHL(StundenBis, 0, 24),
    UMBRIX_ZEICHEN(StundenTakt, "01234"),
    UMBRIX_FELD(ZglAn),
    UMBRIX_ZAHL(ZglVon, 0, 24),
    UMBRIX_ZAHL(ZglBis, 0, 24),
    UMBRIX_ZEICHEN(ZglTakt, "01234"),
    UMBRIX_FELD(TemporalAn),
    UMBRIX_ZAHL(TemporalVon, 0, 12),
    UMBRIX_ZAHL(TemporalBis, 0, 12),
    UMBRIX_ZAHL(TemporalTakt, 0, 3),
    UMBRIX_FELD(BabylonAn),
    UMBRIX_ZAHL(BabylonVon, 0, 24),
    UMBRIX_ZAHL(BabylonBis, 0, 24),
    UMBRIX_ZAHL(BabylonTakt, 0, 3),
    UMBRIX_FELD(ItalienAn),
    UMBRIX_ZAHL(ItalienVon, 0, 24),
    UMBRIX_ZAHL(ItalienBis, 0, 24),
    UMBRIX_ZAHL(ItalienTakt, 0, 3),
    UMBRIX_FELD(HoeheAn),
    UMBRIX_ZAHL(HoeheVon, 10, 90),
    UMBRIX_ZAHL(HoeheBis, 10, 90),
    UMBRIX_ZAHL(HoeheTakt, 0, 2),
    UMBRIX_FELD(WahreOrtszeit),
    UMBRIX_FELD(MittlereOrtszeit),
    UMBRIX_FELD(Achterschleife),
    UMBRIX_ZAHL(AchterStunde, 1, 23),
    UMBRIX_ZAHL(AchterMarken, 0, 4),
    UMBRIX_FELD(TemporalVerlaengern),
    UMBRIX_FELD(BisPolstabfuss),
    UMBRIX_FELD(Poldreieck),
    UMBRIX_FELD(GanzzahligeDauer),
    UMBRIX_ZEICHEN(Datumslinienwahl, "0123"),
    UMBRIX_ZAHL(FussX, -1000000, 1000000),
    UMBRIX_ZAHL(FussY, -1000000, 1000000),
    UMBRIX_ZAHL(TextX, -1000000, 1000000),
    UMBRIX_ZAHL(TextY, -1000000, 1000000),
    UMBRIX_ZAHL(Zoom, 0.001, 1000),
    UMBRIX_FELD(FormatA3),
    UMBRIX_FELD(HpglAusgabe),
    UMBRIX_FELD(Gitter),
    UMBRIX_FELD(TabelleAusgeben),
    UMBRIX_ZAHL(Linienbreite, 1, 9),
    UMBRIX_ZAHL(Stiftbreite, 1, 3),
    UMBRIX_FELD(Titel),
    UMBRIX_FELD(HpglDateiname),
    UMBRIX_FELD(Expertenmodus),
    UMBRIX_FELD(KartenOverlay),
    UMBRIX_FELD(ZeitVonB),
    UMBRIX_FELD(PunkteVerbinden),
    UMBRIX_FELD(Grenzen),
    UMBRIX_FELD(Kuestenlinien),
    UMBRIX_FELD(KleinesFenster),
    UMBRIX_ZAHL(FarbLegendenStart, 0, 99),
    UMBRIX_ZAHL(BreiteB, -90, 90),
    UMBRIX_ZAHL(LaengeB, -180, 180),
    UMBRIX_ZAHL(WandabweichungB, -180, 180),
    UMBRIX_ZAHL(Zylinderzeiger, 3, 220),
    UMBRIX_ZAHL(Zylinderradius, 4, 500),
    UMBRIX_ZAHL(ZylSkalenlaenge, 0, 400),
    UMBRIX_ZAHL(ZylZeigerlaenge, 3, 220),
    UMBRIX_ZAHL(HoehenSkala, 0, 260),
    UMBRIX_ZAHL(HoehenMonatsskala, 0, 180),
    UMBRIX_ZAHL(HoehenZeigerhoehe, 3, 220),
    UMBRIX_ZAHL(Skalierung, 5, 99000),
    UMBRIX_ZAHL(QuadrantGroesse, 80, 200),
    UMBRIX_ZAHL(Scheibendurchmesser, 0, 100000),
    UMBRIX_ZAHL(Zylinderart, 0, 2),
    UMBRIX_ZAHL(Quadrantart, 0, 2),
    UMBRIX_ZAHL(ZylStundeVon, 0, 24),
    UMBRIX_ZAHL(ZylStundeBis, 0, 24),
    UMBRIX_ZEICHEN(ZylStundenTakt, "0123"),
    UMBRIX_FELD(ZylDatumslinien),
    UMBRIX_ZAHL(HoehenTemporalVon, 0, 12),
    UMBRIX_ZAHL(HoehenTemporalBis, 0, 12),
    UMBRIX_ZAHL(HoehenTemporalTakt, 0, 3),
    UMBRIX_ZAHL(Kegelneigung, 1, 175),
    UMBRIX_ZAHL(Kegeloeffnung, 1, 86),
    UMBRIX_ZAHL(HollanderArt, 0, 8),
    UMBRIX_FELD(Vertikalvariante),
    UMBRIX_FELD(BVertikal),
    UMBRIX_ZAHL(DatumslinienZentrum, 0, 900),
    UMBRIX_ZAHL(StundenlinienWinkel, 0.5, 15),
    UMBRIX_ZAHL(SawyerArt, 0, 4),
    UMBRIX_ZAHL(SawyerDatumslinien, 1, 3),
    UMBRIX_FELD(SawyerGerade),
    UMBRIX_ZAHL(PeauAbstand, 10, 120),
    UMBRIX_ZAHL(PeauKonstante, -2.1, 2.1),
    UMBRIX_ZAHL(Ringdurchmesser, 10, 300),
    UMBRIX_ZAHL(Ringbreite, 4.5, 300),
    UMBRIX_ZAHL(Lochposition, 10, 90),
    UMBRIX_ZAHL(LochOffset, -23.44, 23.44),
    UMBRIX_ZAHL(LochOffsetPlus, 0, 23.44),
    UMBRIX_ZAHL(LochOffsetMinus, -23.44, 0),
    UMBRIX_ZAHL(Ablenkungsmodus, 0, 2),
    UMBRIX_FELD(MittagHorizontal),
    UMBRIX_FELD(Korrekturanzeige),
    UMBRIX_ZAHL(HabermelZeiger, 1, 100000),
    UMBRIX_FELD(QuadrantGespiegelt),
    UMBRIX_FELD(QuadrantZeitgleichung),
    UMBRIX_FELD(Ortszeitanzeige),
    UMBRIX_FELD(Zonenzeit),
    UMBRIX_FELD(HoehenTemporallinien),
    UMBRIX_FELD(JuniAussen),
    UMBRIX_FELD(Jahresskala),
    UMBRIX_FELD(MitZeitgleichung),
    UMBRIX_FELD(VertikalErgaenzen),
    UMBRIX_FELD(GanzjahrQuadrant),
    UMBRIX_FELD(ZodiakSkala),
    UMBRIX_ZAHL(HoehenGesetz, 0, 3),
    UMBRIX_ZAHL(AzimutArt, 0, 1),
    UMBRIX_ZAHL(Datumsskala, 0, 2),
    UMBRIX_FELD(MitAzimut),
    UMBRIX_ZAHL(BifilarArt, 0, 9),
    UMBRIX_FELD(KlassischMichnik),
    UMBRIX_FELD(Schinkenmodus),
    UMBRIX_ZAHL(MaxSchattenlaenge, 0, 200),
    UMBRIX_ZAHL(Beobachterabstand, 10, 400),
    UMBRIX_ZAHL(Grundplatte, 3, 200),
};

// The coordinates of the bifilar thread ends, "BifiP1.x" .. "BifiP4.z", with the ranges of the
// parameter page (P2 has the height of P1).
struct Punktfeld {
    std::string_view name;
    // A pointer to one of the four point arrays of the record, indexed by achse (0 x, 1 y, 2 z).
    std::array<double, 3> Konfig::*punkt;
    std::size_t achse;
    double min;
    double max;
};

// The z ranges differ: P1 and P2 need a height of at least 5, while P3 and P4 only need 0.5.
constexpr std::array kPunktfelder{
    Punktfeld{"BifiP1.x", &Konfig::BifiP1, 0, -500, 500},
    Punktfeld{"BifiP1.y", &Konfig::BifiP1, 1, -500, 500},
    Punktfeld{"BifiP1.z", &Konfig::BifiP1, 2, 5, 500},
    Punktfeld{"BifiP2.x", &Konfig::BifiP2, 0, -500, 500},
    Punktfeld{"BifiP2.y", &Konfig::BifiP2, 1, -500, 500},
    Punktfeld{"BifiP2.z", &Konfig::BifiP2, 2, 5, 500},
    Punktfeld{"BifiP3.x", &Konfig::BifiP3, 0, -500, 500},
    Punktfeld{"BifiP3.y", &Konfig::BifiP3, 1, -500, 500},
    Punktfeld{"BifiP3.z", &Konfig::BifiP3, 2, 0.5, 500},
    Punktfeld{"BifiP4.x", &Konfig::BifiP4, 0, -500, 500},
    Punktfeld{"BifiP4.y", &Konfig::BifiP4, 1, -500, 500},
    Punktfeld{"BifiP4.z", &Konfig::BifiP4, 2, 0.5, 500},
};

#undef UMBRIX_ZAHL
#undef UMBRIX_ZEICHEN
#undef UMBRIX_FELD

// Example: Unpassend("Jahr", "abc", "whole number") gives: bad value for Jahr (whole number
// expected): "abc".
std::string Unpassend(std::string_view name, std::string_view wert, std::string_view erwartet) {
    std::string s = "bad value for ";
    s += name;
    s += " (";
    s += erwartet;
    s += " expected): \"";
    s += wert;
    s += '"';
    return s;
}

// Whole text must be the number; from_chars knows no locale, so the decimal separator is always a point.
template <typename T>
std::optional<T> ZahlLesen(std::string_view text) {
    T wert{};
    const char* ende = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), ende, wert);
    // p != ende refuses trailing text. "12abc" and, for an int, "1.5" both stop early. A leading
    // '+' or a space is refused because from_chars does not take them. An overflowing value sets
    // result_out_of_range and is refused as well.
    if (text.empty() || ec != std::errc{} || p != ende) {
        return std::nullopt;
    }
    return wert;
}

// Shortest text that reads back as `x`, never in the C locale.
std::string ZahlText(double x) {
    // 32 bytes hold the shortest round-trip form of any double; r.ptr marks the end of what was
    // written, so 0.01 gives "0.01" and 1000000 gives "1000000".
    char puffer[32];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, x);
    return std::string(puffer, r.ptr);
}

// Example: Bereich(1300, 2500) gives "number from 1300 to 2500". The int path in FeldSetzen puts
// "whole " in front.
std::string Bereich(double min, double max) {
    return "number from " + ZahlText(min) + " to " + ZahlText(max);
}

std::optional<double> EndlicheZahlLesen(std::string_view text) {
    const auto wert = ZahlLesen<double>(text);
    // from_chars also reads "inf" and "nan". NaN would pass every range check, since both `<` and
    // `>` are false for it, so non-finite values are refused here.
    if (!wert || !std::isfinite(*wert)) {
        return std::nullopt;
    }
    return wert;
}

// Folds only ASCII A..Z; texts of different length never match, because ranges::equal compares
// sizes.
bool GleichOhneGross(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        const auto klein = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return klein(x) == klein(y);
    });
}

// Accepts j, true, 1 or n, false, 0 in any letter case, so "TRUE" and "N" are taken while "yes" or
// an empty text gives nothing.
std::optional<bool> WahrheitswertLesen(std::string_view text) {
    for (std::string_view ja : {"j", "true", "1"}) {
        if (GleichOhneGross(text, ja)) {
            return true;
        }
    }
    for (std::string_view nein : {"n", "false", "0"}) {
        if (GleichOhneGross(text, nein)) {
            return false;
        }
    }
    return std::nullopt;
}

// Merges the lambdas passed to it into one overload set, so std::visit calls the one whose
// parameter matches the alternative held in the variant.
template <class... Fs>
struct Ueberladen : Fs... {
    using Fs::operator()...;
};
// Spelled out for compilers without deduction of aggregate templates (clang before 17).
template <class... Fs>
Ueberladen(Fs...) -> Ueberladen<Fs...>;

} // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const KonfigFeld> KonfigFelder() {
    return kFelder;
}

// Linear, case-sensitive search by exact name. The bifilar coordinates are not in this table and
// are not found here.
const KonfigFeld* FeldSuchen(std::string_view name) {
    const auto it = std::ranges::find(kFelder, name, &KonfigFeld::name);
    return it == kFelder.end() ? nullptr : &*it;
}

std::optional<std::string> FeldSetzen(Konfig& k, std::string_view name, std::string_view wert) {
    // The point table is searched first, so names like "BifiP1.x" never reach the main lookup.
    if (const auto p = std::ranges::find(kPunktfelder, name, &Punktfeld::name); p != kPunktfelder.end()) {
        const auto d = EndlicheZahlLesen(wert);
        if (!d) {
            return Unpassend(name, wert, "finite number");
        }
        if (*d < p->min || *d > p->max) {
            return Unpassend(name, wert, Bereich(p->min, p->max));
        }
        (k.*(p->punkt))[p->achse] = *d;
        return std::nullopt;
    }
    const KonfigFeld* feld = FeldSuchen(name);
    if (feld == nullptr) {
        return "unknown field: \"" + std::string(name) + '"';
    }
    // Dispatches on the kind of member pointer the entry holds; each branch parses, checks and
    // writes, or returns the message before writing anything.
    return std::visit(Ueberladen{
                          [&](double Konfig::*z) -> std::optional<std::string> {
                              const auto d = EndlicheZahlLesen(wert);
                              if (!d) {
                                  return Unpassend(name, wert, "finite number");
                              }
                              if (*d < feld->min || *d > feld->max) {
                                  return Unpassend(name, wert, Bereich(feld->min, feld->max));
                              }
                              k.*z = *d;
                              return std::nullopt;
                          },
                          [&](DoubleMitSetzer z) -> std::optional<std::string> {
                              const auto d = EndlicheZahlLesen(wert);
                              if (!d) {
                                  return Unpassend(name, wert, "finite number");
                              }
                              // For Wandabweichung, "180" or "-180" passes this check, and the
                              // setter then stores 179.99999999.
                              if (*d < feld->min || *d > feld->max) {
                                  return Unpassend(name, wert, Bereich(feld->min, feld->max));
                              }
                              z.setzen(k, *d);
                              return std::nullopt;
                          },
                          [&](int Konfig::*z) -> std::optional<std::string> {
                              // Whole numbers only: "3.0" is refused, because the parse stops at
                              // the point.
                              const auto i = ZahlLesen<int>(wert);
                              if (!i) {
                                  return Unpassend(name, wert, "whole number");
                              }
                              // The int is compared with the double bounds, so for HoeheVon 9 is
                              // refused and 10 taken.
                              if (*i < feld->min || *i > feld->max) {
                                  return Unpassend(name, wert, "whole " + Bereich(feld->min, feld->max));
                              }
                              k.*z = *i;
                              return std::nullopt;
                          },
                          [&](bool Konfig::*z) -> std::optional<std::string> {
                              const auto b = WahrheitswertLesen(wert);
                              if (!b) {
                                  return Unpassend(name, wert, "j/n/true/false/1/0");
                              }
                              k.*z = *b;
                              return std::nullopt;
                          },
                          [&](char Konfig::*z) -> std::optional<std::string> {
                              // Exactly one byte: an empty text or "12" is refused before the
                              // allowed set is looked at.
                              if (wert.size() != 1) {
                                  return Unpassend(name, wert, "one character");
                              }
                              // Example: StundenTakt "5" is refused because it is not in "01234",
                              // while "3" is stored as the character '3'.
                              if (feld->zeichen.find(wert.front()) == std::string_view::npos) {
                                  return Unpassend(name, wert, "one of " + std::string(feld->zeichen));
                              }
                              k.*z = wert.front();
                              return std::nullopt;
                          },
                          [&](std::string Konfig::*z) -> std::optional<std::string> {
                              // Text fields take any value, including an empty one, with no check.
                              k.*z = std::string(wert);
                              return std::nullopt;
                          },
                      },
                      feld->zeiger);
}

} // namespace umbrix
