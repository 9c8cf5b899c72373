/*
 * Tests writing plot files: a construction routine writes HP-GL into a stream, and
 * PlotdateiSpeichern either stores it as an HP-GL file or converts it to DXF through a freshly
 * named intermediate file in the target folder. Success and failure are reported through
 * RueckfragenAttrappe, whose recorded messages the tests inspect. The tests check that a stale
 * intermediate of the old fixed name is removed without following links, and that no intermediate
 * survives a failure or an exception. They also check that only regular files are replaced, and
 * that PlotdateienSpeichern writes a group of files all or none.
 */
#include "lang/sprache.h"
#include "plot/plotdatei.h"
#include "support/rueckfragen_attrappe.h"
#include "support/temp_ordner.h"

#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>

namespace umbrix {
namespace {

using test::Bytes;
using test::RueckfragenAttrappe;
using test::TempOrdner;

// Collects the entry names of one folder level; a set makes comparisons ignore listing order.
std::set<std::string> Inhalt(const std::filesystem::path& ordner) {
    std::set<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(ordner)) {
        namen.insert(e.path().filename().string());
    }
    return namen;
}

// A small construction: the page header and one line from (10, 10) to (20, 10) mm.
bool Zeichnen(HpglStrom& s) {
    // Coordinates are 40 units per millimetre times the unit factor, so 10 mm at factor 1 is 400.
    const int f = s.Einheitsfaktor();
    s.Kopf();
    s.Schreiben("SP 1;PU " + HpglZahl(400.0 * f) + " " + HpglZahl(400.0 * f) + ";PD " + HpglZahl(800.0 * f) +
                " " + HpglZahl(400.0 * f) + ";");
    return true;
}

TEST(PlotdateiSpeichern, HpglIsWrittenWithUnitFactorOne) {
    TempOrdner ordner;
    std::ofstream(ordner / kAlteZwischendatei) << "stale";
    RueckfragenAttrappe rf;
    std::vector<std::string> info;
    // The 25 in the target does not reach HP-GL output: the expected bytes carry the factor-1
    // header and PU 400 400.
    const Plotziel ziel{ordner / "dial.plt", true, 25, 2, 1};
    ASSERT_TRUE(PlotdateiSpeichern(ziel, Zeichnen, rf, info)) << rf.Protokoll();
    EXPECT_EQ(Bytes(ordner / "dial.plt"),
              "IN;VS 1;PA;IW 0 0 16157 11038;PU 0 0;EA 16157 11038;;SP 4;PU 0 0;SP 1;PU 400 400;PD 800 400;");
    ASSERT_EQ(rf.meldungen.size(), 1u) << rf.Protokoll();
    EXPECT_EQ(rf.meldungen[0].titel, Titel::Information);
    EXPECT_EQ(rf.meldungen[0].symbol, Symbol::Information);
    // The text is compared whole, including the leading line break and the padding spaces.
    EXPECT_EQ(rf.meldungen[0].text, "\r\n       File dial.plt gespeichert!     ");
    Plotziel englisch = ziel;
    englisch.sprache = kEnglisch;
    englisch.datei = ordner / "dial2.plt";
    rf.meldungen.clear();
    ASSERT_TRUE(PlotdateiSpeichern(englisch, Zeichnen, rf, info)) << rf.Protokoll();
    EXPECT_EQ(rf.meldungen.at(0).text, "\r\n       File dial2.plt saved!     ");
    std::filesystem::remove(englisch.datei);
    // After the second file is removed only dial.plt is left, so the stale intermediate was
    // deleted even though HP-GL needs no conversion.
    EXPECT_EQ(Inhalt(ordner.pfad()), (std::set<std::string>{"dial.plt"}))
        << "the stale intermediate file is gone";
}

TEST(PlotdateiSpeichern, DxfGoesThroughAFreshIntermediateFileThatIsRemoved) {
    TempOrdner ordner;
    std::ofstream(ordner / kAlteZwischendatei) << "stale";
    RueckfragenAttrappe rf;
    std::vector<std::string> info;
    std::set<std::string> waehrend;
    int faktor = 0;
    // Takes a snapshot of the folder while construction runs, to see which intermediate exists at
    // that moment.
    const Plotroutine plotten = [&](HpglStrom& s) {
        waehrend = Inhalt(ordner.pfad());
        faktor = s.Einheitsfaktor();
        return Zeichnen(s);
    };
    const Plotziel ziel{ordner / "dial.dxf", false, 25, 1, 2};
    ASSERT_TRUE(PlotdateiSpeichern(ziel, plotten, rf, info)) << rf.Protokoll();
    EXPECT_EQ(faktor, 25);
    ASSERT_EQ(waehrend.size(), 1u) << "the stale file is removed first, the new one is created in the folder";
    const std::string zwischen = *waehrend.begin();
    EXPECT_TRUE(zwischen.starts_with("umbrix-") && zwischen.ends_with(".$$$")) << zwischen;
    EXPECT_EQ(Inhalt(ordner.pfad()), (std::set<std::string>{"dial.dxf"}));
    EXPECT_TRUE(rf.Enthaelt(Titel::Information, "File dial.dxf saved!")) << rf.Protokoll();
    // Divisor 40 * 25: millimetres as from an HP-GL file.
    const std::string dxf = Bytes(ordner / "dial.dxf");
    // Group codes 10 and 20 carry X and Y: the header corner 403925 / 1000 gives 403.925, and the
    // line end 800 · 25 / 1000 gives 20, with y 400 · 25 / 1000 = 10.
    EXPECT_NE(dxf.find(" 10\r\n403.9250\r\n 20\r\n275.9500\r\n"), std::string::npos);
    EXPECT_NE(dxf.find(" 10\r\n20.0000\r\n 20\r\n10.0000\r\n"), std::string::npos);
}

TEST(PlotdateiSpeichern, FailedConversionLeavesNoIntermediateFile) {
    struct {
        const char* fall;
        Plotroutine plotten;
        const char* ziel;
    } const faelle[] = {
        {"a stream without commands",
         [](HpglStrom& s) {
             s.Schreiben(";;1 2 3;");
             return true;
         },
         "dial.dxf"},
        {"a stream that draws nothing",
         [](HpglStrom& s) {
             s.Schreiben("IN;IW;VS 1;");
             return true;
         },
         "dial.dxf"},
        {"a target that is a folder", Zeichnen, "ordner.dxf"},
    };
    // Each case gets a fresh folder holding only a subfolder ordner.dxf, which the third case uses
    // as its target.
    for (const auto& f : faelle) {
        TempOrdner ordner;
        std::filesystem::create_directory(ordner / "ordner.dxf");
        RueckfragenAttrappe rf;
        std::vector<std::string> info;
        EXPECT_FALSE(PlotdateiSpeichern({ordner / f.ziel, false, 1, 1, 1}, f.plotten, rf, info)) << f.fall;
        // Only the pre-made subfolder remains, so the intermediate is deleted on every failure,
        // and exactly one message, none of them Information, is shown.
        EXPECT_EQ(Inhalt(ordner.pfad()), (std::set<std::string>{"ordner.dxf"})) << f.fall;
        EXPECT_EQ(rf.Anzahl(Titel::Information), 0u) << f.fall << "\n" << rf.Protokoll();
        EXPECT_EQ(rf.meldungen.size(), 1u) << f.fall << "\n" << rf.Protokoll();
    }
}

// A construction that refuses writes nothing, and nothing is said to be saved.
TEST(PlotdateiSpeichern, RefusingConstructionKeepsTheOldFile) {
    for (const bool hpgl : {true, false}) {
        SCOPED_TRACE(hpgl ? "HP-GL" : "DXF");
        TempOrdner ordner;
        const auto ziel = ordner / "dial";
        std::ofstream(ziel) << "alt";
        RueckfragenAttrappe rf;
        std::vector<std::string> info;
        const Plotroutine verweigert = [](HpglStrom& s) {
            s.Kopf(); // the frame alone, as a refusing construction leaves it
            return false;
        };
        // For both formats the old content and the folder listing stay as they were, with not even
        // an error shown.
        EXPECT_FALSE(PlotdateiSpeichern({ziel, hpgl, 25, 1, 2}, verweigert, rf, info));
        EXPECT_EQ(Bytes(ziel), "alt");
        EXPECT_TRUE(rf.meldungen.empty()) << rf.Protokoll();
        EXPECT_EQ(Inhalt(ordner.pfad()), (std::set<std::string>{"dial"}));
    }
}

// Files that belong together are all written or none: a target that cannot be replaced keeps the
// other old files as well.
TEST(PlotdateienSpeichern, AllOrNone) {
    TempOrdner ordner;
    std::ofstream(ordner / "uhr.plt") << "alt";
    std::filesystem::create_directory(ordner / "uhrCone.plt");
    RueckfragenAttrappe rf;
    // The second target is a folder, so the whole group fails with one error naming the reason,
    // and uhr.plt keeps its old text.
    EXPECT_FALSE(PlotdateienSpeichern(
        {{{ordner / "uhr.plt", true, 1, 1, 2}, "neu"}, {{ordner / "uhrCone.plt", true, 1, 1, 2}, "kegel"}},
        rf));
    EXPECT_EQ(Bytes(ordner / "uhr.plt"), "alt");
    EXPECT_EQ(Inhalt(ordner.pfad()), (std::set<std::string>{"uhr.plt", "uhrCone.plt"}));
    ASSERT_EQ(rf.meldungen.size(), 1u) << rf.Protokoll();
    EXPECT_EQ(rf.meldungen[0].titel, Titel::Fehler);
    EXPECT_NE(rf.meldungen[0].text.find("not a regular file"), std::string::npos) << rf.Protokoll();

    std::filesystem::remove(ordner / "uhrCone.plt");
    RueckfragenAttrappe beide;
    // The strings are written as given whatever the format flag: the DXF target receives kegel
    // unchanged, and each file is reported once.
    ASSERT_TRUE(PlotdateienSpeichern(
        {{{ordner / "uhr.plt", true, 1, 1, 2}, "neu"}, {{ordner / "uhrCone.plt", false, 1, 1, 2}, "kegel"}},
        beide));
    EXPECT_EQ(Bytes(ordner / "uhr.plt"), "neu");
    EXPECT_EQ(Bytes(ordner / "uhrCone.plt"), "kegel");
    EXPECT_EQ(beide.Anzahl(Titel::Information), 2u) << beide.Protokoll();
}

TEST(PlotdateiSpeichern, ThrowingConstructionLeavesNoIntermediateFile) {
    TempOrdner ordner;
    RueckfragenAttrappe rf;
    std::vector<std::string> info;
    const Plotroutine plotten = [](HpglStrom& s) -> bool {
        s.Kopf();
        throw std::runtime_error("construction failed");
    };
    // The exception reaches the caller, and the folder ends empty, with no intermediate left.
    EXPECT_THROW(PlotdateiSpeichern({ordner / "dial.dxf", false, 25, 1, 1}, plotten, rf, info),
                 std::runtime_error);
    EXPECT_TRUE(Inhalt(ordner.pfad()).empty());
}

TEST(PlotdateiSpeichern, OldIntermediateNameIsNeverWrittenThrough) {
    TempOrdner ordner;
    TempOrdner anderswo;
    // A link of the old name to a file elsewhere: removed, its target untouched.
    std::ofstream(anderswo / "fremd.txt") << "bleibt";
    std::filesystem::create_symlink(anderswo / "fremd.txt", ordner / kAlteZwischendatei);
    RueckfragenAttrappe rf;
    std::vector<std::string> info;
    ASSERT_TRUE(PlotdateiSpeichern({ordner / "a.dxf", false, 25, 1, 1}, Zeichnen, rf, info))
        << rf.Protokoll();
    EXPECT_EQ(Bytes(anderswo / "fremd.txt"), "bleibt");
    EXPECT_EQ(Inhalt(ordner.pfad()), (std::set<std::string>{"a.dxf"}));

    // A folder of the old name cannot be removed; saving does not need the name.
    std::filesystem::create_directory(ordner / kAlteZwischendatei);
    std::ofstream(ordner / kAlteZwischendatei / "x") << "x";
    ASSERT_TRUE(PlotdateiSpeichern({ordner / "b.dxf", false, 25, 1, 1}, Zeichnen, rf, info))
        << rf.Protokoll();
    EXPECT_EQ(Inhalt(ordner.pfad()), (std::set<std::string>{"a.dxf", "b.dxf", kAlteZwischendatei}));
    // Both saves give identical bytes, so the intermediate name in use does not reach the DXF
    // output.
    EXPECT_EQ(Bytes(ordner / "a.dxf"), Bytes(ordner / "b.dxf"));
}

TEST(PlotdateiSpeichern, UnwritableFolderIsNamed) {
    TempOrdner ordner;
    RueckfragenAttrappe rf;
    std::vector<std::string> info;
    // The parent folder fehlt is never created, so the target cannot be written.
    const auto ziel = ordner / "fehlt" / "dial.dxf";
    EXPECT_FALSE(PlotdateiSpeichern({ziel, false, 25, 1, 2}, Zeichnen, rf, info));
    ASSERT_EQ(rf.meldungen.size(), 1u) << rf.Protokoll();
    EXPECT_EQ(rf.meldungen[0].titel, Titel::Fehler);
    EXPECT_NE(rf.meldungen[0].text.find("Unable to save file!"), std::string::npos) << rf.Protokoll();
    // The error text contains the full target path, not just its file name.
    EXPECT_NE(rf.meldungen[0].text.find(ziel.string()), std::string::npos) << rf.Protokoll();
}

// Each case puts something other than a regular file at the target and expects the save to fail,
// naming the reason.
TEST(PlotdateiSpeichern, OnlyRegularFilesAreReplaced) {
    struct {
        const char* name;
        bool hpgl;
        bool pipe; // otherwise a folder
        const char* grund;
    } const faelle[] = {
        {"HP-GL onto a folder", true, false, "not a regular file"},
        {"DXF onto a folder", false, false, "not a regular file"},
        {"HP-GL into a pipe nobody reads", true, true, "no process reads"},
        {"DXF into a pipe nobody reads", false, true, "no process reads"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TempOrdner ordner;
        const auto ziel = ordner / "dial";
        if (f.pipe) {
            // The target becomes a named pipe with owner read and write; the save must refuse it
            // with the no-reader reason.
            ASSERT_EQ(::mkfifo(ziel.c_str(), 0600), 0);
        } else {
            std::filesystem::create_directory(ziel);
        }
        std::filesystem::create_directory(ordner / kAlteZwischendatei); // empty, and it stays
        RueckfragenAttrappe rf;
        std::vector<std::string> info;
        EXPECT_FALSE(PlotdateiSpeichern({ziel, f.hpgl, 25, 1, 2}, Zeichnen, rf, info));
        EXPECT_TRUE(rf.Enthaelt(Titel::Fehler, f.grund)) << rf.Protokoll();
        // symlink_status looks at the target itself, which must still be a pipe or folder and not
        // replaced by a file.
        EXPECT_EQ(std::filesystem::symlink_status(ziel).type(),
                  f.pipe ? std::filesystem::file_type::fifo : std::filesystem::file_type::directory);
        EXPECT_EQ(Inhalt(ordner.pfad()), (std::set<std::string>{"dial", kAlteZwischendatei}));
    }
}

} // namespace
} // namespace umbrix
