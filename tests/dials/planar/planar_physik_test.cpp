// The planar dials against the sun: for every listed point of an hour line or a figure-eight the
// shadow oracle gives the sun of that day and clock time, and the nodus must stand where that ray
// from the point leads. So every point implies one foot of the gnomon at the known gnomon height:
// on a right dial all of them coincide. The sheet's axes are not assumed; of the eight ways to lay
// the sheet on the face the test takes the one that fits, so only the physics is checked. Date lines
// must then see the nodus at their declination.
#include "config/konfig.h"
#include "dials/datumslinien.h"
#include "dials/konstruktionen.h"
#include "dials/punktliste.h"
#include "plot/hpgl.h"
#include "support/rueckfragen_attrappe.h"
#include "support/schattenorakel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace umbrix {
namespace {

namespace o = orakel;

struct Fall {
    const char* name;
    o::Ort ort;
    char typ;          // 'h' horizontal, 'v' vertical
    double abweichung; // the wall's azimuth, from south, west positive
    bool ortszeit;     // local time, else zone time
};

struct Probe {
    double x, y; // sheet mm
    o::V3 sonne;
};

struct Rahmen {
    o::V3 ex, ey;
};

// The eight ways to lay the sheet's x and y axes on the face with normal n.
std::array<Rahmen, 8> Rahmen8(o::V3 n) {
    const o::V3 z{0, 0, 1};
    const o::V3 b1 = std::abs(n.z) > 0.99 ? o::V3{1, 0, 0} : o::Einheit(o::Kreuz(z, n));
    const o::V3 b2 = o::Kreuz(n, b1);
    std::array<Rahmen, 8> r;
    const std::array<o::V3, 4> achsen{b1, b2, -1 * b1, -1 * b2};
    for (std::size_t i = 0; i < 4; ++i) {
        r[2 * i] = {achsen[i], o::Kreuz(n, achsen[i])};
        r[2 * i + 1] = {achsen[i], -1 * o::Kreuz(n, achsen[i])};
    }
    return r;
}

// The foot each point implies: the point plus the way back along the projected sun ray.
std::vector<std::array<double, 2>> Fuesse(const std::vector<Probe>& proben, const Rahmen& r, o::V3 n,
                                          double G) {
    std::vector<std::array<double, 2>> f;
    for (const Probe& p : proben) {
        const double sn = o::Skalar(p.sonne, n);
        f.push_back({p.x + G * o::Skalar(p.sonne, r.ex) / sn, p.y + G * o::Skalar(p.sonne, r.ey) / sn});
    }
    return f;
}

std::array<double, 2> Median(std::vector<std::array<double, 2>> f) {
    std::array<double, 2> m{};
    for (std::size_t k = 0; k < 2; ++k) {
        std::nth_element(f.begin(), f.begin() + static_cast<std::ptrdiff_t>(f.size() / 2), f.end(),
                         [k](const auto& a, const auto& b) { return a[k] < b[k]; });
        m[k] = f[f.size() / 2][k];
    }
    return m;
}

double Streuung(const std::vector<std::array<double, 2>>& f, std::array<double, 2> m) {
    double s = 0;
    for (const auto& p : f) {
        s = std::max(s, std::hypot(p[0] - m[0], p[1] - m[1]));
    }
    return s;
}

class PlanarOrakel : public testing::TestWithParam<Fall> {};

TEST_P(PlanarOrakel, EveryPointIsTheNodusShadowOfItsMoment) {
    const Fall& f = GetParam();
    Konfig k = KonfigStart();
    k.Uhrtyp = f.typ;
    k.Inklination = f.typ == 'v' ? 90 : 0;
    k.Breite = f.ort.breite;
    k.Laenge = f.ort.laenge;
    k.Zonenmeridian = f.ort.zonenmeridian;
    SetzeWandabweichung(k, f.abweichung);
    k.WahreOrtszeit = f.ortszeit;
    k.MittlereOrtszeit = f.ortszeit;
    k.StundenAn = true;
    k.ZglAn = true;
    k.Gnomonhoehe = 40;
    k.Zoom = 1;
    test::RueckfragenAttrappe rf;
    DatumslinienBilden(k, rf);
    Punktliste liste;
    ASSERT_TRUE(KonstruktionFuer(k)->punkte(k, {}, liste, rf));
    const o::V3 n = f.typ == 'h' ? o::V3{0, 0, 1} : o::RichtungAus(0, f.abweichung);
    const double G = 40;
    std::vector<Probe> proben;
    std::vector<o::Listenzeile> daten;
    for (const o::Listenzeile& z : o::ListeLesen(liste.Text())) {
        if (z.familie == "date") {
            daten.push_back(z);
        }
        // A line cut at the sheet's edge ends on the chord between two samples.
        const double breite = static_cast<double>(kPlotfensterBreite) / kPlotterEinheitenProMm;
        const double hoehe = static_cast<double>(kPlotfensterHoehe) / kPlotterEinheitenProMm;
        const bool amRand = std::abs(z.x) < 0.01 || std::abs(z.y) < 0.01 || std::abs(z.x - breite) < 0.01 ||
                            std::abs(z.y - hoehe) < 0.01;
        if ((z.familie != "hour" && z.familie != "mean") || !z.tag || !z.zeit || amRand) {
            continue;
        }
        const bool mittel = z.familie == "mean";
        const o::Uhrzeit uhr = f.ortszeit
                                   ? (mittel ? o::Uhrzeit::MittlereOrtszeit : o::Uhrzeit::WahreOrtszeit)
                                   : (mittel ? o::Uhrzeit::Zonenzeit : o::Uhrzeit::WahreZonenzeit);
        const o::Sonnenstand s = o::Sonne(k.Jahr, *z.tag, o::Weltzeit(f.ort, uhr, *z.zeit));
        const o::V3 sonne = o::Sonnenrichtung(
            s.deklination, o::Stundenwinkel(f.ort, uhr, *z.zeit, s.zeitgleichung_min), f.ort.breite);
        SCOPED_TRACE(z.familie + " " + z.beschriftung + " day " + std::to_string(*z.tag));
        EXPECT_GT(sonne.z, 0);
        EXPECT_GT(o::Skalar(sonne, n), 0) << "the face is in its own shadow";
        EXPECT_NEAR(*z.deklination, s.deklination, 0.02);
        proben.push_back({z.x, z.y, sonne});
    }
    ASSERT_GT(proben.size(), 200u);
    double beste = 1e9;
    Rahmen rahmen{};
    std::array<double, 2> fuss{};
    for (const Rahmen& r : Rahmen8(n)) {
        const auto fuesse = Fuesse(proben, r, n, G);
        const auto m = Median(fuesse);
        const double s = Streuung(fuesse, m);
        if (s < beste) {
            beste = s;
            rahmen = r;
            fuss = m;
        }
    }
    // Far from the foot a shadow runs long: the check is the angle between the sun and the way from
    // the point to the nodus.
    double winkel = 0;
    for (const Probe& p : proben) {
        const o::V3 zumNodus = o::Einheit((fuss[0] - p.x) * rahmen.ex + (fuss[1] - p.y) * rahmen.ey + G * n);
        winkel = std::max(winkel, std::acos(std::clamp(o::Skalar(zumNodus, p.sonne), -1.0, 1.0)) / o::kGrad);
    }
    // Local time takes the declination at the reading's moment as if it were zone time: up to
    // 0.015 degrees off where the site lies far from its zone meridian.
    EXPECT_LT(winkel, 0.02) << "degrees between the sun and the nodus seen from a point";
    EXPECT_LT(beste, 1.0) << "mm between the feet the points imply";
    // Date lines: from each point the nodus lies at the line's declination.
    const o::V3 pol{0, o::CosG(f.ort.breite), o::SinG(f.ort.breite)};
    ASSERT_FALSE(daten.empty());
    for (const o::Listenzeile& z : daten) {
        const o::V3 zumNodus = o::Einheit((fuss[0] - z.x) * rahmen.ex + (fuss[1] - z.y) * rahmen.ey + G * n);
        EXPECT_NEAR(std::asin(o::Skalar(zumNodus, pol)) / o::kGrad, *z.deklination, 0.01) << z.beschriftung;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Orte, PlanarOrakel,
    testing::Values(Fall{"HorizontalNord47Ortszeit", {47.25, -9.6, -15}, 'h', 0, true},
                    Fall{"HorizontalSued34Zonenzeit", {-33.9, -151.2, -150}, 'h', 0, false},
                    Fall{"HorizontalTropen10", {10, 76, 75}, 'h', 0, false},
                    Fall{"HorizontalNord65", {65, -25, -15}, 'h', 0, true},
                    Fall{"SuedwandNord47", {47.25, -9.6, -15}, 'v', 0, false},
                    Fall{"WandAbweichendNord47", {47.25, -9.6, -15}, 'v', -30, true},
                    Fall{"NordwandSued34", {-33.9, -151.2, -150}, 'v', 180, false},
                    Fall{"WestwandSued65", {-65, 60, 60}, 'v', 90, true}),
    [](const testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

} // namespace
} // namespace umbrix
