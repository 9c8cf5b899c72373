#include "config/konfig.h"
#include "tables/sonnenbahnen.h"
#include "tables/zeitgleichungsgraph.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace umbrix {
namespace {

constexpr double kGrad = std::numbers::pi / 180;

Konfig Ort(double breite, double laenge, double zone, int jahr) {
    Konfig k = KonfigStart();
    k.Breite = breite;
    k.Laenge = laenge;
    k.Zonenmeridian = zone;
    k.Zonenzeit = false;
    JahrestabellenSetzen(k, jahr);
    k.Jahr = jahr;
    return k;
}

TEST(Zeitgleichungsgraph, CurveHasTheSunsExtremesAndCoversTheYear) {
    for (const int jahr : {2023, 2024}) {
        const Konfig k = Ort(47.25, -9.59, -15, jahr);
        const auto kurve = ZeitgleichungsKurve(k, false);
        ASSERT_FALSE(kurve.punkte.empty());
        const int tage = jahr == 2024 ? 366 : 365;
        EXPECT_EQ(kurve.punkte.back().x, tage) << "the last point is the day after the year's last";
        const auto [lo, hi] = std::minmax_element(kurve.punkte.begin(), kurve.punkte.end(),
                                                  [](const Punkt& a, const Punkt& b) { return a.y < b.y; });
        EXPECT_NEAR(hi->y, 16.4, 0.15);
        EXPECT_NEAR(hi->x, 306, 6); // early November
        EXPECT_NEAR(lo->y, -14.2, 0.15);
        EXPECT_NEAR(lo->x, 41, 6); // mid February
    }
    // One degree west of the zone meridian: four whole minutes more on the labels, the curve as it was.
    const Konfig k = Ort(47.25, -14, -15, 2024);
    const auto ohne = ZeitgleichungsKurve(k, false);
    const auto mit = ZeitgleichungsKurve(k, true);
    EXPECT_EQ(mit.ganzeMinuten, -4);
    ASSERT_EQ(mit.punkte.size(), ohne.punkte.size());
    for (std::size_t i = 0; i < mit.punkte.size(); ++i) {
        EXPECT_NEAR(mit.punkte[i].y, ohne.punkte[i].y, 1e-9);
    }
}

// Declination and hour angle back from azimuth (from south, west positive) and altitude.
struct Aequatorial {
    double deklination, stundenwinkel;
};
Aequatorial Zurueck(double phi, double azimut, double hoehe) {
    const double p = phi * kGrad, a = azimut * kGrad, h = hoehe * kGrad;
    const double sd = std::sin(p) * std::sin(h) - std::cos(p) * std::cos(h) * std::cos(a);
    const double st = std::atan2(std::sin(a), std::cos(a) * std::sin(p) + std::tan(h) * std::cos(p));
    return {std::asin(sd) / kGrad, st / kGrad};
}

TEST(Sonnenbahnen, PathsAreWhereTheSunIs) {
    for (const double breite : {47.25, -33.9}) {
        SCOPED_TRACE(breite);
        const Konfig k = Ort(breite, -15, -15, 2024); // on the zone meridian: clock time is local time
        Diagrammwahl wahl;
        wahl.datumslinienProMonat = 2;
        const auto bahnen = Sonnenbahnen(k, wahl);
        const Jahrestabellen jt = Schiefentabelle(2024);
        int datum = 0, stunden = 0;
        for (const Bahn& b : bahnen) {
            for (const auto& stueck : b.stuecke) {
                for (const Bahnpunkt& p : stueck) {
                    ASSERT_GE(p.hoehe, 0);
                    ASSERT_LE(p.hoehe, 89.9);
                    const Aequatorial q = Zurueck(breite, p.azimut, p.hoehe);
                    if (b.stunde) {
                        EXPECT_NEAR(q.stundenwinkel, 15 * (b.zeit - 12), 1e-6) << b.zeit;
                    } else {
                        // A date line: one of the table's declinations, every one of its points.
                        EXPECT_NEAR(q.deklination,
                                    jt.Deklinationstabelle[static_cast<std::size_t>(3 * datum)], 1e-6);
                    }
                }
            }
            b.stunde ? ++stunden : ++datum;
        }
        EXPECT_EQ(datum, 13);
        EXPECT_EQ(stunden, 19); // 3 h to 21 h
        // Two lines a month: every second date line in pen 8.
        EXPECT_EQ(bahnen[0].stift, 1);
        EXPECT_EQ(bahnen[1].stift, 8);
        EXPECT_EQ(bahnen[2].stift, 1);
    }
}

TEST(Sonnenbahnen, HorizonProfileHidesThePathsBehindIt) {
    const Konfig k = Ort(47.25, -15, -15, 2024);
    Horizontprofil profil;
    for (int i = 0; i < kProfilpunkte; ++i) {
        const double az = -180 + 0.5 * i;
        profil.punkte.push_back({az, az < 0 ? 30.0 : 0.0, 1000, 0}); // a wall of 30 degrees in the east
    }
    Diagrammwahl wahl;
    wahl.profil = &profil;
    const Horizontraster raster(profil);
    for (const Bahn& b : Sonnenbahnen(k, wahl)) {
        for (const auto& stueck : b.stuecke) {
            for (const Bahnpunkt& p : stueck) {
                EXPECT_EQ(p.verdeckt, p.hoehe < raster.HoeheBei(p.azimut));
            }
        }
    }
}

} // namespace
} // namespace umbrix
