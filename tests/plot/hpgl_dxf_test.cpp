/*
 * Tests HpglNachDxf, which reads an HPGL plot stream from a file and writes a DXF drawing. It
 * reports problems through a message recorder and a list of info lines. Umwandeln writes the
 * stream into a temporary folder, runs the conversion and keeps the result code, the raw bytes,
 * the CR LF lines and both kinds of messages. Entitaeten and Liste cut the ENTITIES section into
 * single entities, which the tests compare with lines built by Vertex, Polylinie and Seqend. The
 * tests cover clipping, rectangles, arcs, circles, labels and their encoding, line types, pens,
 * widths, malformed input, file errors, a golden file and two outside programs.
 */
#include "lang/zahltext.h"
#include "plot/hpgl.h"
#include "plot/hpgl_dxf.h"
#include "plot/hpgl_dxf_wandler.h"
#include "support/rueckfragen_attrappe.h"
#include "support/temp_ordner.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace umbrix {
namespace {

using test::Bytes;
using test::RueckfragenAttrappe;
using test::Schreiben;
using test::TempOrdner;
using Zeilen = std::vector<std::string>;

// Where a line end is not CR LF, or "" when every one is.
std::string FalschesZeilenende(const std::string& b) {
    // Each CR must be followed by LF, and each LF must follow a CR. The first byte that breaks
    // this is reported together with up to 20 bytes of context.
    for (std::size_t i = 0; i < b.size(); ++i) {
        const bool cr = b[i] == '\r';
        if ((cr && (i + 1 >= b.size() || b[i + 1] != '\n')) ||
            (b[i] == '\n' && (i == 0 || b[i - 1] != '\r'))) {
            return "byte " + std::to_string(i) + " after \"" + b.substr(i >= 20 ? i - 20 : 0, 20) + "\"";
        }
    }
    // The file must also end on the EOF marker line; a file shorter than five bytes fails here
    // too.
    if (b.size() < 5 || b.compare(b.size() - 5, 5, "EOF\r\n") != 0) {
        return "the file does not end with EOF CR LF";
    }
    return "";
}

// A final piece without CR LF is still kept as a line. A trailing CR LF adds no empty line,
// because a then equals the size and the loop stops.
Zeilen AlsZeilen(const std::string& b) {
    Zeilen z;
    std::size_t a = 0;
    while (a < b.size()) {
        std::size_t e = b.find("\r\n", a);
        if (e == std::string::npos) {
            e = b.size();
        }
        z.push_back(b.substr(a, e - a));
        // When no separator was found, e is the size, and the jump past it ends the loop.
        a = e + 2;
    }
    return z;
}

// Everything one conversion leaves behind. rf records the dialog messages and info the log lines,
// so a test can check both.
struct Umwandlung {
    DxfErgebnis ergebnis{};
    std::string bytes; // of the DXF file, empty when none was written
    Zeilen zeilen;
    Zeilen info;
    RueckfragenAttrappe rf;
    // Whether the target exists after the call. The result code alone does not tell this, since
    // NichtsGezeichnet still writes a file and KeinHpgl writes none.
    bool datei = false;

    // The lines between "ENTITIES", "0" and the closing "ENDSEC".
    Zeilen Entitaeten() const {
        // The section opens with ENTITIES and a 0 line, hence a + 2. The file closes with ENDSEC,
        // a padded 0 and EOF, hence end() - 3. An empty section gives an empty range.
        const auto a = std::find(zeilen.begin(), zeilen.end(), "ENTITIES");
        if (a == zeilen.end() || zeilen.size() < 3) {
            return {};
        }
        return Zeilen(a + 2, zeilen.end() - 3);
    }

    // Every entity from its name line to the "0" line that ends it.
    std::vector<Zeilen> Liste() const {
        std::vector<Zeilen> l;
        const Zeilen e = Entitaeten();
        std::size_t i = 0;
        while (i < e.size()) {
            Zeilen entitaet = {e[i]};
            std::size_t j = i + 1;
            // After the name line, an entity is made of code/value pairs. A code line of "0" or "
            // 0" closes it; both spellings occur, as Vertex and Seqend show.
            while (j < e.size() && e[j] != "0" && e[j] != "  0") {
                entitaet.push_back(e[j]);
                // A code at the very end without a value is still kept.
                if (j + 1 < e.size()) {
                    entitaet.push_back(e[j + 1]);
                }
                j += 2;
            }
            // The closing 0 line belongs to the entity, so the expected entities built below end
            // with it too.
            if (j < e.size()) {
                entitaet.push_back(e[j]);
            }
            l.push_back(entitaet);
            // The next entity's name follows right after the closing line.
            i = j + 1;
        }
        return l;
    }

    // One text of dialog messages and info lines, for failure output.
    std::string Protokoll() const {
        std::string s = rf.Protokoll();
        for (const std::string& z : info) {
            s += "info: " + z + "\n";
        }
        return s;
    }
};

// Coordinates are divided by teiler, so with the default 40 a plotter value of 400 comes out as
// 10.0000. sprache 1 gives German messages and 2 English ones.
Umwandlung Umwandeln(std::string_view hpgl, double teiler = 40, int stiftbreite = 1, int sprache = 1) {
    // The folder is local to this call, so everything needed later is copied into u before it
    // returns.
    TempOrdner ordner;
    Schreiben(ordner / "umbrix.$$$", hpgl);
    Umwandlung u;
    u.ergebnis =
        HpglNachDxf(ordner / "umbrix.$$$", ordner / "dial.dxf", stiftbreite, teiler, sprache, u.rf, u.info);
    u.datei = std::filesystem::exists(ordner / "dial.dxf");
    if (u.datei) {
        u.bytes = Bytes(ordner / "dial.dxf");
        // Every written file must use CR LF throughout and end in EOF. A failure names the HPGL
        // input that produced it.
        EXPECT_EQ(FalschesZeilenende(u.bytes), "") << hpgl;
        u.zeilen = AlsZeilen(u.bytes);
    }
    return u;
}

// Brackets make leading and trailing blanks visible, since many expected values differ only in
// their padding.
std::string Text(const Zeilen& z) {
    std::string s;
    for (const std::string& l : z) {
        s += "[" + l + "]\n";
    }
    return s;
}

// A VERTEX as the converter writes it: layer L_ plus the pen, colour equal to the pen, the line
// type, and x and y as text, so each test pins the exact padding.
Zeilen Vertex(const std::string& stift, const std::string& typ, const std::string& x, const std::string& y) {
    return {"VERTEX", "  8", "L_" + stift, " 62", stift, "  6", typ, " 10", x, " 20", y, "0"};
}

// The start width code is " 40" for a closed rectangle and " 40 " with a trailing blank for an
// ordinary run. The end width code always has the blank. The expected lines must reproduce both
// spellings.
Zeilen Polylinie(const std::string& stift, const std::string& typ, const std::string& breite, bool rechteck) {
    return {"POLYLINE", "  8",  "L_" + stift, " 62", stift, "  6", typ, " 66", "1", rechteck ? " 40" : " 40 ",
            breite,     " 41 ", breite,       "  0"};
}

Zeilen Seqend(const std::string& stift) {
    return {"SEQEND", "  8", "L_" + stift, "  0"};
}

void Anhaengen(Zeilen& a, const Zeilen& b) {
    a.insert(a.end(), b.begin(), b.end());
}

// The value after group code `code` in an entity, "?" when there is none.
std::string Wert(const Zeilen& entitaet, const std::string& code) {
    for (std::size_t i = 1; i + 1 < entitaet.size(); i += 2) {
        if (entitaet[i] == code) {
            return entitaet[i + 1];
        }
    }
    return "?";
}

// EA draws the page frame before SP chooses a pen, and the doubled semicolon must be ignored. With
// divisor 40, 16157 x 11038 becomes 403.925 x 275.95.
constexpr std::string_view kPlanarKopf = "IN;VS 1;PA;IW 0 0 16157 11038;PU 0 0;EA 16157 11038;;SP 4;PU 0 0;";

TEST(HpglNachDxf, PlanarHeaderGivesTheClosedPageFrameOnLayerL0) {
    const Umwandlung u = Umwandeln(kPlanarKopf);
    ASSERT_EQ(u.ergebnis, DxfErgebnis::Gespeichert) << u.Protokoll();
    // With no pen chosen the frame goes to pen 0. A closed rectangle repeats its first corner to
    // close.
    Zeilen erwartet = Polylinie("0", "CONTINUOUS", " 0.0E+0000", true);
    Anhaengen(erwartet, Vertex("0", "CONTINUOUS", "0.0000", "0.0000"));
    Anhaengen(erwartet, Vertex("0", "CONTINUOUS", "403.9250", "0.0000"));
    Anhaengen(erwartet, Vertex("0", "CONTINUOUS", "403.9250", "275.9500"));
    Anhaengen(erwartet, Vertex("0", "CONTINUOUS", "0.0000", "275.9500"));
    Anhaengen(erwartet, Vertex("0", "CONTINUOUS", "0.0000", "0.0000"));
    Anhaengen(erwartet, Seqend("0"));
    EXPECT_EQ(Text(u.Entitaeten()), Text(erwartet));
    EXPECT_TRUE(u.info.empty()) << u.Protokoll() << " (the doubled \";\" is no command)";
    // With the default sprache 1 the success notice comes in German under the Information title.
    EXPECT_TRUE(u.rf.Enthaelt(Titel::Information, "\r       File dial.dxf gespeichert!")) << u.Protokoll();

    // The IW of the header is the window 0..403.925 x 0..275.95: a line to twice the page size
    // ends on the corner, one beyond it in y on the top border.
    const Umwandlung w = Umwandeln(std::string(kPlanarKopf) + "PD 32314 22076;PU 0 0;PD 32314 44152;");
    const auto l = w.Liste();
    // The frame's 7 entities, then for each of the two runs a POLYLINE, two vertices and a SEQEND:
    // 7 + 4 + 4 = 15.
    ASSERT_EQ(l.size(), 15u) << Text(w.Entitaeten());
    // A value computed by clipping is padded, while the others are not. Here y was derived at the
    // border x = 403.925.
    EXPECT_EQ(Text(l[9]), Text(Vertex("4", "CONTINUOUS", "403.9250", "   275.9500")));
    // The second line has slope 1103.8 / 807.85 and meets y = 275.95 at x = 807.85 * 275.95 /
    // 1103.8 = 201.9625.
    EXPECT_EQ(Text(l[13]), Text(Vertex("4", "CONTINUOUS", "   201.9625", "275.9500")));
}

TEST(HpglNachDxf, HeadNamesReleaseCodePageAndAVisibleDashPattern) {
    const Umwandlung u = Umwandeln("IN;PU;");
    const std::string b = u.bytes;
    for (const char* teil :
         {"0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$ACADVER\r\n  1\r\nAC1009\r\n",
          "  9\r\n$DWGCODEPAGE\r\n  3\r\nANSI_1252\r\n", "$EXTMAX\r\n 10\r\n  411.00\r\n 20\r\n  287.50\r\n",
          "  9\r\n$LTSCALE\r\n 40\r\n1.0\r\n  0\r\nENDSEC\r\n",
          "  2\r\nDASHED\r\n 70\r\n64\r\n  3\r\n- - - - - - \r\n 72\r\n65\r\n 73\r\n2\r\n 40\r\n"
          "6.000002\r\n 49\r\n3.000001\r\n 49\r\n-3.000001\r\n  0\r\n",
          "LAYER\r\n 70\r\n64\r\n  2\r\nL_10\r\n 62\r\n10\r\n  6\r\nCONTINUOUS\r\n  0\r\nENDTAB\r\n",
          "  0\r\nSECTION\r\n  2\r\nBLOCKS\r\n  0\r\nENDSEC\r\n0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\n"}) {
        EXPECT_NE(b.find(teil), std::string::npos) << teil;
    }
}

TEST(HpglNachDxf, ClippingEndsRunsOnTheBorderAndRestartsThemThere) {
    // Window 0..400 x 0..200 mm.
    const Umwandlung u =
        Umwandeln("IN;IW 0 0 16000 8000;SP 1;PU 4000 4000;PD 20000 4000;" // leaves at x = 400
                  "PD 20000 12000;"                                       // both ends outside
                  "PD 8000 4000 8000 6000;PU;"                            // re-enters beyond the corner
                  "PU 20000 4000;PD -4000 4000;PU;");                     // crosses, but both ends outside
    ASSERT_EQ(u.ergebnis, DxfErgebnis::Gespeichert) << u.Protokoll();
    const std::string w = " 0.0E+0000";
    // The first run leaves at x = 400. The segment (500, 100) to (500, 300) lies wholly outside.
    // From (500, 300) towards (200, 100) the line meets y = 200 at x = 350, where a new run
    // starts. The last segment, (500, 100) to (-100, 100), is dropped although it crosses the
    // window.
    Zeilen erwartet = Polylinie("1", "CONTINUOUS", w, false);
    Anhaengen(erwartet, Vertex("1", "CONTINUOUS", "100.0000", "100.0000"));
    Anhaengen(erwartet, Vertex("1", "CONTINUOUS", "400.0000", "   100.0000"));
    Anhaengen(erwartet, Seqend("1"));
    Anhaengen(erwartet, Polylinie("1", "CONTINUOUS", w, false));
    Anhaengen(erwartet, Vertex("1", "CONTINUOUS", "   350.0000", "200.0000"));
    Anhaengen(erwartet, Vertex("1", "CONTINUOUS", "200.0000", "100.0000"));
    Anhaengen(erwartet, Vertex("1", "CONTINUOUS", "200.0000", "150.0000"));
    Anhaengen(erwartet, Seqend("1"));
    EXPECT_EQ(Text(u.Entitaeten()), Text(erwartet));
}

TEST(HpglNachDxf, RectanglesAbsoluteAndRelativeAreNotClipped) {
    // IW limits the window to 2.5 x 2.5 mm, yet all three rectangles are written whole, at seven
    // entities each: 21.
    const Umwandlung u = Umwandeln("EA 40 40;IN;IW 0 0 100 100;SP 2;PU 400 400;EA 800 1200;ER 400 -400;PU;");
    ASSERT_EQ(u.ergebnis, DxfErgebnis::Gespeichert) << u.Protokoll();
    const auto l = u.Liste();
    ASSERT_EQ(l.size(), 21u) << Text(u.Entitaeten());
    // Before any point the rectangle starts at "0.0".
    EXPECT_EQ(Text(l[1]), Text(Vertex("0", "CONTINUOUS", "0.0", "0.0")));
    EXPECT_EQ(Text(l[3]), Text(Vertex("0", "CONTINUOUS", "1.0000", "1.0000")));
    // EA goes from the current point (10, 10) to the corner (20, 30) in the order of these
    // vertices.
    Zeilen erwartet = Polylinie("2", "CONTINUOUS", " 0.0E+0000", true);
    Anhaengen(erwartet, Vertex("2", "CONTINUOUS", "10.0000", "10.0000"));
    Anhaengen(erwartet, Vertex("2", "CONTINUOUS", "20.0000", "10.0000"));
    Anhaengen(erwartet, Vertex("2", "CONTINUOUS", "20.0000", "30.0000"));
    Anhaengen(erwartet, Vertex("2", "CONTINUOUS", "10.0000", "30.0000"));
    Anhaengen(erwartet, Vertex("2", "CONTINUOUS", "10.0000", "10.0000"));
    Anhaengen(erwartet, Seqend("2"));
    Zeilen zweites;
    for (std::size_t i = 7; i < 14; ++i) {
        Anhaengen(zweites, l[i]);
    }
    EXPECT_EQ(Text(zweites), Text(erwartet));
    // ER: the far corner is C + N, with five decimals.
    EXPECT_EQ(Text(l[16]), Text(Vertex("2", "CONTINUOUS", "   20.00000", "10.0000")));
    EXPECT_EQ(Text(l[17]), Text(Vertex("2", "CONTINUOUS", "   20.00000", "    0.00000")));
}

TEST(HpglNachDxf, ArcsRunCounterClockwiseFromTheCurrentPoint) {
    // From (10, 0) a quarter round (0, 0) to (0, 10), back by -90 degrees, then relative.
    const Umwandlung u = Umwandeln("IN;SP 3;PU 400 0;AA 0 0 90;AA 0 0 -90;AR -400 0 180;CI 200;");
    ASSERT_EQ(u.ergebnis, DxfErgebnis::Gespeichert) << u.Protokoll();
    const auto l = u.Liste();
    ASSERT_EQ(l.size(), 4u) << Text(u.Entitaeten());
    const Zeilen kopf = {"ARC",    "  8", "L_3",    " 62",  "3",         " 10",
                         "0.0000", " 20", "0.0000", " 40 ", "   10.0000"};
    Zeilen a = kopf;
    // The start angle is written as 360 rather than 0, and the end as start plus sweep, so it
    // passes 360.
    Anhaengen(a, {" 50", " 360.00", " 51", " 450.00", "0"});
    EXPECT_EQ(Text(l[0]), Text(a));
    Zeilen b = kopf;
    // A negative sweep is written counter-clockwise from its end: the arc from (0, 10) back to
    // (10, 0) becomes 0 to 90 degrees.
    Anhaengen(b, {" 50", "   0.00", " 51", "  90.00", "0"});
    EXPECT_EQ(Text(l[1]), Text(b));
    // Relative centre C + (-10, 0) = (0, 0) again; the end point becomes (-10, 0).
    EXPECT_EQ(Wert(l[2], " 10"), "    0.00000");
    EXPECT_EQ(Wert(l[2], " 50"), " 360.00");
    EXPECT_EQ(Wert(l[2], " 51"), " 540.00");
    // CI uses the current point (-10, 0), the end of the relative arc, and 200 units give radius
    // 5. Its x is written with five decimals like the relative results.
    EXPECT_EQ(Text(l[3]), Text({"CIRCLE", "  8", "L_3", " 62", "3", " 10", "  -10.00000", " 20",
                                "    0.00000", " 40", "5.0000", "0"}));
}

TEST(HpglNachDxf, CirclesAreClippedToTheInputWindowAsThePlotterDrawsThem) {
    // Centre (10, 0), radius 5 mm; the window keeps y >= 0 and x <= 13: the upper half up to x = 13.
    const Umwandlung u =
        Umwandeln("IN;SP 2;IW 0 0 520 400;PU 400 0;CI 200;PU 200 200;CI 40;PU 2000 2000;CI 40;");
    ASSERT_EQ(u.ergebnis, DxfErgebnis::Gespeichert) << u.Protokoll();
    const auto l = u.Liste();
    ASSERT_EQ(l.size(), 2u) << Text(u.Entitaeten());
    EXPECT_EQ(l[0].front(), "ARC");
    // x = 13 is crossed at cos w = 3/5: from 53.13 to 180 degrees.
    EXPECT_EQ(Wert(l[0], " 50"), "  53.13");
    EXPECT_EQ(Wert(l[0], " 51"), " 180.00");
    // A circle wholly inside stays a circle; one wholly outside is not drawn.
    EXPECT_EQ(l[1].front(), "CIRCLE");
}

TEST(HpglNachDxf, LabelsKeepSemicolonsAndLoseTrailingBlanks) {
    const Umwandlung u =
        Umwandeln(std::string("IN;SP 5;PU 400 800;LB^\x03;SI 0.19,0.27;DI 1,1;SL 1;SA;LB a;b   \x03;SS;"
                              "DI 0,-1;LB\x81\xB3\x03;") +
                  "PU 0 0;");
    ASSERT_EQ(u.ergebnis, DxfErgebnis::Gespeichert) << u.Protokoll();
    const auto l = u.Liste();
    ASSERT_EQ(l.size(), 3u) << Text(u.Entitaeten());
    // Before any SI, the height is 2.7, the width factor 0.7 and the style STANDARD.
    EXPECT_EQ(Text(l[0]), Text({"TEXT",    "  8", "L_5",        " 62", "5",        " 10", "10.0000", " 20",
                                "20.0000", " 40", "    2.7000", " 41", "0.7",      "  1", "^ ",      " 50",
                                "0.0",     " 51", "0.0",        "  7", "STANDARD", "  0"}));
    EXPECT_EQ(Wert(l[1], "  1"), "a;b");
    // SI is in centimetres here: a height of 0.27 gives 2.70.
    EXPECT_EQ(Wert(l[1], " 40"), "  2.70");
    EXPECT_EQ(Wert(l[1], " 41"), "  0.99"); // 1.4 * 0.19 / 0.27
    // DI 1,1 turns the text to 45 degrees, SL 1 gives group 51 a slant of 45, and SA selects the
    // symbols style.
    EXPECT_EQ(Wert(l[1], " 50"), " 45.0");
    EXPECT_EQ(Wert(l[1], " 51"), " 45.0");
    EXPECT_EQ(Wert(l[1], "  7"), "symbols");
    // Code page 850 in the stream, 1252 in the file; a vertical direction turns by -90 degrees.
    EXPECT_EQ(Wert(l[2], "  1"), "\xFC|");
    EXPECT_EQ(Wert(l[2], " 50"), "-90.0");
    EXPECT_EQ(Wert(l[2], " 10"), "10.0000") << "a label does not move the current point";
}

TEST(HpglNachDxf, LabelTextCannotBreakTheGroupStructure) {
    struct Fall {
        const char* name;
        std::string hpgl;
        std::string text; // the label's group value in the file
    };
    // A raw CR or LF inside a value would end it early and shift every later code/value pair, so
    // these become blanks. UTF-8 is mapped to the file's code page or to "?", and other bytes are
    // read in the stream's code page. The group 50 check shows that the pairs stay aligned.
    const Fall faelle[] = {
        {"line feed", "LBA\nB\x03", "A B"},
        {"carriage return and tab", "LBA\rB\tC\x03", "A B C"},
        {"UTF-8 degree sign", "LB12 \xC2\xB0\x03", "12 \xB0"},
        {"UTF-8 umlaut and euro", "LB\xC3\xA4\xE2\x82\xAC\x03", "\xE4\x80"},
        {"UTF-8 beyond code page 1252", "LB\xE2\x99\x88\x03", "?"},
        {"code page 850 umlaut", "LB\x84\x03", "\xE4"},
        {"code page 850 pair that is no UTF-8", "LB\x81\xB3\x03", "\xFC|"},
    };
    for (const Fall& f : faelle) {
        const Umwandlung u = Umwandeln("IN;SP 1;PU 400 800;" + f.hpgl + "PU 0 0;");
        ASSERT_EQ(u.ergebnis, DxfErgebnis::Gespeichert) << f.name << u.Protokoll();
        const auto l = u.Liste();
        ASSERT_EQ(l.size(), 1u) << f.name << Text(u.Entitaeten());
        EXPECT_EQ(Wert(l[0], "  1"), f.text) << f.name;
        EXPECT_EQ(Wert(l[0], " 50"), "0.0") << f.name << ": the groups after the text stay in step";
    }
}

TEST(HpglNachDxf, NoGroupValueIsEverNonFinite) {
    struct Fall {
        const char* name;
        std::string hpgl;
        double teiler;
    };
    const std::string riesig(300, '9');   // about 1e300
    const std::string groesste(308, '9'); // about 1e308: two of them overflow
    // The formatter writes Inf or Nan for non-finite numbers. Each case drives values there: by a
    // zero height, by overflowing sums, or by quotients of a tiny divisor.
    const Fall faelle[] = {
        {"characters of no height", "IN;SP 1;SI 0.2,0;PU 400 400;LBx\x03;PU;", 40},
        {"relative moves that overflow", "IN;SP 1;PU 0 0;PR " + groesste + " 0;PD;PR " + groesste + " 0;PU;",
         1},
        {"tiny divisor", "IN;SP 1;PU 1" + riesig + " 0;PD 2" + riesig + " 0;CI 1" + riesig + ";PU;", 1e-300},
    };
    for (const Fall& f : faelle) {
        const Umwandlung u = Umwandeln(f.hpgl, f.teiler);
        ASSERT_TRUE(u.datei) << f.name << u.Protokoll();
        for (const std::string& z : u.zeilen) {
            EXPECT_EQ(z.find("Inf"), std::string::npos) << f.name << ": " << z;
            EXPECT_EQ(z.find("Nan"), std::string::npos) << f.name << ": " << z;
        }
    }
    const Umwandlung u = Umwandeln("IN;SP 1;SI 0.2,0;PU 400 400;LBx\x03;PU;");
    const auto l = u.Liste();
    ASSERT_EQ(l.size(), 1u);
    // A zero height must not disturb the width factor, which keeps 0.7.
    EXPECT_EQ(Wert(l[0], " 41"), "0.7") << "characters of no height keep the width factor";
}

TEST(HpglNachDxf, ALargeFileOfMalformedNumbersKeepsTheLogSmall) {
    // Each of the 200000 malformed numbers could log a line. The log is capped at
    // kMeldungenHoechstens lines plus one, and each line at kMeldungslaenge plus three characters.
    std::string hpgl = "IN;SP1;PD";
    for (int i = 0; i < 200000; ++i) {
        hpgl += " +";
    }
    hpgl += ";PU;";
    const Umwandlung u = Umwandeln(hpgl);
    ASSERT_TRUE(u.datei) << u.Protokoll().substr(0, 2000);
    ASSERT_FALSE(u.info.empty());
    EXPECT_LE(u.info.size(), hpgl_dxf::kMeldungenHoechstens + 1);
    std::size_t summe = 0;
    for (const std::string& z : u.info) {
        EXPECT_LE(z.size(), hpgl_dxf::kMeldungslaenge + 3);
        summe += z.size();
    }
    EXPECT_LT(summe, 300000u);
}

TEST(HpglNachDxf, LineTypesByPatternNumber) {
    struct {
        const char* befehl;
        const char* typ;
    } const faelle[] = {
        {"LT 1", "DOT"},        {"LT 2,2", "DASHED"}, {"LT 3", "DASHED"},        {"LT 4", "DASHDOT"},
        {"LT 6", "CONTINUOUS"}, {"LT", "CONTINUOUS"}, {"LT 3;LT", "CONTINUOUS"},
    };
    for (const auto& f : faelle) {
        const Umwandlung u = Umwandeln(std::string("IN;SP 1;PU 0 0;") + f.befehl + ";PD 400 400;");
        const auto l = u.Liste();
        ASSERT_EQ(l.size(), 4u) << f.befehl << "\n" << Text(u.Entitaeten());
        EXPECT_EQ(Wert(l[0], "  6"), f.typ) << f.befehl;
        EXPECT_EQ(Wert(l[2], "  6"), f.typ) << f.befehl;
    }
}

TEST(HpglNachDxf, PenTwelveGetsItsOwnLayerAndColour) {
    const Umwandlung u = Umwandeln("IN;SP 4;PU 0 0;PD 400 0;SP 12;PD 800 0;PU;");
    const auto l = u.Liste();
    // Two runs of four entities each. The second starts at the point where SP ended the first.
    ASSERT_EQ(l.size(), 8u) << Text(u.Entitaeten());
    // SP ends the open run; its SEQEND already carries the new pen.
    EXPECT_EQ(Text(l[3]), Text(Seqend("12")));
    EXPECT_EQ(Wert(l[4], "  8"), "L_12");
    EXPECT_EQ(Wert(l[4], " 62"), "12");
    EXPECT_EQ(Wert(l[6], "  8"), "L_12");
    EXPECT_EQ(u.bytes.find("\r\nL_11\r\n"), std::string::npos) << "the layer table holds layers 1 to 10 only";
}

TEST(HpglNachDxf, PolylineWidthFromPenWidthChoiceAndPW) {
    struct {
        const char* fall;
        const char* hpgl;
        double teiler;
        int stiftbreite;
        const char* breite;
        std::size_t meldungen; // lines for PW
    } const faelle[] = {
        {"fine pen", "IN;PU 0 0;PD 40 40;", 40, 1, " 0.0E+0000", 0},
        {"medium pen, plotter units", "IN;PU 0 0;PD 40 40;", 40, 2, " 1.5E-0001", 0},
        {"thick pen, factor 25", "IN;PU 0 0;PD 40 40;", 1000, 3, " 1.2E-0002", 0},
        {"PW 1", "IN;PW 1;PU 0 0;PD 40 40;", 40, 1, "  0.10", 1},
        {"PW 2 with factor 25", "IN;PW 50;PU 0 0;PD 40 40;", 1000, 1, "  0.20", 1},
        {"PW 0", "IN;PW 0;PU 0 0;PD 40 40;", 40, 2, "0", 1},
        {"bare PW", "IN;PW;PU 0 0;PD 40 40;", 40, 2, "0.8", 1},
    };
    for (const auto& f : faelle) {
        const Umwandlung u = Umwandeln(f.hpgl, f.teiler, f.stiftbreite);
        const auto l = u.Liste();
        ASSERT_FALSE(l.empty()) << f.fall;
        EXPECT_EQ(Wert(l[0], " 40 "), f.breite) << f.fall;
        EXPECT_EQ(Wert(l[0], " 41 "), f.breite) << f.fall;
        EXPECT_EQ(u.info.size(), f.meldungen) << f.fall << "\n" << u.Protokoll();
        if (f.meldungen > 0 && !u.info.empty()) {
            EXPECT_EQ(u.info[0], "Command PW (=Penwidth) only supported by HPGL2.") << f.fall;
        }
    }
}

TEST(HpglNachDxf, LongCoordinateListIsOneContinuousPolyline) {
    std::string hpgl = "IN;SP 7;PU 0 0;PD";
    Zeilen erwartet = Polylinie("7", "CONTINUOUS", " 0.0E+0000", false);
    Anhaengen(erwartet, Vertex("7", "CONTINUOUS", "0.0000", "0.0000"));
    for (int i = 1; i <= 500; ++i) {
        // Multiplying by 37 and 101 and taking the remainder keeps x below 16000 and y below
        // 11000. Unclipped values are written without padding, as Str with width 0 gives.
        const int x = i * 37 % 16000;
        const int y = i * 101 % 11000;
        hpgl += " " + std::to_string(x) + " " + std::to_string(y);
        Anhaengen(erwartet, Vertex("7", "CONTINUOUS", Str(x / 40.0, 0, 4), Str(y / 40.0, 0, 4)));
    }
    hpgl += ";PU;";
    Anhaengen(erwartet, Seqend("7"));
    const Umwandlung u = Umwandeln(hpgl);
    EXPECT_EQ(Text(u.Entitaeten()), Text(erwartet));
    EXPECT_TRUE(u.info.empty()) << u.Protokoll();
    EXPECT_EQ(u.rf.Anzahl(Titel::Fehler), 0u) << u.Protokoll();
}

TEST(HpglNachDxf, OtherLongCommandsAreCutWithAMessage) {
    std::string lang = "IN;SP 1;PU 0 0;DF";
    lang.append(300, 'x');
    lang += ";PD 40 40;";
    // The too long command gets one error dialog with its full text and is cut. The cut DF is then
    // logged as unsupported, and PD still draws.
    const Umwandlung u = Umwandeln(lang);
    ASSERT_EQ(u.rf.meldungen.size(), 2u) << u.Protokoll();
    EXPECT_EQ(u.rf.meldungen[0].titel, Titel::Fehler);
    EXPECT_EQ(u.rf.meldungen[0].text,
              "DF" + std::string(300, 'x') + ";: Befehl ist zu lang und wird gekürzt!");
    EXPECT_EQ(u.info, Zeilen({"Command: DF; not supported!"}));
    EXPECT_EQ(u.Liste().size(), 4u) << "the stream goes on after the long command";
}

TEST(HpglNachDxf, StreamWithoutDrawingIsReportedButWritten) {
    for (int sprache : {1, 2}) {
        // Commands that draw nothing give NichtsGezeichnet and a warning in the chosen language.
        // They still give a complete file with an empty ENTITIES section.
        const Umwandlung u = Umwandeln("IN;IW;VS 1;", 40, 1, sprache);
        EXPECT_EQ(u.ergebnis, DxfErgebnis::NichtsGezeichnet);
        ASSERT_TRUE(u.datei);
        EXPECT_TRUE(u.Entitaeten().empty()) << Text(u.Entitaeten());
        ASSERT_EQ(u.rf.meldungen.size(), 1u) << u.Protokoll();
        EXPECT_EQ(u.rf.meldungen[0].titel, Titel::Fehler);
        EXPECT_EQ(u.rf.meldungen[0].symbol, Symbol::Warnung);
        EXPECT_EQ(u.rf.meldungen[0].text,
                  sprache == 1 ? "File umbrix.$$$ nicht konvertiert!\n\rHPGL-File ist eventuell defekt."
                               : "File umbrix.$$$ not converted!\n\rHPGL-file is probably corrupted.");
        EXPECT_TRUE(u.bytes.ends_with("\r\nENTITIES\r\n0\r\nENDSEC\r\n  0\r\nEOF\r\n"));
    }
}

TEST(HpglNachDxf, InputWithoutCommandsLeavesNoFile) {
    // Empty input, stray separators and a lone letter hold no command, so no file is written. A
    // warning and one info line name the input.
    for (const char* hpgl : {"", "  ;;123\r\n", "I", ";;P  \r\n  "}) {
        const Umwandlung u = Umwandeln(hpgl);
        EXPECT_EQ(u.ergebnis, DxfErgebnis::KeinHpgl) << hpgl;
        EXPECT_FALSE(u.datei) << hpgl;
        EXPECT_TRUE(u.rf.Enthaelt(Titel::Warnung, "   File umbrix.$$$ nicht konvertiert!")) << u.Protokoll();
        ASSERT_EQ(u.info.size(), 1u) << u.Protokoll();
        EXPECT_TRUE(u.info[0].ends_with("umbrix.$$$ ist kein HPGL-File!")) << u.info[0];
    }
}

TEST(HpglNachDxf, FaultyNumbersAndUnknownCommandsAreLogged) {
    // The first PD fails at "x", is logged whole, and draws none of its later pairs. "1-2" is
    // logged with its reason, and XY is logged and skipped.
    const Umwandlung u = Umwandeln("IN;SP 1;PU 0 0;PD 40 x 80 80;PD 1-2 40;XY 5;PU;PR 40 40;");
    EXPECT_EQ(u.ergebnis, DxfErgebnis::Gespeichert) << u.Protokoll();
    EXPECT_EQ(u.info,
              Zeilen({"Error in HPGL-command:PD x 80 80;", "Fehler in: PD 1-2 40; weil:1-2 keine Zahl ist.",
                      "Command: XY; not supported!"}));
    const auto l = u.Liste();
    ASSERT_EQ(l.size(), 4u) << Text(u.Entitaeten());
    // The half-read pair draws nothing; the malformed x becomes -1.
    EXPECT_EQ(Text(l[2]), Text(Vertex("1", "CONTINUOUS", "-1.0000", "1.0000")));
}

TEST(HpglNachDxf, RelativeMovesBeforeAnyPointAreLogged) {
    // Both log lines come from the PR before any point. After IN, the relative move from the
    // origin reaches (1, 1), written with five decimals.
    const Umwandlung u = Umwandeln("PR 40 80;IN;PD;PR 40 40;PU;");
    EXPECT_EQ(u.info, Zeilen({"=x hat keinen Zahlenwert", "=y hat keinen Zahlenwert"}));
    const auto l = u.Liste();
    ASSERT_EQ(l.size(), 4u) << Text(u.Entitaeten());
    EXPECT_EQ(Text(l[2]), Text(Vertex("0", "CONTINUOUS", "    1.00000", "    1.00000")));
}

TEST(HpglNachDxf, TargetThatCannotBeWrittenIsNamed) {
    TempOrdner ordner;
    Schreiben(ordner / "umbrix.$$$", kPlanarKopf);
    // The parent folder does not exist, so the open fails. The dialog must name the full path, and
    // nothing but the input may remain.
    const auto ziel = ordner / "fehlt" / "dial.dxf";
    RueckfragenAttrappe rf;
    Zeilen info;
    EXPECT_EQ(HpglNachDxf(ordner / "umbrix.$$$", ziel, 1, 40, 2, rf, info), DxfErgebnis::Dateifehler);
    ASSERT_EQ(rf.meldungen.size(), 1u) << rf.Protokoll();
    EXPECT_EQ(rf.meldungen[0].titel, Titel::Fehler);
    EXPECT_NE(rf.meldungen[0].text.find("Datei-Öffnungsfehler"), std::string::npos) << rf.Protokoll();
    EXPECT_NE(rf.meldungen[0].text.find(ziel.string()), std::string::npos) << rf.Protokoll();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner.pfad()), {}), 1)
        << "nothing but the input is left";
}

TEST(HpglNachDxf, InputFarLargerThanAnyPlotIsRefused) {
    TempOrdner ordner;
    const auto riesig = ordner / "riesig.plt";
    Schreiben(riesig, "IN;");
    // Inputs over 256 MB are refused before conversion, and no target is created.
    std::filesystem::resize_file(riesig, std::uintmax_t{300} << 20); // sparse: costs no disk
    RueckfragenAttrappe rf;
    Zeilen info;
    EXPECT_EQ(HpglNachDxf(riesig, ordner / "dial.dxf", 1, 40, 2, rf, info), DxfErgebnis::Dateifehler);
    ASSERT_EQ(rf.meldungen.size(), 1u) << rf.Protokoll();
    EXPECT_NE(rf.meldungen[0].text.find("larger than 256 MB"), std::string::npos) << rf.Protokoll();
    EXPECT_FALSE(std::filesystem::exists(ordner / "dial.dxf"));
}

TEST(HpglNachDxf, ExistingTargetIsReplacedWhole) {
    TempOrdner ordner;
    Schreiben(ordner / "in.plt", kPlanarKopf);
    // The old content must be gone, and only the input and the target may remain.
    Schreiben(ordner / "dial.dxf", "old");
    RueckfragenAttrappe rf;
    Zeilen info;
    ASSERT_EQ(HpglNachDxf(ordner / "in.plt", ordner / "dial.dxf", 1, 40, 1, rf, info),
              DxfErgebnis::Gespeichert);
    const std::string b = Bytes(ordner / "dial.dxf");
    EXPECT_TRUE(b.starts_with("0\r\nSECTION\r\n"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner.pfad()), {}), 2)
        << "no temporary file left";
}

TEST(HpglNachDxf, CoordinateTextsMatchTheNumberFormatter) {
    // Written coordinates must equal Str with four decimals after its leading blanks. Random
    // integers up to 3e8 and decimals of three places are tried with several divisors. Divisor 7
    // gives quotients that never end.
    std::mt19937 zufall(20240621);
    std::uniform_int_distribution<long> ganz(-300000000, 300000000);
    std::uniform_real_distribution<double> reell(-50000, 50000);
    for (double teiler : {40.0, 1000.0, 7.0}) {
        std::string hpgl = "IN;PU";
        std::vector<double> werte;
        for (int i = 0; i < 200; ++i) {
            // The second half uses small integers, so small magnitudes are covered as well as
            // large ones.
            const long g = i < 100 ? ganz(zufall) : ganz(zufall) % 100;
            hpgl += " " + std::to_string(g);
            werte.push_back(static_cast<double>(g));
            char puffer[40];
            const double r = reell(zufall);
            std::snprintf(puffer, sizeof puffer, "%.3f", r);
            hpgl += std::string(" ") + puffer;
            werte.push_back(std::strtod(puffer, nullptr));
        }
        hpgl += ";PD 0 0;";
        // Each PU pair moves the current point; the PD starts its run there.
        const Umwandlung u = Umwandeln(hpgl, teiler);
        const auto l = u.Liste();
        ASSERT_GE(l.size(), 2u) << teiler;
        // Only the last PU pair is checked, as the start vertex of the PD run.
        const double x = werte[werte.size() - 2];
        const double y = werte.back();
        auto erwartet = [&](double v) {
            std::string s = Str(v / teiler, 10, 4);
            return s.substr(s.find_first_not_of(' '));
        };
        EXPECT_EQ(Wert(l[1], " 10"), erwartet(x)) << teiler << " x " << x;
        EXPECT_EQ(Wert(l[1], " 20"), erwartet(y)) << teiler << " y " << y;
    }
    // One by one for the whole-number shortcut.
    for (long g : {0L, -1L, 1L, 39L, -39L, 99999999999L, -99999999999L, 123456789012L}) {
        for (double teiler : {40.0, 1000.0, 1.0}) {
            const Umwandlung u = Umwandeln("IN;PU " + std::to_string(g) + " 0;PD 0 0;", teiler);
            const auto l = u.Liste();
            ASSERT_GE(l.size(), 2u);
            std::string s = Str(static_cast<double>(g) / teiler, 10, 4);
            EXPECT_EQ(Wert(l[1], " 10"), s.substr(s.find_first_not_of(' '))) << g << " / " << teiler;
        }
    }
}

// ---- Golden file and other readers ----

const std::string kDaten = UMBRIX_TEST_DATA;

// A unified diff of two texts when `diff` is there, otherwise the first differing line.
std::string Unterschied(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::string aus;
    // The output is cut to 60 lines, and the paths are quoted for the shell.
    const std::string befehl = "diff -u '" + a.string() + "' '" + b.string() + "' 2>&1 | head -60";
    if (FILE* p = popen(befehl.c_str(), "r")) {
        char puffer[4096];
        std::size_t n = 0;
        while ((n = std::fread(puffer, 1, sizeof puffer, p)) > 0) {
            aus.append(puffer, n);
        }
        pclose(p);
    }
    // An empty output means diff printed nothing or could not run. The fallback returns the first
    // differing CR LF line, or nothing when the files match.
    if (aus.empty()) {
        const Zeilen x = AlsZeilen(Bytes(a));
        const Zeilen y = AlsZeilen(Bytes(b));
        for (std::size_t i = 0; i < std::max(x.size(), y.size()); ++i) {
            const std::string l = i < x.size() ? x[i] : "<none>";
            const std::string r = i < y.size() ? y[i] : "<none>";
            if (l != r) {
                return "line " + std::to_string(i + 1) + ": [" + l + "] vs [" + r + "]";
            }
        }
    }
    return aus;
}

TEST(HpglNachDxf, SmallStreamMatchesTheGoldenDrawing) {
    TempOrdner ordner;
    RueckfragenAttrappe rf;
    Zeilen info;
    const std::filesystem::path golden = kDaten + "/klein.dxf";
    ASSERT_EQ(HpglNachDxf(kDaten + "/klein.plt", ordner / "klein.dxf", 2, 40, 1, rf, info),
              DxfErgebnis::Gespeichert)
        << rf.Protokoll();
    // With UPDATE_GOLDEN set, the new output replaces the golden file first, so the comparison
    // below passes.
    if (std::getenv("UPDATE_GOLDEN")) {
        std::filesystem::copy_file(ordner / "klein.dxf", golden,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    EXPECT_TRUE(Bytes(ordner / "klein.dxf") == Bytes(golden))
        << "regenerate on purpose with UPDATE_GOLDEN=1\n"
        << Unterschied(golden, ordner / "klein.dxf");
    EXPECT_EQ(info, Zeilen({"Command PW (=Penwidth) only supported by HPGL2."}));
    // NurHinweise holds for a log of only the PW note, and no longer once an unsupported command
    // is added.
    EXPECT_TRUE(NurHinweise(info)) << "a note, nothing to put in front of the user";
    info.push_back("Command: XY; not supported!");
    EXPECT_FALSE(NurHinweise(info));
}

struct Lauf {
    // Stays -1 when popen fails or the process does not exit normally.
    int status = -1;
    std::string aus;
};

Lauf Ausfuehren(const std::string& befehl) {
    Lauf l;
    // The redirection merges stderr into aus.
    if (FILE* p = popen((befehl + " 2>&1").c_str(), "r")) {
        char puffer[4096];
        std::size_t n = 0;
        while ((n = std::fread(puffer, 1, sizeof puffer, p)) > 0) {
            l.aus.append(puffer, n);
        }
        const int s = pclose(p);
        l.status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    }
    return l;
}

TEST(HpglNachDxf, EzdxfReadsTheDrawingWithoutAuditErrors) {
    // Skipped without python3 and ezdxf. Otherwise the script prints audit errors, version and
    // encoding, entity counts per type and layer, and the DASHED pattern, and the checks match
    // these lines.
    if (Ausfuehren("/usr/bin/python3 -c 'import ezdxf'").status != 0) {
        GTEST_SKIP() << "python3 with ezdxf is not installed";
    }
    TempOrdner ordner;
    RueckfragenAttrappe rf;
    Zeilen info;
    for (double teiler : {40.0, 1000.0}) {
        ASSERT_EQ(HpglNachDxf(kDaten + "/klein.plt", ordner / "klein.dxf", 1, teiler, 1, rf, info),
                  DxfErgebnis::Gespeichert);
        const std::string skript =
            "import sys, ezdxf, collections\n"
            "doc = ezdxf.readfile(sys.argv[1])\n"
            "auditor = doc.audit()\n"
            "for e in auditor.errors: print('error', e.code, e.message)\n"
            "print(doc.dxfversion, doc.encoding)\n"
            "n = collections.Counter((e.dxftype(), e.dxf.layer) for e in doc.modelspace())\n"
            "for k in sorted(n): print(k[0], k[1], n[k])\n"
            "tags = doc.linetypes.get('DASHED').pattern_tags.tags\n"
            "print('dashed', [round(t.value, 3) for t in tags if t.code in (40, 49)])\n";
        std::ofstream(ordner / "pruefen.py") << skript;
        const Lauf l = Ausfuehren("/usr/bin/python3 '" + (ordner / "pruefen.py").string() + "' '" +
                                  (ordner / "klein.dxf").string() + "'");
        ASSERT_EQ(l.status, 0) << l.aus;
        EXPECT_EQ(l.aus.find("error"), std::string::npos) << l.aus;
        EXPECT_NE(l.aus.find("AC1009 cp1252"), std::string::npos) << l.aus;
        // The counts must be the same for both divisors.
        for (const char* zeile : {"ARC L_3 1", "CIRCLE L_3 1", "POLYLINE L_0 1", "POLYLINE L_1 3",
                                  "POLYLINE L_2 3", "POLYLINE L_12 1", "TEXT L_5 2"}) {
            EXPECT_NE(l.aus.find(std::string("\n") + zeile + "\n"), std::string::npos)
                << zeile << " with divisor " << teiler << "\n"
                << l.aus;
        }
        EXPECT_NE(l.aus.find("dashed [6.0, 3.0, -3.0]"), std::string::npos) << l.aus;
    }
}

TEST(HpglNachDxf, Hp2xxRendersTheSameStream) {
    // Renders the HPGL input itself, not the DXF. It needs exit status 0, no error text and an EPS
    // of over 1000 bytes.
    if (Ausfuehren("command -v hp2xx").status != 0) {
        GTEST_SKIP() << "hp2xx is not installed";
    }
    TempOrdner ordner;
    const Lauf l =
        Ausfuehren("hp2xx -m eps -f '" + (ordner / "klein.eps").string() + "' '" + kDaten + "/klein.plt'");
    EXPECT_EQ(l.status, 0) << l.aus;
    // "rror" matches both "Error" and "error".
    EXPECT_EQ(l.aus.find("rror"), std::string::npos) << l.aus;
    EXPECT_GT(std::filesystem::file_size(ordner / "klein.eps"), 1000u) << l.aus;
}

} // namespace
} // namespace umbrix
