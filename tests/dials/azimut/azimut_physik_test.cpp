// The azimuth dial against the almanac: every point of an hour line lies in the direction of the sun's
// azimuth at that very moment of its day, at the distance of its date circle (or of the sun's altitude
// on the altitude plate), for every site and clock the dial offers.
#include "config/konfig.h"
#include "dials/azimut/azimutuhr.h"
#include "support/rueckfragen_attrappe.h"
#include "support/schattenorakel.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace umbrix {
namespace {

namespace o = orakel;

struct Fall {
    const char* name;
    o::Ort ort;
    bool zonenzeit;
    bool zeitgleichung;
    int art;   // 0 date circles, 1 altitude circles
    bool juni; // June outside
};

// The scales the legend promises for a plate of 180 mm.
double Radius(const Fall& f, int tag, double hoehe) {
    const double R = 90;
    if (f.art == 1) {
        return R * (1 - hoehe / 90);
    }
    const double b = R / 480 * 365 / 410;
    const double aussen = R - 45 * b;
    const double innen = aussen - 365 * b;
    return innen + (aussen - innen) / 365 * (f.juni ? 366 - tag : tag);
}

o::Uhrzeit UhrzeitVon(const Fall& f) {
    if (f.zonenzeit) {
        return f.zeitgleichung ? o::Uhrzeit::Zonenzeit : o::Uhrzeit::WahreZonenzeit;
    }
    return f.zeitgleichung ? o::Uhrzeit::MittlereOrtszeit : o::Uhrzeit::WahreOrtszeit;
}

class AzimutOrakel : public ::testing::TestWithParam<Fall> {};

TEST_P(AzimutOrakel, EveryHourPointShowsTheSunOfItsMoment) {
    const Fall& f = GetParam();
    Konfig k = KonfigStart();
    k.Uhrtyp = 'a';
    k.Breite = f.ort.breite;
    k.Laenge = f.ort.laenge;
    k.Zonenmeridian = f.ort.zonenmeridian;
    k.AzimutArt = f.art;
    k.HoehenGesetz = 0;
    k.ZodiakSkala = false;
    k.JuniAussen = f.juni;
    k.Zonenzeit = f.zonenzeit;
    k.MitZeitgleichung = f.zeitgleichung;
    k.StundenVon = 0;
    k.StundenBis = 24;
    k.Grundplatte = 180;
    test::RueckfragenAttrappe rf;
    Punktliste liste;
    ASSERT_TRUE(AzimutPunkte(k, liste, rf));
    const o::Uhrzeit uhr = UhrzeitVon(f);
    int geprueft = 0;
    double schlimmste = 0;
    for (const o::Listenzeile& z : o::ListeLesen(liste.Text())) {
        if (z.familie != "hour") {
            continue;
        }
        ASSERT_TRUE(z.tag && z.deklination && z.zeit);
        const o::Sonnenstand s = o::Sonne(k.Jahr, *z.tag, o::Weltzeit(f.ort, uhr, *z.zeit));
        const o::V3 sonne = o::Sonnenrichtung(
            s.deklination, o::Stundenwinkel(f.ort, uhr, *z.zeit, s.zeitgleichung_min), f.ort.breite);
        const double hoehe = std::asin(sonne.z) / o::kGrad;
        SCOPED_TRACE("day " + std::to_string(*z.tag) + " at " + std::to_string(*z.zeit));
        EXPECT_GT(hoehe, -0.05);
        EXPECT_NEAR(*z.deklination, s.deklination, 0.015);
        // The radius is the date circle (or the altitude), exact; the direction is the sun's azimuth,
        // whose error counts as an angle on the sky (near the zenith the azimuth turns fast).
        EXPECT_NEAR(std::hypot(z.x, z.y), Radius(f, *z.tag, hoehe), 0.01);
        const double azimut = std::atan2(-z.x, -z.y) / o::kGrad;
        const double fehler =
            std::abs(std::remainder(azimut - o::Azimut(sonne), 360.0)) * std::cos(hoehe * o::kGrad);
        schlimmste = std::max(schlimmste, fehler);
        ++geprueft;
    }
    EXPECT_LT(schlimmste, 0.01); // degrees on the sky
    EXPECT_GT(geprueft, 200);
}

INSTANTIATE_TEST_SUITE_P(
    Orte, AzimutOrakel,
    ::testing::Values(Fall{"Nord47WahreOrtszeit", {47, -9.6, -15}, false, false, 0, false},
                      Fall{"Nord47ZonenzeitJuniAussen", {47, -9.6, -15}, true, true, 0, true},
                      Fall{"Sued34MittlereOrtszeit", {-33.9, -151.2, -150}, false, true, 0, false},
                      Fall{"Sued34WahreZonenzeitHoehen", {-33.9, -151.2, -150}, true, false, 1, false},
                      Fall{"Tropen10Zonenzeit", {10, 76, 75}, true, true, 0, false},
                      Fall{"Nord65ZonenzeitHoehen", {65, -25, -15}, true, true, 1, false},
                      Fall{"Sued65WahreOrtszeit", {-65, 60, 60}, false, false, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace umbrix
