// The ham dial construction aid against its formulas: date points on the circle, the crossing marks of
// the sun's altitude lines, and the hour points the user marks.
#include "config/konfig.h"
#include "dials/bifilar/schinken.h"
#include "plot/aufzeichnung.h"
#include "plot/stiftfarben.h"
#include "support/rueckfragen_attrappe.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace umbrix {
namespace {

using test::RueckfragenAttrappe;

// Degrees to radians.
constexpr double kGradTest = 3.14159265358979323846 / 180;

// Ham mode record: a size of 40 mm, a stretch of 2, and an equinox angle of 10 degrees, which
// enters the date-point angle 2δ + 10.
Konfig Schinken(double breite) {
    Konfig k = KonfigStart();
    k.Schinkenmodus = true;
    k.Breite = breite;
    k.HabermelZeiger = 40;
    k.HamStreckung = 2.0;
    k.HamAequinox = 10;
    return k;
}

// The mean of the first two points of each element with the given form and colour. The tests
// compare these means with the centres of the date marks and with the crossing points.
std::vector<Punkt> Mitten(const Aufzeichnung& a, Grundform form, Farbe farbe) {
    std::vector<Punkt> m;
    for (const Grundelement& e : a.Elemente()) {
        if (e.form == form && e.zustand->stift.farbe == farbe) {
            m.push_back({(e.punkte[0].x + e.punkte[1].x) / 2, (e.punkte[0].y + e.punkte[1].y) / 2});
        }
    }
    return m;
}

// True if any point lies strictly closer than d.
bool Nahe(const std::vector<Punkt>& punkte, Punkt p, double d) {
    return std::ranges::any_of(punkte, [&](Punkt q) { return std::hypot(q.x - p.x, q.y - p.y) < d; });
}

// The sun's altitude on the date of declination δ at hour angle 15 i.
double Hoehe(double breite, double delta, int i) {
    // sin h = cos t cos φ cos δ + sin φ sin δ, with t = 15 i degrees. For example, i = 0, φ = 48
    // and δ = 0 give sin h = cos 48°, so h = 42°.
    const double sinh =
        std::cos(15 * i * kGradTest) * std::cos(breite * kGradTest) * std::cos(delta * kGradTest) +
        std::sin(breite * kGradTest) * std::sin(delta * kGradTest);
    return std::asin(sinh);
}

TEST(Schinken, DatePointsAndCrossingMarksFollowTheConstruction) {
    for (const double breite : {48.0, -35.0}) {
        SCOPED_TRACE(breite);
        const Konfig k = Schinken(breite);
        const double W = 1500, H = 1050;
        Aufzeichnung a(W, H);
        SchinkenZeichnen(k, a);
        EXPECT_FALSE(a.ErstesNichtEndliches().has_value());
        // s = round(1050 / 105) = 10 px per mm, so R = 400 px around the centre of the 1500 × 1050
        // sheet.
        const double s = std::round(H / 105);
        const double R = 40 * s;
        const Punkt C{750, 525};
        // Exactly seven blue marks, one per date point.
        const auto blau = Mitten(a, Grundform::Ellipse, {0, 0, 255});
        ASSERT_EQ(blau.size(), 7u);
        std::vector<Punkt> P(8);
        std::vector<double> d(8);
        for (int j = 1; j <= 7; ++j) {
            // j = 1 gives cos(-180°) = -1, so -23.5; j = 4 gives 0; j = 6 gives cos(-30°) · 23.5 ≈
            // 20.35; j = 7 gives 23.5.
            d[j] = 23.5 * std::cos((30 * j - 210) * kGradTest);
            // For j = 4, α = 10°, so P = (750 - 400 cos 10°, 525 - 400 sin 10°) ≈ (356.1, 455.5).
            const double alpha = (2 * d[j] + 10) * kGradTest;
            P[j] = {C.x - R * std::cos(alpha), C.y - R * std::sin(alpha)};
            EXPECT_TRUE(Nahe(blau, P[j], 1e-9)) << "date point " << j;
        }
        EXPECT_NEAR(d[1], -23.5, 1e-12);
        EXPECT_NEAR(d[4], 0, 1e-12);
        EXPECT_NEAR(d[6], 20.35, 0.01);
        // The crossing of the altitude lines of dates a and a + 2 at hour i: solve
        // P_a + t (1, tan h_a) = P_b + u (1, tan h_b) for the point.
        int kreuze = 0;
        for (int i = 2; i <= 7; ++i) {
            for (const int j : {1, 3, 5}) {
                const double ma = std::tan(Hoehe(breite, d[j], i));
                const double mb = std::tan(Hoehe(breite, d[j + 2], i));
                // This is the crossing of the line through P_j with slope ma and the line through
                // P_{j+2} with slope mb, solved for x.
                const double x = (P[j + 2].y - P[j].y + ma * P[j].x - mb * P[j + 2].x) / (ma - mb);
                const Punkt q{x, P[j].y + ma * (x - P[j].x)};
                // The mark for the pair starting at date j is drawn as a line in pen j + 2, and
                // its midpoint is the crossing.
                const auto linien = Mitten(a, Grundform::Linie, Stiftfarbe(k.Stiftfarben, j + 2));
                // The tolerance grows with the distance from the origin.
                EXPECT_TRUE(Nahe(linien, q, 1e-6 * (1 + std::hypot(q.x, q.y))))
                    << "hour " << i << " dates " << j;
                ++kreuze;
            }
        }
        // Six hours times the three date pairs gives 18.
        EXPECT_EQ(kreuze, 18);
    }
}

TEST(Schinken, MarkedPointsAreKeptUpToEightAndJoined) {
    Konfig k = Schinken(48);
    RueckfragenAttrappe rf;
    for (int n = 0; n < 8; ++n) {
        // Eight points at (100 + 50n, 300 + 10n), all accepted without a message.
        EXPECT_TRUE(SchinkenpunktMerken(k, {100.0 + 50 * n, 300.0 + 10 * n}, 1500, 1050, rf));
    }
    EXPECT_TRUE(rf.meldungen.empty());
    // A ninth point is refused with a message, and the count stays at 8.
    EXPECT_FALSE(SchinkenpunktMerken(k, {900, 900}, 1500, 1050, rf));
    ASSERT_EQ(rf.meldungen.size(), 1u);
    EXPECT_EQ(rf.meldungen[0].text, "Es sind schon 8 Stundenpunkte gespeichert!");
    EXPECT_EQ(k.HamPunktAnzahl, 8);
    // Distance from the centre per millimetre of size, and the direction folded onto the right side.
    EXPECT_NEAR(k.HamPunkte[0].abstand, std::hypot(100 - 750, 300 - 525) / 40, 1e-12);
    // atan2(-225, -650) ≈ -160.9°, and adding 180 folds it to ≈ 19.1°.
    EXPECT_NEAR(k.HamPunkte[0].winkel, std::atan2(300 - 525, 100 - 750) / kGradTest + 180, 1e-12);

    k.HamPunkteZeigen = true;
    Aufzeichnung a(1500, 1050);
    SchinkenZeichnen(k, a);
    // The red ellipses are the circle, its centre and the eight points, 10 in all.
    EXPECT_EQ(Mitten(a, Grundform::Ellipse, kRot).size(), 2u + 8u) << "the circle, its centre, the points";
    const auto linien = Mitten(a, Grundform::Linie, kSchwarz);
    // Seven black lines join the eight points in order. The first has its midpoint at (125, 305),
    // halfway between (100, 300) and (150, 310).
    EXPECT_EQ(linien.size(), 7u);
    EXPECT_TRUE(Nahe(linien, {125, 305}, 1e-9));

    // Deleting resets the count and switches the display off.
    SchinkenpunkteLoeschen(k);
    EXPECT_EQ(k.HamPunktAnzahl, 0);
    EXPECT_FALSE(k.HamPunkteZeigen);
}

TEST(Schinken, NoInputMakesTheDrawingFail) {
    // Latitudes at the equator, the tropics, the polar circles, near the poles and at the pole,
    // each with a tiny and a large size. Each drawing must contain only finite coordinates.
    for (const double breite : {0.0, 23.4, -23.4, 66.5, -66.5, 89.0, -89.0, 90.0}) {
        for (const double groesse : {1.0, 100.0}) {
            Konfig k = Schinken(breite);
            k.HabermelZeiger = groesse;
            Aufzeichnung a(1500, 1050);
            SchinkenZeichnen(k, a);
            EXPECT_FALSE(a.ErstesNichtEndliches().has_value()) << breite << " " << groesse;
        }
    }
}

} // namespace
} // namespace umbrix
