// The Habermel altitude dials against the sun. Dial I: a gnomon L long stands out of a vertical face
// that is turned about the vertical; for a sun of altitude a the tip's shadow falls on a point (x, y)
// of the face (foot at the origin, y up) exactly when sqrt(x² + L²)·tan a = -y, and the dial must put
// the point of each hour on the date circle of the day, the circle through the common point
// (0, L·tan(90 - φ - ε)) and the day's noon shadow (0, -L·tan(90 - φ + δ)). Dial II: the shadow of the
// day's date line turned straight down falls L·tan a from the centre, so the hour's point lies at
// that distance on the date line, at the angle θ of the sun's longitude: sin δ = sin ε·sin θ. The
// altitude is computed here from declination and hour angle.
#include "astro/zeitbasis.h"
#include "config/konfig.h"
#include "config/uhrtypwahl.h"
#include "dials/konstruktionen.h"
#include "dials/quadrant/habermel.h"
#include "dials/quadrant/habermel_linien.h"
#include "plot/aufzeichnung.h"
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
    int art;
    double breite;
    double durchmesser;
    bool zonenzeit;
    bool mittlereZeit;
    char takt;
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

Konfig Uhr(const Fall& f) {
    Konfig k = KonfigStart();
    k.Uhrtyp = 'q';
    k.Quadrantart = f.art;
    k.Breite = f.breite;
    k.Laenge = -13.4;
    k.Zonenmeridian = -15;
    k.Ekliptikschiefe = 23.44;
    k.Scheibendurchmesser = f.durchmesser;
    k.HabermelZeiger = HabermelZeigerAusDurchmesser(f.durchmesser, f.art, f.breite, k.Ekliptikschiefe);
    k.Zonenzeit = f.zonenzeit;
    k.MitZeitgleichung = f.mittlereZeit;
    k.ZylStundenTakt = f.takt;
    return k;
}

class HabermelPhysik : public ::testing::TestWithParam<Fall> {};

TEST_P(HabermelPhysik, SchattenDerSpitzeLiegtAufDemDatumUndDerStunde) {
    const Fall& f = GetParam();
    const Konfig k = Uhr(f);
    const double l = k.HabermelZeiger;
    const double e = k.Ekliptikschiefe;
    RueckfragenAttrappe rf;
    Punktliste liste;
    ASSERT_TRUE(HabermelPunkte(k, liste, rf));
    EXPECT_TRUE(rf.meldungen.empty());
    int geprueft = 0;
    for (const orakel::Listenzeile& z : orakel::ListeLesen(liste.Text())) {
        if (z.familie != "hour") {
            continue;
        }
        ASSERT_TRUE(z.zeit && z.tag && z.deklination);
        // Local apparent time of the point: the zone's shift, or the equation of time of its day.
        double t = 15 * (*z.zeit - 12);
        if (f.zonenzeit) {
            t += k.Zonenmeridian - k.Laenge;
        } else if (f.mittlereZeit) {
            // The equation of time of that moment (local mean time: the zone time of the site's meridian).
            t += DeklinationUndZeitgleichung(k.Jahr, Tageswert(*z.tag, *z.zeit, k.Laenge)).zeitgleichung;
        }
        const double a = Hoehe(f.breite, *z.deklination, t);
        const double tol = 1e-3 * std::max(1.0, std::hypot(z.x, z.y));
        if (f.art == 1) {
            if (a < 0) {
                // Just below the horizon the curve runs on along the foot level.
                EXPECT_NEAR(z.y, 0, 1e-3) << z.beschriftung;
                EXPECT_GT(a, -3.01) << z.beschriftung;
                continue;
            }
            // On the day's date circle...
            const double d0 = l * std::tan((90 - f.breite - e) * kRad);
            const double dd = l * std::tan((90 - f.breite + *z.deklination) * kRad);
            const double r = (d0 + dd) / 2;
            EXPECT_NEAR(std::hypot(z.x, z.y - (d0 - r)), r, tol)
                << z.beschriftung << " decl " << *z.deklination;
            // ...where the tip's shadow falls for the sun's altitude, on the side away from the sun.
            EXPECT_NEAR(std::hypot(z.x, l) * std::tan(a * kRad), -z.y, tol)
                << z.beschriftung << " decl " << *z.deklination;
        } else {
            ASSERT_GT(a, 1) << z.beschriftung;
            EXPECT_NEAR(std::hypot(z.x, z.y), l * std::tan(a * kRad), tol) << z.beschriftung;
            const double theta = std::atan2(z.y, z.x);
            // The list keeps micrometres, so the angle is known to 1e-3/r.
            EXPECT_NEAR(std::asin(std::sin(e * kRad) * std::sin(theta)) / kRad, *z.deklination,
                        1e-4 + e * 1e-3 / std::hypot(z.x, z.y))
                << z.beschriftung;
        }
        if (std::fabs(std::remainder(t, 360.0)) > 1 && std::fabs(z.x) > 1e-3 && f.art == 1) {
            EXPECT_EQ(z.x < 0, std::remainder(t, 360.0) < 0)
                << "morning shadows fall left " << z.beschriftung;
        }
        ++geprueft;
    }
    EXPECT_GT(geprueft, 200);
}

INSTANTIATE_TEST_SUITE_P(Faelle, HabermelPhysik,
                         ::testing::Values(Fall{"EinsWahreOrtszeit", 1, 47, 120, false, false, '0'},
                                           Fall{"EinsZonenzeit", 1, 52.5, 200, true, false, '3'},
                                           Fall{"EinsMittlereZeit", 1, 40, 30, false, true, '1'},
                                           Fall{"EinsNaheDemPolarkreis", 1, 65, 150, false, false, '0'},
                                           Fall{"ZweiWahreOrtszeit", 2, 47, 120, false, false, '1'},
                                           Fall{"ZweiMittlereZeit", 2, 35, 80, false, true, '0'},
                                           Fall{"ZweiPolnah", 2, 80, 200, true, false, '0'}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HabermelTabellen, DatumskreiseDurchGemeinsamenPunktUndMittag) {
    Konfig k = KonfigStart();
    k.Breite = 47;
    k.Ekliptikschiefe = 23.44;
    const double l = HabermelZeigerAusDurchmesser(120, 1, 47, 23.44);
    EXPECT_NEAR(l, 105 / (std::tan(66.44 * kRad) + std::tan(19.56 * kRad)), 1e-9);
    EXPECT_NEAR(l, 39.6, 0.05);
    const habermel::Tabellen t = habermel::TabellenBilden(k, l);
    EXPECT_NEAR(2 * t.b[36], 105, 1e-9) << "the largest circle has the diameter D - 15";
    for (int c = 0; c <= 36; ++c) {
        const auto n = static_cast<std::size_t>(c);
        EXPECT_NEAR(t.Mitte(c) + t.b[n], t.d[0], 1e-9) << c;
        EXPECT_NEAR(t.Mitte(c) - t.b[n], -t.d[n], 1e-9) << c;
    }
    EXPECT_DOUBLE_EQ(t.s[50], t.s[22]) << "row 50 lies on the circle of row 22";
}

TEST(HabermelTabellen, MittagskurveIstDerMeridian) {
    Konfig k = Uhr({"", 1, 47, 120, false, false, '0'});
    const habermel::Tabellen t = habermel::TabellenBilden(k, k.HabermelZeiger);
    for (const habermel::Stundenkurve& kurve : habermel::KurvenI(k, t)) {
        if (kurve.zeit != 12) {
            continue;
        }
        ASSERT_EQ(kurve.zuege.size(), 1u);
        for (const auto& p : kurve.zuege[0]) {
            EXPECT_NEAR(p.p.x, 0, 1e-4); // q comes out of a difference of squares
            const std::size_t zeile = static_cast<std::size_t>(p.zeile <= 36 ? p.zeile : 72 - p.zeile);
            EXPECT_NEAR(p.p.y, -t.d[zeile], 1e-6);
        }
        return;
    }
    FAIL() << "no noon curve";
}

bool Gezeichnet(const Aufzeichnung& f) {
    for (const Grundelement& e : f.Elemente()) {
        if (e.form == Grundform::Polylinie || e.form == Grundform::Ellipse) {
            return true;
        }
    }
    return false;
}

// A site the dial is not built for: the message as a question box with the Attention caption, and
// neither lines on the screen nor pen strokes in the plot file nor points.
TEST(HabermelBreite, NurMeldungWoDieUhrNichtGebautWird) {
    struct Ort {
        int art;
        double breite;
        const char* text;
    };
    const char* sueden = "Die Berechnung erfolgt nur für nördliche Geogr. Breiten";
    for (const Ort& o :
         {Ort{1, -47, sueden}, Ort{2, -0.01, sueden}, Ort{1, -89, sueden}, Ort{1, 0, "zwischen"},
          Ort{1, 23.4, "zwischen"}, Ort{1, 66.5, "zwischen"}, Ort{1, 89, "zwischen"}, Ort{2, 23.4, "über"}}) {
        Konfig k = Uhr({"", o.art, 47, 120, false, false, '0'});
        k.Breite = o.breite;
        RueckfragenAttrappe rf;
        Aufzeichnung f(1600, 1100);
        HabermelZeichnen(k, f, rf);
        EXPECT_FALSE(Gezeichnet(f)) << o.breite;
        ASSERT_EQ(rf.meldungen.size(), 1u) << o.breite;
        EXPECT_NE(rf.meldungen[0].text.find(o.text), std::string::npos) << rf.meldungen[0].text;
        EXPECT_EQ(rf.meldungen[0].titel, Titel::Achtung);
        EXPECT_EQ(rf.meldungen[0].symbol, Symbol::Frage);
        std::ostringstream aus;
        HpglStrom strom(aus, 1);
        EXPECT_FALSE(HabermelPlot(k, strom, rf));
        EXPECT_EQ(aus.str().find("PD"), std::string::npos);
        Punktliste liste;
        EXPECT_FALSE(HabermelPunkte(k, liste, rf));
        EXPECT_EQ(liste.Anzahl(), 0u);
    }
}

TEST(HabermelBreite, ZweiteUhrBisNaheDemPol) {
    for (const double breite : {66.5, 89.0}) {
        Konfig k = Uhr({"", 2, breite, 120, false, false, '0'});
        RueckfragenAttrappe rf;
        Aufzeichnung f(1600, 1100);
        HabermelZeichnen(k, f, rf);
        EXPECT_TRUE(Gezeichnet(f)) << breite;
        EXPECT_TRUE(rf.meldungen.empty());
    }
}

// On the screen the date circles between the zodiac boundaries are arcs below the foot level: both
// ends of every arc on one horizontal line, the arc's middle below it.
TEST(HabermelZeichnung, ZwischenkreiseAlsBoegenUnterDemFuss) {
    Konfig k = Uhr({"", 1, 50, 160, false, false, '0'});
    k.Datumslinienwahl = '2';
    RueckfragenAttrappe rf;
    Aufzeichnung f(1600, 1100);
    HabermelZeichnen(k, f, rf);
    int boegen = 0;
    double fuss = 0;
    for (const Grundelement& e : f.Elemente()) {
        if (e.form != Grundform::Bogen) {
            continue;
        }
        const Punkt a = e.punkte[0], b = e.punkte[1];
        const double cx = (a.x + b.x) / 2, cy = (a.y + b.y) / 2, r = std::fabs(b.x - a.x) / 2;
        const auto y = [&](double w) { return cy - r * std::sin(w * kRad); };
        const double y1 = y(e.winkel1), y2 = y(e.winkel1 + e.winkel2);
        EXPECT_NEAR(y1, y2, 1e-6);
        if (boegen++ == 0) {
            fuss = y1;
        }
        EXPECT_NEAR(y1, fuss, 1e-6) << "every arc ends on the foot level";
        EXPECT_GT(y(e.winkel1 + e.winkel2 / 2), fuss + r / 2) << "the arc runs below it";
        EXPECT_GT(cx, 0);
    }
    EXPECT_EQ(boegen, 12) << "two circles between each pair of zodiac boundaries";
}

TEST(HabermelPlotdatei, KreiseImFensterUnterDemFussUndZeichensatz) {
    for (const int faktor : {1, 25}) {
        Konfig k = Uhr({"", 1, 47, 120, false, false, '0'});
        std::ostringstream aus;
        HpglStrom strom(aus, faktor);
        RueckfragenAttrappe rf;
        ASSERT_TRUE(HabermelPlot(k, strom, rf));
        const std::string s = aus.str();
        const std::string w = std::to_string(16157 * faktor) + " " + std::to_string(11038 * faktor);
        EXPECT_EQ(s.rfind("IN;VS 1;PA;IW 0 0 " + w + ";PU 0 0;EA " + w + ";", 0), 0u);
        // The date circles are clipped at the foot level, then the window is the page again.
        const std::size_t fenster = s.find(";IW 0 0 " + std::to_string(16157 * faktor) + " ", 10);
        ASSERT_NE(fenster, std::string::npos);
        EXPECT_LT(fenster, s.find(";CI "));
        EXPECT_NE(s.find(";IW 0 0 " + w, fenster + 5), std::string::npos);
        EXPECT_EQ(s.find(";SA"), std::string::npos) << "zodiac signs are drawn as strokes";
        EXPECT_EQ(s.find("nan"), std::string::npos);
        EXPECT_EQ(s.substr(s.size() - 7), ";IW;IN;");
    }
}

TEST(HabermelKonstruktion, BeideUnterartenSindZeichenbar) {
    Konfig k = KonfigStart();
    k.Uhrtyp = 'q';
    for (const int art : {1, 2}) {
        k.Quadrantart = art;
        EXPECT_TRUE(Zeichenbar(k)) << art;
    }
    k.Quadrantart = 3;
    EXPECT_FALSE(Zeichenbar(k));
}

} // namespace
} // namespace umbrix
