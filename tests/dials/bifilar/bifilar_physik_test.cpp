// The bifilar dial against the shadow oracle: every listed point of a date or hour line is where the
// shadows of the two threads cross on the dial plane for the sun of that row (its declination, and
// its hour angle by the dial's clock), and the sun stands above the horizon there. The threads are
// taken as the user enters them (thread 1 in the plane x = 0 at the height of P1, heights times the
// zoom; Michnik's thread 2 at h1·|sin φ|), never from the construction.
#include "config/konfig.h"
#include "dials/datumslinien.h"
#include "support/punktliste_von.h"
#include "support/rueckfragen_attrappe.h"
#include "support/schattenorakel.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace umbrix {
namespace {

namespace o = orakel;
using Ende = std::array<double, 3>;

struct Fall {
    const char* name;
    o::Ort ort;
    bool wahreOrtszeit; // local apparent time, else apparent time of the zone meridian
    char datumslinien;
    Ende p1, p2, p3, p4;
    double zoom = 1;
    bool michnik = false;
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

Konfig KonfigFuer(const Fall& f) {
    Konfig k = KonfigStart();
    k.Uhrtyp = 'f';
    k.Breite = f.ort.breite;
    k.Laenge = f.ort.laenge;
    k.Zonenmeridian = f.ort.zonenmeridian;
    k.WahreOrtszeit = f.wahreOrtszeit;
    k.StundenAn = true;
    k.StundenVon = 3;
    k.StundenBis = 21;
    k.StundenTakt = '1';
    k.Datumslinienwahl = f.datumslinien;
    k.EigeneDatumslinien = {"01/02", "15/05", "11/11"};
    k.BifiP1 = f.p1;
    k.BifiP2 = f.p2;
    k.BifiP3 = f.p3;
    k.BifiP4 = f.p4;
    k.Zoom = f.zoom;
    k.KlassischMichnik = f.michnik;
    test::RueckfragenAttrappe rf;
    DatumslinienBilden(k, rf);
    return k;
}

// The two threads as built: a point and a direction each.
struct Faeden {
    o::V3 a1, r1, a2, r2;
};

Faeden FaedenVon(const Fall& f) {
    const double h1 = f.p1[2] * f.zoom;
    const double h3 = (f.michnik ? std::abs(o::SinG(f.ort.breite)) * f.p1[2] : f.p3[2]) * f.zoom;
    const double h4 = (f.michnik ? std::abs(o::SinG(f.ort.breite)) * f.p1[2] : f.p4[2]) * f.zoom;
    const o::V3 a2{f.p3[0], f.p3[1], h3};
    const o::V3 b2{f.p4[0], f.p4[1], h4};
    return {{0, f.p1[1], h1}, {0, f.p2[1] - f.p1[1], 0}, a2, b2 - a2};
}

const o::Ebene kZifferblatt{{0, 0, 0}, {0, 0, 1}};

std::optional<o::V3> Kreuzung(const Faeden& t, o::V3 sonne) {
    return o::FadenkreuzSchatten(t.a1, t.r1, t.a2, t.r2, sonne, kZifferblatt);
}

const Fall kFaelle[] = {
    {"Nord47Standard", {47.25, -11.4, -15}, true, '0', {0, 50, 25}, {0, -50, 25}, {50, 0, 15}, {-50, 0, 15}},
    {"Nord52SchraegZonenzeit",
     {52.5, -13.4, -15},
     false,
     '1',
     {0, 80, 30},
     {0, -20, 30},
     {40, 30, 10},
     {-60, -10, 22}},
    {"Nord40EigeneDatenGezoomt",
     {40, 3.7, 0},
     true,
     '2',
     {0, 40, 20},
     {0, -40, 20},
     {30, -20, 12},
     {-45, 25, 8},
     1.5},
    {"Sued34SchraegZonenzeit",
     {-33.9, -18.4, -30},
     false,
     '0',
     {0, 60, 28},
     {0, -60, 28},
     {55, -15, 18},
     {-35, 20, 9}},
    {"Sued45EigeneDaten",
     {-45, -170, -180},
     true,
     '2',
     {0, 30, 25},
     {0, -70, 25},
     {60, 5, 20},
     {-40, -5, 12},
     0.8},
    {"Tropen10Zonenzeit",
     {10, -76.9, -75},
     false,
     '1',
     {0, 50, 25},
     {0, -50, 25},
     {50, 10, 18},
     {-50, -5, 14}},
    {"Nord65", {65, -25, -15}, true, '0', {0, 40, 20}, {0, -40, 20}, {40, 0, 12}, {-40, 10, 16}},
    {"Sued65Zonenzeit", {-65, 56.4, 60}, false, '2', {0, 40, 20}, {0, -40, 20}, {45, -5, 14}, {-40, 5, 10}},
};

// Michnik's arrangement: thread 2 east-west, its heights given by thread 1.
const Fall kMichnik[] = {
    {"Nord47", {47.25, -11.4, -15}, true, '0', {0, 50, 25}, {0, -50, 25}, {50, 0, 3}, {-50, 0, 7}, 1, true},
    {"Sued34Zonenzeit",
     {-33.9, -151.2, -150},
     false,
     '1',
     {0, 50, 25},
     {0, -50, 25},
     {50, 0, 3},
     {-50, 0, 7},
     1.2,
     true},
    {"Tropen10Zonenzeit",
     {10, -76.9, -75},
     false,
     '0',
     {0, 50, 25},
     {0, -50, 25},
     {50, 0, 3},
     {-50, 0, 7},
     1,
     true},
    {"Sued65", {-65, 60, 60}, true, '2', {0, 40, 20}, {0, -40, 20}, {40, 0, 3}, {-40, 0, 7}, 1, true},
};

class BifilarOrakel : public testing::TestWithParam<Fall> {};

TEST_P(BifilarOrakel, EveryPointIsWhereBothThreadShadowsCross) {
    const Fall& f = GetParam();
    const Konfig k = KonfigFuer(f);
    test::RueckfragenAttrappe rf;
    const test::Punktzeilen liste = test::PunktlisteVon(k, rf);
    ASSERT_TRUE(liste.gebaut);
    EXPECT_TRUE(rf.meldungen.empty());
    const Faeden t = FaedenVon(f);
    const o::Uhrzeit uhr = f.wahreOrtszeit ? o::Uhrzeit::WahreOrtszeit : o::Uhrzeit::WahreZonenzeit;
    const auto sonne = [&](double dekl, double zeit) {
        return o::Sonnenrichtung(dekl, o::Stundenwinkel(f.ort, uhr, zeit, 0), f.ort.breite);
    };
    int stunden = 0, daten = 0;
    for (const o::Listenzeile& z : liste.zeilen) {
        ASSERT_TRUE(z.deklination && z.zeit);
        const bool stunde = z.familie == "hour";
        ASSERT_TRUE(stunde || z.familie == "date") << z.familie;
        // Date lines run over the day in local apparent time; hour lines by the dial's clock.
        const double zeit = *z.zeit;
        const o::V3 s = stunde ? sonne(*z.deklination, zeit)
                               : o::Sonnenrichtung(*z.deklination, 15 * (zeit - 12), f.ort.breite);
        SCOPED_TRACE(z.familie + " " + z.beschriftung + " at " + std::to_string(zeit) + " h, " +
                     std::to_string(*z.deklination) + " deg");
        ASSERT_GT(s.z, o::SinG(0.19)) << "listed with the sun down";
        const std::optional<o::V3> p = Kreuzung(t, s);
        ASSERT_TRUE(p);
        // The list keeps four decimals of the time and declination: allow what that moves the point.
        const auto versetzt = [&](double dd, double dt) {
            const o::V3 s2 =
                stunde ? sonne(*z.deklination + dd, zeit + dt)
                       : o::Sonnenrichtung(*z.deklination + dd, 15 * (zeit + dt - 12), f.ort.breite);
            const std::optional<o::V3> q = Kreuzung(t, s2);
            return q ? o::Laenge(*q - *p) : 1e9;
        };
        const double rundung = versetzt(5e-5, 0) + versetzt(0, 5e-5);
        const double fehler = std::hypot(z.x - p->x, z.y - p->y);
        EXPECT_LT(fehler, 0.02 + rundung) << "oracle at (" << p->x << ", " << p->y << ")";
        if (!stunde && z.tag) {
            // A date line of a day carries the sun's declination of its noon (zone time); the zodiac
            // lines the boundary declination near their labelled day.
            const double d = o::Sonne(k.Jahr, *z.tag, 12 + f.ort.zonenmeridian / 15).deklination;
            EXPECT_NEAR(*z.deklination, d, f.datumslinien == '2' ? 0.02 : 0.5) << "day " << *z.tag;
        }
        (stunde ? stunden : daten)++;
    }
    EXPECT_GT(stunden, 100);
    EXPECT_GT(daten, 100);
}

const auto kName = [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Faelle, BifilarOrakel, testing::ValuesIn(kFaelle), kName);
INSTANTIATE_TEST_SUITE_P(Michnik, BifilarOrakel, testing::ValuesIn(kMichnik), kName);

class BifilarMichnik : public BifilarOrakel {};

// Michnik's arrangement: seen from the common point (the crossing for the sun at the visible pole),
// every hour line runs straight, turned from the meridian by the hour angle itself.
TEST_P(BifilarMichnik, HourLinesRadiateAtTheHourAngle) {
    const Fall& f = GetParam();
    const Konfig k = KonfigFuer(f);
    test::RueckfragenAttrappe rf;
    const test::Punktzeilen liste = test::PunktlisteVon(k, rf);
    const double pol = f.ort.breite > 0 ? 90 : -90;
    const std::optional<o::V3> c = Kreuzung(FaedenVon(f), o::Sonnenrichtung(pol, 0, f.ort.breite));
    ASSERT_TRUE(c);
    const double s = f.ort.breite > 0 ? 1 : -1; // the pole's side of the common point is "up"
    const double versatz = f.wahreOrtszeit ? 0 : f.ort.zonenmeridian - f.ort.laenge;
    int geprueft = 0;
    for (const o::Listenzeile& z : liste.zeilen) {
        if (z.familie != "hour" || std::hypot(z.x - c->x, z.y - c->y) < 5) {
            continue;
        }
        const double winkel = std::atan2(z.x - c->x, s * (z.y - c->y)) / o::kGrad;
        EXPECT_NEAR(std::remainder(winkel - (15 * (*z.zeit - 12) + versatz), 360.0), 0, 0.01)
            << z.beschriftung << " at (" << z.x << ", " << z.y << ")";
        ++geprueft;
    }
    EXPECT_GT(geprueft, 500);
}

INSTANTIATE_TEST_SUITE_P(Michnik, BifilarMichnik, testing::ValuesIn(kMichnik), kName);

} // namespace
} // namespace umbrix
