/*
 * Produces the bifilar dial for a drawing surface, an HPGL stream and a point list. Each path
 * builds the thread geometry from the configuration and hands it to BifilarVerfolgen with a sink
 * that maps dial millimetres to its output. The surface and plot paths first report a misaligned
 * thread 1 (the geometry is aligned anyway), draw the optional grid, and stop with a message when
 * the threads are parallel. After tracing, both write a legend of the site and the four thread
 * ends, sharing Fadenzeilen and the kFadenzeilen row offsets.
 */
#include "dials/bifilar/bifilaruhr.h"

#include "dials/bifilar/bifilar_ausgaben.h"
#include "dials/bifilar/bifilar_linien.h"
#include "dials/bifilar/bifilar_texte.h"
#include "dials/koordinatennetz.h"
#include "lang/texttabellen.h"
#include "lang/zahltext.h"
#include "plot/stiftfarben.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace umbrix {

using bifilartext::Text;
using bifilartext::Wort;

namespace {

// Rows of the site line and the thread block in the texts.
constexpr std::array<double, 6> kFadenzeilen{4.3, 5.3, 6.3, 8.3, 9.3, 10.3};

// Latitude and longitude with three decimals, each followed by the degree text; the labels come
// from the shared text table.
std::string Ortszeile(const Konfig& k) {
    const std::string_view grad = Texttabelle(105, k.Sprache);
    return std::string(Texttabelle(131, k.Sprache)) + Str(k.Breite, 7, 3) + std::string(grad) +
           std::string(Texttabelle(132, k.Sprache)) + Str(k.Laenge, 6, 3) + std::string(grad);
}

std::string Punktzeile(int n, const Bifilargeometrie::Ende& p) {
    return "P" + std::to_string(n) + " (" + Str(p[0], 6, 1) + "," + Str(p[1], 6, 1) + "," + Str(p[2], 6, 1) +
           ")";
}

// "   Line1", the rows of P1 and P2, "   Line2", the rows of P3 and P4 (heights with the zoom).
std::array<std::string, 6> Fadenzeilen(const Bifilargeometrie& g) {
    return {"   Line1", Punktzeile(1, g.p1), Punktzeile(2, g.p2),
            "   Line2", Punktzeile(3, g.p3), Punktzeile(4, g.p4)};
}

} // namespace

void BifilaruhrZeichnen(const Konfig& k, Zeichenflaeche& f, Rueckfragen& rueckfragen) {
    const bool druck = f.IstDrucker();
    const double W = f.Breite();
    const double H = f.Hoehe();
    const double o = druck ? 30 : 5;
    const auto arial = [&k](double hoehe, int stift) {
        return Schrift{"Arial", hoehe, kSchriftNormal, Stiftfarbe(k.Stiftfarben, stift)};
    };
    // This only reports the misalignment; BifilargeometrieAus aligns thread 1 silently, so drawing
    // goes on with the aligned thread.
    if (!Faden1Ausgerichtet(k)) {
        Faden1Melden(k, rueckfragen);
    }
    const Bifilargeometrie g = BifilargeometrieAus(k);
    // Device units per millimetre of the dial plane.
    const double s = druck ? 10 : W / (k.FormatA3 ? 420 : 280);
    const Punkt fuss{static_cast<double>(k.FussX), static_cast<double>(k.FussY)};

    f.SetzePinsel({kWeiss, Fuellart::Leer});
    f.SetzeStift({kSchwarz, 1, Linienart::Voll});
    f.Rechteck({o, o}, {W - 2 * o, H - 2 * o});
    // The lines end at the frame, on the screen and on the page alike.
    f.Begrenzen({o, o}, {W - 2 * o, H - 2 * o});
    const int breite = std::clamp(k.Linienbreite, 1, 100);
    // The grid comes before the parallel check, so a rejected configuration still shows the frame
    // and any grid.
    if (k.Gitter) {
        const Netzblatt blatt{W, H, druck ? 50.0 : 0.0, !druck, k.FormatA3};
        KoordinatennetzZeichnen(f, blatt, fuss, Stiftfarbe(k.Stiftfarben, 9));
    }
    if (FaedenParallel(k)) {
        FaedenParallelMelden(k, rueckfragen);
        return;
    }

    const double th = druck ? 50 : 16;
    f.SetzeSchrift(arial(th, 2));
    {
        BifilarFlaeche aus(f, k.Stiftfarben, breite, {fuss, s, -1});
        // The view is counted from the dial origin, not the frame: with W = 1400 and s = 5, points
        // with |x| < 278 mm are drawn.
        BifilarVerfolgen(k, g, {(W - 10) / s, (H - 10) / s}, aus);
    }

    // Texts at the legend point, moved up where the block would run off the sheet's foot.
    const double zeile = 1.2 * th;
    // This is the lowest legend point whose last row (10.3 rows) plus 1.2 rows still clears the
    // bottom margin. On screen th = 16, so a row is 19.2; with H = 800 and o = 5 this gives 790 −
    // 11.5·19.2 = 569.2, and a TextY of 700 is raised to 569.2.
    const double unterkante = H - 2 * o - (kFadenzeilen.back() + 1.2) * zeile;
    const Punkt t{static_cast<double>(k.TextX), std::min(static_cast<double>(k.TextY), unterkante)};
    f.SetzeSchrift(arial(1.5 * th, 4));
    f.Text(t, std::string(Wort(Text::Titelvorsatz, k.Sprache)) + std::string(Wort(Text::Titel, k.Sprache)));
    f.SetzeSchrift(arial(th, 4));
    f.Text({t.x, t.y + 2.2 * zeile}, Ortszeile(k));
    f.SetzeSchriftfarbe(Stiftfarbe(k.Stiftfarben, 5));
    const std::array<std::string, 6> zeilen = Fadenzeilen(g);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        f.Text({t.x, t.y + kFadenzeilen[i] * zeile}, zeilen[i]);
    }

    // The thread-height symbol: a bracket as high as thread 1, at the lower left.
    const double h1 = g.p1[2] * s;
    const double x = o + 4 * th;
    const double unten = H - 2 * o - 2 * th;
    const double fussbreite = 2 * th;
    f.SetzeStift({Stiftfarbe(k.Stiftfarben, 5), 1, Linienart::Voll});
    const std::array<Punkt, 4> klammer{
        {{x + fussbreite, unten - h1}, {x, unten - h1}, {x, unten}, {x + fussbreite, unten}}};
    f.Polylinie(klammer);
    // The label sits at the bracket's mid-height, raised by half a text height, and shows the
    // zoomed height in mm.
    f.Text({x + fussbreite + th / 2, unten - h1 / 2 - th / 2},
           std::string(Wort(Text::Faden1Hoehe, k.Sprache)) + Str(g.p1[2], 5, 2) + " mm");
}

// x is scaled to kPlotfensterBreite and y is flipped to run up. For example, y = 150 in a 600-px
// image gives 10480 − 2620 = 7860. A non-positive or NaN size yields the page centre.
Punkt BifilarPlotpunkt(double x, double y, double breite, double hoehe) {
    if (!(breite > 0) || !(hoehe > 0)) {
        return {kBifilarSeiteBreite / 2, kBifilarSeiteHoehe / 2};
    }
    return {std::round(x * kPlotfensterBreite / breite),
            std::round(kBifilarSeiteHoehe - kBifilarSeiteHoehe * y / hoehe)};
}

// Every coordinate is multiplied by the unit factor e. The stream initialises, sets a window and
// outlines the page, marks the foot with a small circle, then traces and labels.
bool BifilarPlot(const Konfig& k, HpglStrom& strom, Punkt fuss, Punkt text, Rueckfragen& rueckfragen) {
    const double e = strom.Einheitsfaktor();
    const auto Z = [e](double x) { return HpglZahl(x * e); };
    const auto P = [&Z](double x, double y) { return Z(x) + " " + Z(y); };
    const auto groesse = [&](double b, double h) {
        strom.Schreiben(";SI " + Str(b * e, 5, 2) + "," + Str(h * e, 5, 2) + ";");
    };
    const double W = kPlotseiteBreite;
    const double H = kPlotseiteHoehe;
    strom.Schreiben("IN;VS 1;SP 1;PA;IW 0 0 " + P(W, H) + ";PU 0 0;EA " + P(W, H) + ";");
    strom.Schreiben(";SP 4;PU 0 0;");
    const int stiftbreite = std::clamp(k.Stiftbreite, 1, 3);
    // With a width other than 1, the foot circle uses PW 0, and the lines then get width − 1 (e.g.
    // 3 → PW 2).
    if (stiftbreite != 1) {
        strom.Schreiben(";PW 0;");
    }
    groesse(0.18, 0.27);
    strom.Schreiben(";PU " + P(fuss.x, fuss.y) + ";CI " + Z(W / 180) + ",0.2;");
    if (stiftbreite != 1) {
        strom.Schreiben(";PW " + std::to_string(stiftbreite - 1) + ";");
    }
    if (!Faden1Ausgerichtet(k)) {
        Faden1Melden(k, rueckfragen);
    }
    if (k.Gitter) {
        KoordinatennetzSchreiben(strom, {fuss.x * e, fuss.y * e}, 10, 16150 * e, 11030 * e);
    }
    if (FaedenParallel(k)) {
        FaedenParallelMelden(k, rueckfragen);
        // The stream is closed with IW;IN; on the failing path as on the good one.
        strom.Schreiben(";IW;IN;");
        return false;
    }
    const Bifilargeometrie g = BifilargeometrieAus(k);
    {
        BifilarHpgl aus(strom, {{fuss.x * e, fuss.y * e}, 40 * e, 1});
        // Scale is 40 plot units per mm before the factor, so the view is (16400 − 10) / 40 =
        // 409.75 mm either side of the origin.
        BifilarVerfolgen(k, g, {(kBifilarSeiteBreite - 10) / 40, (kBifilarSeiteHoehe - 10) / 40}, aus);
    }
    strom.Schreiben(";SP 1;SP 4");
    groesse(0.48, 0.36);
    strom.Schreiben(";PU " + P(W / 3, 0.98 * H) + ";LB" + Umlautfrei(Wort(Text::PlotTitel, k.Sprache)) +
                    kEtx);
    groesse(0.24, 0.27);
    // Rows 1.5 character heights apart (0.27 cm), below the legend point, which moves up where the
    // block would run off the page's foot.
    const double zeile = 1.5 * 0.27 * 10 * 40;
    // y runs up here, so rows are placed by subtracting. The floor (10.3 + 1) × 162 = 1830.6 keeps
    // the last row one row above the page foot.
    text.y = std::max(text.y, (kFadenzeilen.back() + 1) * zeile);
    strom.Schreiben(";PU " + P(text.x, text.y - 2.2 * zeile) + ";LB" + Umlautfrei(Ortszeile(k)) + kEtx);
    const std::array<std::string, 6> zeilen = Fadenzeilen(g);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        strom.Schreiben(";PU " + P(text.x, text.y - kFadenzeilen[i] * zeile) + ";LB" + zeilen[i] + kEtx);
    }
    strom.Schreiben(";IW;IN;");
    return true;
}

// Uses the same view as the plot, so the list holds exactly the plot file's points; a misaligned
// thread 1 is not reported here.
bool BifilarPunkte(const Konfig& k, Punktliste& liste, Rueckfragen& rueckfragen) {
    if (FaedenParallel(k)) {
        FaedenParallelMelden(k, rueckfragen);
        return false;
    }
    BifilarListe aus(liste);
    BifilarVerfolgen(k, BifilargeometrieAus(k),
                     {(kBifilarSeiteBreite - 10) / 40, (kBifilarSeiteHoehe - 10) / 40}, aus);
    return true;
}

} // namespace umbrix
