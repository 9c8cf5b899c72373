// Dial I on any surface: date circles through the common point, hour curves with their numbers,
// zodiac marks, texts and legend.
#include "dials/quadrant/habermel_blatt.h"
#include "dials/quadrant/habermel_linien.h"
#include "dials/quadrant/tierkreislegende.h"
#include "dials/tierkreiszeichen.h"
#include "lang/zahltext.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace umbrix::habermel {

namespace {

// Colour of the notes for reading the date scale forward.
constexpr Farbe kMarine{0, 0, 128};

// Writes the number of one full-hour curve beside its point on a chosen table row. d0 is the
// common point's height above the foot in millimetres.
void Stundenzahlen(const Konfig& k, Zeichenflaeche& f, const Seite& s, const Stundenkurve& kurve, double d0) {
    const bool plot = s.hpgl != nullptr;
    // Table row i has longitude 5·i − 90. The plot therefore numbers curves at row 18 (longitude
    // 0) and the screen at row 36 (longitude 90, the summer circle).
    const int zeile = plot ? 18 : 36;
    const Kurvenpunkt* punkt = nullptr;
    for (const auto& zug : kurve.zuege) {
        for (const auto& p : zug) {
            // Only the first matching point counts, so a curve that meets the row in two strokes
            // is numbered once.
            if (p.zeile == zeile && punkt == nullptr) {
                punkt = &p;
            }
        }
    }
    const double w = punkt != nullptr ? std::fabs(punkt->p.y) * s.u : 0;
    // w is the point's distance from the foot level in surface units. No number is written within
    // 1 mm of it (40 plot units) or within 1 screen unit.
    if (punkt == nullptr || w <= (plot ? 40 : 1)) {
        return;
    }
    const int stunde = static_cast<int>(std::lround(kurve.zeit));
    const bool zweite = k.MitZeitgleichung && !k.Zonenzeit;
    // The hour mirrored about noon: 9 gives 3, 15 gives 9, and 12 stays 12.
    const int gegen = stunde < 12 ? (24 - stunde) % 12 : 24 - stunde;
    const double q = punkt->p.x * s.u;
    const Punkt p = s.P(punkt->p);
    Stift(k, f, s, 4, 1);
    if (plot) {
        // For a point w below the foot and q aside, q/(w + d0·u) is the tangent of the angle from
        // the vertical of its line to the common point (0, d0). The plot doubles this angle for
        // both direction and turn.
        const double a = 2 * std::atan(q / (w + d0 * s.u));
        const double h = 0.27 * 400;
        if (zweite) {
            Stift(k, f, s, 2, 1);
            const bool spaet = stunde > 14;
            // Hours after 14 place the second number 280 units out at 0.8 rad short of a; earlier
            // hours place it 340 units out at 1.0 rad short.
            Zahl(f, p, a - (spaet ? 0.8 : 1.0), spaet ? 280 : 340, std::to_string(gegen), h, a / kRad);
            Stift(k, f, s, 4, 1);
        }
        Zahl(f, p, a, 180, Stundenzahl(stunde), h, a / kRad);
        return;
    }
    const double a = std::atan(q / (w + d0 * s.u));
    const double winkel = 1.9 * a / kRad;
    const double h = s.schrift;
    const std::string text = Stundenzahl(stunde);
    // On screen the number sits 0.4 font heights out, a right angle clockwise from the line, and
    // is turned by 1.9·a.
    Zahl(f, p, a - std::numbers::pi / 2, 0.4 * h, text, h, winkel);
    if (zweite) {
        // A gap of 3, 4 or 5 spaces, measured together with the number, sets how far beyond the
        // first number the red second number starts.
        const std::string luecke(stunde < 10 ? 3 : stunde < 18 ? 4 : 5, ' ');
        f.SetzeSchrift({"Arial", h, kSchriftFett, k.Stiftfarben[4]});
        const double weit = f.Textausdehnung(text + luecke).breite;
        const double w2 = (stunde > 17 ? 2.0 : 1.9) * a;
        const Punkt q2{p.x + std::cos(a - std::numbers::pi / 2) * 0.4 * h,
                       p.y - std::sin(a - std::numbers::pi / 2) * 0.4 * h};
        f.SetzeSchriftfarbe(kRot);
        f.SetzeSchrift({"Arial", h, kSchriftFett, kRot});
        Zahl(f, q2, w2, weit, std::to_string(gegen), h, w2 / kRad);
    }
}

} // namespace

void BlattI(const Konfig& k, Zeichenflaeche& f, const Seite& s) {
    const int sp = k.Sprache;
    const Tabellen t = TabellenBilden(k, k.HabermelZeiger);
    const int lb = std::max(1, k.Linienbreite);
    const double u = s.u;
    const double d0 = t.d[0];
    const bool plot = s.hpgl != nullptr;

    // Date circles; on the face only their part below the foot level is of use.
    Fenster(s, kPlotHoehe - s.f.y);
    for (const int c : Datumszeilen(k)) {
        // Rows that are multiples of 6 are zodiac boundaries and get pen 6 one width thicker; the
        // rows between get pen 8.
        const bool zodiak = c % 6 == 0;
        Stift(k, f, s, zodiak ? 6 : 8, zodiak ? lb + 1 : lb);
        const double r = t.b[static_cast<std::size_t>(c)] * u;
        const Punkt mitte = s.P({0, t.Mitte(c)});
        if (zodiak || plot) {
            Kreis(f, s, mitte, r);
        } else {
            // With the centre Mitte(c) above the foot and radius b, the foot level lies at beta =
            // asin(Mitte/b) from the centre's horizontal. The arc from 180 + beta sweeping 180 −
            // 2·beta keeps the part below that level. The clamp keeps asin defined when the ratio
            // lands just past ±1.
            const double beta =
                std::asin(std::clamp(t.Mitte(c) / t.b[static_cast<std::size_t>(c)], -1.0, 1.0)) / kRad;
            f.Bogen({mitte.x - r, mitte.y - r}, {mitte.x + r, mitte.y + r}, 180 + beta, 180 - 2 * beta);
        }
    }
    Fenster(s, kFensterHoehe);

    // Construction lines: the whole winter and summer circles (plotter only: the screen shows them
    // whole already), rim, meridian, foot level and the foot.
    Stift(k, f, s, 1, 1);
    const double b36 = t.b[36];
    if (plot) {
        // Row 0 has b[0] = d0, so the winter circle is centred on the foot and passes through the
        // common point.
        Kreis(f, s, s.f, t.b[0] * u);
        Kreis(f, s, s.P({0, t.Mitte(36)}), b36 * u);
    }
    // The rim lies kRandbreite millimetres outside the summer circle.
    Kreis(f, s, s.P({0, t.Mitte(36)}), (b36 + kRandbreite) * u);
    f.Linie(s.P({0, d0}), s.P({0, -t.d[36]}));
    // Half-width of the foot level across the summer circle, by the same chord rule as its date
    // points: sqrt(d0·d[36]).
    const double fussbreite = std::sqrt(std::max(0.0, d0 * t.d[36]));
    f.Linie(s.P({-fussbreite, 0}), s.P({fussbreite, 0}));
    Kreis(f, s, s.f, 1.0 * u);

    // Hour curves.
    std::vector<Stundenkurve> kurven = KurvenI(k, t);
    for (const Stundenkurve& kurve : kurven) {
        // Full hours get pen 2 one width thicker, other times pen 3. Each stroke is its own
        // polyline, so breaks in a curve stay open.
        Stift(k, f, s, kurve.voll ? 2 : 3, kurve.voll ? lb + 1 : lb);
        for (const auto& zug : kurve.zuege) {
            std::vector<Punkt> q;
            q.reserve(zug.size());
            for (const auto& p : zug) {
                q.push_back(s.P(p.p));
            }
            f.Polylinie(q);
        }
    }
    // A second pass numbers the full-hour curves after every curve has been drawn.
    for (const Stundenkurve& kurve : kurven) {
        if (kurve.voll) {
            Stundenzahlen(k, f, s, kurve, d0);
        }
    }

    // Zodiac signs left of the noon points of the boundaries; the latitude above the common point.
    for (int i = 0; i <= 6; ++i) {
        // The noon point of boundary row 6i is (0, −d[6i]). Its signs run leftward from there, 1.2
        // font heights apart.
        const Punkt mittag = s.P({0, -t.d[static_cast<std::size_t>(6 * i)]});
        double x = mittag.x - 1.2 * s.schrift;
        for (const int z : Grenzzeichen(i + 1)) {
            Stift(k, f, s, 6, 1);
            f.SetzeSchrift({"Arial", s.schrift, kSchriftNormal, k.Stiftfarben[6]});
            f.Text({x - s.schrift, mittag.y - 1.1 * s.schrift}, Tierkreissymbol(z));
            x -= 1.2 * s.schrift;
        }
    }
    Stift(k, f, s, 4, 1);
    f.SetzeSchrift({"Times New Roman", 1.2 * s.schrift, kSchriftFett, k.Stiftfarben[4]});
    const std::string lat = "Lat  " + Str(Endlich(k.Breite), 4, 1) + T(sp, " Grad", " deg");
    const Punkt oben = s.P({0, d0});
    // The latitude is centred over the common point by its measured width, 2.6 font heights above
    // it.
    f.Text({oben.x - f.Textausdehnung(lat).breite / 2, oben.y - 2.6 * s.schrift}, lat);

    Texte(k, f, s);
    // The y below the legend places the reading notes.
    const double unten = Legende(k, f, s);
    if (k.MitZeitgleichung && !k.Zonenzeit) {
        // Which way the date scale is read: forward in spring, back in autumn; below the legend.
        const double x = plot ? kPlotBreite / 20 : s.m + 2 * s.schrift;
        const double y = unten + s.schrift;
        f.SetzeSchrift({"Arial", s.schrift, kSchriftFett, kMarine});
        f.Text({x, y}, T(sp, "Winter  bis  Sommer", "Winter to Summer"));
        f.Text({x, y + 1.2 * s.schrift}, T(sp, "Skala links > rechts", "Read Left to Right"));
        // The plotter needs pen 2 for the red lines; the screen takes red through the font.
        if (plot) {
            s.hpgl->Stiftnummer(2);
        }
        f.SetzeSchrift({"Arial", s.schrift, kSchriftFett, kRot});
        f.Text({x, y + 2.6 * s.schrift}, T(sp, "Sommer  bis  Winter", "Summer to Winter"));
        f.Text({x, y + 3.8 * s.schrift}, T(sp, "Skala rechts > links", "Read Right to Left"));
    }
}

} // namespace umbrix::habermel
