// umbrix-cli sun, table and plot end to end.
#include "cli/cli_lauf.h"
#include "cli/heute_befehl.h"
#include "config/konfig.h"
#include "config/textdatei.h"
#include "support/temp_ordner.h"
#include "tables/sonnentabellen.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace umbrix {
namespace {

using test::DateiInhalt;
using test::Shell;
using test::Starte;

// Each run goes through Starte, which returns the exit status with the captured standard output
// and error. These tests read 0 as success, 1 as a run stopped by a check of the settings or data,
// and 2 as rejected arguments.
TEST(UmbrixCliSonne, PrintsTheCalculationAndAsksAboutFarSites) {
    // The searched text includes leading spaces and column padding, so any change to the layout of
    // the German output breaks this check.
    const auto lauf = Starte({"sun", "--date", "2020-06-21"});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_NE(lauf.aus.find("    Sonne Aufgang:      4:25 hh:min     Sonne Untergang:  20:21 hh:min"),
              std::string::npos)
        << lauf.aus;

    // Global options such as --lang come before the subcommand. With --mode 8 the English output
    // carries the equation of time in minutes and seconds.
    const auto englisch = Starte({"--lang", "en", "sun", "--date", "2020-11-03", "--mode", "8"});
    EXPECT_NE(englisch.aus.find("Equation of time:   16:26 mm:ss"), std::string::npos) << englisch.aus;

    // A longitude of -30 triggers the check whose message contains "mehr als 15 Grad" on standard
    // error, with status 1. The same run with --yes succeeds, so --yes answers that question in
    // advance.
    const auto weit = Starte({"--set", "Laenge=-30", "sun", "--date", "2020-06-21"});
    EXPECT_EQ(weit.status, 1);
    EXPECT_NE(weit.fehler.find("mehr als 15 Grad"), std::string::npos) << weit.fehler;
    EXPECT_EQ(Starte({"--yes", "--set", "Laenge=-30", "sun", "--date", "2020-06-21"}).status, 0);

    // Each list is rejected with status 2: no --date at all, 29 February in the non-leap year
    // 2021, --mode 3, the hour 25, and an azimuth of nan. The last argument is printed to name the
    // failing case.
    for (const auto& schlecht :
         std::vector<std::vector<std::string>>{{"sun"},
                                               {"sun", "--date", "2021-02-29"},
                                               {"sun", "--date", "2020-06-21", "--mode", "3"},
                                               {"sun", "--date", "2020-06-21", "--time", "25:00"},
                                               {"sun", "--date", "2020-06-21", "--azimuth", "nan"}}) {
        EXPECT_EQ(Starte(schlecht).status, 2) << schlecht.back();
    }
}

// The file is an ESRI ASCII grid of 120 by 120 cells, whose first data row is the northern edge.
TEST(UmbrixCliHorizont, ProfileFromAGridFile) {
    // A plain at 300 m with one hill 2 km north of the site (47.5 N, 9.5 E).
    const std::string asc = test::TempDatei("umbrix_gitter_XXXXXX");
    {
        std::ofstream g(asc, std::ios::binary);
        // The corner and cell size make the grid cover 9.45 to 9.55 E and 47.45 to 47.55 N, with
        // each cell 3 arc seconds wide.
        g << "ncols 120\nnrows 120\nxllcorner 9.45\nyllcorner 47.45\ncellsize 0.000833333333\n"
             "NODATA_value -9999\n";
        for (int z = 0; z < 120; ++z) {
            for (int s = 0; s < 120; ++s) {
                // Only row 38, column 60 holds 500 m. Its centre lies at 47.55 - 38.5 x 0.000833 =
                // 47.5179 N and 9.45 + 60.5 x 0.000833 = 9.500417 E, about 0.0178 degrees or
                // roughly 1.98 km north of the site.
                g << (z == 38 && s == 60 ? 500 : 300) << (s < 119 ? " " : "\n");
            }
        }
    }
    const std::string ele = test::TempDatei("umbrix_profil_XXXXXX");
    // The site longitude 9.500417 equals the hill column's centre, written negative for east, so
    // the hill lies due north of the site.
    const auto lauf = Starte({"--set", "Breite=47.5001", "--set", "Laenge=-9.500417", "horizon", "--grid",
                              asc, "--max-distance", "4", "--out", ele});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    // The reported site elevation is that of the plain.
    EXPECT_NE(lauf.aus.find("=300.0 m"), std::string::npos) << lauf.aus;
    const std::string text = test::DateiInhalt(ele);
    // Counting only '\n' counts each CRLF line once.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 723);
    // Azimuth -180 is north: the hill, about 200 m higher at about 2 km.
    const auto norden = text.find("\r\n-180,00 \t ");
    ASSERT_NE(norden, std::string::npos);
    // The 12 skipped characters are exactly that search string, and the next 9 hold the elevation
    // angle in degrees.
    std::string hoehe = text.substr(norden + 12, 9);
    // std::stod reads with the C locale's decimal point, so the comma is turned into a point
    // first.
    std::replace(hoehe.begin(), hoehe.end(), ',', '.');
    // atan((200 m - the curvature dip of 0.27 m) / 1981 m)
    EXPECT_NEAR(std::stod(hoehe), 5.7577, 0.0005) << text.substr(norden, 40);

    // Each of these is a usage error with status 2: no --grid, a --min-distance of 50, --out
    // without its value, and an unknown option.
    for (const std::vector<std::string>& schlecht :
         {std::vector<std::string>{"horizon", "--out", ele},
          {"horizon", "--grid", asc, "--out", ele, "--min-distance", "50"},
          {"horizon", "--grid", asc, "--out"},
          {"horizon", "--grid", asc, "--out", ele, "--bogus", "1"}}) {
        EXPECT_EQ(Starte(schlecht).status, 2) << schlecht.back();
    }
    // Latitude 10 puts the site far outside the grid, which ends with status 1 rather than the
    // usage status 2.
    EXPECT_EQ(Starte({"--set", "Breite=10", "horizon", "--grid", asc, "--out", ele}).status, 1);
}

// The run sets no options, so the default settings must yield the place record below. The saved
// file must equal, byte for byte, the text the table code builds from that record for the equation
// of time.
TEST(UmbrixCliTabelle, WritesWhatTheWindowSaves) {
    test::TempOrdner ordner;
    const std::string pfad = (ordner / "eot.txt").string();
    const auto lauf = Starte({"table", "--kind", "eot", "--out", pfad});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    const Tabellenort ort{2020, 47.251315, -9.590825, -15, 2, 1};
    EXPECT_EQ(DateiInhalt(pfad), TabelleAlsText(Jahrestabelle(ort, kTabelleZeitgleichung)));

    const std::string csv = (ordner / "juni.csv").string();
    // --csv makes the command ask for the separator on standard error. As the check's message
    // says, No yields the comma, and the June file shows the same rise and set times, 4:25 and
    // 20:21, as the sun test above.
    const auto frage = Starte({"table", "--kind", "month", "--month", "6", "--csv", "--out", csv});
    EXPECT_NE(frage.fehler.find("csv-trennzeichen"), std::string::npos) << "the separator is asked for";
    EXPECT_NE(DateiInhalt(csv).find(",4:25,20:21,"), std::string::npos) << "No gives the comma";

    // Without --out the table goes to standard output, where lines end in a plain newline rather
    // than the CRLF of the files.
    const auto bildschirm = Starte({"table", "--kind", "transit"});
    EXPECT_NE(bildschirm.aus.find("Wann zeigt die Sonnenuhr"), std::string::npos);
    EXPECT_EQ(bildschirm.aus.find('\r'), std::string::npos) << "plain line ends on the terminal";
    // weekly is not a table kind and is refused with status 2.
    EXPECT_EQ(Starte({"table", "--kind", "weekly"}).status, 2);
}

// DatumLesen takes only years 1300 to 2500 in fixed YYYY-MM-DD form, so a one-digit month is
// refused. 1500 has a 29 February, 1700 has none, and 1600 and 2024 do.
TEST(DatumLesen, DatesOfTheProgramsCalendarAndYears) {
    const struct {
        const char* text;
        bool gut;
    } faelle[] = {
        {"1500-02-29", true}, // every fourth year up to 1590
        {"1600-02-29", true},  {"1700-02-29", false}, {"2024-02-29", true},  {"2023-02-29", false},
        {"1582-10-10", true}, // the calculation moves it to the 15th with a message
        {"1300-01-01", true},  {"2500-12-31", true},  {"1299-12-31", false}, {"2501-01-01", false},
        {"9999-01-01", false}, {"2024-04-31", false}, {"2024-13-01", false}, {"2024-6-21", false},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(DatumLesen(f.text).has_value(), f.gut) << f.text;
    }
    // The command agrees: the 1500 leap day runs, and a year out of range gives status 2 with the
    // range in the message.
    EXPECT_EQ(Starte({"sun", "--date", "1500-02-29"}).status, 0);
    const auto spaet = Starte({"sun", "--date", "9999-01-01"});
    EXPECT_EQ(spaet.status, 2);
    EXPECT_NE(spaet.fehler.find("1300 to 2500"), std::string::npos) << spaet.fehler;
}

// The image format follows the --out extension, and the file must start with that format's
// signature.
TEST(UmbrixCliPlot, DrawsPlanarDialsIntoImagesAndPages) {
    test::TempOrdner ordner;
    struct {
        const char* uhrtyp;
        const char* datei;
        const char* anfang; // the file's signature
    } const faelle[] = {
        {"h", "h.png", "\x89PNG"},
        {"v", "v.svg", "<?xml"},
        {"i", "i.pdf", "%PDF"},
        {"v", "sv.png", "\x89PNG"},
    };
    for (const auto& f : faelle) {
        const std::string pfad = (ordner / f.datei).string();
        std::vector<std::string> argumente = {"--set", std::string("Uhrtyp=") + f.uhrtyp};
        // The umbrella variant is chosen by the file name sv.png, so a vertical dial is drawn into
        // PNG both plain and as an umbrella dial.
        if (std::string(f.datei) == "sv.png") {
            argumente.insert(argumente.end(), {"--set", "Schirmuhr=j"});
        }
        argumente.insert(argumente.end(), {"plot", "--out", pfad, "--size", "800x550"});
        const auto lauf = Starte(argumente);
        EXPECT_EQ(lauf.status, 0) << f.datei << ": " << lauf.fehler;
        // rfind at position 0 can only match at the start, so this is a starts-with test.
        EXPECT_EQ(DateiInhalt(pfad).rfind(f.anfang, 0), 0u) << f.datei;
        // A size above 2000 bytes is required as a sign that more than a bare header was written.
        EXPECT_GT(DateiInhalt(pfad).size(), 2000u) << f.datei;
    }
    // Sub-kinds beyond the quadrant and the two Habermel dials, or beyond the three cylinder dials,
    // have no drawing: the value is refused as it is set.
    for (const char* art : {"Quadrantart=3", "Zylinderart=9"}) {
        // The out-of-range sub-kind is refused during --set, with status 2 and the range message,
        // and q.png is never created.
        const auto lauf = Starte({"--set", art, "plot", "--out", (ordner / "q.png").string()});
        EXPECT_EQ(lauf.status, 2) << art;
        EXPECT_NE(lauf.fehler.find("whole number from 0 to 2"), std::string::npos) << lauf.fehler;
        EXPECT_FALSE(std::filesystem::exists(ordner / "q.png")) << art;
    }
    // A .bmp extension names no supported format and gives status 2.
    EXPECT_EQ(Starte({"plot", "--out", (ordner / "x.bmp").string()}).status, 2);
}

TEST(UmbrixCliPlot, PlotFilesAsTheDrawingWindowSavesThem) {
    test::TempOrdner ordner;
    const std::string plt = (ordner / "h.plt").string();
    ASSERT_EQ(Starte({"--set", "Uhrtyp=h", "plot", "--out", plt}).status, 0);
    // The plot file must match the reference file in the test data byte for byte.
    EXPECT_EQ(DateiInhalt(plt), DateiInhalt(std::string(UMBRIX_TEST_DATA) + "/planar_h.plt"));

    const std::string dxf = (ordner / "v.dxf").string();
    const std::string tabelle = (ordner / "v.txt").string();
    // --table writes a text table next to the DXF drawing, and --grid 5 is passed as well.
    const auto lauf = Starte({"--set", "Uhrtyp=v", "plot", "--out", dxf, "--table", tabelle, "--grid", "5"});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    const std::string inhalt = DateiInhalt(dxf);
    EXPECT_NE(inhalt.find("ENTITIES\r\n"), std::string::npos);
    // The last 5 bytes must be EOF plus CRLF, the DXF end marker, so nothing follows it.
    EXPECT_EQ(inhalt.substr(inhalt.size() - 5), "EOF\r\n");
    EXPECT_NE(DateiInhalt(tabelle).find("VERTIKALE SONNENUHR"), std::string::npos);
    // Only the three outputs may remain in the folder, so no temporary file from writing may be
    // left behind.
    for (const auto& eintrag : std::filesystem::directory_iterator(ordner.pfad())) {
        const std::string name = eintrag.path().filename().string();
        EXPECT_TRUE(name == "v.dxf" || name == "v.txt" || name == "h.plt") << "left behind: " << name;
    }

    const std::string wieder = (ordner / "wieder.dxf").string();
    // convert reads the plot file and writes DXF, which must start with group code 0 and SECTION.
    // Without a target file it is refused with status 2.
    const auto umwandeln = Starte({"convert", plt, wieder});
    EXPECT_EQ(umwandeln.status, 0) << umwandeln.fehler;
    EXPECT_EQ(DateiInhalt(wieder).rfind("0\r\nSECTION", 0), 0u);
    EXPECT_EQ(Starte({"convert", plt}).status, 2);

    // The table never takes the plot file's name.
    const std::string vorher = DateiInhalt(plt);
    // The same path for --table and --out is refused with status 2, and the plot file keeps its
    // earlier bytes.
    EXPECT_EQ(Starte({"--set", "Uhrtyp=h", "plot", "--out", plt, "--table", plt}).status, 2);
    EXPECT_EQ(DateiInhalt(plt), vorher);
}

TEST(UmbrixCliPlot, RealReadersOpenThePlanarDials) {
    std::string aus;
    // Both external readers are needed. If either is missing, the test is skipped rather than
    // failed.
    if (Shell("/usr/bin/python3 -c 'import ezdxf'", aus) != 0 || Shell("command -v hp2xx", aus) != 0) {
        GTEST_SKIP() << "python3-ezdxf or hp2xx is not installed (scripts/setup installs both)";
    }
    test::TempOrdner ordner;
    const std::string skript = (ordner / "lesen.py").string();
    // The script loads the DXF and prints each audit error with the word error. It then prints one
    // line per pair of entity type and layer, giving that pair's count.
    std::ofstream(skript) << "import sys, ezdxf, collections\n"
                             "doc = ezdxf.readfile(sys.argv[1])\n"
                             "for e in doc.audit().errors: print('error', e.code, e.message)\n"
                             "n = collections.Counter((e.dxftype(), e.dxf.layer) for e in doc.modelspace())\n"
                             "for k in sorted(n): print(k[0], k[1], n[k])\n";
    struct {
        const char* name;
        const char* uhrtyp;
        bool schirm;
    } const arten[] = {{"h", "h", false}, {"v", "v", false}, {"i", "i", false},
                       {"sh", "h", true}, {"sv", "v", true}, {"si", "i", true}};
    for (const auto& art : arten) {
        const std::string dxf = (ordner / (std::string(art.name) + ".dxf")).string();
        const std::string plt = (ordner / (std::string(art.name) + ".plt")).string();
        const std::vector<std::string> konfig = {"--set", std::string("Uhrtyp=") + art.uhrtyp, "--set",
                                                 std::string("Schirmuhr=") + (art.schirm ? "j" : "n")};
        // Both formats are written from the same settings, and each run must succeed.
        for (const std::string& datei : {dxf, plt}) {
            std::vector<std::string> argumente = konfig;
            argumente.insert(argumente.end(), {"plot", "--out", datei});
            ASSERT_EQ(Starte(argumente).status, 0) << datei;
        }
        EXPECT_EQ(Shell("/usr/bin/python3 '" + skript + "' '" + dxf + "'", aus), 0) << aus;
        EXPECT_EQ(aus.find("error"), std::string::npos) << art.name << "\n" << aus;
        // The trailing 1 and newline demand exactly one polyline on layer L_0. The later checks
        // need at least one entity of their type on their layer.
        EXPECT_NE(aus.find("POLYLINE L_0 1\n"), std::string::npos) << art.name << ": the frame\n" << aus;
        EXPECT_NE(aus.find("POLYLINE L_1 "), std::string::npos) << art.name << ": date lines\n" << aus;
        EXPECT_NE(aus.find("POLYLINE L_3 "), std::string::npos) << art.name << ": hour lines\n" << aus;
        EXPECT_NE(aus.find("TEXT L_4 "), std::string::npos) << art.name << ": legend texts\n" << aus;

        EXPECT_EQ(Shell("hp2xx -m eps -f '" + plt + ".eps' '" + plt + "'", aus), 0) << aus;
        // Searching for rror catches both Error and error in the hp2xx output.
        EXPECT_EQ(aus.find("rror"), std::string::npos) << art.name << "\n" << aus;
    }
}

// All cases share one output path, so checking after each case that no file exists also shows that
// no earlier case left one.
TEST(UmbrixCliPlot, RefusesWhatTheDrawingWindowRefuses) {
    test::TempOrdner ordner;
    const std::string plt = (ordner / "s.plt").string();
    // Each case has a label for the failure output, its arguments and the status it must end with.
    struct {
        const char* fall;
        std::vector<std::string> argumente;
        int status;
    } const faelle[] = {
        {"a desk umbrella dial too steep for its disk",
         {"--set", "Uhrtyp=i", "--set", "Schirmuhr=j", "--set", "Scheibenradius=200", "--set",
          "Inklination=30", "plot", "--out", plt},
         1},
        {"a foot point far off the image", {"plot", "--out", plt, "--grid", "10", "--foot", "1e19,500"}, 2},
        {"a text point off the image", {"plot", "--out", plt, "--size", "800x600", "--text", "801,10"}, 2},
    };
    for (const auto& f : faelle) {
        const auto lauf = Starte(f.argumente);
        EXPECT_EQ(lauf.status, f.status) << f.fall << "\n" << lauf.fehler;
        EXPECT_FALSE(std::filesystem::exists(plt)) << f.fall;
    }
}

} // namespace
} // namespace umbrix
