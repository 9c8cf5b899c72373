// The polar-style cylinder dial against the sun: a post of radius r with a tip standing g in front of
// it and a style from the tip parallel to the earth's axis. Every listed point must lie where the tip's
// or the style's shadow falls on a part of the post the sun shines on, computed here with the shadow
// oracle from the instrument's geometry alone.
#include "config/konfig.h"
#include "dials/konstruktionen.h"
#include "dials/punktliste.h"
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
    double abweichung; // azimuth of the tip seen from the post
    double radius;
    double zeiger;
    bool ortszeit;
    bool zeitgleichung;
};

struct Pfosten {
    double r;
    double abweichung;
    o::V3 spitze;
    o::V3 stab;        // unit direction of the style from the tip towards the post
    double stablaenge; // from the tip to where the style meets the post
};

Pfosten PfostenAus(const Fall& f) {
    Pfosten p{f.radius, f.abweichung, {}, {}, 0};
    p.spitze = (f.radius + f.zeiger) * o::RichtungAus(0, f.abweichung);
    const o::V3 nordpol{0, o::CosG(f.ort.breite), o::SinG(f.ort.breite)};
    p.stab = std::abs(f.abweichung) < 90 ? nordpol : -1 * nordpol;
    const auto t = o::StrahlZylinder(p.spitze, p.stab, {0, 0, 0}, {0, 0, 1}, f.radius);
    // A style that passes the post is held elsewhere: as long as its shadow needs.
    p.stablaenge = t.empty() ? 1e9 : t.front();
    return p;
}

// The point of the post for sheet coordinates (arc from the foot, positive to the right of a viewer
// facing the tip; depth below the tip), and the outward normal there.
o::V3 Normale(const Pfosten& p, double u) {
    return o::RichtungAus(0, p.abweichung - u / p.r / o::kGrad);
}
o::V3 Punkt(const Pfosten& p, double u, double v) {
    return p.r * Normale(p, u) + o::V3{0, 0, -v};
}

// Whether the ray from x towards the sun meets the style between the tip and the post.
bool TrifftStab(const Pfosten& p, o::V3 x, o::V3 s) {
    const o::V3 quer = o::Kreuz(p.stab, s);
    const double q = o::Skalar(quer, quer);
    if (q < 1e-12) {
        return false;
    }
    const double lambda = o::Skalar(o::Kreuz(x - p.spitze, s), quer) / q;
    const double t = o::Skalar(o::Kreuz(x - p.spitze, p.stab), quer) / q;
    return t > 0 && lambda > -1e-6 && lambda < p.stablaenge + 1e-6;
}

class PolstabOrakel : public testing::TestWithParam<Fall> {};

TEST_P(PolstabOrakel, EveryPointIsAShadowOnSunlitPost) {
    const Fall& f = GetParam();
    Konfig k = KonfigStart();
    k.Uhrtyp = 'z';
    k.Zylinderart = 2;
    k.Breite = f.ort.breite;
    k.Laenge = f.ort.laenge;
    k.Zonenmeridian = f.ort.zonenmeridian;
    k.Ortszeitanzeige = f.ortszeit;
    k.MittlereOrtszeit = f.ortszeit;
    k.MitZeitgleichung = f.zeitgleichung;
    k.StundenAn = true;
    k.TemporalAn = true;
    k.BabylonAn = k.ItalienAn = std::abs(f.ort.breite) <= 65;
    k.ZylStundeVon = 3;
    k.ZylStundeBis = 21;
    k.ZylStundenTakt = '1';
    k.ZglVon = 7;
    k.ZglBis = 17;
    k.Zoom = 1;
    k.Zylinderzeiger = f.zeiger;
    k.Zylinderradius = f.radius;
    SetzeWandabweichung(k, f.abweichung);
    Punktliste liste;
    test::RueckfragenAttrappe rf;
    ASSERT_TRUE(KonstruktionFuer(k)->punkte(k, {}, liste, rf));
    const Pfosten p = PfostenAus(f);
    const double eps = k.Ekliptikschiefe;
    const double phi = f.ort.breite;
    int ungueltig = 0, geprueft = 0;
    double schlimmste = 0;   // mm off the hour plane
    double winkelfehler = 0; // degrees on the sky
    for (const o::Listenzeile& z : o::ListeLesen(liste.Text())) {
        if (!z.deklination || !z.zeit) {
            continue;
        }
        SCOPED_TRACE(z.familie + " " + z.beschriftung + " decl " + std::to_string(*z.deklination) + " at (" +
                     std::to_string(z.x) + ", " + std::to_string(z.y) + ")");
        const o::V3 x = Punkt(p, z.x, z.y);
        ++geprueft;
        if (z.familie == "hour") {
            // Local or zone apparent time: the point lies in the hour's plane through the style and is
            // lit, with the style between it and the sun, on some day of the year.
            const double H = o::Stundenwinkel(
                f.ort, f.ortszeit ? o::Uhrzeit::WahreOrtszeit : o::Uhrzeit::WahreZonenzeit, *z.zeit, 0);
            const o::V3 ebene = o::Einheit(o::Kreuz(p.stab, o::Sonnenrichtung(0, H, phi)));
            const double abstand = std::abs(o::Skalar(x - p.spitze, ebene));
            EXPECT_LT(abstand, 0.02);
            schlimmste = std::max(schlimmste, abstand);
            bool beschienen = false;
            for (double d = -eps; d <= eps && !beschienen; d += 0.01) {
                const o::V3 s = o::Sonnenrichtung(d, H, phi);
                beschienen = s.z > 0 && o::Beleuchtet(Normale(p, z.x), s) &&
                             (TrifftStab(p, x, s) || std::abs(d - *z.deklination) < 0.011);
            }
            ungueltig += beschienen ? 0 : 1;
            EXPECT_TRUE(beschienen);
            continue;
        }
        double H = 0;
        const double d = *z.deklination;
        o::V3 s;
        if (z.familie == "mean") {
            ASSERT_TRUE(z.tag);
            s = o::SonnenrichtungZur(f.ort, k.Jahr, *z.tag,
                                     f.ortszeit ? o::Uhrzeit::MittlereOrtszeit : o::Uhrzeit::Zonenzeit,
                                     *z.zeit);
            EXPECT_NEAR(d, o::Sonne(k.Jahr, *z.tag, 12).deklination, 0.3);
        } else {
            if (z.familie == "temporal") {
                H = o::StundenwinkelDerTagesstunde(o::Tagesstunden::Temporal, *z.zeit, d, phi);
            } else if (z.familie == "babylonian") {
                H = o::StundenwinkelDerTagesstunde(o::Tagesstunden::Babylonisch, *z.zeit, d, phi);
            } else if (z.familie == "italian") {
                H = o::StundenwinkelDerTagesstunde(o::Tagesstunden::Italienisch, *z.zeit, d, phi);
            } else {
                H = 15 * (*z.zeit - 12);
            }
            s = o::Sonnenrichtung(d, H, phi);
        }
        EXPECT_GT(s.z, -1e-9);
        // The tip's shadow: from the point the tip stands exactly towards the sun, and the post's
        // surface there faces the sun. The mismatch counts as an angle on the sky, since near the edge
        // of the tip's reach the shadow runs fast over the post.
        EXPECT_TRUE(o::Beleuchtet(Normale(p, z.x), s));
        const double winkel =
            std::acos(std::clamp(o::Skalar(o::Einheit(p.spitze - x), s), -1.0, 1.0)) / o::kGrad;
        EXPECT_LT(winkel, 0.01);
        winkelfehler = std::max(winkelfehler, winkel);
    }
    EXPECT_EQ(ungueltig, 0);
    EXPECT_LT(schlimmste, 0.02);
    EXPECT_LT(winkelfehler, 0.01);
    EXPECT_GT(geprueft, 300);
}

INSTANTIATE_TEST_SUITE_P(
    Orte, PolstabOrakel,
    testing::Values(Fall{"Nord47Sueden", {47.25, -9.6, -15}, 0, 250, 51, true, true},
                    Fall{"Nord47Suedwest", {47.25, -9.6, -15}, 35, 120, 60, false, true},
                    Fall{"Sued34Sueden", {-33.9, -151.2, -150}, 0, 250, 51, true, false},
                    Fall{"Sued34Norden", {-33.9, -151.2, -150}, 180, 250, 51, false, true},
                    Fall{"Tropen10Osten", {10, 76, 75}, -90, 150, 40, true, true},
                    Fall{"Nord65Sueden", {65, -25, -15}, 0, 200, 50, false, false},
                    Fall{"Sued65Nordost", {-65, 60, 60}, -150, 200, 50, true, true}),
    [](const testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

} // namespace
} // namespace umbrix
