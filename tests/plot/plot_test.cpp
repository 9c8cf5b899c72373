/*
 * Tests the plotting support: fitting the print area to a printer's reported size and offsets,
 * resetting the pen colours, and sliding a point along a line onto a limit. It also tests the
 * recording surface, which stores drawing primitives in order, each with the pen, brush and font
 * in force when it was drawn. The recording is searched for the first element holding a NaN or
 * infinite value, and turned text is checked to use a temporary font.
 */
#include "plot/aufzeichnung.h"
#include "plot/druckseite.h"
#include "plot/nachfuehren.h"
#include "plot/stiftfarben.h"
#include "plot/zeichenflaeche.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace umbrix {
namespace {

// The rows tie the layout to the reported sizes alone: the 600 dpi row expects the same layout as
// the first row, and the portrait row the same as the second, so orientation and resolution must
// cancel out.
TEST(Druckbereich, CentresTheAreaByTheLargerMargin) {
    struct {
        const char* fall;
        Druckermasse m;
        Drucklayout erwartet;
    } const faelle[] = {
        // 10 pixels per mm; printable area and offsets as the printer reports them.
        {"5 mm unprintable on every side: width capped at 2820",
         {287, 200, 2870, 2000, 50, 50, false},
         {2820, 1998, 25, 1}},
        {"right margin 12 mm beyond a left offset of 4 mm",
         {281, 200, 2810, 2000, 40, 50, false},
         {2728, 1998, 81, 1}},
        {"the same printer in portrait orientation",
         {200, 281, 2000, 2810, 50, 40, true},
         {2728, 1998, 81, 1}},
        {"600 dpi, offsets rounded to 0.1 mm", {287, 200, 6780, 4724, 118, 118, false}, {2820, 1998, 25, 1}},
        {"a printer that reports no pixels keeps the start values",
         {0, 0, 0, 0, 0, 0, false},
         {2800, 2000, 70, 50}},
    };
    for (const auto& f : faelle) {
        const Drucklayout l = Druckbereich(f.m);
        EXPECT_EQ(l.Druckbreite, f.erwartet.Druckbreite) << f.fall;
        EXPECT_EQ(l.Druckhoehe, f.erwartet.Druckhoehe) << f.fall;
        EXPECT_EQ(l.DruckRandLinks, f.erwartet.DruckRandLinks) << f.fall;
        EXPECT_EQ(l.DruckRandOben, f.erwartet.DruckRandOben) << f.fall;
    }
}

// Pens 3 and 12 are changed before the reset so that both must come back; pen numbers 0 and 13
// give black, as no pen carries them.
TEST(Stiftfarben, ResetRestoresTheStartColours) {
    Konfig k;
    k.Stiftfarben[3] = {1, 2, 3};
    k.Stiftfarben[12] = {9, 9, 9};
    StiftfarbenZuruecksetzen(k);
    EXPECT_EQ(k.Stiftfarben, StandardStiftfarben());
    EXPECT_EQ(Stiftfarbe(k.Stiftfarben, 3), (Farbe{255, 0, 0})) << "pen 3 red";
    EXPECT_EQ(Stiftfarbe(k.Stiftfarben, 5), (Farbe{128, 128, 0})) << "pen 5 olive";
    EXPECT_EQ(Stiftfarbe(k.Stiftfarben, 12), (Farbe{223, 224, 160})) << "pen 12 light khaki";
    EXPECT_EQ(Stiftfarbe(k.Stiftfarben, 0), (Farbe{0, 0, 0})) << "no pen 0";
    EXPECT_EQ(Stiftfarbe(k.Stiftfarben, 13), (Farbe{0, 0, 0})) << "no pen 13";
}

// The rows read as sliding (p, q) along the line through (p, q) and (c, b) until q equals a: for
// (4, 2) and (1, 0), p grows 1.5 per unit of q, so q = 6 gives p = 1 + 1.5 · 6 = 10.
TEST(Nachfuehren, MovesThePointOntoTheLimit) {
    struct {
        const char* fall;
        double p, q, a, b, c;
        double p2;
    } const faelle[] = {
        {"halfway down a line through the origin", 10, 5, 2.5, 0, 0, 5},
        {"beyond the point", 4, 2, 6, 0, 1, 10},
        {"line parallel to the limit takes the other point's p", 7, 3 + 1e-6, 0, 3, 2, 2},
        {"limit exactly at the point", 4, 1, 1, -1, 0, 4},
    };
    // When q differs from b by only 1e-6 the line counts as parallel and p takes c; when q already
    // equals a, p stays.
    for (const auto& f : faelle) {
        double p = f.p;
        double q = f.q;
        Nachfuehren(p, q, f.a, f.b, f.c);
        EXPECT_NEAR(p, f.p2, 1e-12) << f.fall;
        EXPECT_EQ(q, f.a) << f.fall;
    }
}

TEST(Aufzeichnung, KeepsPrimitivesInOrderWithTheirState) {
    Aufzeichnung a(1600, 1100);
    EXPECT_EQ(a.Breite(), 1600);
    EXPECT_EQ(a.Hoehe(), 1100);
    EXPECT_FALSE(a.IstDrucker());
    a.SetzeStift({{255, 0, 0}, 2, Linienart::Voll});
    a.MoveTo(1, 2);
    a.LineTo(3, 4);
    a.LineTo(5, 6);
    WaagrechteLinie(a, 10, 20, 30);
    a.SetzePinsel({{0, 0, 255}, Fuellart::Voll});
    a.Rechteck({0, 0}, {10, 10});
    a.SetzeSchriftfarbe({0, 128, 0});
    a.Text({7, 8}, "Süd");

    // MoveTo adds no element, so the three line calls, the rectangle and the text give five.
    ASSERT_EQ(a.Anzahl(), 5u);
    const auto e = a.Elemente();
    EXPECT_EQ(e[0].form, Grundform::Linie);
    EXPECT_EQ(e[0].punkte[0], (Punkt{1, 2}));
    EXPECT_EQ(e[0].punkte[1], (Punkt{3, 4}));
    EXPECT_EQ(e[1].punkte[0], (Punkt{3, 4})) << "LineTo continues from the last point";
    EXPECT_EQ(e[2].punkte[0], (Punkt{10, 20}));
    EXPECT_EQ(e[2].punkte[1], (Punkt{30, 20})) << "horizontal line";
    EXPECT_EQ(e[0].zustand->stift.farbe, (Farbe{255, 0, 0}));
    EXPECT_EQ(e[0].zustand->stift.breite, 2);
    EXPECT_EQ(e[3].form, Grundform::Rechteck);
    EXPECT_EQ(e[3].zustand->pinsel.art, Fuellart::Voll);
    EXPECT_EQ(e[4].text, "Süd");
    EXPECT_EQ(e[4].zustand->schrift.farbe, (Farbe{0, 128, 0}));
    EXPECT_EQ(e[2].zustand->pinsel.art, Fuellart::Leer) << "state of the time of drawing, not the latest";
    // Süd takes four bytes in UTF-8 but counts as three characters, each 0.6 times the font height
    // wide.
    EXPECT_DOUBLE_EQ(a.Textausdehnung("Süd").breite, 3 * 0.6 * a.AktuelleSchrift().hoehe)
        << "characters, not bytes";
    EXPECT_FALSE(a.ErstesNichtEndliches().has_value());

    a.Leeren();
    EXPECT_EQ(a.Anzahl(), 0u);
}

TEST(Aufzeichnung, FindsTheFirstNonFiniteValue) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct {
        const char* fall;
        void (*zeichnen)(Aufzeichnung&, double);
    } const faelle[] = {
        {"line end",
         [](Aufzeichnung& a, double x) {
             a.Linie({0, 0}, {x, 1});
         }},
        {"polyline point",
         [](Aufzeichnung& a, double x) {
             const Punkt p[] = {{0, 0}, {1, 1}, {1, x}};
             a.Polylinie(p);
         }},
        {"ellipse corner",
         [](Aufzeichnung& a, double x) {
             a.Ellipse({x, 0}, {1, 1});
         }},
        {"arc angle",
         [](Aufzeichnung& a, double x) {
             a.Bogen({0, 0}, {1, 1}, x, 90);
         }},
        {"text position",
         [](Aufzeichnung& a, double x) {
             a.Text({x, 0}, "t");
         }},
        {"turned text angle",
         [](Aufzeichnung& a, double x) {
             a.TextGedreht({0, 0}, "t", 400, 12, x);
         }},
        {"font height",
         [](Aufzeichnung& a, double x) {
             // A non-finite font height is found through the text element drawn with it, not at
             // the call that sets it.
             a.SetzeSchrifthoehe(x);
             a.Text({0, 0}, "t");
         }},
    };
    // Each case draws after one finite line, so the expected index 1 shows that element 0 is
    // passed over and the bad value is found in the new element, whether NaN, +∞ or −∞.
    for (const auto& f : faelle) {
        for (const double schlecht : {nan, inf, -inf}) {
            Aufzeichnung a(100, 100);
            a.Linie({0, 0}, {5, 5});
            f.zeichnen(a, schlecht);
            const auto i = a.ErstesNichtEndliches();
            ASSERT_TRUE(i.has_value()) << f.fall << " " << schlecht;
            EXPECT_EQ(*i, 1u) << f.fall << ": " << a.Beschreibung(*i);
        }
    }
}

TEST(TextGedreht, TemporaryFontAndNothingForEmptyText) {
    Aufzeichnung a(100, 100);
    Schrift s;
    s.name = "Arial";
    s.hoehe = 13;
    s.gewicht = kSchriftNormal;
    a.SetzeSchrift(s);
    // The arguments after the text are weight, height and angle; with an empty string nothing is
    // recorded.
    a.TextGedreht({10, 20}, "", kSchriftFett, 30, 45);
    EXPECT_EQ(a.Anzahl(), 0u) << "empty text";

    a.TextGedreht({10, 20}, "12", kSchriftFett, 30, 45);
    ASSERT_EQ(a.Anzahl(), 1u);
    const Grundelement g = a.Element(0);
    EXPECT_EQ(g.form, Grundform::TextGedreht);
    EXPECT_EQ(g.punkte[0], (Punkt{10, 20})) << "baseline start";
    EXPECT_EQ(g.winkel1, 45);
    EXPECT_EQ(g.zustand->schrift.hoehe, 30);
    EXPECT_EQ(g.zustand->schrift.gewicht, kSchriftFett);
    EXPECT_EQ(g.zustand->schrift.name, "Arial") << "face of the surface font";
    EXPECT_EQ(a.AktuelleSchrift(), s) << "surface font restored";
}

} // namespace
} // namespace umbrix
