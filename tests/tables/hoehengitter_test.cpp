/*
 * Tests the ASCII grid reader: headers are recognised by keyword in any case and order, corner and
 * centre origins are both accepted, and NODATA_value may be absent. Faulty headers are refused
 * with a reason, and cells outside the allowed heights become no data. The tests also cover
 * truncated tiles, progress reporting with cancellation, and refusing anything but a regular file.
 * Stored inputs that once crashed are read back, and one is passed on to HorizontBerechnen.
 * GitterLesen works on text, while GitterDateiLesen opens a path and reports errors prefixed with
 * it.
 */
#include "support/temp_ordner.h"
#include "tables/hoehengitter.h"
#include "tables/horizont.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace umbrix {
namespace {

// Folder of stored problem inputs below the test data directory, which the build supplies through
// UMBRIX_TEST_DATA.
const std::string kFunde = std::string(UMBRIX_TEST_DATA) + "/funde/";

TEST(Hoehengitter, HeaderIsReadByItsKeywords) {
    struct {
        const char* fall;
        const char* text;
        double west;
        double sued;
        std::vector<float> hoehen;
    } const faelle[] = {
        {"corners",
         "ncols 2\nnrows 1\nxllcorner 9\nyllcorner 47\ncellsize 0.5\nNODATA_value -1\n1 2\n",
         9,
         47,
         {1, 2}},
        {"centres lie half a cell inside the corner",
         "ncols 2\nnrows 1\nxllcenter 9.25\nyllcenter 47.25\ncellsize 0.5\nNODATA_value -1\n1 2\n",
         9,
         47,
         {1, 2}},
        {"without NODATA_value the first row is data",
         "ncols 2\nnrows 2\nxllcorner 9\nyllcorner 47\ncellsize 0.5\n"
         "1 2\n3 4\n",
         9,
         47,
         {1, 2, 3, 4}},
        {"any case, any order",
         "CELLSIZE 0.5\r\nNRows 1\r\nyllCorner 47\r\nxllcorner 9\r\nncols 2\r\n5 6\r\n",
         9,
         47,
         {5, 6}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // The second argument selects the message language: 2 gives the English reasons checked in
        // this file, and 1 gives German.
        const Gitterlesen r = GitterLesen(f.text, 2);
        ASSERT_TRUE(r.gitter) << r.fehler;
        EXPECT_FALSE(r.zeilenfehler);
        // Centre coordinates are moved half a cell: 9.25 − 0.5/2 = 9 and 47.25 − 0.25 = 47, the
        // same corner as the first case.
        EXPECT_EQ(r.gitter->west, f.west);
        EXPECT_EQ(r.gitter->sued, f.sued);
        // Values are kept in text order, first row first, which gives {1, 2, 3, 4} for the two-row
        // case.
        EXPECT_EQ(std::vector<float>(r.gitter->hoehen.begin(), r.gitter->hoehen.end()), f.hoehen);
    }
}

TEST(Hoehengitter, FaultyHeadersAreRefusedWithTheReason) {
    const std::string rest = "xllcorner 9\nyllcorner 47\ncellsize 0.5\n";
    struct {
        const char* fall;
        std::string text;
        const char* grund;
    } const faelle[] = {
        {"an unknown keyword", "ncols 2\nnrows 1\n" + rest + "byteorder LSBFIRST\n1 2\n",
         "unknown word in the grid header: byteorder"},
        {"a keyword twice", "ncols 2\nnrows 1\n" + rest + "xllcenter 9\n1 2\n", "xllcenter appears twice"},
        {"a keyword without a number", "ncols 2\nnrows eins\n" + rest + "1 2\n", "no number for nrows"},
        {"a keyword missing", "ncols 2\n" + rest + "1 2\n", "needs ncols, nrows"},
        {"a size that is no whole number", "ncols 2.5\nnrows 1\n" + rest + "1 2\n", "no usable size"},
        {"more values than the text can hold", "ncols 20000\nnrows 20000\n" + rest + "1 2\n",
         "announces 400000000 values, more than the file can hold"},
        {"an empty text", "", "not an ASCII grid"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // Only a substring of the reason is checked, so the message may carry more context. For
        // example, 20000 × 20000 columns and rows are refused as 400000000 values.
        const Gitterlesen r = GitterLesen(f.text, 2);
        EXPECT_FALSE(r.gitter);
        EXPECT_NE(r.fehler.find(f.grund), std::string::npos) << r.fehler;
    }
    // The same refusal with language 1 reads in German.
    EXPECT_NE(GitterLesen("ncols 2\nnrows 1\n" + rest + "dx 1\n", 1).fehler.find("unbekanntes Wort"),
              std::string::npos);
}

TEST(Hoehengitter, ValuesBeyondAnyHeightHoldNoData) {
    // 1e39 overflows a float, -12001 lies below the accepted heights, and nan and 7x are no usable
    // numbers; all of these become no data, while 12000 and -400 are kept.
    const auto r = GitterLesen("ncols 6\nnrows 1\nxllcorner 0\nyllcorner 0\ncellsize 1\nNODATA_value -9999\n"
                               "1e39 -12001 12000 -400 nan 7x\n");
    ASSERT_TRUE(r.gitter) << r.fehler;
    const std::optional<double> erwartet[] = {std::nullopt, std::nullopt, 12000,
                                              -400,         std::nullopt, std::nullopt};
    for (int s = 0; s < 6; ++s) {
        // Each query point is the centre of column s in the single row.
        EXPECT_EQ(r.gitter->Hoehe(0.5, s + 0.5), erwartet[s]) << "column " << s;
    }
}

// A tile of 100·n + 1 rows drops its first; rows beyond the end of the text hold no data.
TEST(Hoehengitter, TruncatedTileFillsOnlyItsOwnRows) {
    std::string text = "ncols 1\nnrows 101\nxllcorner 0\nyllcorner 0\ncellsize 1\nNODATA_value -9999\n";
    for (int z = 0; z < 30; ++z) {
        text += "   " + std::to_string(1000 + z) + "\n";
    }
    const auto r = GitterLesen(text);
    ASSERT_TRUE(r.gitter) << r.fehler;
    // The tile announces 101 rows and keeps 100, dropping the first text row (1000). Its 30 text
    // lines therefore fill rows 0 to 28 with 1001 to 1029, and rows 29 to 99 keep the NODATA
    // value.
    ASSERT_EQ(r.gitter->zeilen, 100);
    EXPECT_EQ(r.gitter->hoehen[0], 1001.0f);
    EXPECT_EQ(r.gitter->hoehen[28], 1029.0f);
    EXPECT_EQ(r.gitter->hoehen[29], -9999.0f);
    EXPECT_EQ(r.gitter->hoehen[99], -9999.0f);
    ASSERT_TRUE(r.zeilenfehler);
    // zeilenfehler counts data rows from 1: row 31 is the first one missing, with 0 values found.
    EXPECT_EQ(r.zeilenfehler->zeile, 31);
    EXPECT_EQ(r.zeilenfehler->gefunden, 0);
}

// Inputs that once crashed the reader or the computation.
TEST(Hoehengitter, FoundInputsAreReadSafely) {
    const auto kopf = GitterDateiLesen(kFunde + "gitter_nur_kopf.asc", 2);
    EXPECT_FALSE(kopf.gitter);
    EXPECT_NE(kopf.fehler.find("more than the file can hold"), std::string::npos) << kopf.fehler;
    const auto leer = GitterDateiLesen(kFunde + "gitter_leer.asc", 2);
    EXPECT_FALSE(leer.gitter);
    EXPECT_NE(leer.fehler.find("not an ASCII grid"), std::string::npos) << leer.fehler;

    // Cells of 1e-10 degree: every cell lies nearer than the minimum distance.
    auto winzig = GitterDateiLesen(kFunde + "gitter_winzige_zellen.asc");
    ASSERT_TRUE(winzig.gitter) << winzig.fehler;
    Horizontauftrag a;
    a.breite = 47 + 1.5e-10;
    a.laenge = -(9 + 1.5e-10);
    // The site lies 1.5e-10 degree inside the grid, so no cell is far enough away to count: every
    // profile point stays at 0 while the site height is still read from the grid.
    const auto e = HorizontBerechnen(a, {*winzig.gitter});
    ASSERT_TRUE(e.profil);
    EXPECT_EQ(e.standorthoehe, 500);
    for (const Profilpunkt& p : e.profil->punkte) {
        EXPECT_EQ(p.hoehe, 0) << p.azimut;
    }
}

TEST(Hoehengitter, ReadingTellsItsProgressAndStopsWhenTold) {
    std::string text = "ncols 3\nnrows 300\nxllcorner 9\nyllcorner 47\ncellsize 0.001\n";
    for (int z = 0; z < 300; ++z) {
        text += "1 2 3\n";
    }
    std::vector<double> anteile;
    // The progress fractions rise monotonically and stay below 1.0, and there are at least two
    // reports for the 300 rows.
    const Gitterlesen ganz = GitterLesen(text, 1, [&](double a) {
        anteile.push_back(a);
        return true;
    });
    ASSERT_TRUE(ganz.gitter);
    EXPECT_FALSE(ganz.abgebrochen);
    ASSERT_GE(anteile.size(), 2u);
    EXPECT_TRUE(std::is_sorted(anteile.begin(), anteile.end()));
    EXPECT_LT(anteile.back(), 1.0);

    int gefragt = 0;
    // The first call returns true and the second false. Reading then stops with no grid and asks
    // no further time, so gefragt ends at 2.
    const Gitterlesen halt = GitterLesen(text, 1, [&](double) { return ++gefragt < 2; });
    EXPECT_TRUE(halt.abgebrochen);
    EXPECT_FALSE(halt.gitter);
    EXPECT_EQ(gefragt, 2);
}

TEST(Hoehengitter, OnlyRegularFilesAreOpened) {
    test::TempOrdner ordner;
    const auto pipe = ordner / "pipe.asc";
    // mkfifo is POSIX; the fifo and the folder itself must both be refused before any read is
    // attempted.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const auto& pfad : {pipe, ordner.pfad()}) {
        // A pipe without a writer would keep an opening reader waiting.
        const auto r = GitterDateiLesen(pfad);
        EXPECT_FALSE(r.gitter);
        EXPECT_EQ(r.fehler, pfad.string() + ": not a regular file");
    }
}

} // namespace
} // namespace umbrix
