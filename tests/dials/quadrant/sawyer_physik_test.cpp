// The Sawyer dial against the shadow oracle. The plate lies level with a vertical pointer of height G
// at O, so the tip's shadow falls G·cot(a) from O for the sun's altitude a, whichever way the plate
// is turned; the dial is read where that shadow meets the hour line of the moment, the straight line
// through C = (0, D) turned α degrees per hour of the sun's hour angle from the vertical. So every
// listed point must be at the shadow's distance for the sun of its row, on the line of that sun's
// hour angle: hour rows by the dial's clock (local or zone apparent time, local mean time with the
// equation of time of the row's day), date rows for their declination at the hour the line through
// the point stands for. Near the equator the dial is refused.
#include "config/konfig.h"
#include "support/punktliste_von.h"
#include "support/rueckfragen_attrappe.h"
#include "support/schattenorakel.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace umbrix {
namespace {

namespace o = orakel;

struct Fall {
    const char* name;
    o::Ort ort;
    int art;         // 0 local apparent, 1 zone apparent, 2 mean time half loops, 3 mean time straight
    int datumsteile; // date lines: 1 zodiac, 2 the 6th and 21st, 3 the 1st, 11th and 21st
    double alpha = 5;
    double zentrum = 90;
    double zeiger = 35;
    double zoom = 1;
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

Konfig KonfigFuer(const Fall& f) {
    Konfig k = KonfigStart();
    k.Uhrtyp = 'w';
    k.Breite = f.ort.breite;
    k.Laenge = f.ort.laenge;
    k.Zonenmeridian = f.ort.zonenmeridian;
    k.SawyerArt = f.art;
    k.SawyerDatumslinien = f.datumsteile;
    k.StundenlinienWinkel = f.alpha;
    k.DatumslinienZentrum = f.zentrum;
    k.Gnomonhoehe = f.zeiger;
    k.Zoom = f.zoom;
    k.ZylStundenTakt = '1';
    return k;
}

o::Uhrzeit UhrVon(int art) {
    return art == 0   ? o::Uhrzeit::WahreOrtszeit
           : art == 1 ? o::Uhrzeit::WahreZonenzeit
                      : o::Uhrzeit::MittlereOrtszeit;
}

class SawyerOrakel : public testing::TestWithParam<Fall> {};

TEST_P(SawyerOrakel, EveryPointIsThePointerShadowOnTheLineOfItsHour) {
    const Fall& f = GetParam();
    const Konfig k = KonfigFuer(f);
    test::RueckfragenAttrappe rf;
    const test::Punktzeilen liste = test::PunktlisteVon(k, rf);
    ASSERT_TRUE(liste.gebaut);
    EXPECT_TRUE(rf.meldungen.empty());
    const double G = f.zeiger * f.zoom;
    const double D = f.zentrum * f.zoom;
    const double phi = f.ort.breite;
    const double eps = k.Ekliptikschiefe;
    const o::Uhrzeit uhr = UhrVon(f.art);
    // The hour angle the line through a point stands for, and the altitude its shadow shows.
    const auto linienStundenwinkel = [&](const o::Listenzeile& z) {
        return 15 / f.alpha * std::atan(z.x / (D - z.y)) / o::kGrad;
    };
    const auto schattenHoehe = [&](const o::Listenzeile& z) {
        return std::atan2(G, std::hypot(z.x, z.y)) / o::kGrad;
    };
    int stunden = 0, daten = 0;
    for (const o::Listenzeile& z : liste.zeilen) {
        ASSERT_TRUE(z.deklination);
        const double delta = *z.deklination;
        SCOPED_TRACE(z.familie + " " + z.beschriftung + " at " + std::to_string(delta) + " deg (" +
                     std::to_string(z.x) + ", " + std::to_string(z.y) + ")");
        EXPECT_LE(std::abs(delta), eps + 1e-3);
        if (z.tag) {
            // A row of a day has the sun's declination of that day's noon (zone time).
            EXPECT_NEAR(delta, o::Sonne(k.Jahr, *z.tag, 12 + f.ort.zonenmeridian / 15).deklination, 0.02)
                << "day " << *z.tag;
        }
        if (z.familie == "hour") {
            ASSERT_TRUE(z.zeit);
            if (f.art >= 2) {
                ASSERT_TRUE(z.tag) << "mean time needs the day's equation of time";
            }
            const double zgl =
                z.tag ? o::Sonne(k.Jahr, *z.tag, o::Weltzeit(f.ort, uhr, *z.zeit)).zeitgleichung_min : 0;
            const double H = o::Stundenwinkel(f.ort, uhr, *z.zeit, zgl);
            const double a = o::Hoehe(delta, H, phi);
            ASSERT_GT(a, 0) << "listed with the sun down";
            // Mean time takes the equation of time of the day's noon for all its hours: up to ten
            // seconds (0.04 degrees) off at the turn of the year.
            const double weite = f.art >= 2 ? 0.04 : 0.01;
            EXPECT_NEAR(schattenHoehe(z), a, weite) << "the shadow's length";
            EXPECT_NEAR(linienStundenwinkel(z), H, weite) << "the hour line";
            ++stunden;
        } else {
            ASSERT_EQ(z.familie, "date");
            const double H = linienStundenwinkel(z);
            const double a = o::Hoehe(delta, H, phi);
            ASSERT_GT(a, 0) << "listed with the sun down at hour angle " << H;
            EXPECT_NEAR(schattenHoehe(z), a, 0.01) << "hour angle " << H;
            ++daten;
        }
    }
    EXPECT_GT(stunden, 20);
    EXPECT_GT(daten, 100);
}

INSTANTIATE_TEST_SUITE_P(Orte, SawyerOrakel,
                         testing::Values(Fall{"Nord47WahreOrtszeitZodiak", {47.25, -9.6, -15}, 0, 1},
                                         Fall{"Nord47WahreZonenzeit", {47.25, -9.6, -15}, 1, 2, 8, 40, 50},
                                         Fall{"Nord52MittlereZeitSchleifen", {52.5, -13.4, -15}, 2, 3},
                                         Fall{"Nord40MittlereZeitGerade", {40, 3.7, 0}, 3, 1, 5, 90, 35, 1.5},
                                         Fall{"Nord40WieHorizontaluhr", {40, 3.7, 0}, 0, 2, 15, 0},
                                         Fall{
                                             "Nord65MittlereZeitSchleifen", {65, -25, -15}, 2, 2, 3, 120, 30},
                                         Fall{"Nord65EngerFaecher", {65, -25, -15}, 1, 1, 1, 200, 40},
                                         Fall{"Sued34WahreOrtszeit", {-33.9, -151.2, -150}, 0, 3},
                                         Fall{"Sued34MittlereZeitGerade", {-33.9, -151.2, -150}, 3, 2},
                                         Fall{"Sued65WahreZonenzeit", {-65, 56.4, 60}, 1, 1, 4, 100, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SawyerOrakelTropen, NearTheEquatorNothingIsListedAndTheUserIsTold) {
    for (const double breite : {10.0, -10.0, 28.9}) {
        Konfig k = KonfigFuer({"", {breite, -76.9, -75}, 0, 1});
        test::RueckfragenAttrappe rf;
        const test::Punktzeilen liste = test::PunktlisteVon(k, rf);
        EXPECT_FALSE(liste.gebaut) << breite;
        EXPECT_TRUE(liste.zeilen.empty()) << breite;
        EXPECT_EQ(rf.meldungen.size(), 1u) << breite;
    }
}

} // namespace
} // namespace umbrix
