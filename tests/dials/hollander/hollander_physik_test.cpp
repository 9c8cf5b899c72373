// The mean-time dial with a conical gnomon against the shadow oracle. The cone is set up as a maker
// sets it up: its axis length, inclination and half opening from the settings, the apex straight
// above the mark S and the axis through the mark A, on a horizontal face, a wall or an inclined face.
// For every listed point the oracle's sun then says when an edge of the cone's shadow passes over
// it, on both days of the point's date pair: the leading edge on the day whose sun lags (the lower
// equation of time), the trailing edge on the other. That moment must be the point's clock time.
#include "astro/zeitbasis.h"
#include "config/konfig.h"
#include "support/punktliste_von.h"
#include "support/rueckfragen_attrappe.h"
#include "support/schattenorakel.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace umbrix {
namespace {

namespace o = orakel;

struct Fall {
    const char* name;
    double breite, laenge, zonenmeridian;
    int art; // HollanderArt: plane (modulo 3) and date lines (divided by 3)
    double inklination, abweichung;
    double psi, alpha; // Kegelneigung, Kegeloeffnung
    bool zonenzeit;
    bool polar; // the axis is meant to lie parallel to the earth's
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

Konfig Uhr(const Fall& f) {
    Konfig k = KonfigStart();
    k.Uhrtyp = 'm';
    k.Expertenmodus = true;
    k.Breite = f.breite;
    k.Laenge = f.laenge;
    k.Zonenmeridian = f.zonenmeridian;
    k.HollanderArt = f.art;
    k.Inklination = f.inklination;
    k.Wandabweichung = f.abweichung;
    k.Kegelneigung = f.psi;
    k.Kegeloeffnung = f.alpha;
    k.Gnomonhoehe = 60;
    k.Zoom = 1;
    k.Zonenzeit = f.zonenzeit;
    k.ZglVon = 5;
    k.ZglBis = 19;
    k.ZglTakt = '1';
    return k;
}

// The face in the local frame: outward normal, and the sheet's x (to the right) and y (up) axes. A
// horizontal face has north up; any other is seen from the front with its line of steepest ascent up.
struct Flaeche {
    o::V3 normale, rechts, oben;
    o::V3 Welt(double x, double y) const { return x * rechts + y * oben; }
};

Flaeche FlaecheVon(const Fall& f) {
    const double i = f.art % 3 == 0 ? 0 : (f.art % 3 == 1 ? 90 : f.inklination);
    const o::V3 waagrecht{-o::SinG(f.abweichung), -o::CosG(f.abweichung), 0}; // azimuth from south
    Flaeche fl;
    fl.normale = o::CosG(i) * o::V3{0, 0, 1} + o::SinG(i) * waagrecht;
    if (i == 0) {
        fl.rechts = {1, 0, 0};
        fl.oben = {0, 1, 0};
        return fl;
    }
    fl.oben = o::Einheit(o::V3{0, 0, 1} - fl.normale.z * fl.normale);
    fl.rechts = o::Kreuz(fl.oben, fl.normale);
    return fl;
}

// The cone: apex, unit axis from the apex towards the face, half opening.
struct Kegel {
    o::V3 spitze, achse;
    double alpha = 0;
};

// One passage of a shadow edge over a point: the clock time, whether the point falls into the shadow
// there, and how many seconds the listed millimetres (rounded to 1 micrometre) leave open.
struct Durchgang {
    double zeit = 0;
    bool vorn = false;
    double spiel = 0;
};

// Seconds a passage may differ from the listed time: the almanacs of the program and of the oracle
// differ by up to 3 s in the equation of time. A point whose edge moves so slowly that its rounding
// alone leaves more than kSpiel open cannot be read and does not count as passed.
constexpr double kToleranz = 4;
constexpr double kSpiel = 2.5;

class Pruefung {
public:
    Pruefung(const Fall& f, const Konfig& k, const Flaeche& fl, const Kegel& kegel)
        : f_(f), jahr_(k.Jahr), fl_(fl), kegel_(kegel), ort_{f.breite, f.laenge, f.zonenmeridian},
          uhr_(f.zonenzeit ? o::Uhrzeit::Zonenzeit : o::Uhrzeit::MittlereOrtszeit) {}

    o::V3 Sonne(int tag, double zeit) const { return o::SonnenrichtungZur(ort_, jahr_, tag, uhr_, zeit); }

    double Zeitgleichung(int tag, double zeit) const {
        return o::Sonne(jahr_, tag, o::Weltzeit(ort_, uhr_, zeit)).zeitgleichung_min;
    }

    // The passages of both edges over `p` within half an hour of `zeit` on day `tag`.
    std::vector<Durchgang> Durchgaenge(o::V3 p, int tag, double zeit) const {
        std::vector<Durchgang> d;
        for (std::size_t kante = 0; kante < 2; ++kante) {
            const auto abstand = [&](double t) {
                const o::V3 s = Sonne(tag, t);
                const auto g = o::KegelKantenerzeugende(kegel_.achse, kegel_.alpha, s);
                return g.size() == 2 ? o::AbstandVonSchattenebene(p, kegel_.spitze, g[kante], s)
                                     : std::numeric_limits<double>::quiet_NaN();
            };
            const auto t = o::NullstelleNahe(abstand, zeit, 1.0 / 120, 0.5);
            if (!t) {
                continue;
            }
            const o::V3 s = Sonne(tag, *t);
            const auto g = o::KegelKantenerzeugende(kegel_.achse, kegel_.alpha, s);
            if (g.size() != 2 || s.z <= 0 || o::Skalar(s, fl_.normale) <= 0 || !AufDerKante(p, g[kante], s)) {
                continue;
            }
            // The side of the tangent plane where the cone (and so its shadow) lies.
            const double seite = o::Skalar(kegel_.achse, o::Kreuz(g[kante], s));
            const double dt = 1.0 / 3600;
            const double quer = (abstand(*t + dt) - abstand(*t - dt)) / (2 * dt * 3600); // mm/s off the plane
            // Across the edge on the face the point moves faster by the sine of the planes' angle.
            const double sinus = o::Laenge(o::Kreuz(o::Einheit(o::Kreuz(g[kante], s)), fl_.normale));
            const double geschwindigkeit = quer / std::max(1e-9, sinus);
            d.push_back({*t, seite * quer > 0, 0.0007 / std::max(1e-9, std::abs(geschwindigkeit))});
        }
        return d;
    }

    // The day of the other half year (the dial pairs the half from 21 June with the rest) whose
    // declination at 12:00 zone time is nearest; both when two are about as near.
    std::vector<int> Partner(int tag) const {
        const int start = TagImJahr(jahr_, 6, 21), n = TagImJahr(jahr_, 12, 31);
        const bool ersteHaelfte = tag >= start && tag < start + 186;
        std::vector<std::pair<double, int>> abstand;
        for (int t = 1; t <= n; ++t) {
            if ((t >= start && t < start + 186) != ersteHaelfte) {
                abstand.push_back({std::abs(Deklination(t) - Deklination(tag)), t});
            }
        }
        std::sort(abstand.begin(), abstand.end());
        std::vector<int> p{abstand[0].second};
        if (abstand[1].first - abstand[0].first < 0.01) {
            p.push_back(abstand[1].second);
        }
        return p;
    }

    double Deklination(int tag) const { return o::Sonne(jahr_, tag, 12 + f_.zonenmeridian / 15).deklination; }

    // Seconds between the listed time and the passage of the edge the point is read at on day `tag`,
    // paired with day `partner`; infinite when that edge never passes near.
    double Fehler(o::V3 p, int tag, int partner, double zeit) const {
        const double e = Zeitgleichung(tag, zeit), ep = Zeitgleichung(partner, zeit);
        const bool gleich = std::abs(e - ep) < 2.0 / 60; // the edges meet at the apex's shadow
        double fehler = std::numeric_limits<double>::infinity();
        for (const Durchgang& d : Durchgaenge(p, tag, zeit)) {
            if ((gleich || d.vorn == (e < ep)) && d.spiel <= kSpiel) {
                fehler = std::min(fehler, std::max(0.0, std::abs(d.zeit - zeit) * 3600 - d.spiel));
            }
        }
        return fehler;
    }

private:
    // Whether `p` lies on the shadow of generator `g`: between where it stands on the face and the
    // shadow of the apex.
    bool AufDerKante(o::V3 p, o::V3 g, o::V3 s) const {
        const o::Ebene ebene{{0, 0, 0}, fl_.normale};
        const auto a = o::SchattenAufEbene(kegel_.spitze, s, ebene);
        const double n = o::Skalar(g, fl_.normale);
        if (!a || n >= 0) {
            return false;
        }
        const o::V3 fuss = kegel_.spitze + (-o::Skalar(kegel_.spitze, fl_.normale) / n) * g;
        const o::V3 kante = *a - fuss;
        const double u = o::Skalar(p - fuss, kante) / o::Skalar(kante, kante);
        return u >= -1e-4 && u <= 1 + 1e-4;
    }

    const Fall& f_;
    int jahr_;
    Flaeche fl_;
    Kegel kegel_;
    o::Ort ort_;
    o::Uhrzeit uhr_;
};

class HollanderPhysik : public testing::TestWithParam<Fall> {};

TEST_P(HollanderPhysik, ShadowEdgePassesEveryPointAtItsClockTimeOnBothDaysOfItsPair) {
    const Fall& f = GetParam();
    const Konfig k = Uhr(f);
    test::RueckfragenAttrappe rueckfragen;
    const test::Punktzeilen liste = test::PunktlisteVon(k, rueckfragen);
    ASSERT_TRUE(liste.gebaut) << rueckfragen.Protokoll();
    const std::vector<o::Listenzeile>& zeilen = liste.zeilen;

    const Flaeche fl = FlaecheVon(f);
    std::optional<o::V3> s, a;
    for (const o::Listenzeile& z : zeilen) {
        if (z.familie == "mark") {
            (z.beschriftung == "S" ? s : a) = fl.Welt(z.x, z.y);
        }
    }
    ASSERT_TRUE(s && a);
    const double l = k.Gnomonhoehe;
    const double psi = f.psi < 0 ? f.psi + 180 : f.psi;
    Kegel kegel;
    kegel.spitze = *s + l * o::SinG(psi) * fl.normale;
    kegel.achse = o::Einheit(*a - kegel.spitze);
    kegel.alpha = f.alpha;
    ASSERT_NEAR(o::Laenge(*a - kegel.spitze), l, 0.002) << "the axis from the apex over S reaches A";
    if (f.polar) {
        const o::V3 pol{0, o::CosG(f.breite), o::SinG(f.breite)};
        EXPECT_LT(o::Laenge(o::Kreuz(kegel.achse, pol)), 1e-4) << "the axis is parallel to the earth's";
    }

    const Pruefung pruefung(f, k, fl, kegel);
    int geprueft = 0, falsch = 0, ohneKante = 0;
    double schlimmst = 0;
    std::string beispiele;
    for (const o::Listenzeile& z : zeilen) {
        if (z.familie != "mean" && z.familie != "date") {
            continue;
        }
        ASSERT_TRUE(z.tag && z.zeit && z.deklination);
        const o::V3 p = fl.Welt(z.x, z.y);
        const std::vector<int> partner = pruefung.Partner(*z.tag);
        double fehler = std::numeric_limits<double>::infinity();
        for (const int q : partner) {
            // The listed declination is the pair's mean.
            if (std::abs(*z.deklination - (pruefung.Deklination(*z.tag) + pruefung.Deklination(q)) / 2) <
                0.02) {
                fehler = std::min(fehler, std::max(pruefung.Fehler(p, *z.tag, q, *z.zeit),
                                                   pruefung.Fehler(p, q, *z.tag, *z.zeit)));
            }
        }
        ++geprueft;
        if (std::isfinite(fehler)) {
            schlimmst = std::max(schlimmst, fehler);
        } else {
            ++ohneKante;
        }
        if (fehler > kToleranz) {
            if (++falsch <= 5) {
                std::ostringstream t;
                t << "\n  " << z.familie << " " << z.beschriftung << " day " << *z.tag << "/" << partner[0]
                  << " at " << *z.zeit << " h (" << z.x << ", " << z.y << "): " << fehler << " s";
                beispiele += t.str();
            }
        }
    }
    EXPECT_GT(geprueft, 100);
    EXPECT_EQ(falsch, 0) << f.name << ": " << falsch << " of " << geprueft << " points off, " << ohneKante
                         << " of them where no readable edge passes, the others up to " << schlimmst << " s"
                         << beispiele;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, HollanderPhysik,
    testing::Values(
        Fall{"North47_horizontal_polar_local_mean_time", 47, -8.5, -15, 0, 0, 0, 47, 12, false, true},
        Fall{"North47_horizontal_steep_axis_zone_time", 47, -8.5, -15, 3, 0, 0, 80, 12, true, false},
        Fall{"South34_horizontal_axis_north", -33.9, -151.2, -150, 0, 0, 0, 33.9, 12, true, false},
        Fall{"South34_horizontal_polar", -33.9, -151.2, -150, 6, 0, 0, 146.1, 12, true, true},
        Fall{"North10_horizontal_polar", 10, -76, -75, 0, 0, 0, 10, 8, true, true},
        Fall{"North10_horizontal_steep_axis", 10, -76, -75, 0, 0, 0, 47, 12, false, false},
        Fall{"Equator_horizontal", 0, -20, -15, 0, 0, 0, 47, 12, true, false},
        Fall{"North65_horizontal_polar", 65, -25, -30, 6, 0, 0, 65, 12, false, true},
        Fall{"South65_horizontal_polar", -65, 60, 60, 0, 0, 0, 115, 12, true, true},
        Fall{"North47_south_wall", 47, -8.5, -15, 1, 0, 0, 42.75, 12, true, false},
        Fall{"North47_south_wall_polar", 47, -8.5, -15, 1, 0, 0, 137, 12, false, true},
        Fall{"North47_wall_declining_20_west", 47, -8.5, -15, 7, 0, 20, 43, 12, true, false},
        Fall{"North47_inclined_face", 47, -8.5, -15, 2, 50, -20, 60, 12, true, false},
        Fall{"South34_north_wall_polar", -33.9, -151.2, -150, 1, 0, 180, 56.1, 10, true, true},
        Fall{"North65_east_wall", 65, -25, -30, 4, 0, -90, 40, 12, true, false}),
    [](const testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

} // namespace
} // namespace umbrix
