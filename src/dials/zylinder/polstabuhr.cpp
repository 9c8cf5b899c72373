/*
 * Draws the polar-style cylinder dial on a screen image or printer page, with s device units per
 * dial millimetre placing everything around the foot point O taken from FussX and FussY. It draws
 * the frame, the optional grid and the foot mark, then the reach bar and the pole point. The dial
 * lines come from PolstablinienVerfolgen through two ZylinderFlaeche writers, and the titles,
 * location text and pointer symbol follow.
 */
#include "dials/zylinder/polstabuhr.h"

#include "astro/zeitbasis.h"
#include "dials/koordinatennetz.h"
#include "dials/zylinder/zylinder_ausgaben.h"
#include "dials/zylinder/zylinder_skalen.h"
#include "dials/zylinder/zylinder_texte.h"
#include "lang/texttabellen.h"
#include "lang/zahltext.h"
#include "plot/stiftfarben.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace umbrix {

using zylindertext::Text;
using zylindertext::Wort;

namespace {

double Runden(double x) {
    return std::round(x);
}

// Counts a point level with O (x = 0) as on the right, so its number is pushed right.
double Seite(double x) {
    return x < 0 ? -1 : 1;
}

} // namespace

void PolstabuhrZeichnen(const Konfig& k, Zeichenflaeche& f, Rueckfragen& /*rueckfragen*/) {
    const auto [druck, x0, y0, W, H] = BlattbereichFuer(f, true);
    const auto arial = [&k](double hoehe) {
        return Schrift{"Arial", hoehe, kSchriftNormal, Stiftfarbe(k.Stiftfarben, 4)};
    };

    // Beyond 65 degrees of latitude with temporal hours requested, only a message is drawn and
    // none of the dial.
    if (std::fabs(k.Breite) > 65 && k.TemporalAn) {
        TemporalNichtMoeglichZeichnen(f, k.Sprache, {W / 10, H / 2 - 1.5 * 30}, {W / 6, H / 2},
                                      {W / 3, H / 8}, Wort(Text::Zylindersonnenuhr, k.Sprache));
        return;
    }

    const Polstabgeometrie g = PolstabgeometrieAus(k);
    const double zoom = std::isfinite(k.Zoom) && k.Zoom > 0 ? k.Zoom : 1;
    // Device units per millimetre at zoom 1: 10 on a printer page, else the sheet width over 280
    // mm (420 for A3). For example, W = 840 gives v = 3 and at zoom 2 s = 6.
    const double v = druck ? 10 : W / (k.FormatA3 ? 420 : 280);
    const double s = zoom * v; // device units per millimetre of the dial
    const double Gd = Runden(g.zeiger * s);
    const double R = s * g.radius;
    const Punkt O{static_cast<double>(k.FussX), static_cast<double>(k.FussY)};

    f.SetzePinsel({kWeiss, Fuellart::Leer});
    f.SetzeStift({Stiftfarbe(k.Stiftfarben, 1), 1, Linienart::Voll});
    f.SetzeSchrift(arial(16));
    f.Rechteck({x0, y0}, {x0 + W, y0 + H});
    if (k.Gitter) {
        const Netzblatt blatt{f.Breite(), f.Hoehe(), x0, !druck, k.FormatA3};
        KoordinatennetzZeichnen(f, blatt, O, Stiftfarbe(k.Stiftfarben, 9));
        f.SetzeStiftfarbe(Stiftfarbe(k.Stiftfarben, 1));
    }
    const double r1 = Runden(v);
    f.Ellipse({O.x - r1, O.y - r1}, {O.x + r1, O.y + r1});
    const double bezug = druck ? 35 : 16;
    const double m = Runden(1.5 * bezug);

    // The reach: the part of the circumference the tip's shadow can fall on.
    f.SetzeStift({kPurpur, 1, Linienart::Voll});
    // reichweite is a half angle in radians, so θ·R is the arc length in device units from the
    // foot to each end of the reach; the ends get ticks v high.
    const double reich = g.reichweite * R;
    f.Linie({O.x - reich, O.y}, {O.x + reich, O.y});
    f.Linie({O.x - reich, O.y - v}, {O.x - reich, O.y + v});
    f.Linie({O.x + reich, O.y - v}, {O.x + reich, O.y + v});
    const Punkt P{O.x + g.pol.u * s, O.y + g.pol.v * s};
    f.Ellipse({P.x - v, P.y - v}, {P.x + v, P.y + v});

    // The lines, in device units around O.
    const double fh = 1.3 * (druck ? 23 : 12);
    f.SetzeSchrift(arial(fh));
    const int breite = std::clamp(k.Linienbreite, 1, 100);
    const Blattabbildung abb{O.x, O.y, s, 0, 0, s};
    // A minus sign flips the vertical offset of Babylonian and Italian numbers, for southern
    // latitudes or a tip facing north (|D| ≥ 90).
    const double sigma = k.Breite < 0 || std::fabs(g.abweichung) >= 90 ? -1 : 1;
    {
        // Babylonian and Italian numbers shift half a font height towards O and 0.8 or 1.8 heights
        // down times sigma; all other numbers shift half a height away from O and down.
        ZylinderFlaeche aus(f, k.Stiftfarben, breite, abb, [O, fh, sigma](Punkt p, Linienfamilie fam) {
            const double seite = Seite(p.x - O.x);
            if (fam == Linienfamilie::Babylonisch || fam == Linienfamilie::Italienisch) {
                const double c = fam == Linienfamilie::Babylonisch ? 0.8 : 1.8;
                return Punkt{p.x - 0.5 * fh * seite, p.y + c * fh * sigma};
            }
            return Punkt{p.x + 0.5 * fh * seite, p.y + 0.5 * fh};
        });
        // Mean-time lines of 21 June to 21 December draw one unit wider, their numbers 1.5 font
        // heights left and one down.
        ZylinderFlaeche sommer(f, k.Stiftfarben, breite + 1, abb, [fh](Punkt p, Linienfamilie) {
            return Punkt{p.x - 1.5 * fh, p.y + fh};
        });
        PolstablinienVerfolgen(k, g, false, aus, sommer);
    }
    // The block has already ended both writers, whose destructors flush their pending runs, so the
    // pole mark redrawn in pen 2 lies on top of the lines.
    f.SetzeStift({Stiftfarbe(k.Stiftfarben, 2), 1, Linienart::Voll});
    f.Ellipse({P.x - v, P.y - v}, {P.x + v, P.y + v});

    // Texts.
    const double th = druck ? 40 : 16;
    f.SetzeSchrift(arial(th));
    f.Text({x0 + Runden(0.36 * W), y0 + H - Runden(2.2 * th)}, Wort(Text::Zylindersonnenuhr, k.Sprache));
    f.Text({x0 + Runden(0.36 * W), y0 + H - Runden(1.2 * th)}, Wort(Text::Polstab, k.Sprache));
    f.SetzeSchrift(arial(druck ? 30 : 12));
    const double zeile = f.Textausdehnung("t").hoehe;
    const double tx = x0 + Runden(0.7 * W) + 10;
    const std::string grad(Texttabelle(105, k.Sprache));
    f.Text({tx, y0 + H - Runden(2.6 * zeile)}, zylindertext::Ortszeile(k, 6, 5, grad));
    f.Text({tx, y0 + H - Runden(1.5 * zeile)},
           std::string(Wort(Text::Suedabweichung, k.Sprache)) + Str(g.abweichung, 6, 2) + grad + "; ");

    // The foot cross and the pointer symbol.
    f.SetzeStift({kPurpur, 1, Linienart::Voll});
    f.Linie({O.x - 2 * v, O.y}, {O.x + 2 * v, O.y});
    f.Linie({O.x, O.y - 2 * v}, {O.x, O.y + 2 * v});
    const double ih = druck ? 30 : 12;
    const std::string text = std::string(Wort(Text::Zeigerlaenge, k.Sprache)) + Str(g.zeiger * zoom, 5, 0) +
                             " mm;  " + std::string(Wort(Text::Zylinderradius, k.Sprache)) + " = " +
                             Str(g.radius * zoom, 5, 0) + " mm";
    // The text shows tip length and radius multiplied by zoom, rounded to whole millimetres.
    ZeigersymbolZeichnen(f, x0 + m, y0 + H - 2 * ih, m, Gd, {x0 + m, y0 + H - Runden(1.5 * ih)}, arial(ih),
                         text);
}

} // namespace umbrix
