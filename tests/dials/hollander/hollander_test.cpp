// The mean-time dial with a conical gnomon against the sun: on both days of a date pair, at the
// clock time of an hour point, an edge of the cone's shadow passes over that point: the leading
// edge on the day whose sun lags (the lower equation of time of the pair), the trailing edge on the
// other. The cone is set up as the marks S and A say, on a horizontal face, a wall or an inclined
// face, and its shadow is computed here on its own from the sun's declination, hour angle and
// equation of time at that moment, as the set of points whose ray towards the sun meets the cone.
#include "astro/zeitbasis.h"
#include "config/konfig.h"
#include "dials/hollander/hollander_geometrie.h"
#include "dials/hollander/hollanderuhr.h"
#include "support/rueckfragen_attrappe.h"
#include "support/schattenorakel.h"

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

V Add(V a, V b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
V Mul(V a, double f) {
    return {a.x * f, a.y * f, a.z * f};
}
V Cross(V a, V b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
V Unit(V a) {
    return Mul(a, 1 / std::sqrt(Dot(a, a)));
}

// The dial face in the world (east, north, up): its outward normal and the directions of the
// sheet's x (to the right) and y (up) axes. A horizontal face has north up; any other is seen from
// the front with its line of steepest ascent up.
struct Flaeche {
    V normale, rechts, oben;
    Flaeche(double inklination, double abweichung) {
        const double i = inklination * kGrad, d = abweichung * kGrad;
        const V richtung{-std::sin(d), -std::cos(d), 0}; // azimuth from south, west positive
        normale = Add(Mul(V{0, 0, 1}, std::cos(i)), Mul(richtung, std::sin(i)));
        if (inklination == 0) {
            rechts = {1, 0, 0};
            oben = {0, 1, 0};
            return;
        }
        oben = Unit(Add(V{0, 0, 1}, Mul(normale, -normale.z)));
        rechts = Cross(oben, normale);
    }
    V Welt(double x, double y) const { return Add(Mul(rechts, x), Mul(oben, y)); }
};

// The cone as it is set up: apex straight above the mark S at the height l sin(psi), the axis
// through the mark A.
struct Modellkegel {
    V spitze;
    V achse;
    double alpha;
    double laenge;

    Modellkegel(const Flaeche& f, V s, V a, double l, double psi, double alpha_) : alpha(alpha_ * kGrad) {
        spitze = Add(s, Mul(f.normale, l * std::sin(psi * kGrad)));
        achse = Unit(Sub(a, spitze));
        laenge = std::sqrt(Dot(Sub(a, spitze), Sub(a, spitze)));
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
    for (const orakel::Listenzeile& r : orakel::ListeLesen(liste.Text())) {
        z.push_back({r.familie, r.beschriftung, r.tag.value_or(0), r.zeit.value_or(0), r.x, r.y});
    }
    return z;
}

struct Ort {
    const char* name;
    double breite, laenge, zonenmeridian, psi, alpha, achse;
    bool zonenzeit;
    int ebene = 0; // HollanderArt: 0 horizontal, 1 vertical, 2 inclining
    double inklination = 0, abweichung = 0;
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
    k.HollanderArt = o.ebene;
    k.Inklination = o.inklination;
    k.Wandabweichung = o.abweichung;
    k.ZglVon = 6, k.ZglBis = 18, k.ZglTakt = '0';
    RueckfragenAttrappe r;
    Punktliste liste;
    ASSERT_TRUE(KegeluhrPunkte(k, liste, r));
    const Flaeche flaeche(o.ebene == 0 ? 0 : (o.ebene == 1 ? 90 : o.inklination), o.abweichung);
    V s{}, a{};
    for (const Zeile& z : Zeilen(liste)) {
        if (z.familie == "mark") {
            (z.label == "S" ? s : a) = flaeche.Welt(z.x, z.y);
        }
    }
    const Modellkegel kegel(flaeche, s, a, o.achse, o.psi, o.alpha);
    ASSERT_NEAR(kegel.laenge, o.achse, 0.01) << "the axis from the apex over S reaches A";
    const std::vector<int> tage{TagImJahr(k.Jahr, 7, 21), TagImJahr(k.Jahr, 9, 6), TagImJahr(k.Jahr, 11, 6),
                                TagImJahr(k.Jahr, 12, 1)};
    // Minutes: the window searched, its step, and how close to the point's time the edge passes.
    constexpr double kFenster = 3, kSchritt = 0.05, kToleranz = 0.25;
    int geprueft = 0;
    for (const Zeile& z : Zeilen(liste)) {
        if (z.familie != "mean" || std::find(tage.begin(), tage.end(), z.tag) == tage.end()) {
            continue;
        }
        const V m = flaeche.Welt(z.x, z.y);
        // The clock time of the point as zone time.
        const double zeit = o.zonenzeit ? z.zeit : z.zeit + (k.Laenge - k.Zonenmeridian) / 15;
        const int partner = Partner(k, z.tag);
        const double e1 = SonneUm(k, z.tag, 12).zgl, e2 = SonneUm(k, partner, 12).zgl;
        for (const int tag : {z.tag, partner}) {
            // The leading edge covers the point, the trailing edge uncovers it: find that change
            // nearest to the point's time.
            const bool vorn = (tag == z.tag) == (e1 <= e2);
            double naechste = 99;
            bool vorher = kegel.Schatten(m, SonneUm(k, tag, zeit - kFenster / 60).s);
            for (double dt = -kFenster + kSchritt; dt <= kFenster; dt += kSchritt) {
                const bool jetzt = kegel.Schatten(m, SonneUm(k, tag, zeit + dt / 60).s);
                if (jetzt != vorher && jetzt == vorn && std::abs(dt) < std::abs(naechste)) {
                    naechste = dt;
                }
                vorher = jetzt;
            }
            EXPECT_LE(std::abs(naechste), kToleranz)
                << o.name << " day " << tag << " at " << z.label << " (" << z.x << ", " << z.y << ") "
                << (vorn ? "leading" : "trailing") << " edge";
        }
        ++geprueft;
    }
    EXPECT_GT(geprueft, 12) << o.name;
}

INSTANTIATE_TEST_SUITE_P(
    Orte, HollanderSonne,
    testing::Values(Ort{"Berlin_zone_time", 52.5, -13.4, -15, 52.5, 12, 60, true},
                    Ort{"Madrid_local_mean_time", 40.4, 3.7, -15, 40.4, 10, 80, false},
                    Ort{"CapeTown_zone_time", -33.9, -18.4, -30, 146.1, 10, 60, true},
                    Ort{"Munich_wall_facing_south_west", 48.1, -11.6, -15, 41.9, 10, 60, true, 1, 90, 30},
                    Ort{"Munich_inclined_face", 48.1, -11.6, -15, 60, 12, 60, true, 2, 50, -20},
                    Ort{"Sydney_wall_facing_north", -33.9, -151.2, -150, 56.1, 10, 60, true, 1, 90,
                        179.99999999}),
    [](const testing::TestParamInfo<Ort>& i) { return std::string(i.param.name); });

// The polylines of pen `stift` in an HP-GL stream, in plotter units.
std::vector<std::vector<std::pair<double, double>>> Zuege(const std::string& hpgl, int stift) {
    std::vector<std::vector<std::pair<double, double>>> zuege;
    std::istringstream befehle(hpgl);
    std::string b;
    int aktuell = 0;
    std::pair<double, double> stand{};
    while (std::getline(befehle, b, ';')) {
        const std::string art = b.substr(0, 2);
        std::istringstream zahlen(b.substr(std::min<std::size_t>(2, b.size())));
        std::vector<double> z;
        for (double v = 0; zahlen >> v;) {
            z.push_back(v);
        }
        if (art == "SP" && !z.empty()) {
            aktuell = static_cast<int>(z[0]);
        } else if (art == "PU" && z.size() >= 2) {
            stand = {z[z.size() - 2], z.back()};
        } else if (art == "PD" && aktuell == stift) {
            std::vector<std::pair<double, double>> zug{stand};
            for (std::size_t i = 0; i + 1 < z.size(); i += 2) {
                zug.push_back({z[i], z[i + 1]});
            }
            stand = zug.back();
            zuege.push_back(zug);
        }
    }
    return zuege;
}

// The plot file draws the hour lines through exactly the listed points: every listed hour point is a
// vertex of a drawn line and every vertex a listed point (a point between two gaps is neither).
TEST(HollanderPlotdatei, HourLinesRunThroughTheListedPointsOnly) {
    for (const double breite : {47.0, -33.9}) {
        Konfig k = KonfigStart();
        k.Uhrtyp = 'm';
        k.Breite = breite, k.Laenge = breite > 0 ? -8.5 : -151.2, k.Zonenmeridian = breite > 0 ? -15 : -150;
        k.Kegelneigung = 33.9, k.Kegeloeffnung = 12, k.Gnomonhoehe = 35, k.Zoom = 1, k.Zonenzeit = true;
        RueckfragenAttrappe r;
        Punktliste liste;
        ASSERT_TRUE(KegeluhrPunkte(k, liste, r));
        std::ostringstream aus;
        HpglStrom strom(aus, 1);
        ASSERT_TRUE(KegeluhrHPGL(k, strom, 0, 0));
        // The sheet's origin is the centre of the base ellipse, the first line of pen 5.
        const auto ellipse = Zuege(aus.str(), 5).at(0);
        double cx = 0, cy = 0;
        for (std::size_t i = 0; i + 1 < ellipse.size(); ++i) {
            cx += ellipse[i].first / (ellipse.size() - 1), cy += ellipse[i].second / (ellipse.size() - 1);
        }
        std::vector<std::pair<double, double>> ecken;
        for (const auto& zug : Zuege(aus.str(), 2)) {
            for (const auto& [x, y] : zug) {
                ecken.push_back({(x - cx) / 40, (y - cy) / 40});
            }
        }
        std::vector<std::pair<double, double>> punkte;
        for (const Zeile& z : Zeilen(liste)) {
            if (z.familie == "mean") {
                punkte.push_back({z.x, z.y});
            }
        }
        const auto naechster = [](std::pair<double, double> p,
                                  const std::vector<std::pair<double, double>>& menge) {
            double d = 1e9;
            for (const auto& q : menge) {
                d = std::min(d, std::hypot(p.first - q.first, p.second - q.second));
            }
            return d;
        };
        ASSERT_GT(punkte.size(), 100u);
        for (const auto& p : punkte) {
            EXPECT_LT(naechster(p, ecken), 0.02)
                << breite << ": listed (" << p.first << ", " << p.second << ")";
        }
        for (const auto& e : ecken) {
            EXPECT_LT(naechster(e, punkte), 0.02)
                << breite << ": drawn (" << e.first << ", " << e.second << ")";
        }
    }
}

} // namespace
} // namespace umbrix
