/*
 * Builds the ham construction from the configuration: scale, circle centre, seven date points on
 * the circle, and the sun's altitude for each date and hour. SchinkenZeichnen draws it, finding
 * hour points where altitude lines of two dates cross through Schinkenschnitt. When
 * HamPunkteZeigen is set it instead joins the points stored in the Konfig. SchinkenpunktMerken
 * adds such points from clicks and SchinkenpunkteLoeschen clears them. Drawing and clicks locate
 * the centre through the same Zentrum, so they agree for the same image size.
 */
#include "dials/bifilar/schinken.h"

#include "astro/zeitbasis.h"
#include "dials/bifilar/bifilar_texte.h"
#include "lang/texttabellen.h"
#include "lang/zahltext.h"
#include "plot/stiftfarben.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace umbrix {

using bifilartext::Text;
using bifilartext::Wort;

namespace {

// A non-finite value is replaced before clamping, since std::clamp would pass a NaN through.
double Endlich(double x, double ersatz) {
    return std::isfinite(x) ? x : ersatz;
}

// x is floored and y rounded: 801 × 601 gives (400, 301).
Punkt Zentrum(double breite, double hoehe) {
    return {std::floor(breite / 2), std::round(hoehe / 2)};
}

void Kreis(Zeichenflaeche& f, Punkt m, double r) {
    f.Ellipse({m.x - r, m.y - r}, {m.x + r, m.y + r});
}

// The title and five rows start at (W/25, H/25), with rows 2, 3.2, 4.4, … text heights down. The
// three help rows sit at H − 4h, H − 2.8h and H − 1.6h. `r` is the unscaled setting in mm.
void Texte(const Konfig& k, Zeichenflaeche& f, double W, double H, bool druck, double r) {
    const double titel = druck ? 45 : 20;
    const double h = druck ? 35 : 14;
    const Farbe farbe = Stiftfarbe(k.Stiftfarben, 4);
    const double x = W / 25;
    const double y = H / 25;
    f.SetzeSchrift({"Arial", titel, kSchriftFett, farbe});
    f.Text({x, y}, Wort(Text::Schinken, k.Sprache));
    f.SetzeSchrift({"Arial", h, kSchriftNormal, farbe});
    const std::string grad(Texttabelle(105, k.Sprache));
    const std::array<std::string, 5> zeilen{
        std::string(Texttabelle(131, k.Sprache)) + Str(k.Breite, 5, 2) + grad,
        std::string(Wort(Text::Ortszeit, k.Sprache)) + " = " +
            std::string(Wort(Text::WahreOrtszeit, k.Sprache)),
        std::string(Wort(Text::Durchmesser, k.Sprache)) + " = " + Str(r, 4, 1) + " mm",
        std::string(Wort(Text::Streckung, k.Sprache)) + Str(Endlich(k.HamStreckung, 2), 3, 1),
        std::string(Wort(Text::Aequinox, k.Sprache)) + Str(Endlich(k.HamAequinox, 0), 6, 2)};
    for (std::size_t n = 0; n < zeilen.size(); ++n) {
        f.Text({x, y + (2 + 1.2 * static_cast<double>(n)) * h}, zeilen[n]);
    }
    const std::array<Text, 3> hilfe{Text::HilfeLoeschen, Text::HilfeMarkieren, Text::HilfeZeichnen};
    for (std::size_t n = 0; n < hilfe.size(); ++n) {
        f.Text({W / 80, H - (4 - 1.2 * static_cast<double>(n)) * h}, Wort(hilfe[n], k.Sprache));
    }
}

} // namespace

Schinkengeometrie SchinkengeometrieAus(const Konfig& k, double breite, double hoehe, bool druck) {
    Schinkengeometrie g;
    // On screen the sheet is 105 mm high, e.g. H = 630 gives 6 units/mm; the value is at least 1.
    // The printer uses a fixed 20.
    g.s = druck ? 20 : std::max(1.0, std::round(hoehe / 105));
    const double r = std::clamp(Endlich(k.HabermelZeiger, 2), 0.0, 1e4);
    g.R = r * g.s;
    g.zentrum = Zentrum(breite, hoehe);
    const double phi = std::clamp(Endlich(k.Breite, 0), -90.0, 90.0) * kGrad;
    const double streckung = std::clamp(Endlich(k.HamStreckung, 2), -100.0, 100.0);
    const double aequinox = std::clamp(Endlich(k.HamAequinox, 0), -360.0, 360.0);
    for (int j = 1; j <= kSchinkenDaten; ++j) {
        // j = 1 gives cos(−180°) → −23.5°, j = 4 gives 0°, and j = 7 gives +23.5°, so the dates
        // run from one solstice through the equinox to the other.
        const double delta = 23.5 * std::cos((30.0 * j - 210) * kGrad);
        g.deklination[j] = delta;
        // The equinox date sits at angle `aequinox` on the circle, and each degree of declination
        // turns it by `streckung` degrees. With aequinox 0, δ = 0 lies at (C.x − R, C.y).
        const double alpha = (streckung * delta + aequinox) * kGrad;
        g.datum[j] = {g.zentrum.x - g.R * std::cos(alpha), g.zentrum.y - g.R * std::sin(alpha)};
        for (int i = 0; i < kSchinkenStunden; ++i) {
            // This is the standard altitude formula for hour angle 15i. The clamp keeps rounding
            // past ±1 out of asin.
            const double sinh = std::cos(15.0 * i * kGrad) * std::cos(phi) * std::cos(delta * kGrad) +
                                std::sin(phi) * std::sin(delta * kGrad);
            g.hoehe[j][i] = std::asin(std::clamp(sinh, -1.0, 1.0)) / kGrad;
        }
    }
    return g;
}

std::optional<Punkt> Schinkenschnitt(const Schinkengeometrie& g, int a, int b, int i) {
    const double ha = g.hoehe[a][i];
    const double hb = g.hoehe[b][i];
    // A vertical line (the sun in the zenith) has no slope; nor do lines that run parallel cross.
    if (std::fabs(ha) > 89.999 || std::fabs(hb) > 89.999) {
        return std::nullopt;
    }
    const double ma = std::tan(ha * kGrad);
    const double mb = std::tan(hb * kGrad);
    if (std::fabs(ma - mb) < 1e-12) {
        return std::nullopt;
    }
    const Punkt A = g.datum[a];
    const Punkt B = g.datum[b];
    // Solves A.y + ma(x − A.x) = B.y + mb(x − B.x) for x.
    const double x = (B.y - A.y + ma * A.x - mb * B.x) / (ma - mb);
    const Punkt q{x, A.y + ma * (x - A.x)};
    // Nearly equal slopes can still overflow the division, so non-finite results are dropped.
    if (!std::isfinite(q.x) || !std::isfinite(q.y)) {
        return std::nullopt;
    }
    return q;
}

void SchinkenZeichnen(const Konfig& k, Zeichenflaeche& f) {
    const bool druck = f.IstDrucker();
    const double W = f.Breite();
    const double H = f.Hoehe();
    const Schinkengeometrie g = SchinkengeometrieAus(k, W, H, druck);
    Texte(k, f, W, H, druck, std::clamp(Endlich(k.HabermelZeiger, 2), 0.0, 1e4));

    // Date points, the circle through them and its centre.
    f.SetzePinsel({kWeiss, Fuellart::Leer});
    f.SetzeStift({{0, 0, 255}, 1, Linienart::Voll});
    f.SetzeSchrift({"Arial", druck ? 45.0 : 18.0, kSchriftNormal, kSchwarz});
    const double punkt = druck ? 15 : 6;
    for (int j = 1; j <= kSchinkenDaten; ++j) {
        Kreis(f, g.datum[j], punkt);
    }
    f.SetzeStift({kRot, 1, Linienart::Voll});
    Kreis(f, g.zentrum, g.R);
    Kreis(f, g.zentrum, g.R / 30);

    // The clamp keeps a negative or oversized stored count from indexing outside HamPunkte.
    const int anzahl = std::clamp(k.HamPunktAnzahl, 0, kMaxStundenpunkte);
    // Marked points are circled and joined in click order, and the construction lines are skipped.
    if (k.HamPunkteZeigen) {
        f.SetzeStift({kRot, 1, Linienart::Voll});
        for (int n = 0; n < anzahl; ++n) {
            const Stundenpunkt& p = k.HamPunkte[static_cast<std::size_t>(n)];
            Kreis(f, {p.x, p.y}, druck ? 12 : 5);
        }
        f.SetzeStift({kSchwarz, 1, Linienart::Voll});
        for (int n = 1; n < anzahl; ++n) {
            const Stundenpunkt& a = k.HamPunkte[static_cast<std::size_t>(n - 1)];
            const Stundenpunkt& b = k.HamPunkte[static_cast<std::size_t>(n)];
            f.Linie({a.x, a.y}, {b.x, b.y});
        }
        return;
    }

    // The altitude line of each date, from its date point through the hour point where it crosses the
    // line of the first date, lengthened by a tenth; the first date's lines run to the second's points.
    const int breite = std::clamp(k.Linienbreite, 1, 100);
    for (int i = 0; i < kSchinkenStunden; ++i) {
        for (int j = 2; j <= kSchinkenDaten; ++j) {
            const std::optional<Punkt> q = Schinkenschnitt(g, 1, j, i);
            if (!q) {
                continue;
            }
            const Punkt p = g.datum[j];
            // A date's line is drawn only when the crossing has a larger y than its date point. It
            // runs 10% past the crossing: p = (100, 200) and q = (150, 300) give the end (155,
            // 310).
            if (q->y > p.y) {
                f.SetzeStift({Stiftfarbe(k.Stiftfarben, j), breite, Linienart::Voll});
                f.Linie(p, {p.x + 1.1 * (q->x - p.x), p.y + 1.1 * (q->y - p.y)});
            }
            // The first date's line to each hour is drawn once, from P1 to its crossing with date
            // 2.
            if (j == 2) {
                f.SetzeStift({Stiftfarbe(k.Stiftfarben, 1), breite, Linienart::Voll});
                f.Linie(g.datum[1], *q);
            }
        }
    }
    // Crossing marks of the date pairs (1, 3), (3, 5), (5, 7) in pens 3, 5 and 7.
    const double kreuz = druck ? 20 : 8;
    // Marks are drawn for hours 2..7 only, and pairs that run parallel are skipped.
    for (int i = 2; i <= 7; ++i) {
        for (const int a : {1, 3, 5}) {
            const std::optional<Punkt> q = Schinkenschnitt(g, a, a + 2, i);
            if (!q) {
                continue;
            }
            f.SetzeStift({Stiftfarbe(k.Stiftfarben, a + 2), 1, Linienart::Voll});
            f.Linie({q->x - kreuz, q->y}, {q->x + kreuz, q->y});
            f.Linie({q->x, q->y - kreuz}, {q->x, q->y + kreuz});
        }
    }
}

bool SchinkenpunktMerken(Konfig& k, Punkt p, int breite, int hoehe, Rueckfragen& rueckfragen) {
    if (k.HamPunktAnzahl >= kMaxStundenpunkte) {
        rueckfragen.Hinweis(Titel::Information, std::string(Wort(Text::AchtPunkte, k.Sprache)),
                            Symbol::Information);
        return false;
    }
    const Punkt c = Zentrum(breite, hoehe);
    const double dx = p.x - c.x;
    const double dy = p.y - c.y;
    // A non-positive or non-finite size becomes 1, so the stored ratio is then the plain distance
    // in image units.
    const double r = std::isfinite(k.HabermelZeiger) && k.HabermelZeiger > 0 ? k.HabermelZeiger : 1;
    // Adding 180° for dx < 0 gives the direction of the line through the centre: (−1, −1) and (1,
    // 1) both give 45°.
    double winkel = std::atan2(dy, dx) / kGrad;
    if (dx < 0) {
        winkel += 180;
    }
    // A negative stored count writes slot 0, and the count restarts at 1.
    k.HamPunkte[static_cast<std::size_t>(std::max(k.HamPunktAnzahl, 0))] = {p.x, p.y, std::hypot(dx, dy) / r,
                                                                            winkel};
    k.HamPunktAnzahl = std::max(k.HamPunktAnzahl, 0) + 1;
    return true;
}

void SchinkenpunkteLoeschen(Konfig& k) {
    k.HamPunkte = {};
    k.HamPunktAnzahl = 0;
    // Turning display off brings the construction lines back on the next drawing.
    k.HamPunkteZeigen = false;
}

} // namespace umbrix
