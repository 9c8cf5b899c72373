// Site coordinates in degrees, minutes and seconds, and the choice of the dial kind.
#include "astro/zeitbasis.h"
#include "config/ortseingabe.h"
#include "config/uhrtypwahl.h"
#include "dials/uhrarten.h"

#include <cmath>
#include <gtest/gtest.h>

namespace umbrix {
namespace {

// Each row gives a decimal value and the parts Zerlegen must return. A negative value gives
// positive parts with negativ set. Seconds are rounded, so 8.123456 becomes 7.40736 min, which is
// 7 min and 24.44 s, giving 24 s. In the last row, 59.9999 s rounds to 60, which carries into the
// minute and then into the degree, giving 11°0'0".
TEST(Ortseingabe, SplittingAndJoiningDegrees) {
    struct {
        const char* fall;
        double wert;
        GradMinSek teile;
    } faelle[] = {
        {"9.5 deg east", -9.5, {9, 30, 0, true}},
        {"47.25 north", 47.25, {47, 15, 0, false}},
        {"seconds rounded", 8.123456, {8, 7, 24, false}},
        {"59.9999 s carry into the minute", 10 + 59 / 60.0 + 59.9999 / 3600, {11, 0, 0, false}},
    };
    // SCOPED_TRACE labels every failing check with the row's name, because the four checks alone
    // cannot tell which row failed.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const GradMinSek g = Zerlegen(f.wert);
        EXPECT_EQ(g.grad, f.teile.grad);
        EXPECT_EQ(g.minuten, f.teile.minuten);
        EXPECT_EQ(g.sekunden, f.teile.sekunden);
        EXPECT_EQ(g.negativ, f.teile.negativ);
    }
    // The second argument of Zusammensetzen is the limit in degrees. 47°30' with negativ gives
    // -47.5. All-zero parts give 0.000001 rather than 0. 90°60'60" is clamped to the limit 90, and
    // 179°59'60" with negativ is clamped to -180.
    EXPECT_DOUBLE_EQ(Zusammensetzen({47, 30, 0, true}, 90), -47.5) << "47 30 00 south";
    EXPECT_DOUBLE_EQ(Zusammensetzen({0, 0, 0, false}, 90), 0.000001) << "never exactly the equator";
    EXPECT_DOUBLE_EQ(Zusammensetzen({90, 60, 60, false}, 90), 90) << "limited";
    EXPECT_DOUBLE_EQ(Zusammensetzen({179, 59, 60, true}, 180), -180);
}

TEST(Ortseingabe, FifteenDegreesFromTheZoneMeridianAreStillFine) {
    // The test is strict: a longitude 15° from the zone meridian (-30 against -15) is accepted,
    // and only 16° (-31) is flagged.
    EXPECT_FALSE(WeitVomZonenmeridian(-30, -15));
    EXPECT_TRUE(WeitVomZonenmeridian(-31, -15));
    EXPECT_EQ(
        ZonenmeridianFrage(1),
        "Die geogr. Länge ist mehr als 15 Grad\r\n  vom Zonenmeridian entfernt!\r\n Ist dies in Ordnung?");
}

// UhrtypWaehlen(k, entry) returns the help topic and rewrites k. It sets the kind and also fixes
// dependent fields: a vertical dial forces Inklination to 90, and it sets the umbrella flag and
// the first colour legend.
TEST(UhrtypWaehlen, EntriesSetKindHelpAndLegend) {
    Konfig k = KonfigStart();
    k.Inklination = 35;
    EXPECT_EQ(UhrtypWaehlen(k, 1), 10);
    EXPECT_EQ(k.Uhrtyp, 'v');
    EXPECT_EQ(k.Inklination, 90) << "the vertical dial always stands upright";

    // Entry 3 depends on the kind already held. A quadrant ('q') turns into a horizontal umbrella,
    // while a planar kind such as 'i' stays and only gains the umbrella legends from 10.
    k.Uhrtyp = 'q';
    EXPECT_EQ(UhrtypWaehlen(k, 3), 12);
    EXPECT_EQ(k.Uhrtyp, 'h');
    EXPECT_TRUE(k.Schirmuhr) << "an umbrella from a quadrant becomes a horizontal one";
    k.Uhrtyp = 'i';
    UhrtypWaehlen(k, 3);
    EXPECT_EQ(k.Uhrtyp, 'i') << "a planar kind is kept";
    EXPECT_EQ(EintragVon(k), 3);
    EXPECT_EQ(k.FarbLegendenStart, 10) << "the umbrella legends";
    EXPECT_EQ(HilfethemaVon(k), 12);

    // With expert mode off, entry 9 does not select its kind. It falls back to the horizontal dial
    // with help topic 10 and clears Schirmuhr.
    k.Expertenmodus = false;
    EXPECT_EQ(UhrtypWaehlen(k, 9), 10);
    EXPECT_EQ(k.Uhrtyp, 'h') << "biazimuthal dials need expert mode";
    EXPECT_FALSE(k.Schirmuhr);
    // Entry 6 resets a cylinder variant of 2 back to 0.
    k.Zylinderart = 2;
    UhrtypWaehlen(k, 6);
    EXPECT_EQ(k.Zylinderart, 0);
    k.Expertenmodus = true;
    EXPECT_EQ(UhrtypWaehlen(k, 10), 54);
    EXPECT_EQ(k.Uhrtyp, 'm');
    EXPECT_EQ(k.FarbLegendenStart, 74);
    EXPECT_EQ(EintragVon(k), 10);

    // FarbLegendenStart follows the entry: 10 for umbrellas, 74 for entry 10, 84 for entry 11, and
    // 0 for the bifilar entry 13.
    UhrtypWaehlen(k, 11);
    EXPECT_EQ(k.FarbLegendenStart, 84) << "Sawyer legends";
    UhrtypWaehlen(k, 13);
    EXPECT_EQ(k.Uhrtyp, 'f');
    EXPECT_EQ(k.FarbLegendenStart, 0) << "the bifilar dial shares the planar legends";
    // kSchinkenEintrag returns 0 and leaves the kind that was set before it unchanged.
    EXPECT_EQ(UhrtypWaehlen(k, kSchinkenEintrag), 0);
    EXPECT_EQ(k.Uhrtyp, 'f') << "the ham entry is no kind";
}

// For art 1, the winter and summer noon shadows together span D - 15. So L·(t1 + t2) = D - 15,
// with t1 and t2 the tangents of 90 - φ ± ε, and D = 115 gives L = 100 / (t1 + t2).
TEST(UhrtypWaehlen, HabermelGnomonFromTheDiameter) {
    const double phi = 47.25, eps = 23.44;
    const double t1 = std::tan((90 - phi + eps) * M_PI / 180), t2 = std::tan((90 - phi - eps) * M_PI / 180);
    EXPECT_NEAR(HabermelZeigerAusDurchmesser(115, 1, phi, eps), 100 / (t1 + t2), 1e-9);
    // Dial II: the summer noon shadow L·tan(90 - φ + ε) reaches the circle of diameter D - 15.
    EXPECT_NEAR(HabermelZeigerAusDurchmesser(115, 2, phi, eps), 100 / 2.0 / t1, 1e-9);
}

// The parameter page accepts the lengths of the diameters 30..200 and computes the diameter back from
// them; the kind dialog derives the length from the diameter. Both must agree at every latitude.
TEST(UhrtypWaehlen, HabermelRangeAgreesWithTheDerivation) {
    // The latitudes include both poles, the equator and 66.56 = 90 - 23.44, where 90 - φ - ε is
    // zero. The range must still be finite and positive there.
    for (const int art : {1, 2}) {
        for (const double phi :
             {-89.0, -47.0, 0.0, 10.0, 23.44, 30.0, 47.25, 66.0, 66.56, 70.0, 89.0, 90.0}) {
            const Zeigerbereich b = HabermelZeigerbereich(art, phi, 23.44);
            ASSERT_TRUE(std::isfinite(b.min) && std::isfinite(b.max)) << art << " " << phi;
            ASSERT_GT(b.min, 0) << art << " " << phi;
            for (double d = 30; d <= 200; d += 0.5) {
                const double l = HabermelZeigerAusDurchmesser(d, art, phi, 23.44);
                // The field's range is checked against the length rounded to one decimal. The back
                // conversion uses the unrounded length and must give D to within 1e-9.
                const double gezeigt = std::round(l * 10) / 10; // as the field shows it
                EXPECT_GE(gezeigt, b.min) << art << " " << phi << " D " << d;
                EXPECT_LE(gezeigt, b.max) << art << " " << phi << " D " << d;
                EXPECT_NEAR(HabermelDurchmesserAusZeiger(l, art, phi, 23.44), d, 1e-9);
            }
        }
    }
}

} // namespace
} // namespace umbrix
