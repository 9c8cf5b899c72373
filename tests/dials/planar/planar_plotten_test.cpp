// The HP-GL plot file and the coordinate table of the planar dials.
#include "config/konfig.h"
#include "config/textdatei.h"
#include "dials/datumslinien.h"
#include "dials/planar/planar_plotten.h"
#include "dials/planar/stundenlinien_tabelle.h"
#include "lang/zahltext.h"
#include "plot/hpgl.h"
#include "support/rueckfragen_attrappe.h"
#include "support/temp_ordner.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace umbrix {
namespace {

// Exercises the planar sundial plot: each test builds a configuration with Planar and AlleLinien,
// runs it through Plotten, and checks the HP-GL text written to a string stream, the
// PlanarPlotErgebnis and the prompts recorded by the question stub. Planar starts from KonfigStart
// and only for type 'v' sets the inclination to 90. Plotten always runs DatumslinienBilden before
// PlanaruhrPlotten on the same stub and then clears that step's messages, so a test's queued
// answers and message checks concern the plot alone. Befehle and Zahlen split the HP-GL text into
// commands and their numbers for geometric checks, and Unterschied locates the first mismatch
// against a golden file. The last two tests check the coordinate table lines and the text file
// written from them.
Konfig Planar(char typ) {
    Konfig k = KonfigStart();
    k.Uhrtyp = typ;
    if (typ == 'v') {
        k.Inklination = 90;
    }
    return k;
}

// Switches on every line family and the extra drawing options, with figure-eight lines at step
// '1', so one plot reaches all drawing paths; the configuration is taken by value and returned
// changed.
Konfig AlleLinien(Konfig k) {
    k.StundenAn = k.ZglAn = k.Achterschleife = k.TemporalAn = k.BabylonAn = k.ItalienAn = k.HoeheAn = true;
    k.ZglTakt = '1';
    k.GanzzahligeDauer = k.BisPolstabfuss = k.Poldreieck = true;
    return k;
}

// What one plot run leaves behind: the HP-GL text, the plot result and the stub, whose recorded
// messages and input prompts the tests inspect afterwards.
struct Plotlauf {
    std::string hpgl;
    PlanarPlotErgebnis e;
    test::RueckfragenAttrappe r;
};

Plotlauf Plotten(Konfig k, int faktor = 1, std::function<void(test::RueckfragenAttrappe&)> antworten = {},
                 PlanarPlotOptionen o = {}) {
    Plotlauf l;
    // Date lines are built first on the same stub; clearing its messages afterwards makes
    // meldungen[0] the plot's first question.
    DatumslinienBilden(k, l.r);
    l.r.meldungen.clear();
    // Answers go in before the plot starts so that they are already queued when its questions are
    // asked.
    if (antworten) {
        antworten(l.r);
    }
    std::ostringstream aus;
    // The factor scales plotter coordinates: with 25 the 16157 x 11038 window becomes 403925 x
    // 275950.
    HpglStrom strom(aus, faktor);
    l.e = PlanaruhrPlotten(k, strom, l.r, o);
    l.hpgl = aus.str();
    return l;
}

// The first differing position of two texts and the text around it in both.
std::string Unterschied(const std::string& erwartet, const std::string& ist) {
    std::size_t i = 0;
    while (i < erwartet.size() && i < ist.size() && erwartet[i] == ist[i]) {
        ++i;
    }
    // The excerpt starts up to 60 bytes before the mismatch and spans 120 bytes, so a difference
    // at byte 100 shows bytes 40 to 159; since von never exceeds i and i never exceeds either
    // length, substr cannot throw, and if one text is a prefix of the other, i is the shorter
    // length.
    const std::size_t von = i < 60 ? 0 : i - 60;
    return "first difference at byte " + std::to_string(i) + " (expected " + std::to_string(erwartet.size()) +
           " bytes, got " + std::to_string(ist.size()) + ")\n  expected: ..." + erwartet.substr(von, 120) +
           "\n  actual:   ..." + ist.substr(von, 120);
}

// The commands of a stream, split at ";".
std::vector<std::string> Befehle(const std::string& hpgl) {
    std::vector<std::string> b;
    std::string teil;
    std::istringstream ein(hpgl);
    // getline drops the separators; a trailing ';' adds no empty element, but ";;" inside the text
    // yields an empty command.
    while (std::getline(ein, teil, ';')) {
        b.push_back(teil);
    }
    return b;
}

// The numbers after a two-letter command name, so "PD 8260 10940" gives 8260 and 10940; reading
// stops at the first token that is not a number, and a command shorter than two characters makes
// substr throw.
std::vector<double> Zahlen(const std::string& befehl) {
    std::vector<double> z;
    std::istringstream ein(befehl.substr(2));
    double x = 0;
    while (ein >> x) {
        z.push_back(x);
    }
    return z;
}

TEST(PlanaruhrPlotten, GoldenStreamsOfTheDefaultDials) {
    struct Fall {
        const char* fall;
        char typ;
        const char* datei;
    };
    for (const Fall& f : {Fall{"horizontal", 'h', "planar_h.plt"}, Fall{"vertical", 'v', "planar_v.plt"}}) {
        const Plotlauf l = Plotten(Planar(f.typ));
        const std::string pfad = std::string(UMBRIX_TEST_DATA) + "/" + f.datei;
        // With UPDATE_GOLDEN set, the current stream overwrites the golden file first, so the
        // comparison below passes and the new file can be inspected.
        if (std::getenv("UPDATE_GOLDEN") != nullptr) {
            // Binary mode writes the bytes exactly as produced, without newline translation.
            std::ofstream(pfad, std::ios::binary) << l.hpgl;
        }
        const std::string erwartet = test::Bytes(pfad);
        EXPECT_EQ(erwartet, l.hpgl) << f.fall << ": " << Unterschied(erwartet, l.hpgl)
                                    << "\n(UPDATE_GOLDEN=1 regenerates " << f.datei << ")";
    }
}

TEST(PlanaruhrPlotten, HeaderAndPenWidthCommands) {
    // The fixed start of the stream: initialise, then window and rectangle over 16157 x 11038
    // plotter units, then pen 4.
    const std::string kopf = "IN;VS 1;PA;IW 0 0 16157 11038;PU 0 0;EA 16157 11038;;SP 4;PU 0 0;";
    Konfig k = Planar('v');
    // A pen width of 3 makes the stream switch widths: PW 0 before the annotation, PW 2 before the
    // date lines, and PW 0 again after the last pen-3 hour line.
    k.Stiftbreite = 3;
    const Plotlauf breit = Plotten(k);
    EXPECT_EQ(breit.hpgl.substr(0, kopf.size()), kopf);
    const std::size_t pw0 = breit.hpgl.find(";PW 0;");
    const std::size_t gnomon = breit.hpgl.find("LBGnomonhoehe");
    const std::size_t pw2 = breit.hpgl.find(";PW 2;");
    // The date-line search starts at PW 2, so only a pen-1 move after the width change counts.
    const std::size_t datum = breit.hpgl.find(";SP 1;PU ", pw2);
    const std::size_t pwEnde = breit.hpgl.rfind(";PW 0;");
    ASSERT_NE(pw0, std::string::npos);
    ASSERT_NE(pw2, std::string::npos);
    EXPECT_LT(pw0, gnomon) << "PW 0 comes before the annotation";
    EXPECT_LT(pw2, datum) << "PW 2 comes before the date lines";
    EXPECT_GT(pwEnde, breit.hpgl.rfind(";SP 3")) << "the last PW 0 follows the hour lines";

    k.Stiftbreite = 1;
    const Plotlauf fein = Plotten(k);
    // Width 1 produces no PW command anywhere in the stream.
    EXPECT_EQ(fein.hpgl.find("PW"), std::string::npos);

    const Plotlauf dxf = Plotten(k, 25);
    const std::string kopf25 = "IN;VS 1;PA;IW 0 0 403925 275950;PU 0 0;EA 403925 275950;;SP 4;PU 0 0;";
    EXPECT_EQ(dxf.hpgl.substr(0, kopf25.size()), kopf25);
    // At factor 25 the label still names the gnomon in millimetres, 35.0 mm.
    EXPECT_NE(dxf.hpgl.find(";SI  4.00, 6.00;LBGnomonhoehe =  35.0 mm\x03"), std::string::npos);
}

TEST(PlanaruhrPlotten, DefaultFootPoints) {
    struct Fall {
        const char* fall;
        char typ;
        double breite;
        double wandabweichung;
        int faktor;
        Punkt fuss;
    };
    // Expected foot points in plotter units: a west deviation of 60 moves a vertical dial's foot
    // from x 8200 to 10600 and an east deviation of -60 moves it to 5800; factor 25 turns 10600 x
    // 11000 into 265000 x 275000; for a horizontal dial only y changes with latitude.
    const Fall faelle[] = {
        {"v south", 'v', 47, 0, 1, {8200, 11000}},
        {"v west 60", 'v', 47, 60, 1, {10600, 11000}},
        {"v west 60, DXF", 'v', 47, 60, 25, {265000, 275000}},
        {"v east -60", 'v', 47, -60, 1, {5800, 11000}},
        {"h 47", 'h', 47, 0, 1, {8200, 4000}},
        {"h 52", 'h', 52, 0, 1, {8200, 2500}},
        {"h 20", 'h', 20, 0, 1, {8200, 5500}},
        {"h -52", 'h', -52, 0, 1, {8200, 8500}},
    };
    for (const Fall& f : faelle) {
        Konfig k = Planar(f.typ);
        k.Breite = f.breite;
        SetzeWandabweichung(k, f.wandabweichung);
        const Plotlauf l = Plotten(k, f.faktor);
        EXPECT_EQ(l.e.fuss.x, f.fuss.x) << f.fall;
        EXPECT_EQ(l.e.fuss.y, f.fuss.y) << f.fall;
    }
    // A placed foot point is taken from the screen image.
    PlanarPlotOptionen o;
    // With a placed foot, the plotter point comes from BildNachPlotter over the screen image size,
    // here the centre of a 1600 x 1100 image.
    o.bildBreite = 1600;
    o.bildHoehe = 1100;
    o.fuss = Punkt{800, 550};
    const Plotlauf l = Plotten(Planar('h'), 1, {}, o);
    const Plotpunkt erwartet = BildNachPlotter(800, 550, 1600, 1100);
    EXPECT_EQ(l.e.fuss.x, static_cast<double>(erwartet.x));
    EXPECT_EQ(l.e.fuss.y, static_cast<double>(erwartet.y));
}

TEST(PlanaruhrPlotten, GridQuestion) {
    struct Fall {
        const char* fall;
        Antwort antwort;
        std::optional<std::string> eingabe;
        double abstand; ///< expected spacing in plotter units, 0 for no grid
    };
    // A spacing is 40 plotter units per millimetre, so 5 mm gives 200, while an unreadable or
    // cancelled entry falls back to the default 10 mm, that is 400.
    const Fall faelle[] = {
        {"yes, 5 mm", Antwort::Ja, "5", 200},
        {"yes, unreadable", Antwort::Ja, "abc", 400},
        {"yes, cancelled", Antwort::Ja, std::nullopt, 400},
        {"no", Antwort::Nein, "5", 0},
    };
    for (const Fall& f : faelle) {
        const Plotlauf l = Plotten(Planar('h'), 1, [&](test::RueckfragenAttrappe& r) {
            r.antworten.push_back(f.antwort);
            r.eingaben.push_back(f.eingabe);
        });
        ASSERT_FALSE(l.r.meldungen.empty()) << f.fall;
        EXPECT_EQ(l.r.meldungen[0].text, "Soll zusätzlich das Koordinatennetz gezeichnet werden?") << f.fall;
        EXPECT_EQ(l.r.meldungen[0].titel, Titel::Frage) << f.fall;
        EXPECT_EQ(l.r.meldungen[0].knoepfe, Knoepfe::JaNein) << f.fall;
        // Answering No draws no grid and asks for no spacing.
        if (f.abstand == 0) {
            EXPECT_EQ(l.hpgl.find("CI 80"), std::string::npos) << f.fall;
            EXPECT_TRUE(l.r.eingabeaufrufe.empty()) << f.fall;
            continue;
        }
        ASSERT_EQ(l.r.eingabeaufrufe.size(), 1u) << f.fall;
        EXPECT_EQ(l.r.eingabeaufrufe[0].titel, "Koordinatennetz zeichnen");
        EXPECT_EQ(l.r.eingabeaufrufe[0].aufforderung, "Grösse von 1 Längeneinheit (Default=10 [mm]) :");
        EXPECT_EQ(l.r.eingabeaufrufe[0].vorgabe, "10");
        // The grid follows a window set slightly inside the sheet, with pen 9 and a circle of
        // radius 80 at the default horizontal foot 8200 4000.
        const std::string start = ";IW 0 0 16150 11030;SP 9;PU 8200 4000;CI 80;";
        const std::size_t a = l.hpgl.find(start);
        ASSERT_NE(a, std::string::npos) << f.fall;
        // The vertical lines run through the foot point at the given spacing.
        const std::vector<std::string> b = Befehle(l.hpgl.substr(a + start.size()));
        ASSERT_GE(b.size(), 4u);
        const double x1 = Zahlen(b[0])[0];
        const double x2 = Zahlen(b[2])[0];
        EXPECT_EQ(x2 - x1, f.abstand) << f.fall;
        EXPECT_EQ(std::fmod(8200 - x1, f.abstand), 0) << f.fall;
        // A bare PU without coordinates must appear in the stream.
        EXPECT_NE(l.hpgl.find("PU ;"), std::string::npos) << f.fall;
    }
}

TEST(PlanaruhrPlotten, FarFootPointEndsTheGridAtOnce) {
    struct Fall {
        const char* fall;
        Punkt fuss;
    };
    // Feet far beyond any sheet, or NaN, must not make the grid emit lines without end or print
    // NaN; a stream under 2 MB shows that the loop ended.
    const Fall faelle[] = {{"far right", {1e19, 500}}, {"far up", {500, -1e19}}, {"not a number", {NAN, 0}}};
    for (const Fall& f : faelle) {
        PlanarPlotOptionen o;
        o.bildBreite = 1600;
        o.bildHoehe = 1100;
        o.fuss = f.fuss;
        const Plotlauf l = Plotten(
            Planar('h'), 1,
            [](test::RueckfragenAttrappe& r) {
                r.antworten.push_back(Antwort::Ja);
                r.eingaben.push_back("10");
            },
            o);
        // The grid still counts as drawn even though none of its lines fall on the sheet.
        EXPECT_TRUE(l.e.netz) << f.fall;
        EXPECT_LT(l.hpgl.size(), 2000000u) << f.fall;
        EXPECT_EQ(l.hpgl.find("nan"), std::string::npos) << f.fall;
    }
}

TEST(Gnomonmass, OneMinimumForScreenPaperAndPlotFile) {
    struct Fall {
        const char* fall;
        double gnomonhoehe, zoom, mm;
    };
    // GnomonMillimeter is height times zoom raised to at least 5 mm, with NaN also giving 5: 8 x
    // 0.5 = 4 becomes 5 and 30 x 1.5 = 45.
    const Fall faelle[] = {
        {"below the minimum", 2, 1, 5}, {"below the minimum after zooming out", 8, 0.5, 5},
        {"not a number", NAN, 1, 5},    {"above it", 30, 1, 30},
        {"zoomed", 30, 1.5, 45},
    };
    for (const Fall& f : faelle) {
        Konfig k = Planar('h');
        k.Gnomonhoehe = f.gnomonhoehe;
        k.Zoom = f.zoom;
        EXPECT_EQ(GnomonMillimeter(k.Gnomonhoehe, k.Zoom), f.mm) << f.fall;
        for (const int faktor : {1, 25}) {
            const Plotlauf l = Plotten(k, faktor);
            // The result's gnomon is in plotter units, 40 per millimetre times the factor, so 45
            // mm at factor 25 is 45000.
            EXPECT_EQ(l.e.gnomon, f.mm * 40 * faktor) << f.fall;
            if (faktor == 1) {
                // Str(f.mm, 5, 1) gives the label's field of width 5 with one decimal, as in "
                // 35.0".
                EXPECT_NE(l.hpgl.find("hoehe = " + Str(f.mm, 5, 1) + " mm"), std::string::npos)
                    << f.fall << ": the label names the gnomon drawn beside it";
            }
        }
    }
}

TEST(PlanaruhrPlotten, LabelsAreAscii) {
    for (const int sprache : {1, 2}) {
        // An inclined dial at 30 degrees with every line family on yields many labels; language 1
        // gives German texts and language 2 English.
        Konfig k = AlleLinien(Planar('i'));
        k.Inklination = 30;
        k.Sprache = sprache;
        const Plotlauf l = Plotten(k);
        // The cast to unsigned char finds bytes 0x80 and above whatever the signedness of char, so
        // umlauts must reach the labels written out, as in "Laenge".
        const auto nichtAscii =
            std::ranges::find_if(l.hpgl, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
        EXPECT_EQ(nichtAscii, l.hpgl.end())
            << "language " << sprache << " at byte " << (nichtAscii - l.hpgl.begin());
        if (sprache == 1) {
            EXPECT_NE(l.hpgl.find("LBGeogr. Breite =  47.25 Grad, Geogr. Laenge =  -9.59 Grad\x03"),
                      std::string::npos)
                << l.hpgl.substr(0, 1500);
            EXPECT_NE(l.hpgl.find("LB(Ost-Abweichungen sind negativ!)\x03"), std::string::npos);
        } else {
            EXPECT_NE(l.hpgl.find("LBShadow path per day\x03"), std::string::npos);
        }
    }
}

// The straight hour lines are single segments on lines through the style point, the noon line on
// the meridian of a horizontal dial.
TEST(PlanaruhrPlotten, StraightHourLinesThroughTheStylePoint) {
    Konfig k = Planar('h');
    // With the longitude on the zone meridian, 12 o'clock is expected on the vertical line through
    // the foot at x 8200.
    k.Laenge = k.Zonenmeridian;
    k.StundenTakt = '0';
    k.StundenBis = 18; // the 19 o'clock line lies beyond the sheet at this latitude
    const Plotlauf l = Plotten(k);
    // The hour lines follow the date lines, which end with a lifted pen.
    const std::vector<std::string> b = Befehle(l.hpgl.substr(l.hpgl.find(";PU ;")));
    const Punkt S = l.e.polstabpunkt;
    int linien = 0;
    bool mittag = false;
    // An hour line is recognised as pen 3, then a PU to its start, then a PD, which must carry
    // exactly one end point.
    for (std::size_t i = 0; i + 2 < b.size(); ++i) {
        if (b[i] != "SP 3" || b[i + 1].rfind("PU ", 0) != 0 || b[i + 2].rfind("PD", 0) != 0) {
            continue;
        }
        const std::vector<double> a = Zahlen(b[i + 1]);
        const std::vector<double> e = Zahlen(b[i + 2]);
        ASSERT_EQ(a.size(), 2u);
        ASSERT_EQ(e.size(), 2u) << "one segment: " << b[i + 2];
        ++linien;
        // Distance of S from the line through a and e.
        const double dx = e[0] - a[0];
        const double dy = e[1] - a[1];
        // Distance of S from the line through a and e: the cross product of the direction with S
        // minus a, divided by the segment length; the bound of 3 units allows for rounding to
        // whole plotter units.
        const double abstand = std::fabs(dx * (S.y - a[1]) - dy * (S.x - a[0])) / std::hypot(dx, dy);
        EXPECT_LT(abstand, 3) << b[i + 1] << ";" << b[i + 2] << " S " << S.x << " " << S.y;
        mittag = mittag || (a[0] == 8200 && e[0] == 8200);
    }
    // One line per hour from StundenVon to StundenBis inclusive is expected.
    EXPECT_EQ(linien, k.StundenBis - k.StundenVon + 1);
    EXPECT_TRUE(mittag) << "the noon line lies on the meridian through the foot";
}

TEST(PlanaruhrPlotten, PensOfTheLineFamilies) {
    struct Fall {
        const char* fall;
        std::function<void(Konfig&)> setzen;
        std::vector<std::string> mit;
        std::vector<std::string> ohne;
    };
    // Each case switches on one family on a horizontal dial with hour lines off and names the pens
    // that must and must not appear after the legend; for example, temporal hours use pen 10 but
    // never pen 8.
    const std::vector<Fall> faelle = {
        {"temporal hours", [](Konfig& k) { k.TemporalAn = true; }, {";SP 10"}, {";SP 8"}},
        {"Babylonian hours",
         [](Konfig& k) {
             k.BabylonAn = true;
             k.BabylonTakt = 1;
         },
         {";SP 7", ";SP 9", "LB8\x03"},
         {";SP 8"}},
        {"Italian hours",
         [](Konfig& k) {
             k.ItalienAn = true;
             k.ItalienTakt = 1;
         },
         {";SP 6", ";SP 9"},
         {";SP 8"}},
        {"altitude lines", [](Konfig& k) { k.HoeheAn = true; }, {";SP 5"}, {}},
        {"figure-eight lines",
         [](Konfig& k) {
             k.ZglAn = true;
             k.ZglTakt = '1';
         },
         {";SP 2"},
         {";SP 3"}},
        {"whole-hour day lengths", [](Konfig& k) { k.GanzzahligeDauer = true; }, {";SP 11"}, {}},
        {"straight hour lines, half hours",
         [](Konfig& k) {
             k.StundenAn = true;
             k.StundenTakt = '1';
         },
         {";SP 3;PU ", ";SP 8;PU "},
         {";SP 2"}},
    };
    for (const Fall& f : faelle) {
        Konfig k = Planar('h');
        // Hour lines are switched off first so that pen 3 after the legend can come only from the
        // case being tested.
        k.StundenAn = false;
        f.setzen(k);
        const Plotlauf l = Plotten(k);
        // Only what follows the legend, which shows pens 1 and 3 as samples.
        const std::string linien = l.hpgl.substr(l.hpgl.find("ohne EoT"));
        for (const std::string& m : f.mit) {
            EXPECT_NE(linien.find(m), std::string::npos) << f.fall << ": " << m;
        }
        for (const std::string& o : f.ohne) {
            EXPECT_EQ(linien.find(o), std::string::npos) << f.fall << ": " << o;
        }
    }
}

// The square around the foot, the substyle and S close the stream of a wall dial; umbrella dials
// have no polar style and horizontal dials no square.
TEST(PlanaruhrPlotten, SquareSubstyleAndStylePoint) {
    const Plotlauf wand = Plotten(Planar('v'));
    // A 120-unit square centred on the foot 8200 11000, drawn with pen 4 right after the window is
    // set again.
    const std::string quadrat =
        ";IW 0 0 16157 11038;SP 4;PU 8140 10940;PD 8260 10940 8260 11060 8140 11060 8140 10940";
    const std::size_t q = wand.hpgl.find(quadrat);
    ASSERT_NE(q, std::string::npos);
    const std::string rest = wand.hpgl.substr(q + quadrat.size());
    // After the square come the dashed substyle from the foot, then a circle of radius 50, and the
    // label S as the final bytes.
    EXPECT_EQ(rest.rfind(";LT 2,2; PU 8200 11000;PD ", 0), 0u) << rest;
    EXPECT_NE(rest.find(";CI 50;"), std::string::npos) << rest;
    EXPECT_EQ(rest.substr(rest.size() - 4), "LBS\x03");

    // An umbrella dial keeps the square but draws neither the dashed substyle nor S.
    Konfig schirm = Planar('v');
    schirm.Schirmuhr = true;
    schirm.Scheibenradius = 20;
    const Plotlauf s = Plotten(schirm);
    EXPECT_NE(s.hpgl.find(quadrat), std::string::npos);
    EXPECT_EQ(s.hpgl.find("LBS\x03"), std::string::npos);
    EXPECT_EQ(s.hpgl.find("LT 2,2"), std::string::npos);

    const Plotlauf h = Plotten(Planar('h'));
    EXPECT_EQ(h.hpgl.find("LBS\x03"), std::string::npos);
    EXPECT_EQ(h.hpgl.find(";IW 0 0 16157 11038;SP 4;PU"), std::string::npos);
}

TEST(PlanaruhrPlotten, NoNanInExtremeConfigurations) {
    struct Fall {
        const char* fall;
        std::function<void(Konfig&)> setzen;
    };
    const std::vector<Fall> faelle = {
        {"north pole", [](Konfig& k) { k.Breite = 90; }},
        {"south pole", [](Konfig& k) { k.Breite = -90; }},
        {"equator", [](Konfig& k) { k.Breite = 0; }},
        {"overhanging 175", [](Konfig& k) { k.Inklination = 175; }},
        {"inclination 0", [](Konfig& k) { k.Inklination = 0; }},
        {"facing north from the west", [](Konfig& k) { k.Wandabweichung = 179.99999999; }},
        {"facing north from the east", [](Konfig& k) { k.Wandabweichung = -179.99999999; }},
        {"gnomon 0.01 mm", [](Konfig& k) { k.Gnomonhoehe = 0.01; }},
        {"gnomon 10 m", [](Konfig& k) { k.Gnomonhoehe = 10000; }},
        {"zoom 1000", [](Konfig& k) { k.Zoom = 1000; }},
    };
    // Every case runs for horizontal, vertical and inclined dials, with and without umbrella, 60
    // runs in all, each with all lines and the table on and Yes answered to the grid question.
    for (const char typ : {'h', 'v', 'i'}) {
        for (const bool schirm : {false, true}) {
            for (const Fall& f : faelle) {
                Konfig k = AlleLinien(Planar(typ));
                k.Schirmuhr = schirm;
                k.Scheibenradius = 20;
                k.TabelleAusgeben = true;
                f.setzen(k);
                const Plotlauf l =
                    Plotten(k, 1, [](test::RueckfragenAttrappe& r) { r.antworten.push_back(Antwort::Ja); });
                const std::string name = std::string(1, typ) + (schirm ? " umbrella, " : ", ") + f.fall;
                // Commands and labels hold no words, so any "nan" or "inf" is a number gone wrong;
                // the table's number texts would show "Nan", "+Inf" or "-Inf".
                std::string klein = l.hpgl;
                // Lower-casing lets one search catch "NaN", "nan" and "INF" alike in the HP-GL
                // text.
                std::ranges::transform(klein, klein.begin(), [](char c) { return std::tolower(c); });
                std::string tabelle;
                for (const std::string& z : l.e.tabelle) {
                    tabelle += z + "\n";
                }
                for (const auto& [text, schlecht] :
                     {std::pair{&klein, "nan"}, std::pair{&klein, "inf"}, std::pair{&tabelle, "Nan"},
                      std::pair{&tabelle, "Inf"}}) {
                    const std::size_t i = text->find(schlecht);
                    EXPECT_EQ(i, std::string::npos)
                        << name << ": "
                        << text->substr(i == std::string::npos ? 0 : (i < 60 ? 0 : i - 60), 120);
                }
            }
        }
    }
}

TEST(StundenlinienTabelle, DataBlockAndSamplesOfTheDefaultDial) {
    Konfig k = Planar('v');
    // A deviation of 0 makes a south-facing wall, for which the style height is checked as 90
    // minus the latitude.
    SetzeWandabweichung(k, 0);
    k.TabelleAusgeben = true;
    PlanarPlotOptionen o;
    o.plotdateiname = "wand.plt";
    const Plotlauf l = Plotten(k, 1, {}, o);
    const std::vector<std::string>& t = l.e.tabelle;
    ASSERT_GT(t.size(), 20u);
    EXPECT_EQ(t[0], "VERTIKALE SONNENUHR");
    EXPECT_EQ(t[1], "     Geogr. Breite:" + Str(k.Breite, 31, 2) + " Grad");
    EXPECT_EQ(t[2], "     Geogr. Länge :" + Str(k.Laenge, 31, 2) + " Grad");
    EXPECT_EQ(t[3], "     Deklination der Uhr (Süd-Abweichung):" + Str(k.Wandabweichung, 8, 2) + " Grad");
    EXPECT_EQ(t[5], "     Gnomonhöhe normal zum Zifferblatt   :  35.000 [ mm ]");
    const auto hat = [&](const std::string& zeile) { return std::ranges::find(t, zeile) != t.end(); };
    std::string alle;
    // The first 20 table lines are joined only to show in the failure message.
    for (std::size_t i = 0; i < std::min<std::size_t>(t.size(), 20); ++i) {
        alle += t[i] + "\n";
    }
    EXPECT_TRUE(hat("Name der gespeicherten Zeichnung: wand.plt"));
    const auto beginn = std::ranges::find(t, "Beginn der Deklinationlinien (Datumslinien):");
    ASSERT_NE(beginn, t.end());
    // The heading of the date-line block is followed by a rule of 76 dashes.
    EXPECT_EQ(*(beginn + 1), std::string(76, '-'));
    // A south wall at noon: the shadow of the 21 June line lies straight below the foot, and the
    // style height on a south wall is the colatitude.
    EXPECT_TRUE(
        hat("     Winkel zw. Substilare und Polstab   :" + Str(90 - std::fabs(k.Breite), 8, 2) + " Grad"))
        << "style height\n"
        << alle;
    const auto juni =
        std::ranges::find_if(t, [](const std::string& z) { return z.rfind("Linie 21.06.:", 0) == 0; });
    ASSERT_NE(juni, t.end());
    // The line after the 21 June heading must hold at least one x/y coordinate pair.
    EXPECT_NE((juni + 1)->find("/"), std::string::npos) << *(juni + 1);

    test::TempOrdner ordner;
    ASSERT_TRUE(Tabellendatei(ordner / "wand.plt", t));
    // The table file name swaps the extension for .txt, and a name without a dot simply gets .txt
    // appended.
    EXPECT_EQ(TabellendateiName(ordner / "wand.plt"), ordner / "wand.txt");
    EXPECT_EQ(TabellendateiName("ohne_punkt"), std::filesystem::path("ohne_punkt.txt"));
    const std::string bytes = test::Bytes((ordner / "wand.txt").string());
    // The file uses CRLF line endings.
    EXPECT_EQ(bytes.substr(0, 21), "VERTIKALE SONNENUHR\r\n");
    // In the file, the UTF-8 "ä" of the table lines becomes the single CP1252 byte 0xE4.
    EXPECT_NE(bytes.find("Geogr. L\xE4nge :"), std::string::npos) << "CP1252";
}

TEST(StundenlinienTabelle, TemporalAndAltitudeLinesHaveTheirSamples) {
    Konfig k = Planar('v');
    k.TabelleAusgeben = k.TemporalAn = k.HoeheAn = true;
    const Plotlauf l = Plotten(k, 1, {}, {});
    const std::vector<std::string>& t = l.e.tabelle;
    // The second heading is "Sonnenhöhe" spelled in UTF-8 bytes, as the table lines hold it before
    // the file conversion.
    for (const char* kopf : {"Temporalstunden:", "Sonnenh\xC3\xB6he:"}) {
        const auto anfang =
            std::ranges::find_if(t, [&](const std::string& z) { return z.rfind(kopf, 0) == 0; });
        ASSERT_NE(anfang, t.end()) << kopf;
        // Heading, rule, blank line, line name, then the first coordinates "x/y;".
        ASSERT_LT(anfang + 4, t.end()) << kopf;
        EXPECT_NE((anfang + 4)->find("/"), std::string::npos) << kopf << ": " << *(anfang + 4);
    }
}

} // namespace
} // namespace umbrix
