// The Sawyer dial against the sun: the shadow of the pointer's tip lies G·cot(altitude) from the foot
// O, and the dial puts that point on the hour line of the time, the straight line through the centre
// C = (0, D) at α degrees an hour from the vertical. The altitude is computed here from declination
// and hour angle; below 29 degrees of latitude there is no dial.
#include "astro/zeitbasis.h"
#include "config/konfig.h"
#include "dials/quadrant/sawyer.h"
#include "plot/aufzeichnung.h"
#include "plot/hpgl.h"
#include "support/rueckfragen_attrappe.h"
#include "support/schattenorakel.h"
#include "support/sphaere.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <sstream>
#include <string>

namespace umbrix {
namespace {

using test::RueckfragenAttrappe;

using test::kRad;

using test::Hoehe;

struct Fall {
    const char* name;
    double breite;
    int art;
    double alpha;
    double zentrum;
    double zeiger;
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

class SawyerPhysik : public ::testing::TestWithParam<Fall> {};

TEST_P(SawyerPhysik, SchattenspitzeLiegtAufDerStundenlinie) {
    const Fall& f = GetParam();
    Konfig k = KonfigStart();
    k.Uhrtyp = 'w';
    k.Breite = f.breite;
    k.Laenge = -13.4;
    k.Zonenmeridian = -15;
    k.SawyerArt = f.art;
    k.StundenlinienWinkel = f.alpha;
    k.DatumslinienZentrum = f.zentrum;
    k.Gnomonhoehe = f.zeiger;
    k.ZylStundenTakt = '1';
    k.Zoom = 1;
    RueckfragenAttrappe rf;
    Punktliste liste;
    ASSERT_TRUE(SawyerPunkte(k, liste, rf));
    const double c = f.art == 1 ? (k.Zonenmeridian - k.Laenge) / 15 : 0;
    int geprueft = 0;
    for (const orakel::Listenzeile& z : orakel::ListeLesen(liste.Text())) {
        if (z.familie != "hour") {
            continue;
        }
        ASSERT_TRUE(z.zeit && z.deklination);
        // Apparent local time of the point: the zone's shift, or the equation of time of its day.
        double t = *z.zeit - 12 + c;
        if (f.art >= 2) {
            ASSERT_TRUE(z.tag.has_value());
            t += DeklinationUndZeitgleichung(k.Jahr, Tageswert(*z.tag, 12, k.Zonenmeridian)).zeitgleichung /
                 15;
        }
        const double a = Hoehe(f.breite, *z.deklination, 15 * t);
        ASSERT_GT(a, 0) << z.beschriftung;
        const double schatten = f.zeiger / std::tan(a * kRad);
        EXPECT_NEAR(std::hypot(z.x, z.y), schatten, 1e-3 * schatten)
            << z.beschriftung << " decl " << *z.deklination;
        // On the line through C turned α·t from the vertical.
        const double w = f.alpha * t * kRad;
        EXPECT_NEAR(z.x * std::cos(w) + (z.y - f.zentrum) * std::sin(w), 0, 1e-3 * schatten)
            << z.beschriftung << " decl " << *z.deklination;
        ++geprueft;
    }
    EXPECT_GT(geprueft, 20);
}

INSTANTIATE_TEST_SUITE_P(Faelle, SawyerPhysik,
                         ::testing::Values(Fall{"WahreOrtszeit", 48, 0, 5, 90, 35},
                                           Fall{"Zonenzeit", 52.5, 1, 8, 40, 50},
                                           Fall{"HorizontalGleich", 40, 0, 15, 0, 35},
                                           Fall{"MittlereZeitSchleifen", 47, 2, 5, 90, 35},
                                           Fall{"MittlereZeitGerade", 47, 3, 5, 90, 35},
                                           Fall{"Sued", -38, 0, 5, 90, 35}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SawyerBreite, UnterNeunundzwanzigGradNurText) {
    for (const double breite : {28.99, -28.99, 0.0, 23.4}) {
        Konfig k = KonfigStart();
        k.Uhrtyp = 'w';
        k.Breite = breite;
        RueckfragenAttrappe rf;
        Punktliste liste;
        EXPECT_FALSE(SawyerPunkte(k, liste, rf));
        std::ostringstream aus;
        HpglStrom strom(aus, 1);
        EXPECT_FALSE(SawyerPlot(k, strom, 1600, 1100));
        EXPECT_EQ(aus.str().find("PD"), std::string::npos);
        Aufzeichnung f(1600, 1100);
        SawyerZeichnen(k, f);
        bool hinweis = false;
        for (const Grundelement& e : f.Elemente()) {
            hinweis = hinweis || e.text.find("29 Grad") != std::string_view::npos;
        }
        EXPECT_TRUE(hinweis) << breite;
    }
}

TEST(SawyerZeichnung, MangelhafteKonstruktionWirdGemeldet) {
    // A centre far above O with a wide fan: the summer shadows cannot reach the outer hour lines.
    Konfig k = KonfigStart();
    k.Uhrtyp = 'w';
    k.Breite = 50;
    k.DatumslinienZentrum = 900;
    k.StundenlinienWinkel = 15;
    k.Sprache = 2;
    Aufzeichnung f(1600, 1100);
    SawyerZeichnen(k, f);
    bool meldung = false;
    for (const Grundelement& e : f.Elemente()) {
        meldung = meldung || e.text == "Please change input values. Fragmentary construction!";
    }
    EXPECT_TRUE(meldung);
    k.DatumslinienZentrum = 0;
    Aufzeichnung g(1600, 1100);
    SawyerZeichnen(k, g);
    for (const Grundelement& e : g.Elemente()) {
        EXPECT_NE(e.text, "Please change input values. Fragmentary construction!");
    }
}

TEST(SawyerPlotdatei, ZeichenAlsStricheUndRahmen) {
    Konfig k = KonfigStart();
    k.Uhrtyp = 'w';
    k.Breite = 48;
    std::ostringstream aus;
    HpglStrom strom(aus, 1);
    ASSERT_TRUE(SawyerPlot(k, strom, 1600, 1100));
    const std::string s = aus.str();
    EXPECT_EQ(s.rfind("IN;VS 1;PA;IW 0 0 16400 10480;PU 0 0;EA 16400 10480;;SP 4;PU 0 0;", 0), 0u);
    EXPECT_EQ(s.find(";SA"), std::string::npos); // the zodiac signs are drawn as strokes
    EXPECT_NE(s.find("CI "), std::string::npos);
    EXPECT_EQ(s.substr(s.size() - 7), ";IW;IN;");
}

// A line that runs off the sheet carries its hour numbers to where it leaves it, not to its end
// far beyond the page (at 34 S the default dial's lines reach metres away).
TEST(SawyerPlotdatei, HourNumbersStayOnThePage) {
    for (const double breite : {48.0, -34.0, 65.0}) {
        Konfig k = KonfigStart();
        k.Uhrtyp = 'w';
        k.Breite = breite;
        std::ostringstream aus;
        HpglStrom strom(aus, 1);
        ASSERT_TRUE(SawyerPlot(k, strom, 1600, 1100));
        const std::string s = aus.str();
        int zahlen = 0;
        // Every label: "PU x y" and then, after the size and direction, "LB" text.
        for (std::size_t lb = s.find(";LB"); lb != std::string::npos; lb = s.find(";LB", lb + 3)) {
            const std::size_t pu = s.rfind(";PU ", lb);
            ASSERT_NE(pu, std::string::npos);
            std::istringstream ein(s.substr(pu + 4, s.find(';', pu + 1) - pu - 4));
            double x = 0, y = 0;
            ASSERT_TRUE(ein >> x >> y) << s.substr(pu, 40);
            const std::string text = s.substr(lb + 3, s.find('\x03', lb) - lb - 3);
            EXPECT_TRUE(x >= 0 && x <= 16400 && y >= 0 && y <= 10480)
                << breite << ": \"" << text << "\" at (" << x << ", " << y << ")";
            zahlen += text.find_first_not_of("0123456789") == std::string::npos;
        }
        EXPECT_GT(zahlen, 8) << breite;
    }
}

} // namespace
} // namespace umbrix
