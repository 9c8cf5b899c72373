/*
 * Draws one traced quadrant onto a Zeichenflaeche in millimetre coordinates from its apex, also
 * switching pens on an HPGL surface when one is given. Bild bundles the configuration, the
 * surface, the placement and that HPGL surface, and converts millimetres to device units,
 * mirroring x when the quarter opens the other way. Polar places a point by altitude, 0 on the
 * vertical edge and 90 on the horizontal one. Quadrantbild draws in a fixed order: the altitude
 * rim, the date circles with their labels, Gunter's extras for scale 2, the hour curves with their
 * numbers, and last the frame, which therefore lies over everything else.
 */
#include "dials/quadrant/quadrant_bild.h"

#include "astro/zeitbasis.h"
#include "dials/nummernplatz.h"
#include "dials/tierkreiszeichen.h"
#include "lang/monate.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace umbrix::quadrant {

namespace {

constexpr double kRad = std::numbers::pi / 180;

class Bild {
public:
    Bild(const Konfig& k, Zeichenflaeche& f, const Lage& lage, HpglFlaeche* hpgl)
        : k_(k), f_(f), lage_(lage), hpgl_(hpgl) {}

    // A point x mm along the horizontal edge and y mm down the vertical one.
    Punkt P(double x, double y) const {
        // Mirroring flips only x; y grows down the vertical edge. E.g. with u = 40, the point (10,
        // 5) lands at apex + (400, 200), or apex + (-400, 200) when mirrored.
        return {lage_.o.x + (lage_.spiegel ? -x : x) * lage_.u, lage_.o.y + y * lage_.u};
    }
    // Altitude 0 gives (0, r) on the vertical edge and 90 gives (r, 0) on the horizontal one; e.g.
    // altitude 30 at r = 100 lands at (50, 86.6).
    Punkt Polar(double hoehe, double r) const {
        return P(r * std::sin(hoehe * kRad), r * std::cos(hoehe * kRad));
    }

    // The HPGL pen number (when plotting), the stroke and the text colour all follow pen n, so
    // later text takes that pen's colour until it is changed.
    void Stift(int n, int breite = 1) {
        if (hpgl_ != nullptr) {
            hpgl_->Stiftnummer(n);
        }
        const Farbe farbe = k_.Stiftfarben[static_cast<std::size_t>(n)];
        f_.SetzeStift({farbe, std::max(1, breite), Linienart::Voll});
        f_.SetzeSchriftfarbe(farbe);
    }

    // The quarter of the circle of radius r mm.
    void Viertel(double r) {
        // The arc's box is the square of side 2d centred on the apex; a mirrored quarter starts at
        // 180 degrees instead of -90, so it sweeps the other side.
        const double d = r * lage_.u;
        const Punkt o = lage_.o;
        f_.Bogen({o.x - d, o.y - d}, {o.x + d, o.y + d}, lage_.spiegel ? 180 : -90, 90);
    }

    // Text ending `abstand` left of p (right of it on a mirrored quadrant), centred on p's height.
    void TextVorKante(Punkt p, const std::string& text, double abstand) {
        const double w = f_.Textausdehnung(text).breite;
        const double h = f_.AktuelleSchrift().hoehe;
        f_.Text({lage_.spiegel ? p.x + abstand : p.x - abstand - w, p.y - h / 2}, text);
    }

    void Schrift(double h, int stift) {
        f_.SetzeSchrift({"Arial", h, kSchriftNormal, k_.Stiftfarben[static_cast<std::size_t>(stift)]});
    }

    const Konfig& k_;
    Zeichenflaeche& f_;
    const Lage& lage_;
    HpglFlaeche* hpgl_;
};

void Rand(Bild& b, const Linien& lin) {
    const double u = 1; // mm
    // Gunter's rim is the outer edge at R; the other scales put it at half the radius less 2 mm,
    // e.g. 73 mm for R = 150.
    const double rim = lin.skala == 2 ? lin.R : lin.R / 2 - 2 * u;
    // The band between the outer two arcs, filled with pen 11's colour.
    b.Stift(11, std::max(1, static_cast<int>(std::lround(2 * b.lage_.u))));
    b.Viertel(rim - u);
    b.Stift(1);
    for (const double r : {rim, rim - 2 * u, rim - 4 * u}) {
        b.Viertel(r);
    }
    // A tick for each degree of altitude, starting 0.3 mm inside the rim: 6 mm at tens, 4 mm at
    // fives, 2.5 mm otherwise. Altitudes 0 and 90 lie on the edges and get no tick.
    for (int a = 1; a <= 89; ++a) {
        const double laenge = a % 10 == 0 ? 6 : (a % 5 == 0 ? 4 : 2.5);
        b.f_.Linie(b.Polar(a, rim - 0.3), b.Polar(a, rim - 0.3 - laenge));
    }
    b.Schrift(b.lage_.schrift * 0.8, 4);
    // Schrift only changes the font, so the plotter pen is set here separately.
    if (b.hpgl_ != nullptr) {
        b.hpgl_->Stiftnummer(4);
    }
    const double h = b.f_.AktuelleSchrift().hoehe;
    for (int a = 10; a <= 80; a += 10) {
        const std::string t = std::to_string(a);
        // h / u turns the font height back into millimetres. On Gunter's quadrant the numbers
        // stand just outside the rim; elsewhere they stand inside, beyond the longest ticks (7
        // mm).
        const double r = lin.skala == 2 ? rim + 0.6 * h / b.lage_.u + 1 : rim - 7 - 0.8 * h / b.lage_.u;
        const Punkt p = b.Polar(a, r);
        const double w = b.f_.Textausdehnung(t).breite;
        b.f_.Text({p.x - w / 2, p.y - h / 2}, t);
    }
}

void Kreise(Bild& b, const Linien& lin) {
    const int lb = std::max(1, b.k_.Linienbreite);
    for (const Datumskreis& c : lin.kreise) {
        // Pen 6 circles are drawn one width heavier than the rest.
        b.Stift(c.stift, c.stift == 6 ? lb + 1 : lb);
        b.Viertel(c.r);
    }
    b.Schrift(b.lage_.schrift * 0.8, 4);
    const double h = b.f_.AktuelleSchrift().hoehe;
    for (const Datumskreis& c : lin.kreise) {
        // beschriftung goes beside the circle's end on the vertical edge, and beschriftung2 is
        // centred 1.3 font heights towards -y from its end on the horizontal edge.
        if (!c.beschriftung.empty()) {
            b.Stift(4);
            b.TextVorKante(b.P(0, c.r), c.beschriftung, 0.3 * h);
        }
        if (!c.beschriftung2.empty()) {
            b.Stift(4);
            const Punkt p = b.P(c.r, 0);
            const double w = b.f_.Textausdehnung(c.beschriftung2).breite;
            b.f_.Text({p.x - w / 2, p.y - 1.3 * h}, c.beschriftung2);
        }
        // Zodiac signs are drawn in Wingdings with pen 6. A sign goes to the vertical edge
        // whenever it equals zeichenSenkrecht, so when both numbers are equal both land there. The
        // label font is restored after each sign.
        for (const int z : {c.zeichenSenkrecht, c.zeichenWaagrecht}) {
            if (z == 0) {
                continue;
            }
            b.Stift(6);
            b.f_.SetzeSchrift({"Wingdings", h, kSchriftNormal, b.k_.Stiftfarben[6]});
            const std::string s(Tierkreissymbol(z));
            if (z == c.zeichenSenkrecht) {
                b.TextVorKante(b.P(0, c.r), s, 0.3 * h);
            } else {
                const Punkt p = b.P(c.r, 0);
                b.f_.Text({p.x - h / 2, p.y - 1.3 * h}, s);
            }
            b.Schrift(b.lage_.schrift * 0.8, 4);
        }
    }
}

void Kurven(Bild& b, const Linien& lin) {
    const int lb = std::max(1, b.k_.Linienbreite);
    const double fh = b.lage_.schrift;
    const double mittag = lin.temporal ? 6 : 12;
    // Each number stands at its curve's end on the edge, else beyond its inner end by the rim band;
    // the afternoon number of a curve alone a little further along.
    struct Platz {
        Punkt ende; // mm
        bool nachmittag = false;
    };
    const auto Ort = [&](const Platz& p, double versatz) {
        // On the edge, the number sits at the edge point, moved versatz device units down the
        // edge; otherwise it lies on the ray from the apex, 3.5 mm beyond the end, with versatz
        // converted to mm.
        if (p.ende.x == 0) {
            const Punkt q = b.P(0, p.ende.y);
            return Punkt{q.x, q.y + versatz};
        }
        const double r = std::hypot(p.ende.x, p.ende.y);
        const double a = std::atan2(p.ende.x, p.ende.y) / kRad;
        return b.Polar(a, r + 3.5 + versatz / b.lage_.u);
    };
    std::vector<Platz> plaetze;
    std::vector<Nummer> nummern;
    for (const Kurve& kurve : lin.stunden) {
        // Full hours use pen 2 (pen 10 for temporal hours) and other hours pen 3; only full hours
        // with at least one piece get a number.
        const int stift = kurve.voll ? (lin.temporal ? 10 : 2) : 3;
        b.Stift(stift, kurve.voll ? lb + 1 : lb);
        for (const auto& zug : kurve.zuege) {
            std::vector<Punkt> q;
            q.reserve(zug.size());
            for (const Kurvenpunkt& p : zug) {
                q.push_back(b.P(p.p.x, p.p.y));
            }
            b.f_.Polylinie(q);
        }
        if (!kurve.voll || kurve.zuege.empty()) {
            continue;
        }
        // The number goes at an end of the first piece: an end on the vertical edge (x = 0) if
        // there is one, with the back taking precedence, otherwise the end nearer the apex.
        const auto& zug = kurve.zuege.front();
        const Kurvenpunkt* ende = &zug.front();
        for (const Kurvenpunkt* p : {&zug.front(), &zug.back()}) {
            if (p->p.x == 0) {
                ende = p;
            }
        }
        if (ende->p.x != 0 && std::hypot(zug.back().p.x, zug.back().p.y) < std::hypot(ende->p.x, ende->p.y)) {
            ende = &zug.back();
        }
        plaetze.push_back({ende->p, kurve.zeit > mittag});
        nummern.push_back(
            {Ort(plaetze.back(), 0), std::to_string(static_cast<int>(std::lround(kurve.zeit))), 0, stift});
    }
    // Numbers that would overprint each other share one label.
    b.Schrift(fh, 4);
    b.Stift(4);
    // After merging, each label is matched back to a place by exact position; a merged label whose
    // position equals no curve's place is not drawn.
    for (const Nummer& n : NummernZusammenlegen(nummern, 3 * fh, fh)) {
        const auto platz =
            std::find_if(plaetze.begin(), plaetze.end(), [&](const Platz& p) { return Ort(p, 0) == n.ort; });
        if (platz == plaetze.end()) {
            continue;
        }
        // A text without a space holds a single hour; merged texts keep the plain position.
        const bool allein = n.text.find(' ') == std::string::npos;
        const double versatz = allein && platz->nachmittag ? 0.8 * fh : 0;
        const Punkt p = Ort(*platz, versatz);
        b.f_.SetzeSchriftfarbe(b.k_.Stiftfarben[static_cast<std::size_t>(n.stift)]);
        // Edge labels end 2.2 font heights before the edge, on the outer side for either
        // orientation; all others are centred on their point.
        if (platz->ende.x == 0) {
            b.TextVorKante(p, n.text, 2.2 * fh);
        } else {
            const double w = b.f_.Textausdehnung(n.text).breite;
            b.f_.Text({p.x - w / 2, p.y - fh / 2}, n.text);
        }
    }
}

// Gunter's quadrant: sight vanes, the declination scale on the vertical edge, the calendar ring of
// noon altitudes and the azimuth lines.
void Gunter(Bild& b, const Linien& lin) {
    const Konfig& k = b.k_;
    const double R = lin.R;
    // The declination bound in degrees, taken from Tierkreisdeklination[7] and never less than 1.
    const double eps = std::max(1.0, std::abs(k.Tierkreisdeklination[7]));
    b.Stift(12);
    b.f_.SetzePinsel({k.Stiftfarben[12], Fuellart::Voll});
    // Two sight vanes, filled with pen 12's colour, 8 mm long and 3 mm beyond the horizontal edge
    // near each of its ends. The brush is reset to empty afterwards so later shapes stay unfilled.
    b.f_.Rechteck(b.P(2, -3), b.P(10, 0));
    b.f_.Rechteck(b.P(R - 10, -3), b.P(R - 2, 0));
    b.f_.SetzePinsel({kWeiss, Fuellart::Leer});

    b.Stift(1);
    // Half-degree ticks over ±int(eps) degrees, drawn outside the vertical edge at
    // Stereoradius(d): 5 mm every 5 degrees, 3 mm every degree, 2 mm between. E.g. eps = 23.44
    // gives i from -46 to 46, so d runs from -23 to 23.
    for (int i = -2 * static_cast<int>(eps); i <= 2 * static_cast<int>(eps); ++i) {
        const double d = i / 2.0;
        const double laenge = i % 10 == 0 ? 5 : (i % 2 == 0 ? 3 : 2);
        const double y = Stereoradius(lin, d);
        b.f_.Linie(b.P(0, y), b.P(-laenge, y));
    }
    b.Schrift(b.lage_.schrift * 0.7, 4);
    b.Stift(4);
    // The numbers -20..20 are fixed and do not depend on eps.
    for (int d = -20; d <= 20; d += 10) {
        b.TextVorKante(b.P(-5, Stereoradius(lin, d)), std::to_string(d), 0.2 * b.lage_.schrift);
    }

    // Calendar ring: ticks at the noon altitude of the 1st, 11th and 21st of each month, the first
    // half of the year on the inner strip, the second on the outer one.
    const double innen = R - 12;
    const double mitte = R - 9;
    const double aussen = R - 6;
    b.Stift(1);
    for (const double r : {innen, mitte, aussen}) {
        b.Viertel(r);
    }
    // A non-finite latitude falls back to 45, and the value is clamped to ±89.99.
    const double phi = std::clamp(std::isfinite(k.Breite) ? k.Breite : 45, -89.99, 89.99);
    const double lz = std::isfinite(k.Zonenmeridian) ? k.Zonenmeridian : 0;
    const double schrift = 2.2 * b.lage_.u;
    for (int m = 1; m <= 12; ++m) {
        // Ticks for January to June start on the inner strip and those for July to December on the
        // middle one, each growing outwards.
        const double r0 = m <= 6 ? innen : mitte;
        for (const int tag : {1, 11, 21}) {
            const int t = TagImJahr(k.Jahr, m, tag);
            // Declination at 12:00 zone time of that day, with the zone meridian taken as 0 when
            // it is unset.
            const double delta = DeklinationUndZeitgleichung(k.Jahr, Tageswert(t, 12, lz)).deklination;
            // Noon altitude is 90 - |φ| + δ, with δ's sign flipped south of the equator, held to
            // 0..90; e.g. φ = 50 and δ = 23.4 give 63.4.
            const double a = std::clamp(90 - std::abs(phi) + (phi < 0 ? -delta : delta), 0.0, 90.0);
            b.Stift(1);
            b.f_.Linie(b.Polar(a, r0), b.Polar(a, r0 + (tag == 1 ? 3 : 1.5)));
            // The month abbreviation stands by the 11th, 2 degrees further along the arc and
            // turned to follow it (180 - w when mirrored).
            if (tag == 11) {
                b.Stift(4);
                b.f_.SetzeSchrift({"Arial", schrift, kSchriftNormal, k.Stiftfarben[4]});
                const double w = a + (b.lage_.spiegel ? -1 : 1) * 2;
                b.f_.TextGedreht(b.Polar(w, r0 + 0.6), std::string(Monatskuerzel(m, k.Sprache)),
                                 kSchriftNormal, schrift, b.lage_.spiegel ? 180 - w : w);
            }
        }
    }

    if (!lin.azimute.empty()) {
        b.Schrift(b.lage_.schrift * 0.7, 5);
        for (const Kurve& kurve : lin.azimute) {
            // Full azimuth lines are drawn wider and labelled at the last point of their last
            // piece with the integer part of their value.
            b.Stift(5, kurve.voll ? 2 : 1);
            for (const auto& zug : kurve.zuege) {
                std::vector<Punkt> q;
                for (const Kurvenpunkt& p : zug) {
                    q.push_back(b.P(p.p.x, p.p.y));
                }
                b.f_.Polylinie(q);
            }
            if (kurve.voll && !kurve.zuege.empty()) {
                const Kurvenpunkt& p = kurve.zuege.back().back();
                b.f_.Text(b.P(p.p.x, p.p.y), std::to_string(static_cast<int>(kurve.zeit)));
            }
        }
    }
}

} // namespace

void Quadrantbild(const Konfig& k, Zeichenflaeche& f, const Linien& lin, const Lage& lage,
                  HpglFlaeche* hpgl) {
    Bild b(k, f, lage, hpgl);
    // Shapes start unfilled; only Gunter's vanes fill, and they reset this afterwards.
    f.SetzePinsel({kWeiss, Fuellart::Leer});
    Rand(b, lin);
    Kreise(b, lin);
    if (lin.skala == 2) {
        Gunter(b, lin);
    }
    Kurven(b, lin);
    // The frame: both edges and the outer arc.
    b.Stift(1, 1);
    f.Linie(lage.o, b.P(lin.R, 0));
    f.Linie(lage.o, b.P(0, lin.R));
    b.Viertel(lin.R);
}

} // namespace umbrix::quadrant
