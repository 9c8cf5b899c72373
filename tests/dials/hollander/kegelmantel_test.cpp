// The cone as a paper model: its base ellipse is the true section of the cone with the plane, each
// generator reaches the ellipse with its true length, and the unrolled outline is as long as the
// ellipse it rolls up into; the cone file is named and written beside the dial.
#include "astro/zeitbasis.h"
#include "config/konfig.h"
#include "dials/hollander/hollander_geometrie.h"
#include "dials/hollander/hollander_linien.h"
#include "dials/hollander/kegelmantel.h"
#include "dials/konstruktionen.h"
#include "plot/hpgl.h"
#include "support/rueckfragen_attrappe.h"
#include "support/temp_ordner.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace umbrix {
namespace {

using test::RueckfragenAttrappe;

struct Kegelfall {
    const char* name;
    double l, psi, alpha;
};

class Kegelmantel : public testing::TestWithParam<Kegelfall> {
protected:
    // Builds the cone from the case and fills its base ellipse. value() throws if KegelEllipse
    // refuses, so every instantiated case must be one that it accepts.
    Kegel kegel() const {
        const Kegelfall& f = GetParam();
        Kegel k{f.l, f.psi, f.alpha, {}};
        k.ellipse = KegelEllipse(f.l, f.psi, f.alpha).value();
        return k;
    }
};

// The apex and the axis are rebuilt in the plane's frame, and each generator from phi -180 to 180
// in steps of 7.5 degrees is checked. Its foot must lie at the length Mantellinie from the apex,
// at the half-opening alpha to the axis, and on the ellipse with semi-axes be along x and ae along
// y.
TEST_P(Kegelmantel, GeneratorsReachTheBaseEllipseWithTheirTrueLengths) {
    const Kegel k = kegel();
    const double p = k.psi * kGrad;
    // The apex above the ground, the axis from it down to the plane: L along the axis.
    const double ax = 0, ay = k.SpitzeY(), az = k.l * std::sin(p);
    // Unit vector of the axis, tilted by psi. For psi 90 it is (0, 0, -1), straight down.
    const double ux = 0, uy = -std::cos(p), uz = -std::sin(p);
    // These two checks fix the frame: after L along the axis the point is in the plane z = 0 at y
    // = AchseY.
    EXPECT_NEAR(az + k.l * uz, 0, 1e-9);
    EXPECT_NEAR(ay + k.l * uy, k.AchseY(), 1e-9);
    // Steps of 7.5 are exact in binary, so both -180 and 180 are reached: 49 generators.
    for (double phi = -180; phi <= 180; phi += 7.5) {
        const Ebenenpunkt q = Mantelfuss(k, phi);
        // Each foot lies in the plane, hence dz = -az.
        const double dx = q.x - ax, dy = q.y - ay, dz = -az;
        const double len = std::sqrt(dx * dx + dy * dy + dz * dz);
        EXPECT_NEAR(len, Mantellinie(k, phi), 1e-9 * k.l) << phi;
        // u has unit length, so the dot product over len is the cosine of the angle to the axis.
        EXPECT_NEAR(std::acos((dx * ux + dy * uy + dz * uz) / len) / kGrad, k.alpha, 1e-9) << phi;
        EXPECT_NEAR(std::pow(q.x / k.ellipse.be, 2) + std::pow(q.y / k.ellipse.ae, 2), 1, 1e-9) << phi;
    }
    // The generator at phi 0 is never shorter than the one at 180.
    EXPECT_GE(Mantellinie(k, 0), Mantellinie(k, 180) - 1e-9);
}

// Rolls the cone out with 20000 points. The length of the outline is compared with the ellipse's
// perimeter, the sector it spans with 2 pi sin alpha, and its first point with the generator at
// 180 from the apex at the origin.
TEST_P(Kegelmantel, UnrolledOutlineIsAsLongAsTheEllipseAndSpansTheSector) {
    const Kegel k = kegel();
    const std::vector<Ebenenpunkt> rand = Abwicklung(k, 20000);
    double bogen = 0;
    for (std::size_t i = 1; i < rand.size(); ++i) {
        bogen += std::hypot(rand[i].x - rand[i - 1].x, rand[i].y - rand[i - 1].y);
    }
    double umfang = 0;
    // A sum over 200000 chords falls short of the true perimeter by far less than the allowed
    // relative 1e-5.
    constexpr int n = 200000;
    for (int i = 0; i < n; ++i) {
        const double w1 = 2 * kPi * i / n, w2 = 2 * kPi * (i + 1) / n;
        umfang += std::hypot(k.ellipse.be * (std::cos(w2) - std::cos(w1)),
                             k.ellipse.ae * (std::sin(w2) - std::sin(w1)));
    }
    EXPECT_NEAR(bogen, umfang, 1e-5 * umfang);
    const double spanne =
        std::atan2(rand.back().x, rand.back().y) - std::atan2(rand.front().x, rand.front().y);
    const double sektor = 2 * kPi * std::sin(k.alpha * kGrad);
    // Both sides are reduced modulo a full turn; adding 4 pi keeps fmod's argument positive. For
    // alpha 30 the sector is pi.
    EXPECT_NEAR(std::fmod(spanne + 4 * kPi, 2 * kPi), std::fmod(sektor, 2 * kPi), 1e-9);
    EXPECT_NEAR(std::hypot(rand.front().x, rand.front().y), Mantellinie(k, 180), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Kegel, Kegelmantel,
    testing::Values(Kegelfall{"polar_at_47", 100, 47, 12}, Kegelfall{"steep_narrow", 40, 80, 3},
                    Kegelfall{"flat_wide", 120, 35, 30}, Kegelfall{"leaning_south", 60, 146, 10},
                    Kegelfall{"upright", 50, 90, 20}),
    [](const testing::TestParamInfo<Kegelfall>& i) { return std::string(i.param.name); });

// psi 170 with alpha 12 passes the angle check but gets no ellipse. An upright cone gets a circle
// of radius l tan alpha, and ce is 0.
TEST(KegelEllipse, RefusesAnglesTheConeCannotStandOn) {
    EXPECT_FALSE(KegelEllipse(100, 47, 0.05));
    EXPECT_FALSE(KegelEllipse(100, 0.05, 0.01));
    EXPECT_FALSE(KegelEllipse(100, 30, 30));
    EXPECT_FALSE(KegelEllipse(100, 30, 40));
    EXPECT_FALSE(KegelEllipse(100, 170, 12)); // the far generator runs away from the plane
    EXPECT_TRUE(KegelwinkelZulaessig(170, 12));
    EXPECT_TRUE(KegelEllipse(100, 90, 12));
    EXPECT_NEAR(KegelEllipse(100, 90, 12)->be, 100 * std::tan(12 * kGrad), 1e-9);
    EXPECT_NEAR(KegelEllipse(100, 90, 12)->ce, 0, 1e-9);
}

TEST(Kegeldatei, NamedWithConeBeforeTheExtensionAndWrittenBesideTheDial) {
    EXPECT_EQ(KegeldateiName("sonnenuhr.plt"), "sonnenuhrCone.plt");
    EXPECT_EQ(KegeldateiName("a.dxf"), "aCone.dxf");
    test::TempOrdner ordner;
    Konfig k = KonfigStart();
    k.Uhrtyp = 'm';
    k.Breite = 48;
    k.Kegelneigung = 48;
    k.Kegeloeffnung = 12;
    k.Gnomonhoehe = 60;
    k.Zoom = 1;
    k.ZglVon = 7, k.ZglBis = 17;
    // Each format gets its own message recorder, so meldungen.back() belongs to this pass.
    for (const bool hpgl : {true, false}) {
        RueckfragenAttrappe r;
        const auto datei = ordner.pfad() / (hpgl ? "uhr.plt" : "uhr.dxf");
        const Plotergebnis e = KonstruktionFuer(k)->plotten(k, datei, hpgl, Bildlage{1000, 700, {}, {}}, r);
        ASSERT_TRUE(e.gespeichert);
        ASSERT_EQ(e.weitereDateien.size(), 1u);
        EXPECT_EQ(e.weitereDateien[0], ordner.pfad() / (hpgl ? "uhrCone.plt" : "uhrCone.dxf"));
        std::ifstream ein(e.weitereDateien[0], std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(ein), {}};
        EXPECT_GT(text.size(), 1000u);
        EXPECT_EQ(text.find("nan"), std::string::npos);
        ASSERT_FALSE(r.meldungen.empty());
        EXPECT_EQ(r.meldungen.back().text,
                  std::string("\nKegelkonstruktion (Querschnitt, Mantel) in Datei  \"uhrCone.") +
                      (hpgl ? "plt" : "dxf") + "\" !!!");
        EXPECT_EQ(r.meldungen.back().symbol, Symbol::Warnung);
    }
}

// The lengths written beside the unrolled generators never print over each other, however narrow the
// cone's sector.
TEST(Kegeldatei, GeneratorLengthsStandApart) {
    for (const double oeffnung : {5.0, 12.0, 30.0}) {
        Konfig k = KonfigStart();
        k.Uhrtyp = 'm';
        k.Kegeloeffnung = oeffnung;
        std::ostringstream puffer;
        HpglStrom strom(puffer, 1);
        ASSERT_TRUE(KegelDatei(k, strom)) << oeffnung;
        const std::string hpgl = puffer.str();
        // Label midpoints: where the pen stood, along the direction of DI, half the label's length on.
        struct Mitte {
            double x, y, h;
        };
        std::vector<Mitte> mitten;
        // State of a small HPGL reader: the pen position, the character size in plotter units, and
        // the unit direction of labels. SI sizes are in cm at 400 units per cm, and 0.19 by 0.27
        // cm is the HPGL default.
        double x = 0, y = 0, w = 0.19 * 400, h = 0.27 * 400, lauf = 1, steig = 0;
        // A two-letter mnemonic and its parameters up to ';' or the ETX that ends LB text.
        const std::regex befehl(R"(([A-Z]{2})([^;\x03]*)[;\x03])");
        for (auto it = std::sregex_iterator(hpgl.begin(), hpgl.end(), befehl); it != std::sregex_iterator();
             ++it) {
            const std::string name = (*it)[1];
            std::string werte = (*it)[2];
            std::replace(werte.begin(), werte.end(), ',', ' ');
            std::istringstream ein(werte);
            std::vector<double> z;
            // Label text is not read as numbers.
            for (double v = 0; name != "LB" && ein >> v;) {
                z.push_back(v);
            }
            if (name == "SI" && z.size() == 2) {
                w = z[0] * 400, h = z[1] * 400;
            } else if ((name == "PU" || name == "PD" || name == "PA") && z.size() >= 2) {
                // The last coordinate pair of a pen move is where the pen stands.
                x = z[z.size() - 2], y = z.back();
            } else if (name == "DI" && z.size() == 2) {
                const double n = std::hypot(z[0], z[1]);
                lauf = z[0] / n, steig = z[1] / n;
            } else if (name == "LB" && std::regex_match(werte, std::regex(R"(\d+\.\d)"))) {
                // Characters advance 1.5 widths, less the half width after the last one. For
                // "85.4" with w = 76: (6 - 0.5) * 76 / 2 = 209.
                const double halb = (1.5 * static_cast<double>(werte.size()) - 0.5) * w / 2;
                mitten.push_back({x + lauf * halb, y + steig * halb, h});
            }
        }
        ASSERT_GE(mitten.size(), 3u) << oeffnung;
        for (std::size_t i = 0; i < mitten.size(); ++i) {
            for (std::size_t j = i + 1; j < mitten.size(); ++j) {
                // Every two label midpoints must stand at least one character height apart.
                EXPECT_GE(std::hypot(mitten[i].x - mitten[j].x, mitten[i].y - mitten[j].y), mitten[i].h)
                    << "opening " << oeffnung << ": lengths " << i << " and " << j;
            }
        }
    }
}

} // namespace
} // namespace umbrix
