// The bifilar dial against the sky: every drawn point of the date and hour lines is the point of the
// dial plane from which the ray towards the sun passes through both threads. The sun's direction and
// the line geometry are computed here on their own, from declination, hour angle and latitude.
#include "astro/zeitbasis.h"
#include "config/konfig.h"
#include "dials/bifilar/bifilar_linien.h"
#include "dials/datumslinien.h"
#include "support/rueckfragen_attrappe.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace umbrix {
namespace {

using Vek = std::array<double, 3>; // east, north, up

Vek Minus(const Vek& a, const Vek& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
Vek Kreuz(const Vek& a, const Vek& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Skalar(const Vek& a, const Vek& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
double Betrag(const Vek& a) {
    return std::sqrt(Skalar(a, a));
}

// The sun: the unit vector of hour angle H and declination δ in the equator's frame (x towards the
// meridian's equator point, y towards the west point, z towards the north pole), turned about the
// east-west axis by the colatitude into the horizon's frame.
Vek Sonne(double stundenwinkel, double deklination, double breite) {
    const double g = kPi / 180;
    const double h = stundenwinkel * g;
    const double d = deklination * g;
    const double p = breite * g;
    const double ex = std::cos(d) * std::cos(h); // towards the equator's point in the meridian
    const double wy = std::cos(d) * std::sin(h); // towards west
    const double pz = std::sin(d);               // towards the pole
    // The equator's point in the meridian stands at altitude 90° - φ in the south.
    const double sued = ex * std::sin(p) - pz * std::cos(p);
    const double oben = ex * std::cos(p) + pz * std::sin(p);
    return {-wy, -sued, oben};
}

// Distance between the ray from q along d and the infinite line through a and b.
double Abstand(const Vek& q, const Vek& d, const Vek& a, const Vek& b) {
    const Vek n = Kreuz(d, Minus(b, a));
    return std::fabs(Skalar(Minus(a, q), n)) / Betrag(n);
}

struct Erfasst {
    std::string familie;
    double deklination;
    double zeit;
    Punkt p;
};

class Erfassung : public Bifilarausgabe {
public:
    void StiftWaehlen(int) override {}
    void Strecke(Punkt, Punkt) override {}
    void Stundenzahl(Punkt, int) override {}
    void Pol(Punkt p) override { pol = p; }
    void Gelistet(const Listenpunkt& p) override {
        punkte.push_back({std::string(p.familie), *p.deklination, *p.zeit, {p.x, p.y}});
    }
    std::vector<Erfasst> punkte;
    std::optional<Punkt> pol;
};

struct Fall {
    const char* name;
    double breite;
    double laenge;
    double zonenmeridian;
    bool wahreOrtszeit;
    char datumslinien;
    std::array<double, 3> p1, p2, p3, p4;
    double zoom;
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

Konfig KonfigFuer(const Fall& f) {
    Konfig k = KonfigStart();
    k.Uhrtyp = 'f';
    k.Breite = f.breite;
    k.Laenge = f.laenge;
    k.Zonenmeridian = f.zonenmeridian;
    k.WahreOrtszeit = f.wahreOrtszeit;
    k.StundenAn = true;
    k.StundenVon = 5;
    k.StundenBis = 19;
    k.StundenTakt = '1';
    k.Datumslinienwahl = f.datumslinien;
    k.EigeneDatumslinien = {"01/02", "15/05", "11/11"};
    k.BifiP1 = f.p1;
    k.BifiP2 = f.p2;
    k.BifiP3 = f.p3;
    k.BifiP4 = f.p4;
    k.Zoom = f.zoom;
    test::RueckfragenAttrappe rf;
    DatumslinienBilden(k, rf);
    return k;
}

const Fall kFaelle[] = {
    {"NorthDefaults", 47.25, -11.4, -15, true, '0', {0, 50, 25}, {0, -50, 25}, {50, 0, 15}, {-50, 0, 15}, 1},
    {"NorthSlantThreadZoneTime",
     52.5,
     -13.4,
     -15,
     false,
     '1',
     {0, 80, 30},
     {0, -20, 30},
     {40, 30, 10},
     {-60, -10, 22},
     1},
    {"NorthOwnDatesZoomed",
     40,
     3.7,
     0,
     true,
     '2',
     {0, 40, 20},
     {0, -40, 20},
     {30, -20, 12},
     {-45, 25, 8},
     1.5},
    {"SouthSlantThread",
     -33.9,
     -18.4,
     -30,
     false,
     '0',
     {0, 60, 28},
     {0, -60, 28},
     {55, -15, 18},
     {-35, 20, 9},
     1},
    {"SouthOwnDates", -45, -170, -180, true, '2', {0, 30, 25}, {0, -70, 25}, {60, 5, 20}, {-40, -5, 12}, 0.8},
};

class BifilarPhysik : public testing::TestWithParam<Fall> {};

TEST_P(BifilarPhysik, EveryDrawnPointSeesTheSunPastBothThreads) {
    const Fall& f = GetParam();
    const Konfig k = KonfigFuer(f);
    Erfassung e;
    BifilarVerfolgen(k, BifilargeometrieAus(k), {400, 400}, e);
    ASSERT_GT(e.punkte.size(), 500u);
    const Vek a1{f.p1[0], f.p1[1], f.p1[2] * f.zoom};
    const Vek b1{f.p2[0], f.p2[1], f.p2[2] * f.zoom};
    const Vek a2{f.p3[0], f.p3[1], f.p3[2] * f.zoom};
    const Vek b2{f.p4[0], f.p4[1], f.p4[2] * f.zoom};
    int stunden = 0, daten = 0;
    for (std::size_t i = 0; i < e.punkte.size(); i += 7) {
        const Erfasst& p = e.punkte[i];
        const bool stunde = p.familie == "hour";
        const double versatz = stunde && !f.wahreOrtszeit ? f.laenge - f.zonenmeridian : 0;
        const Vek d = Sonne(15 * p.zeit - 180 - versatz, p.deklination, f.breite);
        ASSERT_GT(d[2], 0) << "only points of a sun above the horizon are drawn";
        const Vek q{p.p.x, p.p.y, 0};
        const double weite = 1e-7 * (1 + Betrag(q));
        EXPECT_LT(Abstand(q, d, a1, b1), weite)
            << p.familie << " " << p.zeit << " h, " << p.deklination << "°";
        EXPECT_LT(Abstand(q, d, a2, b2), weite)
            << p.familie << " " << p.zeit << " h, " << p.deklination << "°";
        (stunde ? stunden : daten)++;
    }
    EXPECT_GT(stunden, 50);
    EXPECT_GT(daten, 50);
    // The common point: the sun at the visible celestial pole.
    ASSERT_TRUE(e.pol.has_value());
    const Vek d = Sonne(0, f.breite > 0 ? 90 : -90, f.breite);
    EXPECT_LT(Abstand({e.pol->x, e.pol->y, 0}, d, a1, b1), 1e-6);
    EXPECT_LT(Abstand({e.pol->x, e.pol->y, 0}, d, a2, b2), 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Faelle, BifilarPhysik, testing::ValuesIn(kFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// Michnik's arrangement: thread 2 runs east-west at h1·|sin φ|; every hour line is a straight ray
// from the common point, turned from the meridian by the hour angle itself.
TEST(BifilarMichnik, HourLinesAreStraightAtEqualAngles) {
    for (const double breite : {47.25, -35.0}) {
        SCOPED_TRACE(breite);
        Fall f{"", breite, 0, 0, true, '3', {0, 50, 25}, {0, -50, 25}, {50, 0, 3}, {-50, 0, 7}, 1};
        Konfig k = KonfigFuer(f);
        k.KlassischMichnik = true;
        const Bifilargeometrie g = BifilargeometrieAus(k);
        EXPECT_NEAR(g.p3[2], 25 * std::fabs(std::sin(breite * kPi / 180)), 1e-12);
        EXPECT_EQ(g.p3[2], g.p4[2]);
        Erfassung e;
        BifilarVerfolgen(k, g, {400, 400}, e);
        ASSERT_TRUE(e.pol.has_value());
        EXPECT_NEAR(e.pol->x, 0, 1e-9);
        EXPECT_NEAR(e.pol->y, -25 * std::cos(breite * kPi / 180) * (breite > 0 ? 1 : -1), 1e-9);
        int gezaehlt = 0;
        for (const Erfasst& p : e.punkte) {
            ASSERT_EQ(p.familie, "hour");
            const double h = 15 * p.zeit - 180;
            // Seen from the common point, north up at northern sites and south up at southern ones.
            const double s = breite > 0 ? 1 : -1;
            const double winkel = std::atan2(p.p.x, s * (p.p.y - e.pol->y)) * 180 / kPi;
            EXPECT_NEAR(winkel, h, 1e-6) << p.zeit << " h";
            ++gezaehlt;
        }
        EXPECT_GT(gezaehlt, 1000);
    }
}

} // namespace
} // namespace umbrix
