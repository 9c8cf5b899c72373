// The quadrant dial against the sun: the plumb line through a point of an hour curve makes the sun's
// altitude for that date and time with the vertical edge, and the point lies on the date circle of its
// day. Altitudes are computed here from declination and hour angle, for each date scale, temporal and
// zone time, at a northern and a southern site.
#include "astro/zeitbasis.h"
#include "config/konfig.h"
#include "dials/quadrant/listenzeilen.h"
#include "dials/quadrant/quadrant.h"
#include "dials/quadrant/tierkreislegende.h"
#include "plot/aufzeichnung.h"
#include "support/rueckfragen_attrappe.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <sstream>
#include <string>

namespace umbrix {
namespace {

using test::RueckfragenAttrappe;

constexpr double kRad = std::numbers::pi / 180;

double Hoehe(double phi, double delta, double stundenwinkel) {
    const double p = phi * kRad, d = delta * kRad, h = stundenwinkel * kRad;
    return std::asin(std::sin(p) * std::sin(d) + std::cos(p) * std::cos(d) * std::cos(h)) / kRad;
}

struct Fall {
    const char* name;
    double breite;
    int skala;
    bool temporal;
    bool zonenzeit;
    bool juniAussen;
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

class QuadrantPhysik : public ::testing::TestWithParam<Fall> {};

TEST_P(QuadrantPhysik, LotZeigtDieSonnenhoehe) {
    const Fall& f = GetParam();
    Konfig k = KonfigStart();
    k.Uhrtyp = 'q';
    k.Quadrantart = 0;
    k.Breite = f.breite;
    k.Laenge = -8.5;
    k.Zonenmeridian = -15;
    k.Datumsskala = f.skala;
    k.HoehenTemporallinien = f.temporal;
    k.HoehenTemporalVon = 1;
    k.HoehenTemporalBis = 11;
    k.Zonenzeit = f.zonenzeit;
    k.JuniAussen = f.juniAussen;
    k.ZylStundeVon = 6;
    k.ZylStundeBis = 18;
    k.ZylStundenTakt = '1';
    k.QuadrantGroesse = 150;
    RueckfragenAttrappe rf;
    Punktliste liste;
    ASSERT_TRUE(QuadrantPunkte(k, liste, rf));
    const double R = 150;
    const double eps = k.Ekliptikschiefe;
    int geprueft = 0;
    for (const test::Listenzeile& z : test::Listenzeilen(liste)) {
        if ((z.familie != "hour" && z.familie != "temporal") || z.x == 0) {
            continue; // points cut at the edge are interpolated
        }
        double h = 15 * (*z.zeit - 12);
        if (f.temporal) {
            const double h0 = std::acos(-std::tan(f.breite * kRad) * std::tan(z.deklination * kRad)) / kRad;
            h = (*z.zeit - 6) * h0 / 6;
        } else if (f.zonenzeit) {
            h += k.Zonenmeridian - k.Laenge;
        }
        const double soll = Hoehe(f.breite, z.deklination, h);
        EXPECT_NEAR(std::atan2(z.x, z.y) / kRad, soll, 0.02) << z.beschriftung << " day " << *z.tag;
        // The date circle of the day.
        double r = 0;
        if (f.skala == 0) {
            const double o = (*z.tag - TagImJahr(k.Jahr, 6, 21)) / 183.0;
            r = f.juniAussen ? R / 2 * (2 - o) : (o + 1) * R / 2;
        } else if (f.skala == 1) {
            r = ((z.deklination + eps) / (2 * eps) + 1) * R / 2;
        } else {
            r = (R - 13) * std::tan((90 - eps) / 2 * kRad) * std::tan((90 + z.deklination) / 2 * kRad);
        }
        EXPECT_NEAR(std::hypot(z.x, z.y), r, 0.01) << z.beschriftung << " day " << *z.tag;
        ++geprueft;
    }
    EXPECT_GT(geprueft, 50);
}

INSTANTIATE_TEST_SUITE_P(Faelle, QuadrantPhysik,
                         ::testing::Values(Fall{"Kalender", 48, 0, false, false, false},
                                           Fall{"KalenderJuniAussen", 48, 0, false, false, true},
                                           Fall{"Deklination", 52, 1, false, false, false},
                                           Fall{"Zonenzeit", 48, 0, false, true, false},
                                           Fall{"Temporal", 45, 0, true, false, false},
                                           Fall{"Gunter", 51.5, 2, false, false, false},
                                           Fall{"Sued", -35, 0, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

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
    for (const test::Listenzeile& z : test::Listenzeilen(liste)) {
        if (z.familie == "hour") {
            EXPECT_GE(*z.zeit, 12) << z.beschriftung;
        }
    }
}

TEST(QuadrantBreite, TemporalstundenJenseitsFuenfundsechzigGrad) {
    for (const double breite : {65.5, -66.5, 89.0}) {
        Konfig k = KonfigStart();
        k.Uhrtyp = 'q';
        k.Breite = breite;
        k.HoehenTemporallinien = true;
        RueckfragenAttrappe rf;
        Punktliste liste;
        EXPECT_FALSE(QuadrantPunkte(k, liste, rf)) << breite;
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
    for (const int sprache : {1, 2}) {
        k.Sprache = sprache;
        Aufzeichnung f(800, 800);
        Tierkreislegende(k, f, {10, 20}, 12);
        std::vector<std::string> texte;
        for (const Grundelement& e : f.Elemente()) {
            texte.emplace_back(e.text);
        }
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
    for (std::size_t i = s.find(";IW "); i != std::string::npos; i = s.find(";IW ", i + 1)) {
        ++fenster;
    }
    EXPECT_EQ(fenster, 2u);
    EXPECT_EQ(s.substr(s.size() - 9), ";SP 0;IN;");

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
