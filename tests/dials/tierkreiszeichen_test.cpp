// The zodiac signs of the plot files are pen strokes: a plotter's alternate character set shows
// letters in their place (and a DXF file the letters ^ .. i).
#include "dials/hpgl_flaeche.h"
#include "dials/tierkreiszeichen.h"
#include "plot/hpgl.h"

#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace umbrix {
namespace {

TEST(TierkreisStriche, TwelveDifferentSignsInsideTheirCell) {
    std::set<std::vector<std::vector<std::pair<double, double>>>> verschiedene;
    for (int z = 1; z <= 12; ++z) {
        const auto& striche = TierkreisStriche(z);
        ASSERT_FALSE(striche.empty()) << z;
        std::vector<std::vector<std::pair<double, double>>> form;
        for (const auto& s : striche) {
            EXPECT_GE(s.size(), 2u) << z;
            form.emplace_back();
            for (const Punkt& p : s) {
                EXPECT_TRUE(p.x >= -1e-9 && p.x <= 1 + 1e-9 && p.y >= -1e-9 && p.y <= 1 + 1e-9)
                    << "sign " << z << " at (" << p.x << ", " << p.y << ")";
                form.back().emplace_back(p.x, p.y);
            }
        }
        verschiedene.insert(form);
    }
    EXPECT_EQ(verschiedene.size(), 12u);
    EXPECT_TRUE(TierkreisStriche(0).empty());
    EXPECT_TRUE(TierkreisStriche(13).empty());
}

// The pen-down points of an HP-GL stream.
std::vector<Punkt> Stiftpunkte(const std::string& s) {
    std::vector<Punkt> punkte;
    for (std::size_t i = s.find("PD"); i != std::string::npos; i = s.find("PD", i + 2)) {
        std::istringstream ein(s.substr(i + 2, s.find(';', i) - i - 2));
        double x = 0, y = 0;
        while (ein >> x >> y) {
            punkte.push_back({x, y});
        }
    }
    return punkte;
}

TEST(TierkreisStriche, PlotFilesDrawTheSignWithThePenInTheTextCell) {
    for (const double winkel : {0.0, 90.0}) {
        std::ostringstream aus;
        HpglStrom strom(aus, 1);
        {
            HpglFlaeche f(strom, 16000, 11000);
            f.TextGedreht({4000, 5000}, "\u264b", kSchriftNormal, 200, winkel); // Cancer
        }
        const std::string s = aus.str();
        EXPECT_EQ(s.find(";SA"), std::string::npos) << s;
        EXPECT_EQ(s.find("LB"), std::string::npos) << s;
        const auto punkte = Stiftpunkte(s);
        ASSERT_GT(punkte.size(), 10u) << s;
        // The baseline starts at (4000, 6000) with y up; the cell is 200 high along and across it.
        const double x0 = winkel == 0 ? 4000 : 3800, y0 = 6000;
        for (const Punkt& p : punkte) {
            EXPECT_TRUE(p.x >= x0 - 1 && p.x <= x0 + 201 && p.y >= y0 - 1 && p.y <= y0 + 201)
                << winkel << ": (" << p.x << ", " << p.y << ")";
        }
    }
}

} // namespace
} // namespace umbrix
