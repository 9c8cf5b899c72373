/*
 * Checks the configuration's start values, its reset, the wall-declination rule, the name registry
 * and the text parser FeldSetzen. The Vorgabe tables serve twice: PruefeVorgaben compares each
 * member of a fresh KonfigStart with its literal, and PruefeZuordnung checks that the registry
 * entry of each name points at that same member. Wert reads any registered field back as text
 * through the registry, so the parser tests can compare a field before and after a set regardless
 * of its type. Each test starts from its own KonfigStart, so no case sees another's changes.
 */
#include "config/konfig.h"
#include "config/konfig_felder.h"

#include <charconv>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <string_view>
#include <variant>

namespace umbrix {
namespace {

// Start values are literals in the program, so they compare exactly.
template <typename T>
struct Vorgabe {
    // Name as the registry knows it; looked up with FeldSuchen in PruefeZuordnung.
    const char* feld;
    // Member pointer of the expected type; a registry entry of another type leaves
    // PruefeZuordnung's pointer null and fails the match.
    T Konfig::*zeiger;
    T erwartet;
};

// Plain double members and those registered with a setter are both listed here, since
// PruefeZuordnung accepts either form for doubles.
const Vorgabe<double> kDoubleVorgaben[] = {
    {"Breite", &Konfig::Breite, 47.251315},
    {"Laenge", &Konfig::Laenge, -9.590825},
    {"Zonenmeridian", &Konfig::Zonenmeridian, -15},
    {"Wandabweichung", &Konfig::Wandabweichung, -11.7},
    {"Inklination", &Konfig::Inklination, 25.4589},
    {"Gnomonhoehe", &Konfig::Gnomonhoehe, 35},
    {"Scheibenradius", &Konfig::Scheibenradius, 0.35},
    {"Zoom", &Konfig::Zoom, 1.0},
};

// Jahr 2020 here is the year whose tables YearTablesOfTheStartYear expects in the start config.
const Vorgabe<int> kIntVorgaben[] = {
    {"Jahr", &Konfig::Jahr, 2020},
    {"Sprache", &Konfig::Sprache, 1},
    {"StundenVon", &Konfig::StundenVon, 8},
    {"StundenBis", &Konfig::StundenBis, 19},
    {"ZglVon", &Konfig::ZglVon, 9},
    {"ZglBis", &Konfig::ZglBis, 17},
    {"TemporalVon", &Konfig::TemporalVon, 1},
    {"TemporalBis", &Konfig::TemporalBis, 11},
    {"TemporalTakt", &Konfig::TemporalTakt, 0},
    {"BabylonVon", &Konfig::BabylonVon, 0},
    {"BabylonBis", &Konfig::BabylonBis, 20},
    {"BabylonTakt", &Konfig::BabylonTakt, 0},
    {"ItalienVon", &Konfig::ItalienVon, 5},
    {"ItalienBis", &Konfig::ItalienBis, 24},
    {"ItalienTakt", &Konfig::ItalienTakt, 1},
    {"HoeheVon", &Konfig::HoeheVon, 20},
    {"HoeheBis", &Konfig::HoeheBis, 70},
    {"HoeheTakt", &Konfig::HoeheTakt, 1},
    {"AchterStunde", &Konfig::AchterStunde, 13},
    {"AchterMarken", &Konfig::AchterMarken, 1},
    {"Linienbreite", &Konfig::Linienbreite, 1},
    {"Stiftbreite", &Konfig::Stiftbreite, 1},
};

// Bools read back through Wert as "1" or "0", since they go through std::to_string.
const Vorgabe<bool> kBoolVorgaben[] = {
    {"Schirmuhr", &Konfig::Schirmuhr, false},
    {"StundenAn", &Konfig::StundenAn, true},
    {"ZglAn", &Konfig::ZglAn, false},
    {"TemporalAn", &Konfig::TemporalAn, false},
    {"BabylonAn", &Konfig::BabylonAn, false},
    {"ItalienAn", &Konfig::ItalienAn, false},
    {"HoeheAn", &Konfig::HoeheAn, false},
    {"WahreOrtszeit", &Konfig::WahreOrtszeit, true},
    {"MittlereOrtszeit", &Konfig::MittlereOrtszeit, false},
    {"Achterschleife", &Konfig::Achterschleife, true},
    {"TemporalVerlaengern", &Konfig::TemporalVerlaengern, true},
    {"BisPolstabfuss", &Konfig::BisPolstabfuss, false},
    {"Poldreieck", &Konfig::Poldreieck, false},
    {"GanzzahligeDauer", &Konfig::GanzzahligeDauer, false},
    {"FormatA3", &Konfig::FormatA3, false},
    {"Gitter", &Konfig::Gitter, false},
    {"TabelleAusgeben", &Konfig::TabelleAusgeben, false},
};

// Chars hold single characters, including digit choices such as '1' for StundenTakt, not the
// numbers themselves.
const Vorgabe<char> kCharVorgaben[] = {
    {"Uhrtyp", &Konfig::Uhrtyp, 'v'},
    {"StundenTakt", &Konfig::StundenTakt, '1'},
    {"ZglTakt", &Konfig::ZglTakt, '0'},
    {"Datumslinienwahl", &Konfig::Datumslinienwahl, '0'},
};

// Both text fields start empty.
const Vorgabe<std::string> kTextVorgaben[] = {
    {"Titel", &Konfig::Titel, ""},
    {"HpglDateiname", &Konfig::HpglDateiname, ""},
};

// N is deduced from the array reference, so each table is walked whole without a separate count.
template <typename T, std::size_t N>
void PruefeVorgaben(const Konfig& k, const Vorgabe<T> (&zeilen)[N]) {
    for (const auto& z : zeilen) {
        EXPECT_EQ(k.*z.zeiger, z.erwartet) << z.feld;
    }
}

TEST(KonfigStart, StartValues) {
    const Konfig k = KonfigStart();
    PruefeVorgaben(k, kDoubleVorgaben);
    PruefeVorgaben(k, kIntVorgaben);
    PruefeVorgaben(k, kBoolVorgaben);
    PruefeVorgaben(k, kCharVorgaben);
    PruefeVorgaben(k, kTextVorgaben);
    // The start config carries exactly one custom date line, stored as display text with the date
    // and its name.
    ASSERT_EQ(k.EigeneDatumslinien.size(), 1u);
    EXPECT_EQ(k.EigeneDatumslinien[0], "21/03    ( 21. März )");
    // Pen colours start as the standard set; the reset test below relies on them surviving a
    // reset.
    EXPECT_EQ(k.Stiftfarben, StandardStiftfarben());
}

TEST(KonfigStart, YearTablesOfTheStartYear) {
    const Konfig k = KonfigStart();
    // The obliquity used for drawing is the rounded 23.44, while the unrounded value is kept
    // apart, here about 23.4367.
    EXPECT_DOUBLE_EQ(k.Ekliptikschiefe, 23.44);
    EXPECT_NEAR(k.SchiefeUngerundet, 23.4367, 5e-4);
    const Jahrestabellen t = Schiefentabelle(2020);
    // The declination and zodiac tables equal those Schiefentabelle builds for 2020, the start
    // Jahr.
    EXPECT_EQ(k.Deklinationstabelle, t.Deklinationstabelle);
    EXPECT_EQ(k.Tierkreisdeklination, t.Tierkreisdeklination);
}

TEST(KonfigZuruecksetzen, RestoresFieldsButKeepsPenColours) {
    Konfig k = KonfigStart();
    // Pen 3 and several other fields are changed before the reset, so each can be told apart from
    // its start value afterwards.
    k.Stiftfarben[3] = Farbe{1, 2, 3};
    k.Breite = 10;
    k.StundenTakt = '4';
    k.Titel = "Test";
    k.EigeneDatumslinien.clear();
    KonfigZuruecksetzen(k);
    // Pen colours are the one thing the reset leaves as they were; everything else checked returns
    // to its start value, including the cleared date-line list.
    EXPECT_EQ(k.Stiftfarben[3], (Farbe{1, 2, 3}));
    EXPECT_EQ(k.Breite, 47.251315);
    EXPECT_EQ(k.StundenTakt, '1');
    EXPECT_EQ(k.Titel, "");
    EXPECT_EQ(k.EigeneDatumslinien.size(), 1u);
}

TEST(SetzeWandabweichung, MagnitudeOf180OrMoreBecomesJustBelowNorth) {
    // Every input whose magnitude is 180 or more, and NaN, is stored as this value just short of
    // 180, with a positive sign even when the input was negative.
    constexpr double kErsatz = 179.99999999;
    const struct {
        const char* fall;
        double eingabe;
        double gespeichert;
    } faelle[] = {
        {"exactly north", 180, kErsatz},
        {"exactly north from the east", -180, kErsatz},
        {"beyond north", 200, kErsatz},
        {"far negative", -1000, kErsatz},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), kErsatz},
        {"just west of north", 179.5, 179.5},
        {"just east of north", -179.5, -179.5},
        {"south", 0, 0},
    };
    for (const auto& f : faelle) {
        Konfig k = KonfigStart();
        SetzeWandabweichung(k, f.eingabe);
        EXPECT_EQ(k.Wandabweichung, f.gespeichert) << f.fall;
    }
}

// The registry must map every name to the member of that name (a slip would write the wrong field).
template <typename T, std::size_t N>
void PruefeZuordnung(const Vorgabe<T> (&zeilen)[N]) {
    for (const auto& z : zeilen) {
        const KonfigFeld* feld = FeldSuchen(z.feld);
        ASSERT_NE(feld, nullptr) << z.feld;
        // Stays null unless the entry holds a pointer of type T, so a name registered under
        // another type fails the comparison below.
        T Konfig::*zeiger = nullptr;
        if (const auto* p = std::get_if<T Konfig::*>(&feld->zeiger)) {
            zeiger = *p;
        }
        // Only doubles may also be registered as DoubleMitSetzer; the member is then its feld.
        if constexpr (std::is_same_v<T, double>) {
            if (const auto* p = std::get_if<DoubleMitSetzer>(&feld->zeiger)) {
                zeiger = p->feld;
            }
        }
        EXPECT_TRUE(zeiger == z.zeiger) << z.feld << " is registered for another member or type";
    }
}

TEST(KonfigFelder, NamesMapToTheirMembers) {
    PruefeZuordnung(kDoubleVorgaben);
    PruefeZuordnung(kIntVorgaben);
    PruefeZuordnung(kBoolVorgaben);
    PruefeZuordnung(kCharVorgaben);
    PruefeZuordnung(kTextVorgaben);
}

TEST(KonfigFelder, NamesAndMembersAreUnique) {
    const auto felder = KonfigFelder();
    // Every pair of entries is compared once, j running after i, so the check grows with the
    // square of the registry size.
    for (std::size_t i = 0; i < felder.size(); ++i) {
        for (std::size_t j = i + 1; j < felder.size(); ++j) {
            EXPECT_NE(felder[i].name, felder[j].name) << "registered twice";
            // std::visit on two variants calls the lambda with both alternatives; only matching
            // alternatives can share a member.
            const bool gleichesMitglied = std::visit(
                [](auto a, auto b) {
                    if constexpr (std::is_same_v<decltype(a), decltype(b)>) {
                        // For DoubleMitSetzer only the member pointer is compared, not the setter.
                        if constexpr (std::is_same_v<decltype(a), DoubleMitSetzer>) {
                            return a.feld == b.feld;
                        } else {
                            return a == b;
                        }
                    }
                    // Alternatives of different types are counted as different members.
                    return false;
                },
                felder[i].zeiger, felder[j].zeiger);
            EXPECT_FALSE(gleichesMitglied)
                << felder[i].name << " and " << felder[j].name << " write one member";
        }
    }
}

// std::to_chars without a precision writes the shortest text that reads back to the same double,
// so 1.5e2 shows as "150" and 179.99999999 keeps all its digits; 32 bytes hold any double this
// way.
std::string Text(double x) {
    char puffer[32];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, x);
    return std::string(puffer, r.ptr);
}

// The value of a field as text, for comparing before and after.
std::string Wert(const Konfig& k, std::string_view name) {
    const KonfigFeld* feld = FeldSuchen(name);
    // An unknown name yields a fixed marker, so the refusal cases for unknown fields can still
    // compare before and after.
    if (feld == nullptr) {
        return "<unknown>";
    }
    return std::visit(
        [&](auto z) -> std::string {
            using Z = decltype(z);
            if constexpr (std::is_same_v<Z, DoubleMitSetzer>) {
                return Text(k.*z.feld);
            } else if constexpr (std::is_same_v<Z, std::string Konfig::*>) {
                return k.*z;
            } else if constexpr (std::is_same_v<Z, char Konfig::*>) {
                return std::string(1, k.*z);
            } else if constexpr (std::is_same_v<Z, double Konfig::*>) {
                return Text(k.*z);
            } else {
                // The remaining kinds, int and bool, go through std::to_string, so true shows as
                // "1".
                return std::to_string(k.*z);
            }
        },
        feld->zeiger);
}

// Parsing accepts exponents, signs, and for bools j, n, true, false, 1 and 0 in any case; chars
// need exactly one character and text is taken as is, blanks and empty included.
TEST(FeldSetzen, GoodValues) {
    const struct {
        const char* fall;
        const char* feld;
        const char* text;
        const char* danach; // as Wert() shows it
    } faelle[] = {
        {"decimal point", "Breite", "48.5", "48.5"},
        {"negative", "Laenge", "-13.25", "-13.25"},
        {"exponent", "Gnomonhoehe", "1.5e2", "150"},
        {"integer", "Jahr", "1999", "1999"},
        {"negative integer", "FussX", "-40", "-40"},
        {"bool j", "ZglAn", "j", "1"},
        {"bool N upper case", "StundenAn", "N", "0"},
        {"bool TRUE", "Gitter", "TRUE", "1"},
        {"bool false", "WahreOrtszeit", "false", "0"},
        {"bool 1", "Schirmuhr", "1", "1"},
        {"bool 0", "Achterschleife", "0", "0"},
        {"character", "Uhrtyp", "h", "h"},
        {"digit character", "StundenTakt", "4", "4"},
        {"text with blanks", "Titel", "Sonnenuhr am Haus 3", "Sonnenuhr am Haus 3"},
        {"empty text", "HpglDateiname", "", ""},
        {"wall declination through its rule", "Wandabweichung", "-180", "179.99999999"},
        {"wall declination kept", "Wandabweichung", "-179.5", "-179.5"},
    };
    // Each case starts from a fresh start config, so no case inherits another's value.
    for (const auto& f : faelle) {
        Konfig k = KonfigStart();
        const auto fehler = FeldSetzen(k, f.feld, f.text);
        EXPECT_FALSE(fehler.has_value()) << f.fall << ": " << fehler.value_or("");
        EXPECT_EQ(Wert(k, f.feld), f.danach) << f.fall;
    }
}

TEST(FeldSetzen, WallDeclinationRuleIsApplied) {
    Konfig k = KonfigStart();
    // FeldSetzen returns no error on success; the wall-declination rule runs inside it, so 180 is
    // stored as the value just short of it.
    ASSERT_FALSE(FeldSetzen(k, "Wandabweichung", "180"));
    EXPECT_EQ(k.Wandabweichung, 179.99999999);
}

// Each refusal names the field or quotes the offending text, and the field keeps its start value;
// names are case-sensitive, numbers must be finite and fill the whole text, and range and choice
// errors list their bounds.
TEST(FeldSetzen, BadValuesAreRefusedAndChangeNothing) {
    const struct {
        const char* fall;
        const char* feld;
        const char* text;
        const char* imFehler; // part of the error text
    } faelle[] = {
        {"unknown field", "Breitengrad", "1", "unknown field"},
        {"names are case-sensitive", "breite", "1", "unknown field"},
        {"derived count is not settable", "DatumslinienAnzahl", "3", "unknown field"},
        {"decimal comma", "Breite", "48,5", "\"48,5\""},
        {"empty number", "Breite", "", "Breite"},
        {"trailing junk", "Breite", "48.5x", "\"48.5x\""},
        {"leading blank", "Laenge", " 9", "Laenge"},
        {"word", "Zonenmeridian", "minus", "Zonenmeridian"},
        {"not a number", "Breite", "nan", "finite"},
        {"infinite", "Inklination", "inf", "finite"},
        {"overflow", "Gnomonhoehe", "1e999", "Gnomonhoehe"},
        {"NaN wall declination", "Wandabweichung", "NaN", "finite"},
        {"fraction for an integer", "Jahr", "2020.5", "whole number"},
        {"integer overflow", "Jahr", "99999999999", "whole number"},
        {"empty integer", "Sprache", "", "Sprache"},
        {"yes is not a bool", "StundenAn", "yes", "StundenAn"},
        {"two is not a bool", "ZglAn", "2", "ZglAn"},
        {"empty character", "Uhrtyp", "", "one character"},
        {"two characters", "Uhrtyp", "hv", "one character"},
        {"latitude beyond the pole", "Breite", "90.5", "number from -90 to 90 expected"},
        {"year beyond the calendar", "Jahr", "9999", "whole number from 1300 to 2500 expected"},
        {"analemma marks beyond the choices", "AchterMarken", "12", "whole number from 0 to 4 expected"},
        {"two-digit interval", "BabylonTakt", "12", "whole number from 0 to 3 expected"},
        {"wall declination beyond a turn", "Wandabweichung", "181", "number from -180 to 180 expected"},
        {"interval character beyond the choices", "StundenTakt", "5", "one of 01234 expected"},
        {"unknown dial kind", "Uhrtyp", "s", "one of hviqazkbrcmwpf expected"},
        {"date-line choice beyond the choices", "Datumslinienwahl", "4", "one of 0123 expected"},
        {"flat cone the file cannot hold", "Kegelneigung", "0.5", "number from 1 to 175 expected"},
        {"multi-byte character", "Datumslinienwahl", "ä", "one character"},
    };
    for (const auto& f : faelle) {
        Konfig k = KonfigStart();
        const std::string vorher = Wert(k, f.feld);
        const auto fehler = FeldSetzen(k, f.feld, f.text);
        ASSERT_TRUE(fehler.has_value()) << f.fall;
        EXPECT_NE(fehler->find(f.imFehler), std::string::npos) << f.fall << ": " << *fehler;
        // The value is read back through Wert, so an unknown name compares its marker with itself.
        EXPECT_EQ(Wert(k, f.feld), vorher) << f.fall;
    }
}

} // namespace
} // namespace umbrix
