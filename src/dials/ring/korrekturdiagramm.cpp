// The correction chart of the ring dial: how far the spot moves along the ring when it is read off to
// the side of the hole's row, for every altitude and relative sideways offset.
#include "dials/ring/ring_ablenkung.h"
#include "dials/ring/ring_texte.h"
#include "dials/ring/ringuhr.h"
#include "lang/zahltext.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace umbrix {

using ringtext::Text;
using ringtext::Wort;

namespace {

constexpr Farbe kDunkelrot{139, 0, 0};
constexpr Farbe kDunkelblau{0, 0, 139};
constexpr Farbe kBlau{0, 0, 255};
constexpr Farbe kGrau{128, 128, 128};

void Pfeil(Zeichenflaeche& f, Punkt spitze, double dx, double dy, double l) {
    // Two strokes back from the tip, against the direction (dx, dy).
    const Punkt a{spitze.x - l * dx + l / 2 * dy, spitze.y - l * dy + l / 2 * dx};
    const Punkt b{spitze.x - l * dx - l / 2 * dy, spitze.y - l * dy - l / 2 * dx};
    f.Linie(a, spitze);
    f.Linie(b, spitze);
}

} // namespace

void Korrekturdiagramm(const Konfig& k, Zeichenflaeche& f) {
    const bool druck = f.IstDrucker();
    const double W = f.Breite();
    const double H = f.Hoehe();
    const int sp = k.Sprache;
    const double alpha = std::isfinite(k.Lochposition) ? std::clamp(k.Lochposition, 0.0, 180.0) : 30.0;
    const double D = std::isfinite(k.Ringdurchmesser) ? std::clamp(k.Ringdurchmesser, 1.0, 1e4) : 110.0;
    const double rx = 0.85 * W / 100;
    const double q = 0.8 * H;
    const double v = (druck ? 6 : 9) * rx;
    const double schrift = druck ? 40 : 12;
    f.SetzeSchrift({"Arial", schrift, kSchriftFett, kSchwarz});
    const double fh = f.Textausdehnung("Xg").hoehe;
    const double p = std::round(3.2 * fh + 4 * H * 0.8 / 100);
    // The title stands above the caption of the upright axis, which begins 2.2 line heights above p.
    const double titelY = std::max(fh / 5, p - 2.2 * fh - 1.3 * fh);
    f.Text({5 * rx, titelY}, std::string(Wort(Text::KorrTitel1, sp)) + Str(alpha, 4, 0) + " " +
                                 std::string(Wort(Text::Grad, sp)) + std::string(Wort(Text::KorrTitel2, sp)) +
                                 std::string(Wort(Text::KorrTitel3, sp)));
    f.SetzeSchrift({"Times New Roman", schrift, kSchriftNormal, kSchwarz});
    f.SetzeStift({kSchwarz, druck ? 3 : 1, Linienart::Voll});
    const double unten = p + q;
    f.Linie({v, unten}, {v, p - 2 * fh});
    Pfeil(f, {v, p - 2 * fh}, 0, -1, fh / 2);
    f.Text({v + fh / 2, p - 2.2 * fh}, Wort(Text::KorrAchseY, sp));
    f.Linie({v, unten}, {v + 95 * rx + 2 * fh, unten});
    Pfeil(f, {v + 95 * rx + 2 * fh, unten}, 1, 0, fh / 2);
    f.Text({v + 40 * rx, unten + 3 * fh}, Wort(Text::KorrAchseX, sp));
    f.SetzeSchriftfarbe(kDunkelrot);
    f.Text({v + 40 * rx, unten + 4.2 * fh}, Wort(Text::KorrHoehe, sp));
    // Grid and its labels.
    for (int i = 1; i <= 40; ++i) {
        const double x = v + 2.5 * rx * i;
        const Farbe farbe = i % 8 == 0 ? kRot : i % 2 == 0 ? kSchwarz : kGrau;
        f.SetzeStift({farbe, 1, Linienart::Voll});
        f.Linie({x, p}, {x, unten});
        if (i % 2 == 0 && i <= 36) {
            f.SetzeSchriftfarbe(kDunkelrot);
            f.Text({x - fh, unten + 1.5 * fh}, Str(2.5 * i, 1, 1) + "\u00b0");
            f.SetzeSchriftfarbe(kSchwarz);
            f.Text({x - fh, unten + 0.2 * fh}, Str(5.0 * i, 1, 0) + "\u00b0");
        }
    }
    for (int n = 0; n <= 20; ++n) {
        const double y = p + n * q / 20;
        f.SetzeStift({n % 2 ? kBlau : kSchwarz, 1, Linienart::Voll});
        f.Linie({v, y}, {v + 100 * rx, y});
        if (n % 2 == 0) {
            f.SetzeSchriftfarbe(kSchwarz);
            const std::string t = Str(1 - n / 20.0, 3, 1);
            f.Text({v - f.Textausdehnung(t).breite - fh / 2, y - fh / 2}, t);
        }
    }
    // The altitude at which the spot reaches the ring's lowest point.
    f.SetzeSchriftfarbe(kDunkelrot);
    f.Text({v + rx + 2.5 * rx * (36 - alpha / 5), p - 1.1 * fh}, Wort(Text::KorrTiefster, sp));
    // One curve per 2.5 degrees of altitude, cut at the frame's right edge.
    const double rechts = v + 100 * rx;
    std::vector<Punkt> lauf;
    const auto zeichnen = [&] {
        if (lauf.size() >= 2) {
            f.Polylinie(lauf);
        }
        lauf.clear();
    };
    for (int c = 0; c <= 36; ++c) {
        const double h = 2.5 * c;
        f.SetzeStift({c % 3 == 0 ? kRot : kDunkelblau, druck ? 3 : 1, Linienart::Voll});
        std::optional<Punkt> vorher;
        for (int j = 0; j < 12001; ++j) {
            const Ablenkung a = Seitenablenkung(j / 100.0, h, alpha, D);
            const double rel = a.seitlich / (D / 2);
            if (!(rel <= 1.01)) {
                break;
            }
            if (rel > 1.001) {
                continue;
            }
            const Punkt punkt{v + rx * (h + a.beta / 2), p + (1 - std::min(rel, 1.0)) * q};
            const bool drin = punkt.x <= rechts;
            if (vorher && (vorher->x <= rechts) != drin) {
                // Where the curve crosses the edge.
                const double t = (rechts - vorher->x) / (punkt.x - vorher->x);
                lauf.push_back({rechts, vorher->y + t * (punkt.y - vorher->y)});
                if (!drin) {
                    zeichnen();
                }
            }
            if (drin) {
                lauf.push_back(punkt);
            }
            vorher = punkt;
        }
        zeichnen();
    }
}

} // namespace umbrix
