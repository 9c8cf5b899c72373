// The azimuth dial against the sun: every listed point of an hour line lies in the direction of the
// sun's azimuth at its date and time, at the distance the chosen scale gives its date or altitude.
// Then the limits: no site or parameter at the ends of its range gives anything but finite numbers.
#include "config/konfig.h"
#include "dials/azimut/azimutuhr.h"
#include "plot/aufzeichnung.h"
#include "support/rueckfragen_attrappe.h"
#include "support/schattenorakel.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace umbrix {
namespace {

using test::RueckfragenAttrappe;

// Factor from degrees to radians.
constexpr double kGrad = std::numbers::pi / 180;

// One listed point: its line family, day, declination, time and plate coordinates. Zeilen keeps
// only rows that carry all of day, declination and time.
struct Zeile {
    std::string familie;
    int tag = 0;
    double deklination = 0;
    double zeit = 0;
    double x = 0;
    double y = 0;
};

std::vector<Zeile> Zeilen(const Punktliste& liste) {
    std::vector<Zeile> z;
    for (const orakel::Listenzeile& r : orakel::ListeLesen(liste.Text())) {
        if (r.tag && r.deklination && r.zeit) {
            z.push_back({r.familie, *r.tag, *r.deklination, *r.zeit, r.x, r.y});
        }
    }
    return z;
}

// The sun seen from latitude phi at local apparent hour angle t: altitude and azimuth from south,
// west positive, by the spherical triangle of pole, zenith and sun.
struct Sonne {
    double hoehe;
    double azimut;
};

// Example: φ = 50, δ = 0, t = 0 gives sin h = cos 50°, so the altitude is 40. The azimuth is
// atan2(0, sin 50°) = 0, so the sun is due south.
Sonne SonneAus(double phi, double delta, double t) {
    const double p = phi * kGrad, d = delta * kGrad, h = t * kGrad;
    const double sinHoehe = std::sin(p) * std::sin(d) + std::cos(p) * std::cos(d) * std::cos(h);
    const double az = std::atan2(std::sin(h) * std::cos(d),
                                 std::cos(h) * std::cos(d) * std::sin(p) - std::sin(d) * std::cos(p));
    return {std::asin(sinHoehe) / kGrad, az / kGrad};
}

struct Fall {
    const char* name;
    double breite;
    int art;
    int gesetz;
    bool zodiak;
};

// Makes gtest name a failing parameter by its name alone.
void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

// Distance from the centre by the scale the dial's legend promises, for a plate of 180 mm.
double Sollradius(const Fall& f, const Zeile& z, const Sonne& s) {
    // R is half the 180 mm plate. The altitude laws map h = 0 to R and h = 90 to 0: law 2 by
    // tan(45 - h/2), law 3 by cos h, and any other law linearly. The date scale has b ≈ 0.1669 mm
    // per day, the outer circle at ≈ 82.49 mm and the inner at ≈ 21.56 mm. The zodiac scale puts δ
    // = +23.44 on the inner circle, -23.44 on the outer, and 0 midway at ≈ 52.03 mm.
    const double R = 90;
    if (f.art == 1) {
        const double h = s.hoehe;
        switch (f.gesetz) {
        case 2:
            return R * std::tan((45 - h / 2) * kGrad);
        case 3:
            return R * std::cos(h * kGrad);
        default:
            return R * (1 - h / 90);
        }
    }
    const double b = R / 480 * 365 / 410;
    const double aussen = R - 45 * b;
    const double innen = aussen - 365 * b;
    if (f.zodiak) {
        return innen + (aussen - innen) / 2 / 23.44 * (23.44 - z.deklination);
    }
    return innen + (aussen - innen) / 365 * z.tag;
}

// Hour angle of a listed point by its line system: local apparent time, temporal hours (0 at sunrise,
// 12 at sunset), Babylonian hours since sunrise, Italian hours since the last sunset.
double Stundenwinkel(double phi, const Zeile& z) {
    // h0 is the hour angle of sunset. The clamp keeps acos defined when the sun never sets (h0 =
    // 180) or never rises (h0 = 0).
    const double h0 =
        std::acos(std::clamp(-std::tan(phi * kGrad) * std::tan(z.deklination * kGrad), -1.0, 1.0)) / kGrad;
    if (z.familie == "temporal") {
        // Temporal hour 6 is noon, hour 0 gives -h0 at sunrise and hour 12 gives +h0 at sunset.
        // Italian hour 24 gives h0, the next sunset.
        return (z.zeit - 6) * h0 / 6;
    }
    if (z.familie == "babylonian") {
        return 15 * z.zeit - h0;
    }
    if (z.familie == "italian") {
        return 15 * z.zeit + h0 - 360;
    }
    return 15 * (z.zeit - 12);
}

class AzimutPhysik : public ::testing::TestWithParam<Fall> {};

TEST_P(AzimutPhysik, PunkteLiegenInRichtungDerSonne) {
    const Fall& f = GetParam();
    Konfig k = KonfigStart();
    k.Uhrtyp = 'a';
    k.Breite = f.breite;
    k.Laenge = -11.5;
    k.Zonenmeridian = -15;
    k.AzimutArt = f.art;
    k.HoehenGesetz = f.gesetz;
    k.ZodiakSkala = f.zodiak;
    k.Zonenzeit = false;
    k.MitZeitgleichung = false; // local apparent time: hour angle 15 degrees per hour from noon
    k.TemporalAn = true;
    k.BabylonAn = true;
    k.ItalienAn = true;
    k.Ekliptikschiefe = 23.44;
    k.Grundplatte = 180;
    RueckfragenAttrappe rf;
    Punktliste liste;
    ASSERT_TRUE(AzimutPunkte(k, liste, rf));
    int geprueft = 0;
    for (const Zeile& z : Zeilen(liste)) {
        // Only days divisible by 7 are checked.
        if (z.tag % 7 != 0) {
            continue;
        }
        const Sonne s = SonneAus(f.breite, z.deklination, Stundenwinkel(f.breite, z));
        // Every listed point must have the sun above the horizon, within 0.01°.
        ASSERT_GT(s.hoehe, -0.01) << z.tag << " " << z.zeit;
        const double r = Sollradius(f, z, s);
        // A point lies at azimuth A, from south with west positive, at (-sin A·r, -cos A·r). The
        // noon sun due south gives (0, -r), and a sun due west gives (-r, 0).
        EXPECT_NEAR(z.x, -std::sin(s.azimut * kGrad) * r, 0.01) << "day " << z.tag << " at " << z.zeit;
        EXPECT_NEAR(z.y, -std::cos(s.azimut * kGrad) * r, 0.01) << "day " << z.tag << " at " << z.zeit;
        ++geprueft;
    }
    EXPECT_GT(geprueft, 20);
}

INSTANTIATE_TEST_SUITE_P(Faelle, AzimutPhysik,
                         ::testing::Values(Fall{"NordDatumskreise", 50, 0, 0, false},
                                           Fall{"SuedDatumskreise", -35, 0, 0, false},
                                           Fall{"NordZodiak", 47, 0, 0, true},
                                           Fall{"SuedZodiak", -33, 0, 0, true},
                                           Fall{"NordGleichabstaendig", 48, 1, 0, false},
                                           Fall{"SuedStereographisch", -40, 1, 2, false},
                                           Fall{"NordOrthographisch", 52, 1, 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// On the 150 mm plate the outer edge is 75 mm. The altitude 0 circle lies there, and each higher
// circle lies closer to the centre.
TEST(AzimutHorizontoskop, HorizontAmRandZenitInDerMitte) {
    Konfig k = KonfigStart();
    k.Uhrtyp = 'a';
    k.AzimutArt = 1;
    k.HoehenGesetz = 1;
    k.Grundplatte = 150;
    RueckfragenAttrappe rf;
    Punktliste liste;
    ASSERT_TRUE(AzimutPunkte(k, liste, rf));
    // The altitude circles are listed first, at 0, 10, ..., 80 degrees on the north line.
    std::vector<double> r;
    for (const orakel::Listenzeile& z : orakel::ListeLesen(liste.Text())) {
        // The loop stops at the first row of another family, so only the leading altitude circles
        // are collected.
        if (z.familie != "altitude") {
            break;
        }
        r.push_back(z.y);
    }
    ASSERT_EQ(r.size(), 9u);
    EXPECT_NEAR(r[0], 75, 1e-3);
    for (std::size_t i = 1; i < r.size(); ++i) {
        EXPECT_LT(r[i], r[i - 1]);
    }
}

// An extreme case: a name and a function that pushes one Konfig field to the end of its range.
struct Extrem {
    const char* name;
    std::function<void(Konfig&)> setzen;
};

void PrintTo(const Extrem& e, std::ostream* os) {
    *os << e.name;
}

class AzimutExtreme : public ::testing::TestWithParam<Extrem> {};

TEST_P(AzimutExtreme, ZeichnetUndSchreibtNurEndlicheZahlen) {
    // Art 0 runs only law 0, because the step of 4 leaves the loop. Art 1 runs laws 0 to 3, so
    // five combinations are drawn in all.
    for (int art = 0; art <= 1; ++art) {
        for (int gesetz = 0; gesetz <= 3; gesetz += art == 1 ? 1 : 4) {
            Konfig k = KonfigStart();
            k.Uhrtyp = 'a';
            k.AzimutArt = art;
            k.HoehenGesetz = gesetz;
            k.BabylonAn = true;
            k.ItalienAn = true;
            k.TemporalAn = true;
            k.MitZeitgleichung = true;
            k.Zonenzeit = true;
            GetParam().setzen(k);
            RueckfragenAttrappe rf;
            Aufzeichnung bild(1100, 700);
            AzimutuhrZeichnen(k, bild);
            // The streamed description is evaluated only when the check fails, so the optional is
            // dereferenced only when it holds a value.
            EXPECT_FALSE(bild.ErstesNichtEndliches()) << bild.Beschreibung(*bild.ErstesNichtEndliches());
            Aufzeichnung seite(2870, 2000, true);
            AzimutuhrZeichnen(k, seite);
            EXPECT_FALSE(seite.ErstesNichtEndliches());
            std::ostringstream aus;
            // The HPGL text and the point list are searched for "nan" and "inf" as streams print
            // them.
            HpglStrom strom(aus, 25);
            AzimutuhrHPGL(k, strom);
            EXPECT_EQ(aus.str().find("nan"), std::string::npos);
            EXPECT_EQ(aus.str().find("inf"), std::string::npos);
            Punktliste liste;
            // The result of AzimutPunkte is not checked here; whatever it lists must be finite.
            AzimutPunkte(k, liste, rf);
            EXPECT_EQ(liste.Text().find("nan"), std::string::npos);
            EXPECT_EQ(liste.Text().find("inf"), std::string::npos);
        }
    }
}

// The cases are the equator, both tropics, both polar circles and 89° either side, a plate of 0,
// of 1e9 and of NaN, a law and an art out of range, and hours given in reverse.
INSTANTIATE_TEST_SUITE_P(
    Grenzen, AzimutExtreme,
    ::testing::Values(Extrem{"Aequator", [](Konfig& k) { k.Breite = 0; }},
                      Extrem{"NoerdlicherWendekreis", [](Konfig& k) { k.Breite = 23.4; }},
                      Extrem{"SuedlicherWendekreis", [](Konfig& k) { k.Breite = -23.4; }},
                      Extrem{"Polarkreis", [](Konfig& k) { k.Breite = 66.5; }},
                      Extrem{"SuedPolarkreis", [](Konfig& k) { k.Breite = -66.5; }},
                      Extrem{"FastPol", [](Konfig& k) { k.Breite = 89; }},
                      Extrem{"FastSuedpol", [](Konfig& k) { k.Breite = -89; }},
                      Extrem{"WinzigePlatte", [](Konfig& k) { k.Grundplatte = 0; }},
                      Extrem{"RiesigePlatte", [](Konfig& k) { k.Grundplatte = 1e9; }},
                      Extrem{"PlatteNaN", [](Konfig& k) { k.Grundplatte = std::nan(""); }},
                      Extrem{"GesetzJenseits", [](Konfig& k) { k.HoehenGesetz = 9; }},
                      Extrem{"ArtJenseits", [](Konfig& k) { k.AzimutArt = 7; }},
                      Extrem{"StundenVerkehrt", [](Konfig& k) { k.StundenVon = 30, k.StundenBis = -3; }}),
    [](const auto& info) { return std::string(info.param.name); });

// At 68° with date circles and temporal hours, AzimutPunkte refuses and raises exactly one
// message. With altitude circles the same site succeeds.
TEST(AzimutTemporal, HoheBreiteVerweigertDieDatumskreise) {
    Konfig k = KonfigStart();
    k.Uhrtyp = 'a';
    k.AzimutArt = 0;
    k.Breite = 68;
    k.TemporalAn = true;
    RueckfragenAttrappe rf;
    Punktliste liste;
    EXPECT_FALSE(AzimutPunkte(k, liste, rf));
    ASSERT_EQ(rf.meldungen.size(), 1u);
    k.AzimutArt = 1; // the altitude circles draw them
    EXPECT_TRUE(AzimutPunkte(k, liste, rf));
}

} // namespace
} // namespace umbrix
