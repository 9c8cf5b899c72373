/*
 * Tests of WinkelDerStundenlinien, the table of hour-line angles, of the text helpers TangensText
 * and PolstabInformation, and of DruckListe, which prints the table and the data block on a
 * recording page. Horizontal angles are checked against the textbook formula. Wall angles are
 * checked against the nodus shadow worked out in space by the planar test helpers, apart from the
 * code under test. Each Stundenwinkelzeile has its time, the angle of its line, and an hour and
 * part that index the winkel grid, read back by Eintrag. Drucken runs the printout with a callback
 * that counts new pages.
 */
#include "astro/sonnenlage.h"
#include "astro/zeitbasis.h"
#include "dials/planar/planar_testhilfe.h"
#include "dials/planar/stundenwinkel.h"
#include "plot/aufzeichnung.h"

#include <cmath>
#include <cstddef>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace umbrix {
namespace {

using test::PlanarKonfig;

// Difference of two angles in degrees, brought into [-period/2, period/2].
double Abstand(double a, double b, double periode = 360) {
    // std::remainder rounds to the nearest period, so 350 against 10 gives -20, and with a period
    // of 180, 170 against -10 gives 0.
    return std::remainder(a - b, periode);
}

double Grad(double rad) {
    // kGrad converts degrees to radians wherever the helpers multiply by it, so dividing by it
    // gives degrees.
    return rad / kGrad;
}

double Eintrag(const Stundenwinkelliste& l, const Stundenwinkelzeile& z) {
    // The grid row is the hour and the column is the part of the hour, both taken from the line.
    return l.winkel[static_cast<std::size_t>(z.stunde)][static_cast<std::size_t>(z.teil)];
}

TEST(WinkelDerStundenlinien, HorizontalDialFollowsTheTextbookFormula) {
    // On a horizontal dial the line of hour angle H leaves S at theta from the north, towards the
    // east, with tan(theta) = sin(phi) tan(H); on the sheet (north up) that is 180 - theta from the
    // downward vertical, and the line as such makes -theta with it.
    struct {
        const char* fall;
        double phi;
        bool korrektur;
    } const faelle[] = {
        {"mid latitude", 47.25, false},
        {"mid latitude, longitude correction", 47.25, true},
        {"high latitude", 66, false},
    };
    for (const auto& f : faelle) {
        Konfig k = PlanarKonfig('h');
        k.Breite = f.phi;
        k.StundenVon = 4;
        k.StundenBis = 20;
        k.StundenTakt = '3';
        const Stundenwinkelliste l = WinkelDerStundenlinien(k, f.korrektur);
        // Hours 4 to 20 at step '3' give (20 - 4) x 4 + 1 = 65 lines, that is every 15 minutes.
        ASSERT_EQ(l.linien.size(), 65u) << f.fall;
        for (const Stundenwinkelzeile& z : l.linien) {
            // Hour angle at 15 degrees per hour from noon; the correction adds the zone meridian
            // minus the longitude.
            const double H = (z.zeit - 12) * 15 + (f.korrektur ? k.Zonenmeridian - k.Laenge : 0);
            // atan2 keeps the quadrant: at 47.25 degrees and H = 45, tan theta = sin 47.25 ≈
            // 0.734, so theta ≈ 36.3; at H = 90, theta is 90 at any latitude.
            const double theta =
                Grad(std::atan2(std::sin(f.phi * kGrad) * std::sin(H * kGrad), std::cos(H * kGrad)));
            // The grid entry is a direction out of S, compared over 360; winkel is the undirected
            // line, compared over 180 and kept within (-90, 90].
            EXPECT_NEAR(Abstand(Eintrag(l, z), 180 - theta), 0, 1e-6) << f.fall << " " << z.zeitText;
            EXPECT_NEAR(Abstand(z.winkel, -theta, 180), 0, 1e-6) << f.fall << " " << z.zeitText;
            EXPECT_GT(z.winkel, -90) << z.zeitText;
            EXPECT_LE(z.winkel, 90) << z.zeitText;
        }
    }
}

TEST(WinkelDerStundenlinien, WallsAgreeWithTheShadowInSpace) {
    // S is the shadow of the celestial pole; the lit part of a line carries the shadow of the nodus
    // at that hour on any day the sun shines on the face.
    struct {
        const char* fall;
        char typ;
        double phi, d, i;
    } const faelle[] = {
        {"vertical, declining west", 'v', 47.25, 30, 90},
        {"vertical, declining east, southern site", 'v', -33.9, 160, 90},
        {"inclining", 'i', 47.25, -20, 60},
    };
    for (const auto& f : faelle) {
        Konfig k = PlanarKonfig(f.typ);
        k.Breite = f.phi;
        SetzeWandabweichung(k, f.d);
        k.Inklination = f.i;
        k.StundenVon = 5;
        k.StundenBis = 19;
        k.StundenTakt = '1';
        const Stundenwinkelliste l = WinkelDerStundenlinien(k, false);
        // 5 to 19 every half hour gives 14 x 2 + 1 = 29 lines.
        ASSERT_EQ(l.linien.size(), 29u) << f.fall;

        const test::Flaeche3D flaeche = test::FlaecheAus(f.i, f.d);
        // The nodus is one unit out along the face normal, so its foot point is the face origin.
        const test::V3 nodus = flaeche.n;
        // Altitude phi due north (azimuth 180, counted from south) points along the Earth's axis
        // towards the north celestial pole; the nodus shadow along that direction is S.
        const Punkt S = test::SchattenAufFlaeche(flaeche, nodus, test::Richtung(f.phi, 180));
        int beleuchtet = 0;
        for (const Stundenwinkelzeile& z : l.linien) {
            const double H = (z.zeit - 12) * 15;
            bool geprueft = false;
            // Declinations from -23 to 23 are tried until the sun is above the horizon and in
            // front of the face; only that first lit day is checked for the hour.
            for (double delta = -23; delta <= 23 && !geprueft; delta += 1) {
                const HoeheAzimut sonne = HoeheUndAzimut(H, delta, f.phi);
                const test::V3 s = test::Richtung(sonne.hoehe, sonne.azimut);
                // A sun that barely clears the horizon or grazes the face is skipped, because its
                // shadow point runs far off.
                if (s.z <= 0.01 || test::Skalar(s, flaeche.n) <= 0.01) {
                    continue;
                }
                const Punkt p = test::SchattenAufFlaeche(flaeche, nodus, s);
                // atan2(x, y) makes 0 point straight down the sheet, with positive angles towards
                // the right.
                const double richtung = Grad(std::atan2(p.x - S.x, p.y - S.y));
                EXPECT_NEAR(Abstand(Eintrag(l, z), richtung), 0, 1e-6) << f.fall << " " << z.zeitText;
                EXPECT_NEAR(Abstand(z.winkel, richtung, 180), 0, 1e-6) << f.fall << " " << z.zeitText;
                geprueft = true;
                ++beleuchtet;
            }
        }
        // At least 12 of the 29 lines must have been compared with a lit shadow.
        EXPECT_GE(beleuchtet, 12) << f.fall;
    }
}

TEST(WinkelDerStundenlinien, FillsOnlyTheLinesOfTheChosenHours) {
    Konfig k = PlanarKonfig('v');
    k.StundenVon = 8;
    k.StundenBis = 10;
    k.StundenTakt = '1'; // every half hour
    const Stundenwinkelliste l = WinkelDerStundenlinien(k, false);
    // 8:00 to 10:00 every half hour: 5 lines, and Gitterzeilen gives 2.
    ASSERT_EQ(l.linien.size(), 5u);
    EXPECT_EQ(Gitterzeilen(l), 2);
    EXPECT_EQ(l.linien[1].zeitText, "  8:30");
    for (int stunde = 0; stunde <= 24; ++stunde) {
        for (int j = 0; j < 6; ++j) {
            // Filled cells: hours 8 and 9 in columns 0 and 1, hour 10 in column 0 only; every
            // other cell of the 25 x 6 grid holds kLeererWinkel.
            const bool belegt = stunde >= 8 && stunde <= 10 && j < 2 && !(stunde == 10 && j == 1);
            const double w = l.winkel[static_cast<std::size_t>(stunde)][static_cast<std::size_t>(j)];
            EXPECT_EQ(w != kLeererWinkel, belegt) << stunde << " " << j;
        }
    }
}

TEST(WinkelDerStundenlinien, NoAnglesWithoutACommonPoint) {
    Konfig aequator = PlanarKonfig('h');
    aequator.Breite = 0; // the style lies in the face
    Konfig schirm = PlanarKonfig('h', true);
    // At latitude 0 the style lies in the face, and an umbrella dial is also tested. Both give no
    // lines and an all-empty grid.
    for (const Konfig& k : {aequator, schirm}) {
        const Stundenwinkelliste l = WinkelDerStundenlinien(k, false);
        EXPECT_TRUE(l.linien.empty());
        for (const auto& stunde : l.winkel) {
            for (double w : stunde) {
                EXPECT_EQ(w, kLeererWinkel);
            }
        }
    }
    EXPECT_TRUE(WinkelDerStundenlinien(aequator, false).polstabParallel);
}

TEST(TangensText, LimitsAndFormat) {
    struct {
        double winkel;
        const char* text;
    } const faelle[] = {
        {45, "    1.000"},    {-30, "   -0.577"},    {0, "    0.000"},
        {89.99, " 5729.578"}, {89.999, "   >10000"}, {-89.999, "  <-10000"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(TangensText(f.winkel), f.text) << f.winkel;
    }
    // The six o'clock line of a horizontal dial is level.
    Konfig k = PlanarKonfig('h');
    // At 6:00 the hour angle is -90, so the line is level: an angle of 90.00 and a tangent beyond
    // the limit.
    k.StundenVon = 6;
    k.StundenBis = 6;
    const Stundenwinkelliste l = WinkelDerStundenlinien(k, false);
    ASSERT_EQ(l.linien.size(), 1u);
    EXPECT_EQ(l.linien[0].winkelText, " 90.00");
    EXPECT_EQ(l.linien[0].tanText, "   >10000");
}

TEST(PolstabInformation, DataBlockForTheZoomedGnomon) {
    Konfig k = PlanarKonfig('v');
    // A 35 mm gnomon at zoom 1.5 gives 52.5 mm in the sixth line of the block; an umbrella
    // configuration gets no block at all.
    k.Gnomonhoehe = 35;
    k.Zoom = 1.5;
    const std::vector<std::string> z = PolstabInformation(k);
    ASSERT_GE(z.size(), 6u);
    EXPECT_EQ(z[0], "VERTIKALE SONNENUHR");
    EXPECT_NE(z[4].find("   90.00"), std::string::npos) << z[4];
    EXPECT_NE(z[5].find("  52.500 [ mm ]"), std::string::npos) << z[5];
    EXPECT_TRUE(PolstabInformation(PlanarKonfig('v', true)).empty());
    EXPECT_EQ(PolstabInformationTitel(1), "Vertikale / inklinierende Sonnenuhren  -  Polstabinformationen");
}

// The printout on a recording page; `seiten` counts the new pages, `umbruch` is the number of
// primitives drawn before the first new page.
struct Druck {
    // A 2100 x 2970 printer page.
    Aufzeichnung a{2100, 2970, true};
    Stundenwinkelliste liste;
    std::vector<std::string> block;
    int seiten = 0;
    std::size_t umbruch = 0;
    double schritt = 0;  // line step of the text
    double schritt2 = 0; // line step of the table
};

std::unique_ptr<Druck> Drucken(const Konfig& k) {
    auto d = std::make_unique<Druck>();
    d->liste = WinkelDerStundenlinien(k, false);
    d->block = PolstabInformation(k, GnomonMillimeter(k.Gnomonhoehe, k.Zoom));
    // The callback runs at each new page: seiten counts pages, and umbruch keeps the number of
    // primitives recorded at that moment.
    DruckListe(k, d->liste, d->block, d->a, [&d] {
        ++d->seiten;
        d->umbruch = d->a.Anzahl();
    });
    // The recording surface's text line is 1.2 character heights; the print font is 40 high.
    d->schritt = 1.1 * 1.2 * 40;
    // Text lines step 1.1 x 1.2 x 40 = 52.8 units, table rows 1.18 x 1.2 x 40 = 56.64.
    d->schritt2 = 1.18 * 1.2 * 40;
    return d;
}

std::vector<Grundelement> Texte(const Aufzeichnung& a, double x, std::size_t von, std::size_t bis) {
    std::vector<Grundelement> t;
    // Only indices from von up to bis, with bis clamped to the recording size, and only texts
    // whose left edge is x.
    for (std::size_t i = von; i < bis && i < a.Anzahl(); ++i) {
        const Grundelement g = a.Element(i);
        if (g.form == Grundform::Text && std::fabs(g.punkte[0].x - x) < 1e-9) {
            t.push_back(g);
        }
    }
    return t;
}

std::vector<Grundelement> Rechtecke(const Aufzeichnung& a) {
    std::vector<Grundelement> r;
    for (const Grundelement& g : a.Elemente()) {
        if (g.form == Grundform::Rechteck) {
            r.push_back(g);
        }
    }
    return r;
}

TEST(DruckListe, TitleTextAndShortenedBlock) {
    const std::string noteS = "   (S ist dabei der Schnittpunkt der Stundenlinien in WOZ).";
    const std::string noteWinkel1 = "*  Winkel der Stundenlinien werden vom Lot durch den Schnittpunkt der";
    const std::string noteWinkel2 = "   Stundenlinien gemessen. Winkel im Gegenuhrzeigersinn sind positiv.";
    const std::string noteSub1 = "*  Die Substilare schneidet die y-Achse im Gnomonfußpunkt P(0/0). Ihr";
    const std::string noteSub2 = "   Winkel wird von der y-Achse aus angegeben (positiv im Uhrzeigersinn).";
    struct {
        char typ;
        std::vector<std::size_t> zeilen; // lines of the data block that are printed
        bool substilare;
    } const faelle[] = {
        {'h', {1, 2}, false},
        {'v', {1, 2, 3, 4, 7, 8, 9}, true},
    };
    for (const auto& f : faelle) {
        const auto d = Drucken(PlanarKonfig(f.typ));
        ASSERT_GT(d->a.Anzahl(), 0u);

        // The title, 48 high, centred on x = 900.
        const Grundelement titel = d->a.Element(0);
        ASSERT_EQ(titel.form, Grundform::Text);
        EXPECT_EQ(titel.text, d->liste.titel);
        EXPECT_EQ(titel.zustand->schrift.hoehe, 48);
        EXPECT_EQ(titel.zustand->schrift.gewicht, kSchriftFett);
        // The centre is estimated as the left edge plus half the width, at 0.6 x 48 per character.
        EXPECT_NEAR(titel.punkte[0].x + 0.6 * 48 * static_cast<double>(titel.text.size()) / 2, 900, 1e-9);
        EXPECT_EQ(titel.punkte[0].y, 145);

        std::vector<std::string> erwartet;
        for (std::size_t n : f.zeilen) {
            erwartet.push_back(d->block.at(n));
        }
        erwartet.push_back("     Sonne auf dem Zifferblatt: " + d->liste.sonnenzeiten);
        if (f.substilare) {
            erwartet.push_back(noteSub1);
            erwartet.push_back(noteSub2);
        }
        erwartet.insert(erwartet.end(), {noteS, noteWinkel1, noteWinkel2});
        // Body text is found as the texts whose left edge is at x 150.
        const std::vector<Grundelement> t = Texte(d->a, 150, 0, d->a.Anzahl());
        std::vector<std::string> gedruckt;
        for (const Grundelement& g : t) {
            gedruckt.emplace_back(g.text);
        }
        EXPECT_EQ(gedruckt, erwartet) << f.typ;
        // The first body line is two text steps below 180: 180 + 105.6 = 285.6.
        EXPECT_NEAR(t.front().punkte[0].y, 180 + 2 * d->schritt, 1e-9);
        EXPECT_EQ(d->seiten, 0);

        // The table starts three steps below the last line of text, framed, two heading rows.
        const double textEnde = t.back().punkte[0].y;
        const std::vector<Grundelement> r = Rechtecke(d->a);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_NEAR(r[0].punkte[0].y, textEnde + 3 * d->schritt, 1e-9);
        // The frame height covers the two heading rows plus one row per grid row, 56.64 each.
        EXPECT_NEAR(r[0].punkte[1].y - r[0].punkte[0].y, (2 + Gitterzeilen(d->liste)) * d->schritt2, 1e-9);
    }
}

TEST(DruckListe, LongTableGoesOnTheNextPage) {
    Konfig k = PlanarKonfig('v');
    k.StundenVon = 0;
    k.StundenBis = 24;
    k.StundenTakt = '4'; // six lines an hour: 145 lines in 37 rows
    const auto d = Drucken(k);
    ASSERT_EQ(Gitterzeilen(d->liste), 37);
    EXPECT_EQ(d->seiten, 1);

    const std::vector<Grundelement> vorher = Texte(d->a, 150, 0, d->umbruch);
    ASSERT_FALSE(vorher.empty());
    EXPECT_EQ(vorher.back().text, "Tabelle auf nächster Seite!");
    // The page-turn note stands two text steps below the line before it.
    EXPECT_NEAR(vorher.back().punkte[0].y, vorher[vorher.size() - 2].punkte[0].y + 2 * d->schritt, 1e-9);

    // The new page repeats the title and the latitude line; the table starts at 250.
    const Grundelement titel = d->a.Element(d->umbruch);
    EXPECT_EQ(titel.text, d->liste.titel);
    EXPECT_EQ(titel.punkte[0].y, 145);
    const std::vector<Grundelement> nachher = Texte(d->a, 150, d->umbruch, d->a.Anzahl());
    ASSERT_EQ(nachher.size(), 1u);
    EXPECT_EQ(nachher[0].text, d->block.at(1));
    EXPECT_EQ(nachher[0].punkte[0].y, 190);
    const std::vector<Grundelement> r = Rechtecke(d->a);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].punkte[0].y, 250);
    // 2 heading rows plus 37 grid rows make 39: 250 + 39 x 56.64 = 2458.96.
    EXPECT_NEAR(r[0].punkte[1].y, 250 + 39 * d->schritt2, 1e-9);
}

} // namespace
} // namespace umbrix
