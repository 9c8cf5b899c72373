// umbrix-cli plot for the cylinder dials and the horizontal altitude dial, and the point list of every
// kind, end to end.
#include "cli/cli_lauf.h"
#include "support/temp_ordner.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace umbrix {
namespace {

using test::DateiInhalt;
using test::Shell;
using test::Starte;

// Four argument sets: three cylinder kinds via Zylinderart 0 to 2, and Uhrtyp=k with the year
// scale. Three tests below share them.
const std::vector<std::vector<std::string>> kArten = {
    {"--set", "Uhrtyp=z", "--set", "Zylinderart=0", "--set", "HoeheAn=j"},
    {"--set", "Uhrtyp=k", "--set", "Jahresskala=j"},
    {"--set", "Uhrtyp=z", "--set", "Zylinderart=1", "--set", "HoeheAn=j"},
    {"--set", "Uhrtyp=z", "--set", "Zylinderart=2", "--set", "Wandabweichung=-30"},
};

TEST(UmbrixCliPlot, CylinderFamilyInEveryFormat) {
    test::TempOrdner ordner;
    struct {
        const char* endung;
        const char* anfang;
    } const formate[] = {{"png", "\x89PNG"},
                         {"svg", "<?xml"},
                         {"pdf", "%PDF"},
                         {"plt", "IN;VS 1;PA;"},
                         {"dxf", "0\r\nSECTION"}};
    int n = 0;
    for (const auto& art : kArten) {
        for (const auto& f : formate) {
            // The running counter gives each kind-and-format pair its own file name in the shared
            // folder.
            const std::string pfad = (ordner / (std::to_string(n++) + "." + f.endung)).string();
            std::vector<std::string> a = art;
            a.insert(a.end(), {"plot", "--out", pfad, "--size", "800x550"});
            const auto lauf = Starte(a);
            EXPECT_EQ(lauf.status, 0) << pfad << ": " << lauf.fehler;
            const std::string inhalt = DateiInhalt(pfad);
            // A file over 1000 bytes with no "nan" is taken as a drawing with finite coordinates.
            EXPECT_GT(inhalt.size(), 1000u) << pfad;
            EXPECT_EQ(inhalt.find("nan"), std::string::npos) << pfad;
        }
    }
}

TEST(UmbrixCliPlot, PointListsOfEveryKindShareOneHeader) {
    test::TempOrdner ordner;
    // Adds the horizontal dial and a vertical dial with temporal hours to the cylinder kinds, so
    // their point lists are checked against the same header.
    std::vector<std::vector<std::string>> arten = kArten;
    arten.push_back({"--set", "Uhrtyp=h"});
    arten.push_back({"--set", "Uhrtyp=v", "--set", "TemporalAn=j"});
    int n = 0;
    for (const auto& art : arten) {
        const std::string csv = (ordner / (std::to_string(n++) + ".csv")).string();
        std::vector<std::string> a = art;
        a.insert(a.end(), {"plot", "--points", csv});
        const auto lauf = Starte(a);
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        const std::string inhalt = DateiInhalt(csv);
        // rfind from position 0 returning 0 is a starts-with test: the file must open with exactly
        // this header.
        EXPECT_EQ(inhalt.rfind("family,label,day,declination_deg,time_h,x_mm,y_mm\n", 0), 0u) << csv;
        // The list must hold both hour-line rows and date-line rows.
        EXPECT_NE(inhalt.find("\nhour,"), std::string::npos) << csv;
        EXPECT_NE(inhalt.find("\ndate,"), std::string::npos) << csv;
        EXPECT_EQ(inhalt.find("nan"), std::string::npos) << csv;
    }
}

// A maker cuts what the list says: by default it holds only the points on the plot sheet;
// --points-all adds the others, each row marked on the sheet or not.
TEST(UmbrixCliPlot, PointListHoldsTheSheetAndPointsAllMarksTheRest) {
    test::TempOrdner ordner;
    for (const std::vector<std::string>& art :
         {std::vector<std::string>{"--set", "Uhrtyp=p", "--set", "Breite=65"},
          std::vector<std::string>{"--set", "Uhrtyp=v", "--set", "Breite=-34", "--set", "Wandabweichung=20"},
          std::vector<std::string>{"--set", "Uhrtyp=m", "--set", "Expertenmodus=j"},
          std::vector<std::string>{"--set", "Uhrtyp=f"},
          std::vector<std::string>{"--set", "Uhrtyp=c", "--set", "Expertenmodus=j"}}) {
        // Indexed by the bool alle: [0] is the default list and [1] the one written with
        // --points-all.
        std::string liste[2];
        for (const bool alle : {false, true}) {
            const std::string pfad = (ordner / (alle ? "alle.csv" : "blatt.csv")).string();
            std::vector<std::string> argumente = art;
            argumente.insert(argumente.end(), {"plot", "--points", pfad});
            if (alle) {
                argumente.push_back("--points-all");
            }
            const auto lauf = Starte(argumente);
            ASSERT_EQ(lauf.status, 0) << lauf.fehler;
            liste[alle] = DateiInhalt(pfad);
        }
        const std::string kopf = "family,label,day,declination_deg,time_h,x_mm,y_mm";
        ASSERT_EQ(liste[0].rfind(kopf + "\n", 0), 0u);
        // With --points-all, the header gains a trailing on_sheet column.
        ASSERT_EQ(liste[1].rfind(kopf + ",on_sheet\n", 0), 0u);
        // The rows marked 1 are the default list, in its order; some are marked 0.
        std::string auf = kopf + "\n";
        int aussen = 0;
        // Skips the header line, so only data rows are parsed.
        std::istringstream ein(liste[1].substr(liste[1].find('\n') + 1));
        for (std::string z; std::getline(ein, z);) {
            // The on_sheet marker is the text after the last comma.
            const std::string marke = z.substr(z.rfind(',') + 1);
            ASSERT_TRUE(marke == "1" || marke == "0") << z;
            if (marke == "1") {
                // Strips the marker again, rebuilding the default list from the rows marked 1.
                auf += z.substr(0, z.rfind(',')) + "\n";
            } else {
                ++aussen;
            }
        }
        // Equality proves that the rows marked 1 are exactly the default list, in the same order.
        EXPECT_EQ(auf, liste[0]) << art[1];
        // These settings trace points off the sheet, so at least one row must be marked 0.
        // Otherwise the test could not tell the two lists apart.
        EXPECT_GT(aussen, 0) << art[1] << ": these cases trace points beyond the sheet";
    }
    // --points-all without --points is a usage error and exits with 2.
    const auto ohne =
        Starte({"--set", "Uhrtyp=p", "plot", "--out", (ordner / "p.png").string(), "--points-all"});
    EXPECT_EQ(ohne.status, 2) << ohne.fehler;
}

// Half a ring of 300 mm is longer than the page: the question before the plot file is written reaches
// the user; No writes the ring at full size, Yes stops.
TEST(UmbrixCliPlot, TheRingDialAsksBeforeItsPlotRunsPastThePage) {
    test::TempOrdner ordner;
    const std::string plt = (ordner / "ring.plt").string();
    // Without --yes the question is answered No: the ring is written at full size and the run
    // succeeds, while the question still appears on the error stream.
    const auto nein = Starte({"--set", "Uhrtyp=r", "--set", "Ringdurchmesser=300", "plot", "--out", plt});
    EXPECT_EQ(nein.status, 0) << nein.fehler;
    EXPECT_NE(nein.fehler.find("Der Durchmesser ist zu gro"), std::string::npos) << nein.fehler;
    EXPECT_TRUE(std::filesystem::exists(plt));
    std::filesystem::remove(plt);
    // With --yes the answer is Yes, which stops the run with status 1 before any plot file is
    // written.
    const auto ja = Starte(
        {"--yes", "--set", "Uhrtyp=r", "--set", "Ringdurchmesser=300", "plot", "--out", plt, "--grid", "10"});
    EXPECT_EQ(ja.status, 1) << ja.fehler;
    EXPECT_NE(ja.fehler.find("Der Durchmesser ist zu gro"), std::string::npos) << ja.fehler;
    EXPECT_FALSE(std::filesystem::exists(plt));
}

TEST(UmbrixCliPlot, NoCylinderDialWhereTemporalHoursFail) {
    test::TempOrdner ordner;
    const std::string plt = (ordner / "z.plt").string();
    // At latitude -89 temporal hours cannot be built, so the run fails with status 1. Neither the
    // plot nor the point list is written.
    const auto lauf = Starte({"--set", "Uhrtyp=z", "--set", "Breite=-89", "--set", "TemporalAn=j", "plot",
                              "--out", plt, "--points", (ordner / "z.csv").string()});
    EXPECT_EQ(lauf.status, 1);
    EXPECT_NE(lauf.fehler.find("Temporalstunden sind in dieser geogr. Breite nicht"), std::string::npos)
        << lauf.fehler;
    EXPECT_FALSE(std::filesystem::exists(plt));
}

TEST(UmbrixCliPlot, RealReadersOpenTheCylinderFamily) {
    std::string aus;
    // Shell returns the command's exit status and fills aus with its output. The test is skipped
    // when either reader is missing.
    if (Shell("/usr/bin/python3 -c 'import ezdxf'", aus) != 0 || Shell("command -v hp2xx", aus) != 0) {
        GTEST_SKIP() << "python3-ezdxf or hp2xx is not installed (scripts/setup installs both)";
    }
    test::TempOrdner ordner;
    const std::string skript = (ordner / "lesen.py").string();
    // The script reads the DXF with ezdxf, prints each audit error prefixed with "error", then
    // prints the number of modelspace entities.
    std::ofstream(skript) << "import sys, ezdxf\n"
                             "doc = ezdxf.readfile(sys.argv[1])\n"
                             "for e in doc.audit().errors: print('error', e.code, e.message)\n"
                             "print(len(doc.modelspace()))\n";
    int n = 0;
    for (const auto& art : kArten) {
        const std::string dxf = (ordner / (std::to_string(n) + ".dxf")).string();
        // Both names use the same n, which is incremented once, so the DXF and the PLT of a kind
        // share a number.
        const std::string plt = (ordner / (std::to_string(n++) + ".plt")).string();
        for (const std::string& datei : {dxf, plt}) {
            std::vector<std::string> a = art;
            a.insert(a.end(), {"plot", "--out", datei});
            ASSERT_EQ(Starte(a).status, 0) << datei;
        }
        // Paths are wrapped in single quotes for the shell, which holds as long as the temporary
        // folder's path contains no quote.
        EXPECT_EQ(Shell("/usr/bin/python3 '" + skript + "' '" + dxf + "'", aus), 0) << aus;
        EXPECT_EQ(aus.find("error"), std::string::npos) << aus;
        EXPECT_EQ(Shell("hp2xx -m eps -f '" + plt + ".eps' '" + plt + "'", aus), 0) << aus;
        // "rror" catches both "Error" and "error" in the hp2xx output.
        EXPECT_EQ(aus.find("rror"), std::string::npos) << aus;
    }
}

} // namespace
} // namespace umbrix
