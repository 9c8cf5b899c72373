// The hat dial and the polar-style cylinder dial: their points against the sky (the sun's direction
// from spherical astronomy and the instrument's geometry, computed here independently of the
// construction code), and what their sheets and plot file show.
#include "config/konfig.h"
#include "dials/konstruktionen.h"
#include "dials/punktliste.h"
#include "dials/zylinder/zylinder_plot2.h"
#include "dials/zylinder/zylinder_testhilfe.h"
#include "lang/sprache.h"
#include "plot/aufzeichnung.h"
#include "plot/hpgl.h"
#include "support/rueckfragen_attrappe.h"
#include "support/schattenorakel.h"
#include "support/sphaere.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace umbrix {
namespace {

using test::kRad;

using Zeile = orakel::Listenzeile;

// The sun seen from latitude phi: altitude and azimuth (from south, west positive), degrees, from
// the horizon components of its unit vector.
struct Himmel {
    double hoehe;
    double azimut;
};
Himmel Sonne(double delta, double stundenwinkel, double phi) {
    const double d = delta * kRad;
    const double h = stundenwinkel * kRad;
    const double p = phi * kRad;
    const double oben = std::sin(p) * std::sin(d) + std::cos(p) * std::cos(d) * std::cos(h);
    const double west = std::cos(d) * std::sin(h);
    const double sued = std::sin(p) * std::cos(d) * std::cos(h) - std::cos(p) * std::sin(d);
    return {std::asin(oben) / kRad, std::atan2(west, sued) / kRad};
}

// Hour angle of a point from its line's time system.
double Stundenwinkel(const Zeile& z, const Konfig& k) {
    using orakel::Tagesstunden;
    for (const auto& [familie, art] :
         {std::pair{"temporal", Tagesstunden::Temporal}, std::pair{"babylonian", Tagesstunden::Babylonisch},
          std::pair{"italian", Tagesstunden::Italienisch}}) {
        if (z.familie == familie) {
            return orakel::StundenwinkelDerTagesstunde(art, *z.zeit, *z.deklination, k.Breite);
        }
    }
    if (z.familie == "date") {
        return 15 * (*z.zeit - 12);
    }
    const double versatz = k.Ortszeitanzeige ? 0 : k.Zonenmeridian - k.Laenge;
    return 15 * (*z.zeit - 12) + versatz;
}

struct Fall {
    const char* name;
    int art;
    double breite;
    double abweichung;
    double radius;
    double zeiger;
    bool ortszeit;
};

Konfig FallKonfig(const Fall& f) {
    Konfig k = KonfigStart();
    k.Uhrtyp = 'z';
    k.Zylinderart = f.art;
    k.Breite = f.breite;
    k.Laenge = -9.6;
    k.Zonenmeridian = -15;
    k.Ortszeitanzeige = f.ortszeit;
    k.MitZeitgleichung = false;
    k.StundenAn = true;
    k.TemporalAn = true;
    k.BabylonAn = k.ItalienAn = true;
    k.ZylStundeVon = 5;
    k.ZylStundeBis = 19;
    k.ZylStundenTakt = '1';
    k.HoehenTemporalVon = 0;
    k.HoehenTemporalBis = 12;
    k.Zoom = 1;
    k.ZylZeigerlaenge = static_cast<int>(f.zeiger);
    k.Zylinderzeiger = f.zeiger;
    k.Zylinderradius = f.radius;
    SetzeWandabweichung(k, f.abweichung);
    return k;
}

class HutPolstabPhysik : public testing::TestWithParam<Fall> {};

TEST_P(HutPolstabPhysik, PointsLieWhereTheShadowFalls) {
    const Fall& f = GetParam();
    const Konfig k = FallKonfig(f);
    const Konstruktion* c = KonstruktionFuer(k);
    ASSERT_NE(c, nullptr);
    Punktliste liste;
    test::RueckfragenAttrappe r;
    ASSERT_TRUE(c->punkte(k, {}, liste, r));
    int geprueft = 0;
    std::vector<std::string> familien;
    for (const Zeile& z : orakel::ListeLesen(liste.Text())) {
        if (!z.deklination || !z.zeit) {
            continue;
        }
        SCOPED_TRACE(z.familie + " time " + std::to_string(*z.zeit) + " decl " +
                     std::to_string(*z.deklination));
        const Himmel s = Sonne(*z.deklination, Stundenwinkel(z, k), k.Breite);
        if (f.art == 1) {
            // The brim's shadow on the wall line that faces the sun, g*tan(a) deep; that line's
            // azimuth along the unrolled wall, south (north) in the middle and west to the left
            // (right) at northern (southern) sites.
            ASSERT_GT(s.hoehe, -1e-9); // temporal hours 0 and 12 lie on the horizon
            double e = -s.azimut;
            if (k.Breite < 0) {
                e = s.azimut >= 0 ? 180 - s.azimut : -s.azimut - 180;
            }
            EXPECT_NEAR(z.x, e * k.ZylSkalenlaenge / 360.0, 0.002 + 1e-5 * std::fabs(z.x));
            EXPECT_NEAR(z.y, f.zeiger * std::tan(s.hoehe * kRad), 0.002 + 1e-5 * z.y);
        } else {
            // The ray from the sun through the tip, followed to the post: in the horizontal plane
            // (west, south) the tip stands at (r + g) in direction D; the shadow point Q is the first
            // point of the post's circle on the ray T - mu*k.
            const double r0 = f.radius;
            const double D = f.abweichung * kRad;
            const double K = s.azimut * kRad;
            const double tw = (r0 + f.zeiger) * std::sin(D);
            const double ts = (r0 + f.zeiger) * std::cos(D);
            const double kw = std::sin(K);
            const double ks = std::cos(K);
            const double tk = tw * kw + ts * ks;
            const double disk = tk * tk - ((r0 + f.zeiger) * (r0 + f.zeiger) - r0 * r0);
            ASSERT_GE(disk, 0);
            const double mu = tk - std::sqrt(disk);
            ASSERT_GT(mu, 0);
            const double qw = tw - mu * kw;
            const double qs = ts - mu * ks;
            // Arc length from the foot, positive to the right of a viewer outside facing the tip.
            const double winkel =
                std::atan2(-qw * std::cos(D) + qs * std::sin(D), qw * std::sin(D) + qs * std::cos(D));
            // The list's declination and time have four decimals; near the edge of the reach the
            // shadow moves fast with them.
            EXPECT_NEAR(z.x, r0 * winkel, 0.01 + 1e-4 * std::fabs(z.x));
            EXPECT_NEAR(z.y, mu * std::tan(s.hoehe * kRad), 0.01 + 1e-4 * std::fabs(z.y));
            if (z.familie != "hour") {
                // Only the style's own line reaches where the sun never is.
                EXPECT_GT(s.hoehe, -1e-9);
            }
        }
        if (std::find(familien.begin(), familien.end(), z.familie) == familien.end()) {
            familien.push_back(z.familie);
        }
        ++geprueft;
    }
    EXPECT_GT(geprueft, 200);
    for (const char* fam : {"hour", "temporal", "date", "babylonian", "italian"}) {
        EXPECT_NE(std::find(familien.begin(), familien.end(), fam), familien.end()) << fam;
    }
}

INSTANTIATE_TEST_SUITE_P(Orte, HutPolstabPhysik,
                         testing::Values(Fall{"HutNordOrtszeit", 1, 47.25, 0, 0, 70, true},
                                         Fall{"HutNordZonenzeit", 1, 52.5, 0, 0, 40, false},
                                         Fall{"HutSued", 1, -33.9, 0, 0, 70, true},
                                         Fall{"HutTropen", 1, 10, 0, 0, 20, true},
                                         Fall{"PolstabNordSueden", 2, 47.25, 0, 250, 51, true},
                                         Fall{"PolstabNordSuedwest", 2, 47.25, 35, 120, 60, false},
                                         Fall{"PolstabSuedNorden", 2, -33.9, 180, 250, 51, true},
                                         Fall{"PolstabSuedNordnordwest", 2, -33.9, 150, 80, 30, true}),
                         [](const testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

// With the equation of time the hat dial draws one figure-eight of mean time per hour: listed as
// "mean", each point where the brim's shadow falls for the almanac's sun of that day and clock time.
TEST(Hutuhr, MeanTimeFigureEightsFollowTheAlmanac) {
    for (const bool mittlereOrtszeit : {true, false}) {
        Konfig k = FallKonfig({"", 1, -33.9, 0, 0, 70, true});
        k.Laenge = -151.2;
        k.Zonenmeridian = -150;
        k.StundenAn = k.TemporalAn = k.BabylonAn = k.ItalienAn = false;
        k.MitZeitgleichung = true;
        k.MittlereOrtszeit = mittlereOrtszeit;
        k.ZglVon = 8;
        k.ZglBis = 16;
        Punktliste liste;
        test::RueckfragenAttrappe r;
        ASSERT_TRUE(KonstruktionFuer(k)->punkte(k, {}, liste, r));
        const orakel::Ort ort{k.Breite, k.Laenge, k.Zonenmeridian};
        const orakel::Uhrzeit uhr =
            mittlereOrtszeit ? orakel::Uhrzeit::MittlereOrtszeit : orakel::Uhrzeit::Zonenzeit;
        int mittel = 0;
        for (const orakel::Listenzeile& z : orakel::ListeLesen(liste.Text())) {
            if (z.familie == "date") {
                continue;
            }
            ASSERT_EQ(z.familie, "mean");
            ASSERT_TRUE(z.tag && z.zeit);
            const orakel::V3 s = orakel::SonnenrichtungZur(ort, k.Jahr, *z.tag, uhr, *z.zeit);
            const double hoehe = std::asin(s.z) / orakel::kGrad;
            const double azimut = orakel::Azimut(s);
            // Southern site: north in the middle, west to the right.
            const double e = azimut >= 0 ? 180 - azimut : -azimut - 180;
            SCOPED_TRACE("day " + std::to_string(*z.tag) + " at " + std::to_string(*z.zeit));
            // Compared as angles on the sky: near the zenith the shadow depth g*tan(a) runs fast.
            EXPECT_NEAR(z.x * 360.0 / k.ZylSkalenlaenge, e, 0.01 / std::cos(hoehe * kRad));
            EXPECT_NEAR(std::atan(z.y / 70) / kRad, hoehe, 0.01);
            ++mittel;
        }
        EXPECT_GT(mittel, 500);
    }
}

Konfig Dial(int art) {
    return FallKonfig({"", art, 47.25, 0, 250, 51, true});
}

using test::Enthaelt;
using test::Texte;

TEST(Hutuhr, AzimuthLabelsPutTheMeridianInTheMiddle) {
    for (const double breite : {47.0, -35.0}) {
        Konfig k = Dial(1);
        k.Breite = breite;
        Aufzeichnung a(1400, 900);
        test::RueckfragenAttrappe r;
        KonstruktionFuer(k)->zeichnen(k, a, r, nullptr);
        // The labels of the azimuth scale stand left to right in one row above the frame.
        std::vector<std::pair<double, std::string>> reihe;
        double zeileY = 1e9;
        for (const Grundelement& e : a.Elemente()) {
            if (e.form == Grundform::Text && !e.punkte.empty()) {
                zeileY = std::min(zeileY, e.punkte[0].y);
            }
        }
        for (const Grundelement& e : a.Elemente()) {
            if (e.form == Grundform::Text && !e.punkte.empty() && e.punkte[0].y == zeileY) {
                reihe.emplace_back(e.punkte[0].x, std::string(e.text));
            }
        }
        std::sort(reihe.begin(), reihe.end());
        ASSERT_EQ(reihe.size(), 19u) << breite;
        const std::string mitte = breite > 0 ? "0" : "180";
        EXPECT_EQ(reihe[9].second, mitte);
        EXPECT_EQ(std::abs(std::stoi(reihe.front().second)), breite > 0 ? 180 : 0);
        // West (positive azimuth) lies left of the middle in the north, right of it in the south.
        EXPECT_EQ(std::stoi(reihe[8].second) > 0, breite > 0) << reihe[8].second;
    }
}

TEST(Hutuhr, WideCircumferenceIsDrawnAt300WithARedNoteButLabelledAsEntered) {
    Konfig k = Dial(1);
    k.ZylSkalenlaenge = 301;
    Aufzeichnung a(1400, 900);
    test::RueckfragenAttrappe r;
    KonstruktionFuer(k)->zeichnen(k, a, r, nullptr);
    const std::vector<std::string> t = Texte(a);
    EXPECT_TRUE(Enthaelt(t, "horizontale Monatsachse zu groß, wurde verkleinert"));
    EXPECT_TRUE(Enthaelt(t, "Umfang des Zylinders  =   301 mm"));
    EXPECT_TRUE(Enthaelt(t, " (Hutsonnenuhr)"));
}

TEST(Polstabuhr, ReachLineSpansTheShadedArcAndTextsNameTheDial) {
    Konfig k = Dial(2);
    k.Sprache = kEnglisch;
    k.FussX = 600;
    k.FussY = 300;
    Aufzeichnung a(1400, 900);
    test::RueckfragenAttrappe r;
    KonstruktionFuer(k)->zeichnen(k, a, r, nullptr);
    // g = 51, r = 250: the tip shades 2*acos(250/301) = 1.18135 rad of the circumference.
    const double v = 1400.0 / 280;
    bool gefunden = false;
    for (const Grundelement& e : a.Elemente()) {
        if (e.form == Grundform::Linie && e.punkte.size() == 2 && e.punkte[0].y == 300 &&
            e.punkte[1].y == 300 && std::fabs(e.punkte[1].x - e.punkte[0].x - 1.18135 * 250 * v) < 0.5) {
            gefunden = true;
        }
    }
    EXPECT_TRUE(gefunden);
    const std::vector<std::string> t = Texte(a);
    EXPECT_TRUE(Enthaelt(t, " (Polar Style)"));
    EXPECT_TRUE(Enthaelt(t, "Cylinder Radius =   250 mm"));
}

TEST(Polstabuhr, GridRunsThroughTheFootPointEvery10mm) {
    for (const bool gitter : {false, true}) {
        SCOPED_TRACE(gitter);
        Konfig k = Dial(2);
        k.Gitter = gitter;
        k.FussX = 613;
        k.FussY = 307;
        k.Stiftfarben[9] = Farbe{1, 2, 3}; // no other pen of the dial has this colour
        Aufzeichnung a(1400, 900);
        test::RueckfragenAttrappe r;
        KonstruktionFuer(k)->zeichnen(k, a, r, nullptr);
        std::vector<double> senkrecht;
        std::vector<double> waagrecht;
        for (const Grundelement& e : a.Elemente()) {
            if (e.form != Grundform::Linie || !(e.zustand->stift.farbe == k.Stiftfarben[9])) {
                continue;
            }
            if (e.punkte[0].x == e.punkte[1].x) {
                senkrecht.push_back(e.punkte[0].x);
            } else if (e.punkte[0].y == e.punkte[1].y) {
                waagrecht.push_back(e.punkte[0].y);
            }
        }
        if (!gitter) {
            EXPECT_TRUE(senkrecht.empty() && waagrecht.empty());
            continue;
        }
        // 10 mm of an A4 sheet are 1400/28 = 50 pixels; the lines cover the sheet inside its margins.
        ASSERT_EQ(senkrecht.size(), 26u);
        ASSERT_EQ(waagrecht.size(), 17u);
        for (const double x : senkrecht) {
            EXPECT_DOUBLE_EQ(std::remainder(x - 613, 50), 0) << x;
        }
        for (const double y : waagrecht) {
            EXPECT_DOUBLE_EQ(std::remainder(y - 307, 50), 0) << y;
        }
        EXPECT_NE(std::find(senkrecht.begin(), senkrecht.end(), 613.0), senkrecht.end());
        EXPECT_NE(std::find(waagrecht.begin(), waagrecht.end(), 307.0), waagrecht.end());
    }
}

TEST(Polstabuhr, TipDistanceCountsToTheHundredth) {
    Konfig a = Dial(2);
    a.Zylinderzeiger = 50.004;
    Konfig b = Dial(2);
    b.Zylinderzeiger = 50.0;
    Punktliste la;
    Punktliste lb;
    test::RueckfragenAttrappe r;
    ASSERT_TRUE(ZylinderPunkte2(a, false, std::nullopt, la));
    ASSERT_TRUE(ZylinderPunkte2(b, false, std::nullopt, lb));
    EXPECT_EQ(la.Text(), lb.Text());
}

TEST(HutPolstab, DateLineChoiceGivesTheSolsticesAndEquinoxesOrEveryZodiacBoundary) {
    const struct {
        const char* fall;
        int art;
        bool drei;
        std::vector<int> tierkreis; // indexes into Tierkreisdeklination
    } faelle[] = {
        {"hat dial, 7 lines", 1, false, {1, 2, 3, 4, 5, 6, 7}},
        {"hat dial, 3 lines", 1, true, {1, 4, 7}},
        {"polar style, 7 lines", 2, false, {1, 2, 3, 4, 5, 6, 7}},
        {"polar style, 3 lines", 2, true, {1, 4, 7}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        Konfig k = Dial(f.art);
        k.ZylDatumslinien = f.drei;
        Punktliste liste;
        ASSERT_TRUE(ZylinderPunkte2(k, f.art == 1, std::nullopt, liste));
        std::vector<double> linien;
        for (const Zeile& z : orakel::ListeLesen(liste.Text())) {
            if (z.familie == "date" && z.deklination &&
                std::none_of(linien.begin(), linien.end(),
                             [&](double d) { return std::fabs(d - *z.deklination) < 1e-3; })) {
                linien.push_back(*z.deklination);
            }
        }
        std::sort(linien.begin(), linien.end());
        std::vector<double> erwartet;
        for (const int i : f.tierkreis) {
            erwartet.push_back(k.Tierkreisdeklination[static_cast<std::size_t>(i)]);
        }
        std::sort(erwartet.begin(), erwartet.end());
        ASSERT_EQ(linien.size(), erwartet.size());
        for (std::size_t i = 0; i < erwartet.size(); ++i) {
            EXPECT_NEAR(linien[i], erwartet[i], 0.01) << i;
        }
        EXPECT_NEAR(linien[linien.size() / 2], 0, 0.01) << "the equinox line lies in the middle";
        EXPECT_NEAR(linien.back(), k.Ekliptikschiefe, 0.01);
    }
}

std::string Plotten(const Konfig& k, int faktor, test::RueckfragenAttrappe& r) {
    std::ostringstream aus;
    HpglStrom strom(aus, faktor);
    ZylinderPlot2(k, strom, k.Zylinderart == 1, std::nullopt, r);
    return aus.str();
}

TEST(ZylinderPlot2, HatDialLinesLieInsideItsFrame) {
    Konfig k = Dial(1);
    test::RueckfragenAttrappe r;
    const std::string plot = Plotten(k, 1, r);
    EXPECT_EQ(plot.rfind("IN;", 0), 0u);
    EXPECT_NE(plot.find("Zylindersonnenuhr  (Hutsonnenuhr)"), std::string::npos);
    EXPECT_EQ(plot.substr(plot.size() - 4), ";IN;");
    // Every drawn point of the apparent full hours (pen 3) lies inside the frame of 366 degrees of
    // the circumference around x = 8200, below the brim at y = 9700.
    const double halb = 183 * k.ZylSkalenlaenge * 40 / 360.0;
    const std::regex lauf(";PD([-0-9 ]+)");
    int n = 0;
    for (std::size_t a = plot.find(";SP 3;"); a != std::string::npos; a = plot.find(";SP 3;", a + 4)) {
        const std::string stift3 = plot.substr(a, plot.find(";SP", a + 4) - a);
        for (auto i = std::sregex_iterator(stift3.begin(), stift3.end(), lauf); i != std::sregex_iterator();
             ++i) {
            std::istringstream zahlen((*i)[1].str());
            double x = 0;
            double y = 0;
            while (zahlen >> x >> y) {
                EXPECT_LE(std::fabs(x - 8200), halb + 1);
                EXPECT_LE(y, 9700);
                EXPECT_GE(y, 100);
                ++n;
            }
        }
    }
    EXPECT_GT(n, 20);
}

TEST(ZylinderPlot2, GridOnRequestThroughTheOriginLeavesTheRestAlone) {
    const struct {
        const char* fall;
        int art;
        std::optional<Plotpunkt> fuss;
        std::string start; // the grid's first commands
    } faelle[] = {
        {"hat dial", 1, std::nullopt, ";IW 0 0 16150 11030;SP 9;PU 8200 9700;CI 80;"},
        {"polar style, placed foot", 2, Plotpunkt{5010, 6000},
         ";IW 0 0 16150 11030;SP 9;PU 5010 6000;CI 80;"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const Konfig k = Dial(f.art);
        const auto plotten = [&](Antwort antwort, test::RueckfragenAttrappe& r) {
            r.antworten.push_back(antwort);
            r.eingaben.push_back("5");
            std::ostringstream aus;
            HpglStrom strom(aus, 1);
            EXPECT_TRUE(ZylinderPlot2(k, strom, f.art == 1, f.fuss, r));
            return aus.str();
        };
        test::RueckfragenAttrappe nein;
        const std::string ohne = plotten(Antwort::Nein, nein);
        ASSERT_FALSE(nein.meldungen.empty());
        EXPECT_EQ(nein.meldungen[0].text, "Soll zusätzlich das Koordinatennetz gezeichnet werden?");
        EXPECT_TRUE(nein.eingabeaufrufe.empty());
        EXPECT_EQ(ohne.find("CI 80"), std::string::npos);

        test::RueckfragenAttrappe ja;
        const std::string mit = plotten(Antwort::Ja, ja);
        ASSERT_EQ(ja.eingabeaufrufe.size(), 1u);
        EXPECT_EQ(ja.eingabeaufrufe[0].titel, "Koordinatennetz zeichnen");
        const std::size_t a = mit.find(f.start);
        ASSERT_NE(a, std::string::npos);
        const std::size_t e = mit.find("PU ;", a);
        ASSERT_NE(e, std::string::npos);
        // Lines 5 mm (200 units) apart through the origin, first the vertical ones.
        const std::string netz = mit.substr(a + f.start.size(), e - a - f.start.size());
        const std::regex senkrecht("PU (-?[0-9]+) 0;PD \\1 11030;");
        std::vector<long> x;
        for (auto i = std::sregex_iterator(netz.begin(), netz.end(), senkrecht); i != std::sregex_iterator();
             ++i) {
            x.push_back(std::stol((*i)[1].str()));
        }
        ASSERT_GE(x.size(), 70u);
        for (std::size_t i = 1; i < x.size(); ++i) {
            EXPECT_EQ(x[i] - x[i - 1], 200);
        }
        const long fx = f.fuss ? f.fuss->x : 8200;
        EXPECT_EQ((fx - x[0]) % 200, 0);
        EXPECT_NE(netz.find("PU 0 " + std::to_string(f.fuss ? f.fuss->y : 9700) + ";PD 16150 "),
                  std::string::npos);
        // Without the grid and the pen it leaves behind, the file is the one written without it.
        const std::string rest = mit.substr(0, a) + mit.substr(e + 4 + std::string(";SP 4;").size());
        EXPECT_EQ(mit.substr(e + 4, 6), ";SP 4;");
        EXPECT_EQ(rest, ohne);
    }
}

} // namespace
} // namespace umbrix
