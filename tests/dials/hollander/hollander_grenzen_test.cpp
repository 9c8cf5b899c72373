// The mean-time dial at the edges of its input: extreme latitudes, every plane, the cone's ranges
// at both ends and beyond. Each case either draws finite numbers or refuses with its message.
#include "config/konfig.h"
#include "dials/hollander/hollanderuhr.h"
#include "dials/hollander/kegelmantel.h"
#include "plot/aufzeichnung.h"
#include "support/rueckfragen_attrappe.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <string>

namespace umbrix {
namespace {

using test::RueckfragenAttrappe;

struct Grenzfall {
    const char* name;
    std::function<void(Konfig&)> setzen;
    // If set, at least plane 0 must produce a dial.
    bool gezeichnet; // whether a dial results
};

class HollanderGrenzen : public testing::TestWithParam<Grenzfall> {};

TEST_P(HollanderGrenzen, DrawsFiniteNumbersOrRefusesWithItsMessage) {
    // Mean-time dial base: zoom 1, a 60 mm axis, a cone opening of 12, and equation-of-time
    // settings 0 to 24 with step choice '3'. The case then changes what it tests.
    Konfig k = KonfigStart();
    k.Uhrtyp = 'm';
    k.Zoom = 1;
    k.Gnomonhoehe = 60;
    k.Kegeloeffnung = 12;
    k.ZglVon = 0, k.ZglBis = 24, k.ZglTakt = '3';
    GetParam().setzen(k);
    // Every case runs on these planes. Only plane 0 is required to succeed when the case expects a
    // dial, so the others may refuse.
    for (const int art : {0, 1, 2, 3, 7, 8}) {
        k.HollanderArt = art;
        RueckfragenAttrappe r;
        Punktliste liste;
        const bool da = KegeluhrPunkte(k, liste, r);
        if (GetParam().gezeichnet && art == 0) {
            EXPECT_TRUE(da) << r.Protokoll();
        }
        // A refusal must come with exactly one error message.
        if (!da) {
            ASSERT_EQ(r.meldungen.size(), 1u);
            EXPECT_EQ(r.meldungen[0].titel, Titel::Fehler);
        }
        // Whether it refuses or not, the point list never holds non-finite numbers.
        EXPECT_EQ(liste.Text().find("nan"), std::string::npos);
        EXPECT_EQ(liste.Text().find("inf"), std::string::npos);
        for (const bool kegel : {false, true}) {
            std::ostringstream aus;
            HpglStrom strom(aus, 1);
            // The cone file and the HPGL dial must agree with the list's result, and each must
            // close its stream with ";SP 0;IN;", even when refusing.
            EXPECT_EQ(kegel ? KegelDatei(k, strom) : KegeluhrHPGL(k, strom, 1600, 1100), da);
            EXPECT_EQ(aus.str().find("nan"), std::string::npos);
            EXPECT_EQ(aus.str().find("inf"), std::string::npos);
            EXPECT_NE(aus.str().find(";SP 0;IN;"), std::string::npos) << "the stream is closed";
        }
        Aufzeichnung bild(1600, 1100);
        // The screen drawing runs for every plane as well; its result and messages are not
        // checked.
        KegeluhrZeichnen(k, bild, r);
    }
}

// An axis outside 5 .. 500 mm is refused and says so; inside, the zoom scales the cone as it scales
// the dial, also below 5 mm.
TEST(HollanderAchse, OutsideItsRangeRefusedWithItsLengthZoomedAsAsked) {
    Konfig k = KonfigStart();
    k.Uhrtyp = 'm';
    k.Breite = 47, k.Kegelneigung = 47, k.Kegeloeffnung = 12;
    k.Zoom = 1;
    // 4 mm lies below the allowed 5 .. 500 mm.
    k.Gnomonhoehe = 4;
    RueckfragenAttrappe r;
    Punktliste liste;
    EXPECT_FALSE(KegeluhrPunkte(k, liste, r));
    ASSERT_EQ(r.meldungen.size(), 1u);
    EXPECT_NE(r.meldungen[0].text.find("L=4.00 mm muss zwischen 5 und 500 mm liegen"), std::string::npos)
        << r.meldungen[0].text;
    // A refused axis lists nothing.
    EXPECT_EQ(liste.Anzahl(), 0u);

    k.Gnomonhoehe = 5;
    // The effective axis is 5 × 0.5 = 2.5 mm. It is accepted because the range applies to the axis
    // before zooming.
    k.Zoom = 0.5;
    Punktliste klein;
    ASSERT_TRUE(KegeluhrPunkte(k, klein, r));
    const std::string text = klein.Text();
    // The marks S (apex foot) and A (axis foot) lie L·cos(psi) apart on the axis.
    const auto y = [&](const std::string& name) {
        const std::size_t a = text.find("mark," + name + ",");
        return std::stod(text.substr(text.rfind(',', text.find('\n', a)) + 1));
    };
    // 2.5 × cos 47° ≈ 1.705.
    EXPECT_NEAR(y("S") - y("A"), 2.5 * std::cos(47 * kGrad), 0.002);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Faelle, HollanderGrenzen,
    testing::Values(
        Grenzfall{"Equator", [](Konfig& k) { k.Breite = 0, k.Kegelneigung = 30; }, true},
        Grenzfall{"TropicNorth", [](Konfig& k) { k.Breite = 23.4, k.Kegelneigung = 23.4; }, true},
        Grenzfall{"TropicSouth", [](Konfig& k) { k.Breite = -23.4, k.Kegelneigung = 156.6; }, true},
        Grenzfall{"PolarCircleNorth", [](Konfig& k) { k.Breite = 66.5, k.Kegelneigung = 66.5; }, true},
        Grenzfall{"PolarCircleSouth", [](Konfig& k) { k.Breite = -66.5, k.Kegelneigung = 113.5; }, true},
        Grenzfall{"NearNorthPole", [](Konfig& k) { k.Breite = 89, k.Kegelneigung = 89; }, true},
        Grenzfall{"NearSouthPole", [](Konfig& k) { k.Breite = -89, k.Kegelneigung = 91; }, true},
        Grenzfall{"ShortestAxis", [](Konfig& k) { k.Breite = 48, k.Kegelneigung = 48, k.Gnomonhoehe = 5; },
                  true},
        Grenzfall{"LongestAxisZoomed",
                  [](Konfig& k) { k.Breite = 48, k.Kegelneigung = 48, k.Gnomonhoehe = 500, k.Zoom = 1e4; },
                  true},
        Grenzfall{"AxisTooShort", [](Konfig& k) { k.Breite = 48, k.Kegelneigung = 48, k.Gnomonhoehe = 4; },
                  false},
        Grenzfall{"AxisTooLong", [](Konfig& k) { k.Breite = 48, k.Kegelneigung = 48, k.Gnomonhoehe = 501; },
                  false},
        Grenzfall{"FlattestAxis", [](Konfig& k) { k.Breite = 48, k.Kegelneigung = 1, k.Kegeloeffnung = 0.5; },
                  false},
        Grenzfall{"SteepestAxis", [](Konfig& k) { k.Breite = 48, k.Kegelneigung = 175, k.Kegeloeffnung = 4; },
                  false},
        Grenzfall{"OpeningAtAxis",
                  [](Konfig& k) { k.Breite = 48, k.Kegelneigung = 48, k.Kegeloeffnung = 48; }, false},
        Grenzfall{"WidestOpening",
                  [](Konfig& k) { k.Breite = 48, k.Kegelneigung = 90, k.Kegeloeffnung = 86; }, false},
        Grenzfall{"NoOpening", [](Konfig& k) { k.Breite = 48, k.Kegelneigung = 48, k.Kegeloeffnung = 0; },
                  false},
        Grenzfall{"NegativeInclination", [](Konfig& k) { k.Breite = -35, k.Kegelneigung = -35; }, true},
        Grenzfall{"NotANumber",
                  [](Konfig& k) { k.Breite = kNaN, k.Kegelneigung = kNaN, k.Wandabweichung = kNaN; }, false},
        Grenzfall{"WallsAndHours",
                  [](Konfig& k) {
                      // An almost flat plane and a wall turned nearly half a circle still draw.
                      k.Breite = 48, k.Kegelneigung = 48, k.Inklination = 175,
                      k.Wandabweichung = 179.99999999;
                      // An hour range outside 0 .. 24 and the unknown step 'x' must still give
                      // finite output.
                      k.ZglVon = -5, k.ZglBis = 99, k.ZglTakt = 'x';
                  },
                  true}),
    [](const testing::TestParamInfo<Grenzfall>& i) { return std::string(i.param.name); });

} // namespace
} // namespace umbrix
