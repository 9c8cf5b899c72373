// The shadow oracle itself against almanac values and simple instruments whose answer is known by
// hand; every dial's physics test leans on it.
#include "support/schattenorakel.h"

#include <cmath>
#include <gtest/gtest.h>

namespace umbrix::orakel {
namespace {

struct AlmanachFall {
    const char* name;
    int jahr;
    double tag;
    double ut;
    double deklination;       // published value
    double zeitgleichung_min; // published value
};

TEST(Schattenorakel, AlmanacMatchesPublishedValues) {
    const AlmanachFall faelle[] = {
        {"June solstice 2024 (20 Jun 20:51 UT)", 2024, 172, 20.85, 23.4393, -1.7},
        {"March equinox 2025 (20 Mar 09:01 UT)", 2025, 79, 9.02, 0.0, -7.4},
        {"equation of time near its maximum, 3 Nov 2024", 2024, 308, 12, -15.30, 16.44},
        {"equation of time near its minimum, 11 Feb 2024", 2024, 42, 12, -14.09, -14.23},
    };
    for (const AlmanachFall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Sonnenstand s = Sonne(f.jahr, f.tag, f.ut);
        EXPECT_NEAR(s.deklination, f.deklination, 0.02);
        EXPECT_NEAR(s.zeitgleichung_min, f.zeitgleichung_min, 0.25);
    }
    // The solstice itself is the declination's turning point to a hundredth of a degree.
    EXPECT_NEAR(Sonne(2024, 172, 20.85).deklination, 23.4393, 0.005);
    EXPECT_NEAR(Sonne(2025, 79, 9.02).deklination, 0.0, 0.01);
    // Four centuries back the solstice still brings the full obliquity of that time (23.49 degrees).
    EXPECT_NEAR(Sonne(1600, 356, 12).deklination, -23.49, 0.01);
}

TEST(Schattenorakel, HoursCountedFromSunriseAndSunset) {
    // At 47 degrees north on the longest day the sun is up 15.7 hours: tan 47 * tan 23.44 = 0.46494,
    // whose arc cosine of the negative is 117.707 degrees.
    EXPECT_NEAR(Halbbogen(23.44, 47), 117.707, 1e-3);
    EXPECT_NEAR(Halbbogen(23.44, 47) / 7.5, 15.69, 0.01);
    EXPECT_NEAR(Halbbogen(0, 60), 90, 1e-9);
    EXPECT_EQ(Halbbogen(-20, 80), 0);
    EXPECT_EQ(Halbbogen(20, 80), 180);
    // Temporal hour 0 is sunrise, 6 noon, 12 sunset; at the equinox they are ordinary hours.
    const double h0 = Halbbogen(23.44, 47);
    EXPECT_NEAR(StundenwinkelDerTagesstunde(Tagesstunden::Temporal, 0, 23.44, 47), -h0, 1e-9);
    EXPECT_NEAR(StundenwinkelDerTagesstunde(Tagesstunden::Temporal, 12, 23.44, 47), h0, 1e-9);
    EXPECT_NEAR(StundenwinkelDerTagesstunde(Tagesstunden::Temporal, 9, 0, 47), 45, 1e-9);
    // Babylonian hour 0 and Italian hour 24 are sunrise and sunset; at the equinox Babylonian hour 6
    // and Italian hour 18 are noon.
    EXPECT_NEAR(StundenwinkelDerTagesstunde(Tagesstunden::Babylonisch, 0, 23.44, 47), -h0, 1e-9);
    EXPECT_NEAR(StundenwinkelDerTagesstunde(Tagesstunden::Italienisch, 24, 23.44, 47), h0, 1e-9);
    EXPECT_NEAR(StundenwinkelDerTagesstunde(Tagesstunden::Babylonisch, 6, 0, 47), 0, 1e-9);
    EXPECT_NEAR(StundenwinkelDerTagesstunde(Tagesstunden::Italienisch, 18, 0, 47), 0, 1e-9);
    EXPECT_NEAR(Hoehe(23.44, h0, 47), 0, 1e-9);
}

TEST(Schattenorakel, SunDirectionAndShadowsOfKnownInstruments) {
    // Noon at the equinox: the sun due south at 90 - latitude.
    const V3 s = Sonnenrichtung(0, 0, 47);
    EXPECT_NEAR(Hoehe(0, 0, 47), 43, 1e-9);
    EXPECT_NEAR(Azimut(s), 0, 1e-9);
    // Six hours later it sets in the west.
    EXPECT_NEAR(Azimut(Sonnenrichtung(0, 90, 47)), 90, 1e-9);
    EXPECT_NEAR(Hoehe(0, 90, 47), 0, 1e-9);

    // A vertical pin of height 10 on a horizontal board: the shadow points away from the sun.
    const V3 sonne = RichtungAus(45, 30);
    const auto p = SchattenAufEbene({0, 0, 10}, sonne, {{0, 0, 0}, {0, 0, 1}});
    ASSERT_TRUE(p);
    EXPECT_NEAR(Laenge(*p), 10, 1e-9);
    EXPECT_NEAR(Azimut(-1 * *p), 30, 1e-9);
    EXPECT_FALSE(SchattenAufEbene({0, 0, 10}, RichtungAus(-5, 30), {{0, 0, 0}, {0, 0, 1}}));

    // Two crossed threads at heights 30 (east-west) and 20 (north-south).
    const auto kreuz =
        FadenkreuzSchatten({0, 0, 30}, {1, 0, 0}, {0, 0, 20}, {0, 1, 0}, sonne, {{0, 0, 0}, {0, 0, 1}});
    ASSERT_TRUE(kreuz);
    EXPECT_NEAR(kreuz->y, -30 * sonne.y / sonne.z, 1e-9);
    EXPECT_NEAR(kreuz->x, -20 * sonne.x / sonne.z, 1e-9);

    // A ray from the centre of a ring of radius 5 meets it at distance 5.
    const auto t = StrahlZylinder({0, 0, 0}, Einheit({1, 2, 0}), {0, 0, 0}, {0, 0, 1}, 5);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NEAR(t[0], 5, 1e-9);
}

TEST(Schattenorakel, ConeShadowEdgesTouchTheCone) {
    const V3 achse = Einheit({0, 1, 1});
    for (double hoehe : {10.0, 40.0, 70.0}) {
        const V3 sonne = RichtungAus(hoehe, 25);
        const auto g = KegelKantenerzeugende(achse, 12, sonne);
        ASSERT_EQ(g.size(), 2u);
        for (const V3& e : g) {
            EXPECT_NEAR(Skalar(e, achse), CosG(12), 1e-12);
            // The plane through the generator and the sun is tangent: its normal makes 90 - 12 degrees
            // with the axis.
            const V3 n = Einheit(Kreuz(e, sonne));
            EXPECT_NEAR(std::abs(Skalar(n, achse)), SinG(12), 1e-12);
        }
    }
    // Looking down the cone's axis there is no edge.
    EXPECT_TRUE(KegelKantenerzeugende(achse, 12, achse).empty());
}

TEST(Schattenorakel, DiskRimAwayFromTheSunCastsTheShadowsTip) {
    // A level disk of radius 5 on a pin 10 high over a level board; the sun at altitude 45.
    const Ebene brett{{0, 0, 0}, {0, 0, 1}};
    const V3 mitte{0, 0, 10}, oben{0, 0, 1};
    const V3 sonne = RichtungAus(45, 30);
    const auto spitze = SchattenAufEbene(RandpunktAbgewandt(mitte, oben, 5, sonne), sonne, brett);
    ASSERT_TRUE(spitze);
    EXPECT_NEAR(Laenge(*spitze), 15, 1e-9);
    EXPECT_NEAR(Azimut(-1 * *spitze), 30, 1e-9);
    // No other point of the rim throws its shadow farther from the axis' foot, also for a disk
    // tilted together with the face below it.
    for (const V3 n : {oben, Einheit({0.3, -0.2, 1})}) {
        const Ebene flaeche{{0, 0, 0}, n};
        const V3 m = 10 * n;
        const V3 e1 = Einheit(Kreuz(n, {1, 0, 0})), e2 = Kreuz(n, e1);
        const double weiteste = Laenge(*SchattenAufEbene(RandpunktAbgewandt(m, n, 5, sonne), sonne, flaeche));
        for (int w = 0; w < 360; ++w) {
            const V3 rand = m + 5 * CosG(w) * e1 + 5 * SinG(w) * e2;
            EXPECT_LE(Laenge(*SchattenAufEbene(rand, sonne, flaeche)), weiteste + 1e-9) << w;
        }
    }
    // The sun on the axis: the centre.
    EXPECT_NEAR(Laenge(RandpunktAbgewandt(mitte, oben, 5, oben) - mitte), 0, 1e-12);
}

TEST(Schattenorakel, RootNearAStart) {
    const auto r = NullstelleNahe([](double t) { return std::sin(t); }, 3.0, 0.01, 1);
    ASSERT_TRUE(r);
    EXPECT_NEAR(*r, kPi, 1e-9);
    EXPECT_FALSE(NullstelleNahe([](double t) { return t * t + 1; }, 0, 0.1, 2));
}

} // namespace
} // namespace umbrix::orakel
