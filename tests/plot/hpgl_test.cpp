/*
 * Checks the HP-GL helpers: numbers are rounded half to even and clamped to ±217000000, with NaN
 * written as 0. It also checks the page header for unit factors 1 and 25, labels with their
 * umlauts replaced, and a screen point mapped to plotter units.
 */
#include "plot/hpgl.h"

#include <gtest/gtest.h>
#include <limits>
#include <sstream>

namespace umbrix {
namespace {

TEST(Hpgl, NumbersRoundTiesToEvenAndClamp) {
    struct {
        double x;
        const char* text;
    } const faelle[] = {
        {2.5, "2"},
        {3.5, "4"},
        {-2.5, "-2"},
        {2.4999, "2"},
        {-0.4, "0"},
        {16157, "16157"},
        {3e8, "217000000"},
        {-3e8, "-217000000"},
        {std::numeric_limits<double>::infinity(), "217000000"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(HpglZahl(f.x), f.text) << f.x;
    }
}

TEST(Hpgl, HeaderWithBothUnitFactors) {
    std::ostringstream a;
    HpglStrom(a, 1).Kopf();
    EXPECT_EQ(a.str(), "IN;VS 1;PA;IW 0 0 16157 11038;PU 0 0;EA 16157 11038;;SP 4;PU 0 0;");
    std::ostringstream b;
    // Factor 25 scales only the IW and EA limits: 16157 · 25 = 403925 and 11038 · 25 = 275950.
    HpglStrom(b, 25).Kopf();
    EXPECT_EQ(b.str(), "IN;VS 1;PA;IW 0 0 403925 275950;PU 0 0;EA 403925 275950;;SP 4;PU 0 0;");
}

TEST(Hpgl, LabelsAndScreenMapping) {
    EXPECT_EQ(Umlautfrei("Länge über Öl, Fuß"), "Laenge ueber Oel, Fuss");
    const Plotpunkt p = BildNachPlotter(800, 550, 1600, 1100);
    EXPECT_EQ(p.x, 8078); // 16157 / 1600 * 800 = 8078.5: ties to even
    EXPECT_EQ(p.y, 11040 - 5519);
}

} // namespace
} // namespace umbrix
