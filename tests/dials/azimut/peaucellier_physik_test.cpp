// The Peaucellier azimuth dial against the shadow oracle. The sheet lies level with a vertical pin at
// the centre O; the pin's shadow, pointing away from the sun's azimuth, shows the time where it
// crosses the date line of the day. The point list's frame is the plot sheet's seen from above: x
// along the centre line towards the elevated pole and y up the sheet, which is up × pole: west at
// northern sites, east at southern ones.
// So every listed point must lie in the direction of the pin's shadow for the sun of its row: hour
// rows at their local apparent time, the ends of the date lines one hour from noon or at sunrise and
// sunset; all points of a declination on one line parallel to the centre line; the sun never below
// the horizon. Near the equator the dial is refused.
#include "config/konfig.h"
#include "support/punktliste_von.h"
#include "support/rueckfragen_attrappe.h"
#include "support/schattenorakel.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string>

namespace umbrix {
namespace {

namespace o = orakel;

struct Fall {
    const char* name;
    double breite;
    double konstante;
    char takt = '0';
    double zoom = 1;
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

Konfig KonfigFuer(const Fall& f) {
    Konfig k = KonfigStart();
    k.Uhrtyp = 'p';
    k.Breite = f.breite;
    k.Laenge = -10;
    k.Zonenmeridian = -15;
    k.PeauKonstante = f.konstante;
    k.PeauAbstand = 32;
    k.ZylStundenTakt = f.takt;
    k.Zoom = f.zoom;
    return k;
}

// The horizontal way of the pin's shadow for the sun in direction `sonne` (unit vector): straight
// away from the sun's azimuth, also with the sun on the horizon.
o::V3 Schattenrichtung(o::V3 sonne) {
    return o::Einheit({-sonne.x, -sonne.y, 0});
}

// Angle (degrees) between the way from O to a listed point and the shadow of the sun (decl, H).
double Abweichung(const o::Listenzeile& z, o::V3 ex, o::V3 ey, double phi, double delta, double H) {
    const o::V3 punkt = o::Einheit(z.x * ex + z.y * ey);
    const double c = o::Skalar(punkt, Schattenrichtung(o::Sonnenrichtung(delta, H, phi)));
    return std::acos(std::clamp(c, -1.0, 1.0)) / o::kGrad;
}

class PeaucellierOrakel : public testing::TestWithParam<Fall> {};

TEST_P(PeaucellierOrakel, EveryPointLiesInThePinShadowOfItsMoment) {
    const Fall& f = GetParam();
    const Konfig k = KonfigFuer(f);
    test::RueckfragenAttrappe rf;
    const test::Punktzeilen liste = test::PunktlisteVon(k, rf);
    ASSERT_TRUE(liste.gebaut);
    EXPECT_TRUE(rf.meldungen.empty());
    const double phi = f.breite;
    const o::V3 ex = phi > 0 ? o::V3{0, 1, 0} : o::V3{0, -1, 0};
    const o::V3 ey = o::Kreuz({0, 0, 1}, ex);
    // The sun's greatest declination this year.
    double sonnwende = 0;
    for (int tag = 1; tag <= 365; ++tag) {
        sonnwende = std::max(sonnwende, o::Sonne(k.Jahr, tag, 12).deklination);
    }
    std::map<long, double> abstaende; // |y| of each date line, by declination
    int stunden = 0, daten = 0;
    for (const o::Listenzeile& z : liste.zeilen) {
        ASSERT_TRUE(z.deklination);
        const double delta = *z.deklination;
        SCOPED_TRACE(z.familie + " " + z.beschriftung + " at " + std::to_string(delta) + " deg (" +
                     std::to_string(z.x) + ", " + std::to_string(z.y) + ")");
        EXPECT_LE(std::abs(delta), sonnwende + 0.02);
        const auto [eintrag, neu] = abstaende.emplace(std::lround(delta * 1000), std::abs(z.y));
        if (!neu) {
            EXPECT_NEAR(std::abs(z.y), eintrag->second, 0.002) << "off its date line";
        }
        if (z.familie == "hour") {
            ASSERT_TRUE(z.zeit);
            const double H = 15 * (*z.zeit - 12);
            const double hoehe = o::Hoehe(delta, H, phi);
            ASSERT_GT(hoehe, -0.01) << "listed with the sun down";
            EXPECT_LT(Abweichung(z, ex, ey, phi, delta, H) * o::CosG(hoehe), 0.01)
                << "at " << *z.zeit << " h";
            ++stunden;
            continue;
        }
        ASSERT_EQ(z.familie, "date");
        // An end of a date line: one hour from noon, or where the sun of that declination rises or
        // sets, on the half of the day the point lies on (-y is the afternoon at northern sites).
        const double seite = (z.y < 0) != (phi < 0) ? 1 : -1;
        const double bogen =
            std::acos(std::clamp(-std::tan(phi * o::kGrad) * std::tan(delta * o::kGrad), -1.0, 1.0)) /
            o::kGrad;
        const double naechste = std::min(Abweichung(z, ex, ey, phi, delta, seite * 15),
                                         Abweichung(z, ex, ey, phi, delta, seite * bogen));
        EXPECT_LT(naechste, 0.01);
        ++daten;
    }
    EXPECT_GT(stunden, 50);
    EXPECT_EQ(daten, 28); // both ends of seven date lines on both halves
    // The solstices and the equinox are among the date lines.
    EXPECT_EQ(abstaende.count(0), 1u);
    EXPECT_NEAR(abstaende.rbegin()->first / 1000.0, sonnwende, 0.02);
    EXPECT_NEAR(abstaende.begin()->first / 1000.0, -sonnwende, 0.02);
}

INSTANTIATE_TEST_SUITE_P(Orte, PeaucellierOrakel,
                         testing::Values(Fall{"Nord47", 47.25, -0.8749}, Fall{"Nord29", 29, -0.5, '2'},
                                         Fall{"Nord52FastNull", 52.5, 0.01, '1', 1.5},
                                         Fall{"Nord65Positiv", 65, 0.6, '3'},
                                         Fall{"Sued34", -33.9, -0.8749, '1'},
                                         Fall{"Sued65Positiv", -65, 0.3, '0', 0.7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PeaucellierOrakelTropen, NearTheEquatorNothingIsListedAndTheUserIsTold) {
    for (const double breite : {10.0, -10.0, 28.99}) {
        const Konfig k = KonfigFuer({"", breite, -0.8749});
        test::RueckfragenAttrappe rf;
        const test::Punktzeilen liste = test::PunktlisteVon(k, rf);
        EXPECT_FALSE(liste.gebaut) << breite;
        EXPECT_TRUE(liste.zeilen.empty()) << breite;
        EXPECT_EQ(rf.meldungen.size(), 1u) << breite;
    }
}

} // namespace
} // namespace umbrix
