// The mean-time dial with a conical gnomon against the sun: on both days of a date pair, at the
// clock time of an hour point, an edge of the cone's shadow passes over that point: the leading
// edge on the day whose sun lags (the lower equation of time of the pair), the trailing edge on the
// other. The shadow is computed here on its own, as the set of ground points whose ray towards the
// sun meets the solid cone.
#include "astro/zeitbasis.h"
#include "config/konfig.h"
#include "dials/hollander/hollander_geometrie.h"
#include "dials/hollander/hollanderuhr.h"
#include "support/rueckfragen_attrappe.h"

#include <cmath>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace umbrix {
namespace {

using test::RueckfragenAttrappe;

struct V {
    double x, y, z;
};
double Dot(V a, V b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
V Sub(V a, V b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

// A cone of axis length l, inclination psi, half opening alpha, leaning north (apex north of the
// base for psi < 90), in a frame whose origin is the centre of its base ellipse.
struct Modellkegel {
    V spitze;
    V achse;
    double alpha;

    Modellkegel(double l, double psi, double alpha_) : alpha(alpha_ * kGrad) {
        const double p = psi * kGrad;
        const double h = l * std::sin(p);
        // The two generators in the axis plane meet the ground south of the apex's foot.
        const double y1 = -h / std::tan(p - alpha);
        const double y2 = -h / std::tan(p + alpha);
        spitze = {0, -(y1 + y2) / 2, h};
        achse = {0, -std::cos(p), -std::sin(p)};
    }

    // Whether the ray from the ground point m towards the sun s meets the solid cone.
    bool Schatten(V m, V s) const {
        const V d = Sub(m, spitze);
        const double c2 = std::cos(alpha) * std::cos(alpha);
        const double du = Dot(d, achse), su = Dot(s, achse);
        const double a = su * su - c2, b = 2 * (du * su - c2 * Dot(d, s)), c = du * du - c2 * Dot(d, d);
        std::vector<double> t{0};
        const double disk = b * b - 4 * a * c;
        if (disk >= 0 && a != 0) {
            for (const double r : {(-b - std::sqrt(disk)) / (2 * a), (-b + std::sqrt(disk)) / (2 * a)}) {
                if (r > 0) {
                    t.push_back(r);
                }
            }
        }
        std::sort(t.begin(), t.end());
        t.push_back(t.back() + 1e6);
        for (std::size_t i = 0; i + 1 < t.size(); ++i) {
            const double tm = (t[i] + t[i + 1]) / 2;
            const double u = du + tm * su;
            if (u >= 0 && u * u - c2 * (Dot(d, d) + 2 * tm * Dot(d, s) + tm * tm) >= 0) {
                return true;
            }
        }
        return false;
    }
};

// The sun (east, north, up) at latitude phi, for day `tag` at zone time `zeit`.
struct Sonne {
    V s;
    double zgl;
};
Sonne SonneUm(const Konfig& k, int tag, double zeit) {
    const DeklZgl dz = DeklinationUndZeitgleichung(k.Jahr, Tageswert(tag, zeit, k.Zonenmeridian));
    // Local mean time, then the apparent hour angle.
    const double lmt = zeit - (k.Laenge - k.Zonenmeridian) / 15;
    const double h = (15 * (lmt - 12) + dz.zeitgleichung) * kGrad;
    const double d = dz.deklination * kGrad, p = k.Breite * kGrad;
    return {{-std::cos(d) * std::sin(h), std::cos(p) * std::sin(d) - std::sin(p) * std::cos(d) * std::cos(h),
             std::sin(p) * std::sin(d) + std::cos(p) * std::cos(d) * std::cos(h)},
            dz.zeitgleichung};
}

// The day of the other half of the year (outside 21 June .. 23 December) whose declination is
// nearest, both at 12:00 zone time.
int Partner(const Konfig& k, int tag) {
    const auto dekl = [&](int t) {
        return DeklinationUndZeitgleichung(k.Jahr, Tageswert(t, 12, k.Zonenmeridian)).deklination;
    };
    const int start = TagImJahr(k.Jahr, 6, 21), n = TagImJahr(k.Jahr, 12, 31);
    int best = 1;
    for (int t = 1; t <= n; ++t) {
        if ((t < start || t >= start + 186) &&
            std::abs(dekl(t) - dekl(tag)) < std::abs(dekl(best) - dekl(tag))) {
            best = t;
        }
    }
    return best;
}

struct Zeile {
    std::string familie, label;
    int tag = 0;
    double zeit = 0, x = 0, y = 0;
};

std::vector<Zeile> Zeilen(const Punktliste& liste) {
    std::vector<Zeile> z;
    std::istringstream ein(liste.Text());
    std::string zeile;
    std::getline(ein, zeile);
    while (std::getline(ein, zeile)) {
        std::vector<std::string> f;
        std::stringstream s(zeile);
        std::string feld;
        while (std::getline(s, feld, ',')) {
            f.push_back(feld);
        }
        f.resize(7);
        Zeile r{f[0],
                f[1],
                f[2].empty() ? 0 : std::stoi(f[2]),
                f[4].empty() ? 0 : std::stod(f[4]),
                std::stod(f[5]),
                std::stod(f[6])};
        z.push_back(r);
    }
    return z;
}

struct Ort {
    const char* name;
    double breite, laenge, zonenmeridian, psi, alpha, achse;
    bool zonenzeit;
};

class HollanderSonne : public testing::TestWithParam<Ort> {};

TEST_P(HollanderSonne, ShadowEdgeCrossesTheHourPointAtItsMeanTime) {
    const Ort& o = GetParam();
    Konfig k = KonfigStart();
    k.Uhrtyp = 'm';
    k.Breite = o.breite;
    k.Laenge = o.laenge;
    k.Zonenmeridian = o.zonenmeridian;
    k.Kegelneigung = o.psi;
    k.Kegeloeffnung = o.alpha;
    k.Gnomonhoehe = o.achse;
    k.Zoom = 1;
    k.Zonenzeit = o.zonenzeit;
    k.HollanderArt = 0;
    k.ZglVon = 6, k.ZglBis = 18, k.ZglTakt = '0';
    RueckfragenAttrappe r;
    Punktliste liste;
    ASSERT_TRUE(KegeluhrPunkte(k, liste, r));
    const Modellkegel kegel(o.achse, o.psi, o.alpha);
    const std::vector<int> tage{TagImJahr(k.Jahr, 7, 21), TagImJahr(k.Jahr, 9, 6), TagImJahr(k.Jahr, 11, 6),
                                TagImJahr(k.Jahr, 12, 1)};
    constexpr double kMinuten = 1.0; // the edge passes within this time
    int geprueft = 0;
    for (const Zeile& z : Zeilen(liste)) {
        if (z.familie != "mean" || std::find(tage.begin(), tage.end(), z.tag) == tage.end()) {
            continue;
        }
        const V m{z.x, z.y, 0};
        // The clock time of the point as zone time.
        const double zeit = o.zonenzeit ? z.zeit : z.zeit + (k.Laenge - k.Zonenmeridian) / 15;
        const int partner = Partner(k, z.tag);
        const double e1 = SonneUm(k, z.tag, 12).zgl, e2 = SonneUm(k, partner, 12).zgl;
        for (const int tag : {z.tag, partner}) {
            const bool vorn = (tag == z.tag) == (e1 <= e2);
            const bool vorher = kegel.Schatten(m, SonneUm(k, tag, zeit - kMinuten / 60).s);
            const bool nachher = kegel.Schatten(m, SonneUm(k, tag, zeit + kMinuten / 60).s);
            EXPECT_EQ(vorher, !vorn) << o.name << " day " << tag << " at " << z.label << " (" << z.x << ", "
                                     << z.y << ")";
            EXPECT_EQ(nachher, vorn) << o.name << " day " << tag << " at " << z.label << " (" << z.x << ", "
                                     << z.y << ")";
        }
        ++geprueft;
    }
    EXPECT_GT(geprueft, 12) << o.name;
}

INSTANTIATE_TEST_SUITE_P(Orte, HollanderSonne,
                         testing::Values(Ort{"Berlin_zone_time", 52.5, -13.4, -15, 52.5, 12, 60, true},
                                         Ort{"Madrid_local_mean_time", 40.4, 3.7, -15, 40.4, 10, 80, false},
                                         Ort{"CapeTown_zone_time", -33.9, -18.4, -30, 146.1, 10, 60, true}),
                         [](const testing::TestParamInfo<Ort>& i) { return std::string(i.param.name); });

} // namespace
} // namespace umbrix
