// The ring dial against the sky: a drawn point of an hour line must lie where the ray through the
// hole meets the inside of the ring for that declination and hour. The ring hangs in the sun's
// vertical plane, so only the altitude counts; the altitude and the ray's meeting point with the ring
// are computed here on their own.
#include "config/konfig.h"
#include "dials/ring/ring_ablenkung.h"
#include "dials/ring/ring_linien.h"
#include "support/rueckfragen_attrappe.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <vector>

namespace umbrix {
namespace {

using test::RueckfragenAttrappe;

constexpr double kG = std::numbers::pi / 180;

double Hoehe(double stundenwinkel, double deklination, double breite) {
    const double p = breite * kG;
    const double d = deklination * kG;
    return std::asin(std::sin(p) * std::sin(d) + std::cos(p) * std::cos(d) * std::cos(stundenwinkel * kG)) /
           kG;
}

// The ray at altitude h (degrees) whose azimuth leaves the ring plane by e enters the hole a degrees
// from the top of a ring of radius r and meets the ring's inside again. Returns the meeting point's
// angle from the top, counted over the far side, and its sideways offset.
struct Treffer {
    double winkel;
    double seitlich;
};
Treffer Strahl(double h, double e, double a, double r) {
    const double px = r * std::sin(a * kG);
    const double py = r * std::cos(a * kG);
    const double ux = -std::cos(h * kG) * std::cos(e * kG);
    const double uy = -std::sin(h * kG);
    const double uz = std::cos(h * kG) * std::sin(e * kG);
    const double s = -2 * (px * ux + py * uy) / (ux * ux + uy * uy);
    double w = std::atan2(-(px + s * ux), py + s * uy) / kG;
    if (w < 0) {
        w += 360;
    }
    return {w, s * uz};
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
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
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
    k.StundenVon = 7;
    k.StundenBis = 17;
    k.StundenTakt = '1';
    RueckfragenAttrappe rf;
    const Ringgeometrie g = RinggeometrieAus(k, 110, 30, 60);
    Aufnahme aus;
    RingVerfolgen(g, RingstundenAus(k, rf), aus, rf, 1);
    const double r = 55;
    int geprueft = 0;
    for (const Listenpunkt& p : aus.punkte) {
        ASSERT_EQ(p.familie, "hour");
        const double t = 15 * (*p.zeit - 12);
        const double d = *p.deklination;
        const double h = Hoehe(t, d, std::abs(fall.breite));
        if (h < 1 || (*p.zeit != 9 && *p.zeit != 10.5 && *p.zeit != 15)) {
            continue;
        }
        // Across the ring: the date's row, half the width per obliquity.
        const double y = 30 * (g.epsT - d) / (2 * g.epsT);
        EXPECT_NEAR(p.y, y, 1e-9);
        const double a = fall.gleitend ? 30 + 2 * (g.epsT - d) : 30;
        const double z = std::abs(30 * (g.epsT - g.offset) / (2 * g.epsT) - y);
        const Treffer tr = fall.modus == 0 ? Strahl(h, 0, a, r) : SeitlichGedreht(h, z, a, r);
        if (fall.modus != 0) {
            EXPECT_NEAR(tr.seitlich, z, 1e-6);
        }
        double erwartet = r * (tr.winkel - a) * kG;
        if (fall.gleitend) {
            // The scale is fixed to the ring, the hole moves: the strip's origin is at the hole of
            // the highest declination, and noon lies on one line for every date.
            const double noon = Hoehe(0, d, std::abs(fall.breite));
            const double mittag = Strahl(noon, 0, a, r).winkel;
            erwartet = Mittagsbogen(g, 0) + r * (tr.winkel - mittag) * kG;
        }
        EXPECT_NEAR(p.x, erwartet, 0.03) << p.beschriftung << " decl " << d << " alt " << h;
        ++geprueft;
    }
    EXPECT_GT(geprueft, 20);
}

INSTANTIATE_TEST_SUITE_P(Orte, RingPhysik,
                         ::testing::Values(Fall{"nord_fest_unkorrigiert", 48, false, 0, 0},
                                           Fall{"sued_fest_unkorrigiert", -35, false, 0, 0},
                                           Fall{"nord_fest_korrigiert", 48, false, 1, 0},
                                           Fall{"sued_fest_korrigiert", -35, false, 1, 5},
                                           Fall{"nord_gleitend", 52, true, 0, 0},
                                           Fall{"sued_gleitend_korrigiert", -40, true, 1, 0}),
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
