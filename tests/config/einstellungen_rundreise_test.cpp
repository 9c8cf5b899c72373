// Whatever the record holds, the settings file written for it reads back: random values within every
// field's range come back unchanged, and values beyond what the file can hold are written so that the
// file still reads without a message.
#include "config/einstellungen.h"
#include "config/konfig_felder.h"
#include "config/textdatei.h"
#include "support/rueckfragen_attrappe.h"
#include "support/temp_ordner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <string_view>

namespace umbrix {
namespace {

using test::RueckfragenAttrappe;
using test::TempOrdner;

// Every field the file holds, with the decimals it is written with (0 for whole numbers, characters
// and flags).
struct Dateifeld {
    // The name is the one passed to FeldSuchen and FeldSetzen.
    std::string_view name;
    // These are the decimals the file keeps. Random values are drawn on this grid, so writing and
    // reading leave them unchanged.
    int stellen;
};

// Fields are set in this order in each round, and every name here must be found by FeldSuchen.
constexpr Dateifeld kDateifelder[] = {
    {"Breite", 6},
    {"Laenge", 6},
    {"Zonenmeridian", 2},
    {"Jahr", 0},
    {"Sprache", 0},
    {"Uhrtyp", 0},
    {"Schirmuhr", 0},
    {"Wandabweichung", 6},
    {"Inklination", 6},
    {"Gnomonhoehe", 2},
    {"Scheibenradius", 6},
    {"StundenAn", 0},
    {"StundenVon", 0},
    {"StundenBis", 0},
    {"StundenTakt", 0},
    {"ZglAn", 0},
    {"ZglVon", 0},
    {"ZglBis", 0},
    {"ZglTakt", 0},
    {"TemporalAn", 0},
    {"TemporalVon", 0},
    {"TemporalBis", 0},
    {"TemporalTakt", 0},
    {"BabylonAn", 0},
    {"BabylonVon", 0},
    {"BabylonBis", 0},
    {"BabylonTakt", 0},
    {"ItalienAn", 0},
    {"ItalienVon", 0},
    {"ItalienBis", 0},
    {"ItalienTakt", 0},
    {"HoeheAn", 0},
    {"HoeheVon", 0},
    {"HoeheBis", 0},
    {"HoeheTakt", 0},
    {"WahreOrtszeit", 0},
    {"MittlereOrtszeit", 0},
    {"Achterschleife", 0},
    {"AchterStunde", 0},
    {"AchterMarken", 0},
    {"TemporalVerlaengern", 0},
    {"BisPolstabfuss", 0},
    {"Poldreieck", 0},
    {"GanzzahligeDauer", 0},
    {"Datumslinienwahl", 0},
    {"Linienbreite", 0},
    {"Expertenmodus", 0},
    {"KartenOverlay", 0},
    {"Grenzen", 0},
    {"Kuestenlinien", 0},
    {"KleinesFenster", 0},
    {"BreiteB", 2},
    {"LaengeB", 2},
    {"WandabweichungB", 6},
    {"Zylinderzeiger", 2},
    {"Zylinderradius", 2},
    {"ZylSkalenlaenge", 0},
    {"ZylZeigerlaenge", 0},
    {"HoehenSkala", 0},
    {"HoehenMonatsskala", 0},
    {"HoehenZeigerhoehe", 0},
    {"Skalierung", 0},
    {"QuadrantGroesse", 0},
    {"Scheibendurchmesser", 1},
    {"Zylinderart", 0},
    {"Quadrantart", 0},
    {"ZylStundeVon", 0},
    {"ZylStundeBis", 0},
    {"ZylStundenTakt", 0},
    {"HoehenTemporalVon", 0},
    {"HoehenTemporalBis", 0},
    {"HoehenTemporalTakt", 0},
    {"Kegelneigung", 6},
    {"Kegeloeffnung", 6},
    {"HollanderArt", 0},
    {"Vertikalvariante", 0},
    {"BVertikal", 0},
    {"DatumslinienZentrum", 1},
    {"StundenlinienWinkel", 2},
    {"SawyerArt", 0},
    {"SawyerGerade", 0},
    {"PeauAbstand", 0},
    {"PeauKonstante", 4},
    {"Ringdurchmesser", 2},
    {"Ringbreite", 2},
    {"Lochposition", 1},
    {"LochOffset", 2},
    {"LochOffsetPlus", 2},
    {"LochOffsetMinus", 2},
    {"Ablenkungsmodus", 0},
    {"MittagHorizontal", 0},
    {"HabermelZeiger", 1},
    {"QuadrantGespiegelt", 0},
    {"QuadrantZeitgleichung", 0},
    {"JuniAussen", 0},
    {"Jahresskala", 0},
    {"MitZeitgleichung", 0},
    {"VertikalErgaenzen", 0},
    {"GanzjahrQuadrant", 0},
    {"ZodiakSkala", 0},
    {"HoehenGesetz", 0},
    {"AzimutArt", 0},
    {"Datumsskala", 0},
};

// Fields the file does not hold (derived, drawing state, or kept elsewhere), and the three flags of
// the time system, which the file holds as one choice.
constexpr std::string_view kNichtInDatei[] = {
    "SchiefeUngerundet",
    "Ekliptikschiefe",
    "FussX",
    "FussY",
    "TextX",
    "TextY",
    "Zoom",
    "FormatA3",
    "HpglAusgabe",
    "Gitter",
    "TabelleAusgeben",
    "Stiftbreite",
    "Titel",
    "HpglDateiname",
    "FarbLegendenStart",
    "BifilarArt",
    "KlassischMichnik",
    "Schinkenmodus",
    "MaxSchattenlaenge",
    "ZylDatumslinien",
    "ZeitVonB",
    "PunkteVerbinden",
    "Korrekturanzeige",
    "SawyerDatumslinien",
    "MitAzimut",
    "Beobachterabstand",
    "Grundplatte",
};
// The file holds these three flags as one choice, so the round trip draws that choice separately
// and compares it through Zeitsystem.
constexpr std::string_view kZeitsystem[] = {"Ortszeitanzeige", "Zonenzeit", "HoehenTemporallinien"};

// Sub-kinds the file keeps only with their own dial kind.
bool Gehalten(const Konfig& k, std::string_view name) {
    // Quadrantart and Zylinderart are compared only for a non-umbrella dial of their own kind. For
    // any other dial, what comes back for them is not checked.
    if (name == "Quadrantart") {
        return k.Uhrtyp == 'q' && !k.Schirmuhr;
    }
    if (name == "Zylinderart") {
        return k.Uhrtyp == 'z' && !k.Schirmuhr;
    }
    return true;
}

int Zeitsystem(const Konfig& k) {
    // Maps the flags to 0, 1 or 2, with HoehenTemporallinien taking precedence over Zonenzeit.
    return k.HoehenTemporallinien ? 2 : (k.Zonenzeit ? 1 : 0);
}

std::string Text(double x) {
    char puffer[32];
    // std::to_chars without a format gives the shortest text that reads back to the same double,
    // so 12.5 becomes "12.5", and two values compare equal as text only when the doubles are
    // equal.
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, x);
    return std::string(puffer, r.ptr);
}

// A whole number from `von` to `bis`; the generator's output is fixed by the standard, so this is the
// same on every platform.
std::int64_t Zufall(std::mt19937_64& g, std::int64_t von, std::int64_t bis) {
    // For example, von -3 and bis 3 give g() % 7 in 0..6, shifted to -3..3. bis must not be below
    // von.
    return von + static_cast<std::int64_t>(g() % static_cast<std::uint64_t>(bis - von + 1));
}

// A random value within the field's range, on the grid of the decimals the file keeps, as text.
std::string ZufallsWert(std::mt19937_64& g, const KonfigFeld& f, int stellen) {
    // The branch is chosen by the member pointer type in f.zeiger.
    return std::visit(
        [&](auto z) -> std::string {
            using Z = decltype(z);
            if constexpr (std::is_same_v<Z, bool Konfig::*>) {
                // Flags are written as j or n in the file's own letters.
                return Zufall(g, 0, 1) ? "j" : "n";
            } else if constexpr (std::is_same_v<Z, char Konfig::*>) {
                // A character is drawn only from the field's allowed characters in f.zeichen.
                return std::string(1, f.zeichen[static_cast<std::size_t>(
                                          Zufall(g, 0, static_cast<std::int64_t>(f.zeichen.size()) - 1))]);
            } else if constexpr (std::is_same_v<Z, int Konfig::*>) {
                return std::to_string(
                    Zufall(g, static_cast<std::int64_t>(f.min), static_cast<std::int64_t>(f.max)));
            } else if constexpr (std::is_same_v<Z, std::string Konfig::*>) {
                // String fields always get the empty value.
                return "";
            } else {
                // Scales the range to whole steps of 10^-stellen. For -90..90 with 6 decimals, n
                // runs from -90000000 to 90000000, and n = 12345678 gives 12.345678. ceil and
                // floor keep both ends inside the range.
                const double teil = std::pow(10.0, stellen);
                const auto n = Zufall(g, static_cast<std::int64_t>(std::ceil(f.min * teil)),
                                      static_cast<std::int64_t>(std::floor(f.max * teil)));
                return Text(static_cast<double>(n) / teil);
            }
        },
        f.zeiger);
}

// Reads a field back as text for comparing two records. Doubles go through Text, so even the
// smallest difference shows.
std::string Wert(const Konfig& k, const KonfigFeld& f) {
    return std::visit(
        [&](auto z) -> std::string {
            using Z = decltype(z);
            if constexpr (std::is_same_v<Z, DoubleMitSetzer>) {
                // DoubleMitSetzer carries its member pointer in feld.
                return Text(k.*z.feld);
            } else if constexpr (std::is_same_v<Z, double Konfig::*>) {
                return Text(k.*z);
            } else if constexpr (std::is_same_v<Z, std::string Konfig::*>) {
                return k.*z;
            } else if constexpr (std::is_same_v<Z, char Konfig::*>) {
                return std::string(1, k.*z);
            } else {
                // This branch covers int and bool members, and a bool prints as 0 or 1.
                return std::to_string(k.*z);
            }
        },
        f.zeiger);
}

// Writes `k` as a file and reads it into a fresh start record; no message may come up.
Konfig Rundreise(const Konfig& k, const std::filesystem::path& pfad, std::string& meldungen) {
    RueckfragenAttrappe rf;
    // Writing must succeed, and reading the file into a fresh start record must report Gelesen.
    EXPECT_TRUE(ZeilenSchreiben(pfad, EinstellungenAufbauen(k, false, {}, rf)));
    Konfig wieder = KonfigStart();
    EXPECT_EQ(EinstellungenLesen(wieder, pfad, true, true, rf).ergebnis, Leseergebnis::Gelesen);
    // The double's log collects every message from building and reading, and callers expect it to
    // be empty.
    meldungen = rf.Protokoll();
    return wieder;
}

TEST(EinstellungenRundreise, EveryFieldIsListedAsHeldOrNot) {
    // A field in none of the three lists fails here, so any new field in KonfigFelder needs a
    // decision about the settings file.
    for (const KonfigFeld& f : KonfigFelder()) {
        const auto gleich = [&](std::string_view n) { return n == f.name; };
        const bool gehalten =
            std::ranges::any_of(kDateifelder, [&](const Dateifeld& d) { return d.name == f.name; });
        EXPECT_TRUE(gehalten || std::ranges::any_of(kNichtInDatei, gleich) ||
                    std::ranges::any_of(kZeitsystem, gleich))
            << f.name << ": say whether the settings file holds it";
    }
}

TEST(EinstellungenRundreise, RandomValuesInRangeComeBack) {
    // The seed is fixed, and mt19937_64 output is fixed by the standard, so every run draws the
    // same 200 records.
    std::mt19937_64 zufall(20240621);
    TempOrdner ordner;
    for (int runde = 0; runde < 200; ++runde) {
        SCOPED_TRACE("round " + std::to_string(runde));
        Konfig k = KonfigStart();
        std::string gesetzt; // for the failure output
        for (const Dateifeld& d : kDateifelder) {
            // A name that FeldSuchen does not know stops the round at once.
            const KonfigFeld* f = FeldSuchen(d.name);
            ASSERT_NE(f, nullptr) << d.name;
            std::string text = ZufallsWert(zufall, *f, d.stellen);
            // Text gives "0" for 0.0 and "-0" for -0.0, so both zero spellings are replaced.
            if ((d.name == "Breite" || d.name == "BreiteB") && (text == "0" || text == "-0")) {
                text = "1"; // a latitude of 0 is read as 0.000001 on purpose
            }
            // FeldSetzen returns no message for an accepted value, and a refusal here means the
            // draw left the field's range.
            ASSERT_EQ(FeldSetzen(k, d.name, text), std::nullopt) << "a value in range is accepted";
            gesetzt += std::string(d.name) + "=" + text + " ";
        }
        // Exactly one of the three time-system flags ends up set, matching the single choice in
        // the file.
        const int zeitsystem = static_cast<int>(Zufall(zufall, 0, 2));
        k.HoehenTemporallinien = zeitsystem == 2;
        k.Zonenzeit = zeitsystem == 1;
        k.Ortszeitanzeige = zeitsystem == 0;

        std::string meldungen;
        const Konfig wieder = Rundreise(k, ordner / "rundreise.umx", meldungen);
        // Any message during the round trip fails the round, and all set values are printed.
        EXPECT_EQ(meldungen, "") << gesetzt;
        for (const Dateifeld& d : kDateifelder) {
            const KonfigFeld& f = *FeldSuchen(d.name);
            // Each held field must read back as exactly the text it was set with.
            if (Gehalten(k, d.name)) {
                EXPECT_EQ(Wert(wieder, f), Wert(k, f)) << d.name << "\n" << gesetzt;
            }
        }
        EXPECT_EQ(Zeitsystem(wieder), zeitsystem);
        // Stops after the first failing round, so one fault is not reported 200 times.
        if (HasFailure()) {
            break;
        }
    }
}

// Each case sets a value the file cannot hold and checks what is read back, while the file still
// reads without a message. AchterMarken 12 returns 5, Uhrtyp 's' returns a plain 'v' dial, a NaN
// gnomon returns 35, a latitude of 1e300 returns 90, and an hour of 30 returns 24.
TEST(EinstellungenRundreise, ValuesTheFileCannotHoldStillReadBack) {
    const struct {
        const char* name;
        std::function<void(Konfig&)> setzen;
        std::function<bool(const Konfig&)> gelesen; // what the file gave back
    } faelle[] = {
        {"two-digit analemma marks", [](Konfig& k) { k.AchterMarken = 12; },
         [](const Konfig& k) { return k.AchterMarken == 5; }},
        {"two-digit Babylonian interval keeps the later choices in place",
         [](Konfig& k) {
             // BabylonTakt 12 reads back as 9 while ItalienTakt, stored after it, still reads 2,
             // so the two-digit value does not shift the following fields.
             k.BabylonTakt = 12;
             k.ItalienTakt = 2;
         },
         [](const Konfig& k) { return k.BabylonTakt == 9 && k.ItalienTakt == 2; }},
        {"negative line width", [](Konfig& k) { k.Linienbreite = -3; },
         [](const Konfig& k) { return k.Linienbreite == 0; }},
        {"line break as dial kind", [](Konfig& k) { k.Uhrtyp = '\n'; },
         [](const Konfig& k) { return k.Uhrtyp == 'v'; }},
        {"umbrella letter as dial kind", [](Konfig& k) { k.Uhrtyp = 's'; },
         [](const Konfig& k) { return k.Uhrtyp == 'v' && !k.Schirmuhr; }},
        {"interval character beyond the choices", [](Konfig& k) { k.StundenTakt = 'x'; },
         [](const Konfig& k) { return k.StundenTakt == '0'; }},
        {"carriage return as cylinder interval", [](Konfig& k) { k.ZylStundenTakt = '\r'; },
         [](const Konfig& k) { return k.ZylStundenTakt == '0'; }},
        {"gnomon that is no number", [](Konfig& k) { k.Gnomonhoehe = std::nan(""); },
         [](const Konfig& k) { return k.Gnomonhoehe == 35; }},
        {"latitude beyond the pole", [](Konfig& k) { k.Breite = 1e300; },
         [](const Konfig& k) { return k.Breite == 90; }},
        {"flat cone", [](Konfig& k) { k.Kegelneigung = 0.5; },
         [](const Konfig& k) { return k.Kegelneigung == 1; }},
        {"hour beyond the day", [](Konfig& k) { k.ZglBis = 30; },
         [](const Konfig& k) { return k.ZglBis == 24; }},
        {"negative ring width", [](Konfig& k) { k.Ringbreite = -80; },
         [](const Konfig& k) { return k.Ringbreite == 0; }},
        {"date line with a line break and a marker",
         [](Konfig& k) {
             // The CRLF inside the date line comes back as two spaces, so the entry stays on one
             // line together with the text [Farben].
             k.Datumslinienwahl = '2';
             k.EigeneDatumslinien = {"21/03\r\n[Farben]"};
         },
         [](const Konfig& k) { return k.EigeneDatumslinien == std::vector<std::string>{"21/03  [Farben]"}; }},
    };
    TempOrdner ordner;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Konfig k = KonfigStart();
        f.setzen(k);
        std::string meldungen;
        const Konfig wieder = Rundreise(k, ordner / "grenzen.umx", meldungen);
        EXPECT_EQ(meldungen, "");
        EXPECT_TRUE(f.gelesen(wieder));
    }
}

} // namespace
} // namespace umbrix
