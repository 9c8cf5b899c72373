// The hybrid Peaucellier dial against the sun: each hour point on a date line lies on the line from
// the centre whose angle from the pole arrow is the sun's azimuth at that date and time, at the
// distance of its date line; below 29 degrees of latitude there is no dial, and no parameter at the
// ends of its range gives anything but finite numbers.
#include "config/konfig.h"
#include "dials/azimut/peaucellier.h"
#include "plot/aufzeichnung.h"
#include "support/rueckfragen_attrappe.h"
#include "support/schattenorakel.h"
#include "support/sphaere.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace umbrix {
namespace {

using test::RueckfragenAttrappe;

using test::kRad;

// One hour point read back from the point list: declination in degrees, time in hours, and its
// position in list units.
struct Punktzeile {
    double deklination;
    double zeit;
    double x;
    double y;
};

// Parses the list text with the oracle's reader and keeps only rows of family "hour" that carry
// both a declination and a time; date rows and rows lacking either value are dropped.
std::vector<Punktzeile> Stundenpunkte(const Punktliste& liste) {
    std::vector<Punktzeile> z;
    for (const orakel::Listenzeile& r : orakel::ListeLesen(liste.Text())) {
        if (r.familie == "hour" && r.deklination && r.zeit) {
            z.push_back({*r.deklination, *r.zeit, r.x, r.y});
        }
    }
    return z;
}

// Azimuth from south, west positive, of the sun at hour angle t and declination delta.
double Azimut(double phi, double delta, double t) {
    // The atan2 of sin h·cos d over cos h·cos d·sin φ − sin d·cos φ gives the azimuth from south.
    // Example: φ 48, δ 0, t 90 gives numerator 1 and denominator 0, so 90 (west). At t 0 the
    // numerator is 0, so the result is 0 whenever the denominator is positive.
    const double p = phi * kRad, d = delta * kRad, h = t * kRad;
    return std::atan2(std::sin(h) * std::cos(d),
                      std::cos(h) * std::cos(d) * std::sin(p) - std::sin(d) * std::cos(p)) /
           kRad;
}

struct Fall {
    const char* name;
    double breite;
    double konstante;
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

class PeauPhysik : public ::testing::TestWithParam<Fall> {};

TEST_P(PeauPhysik, StundenpunktLiegtInRichtungDesAzimuts) {
    const Fall& f = GetParam();
    // Only latitude, constant, distance and zoom are set; everything else keeps the KonfigStart
    // values.
    Konfig k = KonfigStart();
    k.Uhrtyp = 'p';
    k.Breite = f.breite;
    k.PeauKonstante = f.konstante;
    k.PeauAbstand = 32;
    k.Zoom = 1;
    RueckfragenAttrappe rf;
    Punktliste liste;
    // A false return means no dial was built, so no points could be checked.
    ASSERT_TRUE(PeaucellierPunkte(k, liste, rf));
    const bool sued = f.breite < 0;
    const auto punkte = Stundenpunkte(liste);
    ASSERT_GT(punkte.size(), 20u);
    for (const Punktzeile& z : punkte) {
        // Hour angle in degrees from the listed time: 14 h gives 30, 9 h gives −45.
        const double a = Azimut(f.breite, z.deklination, 15 * (z.zeit - 12));
        // Angle from the pole arrow: from north at northern sites, from south at southern ones.
        const double soll = sued ? 180 - std::abs(a) : std::abs(a);
        // With |y| both halves of the day map onto 0..180 degrees from the +x pole arrow, matching
        // the |a| used for the expected angle.
        const double ist = std::atan2(std::abs(z.y), z.x) / kRad;
        EXPECT_NEAR(ist, soll, 0.05) << "decl " << z.deklination << " at " << z.zeit;
        // y runs up the plot sheet: the morning half at northern sites.
        EXPECT_EQ(z.y < 0, (z.zeit > 12) != sued) << "decl " << z.deklination << " at " << z.zeit;
        // At southern sites the declination's sign is flipped so one distance formula serves both
        // hemispheres.
        const double dGeom = sued ? -z.deklination : z.deklination;
        // Distance of a date line is 32 / (1 + c·tan δ). With c −0.8749 at δ 23.44: tan 0.4335,
        // c·tan −0.3793, so 32/0.6207 ≈ 51.55. At the equinox it is exactly 32, the configured
        // distance.
        EXPECT_NEAR(std::abs(z.y), 32 / (1 + f.konstante * std::tan(dGeom * kRad)), 0.002);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, PeauPhysik,
                         ::testing::Values(Fall{"Nord", 48, -0.8749}, Fall{"NordPositiv", 52, 0.6},
                                           Fall{"Sued", -35, -0.8749}, Fall{"SuedFastNull", -42, 0.01}),
                         [](const auto& info) { return std::string(info.param.name); });

// 28.99 on either side and the equator are refused by both the point list and the plot, while 29
// itself is accepted, so the limit is inclusive at 29.
TEST(PeauBreite, UnterNeunundzwanzigGradKeineUhr) {
    for (const double breite : {28.99, -28.99, 0.0}) {
        Konfig k = KonfigStart();
        k.Uhrtyp = 'p';
        k.Breite = breite;
        RueckfragenAttrappe rf;
        Punktliste liste;
        EXPECT_FALSE(PeaucellierPunkte(k, liste, rf));
        std::ostringstream aus;
        HpglStrom strom(aus, 1);
        EXPECT_FALSE(PeaucellierPlot(k, strom, 1600));
        // A refused plot must not lower the pen even once.
        EXPECT_EQ(aus.str().find("PD"), std::string::npos);
    }
    Konfig k = KonfigStart();
    k.Uhrtyp = 'p';
    k.Breite = 29;
    RueckfragenAttrappe rf;
    Punktliste liste;
    EXPECT_TRUE(PeaucellierPunkte(k, liste, rf));
}

// One extreme case: a name for the test and a setter that changes the base configuration (latitude
// 48, hour step '3').
struct Extrem {
    const char* name;
    std::function<void(Konfig&)> setzen;
};

void PrintTo(const Extrem& e, std::ostream* os) {
    *os << e.name;
}

class PeauExtreme : public ::testing::TestWithParam<Extrem> {};

// The same configuration is drawn at two recording sizes, plotted to HP-GL and listed. Each output
// is checked for non-finite values, and the text outputs for the substrings "nan" and "inf".
TEST_P(PeauExtreme, NurEndlicheZahlen) {
    Konfig k = KonfigStart();
    k.Uhrtyp = 'p';
    k.Breite = 48;
    k.ZylStundenTakt = '3';
    GetParam().setzen(k);
    RueckfragenAttrappe rf;
    Aufzeichnung bild(1100, 700);
    PeaucellierZeichnen(k, bild);
    // The message dereferences the optional, but gtest builds it only when the expectation fails,
    // that is when a non-finite entry exists.
    EXPECT_FALSE(bild.ErstesNichtEndliches()) << bild.Beschreibung(*bild.ErstesNichtEndliches());
    Aufzeichnung seite(2870, 2000, true);
    PeaucellierZeichnen(k, seite);
    EXPECT_FALSE(seite.ErstesNichtEndliches());
    std::ostringstream aus;
    HpglStrom strom(aus, 1);
    PeaucellierPlot(k, strom, 1100);
    EXPECT_EQ(aus.str().find("nan"), std::string::npos);
    EXPECT_EQ(aus.str().find("inf"), std::string::npos);
    Punktliste liste;
    // The return value is ignored: the case may be refused, and only the text is checked.
    PeaucellierPunkte(k, liste, rf);
    EXPECT_EQ(liste.Text().find("nan"), std::string::npos);
    EXPECT_EQ(liste.Text().find("inf"), std::string::npos);
}

// Polar circles, near-pole latitudes, constants of 0, ±2.1 and 1e9, distances of 0, 120 and 2e9,
// and an hour step outside the usual digits.
INSTANTIATE_TEST_SUITE_P(
    Grenzen, PeauExtreme,
    ::testing::Values(Extrem{"Polarkreis", [](Konfig& k) { k.Breite = 66.5; }},
                      Extrem{"SuedPolarkreis", [](Konfig& k) { k.Breite = -66.5; }},
                      Extrem{"FastPol", [](Konfig& k) { k.Breite = 89; }},
                      Extrem{"FastSuedpol", [](Konfig& k) { k.Breite = -89; }},
                      Extrem{"KonstanteNull", [](Konfig& k) { k.PeauKonstante = 0; }},
                      Extrem{"KonstanteGross", [](Konfig& k) { k.PeauKonstante = 2.1; }},
                      Extrem{"KonstanteKlein", [](Konfig& k) { k.PeauKonstante = -2.1; }},
                      Extrem{"KonstanteJenseits", [](Konfig& k) { k.PeauKonstante = 1e9; }},
                      Extrem{"AbstandNull", [](Konfig& k) { k.PeauAbstand = 0; }},
                      Extrem{"AbstandGross", [](Konfig& k) { k.PeauAbstand = 120; }},
                      Extrem{"AbstandJenseits", [](Konfig& k) { k.PeauAbstand = 2000000000; }},
                      Extrem{"TaktJenseits", [](Konfig& k) { k.ZylStundenTakt = '9'; }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace umbrix
