// The altitude dials of the cylinder family checked against the sky: every point of their point list
// must lie where the shadow falls for that day and time, computed here from spherical astronomy and
// the instrument's geometry, independently of the construction code.
#include "config/konfig.h"
#include "dials/konstruktionen.h"
#include "dials/punktliste.h"
#include "support/rueckfragen_attrappe.h"
#include "support/schattenorakel.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace umbrix {
namespace {

constexpr double kRad = 3.14159265358979323846 / 180;

// Rows of hour lines: they all have a day.
struct Zeile {
    std::string familie;
    std::string beschriftung;
    int tag = 0;
    double deklination = 0;
    double zeit = 0;
    double x = 0;
    double y = 0;
};

std::vector<Zeile> Lesen(const std::string& text) {
    std::vector<Zeile> zeilen;
    for (const orakel::Listenzeile& p : orakel::ListeLesen(text)) {
        if (p.tag && p.deklination && p.zeit) {
            zeilen.push_back({p.familie, p.beschriftung, *p.tag, *p.deklination, *p.zeit, p.x, p.y});
        }
    }
    return zeilen;
}

// The sun's altitude from declination, hour angle and latitude (degrees).
double Hoehe(double delta, double stundenwinkel, double phi) {
    const double s = std::sin(phi * kRad) * std::sin(delta * kRad) +
                     std::cos(phi * kRad) * std::cos(delta * kRad) * std::cos(stundenwinkel * kRad);
    return std::asin(s) / kRad;
}

// A rough declination of day n (within about a degree), to see that the list's value is the sun's.
double GrobeDeklination(int n) {
    return -23.44 * std::cos(360.0 / 365 * (n + 10) * kRad);
}

// Hour angle of a line's time: local apparent time, zone time without the equation of time, or
// temporal hours (the day from sunrise to sunset in twelve parts).
double Stundenwinkel(const Zeile& z, const Konfig& k) {
    if (z.familie == "temporal") {
        const double h0 = std::acos(-std::tan(k.Breite * kRad) * std::tan(z.deklination * kRad)) / kRad;
        return (z.zeit - 6) * h0 / 6;
    }
    const double versatz = k.Ortszeitanzeige ? 0 : k.Zonenmeridian - k.Laenge;
    return 15 * (z.zeit - 12) + versatz;
}

struct Fall {
    const char* name;
    char uhrtyp;
    double breite;
    double laenge;
    bool ortszeit;
    bool temporal;
    bool jahr;
    bool wand;
};

class ZylinderPhysik : public testing::TestWithParam<Fall> {};

TEST_P(ZylinderPhysik, PointsLieWhereTheShadowFalls) {
    const Fall& f = GetParam();
    Konfig k = KonfigStart();
    k.Uhrtyp = f.uhrtyp;
    k.Zylinderart = 0;
    k.Breite = f.breite;
    k.Laenge = f.laenge;
    k.Zonenmeridian = -15;
    k.Ortszeitanzeige = f.ortszeit;
    k.MitZeitgleichung = false;
    k.StundenAn = true;
    k.TemporalAn = f.temporal;
    k.HoehenTemporallinien = f.temporal;
    k.Jahresskala = f.jahr;
    k.VertikalErgaenzen = f.wand;
    k.ZylStundeVon = 6;
    k.ZylStundeBis = 18;
    k.ZylStundenTakt = '1';
    const Konstruktion* c = KonstruktionFuer(k);
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->punkte, nullptr);
    Punktliste liste;
    test::RueckfragenAttrappe rueckfragen;
    ASSERT_TRUE(c->punkte(k, {}, liste, rueckfragen));
    const std::vector<Zeile> zeilen = Lesen(liste.Text());

    const bool hirte = f.uhrtyp == 'z';
    const double g = hirte ? k.ZylZeigerlaenge : k.HoehenZeigerhoehe;
    const double achse = hirte ? k.ZylSkalenlaenge : k.HoehenMonatsskala;
    const int d0 = f.jahr ? 1 : (k.Jahr % 4 == 0 ? 173 : 172);
    const int d1 = f.jahr ? (k.Jahr % 4 == 0 ? 366 : 365) : d0 + 183;
    int geprueft = 0;
    for (const Zeile& z : zeilen) {
        if (z.familie != "hour" && z.familie != "temporal") {
            continue;
        }
        SCOPED_TRACE(z.familie + " " + z.beschriftung + " day " + std::to_string(z.tag));
        EXPECT_NEAR(z.deklination, GrobeDeklination(z.tag), 1.5);
        EXPECT_NEAR(z.x, (z.tag - d0) * achse / (d1 - d0), 0.002);
        const double a = Hoehe(z.deklination, Stundenwinkel(z, k), k.Breite);
        ASSERT_GT(a, 0);
        if (hirte) {
            EXPECT_NEAR(z.y, g * std::tan(a * kRad), 0.002 + 1e-5 * z.y);
        } else {
            // The ray over the edge meets the board at e*cot(a); beyond the board of length L it meets the
            // face standing there at the height e - L*tan(a), which the unfolded sheet puts at L + height.
            const double L = k.HoehenSkala;
            const double aufBrett = g / std::tan(a * kRad);
            const double erwartet = aufBrett <= L ? aufBrett : L + (g - L * std::tan(a * kRad));
            EXPECT_NEAR(z.y, erwartet, 0.002 + 1e-5 * z.y);
            EXPECT_TRUE(f.wand || aufBrett <= L + 1e-6);
        }
        ++geprueft;
    }
    EXPECT_GT(geprueft, 100);
}

INSTANTIATE_TEST_SUITE_P(
    Orte, ZylinderPhysik,
    testing::Values(Fall{"HirteNordOrtszeit", 'z', 47.25, -9.6, true, false, false, false},
                    Fall{"HirteNordZonenzeitGanzesJahr", 'z', 52.5, -13.4, false, false, true, false},
                    Fall{"HirteSuedTemporal", 'z', -33.9, -18.4, true, true, false, false},
                    Fall{"HirteTropen", 'z', 10, -20, true, false, true, false},
                    Fall{"BrettNordMitWand", 'k', 47.25, -9.6, true, false, true, true},
                    Fall{"BrettNordOhneWand", 'k', 60, -25, false, false, false, false},
                    Fall{"BrettSuedTemporal", 'k', -33.9, -18.4, true, true, true, true}),
    [](const testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

} // namespace
} // namespace umbrix
