// umbrix-cli plot for the mean-time dial: a plot file comes with its cone file of the same kind,
// and both names are printed.
#include "cli/cli_lauf.h"
#include "support/temp_ordner.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace umbrix {
namespace {

using test::DateiInhalt;
using test::Starte;

TEST(UmbrixCliPlot, MeanTimeDialWritesItsConeBesideThePlotFile) {
    test::TempOrdner ordner;
    for (const char* endung : {"plt", "dxf"}) {
        const std::string uhr = (ordner / (std::string("uhr.") + endung)).string();
        const std::string kegel = (ordner / (std::string("uhrCone.") + endung)).string();
        const auto lauf = Starte({"--set", "Uhrtyp=m", "--set", "Expertenmodus=j", "--set", "Breite=50",
                                  "--set", "Kegelneigung=50", "plot", "--out", uhr});
        EXPECT_EQ(lauf.status, 0) << lauf.fehler;
        EXPECT_EQ(lauf.aus, uhr + "\n" + kegel + "\n");
        EXPECT_NE(lauf.fehler.find("\"uhrCone." + std::string(endung) + "\" !!!"), std::string::npos)
            << lauf.fehler;
        for (const std::string& datei : {uhr, kegel}) {
            const std::string inhalt = DateiInhalt(datei);
            EXPECT_GT(inhalt.size(), 1000u) << datei;
            EXPECT_EQ(inhalt.find("nan"), std::string::npos) << datei;
        }
    }
    // A cone that cannot stand writes no file and fails.
    const std::string nichts = (ordner / "nichts.plt").string();
    const auto lauf = Starte({"--set", "Uhrtyp=m", "--set", "Expertenmodus=j", "--set", "Kegelneigung=30",
                              "--set", "Kegeloeffnung=40", "plot", "--out", nichts});
    EXPECT_EQ(lauf.status, 1);
    EXPECT_NE(lauf.fehler.find("Eingabefehler!"), std::string::npos) << lauf.fehler;
    EXPECT_FALSE(std::filesystem::exists(nichts));
    EXPECT_FALSE(std::filesystem::exists(ordner / "nichtsCone.plt"));
}

} // namespace
} // namespace umbrix
