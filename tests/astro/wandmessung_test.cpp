#include "astro/wandmessung.h"
#include "astro/zeitbasis.h"
#include "support/schattenorakel.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace umbrix {
namespace {

struct Ort {
    double breite, laenge, zonenmeridian;
};

double Gekuerzt(double a) {
    a = std::remainder(a, 360.0);
    return a <= -180 ? a + 360 : a;
}

// The reading a true declinometer gives on a wall of declination `wand`: the sun's azimuth after the
// independent almanac of the shadow oracle, measured from the wall's normal.
Wandbeobachtung Abgelesen(const Ort& o, int jahr, int monat, int tag, double stunden, double wand) {
    const orakel::Ort ort{o.breite, o.laenge, o.zonenmeridian};
    const orakel::V3 sonne = orakel::SonnenrichtungZur(ort, jahr, TagImJahr(jahr, monat, tag),
                                                       orakel::Uhrzeit::Zonenzeit, stunden);
    return {jahr, monat, tag, stunden, Gekuerzt(orakel::Azimut(sonne) - wand)};
}

// Walls facing every way at northern and southern sites, each observed at times when the sun is in
// front of it: the declination comes back within 0.01 degree.
TEST(Wandmessung, ObservationsOfAKnownWallGiveItBack) {
    const struct {
        const char* fall;
        Ort ort;
        double wand;
        int monat, tag;
        std::vector<double> stunden;
    } faelle[] = {
        {"Feldkirch, wall facing south-east", {47.233, -9.6, -15}, -11.7, 6, 1, {8.5, 10.52, 12.75}},
        {"Feldkirch, wall facing due west", {47.233, -9.6, -15}, 90, 3, 20, {14, 15.5, 17}},
        {"Feldkirch, wall facing north-west in summer", {47.233, -9.6, -15}, 150, 6, 21, {18.5, 19.5}},
        {"Feldkirch, wall facing north-east in summer", {47.233, -9.6, -15}, -160, 6, 21, {5.5, 6.25}},
        {"Oslo, wall facing due north at midsummer", {59.91, -10.75, -15}, 179.5, 6, 21, {20.5, 21, 4}},
        {"New York, wall facing east", {40.71, 74.01, 75}, -75, 9, 23, {7.5, 9, 10.5}},
        {"Sydney, wall facing north (the sun's side)", {-33.87, -151.21, -150}, 179, 12, 21, {9, 12, 15}},
        {"Sydney, wall facing south in summer", {-33.87, -151.21, -150}, 5, 12, 21, {6.5, 17.5}},
        {"Santiago, wall facing north-west", {-33.45, 70.67, 60}, -140, 7, 1, {11, 13, 15}},
        {"Quito, wall facing south at the equator", {-0.22, 78.51, 75}, 0, 12, 21, {8, 12, 16}},
    };
    for (const auto& f : faelle) {
        std::vector<Wandbeobachtung> b;
        for (const double h : f.stunden) {
            b.push_back(Abgelesen(f.ort, 2026, f.monat, f.tag, h, f.wand));
            ASSERT_LT(std::fabs(b.back().winkel), 90) << f.fall << " at " << h << ": sun behind the wall";
        }
        const Wandergebnis e = WandabweichungMessen(b, f.ort.breite, f.ort.laenge, f.ort.zonenmeridian);
        ASSERT_EQ(e.fehler, Beobachtungsfehler::Keiner) << f.fall;
        EXPECT_NEAR(Gekuerzt(e.abweichung - f.wand), 0, 0.01) << f.fall;
        EXPECT_LT(e.streuung, 0.01) << f.fall;
        EXPECT_EQ(e.genutzt, static_cast<int>(b.size())) << f.fall;
        for (std::size_t i = 0; i < b.size(); ++i) {
            EXPECT_NEAR(Gekuerzt(e.einzeln[i] - f.wand), 0, 0.01) << f.fall << " observation " << i;
            EXPECT_FALSE(e.abweichler[i]) << f.fall << " observation " << i;
        }
    }
}

TEST(Wandmessung, MeanSpreadResidualsAndTheOutlier) {
    const Ort ort{47.233, -9.6, -15};
    std::vector<Wandbeobachtung> b;
    const double fehler[] = {0.2, -0.2, 0.1, -0.1, 0, 4};
    for (int i = 0; i < 6; ++i) {
        Wandbeobachtung x = Abgelesen(ort, 2026, 6, 1, 9 + i * 0.5, -11.7);
        x.winkel -= fehler[i]; // a reading too small gives a declination too large
        b.push_back(x);
    }
    const Wandergebnis e = WandabweichungMessen(b, ort.breite, ort.laenge, ort.zonenmeridian);
    ASSERT_EQ(e.fehler, Beobachtungsfehler::Keiner);
    EXPECT_EQ(e.abweichler, (std::vector<bool>{false, false, false, false, false, true}));
    EXPECT_EQ(e.genutzt, 5);
    EXPECT_NEAR(e.abweichung, -11.7, 0.01); // the outlier is left out of the mean
    EXPECT_NEAR(e.streuung, std::sqrt(0.1 / 4), 0.01);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(e.rest[i], fehler[i], 0.01) << i;
    }
    // Two observations cannot single one out; without it the same reading is no outlier.
    const Wandergebnis zwei = WandabweichungMessen(std::vector<Wandbeobachtung>{b[0], b[5]}, ort.breite,
                                                   ort.laenge, ort.zonenmeridian);
    EXPECT_EQ(zwei.abweichler, (std::vector<bool>{false, false}));
    EXPECT_NEAR(zwei.abweichung, -11.7 + 2.1, 0.01);
}

TEST(Wandmessung, ObservationsWithTheSunBehindTheWallOrBelowTheHorizonAreRefused) {
    const Ort ort{47.233, -9.6, -15};
    const Wandbeobachtung gut = Abgelesen(ort, 2026, 6, 1, 10, -11.7);
    const struct {
        const char* fall;
        Wandbeobachtung b;
        Beobachtungsfehler fehler;
    } faelle[] = {
        {"angle 90", {2026, 6, 1, 10, 90}, Beobachtungsfehler::Winkel},
        {"angle -120", {2026, 6, 1, 10, -120}, Beobachtungsfehler::Winkel},
        {"angle not a number", {2026, 6, 1, 10, std::nan("")}, Beobachtungsfehler::Winkel},
        {"midnight", {2026, 6, 1, 0.5, 10}, Beobachtungsfehler::SonneUnten},
        {"a winter evening", {2026, 12, 21, 17.5, 10}, Beobachtungsfehler::SonneUnten},
    };
    for (const auto& f : faelle) {
        const std::vector<Wandbeobachtung> b{gut, f.b};
        const Wandergebnis e = WandabweichungMessen(b, ort.breite, ort.laenge, ort.zonenmeridian);
        EXPECT_EQ(e.fehler, f.fehler) << f.fall;
        EXPECT_EQ(e.fehlerhafte, 1) << f.fall;
    }
}

} // namespace
} // namespace umbrix
