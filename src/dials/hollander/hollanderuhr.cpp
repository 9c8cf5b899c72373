/*
 * Draws the traced cone dial on a screen or printer surface, writes it into a plot stream, or
 * lists its points. Each entry point traces once with HollanderVerfolgen and stops when the cone
 * is refused. For drawing, a Seite holds the units per millimetre, the base centre, the legend
 * place and the font height. Blatt then renders the base ellipse with its axis marks, the date
 * lines, the hour lines and the legend through one mapping: AufsBlatt's turn, then the scale, then
 * y flipped. Plot output may search for a free legend spot with FreieLegende, and the point list
 * keeps sheet millimetres with y up.
 */
#include "dials/hollander/hollanderuhr.h"

#include "astro/zeitbasis.h"
#include "dials/hpgl_flaeche.h"
#include "lang/sprachnamen.h"
#include "lang/texttabellen.h"
#include "lang/zahltext.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace umbrix {

namespace {

// Keeps NaN or infinity out of the legend: a non-finite value is shown as `ersatz`, which every
// caller here passes as 0.
double Endlich(double x, double ersatz) {
    return std::isfinite(x) ? x : ersatz;
}

// One output: units per millimetre, the base centre and the legend on the surface (y down).
struct Seite {
    // `s` is device units per millimetre of the dial. `fuss` and `text` are in device units with y
    // growing downward, which is why the scaled y is subtracted when points are placed.
    double s = 1;
    Punkt fuss;
    Punkt text;
    // Font height in device units; label offsets and the legend's line spacing scale with it.
    double schrift = 16;
    bool legendeFrei = false; ///< the legend goes to a free place near `text`
};

// Selects pen `n` on the plot stream when there is one, and on every surface takes both the line
// and the text colour from `Stiftfarben[n]`; a width below 1 becomes 1. Callers here pass pens 1
// to 5.
void Stift(const Konfig& k, Zeichenflaeche& f, HpglFlaeche* hpgl, int n, int breite = 1,
           Linienart art = Linienart::Voll) {
    if (hpgl != nullptr) {
        hpgl->Stiftnummer(n);
    }
    const Farbe farbe = k.Stiftfarben[static_cast<std::size_t>(n)];
    f.SetzeStift({farbe, std::max(1, breite), art});
    f.SetzeSchriftfarbe(farbe);
}

std::string Ebenentext(const Konfig& k) {
    // HollanderArt is clamped to 0..8, and only its remainder by 3 picks the plane: 0, 3 and 6 are
    // horizontal, 1, 4 and 7 vertical, 2, 5 and 8 inclining. For example, 11 clamps to 8 and gives
    // the inclining text with inclination and declination.
    switch (std::clamp(k.HollanderArt, 0, 8) % 3) {
    case 1:
        return (Text(Hollandertext::VerticalPlaneDeclination, k.Sprache)) +
               Str(Endlich(k.Wandabweichung, 0), 1, 2);
    case 2:
        return (Text(Hollandertext::IncliningPlaneInclination, k.Sprache)) +
               Str(Endlich(k.Inklination, 0), 1, 2) + (Text(Hollandertext::Declination, k.Sprache)) +
               Str(Endlich(k.Wandabweichung, 0), 1, 2);
    default:
        return Text(Hollandertext::HorizontalPlane, k.Sprache);
    }
}

// The legend lines in drawing order: the title first, which callers set larger and bold, then
// place, plane and time kind, the cone's axis and angles, the base ellipse with the
// apex-to-axis-mark distance, and two reading hints.
std::vector<std::string> Legende(const Konfig& k, const HollanderLinien& L) {
    std::vector<std::string> z;
    z.emplace_back(std::string(Titeltabelle(23, k.Sprache)));
    z.push_back((Text(Hollandertext::Latitude, k.Sprache)) + Str(Endlich(k.Breite, 0), 1, 2) +
                (Text(Hollandertext::Longitude, k.Sprache)) + Str(Endlich(k.Laenge, 0), 1, 2) +
                (Text(Hollandertext::ZoneMeridian, k.Sprache)) + Str(Endlich(k.Zonenmeridian, 0), 1, 2));
    z.push_back(Ebenentext(k) + (k.Zonenzeit ? (Text(Hollandertext::ZoneTime, k.Sprache))
                                             : (Text(Hollandertext::LocalMeanTime, k.Sprache))));
    z.push_back((Text(Hollandertext::ConeAxisL, k.Sprache)) + Str(L.kegel.l, 1, 2) +
                " mm,  psi = " + Str(L.kegel.psi, 1, 2) + ",  alfa = " + Str(L.kegel.alpha, 1, 2));
    z.push_back((Text(Hollandertext::BaseEllipse2a2, k.Sprache)) + Str(2 * L.kegel.ellipse.ae, 1, 2) +
                " mm,  2b = " + Str(2 * L.kegel.ellipse.be, 1, 2) +
                " mm,  S-A = " + Str(std::abs(L.kegel.SpitzeY() - L.kegel.AchseY()), 1, 2) + " mm");
    z.push_back(Text(Hollandertext::TimeAtTheLeading, k.Sprache));
    z.push_back(Text(Hollandertext::AtTheTrailingEdge, k.Sprache));
    return z;
}

// The legend: its lines, where its first line's top left corner stands and its font height.
struct Legendenlage {
    std::vector<std::string> zeilen;
    Punkt ort;
    double schrift = 16;
};

// Titles are 25 percent taller. With the 1.6 line spacing the callers use, a 16-unit font gives a
// 20-unit title and a first line step of 32.
double Zeilenhoehe(double schrift, bool titel) {
    return titel ? 1.25 * schrift : schrift;
}

// Lines longer than `n` characters broken at their last blank before it.
std::vector<std::string> Umbrochen(const std::vector<std::string>& zeilen, std::size_t n) {
    std::vector<std::string> aus;
    for (std::string z : zeilen) {
        while (z.size() > n) {
            // rfind from `n` finds the last blank at index n or before. With n = 60, a
            // 75-character line with blanks at 50 and 62 breaks at 50, and the rest, with its
            // leading blanks dropped, is tested again.
            const std::size_t bruch = z.rfind(' ', n);
            // A line with no blank to break at, or only a leading one, stays over-long rather than
            // being cut inside a word.
            if (bruch == std::string::npos || bruch == 0) {
                break;
            }
            aus.push_back(z.substr(0, bruch));
            z.erase(0, z.find_first_not_of(' ', bruch));
        }
        aus.push_back(z);
    }
    return aus;
}

// Whether the segment a-b meets the rectangle [x0, x1] x [y0, y1] (clipped by Liang and Barsky).
bool Trifft(Punkt a, Punkt b, double x0, double y0, double x1, double y1) {
    // The segment is a + t(b - a) for t in [t0, t1], and each edge pair (p, q) narrows that
    // interval. When p < 0 the segment enters across that edge at t = q/p; when p > 0 it leaves
    // there.
    double t0 = 0, t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    for (const auto& [p, q] : {std::pair{-dx, a.x - x0}, std::pair{dx, x1 - a.x}, std::pair{-dy, a.y - y0},
                               std::pair{dy, y1 - a.y}}) {
        // The segment runs parallel to this edge: it lies wholly outside when q < 0, and otherwise
        // this edge puts no limit on t.
        if (p == 0) {
            if (q < 0) {
                return false;
            }
            continue;
        }
        const double r = q / p;
        if (p < 0) {
            t0 = std::max(t0, r);
        } else {
            t1 = std::min(t1, r);
        }
        // An empty interval means no part of the segment lies inside the rectangle.
        if (t0 > t1) {
            return false;
        }
    }
    return true;
}

// The legend on a page where the user did not put it: on the page, crossed by none of the dial's
// lines, as near the usual place (`seite.text`) as that allows. Long lines are broken; where the
// dial leaves no room, the font shrinks down to 60 percent, and at the last the legend takes the
// place crossed by the fewest lines.
Legendenlage FreieLegende(const Konfig& k, const HollanderLinien& L, Zeichenflaeche& f, const Seite& seite) {
    // Every drawable segment of the date and hour lines in page units, mapped exactly as Blatt
    // maps them. A segment touching a point that is not `da` is a gap and does not count.
    std::vector<std::pair<Punkt, Punkt>> strecken;
    for (const auto* familie : {&L.daten, &L.stunden}) {
        for (const HollanderLinie& linie : *familie) {
            for (std::size_t i = 1; i < linie.punkte.size(); ++i) {
                const HollanderPunkt& a = linie.punkte[i - 1];
                const HollanderPunkt& b = linie.punkte[i];
                if (a.da && b.da) {
                    const Ebenenpunkt pa = AufsBlatt(L.ebene, a.p);
                    const Ebenenpunkt pb = AufsBlatt(L.ebene, b.p);
                    strecken.push_back({{seite.fuss.x + seite.s * pa.x, seite.fuss.y - seite.s * pa.y},
                                        {seite.fuss.x + seite.s * pb.x, seite.fuss.y - seite.s * pb.y}});
                }
            }
        }
    }
    // Starts at the usual place with the full font; this stays the answer when no grid position
    // fits on the page at any size. Lines are wrapped at 60 characters once, before any font size
    // is tried.
    Legendenlage best{Umbrochen(Legende(k, L), 60), seite.text, seite.schrift};
    std::size_t wenigste = SIZE_MAX;
    // Fonts from 100 down to 60 percent. A smaller size is tried only while every position at the
    // larger one is crossed by some line.
    for (const double massstab : {1.0, 0.9, 0.8, 0.7, 0.6}) {
        const double schrift = massstab * seite.schrift;
        double breite = 0, hoehe = 0;
        bool titel = true;
        for (const std::string& zeile : best.zeilen) {
            const double h = Zeilenhoehe(schrift, titel);
            f.SetzeSchrift({"Arial", h, titel ? kSchriftFett : kSchriftNormal, k.Stiftfarben[4]});
            // Width is measured on the umlaut-free text, the form the plot stream prints.
            breite = std::max(breite, f.Textausdehnung(Umlautfrei(zeile)).breite);
            hoehe += 1.6 * h;
            titel = false;
        }
        const double rand = schrift;
        const double luft = schrift / 2; // lines keep this far from the text
        double naechste = INFINITY;
        // A grid of candidate top-left corners, one font height apart vertically and two
        // horizontally, with a one-font-height margin. The box tested is the text block grown by
        // `luft` on every side.
        for (double y = rand; y + hoehe <= f.Hoehe() - rand; y += schrift) {
            for (double x = rand; x + breite <= f.Breite() - rand; x += 2 * schrift) {
                const double x0 = x - luft, y0 = y - luft, x1 = x + breite + luft, y1 = y + hoehe + luft;
                std::size_t treffer = 0;
                for (const auto& [a, b] : strecken) {
                    // A cheap bounding-box test rejects most segments before the exact clip.
                    if (std::max(a.x, b.x) < x0 || std::min(a.x, b.x) > x1 || std::max(a.y, b.y) < y0 ||
                        std::min(a.y, b.y) > y1 || !Trifft(a, b, x0, y0, x1, y1)) {
                        continue;
                    }
                    // Counting stops once this spot is already worse than the best so far.
                    if (++treffer > wenigste) {
                        break;
                    }
                }
                const double abstand = std::hypot(x - seite.text.x, y - seite.text.y);
                // Fewer crossings always win. On a tie, a spot is taken only at the same font size
                // as the best, and then only if it is nearer, so a smaller font replaces a larger
                // one only with strictly fewer crossings.
                if (treffer < wenigste ||
                    (treffer == wenigste && schrift == best.schrift && abstand < naechste)) {
                    best.ort = {x, y};
                    best.schrift = schrift;
                    wenigste = treffer;
                    naechste = abstand;
                }
            }
        }
        // A spot that no line crosses ends the search at the largest font that allows one.
        if (wenigste == 0) {
            break;
        }
    }
    return best;
}

void Blatt(const Konfig& k, const HollanderLinien& L, Zeichenflaeche& f, HpglFlaeche* hpgl,
           const Seite& seite) {
    // Maps dial-plane millimetres to the page: turned by the plane's angle, scaled by `s`, placed
    // at the base centre, with y flipped because the page grows downward.
    const auto P = [&](Ebenenpunkt q) {
        const Ebenenpunkt b = AufsBlatt(L.ebene, q);
        return Punkt{seite.fuss.x + seite.s * b.x, seite.fuss.y - seite.s * b.y};
    };
    const int lb = std::max(1, k.Linienbreite);
    const Kegelschnitt& e = L.kegel.ellipse;

    // The cone: base ellipse, its axis line through the marks A and S.
    Stift(k, f, hpgl, 5, lb);
    std::vector<Punkt> rand;
    // 73 points in 5-degree steps, the last repeating the first so the outline closes; the major
    // semi-axis `ae` lies along the sheet's y axis.
    for (int i = 0; i <= 72; ++i) {
        const double w = i * 5 * kGrad;
        rand.push_back(P({e.be * std::cos(w), e.ae * std::sin(w)}));
    }
    f.Polylinie(rand);
    const double spitze = L.kegel.SpitzeY();
    // The axis line runs from the apex S to the ellipse vertex on the opposite side of the centre.
    // An apex at y = 30 with ae = 20 gives a line down to y = -20.
    const double ende = spitze >= 0 ? -e.ae : e.ae;
    f.Linie(P({0, spitze}), P({0, ende}));
    // Half-arm of the S and A crosses, one third of the font height, divided by `s` because P
    // scales again. At s = 10 with a 40-unit font this is 1.33 mm.
    const double u = seite.schrift / 3 / seite.s;
    Stift(k, f, hpgl, 4, 1);
    f.SetzeSchrift({"Arial", seite.schrift, kSchriftNormal, k.Stiftfarben[4]});
    for (const auto& [y, name] : {std::pair{spitze, " S"}, std::pair{L.kegel.AchseY(), " A"}}) {
        f.Linie(P({-u, y}), P({u, y}));
        f.Linie(P({0, y - u}), P({0, y + u}));
        const Punkt t = P({0, y});
        f.Text({t.x + seite.schrift / 4, t.y - seite.schrift}, name);
    }

    // Draws one line as separate polylines, breaking at every point that is not `da`. A run of a
    // single point is dropped, since a polyline needs two.
    const auto Zug = [&](const HollanderLinie& linie) {
        std::vector<Punkt> lauf;
        for (const HollanderPunkt& q : linie.punkte) {
            if (q.da) {
                lauf.push_back(P(q.p));
                continue;
            }
            if (lauf.size() >= 2) {
                f.Polylinie(lauf);
            }
            lauf.clear();
        }
        if (lauf.size() >= 2) {
            f.Polylinie(lauf);
        }
    };
    // Date lines are labelled at their rightmost point on the sheet, hour lines beside their point
    // nearest the base (the summer end), away from the base.
    const auto AufDemBlatt = [&](Punkt t) {
        // Only anchors within the page count, so a date line running off the sheet is labelled at
        // its rightmost visible point.
        return t.x >= 0 && t.y >= 0 && t.x <= f.Breite() && t.y <= f.Hoehe();
    };
    for (const HollanderLinie& linie : L.daten) {
        Stift(k, f, hpgl, 1, lb);
        Zug(linie);
        std::optional<Punkt> rechts;
        for (const HollanderPunkt& q : linie.punkte) {
            const Punkt t = P(q.p);
            if (q.da && AufDemBlatt(t) && (!rechts || t.x > rechts->x)) {
                rechts = t;
            }
        }
        if (rechts) {
            const double h = 0.7 * seite.schrift;
            f.SetzeSchrift({"Arial", h, kSchriftNormal, k.Stiftfarben[1]});
            const double breite = f.Textausdehnung(linie.beschriftung).breite;
            // The label is right-aligned, ending half a text height left of the point and raised
            // by 1.3 heights.
            f.Text({rechts->x - breite - h / 2, rechts->y - 1.3 * h}, linie.beschriftung);
        }
    }
    const Punkt mitte = P({0, 0});
    for (const HollanderLinie& linie : L.stunden) {
        // Full hours use pen 2, one width heavier; other hour lines use pen 3 and get no label.
        Stift(k, f, hpgl, linie.voll ? 2 : 3, linie.voll ? lb + 1 : lb);
        Zug(linie);
        if (!linie.voll) {
            continue;
        }
        // The first drawable point in trace order anchors the label.
        const auto nah = std::find_if(linie.punkte.begin(), linie.punkte.end(),
                                      [](const HollanderPunkt& q) { return q.da; });
        if (nah == linie.punkte.end()) {
            continue;
        }
        f.SetzeSchrift({"Arial", seite.schrift, kSchriftFett, k.Stiftfarben[2]});
        const Punkt t = P(nah->p);
        // The label spot is moved one font height from the point along the line joining it to the
        // base centre's page position, then centred there. The 1e-9 floor avoids dividing by zero
        // when the point falls on the centre.
        const double d = std::max(1e-9, std::hypot(t.x - mitte.x, t.y - mitte.y));
        const double breite = f.Textausdehnung(linie.beschriftung).breite;
        f.Text({t.x - (t.x - mitte.x) / d * seite.schrift - breite / 2,
                t.y - (t.y - mitte.y) / d * seite.schrift - seite.schrift / 2},
               linie.beschriftung);
    }

    Stift(k, f, hpgl, 4, 1);
    // Plot output with an unplaced legend searches for a free spot; otherwise the legend stands
    // unwrapped at `seite.text` with the page's font.
    const Legendenlage legende = seite.legendeFrei ? FreieLegende(k, L, f, seite)
                                                   : Legendenlage{Legende(k, L), seite.text, seite.schrift};
    double y = legende.ort.y;
    bool titel = true;
    for (const std::string& zeile : legende.zeilen) {
        const double h = Zeilenhoehe(legende.schrift, titel);
        f.SetzeSchrift({"Arial", h, titel ? kSchriftFett : kSchriftNormal, k.Stiftfarben[4]});
        // The plot stream gets umlaut-free text, matching what FreieLegende measured.
        f.Text({legende.ort.x, y}, hpgl != nullptr ? Umlautfrei(zeile) : zeile);
        y += 1.6 * h;
        titel = false;
    }
}

} // namespace

// Turns the point counterclockwise by `dreh` degrees. A turn under 1e-4 radian, or a non-finite
// angle (which fails the comparison), returns the point unchanged. With dreh = 90, (1, 0) becomes
// (0, 1).
Ebenenpunkt AufsBlatt(const Hollanderebene& e, Ebenenpunkt p) {
    const double r = e.dreh * kGrad;
    if (!(std::abs(r) > 1e-4)) {
        return p;
    }
    return {p.x * std::cos(r) - p.y * std::sin(r), p.x * std::sin(r) + p.y * std::cos(r)};
}

void KegeluhrZeichnen(const Konfig& k, Zeichenflaeche& f, Rueckfragen& rueckfragen) {
    const bool druck = f.IstDrucker();
    // The grey frame and the cross at the foot point are drawn before tracing, so they show even
    // when the cone is refused.
    f.SetzeStift({Farbe{128, 128, 128}, 1, Linienart::Voll});
    f.SetzePinsel({kWeiss, Fuellart::Leer});
    f.Rechteck({1, 1}, {f.Breite() - 1, f.Hoehe() - 1});
    f.SetzeStift({k.Stiftfarben[4], 1, Linienart::Voll});
    f.Linie({k.FussX - 5.0, k.FussY + 0.0}, {k.FussX + 5.0, k.FussY + 0.0});
    f.Linie({k.FussX + 0.0, k.FussY - 5.0}, {k.FussX + 0.0, k.FussY + 5.0});
    const HollanderLinien L = HollanderVerfolgen(k);
    if (L.fehler != Kegelfehler::Keiner) {
        rueckfragen.Hinweis(Titel::Fehler, Kegelmeldung(k, L.fehler), Symbol::Fehler);
        return;
    }
    Seite seite;
    // The cone's lengths already carry the zoom.
    seite.s = druck ? 10 : f.Breite() / (k.FormatA3 ? 420.0 : 280.0);
    seite.fuss = {double(k.FussX), double(k.FussY)};
    seite.text = {double(k.TextX), double(k.TextY)};
    // The printer uses 10 units per mm and a 40-unit font. On screen the window width stands for
    // 280 mm (420 for A3), so an 840-pixel window gives 3 pixels per mm, with a 16-pixel font.
    seite.schrift = druck ? 40 : 16;
    // No plot stream here, and the legend stays at the user's text point.
    Blatt(k, L, f, nullptr, seite);
}

namespace {

// A point of the drawing window on the plot page (page units, y down); `ersatz` without a window.
Punkt Seitenpunkt(double x, double y, int bildBreite, int bildHoehe, Punkt ersatz) {
    // Without a known window size the fallback is used; otherwise the plotter point, whose y grows
    // upward, is flipped into the page's y-down frame.
    if (bildBreite <= 0 || bildHoehe <= 0) {
        return ersatz;
    }
    const Plotpunkt p = BildNachPlotter(x, y, bildBreite, bildHoehe);
    return Punkt{double(p.x), double(kPlotseiteHoehe - p.y)};
}

Punkt PlotFuss(const Konfig& k, int bildBreite, int bildHoehe) {
    // Without a window, the base goes to the page's horizontal middle, two thirds of the way down.
    return Seitenpunkt(k.FussX, k.FussY, bildBreite, bildHoehe,
                       {kPlotseiteBreite / 2.0, kPlotseiteHoehe * 2.0 / 3});
}

} // namespace

void KegeluhrBlatt(const Konfig& k, int bildBreite, int bildHoehe, Punktliste& liste) {
    const Punkt fuss = PlotFuss(k, bildBreite, bildHoehe);
    const double mm = kPlotterEinheitenProMm;
    // Page edges in millimetres from the base centre, with y up. The bottom edge, whose y-down
    // coordinate is the page height, becomes (fuss.y - height)/mm, which is negative.
    liste.Blatt(-fuss.x / mm, (fuss.y - kPlotseiteHoehe) / mm, (kPlotseiteBreite - fuss.x) / mm, fuss.y / mm);
}

bool KegeluhrHPGL(const Konfig& k, HpglStrom& strom, int bildBreite, int bildHoehe, bool textGesetzt) {
    const double e = strom.Einheitsfaktor();
    const std::string w = HpglZahl(kPlotseiteBreite * e);
    const std::string h = HpglZahl(kPlotseiteHoehe * e);
    // The header (input window set to the page, pen 4) is written before tracing, and the trailer
    // after it in every case, so a refused cone still leaves a plot with only header and trailer.
    strom.Schreiben("IN;VS 1;PA;IW 0 0 " + w + " " + h + ";PU 0 0;EA " + w + " " + h + ";;SP 4;PU 0 0;");
    const HollanderLinien L = HollanderVerfolgen(k);
    HpglFlaeche f(strom, kPlotseiteBreite, kPlotseiteHoehe);
    if (L.fehler == Kegelfehler::Keiner) {
        Seite seite;
        // The plot page uses plotter units per millimetre and a 140-unit font; without a window
        // the legend defaults to three eighths across and 400 units down.
        seite.s = kPlotterEinheitenProMm;
        seite.fuss = PlotFuss(k, bildBreite, bildHoehe);
        seite.text = Seitenpunkt(k.TextX, k.TextY, bildBreite, bildHoehe, {kPlotseiteBreite * 3.0 / 8, 400});
        seite.schrift = 140;
        seite.legendeFrei = !textGesetzt;
        // The HpglFlaeche is passed both as the surface and as the pen selector, so Stift also
        // switches plot pens.
        Blatt(k, L, f, &f, seite);
    }
    f.Roh(";SP 0;IN;");
    return L.fehler == Kegelfehler::Keiner;
}

bool KegeluhrPunkte(const Konfig& k, Punktliste& liste, Rueckfragen& rueckfragen) {
    const HollanderLinien L = HollanderVerfolgen(k);
    if (L.fehler != Kegelfehler::Keiner) {
        rueckfragen.Hinweis(Titel::Fehler, Kegelmeldung(k, L.fehler), Symbol::Fehler);
        return false;
    }
    // Points are dial-plane millimetres turned onto the sheet with y up, without any page scale or
    // offset.
    for (const auto& [y, name] : {std::pair{L.kegel.SpitzeY(), "S"}, std::pair{L.kegel.AchseY(), "A"}}) {
        const Ebenenpunkt b = AufsBlatt(L.ebene, {0, y});
        liste.Hinzufuegen({"mark", name, {}, {}, {}, b.x, b.y});
    }
    for (const HollanderLinie& linie : L.stunden) {
        for (const HollanderPunkt& q : linie.punkte) {
            if (q.da) {
                // Hour points take the day pair stored in each point, because one hour line
                // crosses many pairs; date points below take their line's single pair.
                const Tagespaar& paar = L.paare[static_cast<std::size_t>(q.paar)];
                const Ebenenpunkt b = AufsBlatt(L.ebene, q.p);
                liste.Hinzufuegen(
                    {"mean", linie.beschriftung, paar.tag1, paar.Deklination(), q.zeit, b.x, b.y});
            }
        }
    }
    for (const HollanderLinie& linie : L.daten) {
        const Tagespaar& paar = L.paare[static_cast<std::size_t>(linie.paar)];
        for (const HollanderPunkt& q : linie.punkte) {
            if (q.da) {
                const Ebenenpunkt b = AufsBlatt(L.ebene, q.p);
                liste.Hinzufuegen(
                    {"date", linie.beschriftung, paar.tag1, paar.Deklination(), q.zeit, b.x, b.y});
            }
        }
    }
    return true;
}

} // namespace umbrix
