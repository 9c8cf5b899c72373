/*
 * Checks the search that turns a target solar azimuth on a given date into a zone time. Each time
 * found is parsed back to hours and fed through LageZonenzeit, and the sun's azimuth at that time
 * must match the target. Errors and warnings are read from the RueckfragenAttrappe log. The cases
 * cover ordinary azimuths, the meridian passage, an azimuth out of reach, a NaN azimuth, and low
 * latitudes where the search may warn or fail.
 */
#include "astro/sonnenlage.h"
#include "astro/zeit_zu_azimut.h"
#include "astro/zeitbasis.h"
#include "support/rueckfragen_attrappe.h"
#include "tables/sonnenrechnung.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>

namespace umbrix {
namespace {

// Fields in the order breite, laenge, zonenmeridian. The tropical case below puts -20 first for 20
// degrees south, which shows this order.
constexpr Standort kOrt{47.251315, -9.590825, -15};

// "hh:mm:ss  hh:mm:ss" back to hours.
double Stunden(const std::string& text) {
    int h = 0, m = 0, s = 0;
    // Only the first hh:mm:ss is read; sscanf stops at the literal "hh:mm:ss" placeholder.
    // Example: " 12:23:33" gives 12 + 23/60 + 33/3600 = 12.3925. On a bad count the test fails,
    // but the partial sum is still returned.
    EXPECT_EQ(std::sscanf(text.c_str(), "%d:%d:%d", &h, &m, &s), 3) << text;
    return h + m / 60.0 + s / 3600.0;
}

// The names show the azimuth convention: -90 is east, 90 is west, 0 is south, and values near ±180
// are north, on either side of midnight.
TEST(ZeitZuAzimut, FindsTheTimeOfAGivenAzimuth) {
    struct {
        const char* name;
        double azimut;
        int tag, monat;
    } const faelle[] = {
        {"east in June", -90, 21, 6},           {"west in June", 90, 21, 6},
        {"south-west in December", 45, 21, 12}, {"north before midnight", 175, 21, 6},
        {"north after midnight", -170, 21, 6},
    };
    for (const auto& f : faelle) {
        test::RueckfragenAttrappe rf;
        const std::string text = AzimutzeitText(f.azimut, f.tag, f.monat, 2020, kOrt, 1, rf);
        ASSERT_FALSE(text.empty()) << f.name << "\n" << rf.Protokoll();
        // The second field of the text is always the literal placeholder, so only the first time
        // carries a value.
        EXPECT_EQ(text.substr(text.size() - 10), "  hh:mm:ss") << f.name;
        const double z = Stunden(text);
        const Sonnenlage s = LageZonenzeit(2020, TagImJahr(2020, f.monat, f.tag), z, kOrt.zonenmeridian,
                                           kOrt.laenge, kOrt.breite, true);
        // The round trip must hit the target to within 0.01 degree.
        EXPECT_NEAR(s.azimut, f.azimut, 0.01) << f.name << " at " << text;
        EXPECT_TRUE(rf.meldungen.empty()) << f.name << "\n" << rf.Protokoll();
    }
}

TEST(ZeitZuAzimut, SouthIsTheMeridianPassage) {
    test::RueckfragenAttrappe rf;
    const std::string text = AzimutzeitText(0, 21, 6, 2020, kOrt, 1, rf);
    const int n = TagImJahr(2020, 6, 21);
    const double e = DeklinationUndZeitgleichung(2020, Tageswert(n, 12.4, kOrt.zonenmeridian)).zeitgleichung;
    // Noon shifted by the offset between the location's laenge and the zone meridian, and by the
    // equation of time (in degrees, 15 per hour), evaluated near 12.4 h. The offset alone is
    // 5.409175 / 15 ≈ 0.3606 h, about 21.6 minutes; the e term supplies the rest up to 12:23:33.
    const double durchgang = 12 + (kOrt.laenge - kOrt.zonenmeridian) / 15 - e / 15;
    EXPECT_NEAR(Stunden(text), durchgang, 5.0 / 3600) << text;
    EXPECT_EQ(text, " 12:23:33  hh:mm:ss");
}

TEST(ZeitZuAzimut, AzimuthOutOfReachIsReported) {
    test::RueckfragenAttrappe rf;
    EXPECT_EQ(AzimutzeitText(250, 21, 6, 2020, kOrt, 2, rf), "");
    // ZeitZuAzimut takes no Rueckfragen, so the single message checked below can only come from
    // AzimutzeitText.
    EXPECT_EQ(ZeitZuAzimut(250, 21, 6, 2020, kOrt).ergebnis, Azimutzeit::Ergebnis::NichtErreicht);
    ASSERT_EQ(rf.meldungen.size(), 1u);
    EXPECT_EQ(rf.meldungen[0].titel, Titel::Fehler);
    EXPECT_EQ(rf.meldungen[0].symbol, Symbol::Fehler);
    EXPECT_EQ(rf.meldungen[0].text.rfind("Fehler: Az1=", 0), 0u) << rf.meldungen[0].text;
    // The message shows the azimuth right-aligned with two decimals between the Az1 and Az2
    // values.
    EXPECT_NE(rf.meldungen[0].text.find(" Azimut=  250.00 Az2="), std::string::npos) << rf.meldungen[0].text;
}

TEST(ZeitZuAzimut, TropicsWarnThatSomeAzimuthsAreNeverReached) {
    // At 20 degrees south in May the sun culminates north of the zenith: the search still finds the
    // morning azimuth -160, with the warning.
    const Standort tropen{-20, -9.590825, -15};
    test::RueckfragenAttrappe rf;
    const std::string text = AzimutzeitText(-160, 21, 5, 2020, tropen, 2, rf);
    EXPECT_TRUE(rf.Enthaelt(Titel::Warnung, "There does not always exist a solution")) << rf.Protokoll();
    EXPECT_TRUE(ZeitZuAzimut(-160, 21, 5, 2020, tropen).zenitnah);
    ASSERT_FALSE(text.empty()) << rf.Protokoll();
    const Sonnenlage s = LageZonenzeit(2020, TagImJahr(2020, 5, 21), Stunden(text), tropen.zonenmeridian,
                                       tropen.laenge, tropen.breite, true);
    EXPECT_NEAR(s.azimut, -160, 0.01) << text;

    // In June at 10 degrees north the azimuth is not monotonic in either bracket: reported, no result.
    test::RueckfragenAttrappe rf2;
    // The same search gives an empty text and exactly one error, with no warning counted as an
    // error.
    EXPECT_EQ(AzimutzeitText(-90, 21, 6, 2020, Standort{10, -9.590825, -15}, 1, rf2), "");
    EXPECT_EQ(rf2.Anzahl(Titel::Fehler), 1u) << rf2.Protokoll();
}

TEST(ZeitZuAzimut, NonFiniteAzimuthIsRefusedNotLooped) {
    test::RueckfragenAttrappe rf;
    // A NaN target must end with one error and an empty text instead of an endless search.
    EXPECT_EQ(AzimutzeitText(std::nan(""), 21, 6, 2020, kOrt, 1, rf), "");
    EXPECT_EQ(rf.Anzahl(Titel::Fehler), 1u);
}

} // namespace
} // namespace umbrix
