// umbrix-cli plot for the biazimuthal dial, end to end: every format, the point list, real readers of
// the plot files, and a pair of places too far apart.
#include "cli/cli_lauf.h"
#include "support/temp_ordner.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace umbrix {
namespace {

using test::DateiInhalt;
using test::Shell;
using test::Starte;

const std::vector<std::string> kZwilling = {"--set", "Uhrtyp=c",        "--set", "Expertenmodus=j",
                                            "--set", "Breite=52.52",    "--set", "Laenge=-13.4",
                                            "--set", "BreiteB=40.42",   "--set", "LaengeB=3.7",
                                            "--set", "KartenOverlay=j", "--set", "Kuestenlinien=j",
                                            "--set", "Grenzen=j",       "--set", "PunkteVerbinden=j"};

TEST(UmbrixCliBiazimut, EveryFormatAndThePointList) {
    test::TempOrdner ordner;
    struct {
        const char* endung;
        const char* anfang;
    } const formate[] = {{"png", "\x89PNG"},
                         {"svg", "<?xml"},
                         {"pdf", "%PDF"},
                         {"plt", "IN;VS 1;PA;IW 0 0 16157 11038;SI"},
                         {"dxf", "0\r\nSECTION"}};
    for (const auto& f : formate) {
        const std::string pfad = (ordner / (std::string("zwilling.") + f.endung)).string();
        std::vector<std::string> a = kZwilling;
        a.insert(a.end(), {"plot", "--out", pfad, "--size", "800x550"});
        const auto lauf = Starte(a);
        EXPECT_EQ(lauf.status, 0) << pfad << ": " << lauf.fehler;
        const std::string inhalt = DateiInhalt(pfad);
        EXPECT_EQ(inhalt.rfind(f.anfang, 0), 0u) << pfad;
        EXPECT_GT(inhalt.size(), 1000u) << pfad;
        EXPECT_EQ(inhalt.find("nan"), std::string::npos) << pfad;
    }
    const std::string csv = (ordner / "zwilling.csv").string();
    std::vector<std::string> a = kZwilling;
    a.insert(a.end(), {"plot", "--points", csv});
    ASSERT_EQ(Starte(a).status, 0);
    const std::string inhalt = DateiInhalt(csv);
    EXPECT_EQ(inhalt.rfind("family,label,day,declination_deg,time_h,x_mm,y_mm\nmark,A,", 0), 0u);
    for (const char* familie : {"\nhour,12,", "\ndate,", "\nmean,"}) {
        EXPECT_NE(inhalt.find(familie), std::string::npos) << familie;
    }
}

TEST(UmbrixCliBiazimut, RealReadersOpenThePlotFiles) {
    std::string aus;
    if (Shell("/usr/bin/python3 -c 'import ezdxf'", aus) != 0 || Shell("command -v hp2xx", aus) != 0) {
        GTEST_SKIP() << "python3-ezdxf or hp2xx is not installed (scripts/setup installs both)";
    }
    test::TempOrdner ordner;
    const std::string skript = (ordner / "lesen.py").string();
    std::ofstream(skript) << "import sys, ezdxf\n"
                             "doc = ezdxf.readfile(sys.argv[1])\n"
                             "for e in doc.audit().errors: print('error', e.code, e.message)\n"
                             "print(len(doc.modelspace()))\n";
    const std::string dxf = (ordner / "c.dxf").string();
    const std::string plt = (ordner / "c.plt").string();
    for (const std::string& datei : {dxf, plt}) {
        std::vector<std::string> a = kZwilling;
        a.insert(a.end(), {"plot", "--out", datei, "--grid", "10"});
        ASSERT_EQ(Starte(a).status, 0) << datei;
    }
    EXPECT_EQ(Shell("/usr/bin/python3 '" + skript + "' '" + dxf + "'", aus), 0) << aus;
    EXPECT_EQ(aus.find("error"), std::string::npos) << aus;
    EXPECT_EQ(Shell("hp2xx -m eps -f '" + plt + ".eps' '" + plt + "'", aus), 0) << aus;
    EXPECT_EQ(aus.find("rror"), std::string::npos) << aus;
}

TEST(UmbrixCliBiazimut, PlacesTooFarApartWriteNoFile) {
    test::TempOrdner ordner;
    const std::string plt = (ordner / "weit.plt").string();
    const auto lauf =
        Starte({"--set", "Uhrtyp=c", "--set", "Expertenmodus=j", "--set", "Breite=0", "--set", "Laenge=0",
                "--set", "BreiteB=0", "--set", "LaengeB=160.02", "plot", "--out", plt});
    EXPECT_EQ(lauf.status, 1);
    EXPECT_NE(lauf.fehler.find("Der Abstand der Punkte ist zu gro"), std::string::npos) << lauf.fehler;
    EXPECT_NE(lauf.fehler.find("Zentrum der Projektion ist falsch!"), std::string::npos) << lauf.fehler;
    EXPECT_FALSE(std::filesystem::exists(plt));
}

} // namespace
} // namespace umbrix
