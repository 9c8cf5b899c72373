// umbrix-cli plot for the bifilar dial, end to end: every output, the thread ends from --set, and no
// site or parameter that makes it hang, crash or write a number that is not finite.
#include "cli/cli_lauf.h"
#include "support/temp_ordner.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace umbrix {
namespace {

using test::DateiInhalt;
using test::Starte;

bool Endlich(const std::string& inhalt) {
    for (const char* wort : {"nan", "NaN", "inf", "Inf"}) {
        if (inhalt.find(wort) != std::string::npos) {
            return false;
        }
    }
    return true;
}

TEST(UmbrixCliBifilar, DrawsIntoEveryFormatAndListsItsPoints) {
    test::TempOrdner ordner;
    struct {
        const char* endung;
        const char* anfang;
    } const formate[] = {{"png", "\x89PNG"},
                         {"svg", "<?xml"},
                         {"pdf", "%PDF"},
                         {"plt", "IN;VS 1;SP 1;PA;IW 0 0 16400 11480;"},
                         {"dxf", "0\r\nSECTION"}};
    for (const auto& f : formate) {
        const std::string pfad = (ordner / (std::string("f.") + f.endung)).string();
        const auto lauf = Starte({"--set", "Uhrtyp=f", "--set", "BisPolstabfuss=j", "plot", "--out", pfad,
                                  "--size", "800x550", "--foot", "400,400"});
        EXPECT_EQ(lauf.status, 0) << pfad << ": " << lauf.fehler;
        const std::string inhalt = DateiInhalt(pfad);
        EXPECT_EQ(inhalt.rfind(f.anfang, 0), 0u) << pfad;
        EXPECT_GT(inhalt.size(), 1000u) << pfad;
    }
    // The point list: origin at the foot, x east, y north; the thread ends come from --set.
    const std::string csv = (ordner / "f.csv").string();
    const auto lauf = Starte(
        {"--set", "Uhrtyp=f", "--set", "BifiP3.z=30", "--set", "BifiP4.y=10", "plot", "--points", csv});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    const std::string inhalt = DateiInhalt(csv);
    EXPECT_EQ(inhalt.rfind("family,label,day,declination_deg,time_h,x_mm,y_mm\n", 0), 0u);
    EXPECT_NE(inhalt.find("hour,12,,"), std::string::npos);
    EXPECT_NE(inhalt.find("date,21.06.,"), std::string::npos);
}

// The pictures agree with each other: the ham construction aid under the dial is in the SVG as in
// the PNG and the PDF.
TEST(UmbrixCliBifilar, EveryPictureShowsTheHamAid) {
    test::TempOrdner ordner;
    for (const char* endung : {"png", "svg", "pdf"}) {
        std::string inhalt[2];
        for (const bool mit : {false, true}) {
            const std::string pfad = (ordner / (std::string(mit ? "mit." : "ohne.") + endung)).string();
            const auto lauf =
                Starte({"--set", "Uhrtyp=h", "--set", std::string("Schinkenmodus=") + (mit ? "j" : "n"),
                        "--set", "HabermelZeiger=40", "plot", "--out", pfad, "--size", "800x550"});
            ASSERT_EQ(lauf.status, 0) << pfad << ": " << lauf.fehler;
            inhalt[mit] = DateiInhalt(pfad);
        }
        EXPECT_GT(inhalt[1].size(), inhalt[0].size() + 500) << endung << ": the aid adds nothing";
        if (std::string(endung) == "svg") {
            EXPECT_NE(inhalt[1].find("Schinkensonnenuhr"), std::string::npos);
            EXPECT_EQ(inhalt[0].find("Schinkensonnenuhr"), std::string::npos);
        }
    }
}

TEST(UmbrixCliBifilar, ThreadEndsOutsideTheirRangeAreRefused) {
    for (const char* falsch : {"BifiP1.x=500.5", "BifiP2.y=-501", "BifiP1.z=4.9", "BifiP3.z=0.4",
                               "BifiP4.z=nan", "BifiP5.x=1", "BifiP1.w=1"}) {
        const auto lauf = Starte({"--set", "Uhrtyp=f", "--set", falsch, "plot", "--points", "/dev/null"});
        EXPECT_EQ(lauf.status, 2) << falsch;
    }
}

TEST(UmbrixCliBifilar, EverySiteAndRangeEndDrawsOrSaysWhy) {
    test::TempOrdner ordner;
    std::vector<std::vector<std::string>> faelle;
    for (const char* breite : {"0", "23.4", "-23.4", "66.5", "-66.5", "89", "-89", "90", "-90"}) {
        faelle.push_back({"--set", std::string("Breite=") + breite});
        faelle.push_back({"--set", std::string("Breite=") + breite, "--set", "KlassischMichnik=j"});
    }
    for (const char* ende :
         {"BifiP1.x=-500", "BifiP1.y=500", "BifiP1.z=5", "BifiP1.z=500", "BifiP2.z=500", "BifiP3.x=-500",
          "BifiP3.x=-50", "BifiP3.y=-500", "BifiP3.z=0.5", "BifiP4.z=500", "BifiP4.x=500", "StundenVon=0",
          "StundenBis=24", "StundenTakt=4", "Datumslinienwahl=1", "Datumslinienwahl=2", "Datumslinienwahl=3",
          "WahreOrtszeit=n", "Laenge=-180"}) {
        faelle.push_back({"--set", "Breite=-35", "--set", ende});
    }
    int n = 0;
    for (auto fall : faelle) {
        std::string name;
        for (std::size_t i = 1; i < fall.size(); i += 2) {
            name += fall[i] + " ";
        }
        const std::string plt = (ordner / (std::to_string(n) + ".plt")).string();
        const std::string csv = (ordner / (std::to_string(n++) + ".csv")).string();
        fall.insert(fall.begin(), {"--set", "Uhrtyp=f", "--set", "BisPolstabfuss=j"});
        fall.insert(fall.end(), {"plot", "--out", plt, "--points", csv});
        const auto lauf = Starte(fall);
        if (lauf.status == 1) {
            // Only parallel threads stop the dial, with their message.
            EXPECT_NE(lauf.fehler.find("parallel"), std::string::npos) << name << lauf.fehler;
            continue;
        }
        EXPECT_EQ(lauf.status, 0) << name << lauf.fehler;
        EXPECT_TRUE(Endlich(DateiInhalt(plt))) << name;
        EXPECT_TRUE(Endlich(DateiInhalt(csv))) << name;
        EXPECT_EQ(DateiInhalt(plt).substr(DateiInhalt(plt).size() - 7), ";IW;IN;") << name;
    }
}

} // namespace
} // namespace umbrix
