// One range per field: what the parameter pages take is what `umbrix-cli --set` takes, kind by kind.
#include "config/feldbereiche.h"
#include "config/konfig_felder.h"
#include "config/uhrtypwahl.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace umbrix {
namespace {

// Every value a page takes can be given on the command line: the table's fields are number fields
// whose own range holds the page's.
TEST(Feldbereiche, EveryPageRangeFitsTheField) {
    for (const Feldbereich& b : Feldbereiche()) {
        const KonfigFeld* f = FeldSuchen(b.feld);
        ASSERT_NE(f, nullptr) << b.feld;
        EXPECT_TRUE(f->min < f->max) << b.feld << " is a number field";
        if (b.bereich) {
            continue;
        }
        // A negative cone axis is taken from the other side before it is set.
        const double min = b.korrektur == Korrektur::Halbkreis ? Korrigiert(b.korrektur, b.min) : b.min;
        // Under Halbkreis the lower bound is compared in its corrected form, not as written in the
        // table.
        EXPECT_GE(min, f->min) << b.feld;
        EXPECT_LE(b.max, f->max) << b.feld;
        // The page's own accept bounds must enclose min to max, so no value this range admits is
        // refused by the page.
        EXPECT_LE(b.seiteMin, b.min) << b.feld << ": the page check is never narrower";
        EXPECT_GE(b.seiteMax, b.max) << b.feld;
    }
}

// One command-line run: the pairs are set in order on start values, angenommen says whether the
// whole run passes, and feld with erwartet names an optional double to read back.
struct Fall {
    const char* name;
    std::vector<std::pair<std::string, std::string>> setzen;
    bool angenommen;
    const char* feld = nullptr; // checked afterwards
    double erwartet = 0;
};

// Sets each pair with FeldSetzen, and a refused text gets one more try with the replacement
// VorSetzenKorrigiert offers, if any. The first refusal that remains stops the run and returns the
// partly set config; otherwise the cross-field check runs over the names set. fehler is assigned
// on every path, so a caller may reuse it between runs.
Konfig Gesetzt(const Fall& f, std::optional<std::string>& fehler, std::string& hinweise) {
    Konfig k = KonfigStart();
    std::vector<std::string> namen;
    for (const auto& [name, wert] : f.setzen) {
        std::optional<std::string> e = FeldSetzen(k, name, wert);
        if (e) {
            const std::optional<std::string> korrigiert = VorSetzenKorrigiert(name, wert);
            e = korrigiert ? FeldSetzen(k, name, *korrigiert) : e;
        }
        if (e) {
            fehler = e; // the field's own range refuses it already
            return k;
        }
        // Names are collected only for accepted values, in the order given.
        namen.push_back(name);
    }
    fehler = FeldbereichePruefen(k, namen, &hinweise);
    return k;
}

TEST(Feldbereiche, TheCommandLineTakesWhatThePageTakes) {
    // Cases probe limits: 110 passes and 111 fails for the shepherd's gnomon, 15 passes and 15.5
    // fails for the Sawyer hour angle. Some accepted values are stored changed, e.g. Kegelneigung
    // -33.9 becomes 180 - 33.9 = 146.1, and Wandabweichung -180 becomes 179.99999999.
    const Fall faelle[] = {
        {"disc of a Habermel dial too small",
         {{"Uhrtyp", "q"}, {"Quadrantart", "1"}, {"Scheibendurchmesser", "0"}},
         false},
        {"disc of a Habermel dial too large",
         {{"Uhrtyp", "q"}, {"Quadrantart", "1"}, {"Scheibendurchmesser", "10000"}},
         false},
        {"any disc on the plain quadrant",
         {{"Uhrtyp", "q"}, {"Quadrantart", "0"}, {"Scheibendurchmesser", "0"}},
         true},
        {"Sawyer hour angle 15",
         {{"Uhrtyp", "w"}, {"StundenlinienWinkel", "15"}},
         true,
         "StundenlinienWinkel",
         15},
        {"Sawyer hour angle beyond 15", {{"Uhrtyp", "w"}, {"StundenlinienWinkel", "15.5"}}, false},
        {"Peaucellier constant 2.1", {{"Uhrtyp", "p"}, {"PeauKonstante", "2.1"}}, true, "PeauKonstante", 2.1},
        {"Peaucellier constant near 0",
         {{"Uhrtyp", "p"}, {"PeauKonstante", "-0.005"}},
         true,
         "PeauKonstante",
         -0.01},
        {"negative cone axis",
         {{"Uhrtyp", "m"}, {"Expertenmodus", "j"}, {"Kegelneigung", "-33.9"}},
         true,
         "Kegelneigung",
         146.1},
        {"mean-time gnomon below 5", {{"Uhrtyp", "m"}, {"Expertenmodus", "j"}, {"Gnomonhoehe", "4"}}, false},
        {"mean-time dial without expert mode", {{"Uhrtyp", "m"}, {"Expertenmodus", "n"}}, false},
        {"biazimuthal dial without expert mode", {{"Expertenmodus", "n"}, {"Uhrtyp", "c"}}, false},
        {"shepherd's gnomon 111", {{"Uhrtyp", "z"}, {"Zylinderart", "0"}, {"ZylZeigerlaenge", "111"}}, false},
        {"shepherd's gnomon 110", {{"Uhrtyp", "z"}, {"Zylinderart", "0"}, {"ZylZeigerlaenge", "110"}}, true},
        {"polar-style gnomon unused by the shepherd's dial",
         {{"Uhrtyp", "z"}, {"Zylinderart", "0"}, {"Zylinderzeiger", "200"}},
         true},
        {"Sawyer latitude at the equator", {{"Uhrtyp", "w"}, {"Breite", "0"}}, true, "Breite", 0.0049},
        {"wall of 180 degrees",
         {{"Uhrtyp", "v"}, {"Wandabweichung", "-180"}},
         true,
         "Wandabweichung",
         179.99999999},
    };
    for (const Fall& f : faelle) {
        std::optional<std::string> fehler;
        std::string hinweise;
        const Konfig k = Gesetzt(f, fehler, hinweise);
        // Acceptance means no error at all, whether from a single field or from the cross-field
        // check; on mismatch the error text is printed.
        EXPECT_EQ(!fehler.has_value(), f.angenommen) << f.name << ": " << fehler.value_or("");
        if (f.feld) {
            const KonfigFeld* feld = FeldSuchen(f.feld);
            // A number field is registered either as a plain double member or as DoubleMitSetzer,
            // whose feld is the member; every case here names a double field.
            const double wert = std::holds_alternative<DoubleMitSetzer>(feld->zeiger)
                                    ? k.*(std::get<DoubleMitSetzer>(feld->zeiger).feld)
                                    : k.*(std::get<double Konfig::*>(feld->zeiger));
            EXPECT_NEAR(wert, f.erwartet, 1e-9) << f.name;
        }
    }
}

// The Habermel gnomon's range follows the latitude, and one of gnomon and disc gives the other, as the
// kind dialog derives them; given both, both stand.
TEST(Feldbereiche, HabermelGnomonAndDiscFollowEachOther) {
    std::optional<std::string> fehler;
    std::string hinweise;
    // A disc of 120 on Quadrantart 1 derives the gnomon from the start latitude and obliquity,
    // matching HabermelZeigerAusDurchmesser.
    Konfig k =
        Gesetzt({"disc", {{"Uhrtyp", "q"}, {"Quadrantart", "1"}, {"Scheibendurchmesser", "120"}}, true},
                fehler, hinweise);
    ASSERT_FALSE(fehler) << *fehler;
    EXPECT_NEAR(k.HabermelZeiger, HabermelZeigerAusDurchmesser(120, 1, k.Breite, k.Ekliptikschiefe), 1e-9);

    // Each Gesetzt starts over from KonfigStart, so the gnomon derived above does not carry into
    // this run.
    k = Gesetzt({"gnomon", {{"Uhrtyp", "q"}, {"Quadrantart", "2"}, {"HabermelZeiger", "20"}}, true}, fehler,
                hinweise);
    ASSERT_FALSE(fehler) << *fehler;
    EXPECT_NEAR(k.Scheibendurchmesser, HabermelDurchmesserAusZeiger(20, 2, k.Breite, k.Ekliptikschiefe),
                1e-9);

    // When both are given, neither is derived from the other, and both keep their exact values.
    k = Gesetzt(
        {"both",
         {{"Uhrtyp", "q"}, {"Quadrantart", "2"}, {"HabermelZeiger", "20"}, {"Scheibendurchmesser", "150"}},
         true},
        fehler, hinweise);
    ASSERT_FALSE(fehler) << *fehler;
    EXPECT_EQ(k.HabermelZeiger, 20);
    EXPECT_EQ(k.Scheibendurchmesser, 150);

    // 100 mm of gnomon is a disc of more than 200 mm at 30 degrees, within range at 70.
    Gesetzt({"long gnomon south",
             {{"Uhrtyp", "q"}, {"Quadrantart", "1"}, {"Breite", "30"}, {"HabermelZeiger", "100"}},
             false},
            fehler, hinweise);
    EXPECT_TRUE(fehler.has_value());
    // At latitude 70 with obliquity 23.44 the upper bound passes 100, so the refusal above comes
    // from the latitude, not a fixed limit.
    const Zeigerbereich hoch = HabermelZeigerbereich(1, 70, 23.44);
    EXPECT_GT(hoch.max, 100) << "no fixed cap of 100 mm";
}

} // namespace
} // namespace umbrix
