/*
 * Tests the symmetry table of solar longitude, declination and equation of time. It checks the
 * series against almanac extremes, a Kepler-based comparison and the declination formula. It also
 * checks that longitudes L and 180° - L pair up with equal declination and opposite symmetric
 * parts, and it covers the minutes-and-seconds format and the layout of the printout and the text
 * file.
 */
#include "tables/symmetrie.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

namespace umbrix {
namespace {

TEST(Symmetrietabelle, SeriesFollowsTheSunsKnownEquationOfTime) {
    // 360 steps of one degree give 361 rows, from L = 0 to 360 inclusive.
    const auto t = SymmetrieBerechnen(2024, 360);
    ASSERT_EQ(t.size(), 361U);
    const auto [lo, hi] = std::minmax_element(
        t.begin(), t.end(), [](const auto& a, const auto& b) { return a.zeitgleichung < b.zeitgleichung; });
    // Almanac extremes: about -14 min 13 s in mid February (L near 327), +16 min 25 s early November
    // (L near 222).
    EXPECT_NEAR(lo->zeitgleichung, -853, 8);
    // In seconds, -853 is -14:13 and 985 is 16:25.
    EXPECT_NEAR(lo->laenge, 327, 4);
    EXPECT_NEAR(hi->zeitgleichung, 985, 8);
    EXPECT_NEAR(hi->laenge, 222, 4);
    for (const auto& z : t) {
        // Kepler's equation for the mean sun agrees with the series to the second-order terms.
        EXPECT_NEAR(z.vergleich, z.zeitgleichung, 10) << "L = " << z.laenge;
        EXPECT_NEAR(
            z.deklination,
            std::asin(std::sin(z.laenge * M_PI / 180) * std::sin((23.43929 - 0.00013 * 24) * M_PI / 180)) *
                180 / M_PI,
            0.002);
    }
}

TEST(Symmetrietabelle, PartnersShareTheDeclinationAndSplitTheDifference) {
    const auto t = SymmetrieBerechnen(2020, 72);
    ASSERT_EQ(t.size(), 73U);
    EXPECT_DOUBLE_EQ(t[1].laenge, 5);
    EXPECT_EQ(t[18].laenge, 90);
    EXPECT_EQ(t[18].symmetrisch, 0); // the solstice is its own partner
    for (int k = 0; k <= 72; ++k) {
        // The partner of row k is 36 - k, wrapped modulo 72, which is longitude 180° - L. Example:
        // k = 40 (L = 200) pairs with 68 (L = 340).
        const int p = 36 - k < 0 ? 36 - k + 72 : 36 - k;
        const auto& a = t[static_cast<std::size_t>(k)];
        const auto& b = t[static_cast<std::size_t>(p)];
        EXPECT_NEAR(a.deklination, b.deklination, 0.0011) << k;
        EXPECT_EQ(a.symmetrisch, -b.symmetrisch) << k;
        // symmetrisch is half the partners' difference in equation of time, rounded, so twice its
        // value is at most 1 away from the rounded difference.
        EXPECT_LE(std::abs(2 * a.symmetrisch - std::lround(a.zeitgleichung - b.zeitgleichung)), 1) << k;
    }
    // An odd count is brought to a multiple of four, so that every partner is a row.
    EXPECT_EQ(SymmetrieBerechnen(2020, 75).size(), 73U);
    // Counts above 360 are held at 360 steps.
    EXPECT_EQ(SymmetrieBerechnen(2020, 1000).size(), 361U);
}

TEST(Symmetrietabelle, MinutesAndSeconds) {
    // The sign goes before the minutes, and seconds always have two digits.
    EXPECT_EQ(MinutenSekunden(-75), "-1:15");
    EXPECT_EQ(MinutenSekunden(5), "0:05");
    EXPECT_EQ(MinutenSekunden(600), "10:00");
    EXPECT_EQ(MinutenSekunden(0), "0:00");
}

TEST(Symmetrietabelle, PrintoutAndFile) {
    const auto t = SymmetrieBerechnen(2020, 72);
    const auto druck = SymmetrieDruckzeilen(t);
    // A header line plus one line per row.
    ASSERT_EQ(druck.size(), 74U);
    EXPECT_EQ(druck[0], " nr    lam   delta   EoT[s]  Eotsym   (  72 Zeilen)");
    EXPECT_EQ(druck[19].substr(0, 20), " 18   90.0   23.44  ");

    const std::string csv = SymmetrieAlsText(t, 2020, ';', 1);
    std::istringstream ein(csv);
    std::string zeile;
    std::vector<std::string> zeilen;
    while (std::getline(ein, zeile)) {
        ASSERT_FALSE(zeile.empty());
        // Every line ends in CR LF.
        ASSERT_EQ(zeile.back(), '\r');
        zeile.pop_back();
        zeilen.push_back(zeile);
    }
    ASSERT_GE(zeilen.size(), 5U);
    EXPECT_EQ(zeilen[0], "");
    EXPECT_NE(zeilen[1].find("2020"), std::string::npos);
    EXPECT_NE(zeilen[2].find(" (36 lines )"), std::string::npos);
    EXPECT_EQ(zeilen[4],
              "    L1; L2  ;    ; dekl ;      EoT1  ;    EoT2     ;    Et1_s ;  Et2_s  ; Error[sec]");
    std::vector<std::string> daten(zeilen.begin() + 5, zeilen.end());
    const auto leer = std::count(daten.begin(), daten.end(), "  ");
    EXPECT_EQ(leer, 6); // after every sixth of the 37 rows
    EXPECT_EQ(daten.size() - static_cast<std::size_t>(leer), 37U);
    // Rows pair L1 from 90 to 270 with L2 = 180 - L1, wrapped into 0..360, so 95 pairs with 85 and
    // 270 with itself.
    EXPECT_EQ(daten.front().substr(0, 14), "  90.0;  90.0;");
    EXPECT_EQ(daten.back().substr(0, 14), " 270.0; 270.0;");
    EXPECT_EQ(daten[1].substr(0, 14), "  95.0;  85.0;");
    // The separator argument replaces every semicolon.
    EXPECT_EQ(SymmetrieAlsText(t, 2020, '/', 1).find(';'), std::string::npos);
}

} // namespace
} // namespace umbrix
