// The quadrant dial: which hours it shows, where it refuses, its zodiac legend and its plot file (its
// points against the sun are in quadrant_physik_test.cpp).
#include "config/konfig.h"
#include "dials/quadrant/quadrant.h"
#include "dials/quadrant/tierkreislegende.h"
#include "plot/aufzeichnung.h"
#include "support/rueckfragen_attrappe.h"
#include "support/schattenorakel.h"

#include <cmath>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace umbrix {
namespace {

using test::RueckfragenAttrappe;

// With zone time the hours 8 to 18 are asked for, but every listed hour row must be 12 or later:
// of the two sides of noon, 12 to 18 (six hours) is longer than 8 to 12 (four).
TEST(QuadrantStunden, ZonenzeitBehaeltDieLaengereSeite) {
    Konfig k = KonfigStart();
    k.Uhrtyp = 'q';
    k.Breite = 48;
    k.Zonenzeit = true;
    k.ZylStundeVon = 8;
    k.ZylStundeBis = 18;
    RueckfragenAttrappe rf;
    Punktliste liste;
    ASSERT_TRUE(QuadrantPunkte(k, liste, rf));
    for (const orakel::Listenzeile& z : orakel::ListeLesen(liste.Text())) {
        if (z.familie == "hour") {
            // An hour row is expected to carry its time; the optional is dereferenced unchecked.
            EXPECT_GE(*z.zeit, 12) << z.beschriftung;
        }
    }
}

TEST(QuadrantBreite, TemporalstundenJenseitsFuenfundsechzigGrad) {
    // Beyond 65 degrees on either side, temporal hour lines make the point list fail, and the
    // drawing must say why.
    for (const double breite : {65.5, -66.5, 89.0}) {
        Konfig k = KonfigStart();
        k.Uhrtyp = 'q';
        k.Breite = breite;
        k.HoehenTemporallinien = true;
        RueckfragenAttrappe rf;
        Punktliste liste;
        EXPECT_FALSE(QuadrantPunkte(k, liste, rf)) << breite;
        // The drawing is still made after the refusal; it must hold the notice text in place of
        // the dial.
        Aufzeichnung f(1600, 1100);
        QuadrantZeichnen(k, f);
        bool hinweis = false;
        for (const Grundelement& e : f.Elemente()) {
            hinweis = hinweis || e.text == "Temporalstunden sind in dieser geogr. Breite nicht möglich!";
        }
        EXPECT_TRUE(hinweis) << breite;
    }
}

TEST(Tierkreislegende, ZwoelfZeilenVomWidderBisZuDenFischen) {
    Konfig k = KonfigStart();
    // Language 1 gives the German names and 2 the English; the symbols and dates are the same in
    // both.
    for (const int sprache : {1, 2}) {
        k.Sprache = sprache;
        Aufzeichnung f(800, 800);
        Tierkreislegende(k, f, {10, 20}, 12);
        std::vector<std::string> texte;
        for (const Grundelement& e : f.Elemente()) {
            texte.emplace_back(e.text);
        }
        // Each of the twelve signs gives three texts (symbol, name, starting date), so sign k sits
        // at 3k to 3k+2 and the last one, the Fishes, starts at 33.
        ASSERT_EQ(texte.size(), 36u);
        EXPECT_EQ(texte[0], "\u2648");
        EXPECT_EQ(texte[1], sprache == 1 ? "= Widder" : "= Ram");
        EXPECT_EQ(texte[2], "  (21.Mar -)");
        EXPECT_EQ(texte[33], "\u2653");
        EXPECT_EQ(texte[34], sprache == 1 ? "= Fische" : "= Fishes");
        EXPECT_EQ(texte[35], "  (19.Feb -)");
        // The first row's symbol sits 1.15 * (2 - 0.7) font heights below the top (its baseline).
        EXPECT_NEAR(f.Element(0).punkte[0].y + 12, 20 + 12 * 1.15 * 1.3, 1e-9);
    }
}

TEST(QuadrantPlotdatei, ZweiViertelUndTexte) {
    Konfig k = KonfigStart();
    k.Uhrtyp = 'q';
    k.Breite = 48;
    k.ZylStundeVon = 8;
    k.ZylStundeBis = 16;
    std::ostringstream aus;
    HpglStrom strom(aus, 1);
    QuadrantPlot(k, strom);
    const std::string s = aus.str();
    EXPECT_EQ(s.rfind("IN;VS 1;PA;", 0), 0u);
    EXPECT_NE(s.find(";PU 6180 10850;SP 4;SI 0.3,0.45;LB QUADRANT - SONNENUHR\x03"), std::string::npos);
    EXPECT_NE(s.find(", 21.6.-21.12., "), std::string::npos);
    std::size_t fenster = 0;
    // Each quarter of the dial is drawn inside its own input window, so exactly two window
    // commands are expected.
    for (std::size_t i = s.find(";IW "); i != std::string::npos; i = s.find(";IW ", i + 1)) {
        ++fenster;
    }
    EXPECT_EQ(fenster, 2u);
    // The file must end by putting the pen away and resetting the plotter.
    EXPECT_EQ(s.substr(s.size() - 9), ";SP 0;IN;");

    // Date scale 2 is set before the Gunter plot; its file must open with one window over the
    // whole 16400 by 11480 sheet.
    k.Datumsskala = 2;
    std::ostringstream gunter;
    HpglStrom g(gunter, 1);
    GunterPlot(k, g);
    EXPECT_EQ(gunter.str().rfind("IN;VS 1;PA;IW 0 0 16400 11480;", 0), 0u);
    EXPECT_NE(gunter.str().find("LB Gunter - Quadrant"), std::string::npos);
    EXPECT_EQ(gunter.str().find(";SA"), std::string::npos); // the legend's signs are drawn as strokes
}

} // namespace
} // namespace umbrix
