/*
 * Tests of PlanaruhrZeichnen, which draws a planar sundial into an Aufzeichnung recording. Each
 * test builds a Konfig from PlanarKonfig and adjusts it. It then runs Zeichnen, which builds the
 * date lines before drawing, and inspects the recorded primitives, their pens, fonts and
 * positions, and the messages collected by the RueckfragenAttrappe. MitEigenenFarben gives each
 * pen a colour that StiftAus can map back to its pen number, and AlleLinien switches every line
 * family on. Texte, TextMit and Enthaelt search the recorded text primitives.
 */
#include "dials/datumslinien.h"
#include "dials/planar/planar_testhilfe.h"
#include "dials/planar/planar_zeichnen.h"
#include "lang/sprache.h"
#include "plot/aufzeichnung.h"
#include "support/rueckfragen_attrappe.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace umbrix {
namespace {

using test::PlanarKonfig;

// Pen colours that tell the pens apart: pen n draws in (10 n, 1, 2).
Konfig MitEigenenFarben(Konfig k) {
    // Pens 1 to 12 each get red 10 n with green 1 and blue 2, so pen 7 draws in (70, 1, 2); red
    // stays within 10 to 120 and fits a uint8_t.
    for (int n = 1; n <= 12; ++n) {
        k.Stiftfarben[static_cast<std::size_t>(n)] = {static_cast<std::uint8_t>(10 * n), 1, 2};
    }
    return k;
}

// Reverses MitEigenenFarben: (70, 1, 2) gives 7, while any colour without green 1 and blue 2, or
// with red not a multiple of ten, gives 0. The tests read 0 as no numbered pen, so black (0, 0, 0)
// also gives 0.
int StiftAus(Farbe f) {
    return f.gruen == 1 && f.blau == 2 && f.rot % 10 == 0 ? f.rot / 10 : 0;
}

// Turns on every line family and drawing option these tests look for, so one drawing uses each
// pen; the equation-of-time step is set to '1'.
Konfig AlleLinien(Konfig k) {
    k.StundenAn = true;
    k.ZglAn = true;
    k.ZglTakt = '1';
    k.Achterschleife = true;
    k.TemporalAn = true;
    k.BabylonAn = true;
    k.ItalienAn = true;
    k.HoeheAn = true;
    k.GanzzahligeDauer = true;
    k.BisPolstabfuss = true;
    k.Poldreieck = true;
    k.Gitter = true;
    return k;
}

// Keeps the recording, the prompt stub and the drawing result together behind one pointer. The
// recording starts at 1600 x 1100 and Zeichnen replaces it with one of the requested size.
struct Lauf {
    Aufzeichnung a{1600, 1100};
    test::RueckfragenAttrappe r;
    PlanarErgebnis e;
};

// The date lines must be built from the configuration before PlanaruhrZeichnen runs, and both
// steps report to the same stub. w and h size the surface, and drucker makes it a printer page;
// the tests use 2870 x 1990 for that.
std::unique_ptr<Lauf> Zeichnen(Konfig k, double w = 1600, double h = 1100, bool drucker = false) {
    auto l = std::make_unique<Lauf>();
    l->a = Aufzeichnung(w, h, drucker);
    DatumslinienBilden(k, l->r);
    l->e = PlanaruhrZeichnen(k, l->a, l->r);
    return l;
}

// Strings of all text primitives, in recording order.
std::vector<std::string> Texte(const Aufzeichnung& a) {
    std::vector<std::string> t;
    for (const Grundelement& g : a.Elemente()) {
        if (g.form == Grundform::Text) {
            t.emplace_back(g.text);
        }
    }
    return t;
}

// First text primitive whose whole text equals `text`, or nullopt; unlike Enthaelt, a fragment
// does not match.
std::optional<Grundelement> TextMit(const Aufzeichnung& a, std::string_view text) {
    for (const Grundelement& g : a.Elemente()) {
        if (g.form == Grundform::Text && g.text == text) {
            return g;
        }
    }
    return std::nullopt;
}

// True if any string contains `teil`, so a legend line can be checked by a fragment of it.
bool Enthaelt(const std::vector<std::string>& texte, std::string_view teil) {
    return std::ranges::any_of(texte,
                               [&](const std::string& t) { return t.find(teil) != std::string::npos; });
}

TEST(PlanaruhrZeichnen, FamiliesInTheirOrderAndPens) {
    // A vertical dial with every family on and pens recoloured, so each recorded colour names its
    // pen.
    const auto l = Zeichnen(MitEigenenFarben(AlleLinien(PlanarKonfig('v'))));
    ASSERT_TRUE(l->e.gezeichnet);
    const Aufzeichnung& a = l->a;
    ASSERT_GT(a.Anzahl(), 2u);
    // The white line erasing a stale frame edge, then the black frame.
    const Grundelement weiss = a.Element(0);
    EXPECT_EQ(weiss.form, Grundform::Linie);
    EXPECT_EQ(weiss.zustand->stift.farbe, kWeiss);
    // x 1601 lies one unit past the right edge of the 1600-wide image.
    EXPECT_EQ(weiss.punkte[0].x, 1601);
    const Grundelement rahmen = a.Element(1);
    EXPECT_EQ(rahmen.form, Grundform::Rechteck);
    EXPECT_EQ(rahmen.zustand->stift.farbe, kSchwarz);
    EXPECT_EQ(rahmen.zustand->pinsel.art, Fuellart::Leer) << "the frame must not cover the drawing";
    EXPECT_EQ(rahmen.punkte[0], (Punkt{0, 0}));
    EXPECT_EQ(rahmen.punkte[1], (Punkt{1600, 1100}));

    // First traced run of each pen, in drawing order.
    std::vector<int> reihe;
    // Only a pen's first polyline fixes its place in reihe; later runs of the same pen are
    // ignored.
    for (const Grundelement& g : a.Elemente()) {
        const int s = StiftAus(g.zustand->stift.farbe);
        if (g.form == Grundform::Polylinie && s != 0 && std::ranges::find(reihe, s) == reihe.end()) {
            reihe.push_back(s);
        }
    }
    // Index of pen s in reihe, or reihe.size() if it never drew a polyline; the assertions below
    // turn that into a failure before any order is compared.
    const auto stelle = [&](int s) { return std::ranges::find(reihe, s) - reihe.begin(); };
    for (const int s : {11, 1, 3, 8, 2, 10, 7, 6, 5}) {
        ASSERT_LT(stelle(s), static_cast<long>(reihe.size())) << "pen " << s << " never used";
    }
    EXPECT_LT(stelle(11), stelle(1)) << "day-length lines before the date lines";
    EXPECT_LT(stelle(1), stelle(3)) << "date lines before the hour lines";
    EXPECT_LT(stelle(3), stelle(2)) << "straight lines before the figure-eights";
    EXPECT_LT(stelle(2), stelle(10)) << "figure-eights before the temporal hours";
    EXPECT_LT(stelle(10), stelle(7)) << "temporal before Babylonian";
    EXPECT_LT(stelle(7), stelle(6)) << "Babylonian before Italian";
    EXPECT_LT(stelle(6), stelle(5)) << "Italian before the altitude lines";

    // Grid in pen 9 before the horizon in pen 5, marks of the analemma, the polar triangle in red.
    std::optional<std::size_t> gitter;
    std::optional<std::size_t> horizont;
    int rot = 0;
    int weisseMarken = 0;
    // Indices are kept so that the first grid line and the first horizon line can be compared by
    // their position in the recording.
    for (std::size_t i = 0; i < a.Anzahl(); ++i) {
        const Grundelement g = a.Element(i);
        const int s = StiftAus(g.zustand->stift.farbe);
        if (g.form == Grundform::Linie && s == 9 && !gitter) {
            gitter = i;
        }
        if (g.form == Grundform::Linie && s == 5 && !horizont) {
            horizont = i;
            // PlanarKonfig puts the foot point at y 500.
            EXPECT_EQ(g.punkte[0].y, 500) << "horizon of a vertical dial through the foot point";
        }
        // Filled ellipses are the marks; a red fill counts the first marks of the months, a white
        // fill the other marks.
        if (g.form == Grundform::Ellipse && g.zustand->pinsel.art == Fuellart::Voll) {
            rot += g.zustand->pinsel.farbe == kRot ? 1 : 0;
            weisseMarken += g.zustand->pinsel.farbe == kWeiss ? 1 : 0;
        }
    }
    ASSERT_TRUE(gitter && horizont);
    EXPECT_LT(*gitter, *horizont);
    EXPECT_GT(rot, 0) << "first marks of the months";
    EXPECT_GT(weisseMarken, 0);
    // No primitive may hold a NaN or infinite coordinate.
    EXPECT_FALSE(a.ErstesNichtEndliches().has_value());
    EXPECT_TRUE(l->r.meldungen.empty()) << l->r.Protokoll();
}

TEST(PlanaruhrZeichnen, MinimumGnomonAndUntouchedRecord) {
    // Gnomon 2 mm at zoom 1, on a vertical type whose inclination is set to 33.
    Konfig k = PlanarKonfig('v');
    k.Gnomonhoehe = 2;
    k.Zoom = 1;
    k.Inklination = 33; // left from an inclining dial
    const auto l = Zeichnen(k);
    // The drawn gnomon is at least 5 mm, reached here by raising the zoom to 2.5: 2 mm x 2.5 = 5
    // mm.
    EXPECT_DOUBLE_EQ(l->e.zoom, 2.5) << "a 2 mm gnomon is drawn as 5 mm";
    // Screen scale is 1600 units across 280 mm, so 5 mm becomes 5 x 1600 / 280 ≈ 28.57 units.
    EXPECT_DOUBLE_EQ(l->e.gnomonlaenge, 5 * 1600.0 / 280);
    EXPECT_TRUE(Enthaelt(Texte(l->a), "Gnomon Höhe: (=  5.00)")) << "label of the gnomon figure";
    EXPECT_EQ(k.Zoom, 1);
    EXPECT_EQ(k.Inklination, 33) << "the vertical construction does not change the record";

    // The gnomon figure: a vertical line of the gnomon's length.
    bool figur = false;
    for (const Grundelement& g : l->a.Elemente()) {
        // A five-point polyline whose first two points share x is taken as the gnomon figure; its
        // vertical extent must equal the gnomon length.
        if (g.form == Grundform::Polylinie && g.punkte.size() == 5 && g.punkte[0].x == g.punkte[1].x) {
            EXPECT_NEAR(g.punkte[0].y - g.punkte[1].y, l->e.gnomonlaenge, 1e-9);
            figur = true;
        }
    }
    EXPECT_TRUE(figur);

    // The A3 scale is 1600 units across 420 mm, so 35 mm gives 35 x 1600 / 420 ≈ 133.33 units.
    k.FormatA3 = true;
    k.Gnomonhoehe = 35;
    EXPECT_DOUBLE_EQ(Zeichnen(k)->e.gnomonlaenge, 35 * 1600.0 / 420) << "A3: 420 mm across the image";
}

TEST(PlanaruhrZeichnen, TextsOfTheLegendBlock) {
    struct {
        const char* fall;
        char typ;
        bool schirm;
        int sprache;
        std::vector<std::string> texte;
    } const faelle[] = {
        {"horizontal",
         'h',
         false,
         kDeutsch,
         {"horizontale SONNENUHR", "Geogr. Breite =  47.25 Grad, Geogr. Länge =  -9.59 Grad",
          "Gerade Stundenlinien für  Wahre Ortszeit"}},
        {"vertical", 'v', false, kDeutsch, {"vertikale SONNENUHR", "Südabweichung = -11.70 Grad"}},
        {"inclining",
         'i',
         false,
         kDeutsch,
         {"inklinierende SONNENUHR", "Südabweichung = -11.70 Grad;  Neigung = 25.46 Grad"}},
        {"inclining, English",
         'i',
         false,
         kEnglisch,
         {"inclining SUNDIAL", "Latitude =  47.25 deg , Longitude =  -9.59 deg ",
          "Deviation = -11.70 deg ;  Inclinatio n=  25.46 deg ",
          "Straight hour lines show  Local Apparent Time"}},
        {"horizontal umbrella",
         'h',
         true,
         kDeutsch,
         {"horizontale SCHIRMUHR ; Radius r =  0.1", "Südabweichung = ; Radius r =  0.1"}},
        {"vertical umbrella", 'v', true, kDeutsch, {"vertikale SCHIRMUHR ; Radius r =  0.1"}},
        {"desk umbrella",
         'i',
         true,
         kDeutsch,
         {"SCHIRMUHR,pultförmig ; Radius r =  0.1", "; Neigung = 25.46 Grad"}},
    };
    for (const auto& f : faelle) {
        // Each case sets the dial type, the umbrella flag and the language; the expected strings
        // must appear as substrings, spacing included.
        Konfig k = PlanarKonfig(f.typ, f.schirm);
        k.Sprache = f.sprache;
        const auto l = Zeichnen(k);
        const std::vector<std::string> texte = Texte(l->a);
        for (const std::string& t : f.texte) {
            EXPECT_TRUE(Enthaelt(texte, t)) << f.fall << ": " << t;
        }
        // The German straight-hour-line legend appears only on a dial that is not an umbrella; the
        // English case writes other words, so it expects false here too.
        EXPECT_EQ(Enthaelt(texte, "Gerade Stundenlinien"), !f.schirm && f.sprache == kDeutsch)
            << f.fall << ": umbrella dials have no legend line";
    }
    // With straight hour lines off and mean local time on, the legend names the figure-eights
    // instead; a custom title is drawn bold in kKastanienbraun.
    Konfig k = PlanarKonfig('h');
    k.StundenAn = false;
    k.MittlereOrtszeit = true;
    k.Titel = "Sonnenuhr am Rathaus";
    const auto l = Zeichnen(k);
    EXPECT_TRUE(Enthaelt(Texte(l->a), "Achterschleifen fürMittlere Ortszeit"));
    const std::optional<Grundelement> titel = TextMit(l->a, "Sonnenuhr am Rathaus");
    ASSERT_TRUE(titel);
    EXPECT_EQ(titel->zustand->schrift.farbe, kKastanienbraun);
    EXPECT_EQ(titel->zustand->schrift.gewicht, kSchriftFett);
}

TEST(PlanaruhrZeichnen, HourNumbersBeyondTheSummerEnd) {
    // A horizontal dial with the foot point moved down to y 800. Pens are recoloured so that a
    // number's pen can be read from its font colour.
    Konfig k = MitEigenenFarben(PlanarKonfig('h'));
    k.FussY = 800;
    const auto l = Zeichnen(k);
    const std::optional<Grundelement> zwoelf = TextMit(l->a, "12");
    ASSERT_TRUE(zwoelf);
    // The 12 is written in pen 3, the hour-line pen, and in bold.
    EXPECT_EQ(StiftAus(zwoelf->zustand->schrift.farbe), 3);
    EXPECT_EQ(zwoelf->zustand->schrift.gewicht, kSchriftFett);
    // The noon line is the meridian through the foot point; the number stands 5 units to its left.
    EXPECT_NEAR(zwoelf->punkte[0].x, 800 - 5, 1e-6);
    EXPECT_LT(zwoelf->punkte[0].y, 800) << "north of the foot point";
    // The default hour range leaves out 6 but includes 9.
    EXPECT_FALSE(TextMit(l->a, "6")) << "outside StundenVon .. StundenBis";
    EXPECT_TRUE(TextMit(l->a, "9"));
}

TEST(PlanaruhrZeichnen, SouthernWarningOnTheScreenOnly) {
    const std::string warnung = "Extended Temporal Hour Lines not calculated for negative Latitudes!";
    struct {
        const char* fall;
        bool drucker;
        bool schirm;
        bool sichtbar;
    } const faelle[] = {
        {"screen", false, false, true}, {"printer", true, false, false}, {"umbrella", false, true, false}};
    for (const auto& f : faelle) {
        // A latitude of -30 with temporal hours on, drawn on a screen, on a printer page and as an
        // umbrella dial. The warning must appear only on the plain screen drawing and must never
        // become a prompt message.
        Konfig k = PlanarKonfig('h', f.schirm);
        k.Breite = -30;
        k.TemporalAn = true;
        const auto l = f.drucker ? Zeichnen(k, 2870, 1990, true) : Zeichnen(k);
        const std::optional<Grundelement> t = TextMit(l->a, warnung);
        EXPECT_EQ(t.has_value(), f.sichtbar) << f.fall;
        if (t) {
            EXPECT_EQ(t->zustand->schrift.farbe, kRot) << f.fall;
            // On a 1600-wide screen P = round(1600 / 28) = 57, so the warning stands at (114, 57).
            EXPECT_EQ(t->punkte[0], (Punkt{2 * 57, 57})) << f.fall << ": at (2P, P)";
        }
        EXPECT_TRUE(l->r.meldungen.empty()) << f.fall;
    }
}

TEST(PlanaruhrZeichnen, TitleBlockAndLegendStayOnANarrowScreenImage) {
    for (const double w : {1600.0, 1000.0, 640.0}) {
        SCOPED_TRACE(w);
        // Widths 1600, 1000 and 640 at an aspect of 0.7: the legend and every line of the title
        // column must end inside the image.
        const auto l = Zeichnen(PlanarKonfig('v'), w, 0.7 * w);
        const std::optional<Grundelement> titel = TextMit(l->a, "vertikale SONNENUHR");
        ASSERT_TRUE(titel);
        const std::optional<Grundelement> legende = TextMit(l->a, "Gerade Stundenlinien für  Wahre Ortszeit");
        ASSERT_TRUE(legende);
        // Textausdehnung measures with the current font, so the legend's font must be set first.
        l->a.SetzeSchrift(legende->zustand->schrift);
        EXPECT_LE(legende->punkte[0].x + l->a.Textausdehnung(legende->text).breite, w);
        // P = round(w / 28) gives 57 for 1600, 36 for 1000 and 23 for 640; the title's usual left
        // edge is w - 4P.
        const double P = std::round(w / 2 / 14);
        EXPECT_LE(titel->punkte[0].x, w - 4 * P) << "never right of its usual place";
        for (const Grundelement& g : l->a.Elemente()) {
            // Texts that share the title's x are taken as the lines of the title block.
            if (g.form == Grundform::Text && g.punkte[0].x == titel->punkte[0].x) {
                l->a.SetzeSchrift(g.zustand->schrift);
                EXPECT_LE(g.punkte[0].x + l->a.Textausdehnung(g.text).breite, w) << g.text;
            }
        }
    }
}

TEST(PlanaruhrZeichnen, PrinterPage) {
    Konfig k = PlanarKonfig('v');
    k.FussX = 1400;
    k.FussY = 900;
    const auto l = Zeichnen(k, 2870, 1990, true);
    // At 10 units per mm, 350 units is 35 mm of drawn gnomon.
    EXPECT_DOUBLE_EQ(l->e.gnomonlaenge, 350) << "10 units per mm";
    const Grundelement rahmen = l->a.Element(1);
    // The frame is inset 50 units on the 2870 x 1990 page: 2870 - 50 = 2820 and 1990 - 50 = 1940.
    EXPECT_EQ(rahmen.punkte[0], (Punkt{50, 50}));
    EXPECT_EQ(rahmen.punkte[1], (Punkt{2820, 1940}));
    const std::optional<Grundelement> titel = TextMit(l->a, "vertikale SONNENUHR");
    ASSERT_TRUE(titel);
    EXPECT_EQ(titel->zustand->schrift.hoehe, 40);
    // TextX from PlanarKonfig (100) plus the 50-unit margin.
    EXPECT_EQ(titel->punkte[0].x, 100 + 50) << "at the text point";
    EXPECT_FALSE(l->a.ErstesNichtEndliches().has_value());
}

TEST(PlanaruhrZeichnen, TheGnomonLabelStaysClearOfItsFigure) {
    // On the page the gnomon figure is in true size and the label in the page's font: for a short
    // gnomon the label is longer than the figure's base.
    for (const bool drucker : {false, true}) {
        SCOPED_TRACE(drucker ? "page" : "screen");
        Konfig k = PlanarKonfig('h');
        // The same horizontal dial on screen and on the page; the label must neither cross the
        // tick nor drop below the base.
        const auto l = drucker ? Zeichnen(k, 2870, 1990, true) : Zeichnen(k);
        std::optional<Grundelement> etikett;
        std::optional<Grundelement> figur;
        for (const Grundelement& g : l->a.Elemente()) {
            if (g.form == Grundform::Text && g.text.starts_with("Gnomon H")) {
                etikett = g;
            }
            // The figure: gnomon, base and the tick at the base's end.
            if (g.form == Grundform::Polylinie && g.punkte.size() == 5 && g.punkte[0] == g.punkte[2] &&
                g.punkte[3].x == g.punkte[4].x) {
                figur = g;
            }
        }
        ASSERT_TRUE(etikett && figur);
        const double h = etikett->zustand->schrift.hoehe;
        const double links = etikett->punkte[0].x;
        // The label box is estimated at 0.6 font heights per character wide and 1.2 heights tall;
        // a 40-high, 20-character label gives 480 by 48.
        const double rechts = links + 0.6 * h * static_cast<double>(etikett->text.size());
        const double oben = etikett->punkte[0].y;
        const double unten = oben + 1.2 * h;
        // Points 3 and 4 are the tick at the end of the base, its lower end first.
        const Punkt strichUnten = figur->punkte[3];
        const Punkt strichOben = figur->punkte[4];
        // The label crosses the tick only if the tick's x lies inside the box and the two vertical
        // spans overlap.
        const bool kreuzt =
            links < strichUnten.x && strichUnten.x < rechts && oben < strichUnten.y && strichOben.y < unten;
        EXPECT_FALSE(kreuzt) << etikett->text;
        EXPECT_LT(unten, strichUnten.y) << "above the base";
        EXPECT_GT(links, figur->punkte[0].x) << "right of the gnomon";
    }
}

TEST(PlanaruhrZeichnen, DeskUmbrellaFailures) {
    Konfig k = PlanarKonfig('i', true);
    // A desk umbrella dial with a zero disk radius reports one error, but the drawing is still
    // made.
    k.Inklination = 30;
    k.Scheibenradius = 0;
    auto l = Zeichnen(k);
    ASSERT_EQ(l->r.meldungen.size(), 1u);
    EXPECT_EQ(l->r.meldungen[0].text, "Kreisradius = 0 ist nicht zulässig !");
    EXPECT_EQ(l->r.meldungen[0].titel, Titel::Fehler);
    EXPECT_TRUE(l->e.gezeichnet) << "the construction goes on";
    EXPECT_GT(l->a.Anzahl(), 10u);

    k.Scheibenradius = 50;
    // With a radius of 50 and an inclination of 60 the construction stops: one warning, in the
    // chosen language, and an empty recording.
    k.Inklination = 60; // 26.57 + 60 = 86.57 > 85
    k.Sprache = kEnglisch;
    l = Zeichnen(k);
    ASSERT_EQ(l->r.meldungen.size(), 1u);
    EXPECT_EQ(l->r.meldungen[0].text, "This plane inclinition is not possible for the given disk radius !");
    EXPECT_EQ(l->r.meldungen[0].titel, Titel::Warnung);
    EXPECT_FALSE(l->e.gezeichnet);
    EXPECT_EQ(l->a.Anzahl(), 0u) << "the construction stops";
}

TEST(PlanaruhrZeichnen, PolarStyleNearFarAndParallel) {
    struct {
        const char* fall;
        double abweichung;
        bool substilare;
    } const faelle[] = {
        {"S on the sheet: only the polar triangle", -11.7, false},
        {"S far away: substyle and P", 89.5, true},
        {"style parallel to the wall: nothing", 90, false},
    };
    for (const auto& f : faelle) {
        Konfig k = MitEigenenFarben(PlanarKonfig('v'));
        SetzeWandabweichung(k, f.abweichung);
        k.Poldreieck = true;
        const auto l = Zeichnen(k);
        // Distance of the polar point S from the foot point (800, 500); it is shown only in
        // failure messages.
        const double d = std::hypot(l->e.polstabpunkt.x - 800, l->e.polstabpunkt.y - 500);
        // The letter P, written with the substyle, appears only when S lies far from the sheet.
        EXPECT_EQ(TextMit(l->a, "P").has_value(), f.substilare) << f.fall << ", |S| = " << d;
        int dreieck = 0;
        for (const Grundelement& g : l->a.Elemente()) {
            // Red lines and polylines count as the polar triangle; at a declination of 90 none may
            // be drawn.
            if ((g.form == Grundform::Polylinie || g.form == Grundform::Linie) &&
                g.zustand->stift.farbe == kRot) {
                ++dreieck;
            }
        }
        EXPECT_EQ(dreieck > 0, f.abweichung != 90) << f.fall;
        EXPECT_FALSE(l->a.ErstesNichtEndliches().has_value()) << f.fall;
    }
}

TEST(PlanaruhrZeichnen, BabylonianAndItalianNumbersInTheirPens) {
    Konfig k = MitEigenenFarben(PlanarKonfig('h'));
    // Foot point low at y 900 with a 15 mm gnomon, so that Babylonian and Italian numbers land on
    // the sheet.
    k.FussY = 900;
    k.Gnomonhoehe = 15;
    k.BabylonAn = true;
    k.ItalienAn = true;
    const auto l = Zeichnen(k);
    int babylonisch = 0;
    int italisch = 0;
    for (const Grundelement& g : l->a.Elemente()) {
        if (g.form != Grundform::Text) {
            continue;
        }
        const int s = StiftAus(g.zustand->schrift.farbe);
        babylonisch += s == 7 ? 1 : 0;
        italisch += s == 6 ? 1 : 0;
        if (s == 6 || s == 7) {
            // Each number written in the Babylonian pen 7 or the Italian pen 6 must read as an
            // even integer.
            EXPECT_EQ(std::stoi(std::string(g.text)) % 2, 0) << g.text;
        }
    }
    EXPECT_GT(babylonisch, 2);
    EXPECT_GT(italisch, 2);
}

// Extreme configurations the dialogs accept: the drawing must finish, keep every coordinate finite
// and say nothing but the messages of the latitude limits and of the desk-shaped umbrella dial.
TEST(PlanaruhrZeichnen, ExtremeButAcceptedConfigurations) {
    // Each case changes a fresh all-lines configuration. The cases run for each of the three dial
    // types, with and without an umbrella: 17 x 3 x 2 = 102 drawings.
    struct Fall {
        const char* fall;
        std::function<void(Konfig&)> setzen;
    };
    const std::vector<Fall> faelle = {
        {"north pole", [](Konfig& k) { k.Breite = 90; }},
        {"south pole", [](Konfig& k) { k.Breite = -90; }},
        {"equator", [](Konfig& k) { k.Breite = 0; }},
        {"almost equator", [](Konfig& k) { k.Breite = 1e-9; }},
        {"overhanging 175", [](Konfig& k) { k.Inklination = 175; }},
        {"inclination 0", [](Konfig& k) { k.Inklination = 0; }},
        {"facing north from the west", [](Konfig& k) { SetzeWandabweichung(k, 180); }},
        {"facing north from the east", [](Konfig& k) { k.Wandabweichung = -179.99999999; }},
        {"east wall", [](Konfig& k) { k.Wandabweichung = -90; }},
        {"gnomon 0.01 mm", [](Konfig& k) { k.Gnomonhoehe = 0.01; }},
        {"gnomon 10 m", [](Konfig& k) { k.Gnomonhoehe = 10000; }},
        {"zoom 1000", [](Konfig& k) { k.Zoom = 1000; }},
        {"foot far off the sheet",
         [](Konfig& k) {
             k.FussX = -100000;
             k.FussY = 2000000;
         }},
        {"every hour, 10 minutes",
         [](Konfig& k) {
             // Chained assignments set the range of several families at once; a '4' step gives six
             // lines an hour, that is every 10 minutes.
             k.StundenVon = k.ZglVon = k.BabylonVon = k.ItalienVon = 0;
             k.StundenBis = k.ZglBis = k.BabylonBis = k.ItalienBis = 24;
             k.StundenTakt = k.ZglTakt = '4';
             k.TemporalVon = 0;
             k.TemporalBis = 12;
             k.TemporalTakt = k.BabylonTakt = k.ItalienTakt = 3;
             k.HoeheVon = 10;
             k.HoeheBis = 80;
             k.HoeheTakt = 2;
         }},
        {"disk -100 %", [](Konfig& k) { k.Scheibenradius = -100; }},
        {"disk 200 %", [](Konfig& k) { k.Scheibenradius = 200; }},
        {"polar latitude, overhanging",
         [](Konfig& k) {
             k.Breite = 89.9995;
             k.Inklination = 175;
             k.Wandabweichung = 179.99999999;
         }},
    };
    // The only messages allowed: the two high-latitude notices and the two German messages of the
    // desk umbrella dial.
    const std::vector<std::string> erlaubt = {
        " Temporalstunden\n\rsind nicht möglich (zu hohe geogr. Breite)!",
        "Italische und Babylonische Stunden\n\rsind nicht möglich (zu hohe geogr. Breite)!",
        "Kreisradius = 0 ist nicht zulässig !",
        "Diese Neigung der Pultuhr ist beim gegebenen Kreisradius nicht möglich !",
    };
    for (const char typ : {'h', 'v', 'i'}) {
        for (const bool schirm : {false, true}) {
            for (const Fall& f : faelle) {
                Konfig k = AlleLinien(PlanarKonfig(typ, schirm));
                f.setzen(k);
                const auto l = Zeichnen(k);
                // Case label such as "v umbrella, east wall", shown with every failure.
                const std::string name = std::string(1, typ) + (schirm ? " umbrella, " : ", ") + f.fall;
                const auto i = l->a.ErstesNichtEndliches();
                EXPECT_FALSE(i.has_value()) << name << ": " << l->a.Beschreibung(*i);
                for (const auto& m : l->r.meldungen) {
                    EXPECT_NE(std::ranges::find(erlaubt, m.text), erlaubt.end()) << name << ": " << m.text;
                }
                // Above 66 degrees of latitude, when a drawing was made, exactly three problem
                // notices are expected (temporal, Babylonian and Italian hours); otherwise none.
                const bool polar = std::fabs(k.Breite) > 66;
                EXPECT_EQ(l->r.Enthaelt(Titel::Problem, "Temporalstunden"), polar && l->e.gezeichnet) << name;
                EXPECT_EQ(l->r.Anzahl(Titel::Problem), polar && l->e.gezeichnet ? 3u : 0u)
                    << name << ": temporal, Babylonian and Italian hours\n"
                    << l->r.Protokoll();
            }
        }
    }
    // A surface without size draws nothing useful but finishes.
    Konfig k = AlleLinien(PlanarKonfig('v'));
    // A 0 x 0 surface must still record only finite coordinates.
    const auto l = Zeichnen(k, 0, 0);
    EXPECT_FALSE(l->a.ErstesNichtEndliches().has_value());
}

} // namespace
} // namespace umbrix
