/*
 * Tests the map overlay of the dials. They check the built-in world map text and its split into a
 * coast part and a border part, and the rules that turn one text line into a point or a pen lift.
 * They also check that map points land where the nodus shadow falls on a horizontal dial, and that
 * unconvertible lines are gathered into a single message. The last tests cover how map files are
 * read under a size cap, and how plot output behaves when the coast file is absent.
 */
#include "config/textdatei.h"
#include "dials/karte/biazimutuhr.h"
#include "dials/karte/kartenueberlagerung.h"
#include "dials/karte/weltkarte.h"
#include "support/rueckfragen_attrappe.h"
#include "support/temp_ordner.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <numbers>
#include <sstream>

namespace umbrix {
namespace {

// Degrees-to-radians factor, used to feed degree values into std::sin, std::cos and std::tan.
constexpr double kGrad = std::numbers::pi / 180;

TEST(Weltkarte, BuiltInMapHasBothSectionsInTheLineFormat) {
    const auto zeilen = KartenZeilen(WeltkarteText());
    EXPECT_GT(zeilen.size(), 45000U);
    EXPECT_LT(zeilen.size(), 60000U);
    const auto kueste = Kartenabschnitt(zeilen, Kartenteil::Kueste);
    const auto grenzen = Kartenabschnitt(zeilen, Kartenteil::Grenzen);
    ASSERT_GT(kueste.size(), 30000U);
    ASSERT_GT(grenzen.size(), 5000U);
    EXPECT_EQ(kueste.front(), "> -b");
    EXPECT_EQ(grenzen.front(), "Grenze");
    EXPECT_EQ(kueste.size() + grenzen.size() + 1, zeilen.size()) << "the \"> -b\" before \"Grenze\"";
    int punkte = 0;
    test::RueckfragenAttrappe antworten;
    for (const std::string_view z : zeilen) {
        // A minimum length of 6 is the plot-file setting, so short lines such as "1.5\t2.5" still
        // count as points here, as LineRules shows.
        const Kartenzeile k = KartenzeileLesen(z, 6, 1);
        ASSERT_TRUE(k.fehler.empty()) << z;
        // The bool punkt adds 1 for each line that yields a drawn point, so the sum counts points
        // rather than lines.
        punkte += k.punkt;
    }
    EXPECT_GT(punkte, 40000);
}

TEST(Weltkarte, LineRules) {
    struct Fall {
        const char* zeile;
        std::size_t mindestlaenge;
        bool punkt;
        double laenge, breite;
        bool fehler;
    };
    // Case pattern: a line of exactly the minimum length 7 lifts the pen, while minimum 6 draws
    // it. In the comma case, punkt stays true and laenge is 10, so the part before the comma is
    // kept even though the line reports an error.
    const Fall faelle[] = {
        {"0.19\t5.67", 7, true, 0.19, 5.67, false},
        {"  -12.50\t-33.25", 7, true, -12.5, -33.25, false},
        {"1.5\t2.5", 7, false, 0, 0, false},    // exactly 7 characters: lifts the pen on the page
        {"1.5\t2.5", 6, true, 1.5, 2.5, false}, // but is drawn in the plot file
        {"> -b", 6, false, 0, 0, false},
        {"Grenze", 6, false, 0, 0, false},
        {"<kommentar 1 2>", 6, false, 0, 0, false},
        {"10.00\t90.50", 7, false, 10, 90.5, false}, // outside the bounds: lifts the pen
        {"10,25\t47,50", 7, true, 10, 0, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        const Kartenzeile k = KartenzeileLesen(f.zeile, f.mindestlaenge, 1);
        EXPECT_EQ(k.punkt, f.punkt);
        // The coordinate is compared only for drawn points and error rows. The out-of-bounds row
        // expects laenge 10, yet it is skipped here because punkt is false.
        if (k.punkt || f.fehler) {
            EXPECT_NEAR(k.laenge, f.laenge, 1e-12);
        }
        EXPECT_EQ(!k.fehler.empty(), f.fehler) << k.fehler;
    }
    EXPECT_NE(KartenzeileLesen("10,25\t47,50", 7, 1).fehler.find("Das ist keine reelle Zahl."),
              std::string::npos);
}

// The nodus shadow of a horizontal dial, worked out directly: the sun stands in the zenith of the map
// point, so its altitude and azimuth at the site follow from the point's latitude and the longitude
// difference; the shadow lies G·cot(altitude) from the foot, away from the sun, north up on the sheet.
TEST(Kartenueberlagerung, MapPointsLieWhereTheShadowFallsWhenTheSunIsOverThem) {
    Konfig k = KonfigStart();
    k.Uhrtyp = 'h';
    k.Breite = 47.25;
    // Negative longitude means east, so the site lies at 9.59 E.
    k.Laenge = -9.59; // 9.59 E
    const double g = 100;
    const Punkt fuss{800, 600};
    const Planargeometrie geo = PlanargeometrieBilden(k, g, fuss, {0, 0, 1600, 1200});
    struct Ort {
        double laenge, breite;
    };
    // The first place shares the site's longitude, giving hour angle 0 and a shadow on the noon
    // line.
    const Ort orte[] = {{9.59, 23.0}, {20.0, 30.0}, {0.0, 10.0}, {15.0, 50.0}, {-5.0, 40.0}};
    for (const Ort& o : orte) {
        SCOPED_TRACE(o.laenge);
        std::ostringstream text;
        text.setf(std::ios::fixed);
        text.precision(2);
        // A header line followed by the same point twice, so Kartenlinien yields exactly one line
        // whose first vertex is that point.
        text << "> -b\r\n"
             << o.laenge << "\t" << o.breite << "\r\n"
             << o.laenge << "\t" << o.breite << "\r\n";
        const std::string t = text.str();
        const auto zeilen = KartenZeilen(t);
        test::RueckfragenAttrappe antworten;
        const auto linien = Kartenlinien(geo, zeilen, 7, 1600, 1200, 1, antworten);
        ASSERT_EQ(linien.size(), 1U);
        const Punkt p = linien[0][0];
        const double phi = k.Breite * kGrad, d = o.breite * kGrad;
        // Example: the place at 20.0 gives h = (9.59 - 20.0)°, which is negative, so the sun
        // stands east of the site's meridian.
        const double h = (9.59 - o.laenge) * kGrad; // hour angle at the site, west positive
        const double sinHoehe = std::sin(phi) * std::sin(d) + std::cos(phi) * std::cos(d) * std::cos(h);
        const double hoehe = std::asin(sinHoehe);
        // Azimuth from south, west positive.
        const double az = std::atan2(std::sin(h), std::cos(h) * std::sin(phi) - std::tan(d) * std::cos(phi));
        // The shadow distance grows as the altitude falls, so the tolerance below scales with r.
        const double r = g / std::tan(hoehe);
        EXPECT_NEAR(p.x, fuss.x + r * std::sin(az), 1e-6 * r + 1e-6);
        EXPECT_NEAR(p.y, fuss.y - r * std::cos(az), 1e-6 * r + 1e-6);
    }
}

TEST(Kartenueberlagerung, LinesThatDoNotConvertAreCollectedIntoOneMessage) {
    Konfig k = KonfigStart();
    k.Uhrtyp = 'h';
    const Planargeometrie geo = PlanargeometrieBilden(k, 200, {800, 600}, {0, 0, 1600, 1200});
    const struct {
        const char* name;
        int schlecht;
        std::size_t zeilenInDerMeldung;
        const char* schluss;
    } faelle[] = {{"none", 0, 0, ""}, {"three", 3, 3, "Zahl."}, {"forty", 40, 13, "... (+28)"}};
    for (const auto& f : faelle) {
        std::string text = "> -b\r\n9.50\t47.20\r\n";
        for (int i = 0; i < f.schlecht; ++i) {
            // Each bad line uses a decimal comma, so it fails the same way as the comma case in
            // LineRules.
            text += std::to_string(i) + ",5\t47,25\r\n";
        }
        test::RueckfragenAttrappe antworten;
        const auto zeilen = KartenZeilen(text);
        const auto linien = Kartenlinien(geo, zeilen, 7, 1600, 1200, 1, antworten);
        EXPECT_FALSE(linien.empty()) << f.name; // the good point is still drawn
        if (f.schlecht == 0) {
            EXPECT_TRUE(antworten.meldungen.empty());
            continue;
        }
        ASSERT_EQ(antworten.meldungen.size(), 1U) << f.name;
        const std::string& m = antworten.meldungen[0].text;
        // The message has one more line than it has newlines.
        EXPECT_EQ(static_cast<std::size_t>(std::count(m.begin(), m.end(), '\n')) + 1, f.zeilenInDerMeldung)
            << m;
        EXPECT_TRUE(m.ends_with(f.schluss)) << m;
        EXPECT_NE(m.find("/ 1 : Das ist keine reelle Zahl."), std::string::npos) << m; // each line named
    }
}

// Map files beside the program are read like every text file: capped, and never echoed whole.
TEST(Kartendatei, LargeOrEmptyOrLongLinedFilesCostLittle) {
    test::TempOrdner ordner;
    const auto leer = ordner / "coastUmx.dat";
    // About a million empty lines, one point, then a thousand empty lines. Runs of pen lifts
    // collapse, so only three entries remain.
    test::Schreiben(leer, std::string(1000000, '\n') + "9.50\t47.20\n" + std::string(1000, '\n'));
    test::RueckfragenAttrappe rf;
    const auto zeilen = KartendateiLesen(leer, 1, rf);
    ASSERT_EQ(zeilen.size(), 3U) << "a run of pen lifts is one";
    EXPECT_FALSE(zeilen[0].punkt);
    EXPECT_TRUE(zeilen[1].punkt);
    EXPECT_FALSE(zeilen[2].punkt);
    EXPECT_TRUE(rf.meldungen.empty()) << rf.Protokoll();

    const auto gross = ordner / "GrenzenUmx.dat";
    test::Schreiben(gross, "");
    // The file is one byte over kTextdateiGrenze, which is enough to reject it with nothing read.
    std::filesystem::resize_file(gross, kTextdateiGrenze + 1);
    EXPECT_TRUE(KartendateiLesen(gross, 1, rf).empty());
    EXPECT_TRUE(rf.Enthaelt(Titel::Fehler, "larger than 4 MB")) << rf.Protokoll();

    const auto lang = ordner / "lang.dat";
    // 100000 digits followed by "x" make a number that cannot be read. The message keeps only the
    // first 40 digits followed by "...".
    test::Schreiben(lang, std::string(100000, '7') + "x\t47,5\n");
    test::RueckfragenAttrappe rfLang;
    KartendateiLesen(lang, 2, rfLang);
    ASSERT_EQ(rfLang.meldungen.size(), 1U);
    EXPECT_LT(rfLang.meldungen[0].text.size(), 200U) << "the number's text is cut";
    EXPECT_NE(rfLang.meldungen[0].text.find(std::string(40, '7') + "..."), std::string::npos);
}

TEST(Kartenueberlagerung, PlotFileWithoutCoastFileWarnsAndKeepsTheBorders) {
    Konfig k = KonfigStart();
    k.Uhrtyp = 'h';
    k.KartenOverlay = k.Kuestenlinien = k.Grenzen = true;
    const Planargeometrie geo = PlanargeometrieBilden(k, 35 * 40, {8000, 5500}, {0, 0, 16400, 11480}, true);
    std::ostringstream aus;
    HpglStrom strom(aus, 1);
    test::RueckfragenAttrappe antworten;
    KarteHpgl(strom, k, geo, false, antworten);
    EXPECT_TRUE(antworten.Enthaelt(Titel::Warnung, "Die Datei coastUmx.dat fehlt.")) << antworten.Protokoll();
    // Pen 11 is never selected, but pen 12 is selected and then lifted, so the border part is
    // still plotted while the coast part is dropped.
    EXPECT_EQ(aus.str().find("SP 11"), std::string::npos);
    EXPECT_NE(aus.str().find("SP 12;PU"), std::string::npos);

    // The same configuration with Schirmuhr set must make KarteGewuenscht return false.
    k.Schirmuhr = true;
    EXPECT_FALSE(KarteGewuenscht(k)) << "no map on umbrella dials";
}

} // namespace
} // namespace umbrix
