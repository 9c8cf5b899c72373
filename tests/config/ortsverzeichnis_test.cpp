/*
 * Tests the gazetteer: parsing its tab-separated text of zones and places, searching, determining
 * a single place, clock-change days, the text lines shown for zones and places, and the built-in
 * gazetteer. Klein parses the small text below afresh for each test. Suchen returns a ranked list
 * cut at a given count, Bestimmen returns a place only when exactly one candidate fits, and
 * ZoneVon gives the zone a place refers to. Zone order in the text is the order of Zonen(), which
 * the clock-change cases index by number.
 */
#include "config/ortstexte.h"
#include "config/ortsverzeichnis.h"
#include "lang/sprache.h"
#include "render/ortsdaten.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace umbrix {
namespace {

// A small gazetteer in the generator's format: namesakes in two countries and within one, accents, an
// alternate name, zones east and west, north and south, with and without summer time.
constexpr std::string_view kKlein = "; test\n"
                                    "*Europe/Vienna\t60\t60\t3 L0 60u\t10 L0 60u\n"
                                    "*America/New_York\t-300\t60\t3 0>=8 120w\t11 0>=1 120w\n"
                                    "*Australia/Sydney\t600\t60\t10 0>=1 120s\t4 0>=1 120s\n"
                                    "*Asia/Kolkata\t330\n"
                                    "=AT\n"
                                    "Feldkirch\t33420\t47233\t9600\t0\n"
                                    "Feldkirchen in Kärnten\t2831\t46724\t14096\n"
                                    "=AU\n"
                                    "Paris\t1200\t-33900\t151000\t2\n"
                                    "=CH\n"
                                    "Zürich\t341730\t47367\t8550\t0\n"
                                    "=FR\n"
                                    "Paris\t2138551\t48853\t2349\t0\n"
                                    "=IN\n"
                                    "Kolkata|Calcutta\t4631392\t22563\t88363\t3\n"
                                    "Kalkatta|Kolkata\t1500\t22000\t88000\n"
                                    "=US\n"
                                    "Paris\t25171\t33661\t-95556\t1\n"
                                    "Paris\t8800\t38210\t-84253\n";

// A parse failure is reported with its message and an empty gazetteer is returned, so the test
// fails without crashing.
Ortsverzeichnis Klein() {
    std::string fehler;
    auto v = Ortsverzeichnis::Lesen(kKlein, &fehler);
    EXPECT_TRUE(v) << fehler;
    return v.value_or(Ortsverzeichnis{});
}

// Renders each hit as name, country and population, so namesakes in one country stay
// distinguishable by population.
std::vector<std::string> Namen(const std::vector<const Ort*>& orte) {
    std::vector<std::string> n;
    for (const Ort* o : orte) {
        n.push_back(o->name + "," + o->land + "," + std::to_string(o->einwohner));
    }
    return n;
}

// Matching ignores case and accents, also accepts ue for ü, and finds places by an alternate name
// while showing their main name. An exact name ranks before longer names it begins, then higher
// population first; a country after a comma filters, with surrounding blanks ignored.
TEST(Ortsverzeichnis, SearchFindsByNamePrefixAlternateNameAndWithoutAccents) {
    const Ortsverzeichnis v = Klein();
    const struct {
        const char* anfrage;
        std::vector<std::string> erwartet;
    } faelle[] = {
        {"Feldkirch", {"Feldkirch,AT,33420", "Feldkirchen in Kärnten,AT,2831"}}, // exact first
        {"feldk", {"Feldkirch,AT,33420", "Feldkirchen in Kärnten,AT,2831"}},     // then by population
        {"Feldkirchen in Karnten", {"Feldkirchen in Kärnten,AT,2831"}},
        {"ZUERICH", {"Zürich,CH,341730"}},
        {"zurich", {"Zürich,CH,341730"}},
        {"Zür", {"Zürich,CH,341730"}},
        {"Calc", {"Kolkata,IN,4631392"}},
        {"Kolkata", {"Kolkata,IN,4631392", "Kalkatta,IN,1500"}},
        {"  paris , us ", {"Paris,US,25171", "Paris,US,8800"}},
        {"Paris", {"Paris,FR,2138551", "Paris,US,25171", "Paris,US,8800", "Paris,AU,1200"}},
        {"Xanadu", {}},
        {"", {}},
        {"Paris, DE", {}},
    };
    for (const auto& f : faelle) {
        // The limit of 10 exceeds every expected list here, so only ranking and filtering are
        // under test.
        EXPECT_EQ(Namen(v.Suchen(f.anfrage, 10)), f.erwartet) << f.anfrage;
    }
    // A limit of 2 keeps the first two of the four Paris hits in ranked order.
    EXPECT_EQ(Namen(v.Suchen("Paris", 2)), (std::vector<std::string>{"Paris,FR,2138551", "Paris,US,25171"}));
}

TEST(Ortsverzeichnis, DeterminingAPlaceNeedsExactlyOneFit) {
    const Ortsverzeichnis v = Klein();
    const struct {
        const char* anfrage;
        const char* ort; // nullptr: not determined
        std::size_t kandidaten;
    } faelle[] = {
        {"Feldkirch, AT", "Feldkirch", 1}, // exact wins over the longer name it begins
        {"Feldkirchen", "Feldkirchen in Kärnten", 1},
        {"Kolkata", "Kolkata", 1}, // the main name before another's alternate name
        {"Kalkatta", "Kalkatta", 1},
        {"Calcutta", "Kolkata", 1}, // an alternate name alone
        {"Paris, FR", "Paris", 1},
        {"Paris", nullptr, 4},
        {"Paris, US", nullptr, 2},
        {"Nowhere", nullptr, 0},
    };
    for (const auto& f : faelle) {
        // Bestimmen returns a place only when one candidate is left; otherwise ort is null and
        // kandidaten holds every fit, from four for Paris to none.
        const Ortswahl w = v.Bestimmen(f.anfrage);
        EXPECT_EQ(w.ort == nullptr, f.ort == nullptr) << f.anfrage;
        if (w.ort != nullptr && f.ort != nullptr) {
            EXPECT_EQ(w.ort->name, f.ort) << f.anfrage;
        }
        EXPECT_EQ(w.kandidaten.size(), f.kandidaten) << f.anfrage;
    }
    const Ort& feldkirch = *v.Bestimmen("Feldkirch, AT").ort;
    // Coordinates in the text are thousandths of a degree: 47233 becomes 47.233.
    EXPECT_DOUBLE_EQ(feldkirch.breite, 47.233);
    // Longitude 9600 east becomes -9.6, since east is stored negative, like the zone meridians.
    EXPECT_DOUBLE_EQ(feldkirch.laenge, -9.6); // east of Greenwich is negative
    EXPECT_EQ(v.ZoneVon(feldkirch).name, "Europe/Vienna");
}

// Errors name the one-based line; the last two cases show that a zone index beyond the defined
// zones and a place without a zone column, here the first place in the text, are both refused.
TEST(Ortsverzeichnis, FaultyTextIsRefusedWithItsLine) {
    const struct {
        const char* text;
        const char* fehler;
    } faelle[] = {
        {"*Europe/Vienna\tsechzig\n", "line 1: bad time zone"},
        {"*Europe/Vienna\t60\t60\t13 L0 60u\t10 L0 60u\n", "line 1: bad time zone"},
        {"*Europe/Vienna\t60\n=AT\nFeldkirch\t33420\t47.233\t9600\t0\n", "line 3: bad place"},
        {"*Europe/Vienna\t60\n=AT\nFeldkirch\t33420\t47233\t9600\t1\n",
         "line 3: place without name, country or time zone"},
        {"*Europe/Vienna\t60\n=AT\nFeldkirch\t33420\t47233\t9600\n",
         "line 3: place without name, country or time zone"},
    };
    for (const auto& f : faelle) {
        std::string fehler;
        EXPECT_FALSE(Ortsverzeichnis::Lesen(f.text, &fehler)) << f.text;
        EXPECT_EQ(fehler, f.fehler) << f.text;
    }
}

TEST(Zeitzonen, ClocksChangeOnTheDaysOfTheRule) {
    const Ortsverzeichnis v = Klein();
    const struct {
        int zone;
        int jahr;
        bool beginn;
        int monat, tag;
        double stunden; // standard time
    } faelle[] = {
        {0, 2026, true, 3, 29, 2},  {0, 2026, false, 10, 25, 2}, // EU: last Sundays, 01:00 UTC
        {0, 2027, true, 3, 28, 2},  {0, 2027, false, 10, 31, 2}, {1, 2026, true, 3, 8, 2},
        {1, 2026, false, 11, 1, 1}, // US: 2:00 clock time, 1:00 standard at the end
        {2, 2026, true, 10, 4, 2},  {2, 2026, false, 4, 5, 2}, // Sydney: summer from October to April
    };
    // Hours are in standard time: Vienna's change at 60 minutes UTC plus its 60-minute offset
    // gives 2, while New York's end at 2:00 clock time in summer time gives 1 in standard time.
    for (const auto& f : faelle) {
        const Umstellungszeit u = UmstellungIm(v.Zonen()[f.zone], f.jahr, f.beginn);
        EXPECT_EQ(u.monat, f.monat) << f.zone << ' ' << f.jahr << ' ' << f.beginn;
        EXPECT_EQ(u.tag, f.tag) << f.zone << ' ' << f.jahr << ' ' << f.beginn;
        EXPECT_DOUBLE_EQ(u.stunden, f.stunden) << f.zone << ' ' << f.jahr << ' ' << f.beginn;
    }
    // The German zone line gives both offsets and the summer period of the requested year, with
    // the change times in standard time.
    EXPECT_EQ(ZonenText(v.Zonen()[0], 2026, kDeutsch),
              "Europe/Vienna: Normalzeit UTC+1, Sommerzeit UTC+2: 29. Mar 02:00 bis 25. Okt 02:00 (Zeiten in "
              "Normalzeit)");
    // A zone without summer rules, here Kolkata with offset 330 minutes, shows as UTC+5:30 with no
    // summer time.
    EXPECT_EQ(ZonenText(v.Zonen()[3], 2026, kEnglisch),
              "Asia/Kolkata: standard time UTC+5:30, no summer time");
    // The place line shows longitude with three decimals and an E for the stored negative value.
    EXPECT_EQ(OrtZeile(v.Orte().front(), kEnglisch), "Feldkirch, AT (33420 inh., 47.233° N, 9.600° E)");
}

// The built-in gazetteer: every place's zone meridian comes from its time zone's standard time.
TEST(EingebauteOrte, ZoneMeridiansOfPlacesEastAndWestNorthAndSouth) {
    const Ortsverzeichnis* v = EingebauteOrte();
    ASSERT_NE(v, nullptr);
    // Checks only that the built-in gazetteer holds more than 100000 places, not an exact count.
    EXPECT_GT(v->Orte().size(), 100000U);
    const struct {
        const char* ort;
        const char* zone;
        double zonenmeridian;
        bool sommerzeit;
    } faelle[] = {
        {"Feldkirch, AT", "Europe/Vienna", -15, true},
        {"Reykjavik, IS", "Atlantic/Reykjavik", 0, false},
        {"New York City, US", "America/New_York", 75, true},
        {"Los Angeles, US", "America/Los_Angeles", 120, true},
        {"Honolulu, US", "Pacific/Honolulu", 150, false},
        {"Santiago, CL", "America/Santiago", 60, true},
        {"Sao Paulo, BR", "America/Sao_Paulo", 45, false}, // the main name before a namesake's other name
        {"Wien", "Europe/Vienna", -15, true},              // an alternate name
        {"Amarillo, US", "America/Chicago", 90, true},
        {"Indianapolis, US", "America/Indiana/Indianapolis", 75, true},
        {"Kolkata, IN", "Asia/Kolkata", -82.5, false},
        {"Kathmandu, NP", "Asia/Kathmandu", -86.25, false},
        {"Fremantle, AU", "Australia/Perth", -120, false},
        {"Adelaide, AU", "Australia/Adelaide", -142.5, true},
        {"Auckland, NZ", "Pacific/Auckland", -180, true},
        {"Cape Town, ZA", "Africa/Johannesburg", -30, false},
    };
    for (const auto& f : faelle) {
        const Ortswahl w = v->Bestimmen(f.ort);
        ASSERT_NE(w.ort, nullptr) << f.ort << ": " << w.kandidaten.size() << " candidates";
        const Zeitzone& z = v->ZoneVon(*w.ort);
        EXPECT_EQ(z.name, f.zone) << f.ort;
        // The zone meridian is a quarter of the standard offset in minutes with its sign reversed:
        // 60 minutes for Vienna gives -15, 330 for Kolkata gives -82.5.
        EXPECT_DOUBLE_EQ(Zonenmeridian(z), f.zonenmeridian) << f.ort;
        // Summer time is present exactly when the zone's summer minutes are non-zero.
        EXPECT_EQ(z.sommerMinuten != 0, f.sommerzeit) << f.ort;
        // Each place lies within 30 degrees of longitude of its zone meridian, both measured with
        // west positive.
        EXPECT_LE(std::abs(w.ort->laenge - f.zonenmeridian), 30) << f.ort; // west positive like the zone
    }
}

} // namespace
} // namespace umbrix
