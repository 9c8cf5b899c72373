/*
 * Lays out and draws the ring dial's sheet on a surface: a header with dimension bars and
 * parameters, the traced hour lines, one or two bands with date rows, zodiac signs and a hole
 * marker, optional month scales and a zodiac legend. LageAuf places the strip from the page size.
 * Abbildung scales strip millimetres by s and shifts them to x0 and F. Blatt routes pen and font
 * choices to the surface and, when a plot file is written, to its pen numbers. RingblattZeichnen
 * runs the steps in order, and FlaechenAusgabe receives the lines that RingVerfolgen traces and
 * joins touching segments into polylines.
 */
#include "dials/ring/ring_blatt.h"

#include "astro/zeitbasis.h"
#include "dials/hpgl_flaeche.h"
#include "dials/ring/ring_linien.h"
#include "dials/ring/ring_texte.h"
#include "dials/tierkreiszeichen.h"
#include "lang/monate.h"
#include "lang/zahltext.h"
#include "plot/stiftfarben.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace umbrix {

using ringtext::Text;
using ringtext::Wort;

namespace {

constexpr double kPiRing = std::numbers::pi;
constexpr Farbe kGrau{128, 128, 128};

// Where strip millimetres land on the surface.
struct Abbildung {
    double x0 = 0; // the altitude-0 line
    double F = 0;  // top of the upper band
    double s = 1;
    // Example: x0 = 150, F = 100 and s = 4 map strip point (10, 5) mm to (190, 120).
    double X(double x) const { return x0 + s * x; }
    double Y(double y) const { return F + s * y; }
    Punkt operator()(Punkt p) const { return {X(p.x), Y(p.y)}; }
};

// Holds the surface and page settings so the drawing steps can switch pens and fonts without
// passing them along; it owns none of them, so k, f, seite and plot must outlive it.
class Blatt {
public:
    Blatt(const Konfig& k, Zeichenflaeche& f, const Ringseite& seite, HpglFlaeche* plot)
        : k_(k), f_(f), seite_(seite), plot_(plot) {}

    void Stift(int n, bool grau = false) {
        // Only a printed page without a plot file gets width 3, and even there pens 3 and 9 stay
        // at width 1; the screen and the plot file always draw width 1.
        const int breite = seite_.druck && plot_ == nullptr ? (n == 3 || n == 9 ? 1 : 3) : 1;
        f_.SetzeStift({grau ? kGrau : Stiftfarbe(k_.Stiftfarben, n), breite, Linienart::Voll});
        if (plot_) {
            // A gray line is sent as plot pen 10 instead of the requested number.
            plot_->Stiftnummer(grau ? 10 : n);
        }
    }
    void Schrift(std::string name, double h, int gewicht = kSchriftNormal, Farbe farbe = kSchwarz) {
        f_.SetzeSchrift({std::move(name), h, gewicht, farbe});
    }
    Zeichenflaeche& F() { return f_; }

private:
    const Konfig& k_;
    Zeichenflaeche& f_;
    const Ringseite& seite_;
    HpglFlaeche* plot_;
};

// Draws the traced lines as polylines, hour numbers upwards.
class FlaechenAusgabe : public Ringausgabe {
public:
    // Traced lines arrive as single segments; consecutive touching ones are gathered in lauf_ and
    // sent as one polyline.
    FlaechenAusgabe(Blatt& b, Abbildung abb, double Lf) : b_(b), abb_(abb), Lf_(Lf) { lauf_.reserve(64); }
    // Flushes the last pending run, so the object must be destroyed, or Abschliessen called,
    // before anything is drawn over its lines.
    ~FlaechenAusgabe() override { Abschliessen(); }
    FlaechenAusgabe(const FlaechenAusgabe&) = delete;
    FlaechenAusgabe& operator=(const FlaechenAusgabe&) = delete;

    void Abschliessen() {
        // A run of a single point holds no segment and is dropped.
        if (lauf_.size() >= 2) {
            b_.F().Polylinie(lauf_);
        }
        lauf_.clear();
    }
    void StiftWaehlen(int stift, bool grau) override {
        // The run so far belongs to the old pen and must be drawn before the pen changes.
        Abschliessen();
        b_.Stift(stift, grau);
    }
    void Strecke(Punkt a, Punkt b) override {
        // ende_ is compared in strip coordinates, before mapping; a segment that does not start
        // where the last one ended begins a new run with its own start point.
        if (lauf_.empty() || !(ende_ == a)) {
            Abschliessen();
            lauf_.push_back(abb_(a));
        }
        lauf_.push_back(abb_(b));
        ende_ = b;
    }
    void Neuanfang(Punkt p) override {
        // A line piece that starts again after a gap is marked by a hollow circle of radius 2
        // surface units around its first point.
        Abschliessen();
        const Punkt q = abb_(p);
        b_.F().SetzePinsel({kWeiss, Fuellart::Leer});
        b_.F().Ellipse({q.x - 2, q.y - 2}, {q.x + 2, q.y + 2});
    }
    void Zahl(Punkt p, int zahl, double dx, double dy) override {
        Abschliessen();
        const Punkt q = abb_(p);
        b_.F().SetzeSchriftfarbe(kSchwarz);
        // dx and dy count in label heights: with Lf = 11, Zahl(p, 7, 1, 0) puts "7" 11 units right
        // of p, rotated 90 degrees.
        b_.F().TextGedreht({q.x + dx * Lf_, q.y + dy * Lf_}, std::to_string(zahl), kSchriftNormal, Lf_, 90);
    }

private:
    Blatt& b_;
    Abbildung abb_;
    double Lf_;
    std::vector<Punkt> lauf_;
    // End of the current run in strip millimetres; it means something only while lauf_ is not
    // empty.
    Punkt ende_;
};

// Signs below and above the zodiac rows of the declination table (entries 0, 6, ..., 36); 0 none.
struct Zeichenzeile {
    int eintrag;
    int unten;
    int oben;
};
// Sign numbers go through Tierkreissymbol, and at southern sites Band adds 6 to them.
constexpr std::array<Zeichenzeile, 7> kZeichenzeilen{
    {{0, 4, 0}, {6, 5, 3}, {12, 6, 2}, {18, 7, 1}, {24, 8, 12}, {30, 9, 11}, {36, 0, 10}}};

// The bars sit at F - 3I and F - 2I, with I = F/20, so they always lie between the title line at
// F/3 and the band top F.
void Kopf(const Konfig& k, Blatt& b, const Ringseite& seite, const Abbildung& abb, double R, double D,
          double w, double L0, double I) {
    Zeichenflaeche& f = b.F();
    const int sp = k.Sprache;
    const double F = abb.F;
    b.Stift(1);
    b.Schrift("Arial", seite.zweite);
    // Height of a line with ascender and descender; subtracting it from y sets text above its
    // reference line.
    const double fh = f.Textausdehnung("Xg").hoehe;
    // Dimension bars of the diameter and the half circumference.
    f.Linie({L0, F - 3 * I}, {L0 + 2 * R, F - 3 * I});
    f.Linie({L0, F - 4 * I}, {L0, F - 3 * I});
    f.Linie({L0 + 2 * R, F - 4 * I}, {L0 + 2 * R, F - 3 * I});
    f.Text({L0 + 5 * I, F - 2 * I - fh}, std::string(Wort(Text::Durchmesser, sp)) + Str(D, 5, 1));
    // The second bar is pi*R long, half the circumference, so the printed scale can be checked
    // against a ring of diameter D.
    f.Linie({L0, F - 2 * I}, {L0 + kPiRing * R, F - 2 * I});
    f.Linie({L0 + kPiRing * R, F - 2 * I}, {L0 + kPiRing * R, F - I});
    f.Text({L0 + 2 * R + 8 * I, F - 2 * I - fh}, Wort(Text::HalberUmfang, sp));
    // Title and parameters.
    b.Schrift("Arial", seite.titel, kSchriftFett);
    const std::string titel(Wort(Text::Titel, sp));
    const double tx = seite.W / 20;
    f.Text({tx, F / 3 - f.Textausdehnung(titel).hoehe}, titel);
    // The parameter lines start two spaces right of the title's end.
    const double rechts = tx + f.Textausdehnung(titel + "  ").breite;
    b.Schrift("Arial", seite.zweite);
    // The one-band quadrant reports its single hole offset; with two bands the summer band's
    // offset is shown.
    const double offset = k.GanzjahrQuadrant ? k.LochOffset : k.LochOffsetPlus;
    const std::string grad(Wort(Text::Grad, sp));
    f.Text({rechts, F / 3 - fh}, std::string(Wort(Text::Breite, sp)) + Str(k.Breite, 6, 2) + "; " +
                                     std::string(Wort(Text::Durchmesser, sp)) + Str(D, 5, 1) +
                                     std::string(Wort(Text::Ringbreite, sp)) + Str(w, 5, 1) +
                                     std::string(Wort(Text::LochBei, sp)) + Str(k.Lochposition, 5, 1) + grad +
                                     ", " + std::string(Wort(Text::Offset, sp)) + " =" + Str(offset, 6, 2) +
                                     grad);
    std::string system = std::string(Wort(Text::StundenZeigen, sp)) +
                         std::string(Wort(k.TemporalAn ? Text::Temporal : Text::Ortszeit, sp));
    if (k.ItalienAn) {
        system += " + " + std::string(Wort(Text::Italisch, sp));
    }
    if (k.BabylonAn) {
        system += " + " + std::string(Wort(Text::Babylonisch, sp));
    }
    f.Text({rechts, F / 3}, system);
}

// Date lines, frame, signs and hole marker of one band.
void Band(const Konfig& k, Blatt& b, const Ringseite& seite, const Abbildung& abb, const Ringgeometrie& g,
          int band, double Q, double L0) {
    Zeichenflaeche& f = b.F();
    const double Lf = seite.Lf;
    const double oben = abb.Y(Bandoben(g, band));
    // Band height in surface units; Zeile places the table rows from 0 to w within a band.
    const double Ws = seite.s * g.w;
    const double unten = oben + Ws;
    const double x0 = abb.x0;
    const double xQ = abb.X(Q);
    b.Stift(4);
    f.Linie({x0, oben}, {x0, unten});
    f.Linie({x0 - 3 * Lf, oben}, {x0 - 3 * Lf, unten});
    // Band 0 covers table entries 0 to 18 and band 1 entries 18 to 36, so entry 18 is on both; the
    // one band covers all 37 entries.
    const int erster = g.einBand ? 0 : 18 * band;
    const int letzter = g.einBand ? 36 : erster + 18;
    // Every second entry gets a date row. Each sixth entry, where a sign begins, is drawn in pen 4
    // and reaches round(2.65 Lf) left of x0 into the sign column; the others are in pen 11 and
    // start at x0.
    for (int i = erster; i <= letzter; i += 2) {
        const bool zodiak = i % 6 == 0;
        if (!zodiak) {
            b.Stift(11);
        } else {
            b.Stift(4);
        }
        const double y = abb.Y(Zeile(g, band, g.tabelle[static_cast<std::size_t>(i)]));
        f.Linie({zodiak ? x0 - std::round(2.65 * Lf) : x0, y}, {xQ, y});
    }
    b.Stift(1);
    f.SetzePinsel({kWeiss, Fuellart::Leer});
    // The frame runs from the left margin to K past the scale's end xQ, with an empty brush so it
    // does not cover the lines already drawn.
    f.Rechteck({L0, oben - seite.K}, {xQ + seite.K, unten + seite.K});
    b.Stift(4);
    f.Linie({xQ, oben}, {xQ, unten});
    f.Rechteck({x0 - 0.6 * Lf, oben + 1}, {x0, unten});
    // The hole marker.
    b.Schrift("Arial", Lf);
    // The hole marker's radius is 0.3 of a text line; it is red for the one band and green for two
    // bands.
    const double r = 0.3 * f.Textausdehnung("Xg").hoehe;
    const double yo = abb.Y(Lochzeile(g, band));
    f.SetzeStift({g.einBand ? kRot : Farbe{0, 128, 0}, 1, Linienart::Voll});
    f.Ellipse({x0 - r, yo - r}, {x0 + r, yo + r});
    // Zodiac signs, the opposite ones at southern sites, where the rows mean the opposite declination.
    const double V = std::abs(g.w - 58) < 12 ? Lf * g.w / 60 : 0.9 * Lf;
    b.Schrift("DejaVu Sans", V, kSchriftNormal, Stiftfarbe(k.Stiftfarben, 4));
    const double dxU = g.einBand ? 1.8 : 1.6;
    const double dyU = g.einBand ? 1.3 : 1.1;
    const double dxO = g.einBand ? 2.5 : 2.4;
    const double dyO = g.einBand ? 0.25 : 0.2;
    for (const Zeichenzeile& z : kZeichenzeilen) {
        // Only sign rows inside this band are drawn: band 1 skips entries 0, 6 and 12.
        if (z.eintrag < erster || z.eintrag > letzter) {
            continue;
        }
        const double y = abb.Y(Zeile(g, band, g.tabelle[static_cast<std::size_t>(z.eintrag)]));
        const auto zeichen = [&](int n) { return Tierkreissymbol(g.sued ? n + 6 : n); };
        // The lower sign is left out on the band's last row and the upper sign on its first row.
        // Row 0's lower sign sits V + 1 below the row instead of dyU*V.
        if (z.unten && z.eintrag < letzter) {
            const double yu = z.eintrag == 0 ? y + V + 1 : y + dyU * V;
            f.TextGedreht({x0 - dxU * Lf, yu}, zeichen(z.unten), kSchriftNormal, V, 90);
        }
        if (z.oben && z.eintrag > erster) {
            f.TextGedreht({x0 - dxO * Lf, y - dyO * V}, zeichen(z.oben), kSchriftNormal, V, 90);
        }
    }
}

// Track of the sliding hole and the month scale under the band.
void Monatsskala(const Konfig& k, Blatt& b, const Ringseite& seite, const Abbildung& abb,
                 const Ringgeometrie& g, int band) {
    // The tick positions come from Lochspur, the same shift the hour lines get, so each day's tick
    // lies where the hole sits for that declination.
    Zeichenflaeche& f = b.F();
    const int erster = g.einBand ? 0 : 18 * band;
    const int letzter = g.einBand ? 36 : erster + 18;
    std::vector<Punkt> spur;
    double xmin = abb.x0;
    double xmax = abb.x0;
    // xmin and xmax start at x0, so the box always includes the altitude-0 line.
    for (int i = erster; i <= letzter; ++i) {
        const double d = g.tabelle[static_cast<std::size_t>(i)];
        const Punkt p{abb.X(Lochspur(g, band, d)), abb.Y(Zeile(g, band, d))};
        spur.push_back(p);
        xmin = std::min(xmin, p.x);
        xmax = std::max(xmax, p.x);
    }
    b.Stift(8);
    f.Polylinie(spur);
    // The box is 2 rm high and starts 1.5 rm below the band; RingUnterkante repeats this
    // arithmetic, so both must change together.
    const double rm = g.einBand ? seite.H / 30 : seite.H / 50;
    const double oben = abb.Y(Bandoben(g, band)) + seite.s * g.w + 1.5 * rm;
    const double mitte = oben + rm;
    b.Stift(1);
    f.SetzePinsel({kWeiss, Fuellart::Leer});
    f.Rechteck({xmin, oben}, {xmax, oben + 2 * rm});
    f.Linie({xmin, mitte}, {xmax, mitte});
    const double schrift = g.einBand ? seite.Lf : 0.7 * seite.Lf;
    b.Schrift("Arial", schrift);
    const double epsT = g.tabelle[0];
    for (int monat = 1; monat <= 12; ++monat) {
        for (const int tag : {1, 11, 21}) {
            double d = 0;
            // Equinoxes and solstices on the 21st are pinned to 0 and to plus or minus table entry
            // 0 instead of being computed for the year.
            if (tag == 21 && (monat == 3 || monat == 9)) {
                d = 0;
            } else if (tag == 21 && monat == 6) {
                d = epsT;
            } else if (tag == 21 && monat == 12) {
                d = -epsT;
            } else {
                const int n = TagImJahr(k.Jahr, monat, tag);
                // Other days use the declination computed for noon of that day in k.Jahr.
                d = DeklinationUndZeitgleichung(k.Jahr, Tageswert(n, 12, 0)).deklination;
            }
            // With two bands, band 0 keeps only d > 0 and band 1 the rest, so declination 0 falls
            // on the lower band.
            if (!g.einBand && (band == 0 ? d <= 0 : d > 0)) {
                continue;
            }
            // The rising half year, 21 December to 21 June, ticks upwards.
            const bool steigend = monat < 6 || (monat == 6 && tag < 21) || (monat == 12 && tag >= 21);
            const double x = abb.X(Lochspur(g, band, d));
            // Ticks for the 1st are a full rm long, those for the 11th and 21st half as long;
            // rising days tick up from the middle line and falling days tick down, so both half
            // years share one scale.
            const double lang = tag == 1 ? rm : rm / 2;
            f.Linie({x, mitte}, {x, steigend ? mitte - lang : mitte + lang});
            if (tag == 1) {
                // South of the equator the months swap half a year: (monat + 5) % 12 + 1 turns 1
                // into 7, 7 into 1 and 12 into 6.
                const int name = g.sued ? (monat + 5) % 12 + 1 : monat;
                const double y = steigend ? oben + 1 : mitte + 1;
                f.Text({x + 2, y}, Monatskuerzel(name, k.Sprache));
            }
        }
    }
    const int sp = k.Sprache;
    // The caption font is the scale font less 8 on print or less 2 on screen, and at least 1;
    // RingUnterkante assumes this size.
    b.Schrift("Arial", std::max(1.0, schrift - (seite.druck ? 8 : 2)));
    const double fh = f.Textausdehnung("Xg").hoehe;
    if (g.einBand) {
        f.Text({xmin, oben + 2 * rm + 2},
               std::string(Wort(Text::Monatsskala1, sp)) + std::string(Wort(Text::Monatsskala2, sp)));
    } else {
        f.Text({xmin, oben + 2 * rm + 2}, Wort(Text::Monatsskala1, sp));
        f.Text({xmin, oben + 2 * rm + 2 + fh}, Wort(band == 0 ? Text::Sommer : Text::Winter, sp));
    }
}

void Legende(const Konfig& k, Blatt& b, const Ringseite& seite, double stripUnten, double R, double L0,
             const Ringende& ende, const Abbildung& abb, bool einBand) {
    Zeichenflaeche& f = b.F();
    const double W = seite.W;
    const double H = seite.H;
    b.Schrift("Arial", seite.legende, kSchriftNormal, Stiftfarbe(k.Stiftfarben, 1));
    const double fh = f.Textausdehnung("Xg").hoehe;
    // There is room when the strip ends above the last five legend lines, each 1.2 line heights.
    const bool platz = stripUnten < H - 5 * 1.2 * fh;
    // Start day and month of each sign; sign n uses index n - 1.
    static constexpr std::array<std::pair<int, int>, 12> kBeginn{{{21, 3},
                                                                  {20, 4},
                                                                  {21, 5},
                                                                  {21, 6},
                                                                  {22, 7},
                                                                  {23, 8},
                                                                  {22, 9},
                                                                  {23, 10},
                                                                  {22, 11},
                                                                  {22, 12},
                                                                  {20, 1},
                                                                  {19, 2}}};
    if (platz) {
        for (int c = 0; c < 4; ++c) {
            for (int i = 1; i <= 3; ++i) {
                const int n = 3 * c + i;
                // Four columns of three signs, at x = W/13, 4W/13, 7W/13 and 10W/13; each symbol
                // is set in its own font 2 line heights left of its text.
                const double x = (3 * c + 1) * W / 13;
                const double y = H + fh * (1.2 * i - 5);
                f.SetzeSchrift({"DejaVu Sans", seite.legende, kSchriftNormal, Stiftfarbe(k.Stiftfarben, 1)});
                f.Text({x - 2 * fh, y}, Tierkreissymbol(n));
                f.SetzeSchrift({"Arial", seite.legende, kSchriftNormal, Stiftfarbe(k.Stiftfarben, 1)});
                const auto [tag, monat] = kBeginn[static_cast<std::size_t>(n - 1)];
                f.Text({x, y}, "= " + std::string(Tierkreisname(n, k.Sprache)) + "  (" + std::to_string(tag) +
                                   ". " + std::string(Monatskuerzel(monat, k.Sprache)) + " -)");
            }
        }
    }
    // Without room, the two-band layout also omits the total length.
    if (!einBand && !platz) {
        return;
    }
    b.Schrift("Arial", 1.5 * seite.zweite, kSchriftFett);
    // Converts the scale's end to degrees of the ring as arc length over pi*R times 180: with R =
    // 200, an end 314 units right of L0 gives about 90. The count starts at the left margin, so it
    // includes the hole's own arc.
    const double bogen = [&](double q) { return (abb.X(q) - L0) * 180 / (kPiRing * R); }(ende.q[0]);
    const int sp = k.Sprache;
    std::string text;
    if (einBand) {
        text = Str(bogen, 5, 0) + std::string(Wort(Text::Skalenlaenge, sp));
    } else {
        const double unten = (abb.X(ende.q[1]) - L0) * 180 / (kPiRing * R);
        const double summe = bogen + unten;
        text = Str(summe, 5, 0) + " (" + Str(bogen, 1, 0) + " +" + Str(unten, 1, 0) + ")" +
               std::string(Wort(Text::Gesamtlaenge, sp));
        // Together the two scales need more than the full circle, so they would overlap on the
        // ring.
        if (summe > 360) {
            text += Wort(Text::Ueberschneidung, sp);
        }
    }
    f.Text({L0, H - 4 * f.Textausdehnung("Xg").hoehe}, text);
}

} // namespace

namespace {

// The layout of the strip on the surface: left margin, top of the upper band, header spacing and the
// altitude-0 line.
struct Streifenlage {
    double L0 = 0;
    double F = 0;
    double I = 0;
    double x0 = 0;
};

Streifenlage LageAuf(const Konfig& k, const Ringseite& seite, double D, double w) {
    const double W = seite.W;
    const double H = seite.H;
    const double R = seite.s * D / 2;
    const double C = kPiRing * R;
    const bool einBand = k.GanzjahrQuadrant;
    Streifenlage l;
    // Example: W = 1000 and C = 300 give round(700/3) = 233, capped at W/20 = 50, then raised to
    // at least o + 2.
    l.L0 = seite.links > 0 ? seite.links : std::max(std::min(std::round((W - C) / 3), W / 20), seite.o + 2);
    l.F = seite.oben > 0 ? seite.oben : (einBand ? H / 5 : H / 12);
    l.I = l.F / 20;
    // A single band that would reach within 70 units of the foot is moved up to H/10; an explicit
    // top is never moved.
    if (seite.oben <= 0 && einBand && l.F + seite.s * w > H - 70) {
        l.F = H / 10;
    }
    // The hole position defaults to 30 and is held to 0..180 degrees; R = 200 and alpha = 30 give
    // x0 = L0 + round(104.7) = L0 + 105.
    const double alpha = std::isfinite(k.Lochposition) ? std::clamp(k.Lochposition, 0.0, 180.0) : 30.0;
    l.x0 = l.L0 + std::round(R * alpha * kPiRing / 180);
    return l;
}

} // namespace

Punkt RingUrsprung(const Konfig& k, const Ringseite& seite, double D, double w) {
    const Streifenlage l = LageAuf(k, seite, D, w);
    return {l.x0, l.F};
}

double RingBandabstand(double H, double s, double F, double w) {
    // The gap is two header spacings (F/20 each), one band height and H/12, converted back to
    // millimetres: H = 1200, s = 4, F = 100 and w = 30 give (10 + 120 + 100)/4 = 57.5.
    return (2 * F / 20 + s * w + H / 12) / s;
}

// Repeats the placement of LageAuf and Monatsskala rather than measuring text, and estimates the
// caption line height as 1.3 times its font size.
double RingUnterkante(const Konfig& k, const Ringseite& seite, double D, double w) {
    const Streifenlage l = LageAuf(k, seite, D, w);
    const bool einBand = k.GanzjahrQuadrant;
    const double s = seite.s;
    double unten = l.F + s * w;
    if (!einBand) {
        unten += s * RingBandabstand(seite.H, s, l.F, w);
    }
    // The month scale of the lower band as Monatsskala places it: a gap, the box, one or two
    // caption lines (a generous line height for the caption's font).
    const double rm = einBand ? seite.H / 30 : seite.H / 50;
    const double schrift = einBand ? seite.Lf : 0.7 * seite.Lf;
    const double zeile = 1.3 * std::max(1.0, schrift - (seite.druck ? 8 : 2));
    return unten + 1.5 * rm + 2 * rm + 2 + (einBand ? 1 : 2) * zeile;
}

void RingblattZeichnen(const Konfig& k, Zeichenflaeche& f, const Ringseite& seite, double D, double w,
                       HpglFlaeche* plot, Rueckfragen& rueckfragen) {
    const double W = seite.W;
    const double H = seite.H;
    const double s = seite.s;
    const double R = s * D / 2;
    const double Ws = s * w;
    const bool einBand = k.GanzjahrQuadrant;
    const Streifenlage lage = LageAuf(k, seite, D, w);
    const double L0 = lage.L0;
    const double F = lage.F;
    const double I = lage.I;
    const Abbildung abb{lage.x0, F, s};
    // The strip geometry takes its band gap from RingBandabstand, so the lower band lands where
    // the page layout expects it.
    const Ringgeometrie g = RinggeometrieAus(k, D, w, RingBandabstand(H, s, F, w));
    Blatt b(k, f, seite, plot);
    Kopf(k, b, seite, abb, R, D, w, L0, I);

    // Foot of the last band, used by the plot window and by the legend's room test.
    const double stripUnten = abb.Y(Bandoben(g, einBand ? 0 : 1)) + Ws;
    if (plot) {
        const auto Z = [&](double x) { return HpglZahl(x); };
        // In the plot file, tracing is clipped by an HPGL input window over the strip; y is
        // flipped as H - y for the plotter.
        plot->Roh(";IW " + Z(L0) + " " + Z(H - stripUnten) + " " + Z(W) + " " + Z(H - F));
    }
    Ringende ende;
    {
        // The inner scope matters: the destructor draws the last pending polyline before the
        // window is reset and the bands are drawn.
        FlaechenAusgabe aus(b, abb, seite.Lf);
        ende = RingVerfolgen(g, RingstundenAus(k, rueckfragen), aus, rueckfragen, k.Sprache);
    }
    if (plot) {
        // IW without arguments restores the full plotting area for the frames, signs and legend.
        plot->Roh(";IW ");
    }
    for (int band = 0; band < (einBand ? 1 : 2); ++band) {
        // The frames are drawn after tracing because each needs ende.q, the x where that band's
        // lines end.
        Band(k, b, seite, abb, g, band, ende.q[static_cast<std::size_t>(band)], L0);
        if (g.gleitend) {
            Monatsskala(k, b, seite, abb, g, band);
        }
    }
    Legende(k, b, seite, stripUnten, R, L0, ende, abb, einBand);
}

} // namespace umbrix
