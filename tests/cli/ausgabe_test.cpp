// What every writing command of umbrix-cli does when it cannot or must not write: the old file
// stays, the reason is told, and the exit status says so.
#include "cli/cli_lauf.h"
#include "support/temp_ordner.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace umbrix {
namespace {

using test::Bytes;
using test::Schreiben;
using test::Starte;
using test::TempOrdner;

// The names in the folder other than `ausser`: a temporary file left behind shows here.
std::vector<std::string> Uebrige(const TempOrdner& ordner, const std::vector<std::string>& ausser) {
    std::vector<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(ordner.pfad())) {
        const std::string n = e.path().filename().string();
        if (std::find(ausser.begin(), ausser.end(), n) == ausser.end()) {
            namen.push_back(n);
        }
    }
    return namen;
}

TEST(UmbrixCliAusgabe, RefusedConstructionKeepsTheOldFile) {
    const struct {
        const char* fall;
        std::vector<std::string> setzen;
        const char* grund;
    } faelle[] = {
        {"Sawyer at 10 degrees", {"Uhrtyp=w", "Breite=10"}, "-29 deg < latitude < + 29 deg"},
        {"Peaucellier at 10 degrees", {"Uhrtyp=p", "Breite=10"}, "-29 deg < latitude < + 29 deg"},
        {"Habermel I at -45 degrees", {"Uhrtyp=q", "Quadrantart=1", "Breite=-45"}, ""},
        {"Habermel II at 10 degrees", {"Uhrtyp=q", "Quadrantart=2", "Breite=10"}, ""},
    };
    for (const auto& f : faelle) {
        for (const char* endung : {".plt", ".dxf"}) {
            SCOPED_TRACE(std::string(f.fall) + endung);
            TempOrdner ordner;
            const auto ziel = ordner / (std::string("uhr") + endung);
            Schreiben(ziel, "alt");
            std::vector<std::string> argumente{"--lang", "en"};
            for (const std::string& s : f.setzen) {
                argumente.insert(argumente.end(), {"--set", s});
            }
            argumente.insert(argumente.end(), {"plot", "--out", ziel.string()});
            const auto lauf = Starte(argumente);
            EXPECT_EQ(lauf.status, 1);
            EXPECT_EQ(lauf.aus, "");
            EXPECT_EQ(Bytes(ziel), "alt");
            EXPECT_EQ(lauf.fehler.find("saved"), std::string::npos) << lauf.fehler;
            EXPECT_FALSE(lauf.fehler.empty()) << "the reason is told";
            EXPECT_NE(lauf.fehler.find(f.grund), std::string::npos) << lauf.fehler;
            EXPECT_TRUE(Uebrige(ordner, {ziel.filename().string()}).empty());
        }
    }
}

// Pictures are made whole before they replace a file; what is no file is not replaced, and a pipe
// nobody reads is refused at once.
TEST(UmbrixCliAusgabe, PicturesReplaceOnlyWholeFiles) {
    TempOrdner ordner;
    ASSERT_EQ(::mkfifo((ordner / "leitung.svg").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/full", ordner / "voll.png");
    std::filesystem::create_directory(ordner / "ordner.pdf");
    const std::vector<std::string> da = {"leitung.svg", "voll.png", "ordner.pdf"};
    const std::vector<std::vector<std::string>> befehle = {{"plot", "--size", "400x300", "--out"},
                                                           {"graph", "--kind", "polar", "--out"}};
    for (const auto& befehl : befehle) {
        SCOPED_TRACE(befehl[0]);
        for (const auto& [name, grund] :
             {std::pair{"leitung.svg", "no process reads from this pipe"},
              std::pair{"voll.png", "not a regular file"}, std::pair{"ordner.pdf", "not a regular file"}}) {
            std::vector<std::string> argumente = befehl;
            argumente.push_back((ordner / name).string());
            const auto lauf = Starte(argumente);
            EXPECT_EQ(lauf.status, 1) << name;
            EXPECT_NE(lauf.fehler.find(grund), std::string::npos) << name << ": " << lauf.fehler;
        }
        // An existing picture is replaced by a whole one.
        const auto bild = ordner / "bild.svg";
        Schreiben(bild, std::string(100000, 'x'));
        std::vector<std::string> argumente = befehl;
        argumente.push_back(bild.string());
        const auto lauf = Starte(argumente);
        EXPECT_EQ(lauf.status, 0) << lauf.fehler;
        const std::string svg = Bytes(bild);
        EXPECT_TRUE(svg.starts_with("<?xml")) << svg.substr(0, 40);
        EXPECT_TRUE(svg.ends_with("</svg>\n"))
            << svg.substr(svg.size() - std::min<std::size_t>(40, svg.size()));
        EXPECT_EQ(svg.find('x' + std::string(100, 'x')), std::string::npos);
        std::vector<std::string> bekannt = da;
        bekannt.push_back("bild.svg");
        EXPECT_TRUE(Uebrige(ordner, bekannt).empty());
    }
    EXPECT_EQ(std::filesystem::symlink_status(ordner / "leitung.svg").type(),
              std::filesystem::file_type::fifo);
}

TEST(UmbrixCliAusgabe, AnOutputNeverReplacesAnInput) {
    TempOrdner ordner;
    const auto gitter = ordner / "tal.asc";
    Schreiben(gitter, "ncols 2\nnrows 1\nxllcorner 9\nyllcorner 47\ncellsize 0.5\n300 400\n");
    std::filesystem::create_symlink(gitter, ordner / "verweis.ele");
    const auto plt = ordner / "a.plt";
    Schreiben(plt, "IN;SP 1;PU 0 0;PD 400 400;");
    std::filesystem::create_hard_link(plt, ordner / "b.plt");
    const auto profil = ordner / "h.plt";
    Schreiben(profil, "47,5\tx\r\n-9,5\tx\r\n3\tx\r\n-180,00 \t 1,5 \t 20 \r\n");
    const std::string p = ordner.pfad().string();
    const struct {
        const char* fall;
        std::vector<std::string> argumente;
        const char* grund;
    } faelle[] = {
        {"horizon onto its grid",
         {"horizon", "--grid", p + "/tal.asc", "--out", p + "/tal.asc"},
         "--out must not replace --grid"},
        {"horizon onto a link to its grid",
         {"horizon", "--grid", p + "/tal.asc", "--out", p + "/verweis.ele"},
         "--out must not replace --grid"},
        {"convert onto its input",
         {"convert", p + "/a.plt", p + "/a.plt"},
         "OUT.dxf must not replace IN.plt"},
        {"convert onto another name of its input",
         {"convert", p + "/a.plt", p + "/../" + ordner.pfad().filename().string() + "/b.plt"},
         "must not replace"},
        {"graph onto its horizon",
         {"graph", "--kind", "polar", "--horizon", p + "/h.plt", "--out", p + "/h.plt"},
         "--out must not replace --horizon"},
        {"points onto the drawing",
         {"--set", "Uhrtyp=h", "plot", "--out", p + "/neu.plt", "--points", p + "/./neu.plt"},
         "--points and --out name the same file"},
        {"table onto a hard link of the drawing",
         {"--set", "Uhrtyp=h", "plot", "--out", p + "/a.plt", "--table", p + "/b.plt"},
         "--table and --out name the same file"},
        {"the cone onto the drawing",
         {"--set", "Uhrtyp=m", "--set", "Expertenmodus=j", "plot", "--out", p + "/m.plt", "--points",
          p + "/mCone.plt"},
         "--points and the cone file name the same file"},
    };
    const std::string gitterVorher = Bytes(gitter);
    const std::string pltVorher = Bytes(plt);
    const std::string profilVorher = Bytes(profil);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const auto lauf = Starte(f.argumente);
        EXPECT_EQ(lauf.status, 2);
        EXPECT_NE(lauf.fehler.find(f.grund), std::string::npos) << lauf.fehler;
    }
    EXPECT_EQ(Bytes(gitter), gitterVorher);
    EXPECT_EQ(Bytes(plt), pltVorher);
    EXPECT_EQ(Bytes(profil), profilVorher);
    EXPECT_FALSE(std::filesystem::exists(ordner / "neu.plt"));
    EXPECT_FALSE(std::filesystem::exists(ordner / "m.plt"));
}

// A pipe given as a grid is refused before it is opened: no writer is waited for.
TEST(UmbrixCliAusgabe, GridThatIsAPipeIsRefused) {
    TempOrdner ordner;
    ASSERT_EQ(::mkfifo((ordner / "tal.asc").c_str(), 0600), 0);
    const auto lauf =
        Starte({"horizon", "--grid", (ordner / "tal.asc").string(), "--out", (ordner / "x.ele").string()});
    EXPECT_EQ(lauf.status, 1);
    EXPECT_NE(lauf.fehler.find("not a regular file"), std::string::npos) << lauf.fehler;
    EXPECT_FALSE(std::filesystem::exists(ordner / "x.ele"));
}

// The mean-time dial and its cone: when the cone cannot be written, the dial's old file stays.
TEST(UmbrixCliAusgabe, DialAndConeAreWrittenBothOrNeither) {
    TempOrdner ordner;
    for (const char* endung : {".plt", ".dxf"}) {
        SCOPED_TRACE(endung);
        const auto uhr = ordner / (std::string("uhr") + endung);
        Schreiben(uhr, "alt");
        std::filesystem::create_directory(ordner / (std::string("uhrCone") + endung));
        const auto lauf = Starte({"--set", "Uhrtyp=m", "--set", "Expertenmodus=j", "--set", "Breite=50",
                                  "--set", "Kegelneigung=50", "plot", "--out", uhr.string()});
        EXPECT_EQ(lauf.status, 1);
        EXPECT_EQ(Bytes(uhr), "alt");
        EXPECT_NE(lauf.fehler.find("not a regular file"), std::string::npos) << lauf.fehler;
        EXPECT_EQ(lauf.fehler.find("saved"), std::string::npos) << lauf.fehler;
    }
    EXPECT_EQ(Uebrige(ordner, {"uhr.plt", "uhrCone.plt", "uhr.dxf", "uhrCone.dxf"}),
              std::vector<std::string>{});
}

} // namespace
} // namespace umbrix
