// The ring dial against the sky: a drawn point must lie where the ray through the hole meets the inside
// of the ring for that declination and hour, and never where the sun is down. The ring hangs in the
// sun's vertical plane (turned out of it by the sideways correction), so the altitude and the ray's
// meeting point with the ring's inner cylinder decide; both come from the shadow oracle.
#include "config/konfig.h"
#include "dials/ring/ring_ablenkung.h"
#include "dials/ring/ring_linien.h"
#include "support/rueckfragen_attrappe.h"
#include "support/schattenorakel.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace umbrix {
namespace {

using test::RueckfragenAttrappe;
namespace o = orakel;

// The ray at altitude h (degrees) whose azimuth leaves the ring plane by e enters the hole a degrees
// from the top of a ring of radius r and meets the ring's inside again. In the ring's frame x points
// towards the sun's side, y up and z along the ring's axis. Returns the meeting point's angle from the
// top, counted over the far side, and its sideways offset.
struct Treffer {
    double winkel;
    double seitlich;
};
Treffer Strahl(double h, double e, double a, double r) {
    const o::V3 loch{r * o::SinG(a), r * o::CosG(a), 0};
    const o::V3 sonne{o::CosG(h) * o::CosG(e), o::SinG(h), -o::CosG(h) * o::SinG(e)};
    const std::vector<double> t = o::StrahlZylinder(loch, -1 * sonne, {0, 0, 0}, {0, 0, 1}, r);
    const o::V3 q = loch - t.back() * sonne;
    double w = std::atan2(-q.x, q.y) / o::kGrad;
    if (w < 0) {
        w += 360;
    }
    return {w, q.z};
}

// The ray turned so far that its spot lies `z` mm to the side (bisection).
Treffer SeitlichGedreht(double h, double z, double a, double r) {
    double lo = 0;
    double hi = 89;
    for (int i = 0; i < 80; ++i) {
        const double m = (lo + hi) / 2;
        (Strahl(h, m, a, r).seitlich < z ? lo : hi) = m;
    }
    return Strahl(h, (lo + hi) / 2, a, r);
}

class Aufnahme : public Ringausgabe {
public:
    void StiftWaehlen(int, bool) override {}
    void Strecke(Punkt, Punkt) override {}
    void Neuanfang(Punkt) override {}
    void Zahl(Punkt, int, double, double) override {}
    void Gelistet(const Listenpunkt& p) override { punkte.push_back(p); }
    std::vector<Listenpunkt> punkte;
};

struct Fall {
    const char* name;
    double breite;
    bool gleitend;
    int modus;
    double offset;
    char takt = '1';
    bool babylonItalien = false;
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

// Hour angle of a point by its line's system, for the northern site of the same |latitude|.
double Stundenwinkel(const Listenpunkt& p, double d, double phi) {
    const double A =
        std::acos(std::clamp(-std::tan(phi * o::kGrad) * std::tan(d * o::kGrad), -1.0, 1.0)) / o::kGrad;
    double t = 15 * (*p.zeit - 12);
    if (p.familie == "italian") {
        t = A + 15 * *p.zeit;
    } else if (p.familie == "babylonian") {
        t = 15 * *p.zeit - A;
    }
    return t > 180 ? t - 360 : t;
}

class RingPhysik : public ::testing::TestWithParam<Fall> {};

TEST_P(RingPhysik, LichtfleckLiegtWoDerStrahlDenRingTrifft) {
    const Fall& fall = GetParam();
    Konfig k = KonfigStart();
    k.Uhrtyp = 'r';
    k.Breite = fall.breite;
    k.Ringdurchmesser = 110;
    k.Ringbreite = 30;
    k.Lochposition = 30;
    k.GanzjahrQuadrant = true;
    k.MittagHorizontal = fall.gleitend;
    k.Ablenkungsmodus = fall.modus;
    k.LochOffset = fall.offset;
    k.StundenAn = true;
    k.TemporalAn = false;
    k.StundenVon = 4;
    k.StundenBis = 20;
    k.StundenTakt = fall.takt;
    k.BabylonAn = k.ItalienAn = fall.babylonItalien;
    RueckfragenAttrappe rf;
    const Ringgeometrie g = RinggeometrieAus(k, 110, 30, 60);
    Aufnahme aus;
    RingVerfolgen(g, RingstundenAus(k, rf), aus, rf, 1);
    const double r = 55;
    const double phi = std::abs(fall.breite);
    int geprueft = 0;
    double schlimmste = 0;
    for (const Listenpunkt& p : aus.punkte) {
        // The strip is laid out for the northern site of the same |latitude|: the sun's declination
        // mirrored south of the equator.
        const double d = fall.breite < 0 ? -*p.deklination : *p.deklination;
        const double t = Stundenwinkel(p, d, phi);
        const double h = o::Hoehe(*p.deklination, t, fall.breite);
        SCOPED_TRACE(std::string(p.familie) + " " + p.beschriftung + " decl " +
                     std::to_string(*p.deklination) + " alt " + std::to_string(h));
        EXPECT_NEAR(h, o::Hoehe(d, t, phi), 1e-9);
        ASSERT_GT(h, -1e-6) << "a point where the sun is down";
        // Across the ring: the date's row, half the width per obliquity.
        const double y = 30 * (g.epsT - d) / (2 * g.epsT);
        EXPECT_NEAR(p.y, y, 1e-6);
        // The hole sits where its track on the strip says (for the sliding hole), alpha from the top
        // where the track crosses the strip's origin; the strip is fixed to the ring.
        const double spur = fall.gleitend ? Lochspur(g, 0, d) : 0;
        const double a = 30 + spur / (r * o::kGrad);
        const double z = std::abs(30 * (g.epsT - g.offset) / (2 * g.epsT) - y);
        const Treffer tr =
            fall.modus == 0 ? Strahl(std::max(h, 0.0), 0, a, r) : SeitlichGedreht(std::max(h, 1e-7), z, a, r);
        const double erwartet = spur + r * (tr.winkel - a) * o::kGrad;
        schlimmste = std::max(schlimmste, std::abs(p.x - erwartet));
        EXPECT_NEAR(p.x, erwartet, 0.03);
        ++geprueft;
    }
    EXPECT_GT(geprueft, 100);
    EXPECT_LT(schlimmste, 0.03);
}

INSTANTIATE_TEST_SUITE_P(
    Orte, RingPhysik,
    ::testing::Values(
        Fall{"nord_fest_unkorrigiert", 48, false, 0, 0}, Fall{"sued_fest_unkorrigiert", -35, false, 0, 0},
        Fall{"sued34_halbe_stunden", -33.9, false, 0, 0, '2'}, Fall{"nord_fest_korrigiert", 48, false, 1, 0},
        Fall{"sued_fest_korrigiert", -35, false, 1, 5}, Fall{"nord_gleitend", 52, true, 0, 0},
        Fall{"sued_gleitend_korrigiert", -40, true, 1, 0}, Fall{"tropen_gleitend_korrigiert", 10, true, 1, 0},
        Fall{"tropen_sued_fest", -10, false, 0, 0},
        Fall{"nord65_babylonisch_italienisch", 65, false, 0, 0, '2', true},
        Fall{"sued47_babylonisch_italienisch", -47, false, 1, 0, '1', true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Seitenablenkung, GeradeDurchDenMittelpunkt) {
    // Hole at 30 degrees, sun at 30 degrees: the spot lies level with the ring's centre.
    const Ablenkung a = Seitenablenkung(0, 30, 30, 110);
    EXPECT_NEAR(a.beta, 0, 1e-9);
    EXPECT_NEAR(a.hoehe, 0, 1e-9);
    EXPECT_NEAR(a.seitlich, 0, 1e-12);
}

TEST(Ablenkungswinkel, KeinVersatzKeineVerschiebungUndZuWeitNichtGefunden) {
    const Ablenkungssuche null = Ablenkungswinkel(0, 40, 30, 110);
    EXPECT_TRUE(null.gefunden);
    EXPECT_NEAR(null.beta, 0, 1e-9);
    // Farther to the side than any turn below 90 degrees takes the spot.
    const Ablenkungssuche weit = Ablenkungswinkel(1000, 40, 30, 110);
    EXPECT_FALSE(weit.gefunden);
    EXPECT_EQ(weit.beta, 0);
}

} // namespace
} // namespace umbrix
