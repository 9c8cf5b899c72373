#include "astro/sonnenlage.h"
#include "astro/zeitbasis.h"
#include "dials/planar/planar_geometrie.h"
#include "dials/planar/planar_linien.h"
#include "dials/planar/planar_testhilfe.h"

#include <cmath>
#include <gtest/gtest.h>
#include <utility>

namespace umbrix {
namespace {

using test::PlanarKonfig;

// A construction with the foot point at the origin of a sheet far larger than any sample.
Planargeometrie Geometrie(const Konfig& k, double gnomon = 100) {
    return PlanargeometrieBilden(k, gnomon, {0, 0}, {-1e9, -1e9, 1e9, 1e9});
}

Konfig Ebene(char typ, double breite, double abweichung, double inklination, bool schirm = false,
             double scheibe = 0) {
    Konfig k = PlanarKonfig(typ, schirm);
    k.Breite = breite;
    k.Wandabweichung = abweichung;
    k.Inklination = inklination;
    k.Scheibenradius = scheibe;
    return k;
}

// Angle of the hour line of hour angle `stundenwinkel` at the polar style point, measured from the
// noon line (which runs from S through the foot point): the line goes through the shadows of two days.
// The first day is lit, so that its shadow tells the side of the line.
double StundenlinienWinkel(const Planargeometrie& g, double phi, double stundenwinkel, Punkt s) {
    const HoeheAzimut l1 = HoeheUndAzimut(stundenwinkel, -5, phi);
    const HoeheAzimut l2 = HoeheUndAzimut(stundenwinkel, -15, phi);
    EXPECT_TRUE(Projektion(g, l1.hoehe, l1.azimut).beleuchtet) << "hour angle " << stundenwinkel;
    const Punkt p1 = Projektion(g, l1.hoehe, l1.azimut).p;
    const Punkt p2 = Projektion(g, l2.hoehe, l2.azimut).p;
    // Both shadows lie on one line through S.
    const double kreuz = (p1.x - s.x) * (p2.y - s.y) - (p1.y - s.y) * (p2.x - s.x);
    EXPECT_NEAR(kreuz / std::hypot(p1.x - s.x, p1.y - s.y) / std::hypot(p2.x - s.x, p2.y - s.y), 0, 1e-9)
        << "hour line through S, hour angle " << stundenwinkel;
    const double ux = -s.x / std::hypot(s.x, s.y);
    const double uy = -s.y / std::hypot(s.x, s.y);
    const double laengs = (p1.x - s.x) * ux + (p1.y - s.y) * uy;
    const double quer = (p1.x - s.x) * -uy + (p1.y - s.y) * ux;
    return std::atan2(std::fabs(quer), std::fabs(laengs)) / kGrad * (p1.x > 0 ? 1 : -1);
}

TEST(Projektion, HourLineAnglesOfHorizontalAndVerticalSouthDials) {
    struct {
        const char* fall;
        char typ;
        double phi;
    } const faelle[] = {
        {"horizontal, 47.25 N", 'h', 47.25},     {"horizontal, 30 N", 'h', 30},
        {"horizontal, 60 N", 'h', 60},           {"horizontal, 35 S", 'h', -35},
        {"vertical south, 47.25 N", 'v', 47.25}, {"vertical south, 52 N", 'v', 52},
        {"vertical south, 20 N", 'v', 20},
    };
    for (const auto& f : faelle) {
        const Konfig k = Ebene(f.typ, f.phi, 0, f.typ == 'v' ? 90 : 0);
        const Planargeometrie g = Geometrie(k);
        const Versatz v = PolstabpunktFuer(g);
        const Punkt s{v.x, -v.y};
        for (const double t : {-5.0, -3.0, -1.0, 1.0, 2.5, 4.0, 5.0}) {
            // tan(theta) = sin(phi) tan(15 t) on a horizontal, cos(phi) tan(15 t) on a vertical south dial;
            // the afternoon shadow falls to the east, to the right.
            const double faktor = f.typ == 'h' ? std::sin(f.phi * kGrad) : std::cos(f.phi * kGrad);
            const double erwartet =
                std::atan(std::fabs(faktor * std::tan(15 * t * kGrad))) / kGrad * (t > 0 ? 1 : -1);
            EXPECT_NEAR(StundenlinienWinkel(g, f.phi, 15 * t, s), erwartet, 1e-9) << f.fall << ", hour " << t;
        }
    }
}

TEST(Polstabpunkt, StyleHeightAndSubstyleOfDecliningWalls) {
    struct {
        const char* fall;
        double phi, d;
    } const faelle[] = {
        {"south wall", 47.25, 0},   {"15 deg west", 47.25, 15}, {"30 deg east", 47.25, -30},
        {"60 deg west", 52, 60},    {"80 deg east", 40, -80},   {"southern site", -35, 20},
        {"north-west", 47.25, 135},
    };
    const double g = 100;
    for (const auto& f : faelle) {
        const Versatz s = Polstabpunkt(g, 90, f.phi, f.d);
        // Style height psi: sin(psi) = cos(phi) cos(d); S lies g/tan(psi) from the foot point.
        const double psi = std::asin(std::fabs(std::cos(f.phi * kGrad) * std::cos(f.d * kGrad)));
        EXPECT_NEAR(std::hypot(s.x, s.y), g / std::tan(psi), 1e-9 * g / std::tan(psi)) << f.fall;
        // The substyle leans from the vertical by atan(sin(d) / tan(phi)).
        const double neigung = std::atan2(std::fabs(s.x), std::fabs(s.y)) / kGrad;
        const double erwartet = std::atan(std::fabs(std::sin(f.d * kGrad) / std::tan(f.phi * kGrad))) / kGrad;
        EXPECT_NEAR(neigung, erwartet, 1e-9) << f.fall;
    }
    const Versatz sued = Polstabpunkt(g, 90, 47.25, 0);
    EXPECT_NEAR(sued.x, 0, 1e-12);
    EXPECT_NEAR(sued.y, g * std::tan(47.25 * kGrad), 1e-9) << "above the foot point at g tan(phi)";
    const Versatz horizontal = PolstabpunktHorizontal(g, 47.25);
    EXPECT_NEAR(horizontal.y, -g / std::tan(47.25 * kGrad), 1e-9) << "below the foot point at g/tan(phi)";
}

TEST(Polstabpunkt, IsTheShadowOfTheCelestialPole) {
    // The polar style points at the pole: a star there casts the nodus' shadow onto S.
    struct {
        const char* fall;
        char typ;
        double phi, d, i;
    } const faelle[] = {
        {"horizontal", 'h', 47.25, 0, 0},           {"vertical declining", 'v', 47.25, -11.7, 90},
        {"vertical west", 'v', 47.25, 70, 90},      {"inclining", 'i', 47.25, -11.7, 25.4589},
        {"inclining steep", 'i', 40, 30, 60},       {"overhanging", 'i', 47.25, 20, 120},
        {"inclining, southern", 'i', -33, -40, 50}, {"level face turned", 'i', 47.25, 30, 0},
    };
    for (const auto& f : faelle) {
        const Planargeometrie g = Geometrie(Ebene(f.typ, f.phi, f.d, f.i));
        const Versatz s = PolstabpunktFuer(g);
        // The pole stands at the altitude of the latitude in the north; in the equivalent place for 'i'.
        const double polhoehe = f.typ == 'i' ? g.Ersatzbreite : f.phi;
        const Projektionspunkt p = Projektion(g, polhoehe, 180);
        EXPECT_NEAR(p.p.x, s.x, 1e-6 * (1 + std::fabs(s.x))) << f.fall;
        EXPECT_NEAR(p.p.y, -s.y, 1e-6 * (1 + std::fabs(s.y))) << f.fall;
    }
    // An east or west wall is moved to 89.93 degrees: S stays finite.
    const Versatz ost = Polstabpunkt(100, 90, 47.25, -90);
    const Versatz ost2 = Polstabpunkt(100, 90, 47.25, -89.93);
    EXPECT_EQ(ost.x, ost2.x);
    EXPECT_EQ(ost.y, ost2.y);
    EXPECT_TRUE(std::isfinite(ost.x) && std::isfinite(ost.y));
}

TEST(Projektion, AgreesWithTheShadowInSpace) {
    struct {
        const char* fall;
        char typ;
        bool schirm;
        double phi, d, i, scheibe;
    } const faelle[] = {
        {"horizontal", 'h', false, 47.25, 0, 0, 0},
        {"vertical declining", 'v', false, 47.25, -11.7, 90, 0},
        {"vertical facing south-west", 'v', false, 30, 50, 90, 0},
        {"inclining declining", 'i', false, 47.25, -11.7, 25.4589, 0},
        {"inclining steep west", 'i', false, 52, 40, 70, 0},
        {"overhanging", 'i', false, 47.25, 10, 130, 0},
        {"inclining, southern site", 'i', false, -30, 160, 35, 0},
        {"horizontal umbrella", 'h', true, 47.25, 0, 0, 35},
        {"vertical umbrella", 'v', true, 47.25, -11.7, 90, 20},
        {"desk umbrella", 'i', true, 47.25, -11.7, 30, 35},
        {"desk umbrella, negative disk", 'i', true, 40, 25, 20, -10},
    };
    const double G = 100;
    for (const auto& f : faelle) {
        const Planargeometrie g = Geometrie(Ebene(f.typ, f.phi, f.d, f.i, f.schirm, f.scheibe), G);
        // The desk-shaped umbrella dial stands on a vertical pole, the others on a gnomon normal to the face.
        const double i = f.typ == 'h' ? 0 : f.typ == 'v' ? 90 : f.i;
        const test::Flaeche3D flaeche = test::FlaecheAus(i, f.typ == 'h' ? 0 : f.d);
        const bool pult = f.typ == 'i' && f.schirm;
        const test::V3 nodus = pult ? test::V3{0, 0, G} : test::Mal(flaeche.n, G);
        int geprueft = 0;
        for (double delta = -23; delta <= 23; delta += 11.5) {
            for (double stundenwinkel = -150; stundenwinkel <= 150; stundenwinkel += 12.5) {
                const HoeheAzimut ort = HoeheUndAzimut(stundenwinkel, delta, f.phi);
                const test::V3 s = test::Richtung(ort.hoehe, ort.azimut);
                if (ort.hoehe < 3 || test::Skalar(s, flaeche.n) < 0.05) {
                    continue; // the sun must shine on the face, clear of the singular directions
                }
                // The construction samples 'i' in the equivalent place, the others at the site.
                const HoeheAzimut l =
                    f.typ == 'i' && !f.schirm
                        ? HoeheUndAzimut(stundenwinkel + 15 * g.Zeitverschiebung, delta, g.Ersatzbreite)
                        : ort;
                const Projektionspunkt p = Projektion(g, l.hoehe, l.azimut);
                test::V3 q = nodus;
                if (f.schirm) {
                    // The far edge of the disk: away from the sun, in the plane of the disk.
                    const double r = G * f.scheibe / 100;
                    if (pult) {
                        q = test::Plus(q, test::Mal(test::Einheit({-s.x, -s.y, 0}), r));
                    }
                }
                Punkt e = test::SchattenAufFlaeche(flaeche, q, s);
                if (f.schirm && !pult) {
                    // A disk parallel to the face: its shadow is the nodus' shadow pushed out by the radius.
                    const double a = std::hypot(e.x, e.y);
                    const double r = G * f.scheibe / 100;
                    e = {e.x * (1 + r / a), e.y * (1 + r / a)};
                }
                const double tol = 1e-7 * (G + std::hypot(e.x, e.y));
                EXPECT_NEAR(p.p.x, e.x, tol) << f.fall << ": H " << stundenwinkel << " delta " << delta;
                EXPECT_NEAR(p.p.y, e.y, tol) << f.fall << ": H " << stundenwinkel << " delta " << delta;
                EXPECT_TRUE(p.beleuchtet) << f.fall << ": H " << stundenwinkel << " delta " << delta;
                ++geprueft;
            }
        }
        EXPECT_GT(geprueft, 20) << f.fall;
    }
}

TEST(Projektion, LitOnlyInFrontOfTheFace) {
    struct {
        const char* fall;
        char typ;
        double h, a;
        bool beleuchtet;
    } const faelle[] = {
        {"horizontal, sun up", 'h', 10, 120, true},
        {"horizontal, sun down", 'h', -1, 0, false},
        {"south wall, sun in the south-west", 'v', 30, 60, true},
        {"south wall, sun behind it", 'v', 30, 120, false},
        {"south wall, sun below the horizon", 'v', -5, 0, false},
    };
    for (const auto& f : faelle) {
        const Planargeometrie g = Geometrie(Ebene(f.typ, 47.25, 0, f.typ == 'v' ? 90 : 0));
        EXPECT_EQ(Projektion(g, f.h, f.a).beleuchtet, f.beleuchtet) << f.fall;
    }
    // An inclining face: the equivalent place's altitude has the sign of the sun's height over the face.
    const Planargeometrie g = Geometrie(Ebene('i', 47.25, -11.7, 60));
    const double normaleH = 90 - 60;
    for (double stundenwinkel = -180; stundenwinkel < 180; stundenwinkel += 7.5) {
        for (const double delta : {-23.0, 0.0, 23.0}) {
            const HoeheAzimut ort = HoeheUndAzimut(stundenwinkel, delta, 47.25);
            const HoeheAzimut ersatz =
                HoeheUndAzimut(stundenwinkel + 15 * g.Zeitverschiebung, delta, g.Ersatzbreite);
            const double c = Richtungskosinus(ort.hoehe, ort.azimut, normaleH, -11.7);
            EXPECT_NEAR(std::sin(ersatz.hoehe * kGrad), c, 1e-7)
                << "H " << stundenwinkel << " delta " << delta;
        }
    }
    // Lit needs the sun above the site's horizon as well: a face tilted back towards the south-east
    // sees the winter sun in front of it long before sunrise.
    for (const auto& [inklination, abweichung] : {std::pair{40.0, -20.0}, {60.0, -11.7}, {120.0, 30.0}}) {
        for (const double phi : {47.25, -33.9}) {
            const Planargeometrie gi = Geometrie(Ebene('i', phi, abweichung, inklination));
            for (double stundenwinkel = -180; stundenwinkel < 180; stundenwinkel += 5) {
                for (const double delta : {-23.4, -10.0, 0.0, 12.0, 23.4}) {
                    const double sinOrt =
                        std::sin(phi * kGrad) * std::sin(delta * kGrad) +
                        std::cos(phi * kGrad) * std::cos(delta * kGrad) * std::cos(stundenwinkel * kGrad);
                    const HoeheAzimut ort = HoeheUndAzimut(stundenwinkel, delta, phi);
                    const double c = Richtungskosinus(ort.hoehe, ort.azimut, 90 - inklination, abweichung);
                    if (std::fabs(sinOrt) < 1e-6 || std::fabs(c) < 1e-6) {
                        continue;
                    }
                    const HoeheAzimut ersatz =
                        HoeheUndAzimut(stundenwinkel + 15 * gi.Zeitverschiebung, delta, gi.Ersatzbreite);
                    EXPECT_EQ(Projektion(gi, ersatz.hoehe, ersatz.azimut).beleuchtet, sinOrt > 0 && c > 0)
                        << "i " << inklination << " d " << abweichung << " phi " << phi << " H "
                        << stundenwinkel << " delta " << delta;
                }
            }
        }
    }
}

TEST(Projektion, StaysFiniteAtTheSingularDirections) {
    struct {
        const char* fall;
        char typ;
        bool schirm;
        double h, a;
    } const faelle[] = {
        {"horizontal, sun on the horizon", 'h', false, 0, 30},
        {"horizontal, sun at the zenith", 'h', false, 90, 0},
        {"vertical, sun in the wall plane", 'v', false, 20, 90 - 11.7},
        {"vertical, sun at the zenith", 'v', false, 90, 0},
        {"vertical umbrella at the foot", 'v', true, 0, -11.7},
        {"desk, sun along the face", 'i', true, 0, 90},
        {"desk, sun at the zenith", 'i', true, 90, 0},
    };
    for (const auto& f : faelle) {
        const Konfig k = Ebene(f.typ, 47.25, -11.7, f.typ == 'v' ? 90 : 30, f.schirm, 35);
        const Projektionspunkt p =
            Projektion(PlanargeometrieBilden(k, 100, {800, 500}, {0, 0, 1600, 1100}), f.h, f.a);
        EXPECT_TRUE(std::isfinite(p.p.x) && std::isfinite(p.p.y)) << f.fall;
        EXPECT_LT(std::fabs(p.p.x - 800), 1e8) << f.fall;
        EXPECT_LT(std::fabs(p.p.y - 500), 1e8) << f.fall;
    }
}

TEST(StundenwinkelAusHoeheAzimut, InvertsHoeheUndAzimut) {
    struct {
        const char* fall;
        double phi, stundenwinkel, delta;
    } const faelle[] = {
        {"morning, summer", 47.25, -60, 20},
        {"afternoon, winter", 47.25, 40, -20},
        {"near midnight", 60, 170, 23},
        {"southern site", -33, -75, -10},
        {"equator", 0, 30, 15},
        {"noon", 47.25, 1e-6, 5},
    };
    for (const auto& f : faelle) {
        const HoeheAzimut l = HoeheUndAzimut(f.stundenwinkel, f.delta, f.phi);
        const StundenwinkelDeklination r = StundenwinkelAusHoeheAzimut(f.phi, l.hoehe, l.azimut);
        EXPECT_TRUE(r.bestimmbar) << f.fall;
        EXPECT_NEAR(r.stundenwinkel, f.stundenwinkel, 1e-6) << f.fall;
        EXPECT_NEAR(r.deklination, f.delta, 1e-6) << f.fall;
    }
    const StundenwinkelDeklination w = StundenwinkelAusHoeheAzimut(47.25, 0, -90);
    EXPECT_FALSE(w.bestimmbar) << "due east on the horizon";
    EXPECT_EQ(w.stundenwinkel, -90);
    const StundenwinkelDeklination z = StundenwinkelAusHoeheAzimut(47.25, 90, 0);
    EXPECT_NEAR(z.deklination, 47.25, 1e-9) << "zenith";
}

TEST(InEbenenrahmen, TurnsAboutTheEastWestAxisOfTheFace) {
    // The same turn through hour angle and declination: at the site's latitude, then at the latitude
    // lowered by the inclination.
    struct {
        double phi, d, i;
    } const faelle[] = {{47.25, -11.7, 25.4589}, {47.25, 30, 60}, {52, -40, 10}, {30, 0, 80}};
    for (const auto& f : faelle) {
        for (double a = -170; a < 180; a += 20) {
            for (const double h : {10.0, 35.0, 60.0}) {
                const HoeheAzimut r = InEbenenrahmen(h, a, f.d, f.i);
                const StundenwinkelDeklination sd = StundenwinkelAusHoeheAzimut(f.phi, h, a - f.d);
                const HoeheAzimut v = HoeheUndAzimut(sd.stundenwinkel, sd.deklination, f.phi - f.i);
                EXPECT_NEAR(r.hoehe, v.hoehe, 1e-6)
                    << "phi " << f.phi << " i " << f.i << " h " << h << " a " << a;
                EXPECT_NEAR(std::remainder(r.azimut - v.azimut, 360), 0, 1e-5)
                    << "phi " << f.phi << " i " << f.i << " h " << h << " a " << a;
            }
        }
        const HoeheAzimut normale = InEbenenrahmen(90 - f.i, f.d, f.d, f.i);
        EXPECT_NEAR(normale.hoehe, 90, 1e-6) << "the normal becomes the zenith";
    }
}

TEST(HoehenDurchgang, MorningAzimuthsOfAnAltitude) {
    const int jahr = 2020;
    const auto analytisch = [&](double hoehe, double phi, int tag) {
        const double delta = DeklinationUndZeitgleichung(jahr, tag + (-15.0 / 15) / 24).deklination;
        const double c = (std::sin(hoehe * kGrad) - std::sin(phi * kGrad) * std::sin(delta * kGrad)) /
                         (std::cos(phi * kGrad) * std::cos(delta * kGrad));
        return HoeheUndAzimut(-std::acos(c) / kGrad, delta, phi).azimut;
    };
    const int juni = TagImJahr(jahr, 6, 21);
    const int dezember = TagImJahr(jahr, 12, 21);
    struct {
        const char* fall;
        double hoehe, phi;
    } const faelle[] = {
        {"30 deg at 47 N", 30, 47.25}, {"10 deg at 47 N", 10, 47.25}, {"45 deg at 30 N", 45, 30}};
    for (const auto& f : faelle) {
        const Hoehendurchgang d = HoehenDurchgang(jahr, -15, f.hoehe, f.phi);
        EXPECT_TRUE(d.erreicht) << f.fall;
        // The search steps 0.004 h: a few hundredths of a degree of azimuth.
        EXPECT_NEAR(d.sommer, analytisch(f.hoehe, f.phi, juni), 0.1) << f.fall;
        if (f.hoehe < 66.55 - f.phi) {
            EXPECT_NEAR(d.winter, analytisch(f.hoehe, f.phi, dezember), 0.1) << f.fall;
        }
        const Hoehendurchgang s = HoehenDurchgang(jahr, -15, f.hoehe, -f.phi);
        EXPECT_NEAR(s.sommer, -180 - d.sommer, 1e-12) << f.fall << ", mirrored onto the southern sky";
    }
    const Hoehendurchgang hoch = HoehenDurchgang(jahr, -15, 70, 47.25);
    EXPECT_FALSE(hoch.erreicht) << "above the summer noon altitude";
    const Hoehendurchgang winter = HoehenDurchgang(jahr, -15, 30, 47.25);
    EXPECT_EQ(winter.winter, 0) << "the winter sun stays below: the line runs to the meridian";
    EXPECT_EQ(HoehenDurchgang(jahr, -15, 30, -47.25).winter, -180) << "the southern meridian is north";
    // At 10 degrees the longest day's noon sun stands 76.6 degrees high in the north; 80 degrees is
    // reached on other days all round the sky.
    const Hoehendurchgang tropen = HoehenDurchgang(jahr, -15, 80, 10);
    EXPECT_TRUE(tropen.erreicht);
    EXPECT_EQ(tropen.sommer, -180);
    EXPECT_EQ(tropen.winter, 0);
    EXPECT_EQ(HoehenDurchgang(jahr, -15, 80, -10).sommer, 0) << "from the southern pole's side";
    EXPECT_FALSE(HoehenDurchgang(jahr, -15, 85, 30).erreicht) << "beyond the tropics never";
}

TEST(GanzeDauerDeklinationen, DaysOfWholeHoursOfDaylight) {
    const double e = 23.44;
    const std::array<double, 13> d = GanzeDauerDeklinationen(47, e);
    EXPECT_EQ(d[0], 0);
    // At 47 degrees the longest day lasts about 15.6 hours: 13, 14 and 15 hours occur, 16 does not.
    for (int n = 1; n <= 3; ++n) {
        ASSERT_NE(d[static_cast<std::size_t>(n)], kNieErreicht) << n;
        EXPECT_NEAR(Halbbogen(d[static_cast<std::size_t>(n)], 47), 90 + 7.5 * n, 1e-9) << 12 + n << " hours";
        EXPECT_NEAR(Halbbogen(-d[static_cast<std::size_t>(n)], 47), 90 - 7.5 * n, 1e-9) << 12 - n << " hours";
    }
    for (int n = 4; n <= 12; ++n) {
        EXPECT_EQ(d[static_cast<std::size_t>(n)], kNieErreicht) << 12 + n << " hours";
    }
    const std::array<double, 13> polar = GanzeDauerDeklinationen(-70, e);
    EXPECT_NE(polar[12], kNieErreicht) << "24 hours of daylight within the polar circle";
    const std::array<double, 13> aequator = GanzeDauerDeklinationen(0.005, e);
    for (int n = 1; n <= 12; ++n) {
        EXPECT_EQ(aequator[static_cast<std::size_t>(n)], kNieErreicht) << n;
    }
}

TEST(Tagbogen, ZoneTimesOfSunriseAndSunset) {
    // At the equator every day lasts 12 hours; the zone meridian 15 deg west of the site shifts by -1 h.
    const AufUntergangZone z = Tagbogen(2020, 100, 0, 15, 0);
    EXPECT_NEAR(z.aufgang, 5, 1e-9);
    EXPECT_NEAR(z.untergang, 17, 1e-9);
    EXPECT_EQ(Tagbogen(2020, TagImJahr(2020, 12, 21), -15, -9.59, 80).aufgang, -1) << "polar night";
}

TEST(Beschneiden, CutEndsLieExactlyOnTheBorder) {
    // Segments between a point inside the sheet and one outside, cut in both directions: the cut end
    // is on the border line itself, not a rounding beside it, and the inner end stays.
    const Blatt blatt{0, 0, 1600, 1100};
    for (int i = 1; i <= 50; ++i) {
        const Punkt innen{800.0 + i / 7.0, 300 + 500.0 / i};
        const struct {
            const char* name;
            Punkt aussen;
            bool x; // which coordinate the border fixes
            double grenze;
        } faelle[] = {
            {"left", {-7.3 / i, 100.0 + i / 3.0}, true, 0},
            {"right", {1600 + 7.3 / i, 100.0 + i / 3.0}, true, 1600},
            {"top", {100.0 + i / 3.0, -7.3 / i}, false, 0},
            {"bottom", {100.0 + i / 3.0, 1100 + 7.3 / i}, false, 1100},
        };
        for (const auto& f : faelle) {
            for (bool hinaus : {true, false}) {
                Punkt a = hinaus ? innen : f.aussen;
                Punkt b = hinaus ? f.aussen : innen;
                ASSERT_TRUE(Beschneiden(blatt, a, b)) << f.name;
                const Punkt& rand = hinaus ? b : a;
                const Punkt& drin = hinaus ? a : b;
                EXPECT_EQ(f.x ? rand.x : rand.y, f.grenze)
                    << f.name << (hinaus ? " outwards " : " inwards ") << i;
                EXPECT_TRUE(drin.x == innen.x && drin.y == innen.y) << f.name;
            }
        }
    }
}

} // namespace
} // namespace umbrix
