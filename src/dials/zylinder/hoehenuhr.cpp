/*
 * Draws the horizontal altitude dial sheet. It draws a frame, the board rectangle with an optional
 * folded vertical face beside it, a bracket labelled with the edge height, month marks down the
 * date axis, hour or temporal lines, and heading texts. `HoehenuhrZeichnen` derives all geometry
 * in device units from the record's millimetre values and scale s. It then traces the lines
 * through `StundenVerfolgen` into a `ZylinderFlaeche` whose mapping sends dates down the sheet and
 * shadow distance across. That surface lives in its own block, so it is destroyed before the texts
 * are written.
 */
#include "dials/zylinder/hoehenuhr.h"

#include "dials/zylinder/zylinder_ausgaben.h"
#include "dials/zylinder/zylinder_linien.h"
#include "dials/zylinder/zylinder_skalen.h"
#include "dials/zylinder/zylinder_texte.h"
#include "lang/meldungen.h"
#include "lang/monate.h"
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

Schrift Arial(const Konfig& k, double hoehe) {
    return {"Arial", hoehe, kSchriftNormal, Stiftfarbe(k.Stiftfarben, 4)};
}

// Uses the same pens as the shepherd's dial: 2 or 5 before hour 13, and 3 or 6 after it.
int Stundenstift(int n, double, bool voll) {
    if (voll) {
        return n < 13 ? 2 : 3;
    }
    return n < 13 ? 5 : 6;
}

int Temporalstift(int, double, bool voll) {
    // Temporal lines take pen 10 when `voll`, else pen 5.
    return voll ? 10 : 5;
}

// Draws, in the sheet's lower-right corner, a label with the edge height and a bracket whose legs
// span E, that height in device units. A is 2.5 font heights in from the edges.
void Schattenkante(const Konfig& k, Zeichenflaeche& f, double x0, double W, double H, double fh, double E) {
    const double A = std::round(2.5 * fh);
    const double rechts = W + x0;
    // The label is placed using the width of a fixed sample string in the current font, not the
    // width of the translated text.
    const double breite = f.Textausdehnung("Schattenkannte höhe der = ").breite;
    f.Text({rechts - A - 1.2 * breite, H - A + 3}, std::string(Wort(Text::Schattenkante, k.Sprache)) +
                                                       Str(static_cast<double>(k.HoehenZeigerhoehe), 6, 2) +
                                                       " mm");
    const Punkt klammer[] = {{rechts - 1.5 * A, H - A - E},
                             {rechts - A, H - A - E},
                             {rechts - A, H - A},
                             {rechts - A - E, H - A},
                             {rechts - A - E, H - 1.5 * A}};
    f.Polylinie(klammer);
}

void Texte(const Konfig& k, Zeichenflaeche& f, bool druck, double x0, double W, double H) {
    const double th = druck ? 50 : 28;
    f.SetzeSchrift(Arial(k, th));
    f.Text({W / 15 + x0, H - 1.8 * th}, Wort(Text::Hoehensonnenuhr, k.Sprache));
    f.SetzeSchrift(Arial(k, druck ? 30 : 14));
    const double einheit = f.Textausdehnung("t").hoehe;
    f.Text({W / 2 + x0, H - 3 * einheit}, zylindertext::Ortszeile(k, 5, 5, "°"));
    std::string zeile;
    // The time line is either the temporal-hours text in brackets, or the local or zone time word
    // followed by the equation-of-time word.
    if (k.HoehenTemporallinien) {
        zeile = "[" + std::string(Texttabelle(18, k.Sprache)) + " ]";
    } else {
        zeile = k.Ortszeitanzeige ? std::string(Wort(Text::Ortszeit, k.Sprache))
                                  : std::string(zylindertext::WozZonenmeridian(k.Sprache));
        zeile += " ";
        zeile += zylindertext::Zeitgleichungswort(k);
    }
    f.Text({W / 2 + x0, H - 2 * einheit}, zeile);
}

} // namespace

void HoehenuhrZeichnen(const Konfig& k, Zeichenflaeche& f, Rueckfragen& rueckfragen) {
    const auto [druck, x0, y0, W, H] = BlattbereichFuer(f, false);
    if (std::fabs(k.Breite) > 65 && k.HoehenTemporallinien) {
        TemporalNichtMoeglichZeichnen(f, k.Sprache, {W / 8, H / 2 - 1.5 * 30}, {W / 5, H / 2}, {W / 3, H / 8},
                                      Wort(Text::Hoehensonnenuhr, k.Sprache));
        return;
    }
    // The month axis length in mm, clamped to be non-negative. It sets the top margin, the step
    // per day and the label style.
    const int M = std::clamp(k.HoehenMonatsskala, 0, 100000);
    // The top margin follows this dial's own month axis.
    const double T = y0 + std::floor(H / (M > 180 ? 25 : (M > 119 ? 20 : 12)));
    // Printing uses 10 units per mm; on screen a 320 mm width is fitted into W.
    const double s = druck ? 10 : W / 320;
    const double e = std::clamp(k.HoehenZeigerhoehe, 0, 100000);
    const double L = std::clamp(k.HoehenSkala, 0, 100000);
    const double E = std::round(e * s);
    const double B = std::round(L * s);
    // Device units per day down the axis; for example, M = 365 with s = 3 gives 3 units per day.
    const double tag = M * s / 365;

    f.SetzePinsel({kWeiss, Fuellart::Leer});
    f.SetzeStift({Stiftfarbe(k.Stiftfarben, 1), 1, Linienart::Voll});
    f.Rechteck({x0, y0}, {W, H});
    const double fh = druck ? 35 : 16;
    f.SetzeSchrift(Arial(k, fh));
    // The full width across: the board, plus the face height folded flat when the vertical face is
    // added.
    const double D = B + (k.VertikalErgaenzen ? E : 0);
    const double sep = f.Textausdehnung("Sep").breite;
    // Starts the board a third of the spare width in, or 1.4 sample widths in when a third would
    // leave less than one sample width.
    double X = std::floor((W - D) / 3) + x0;
    if (X - x0 < sep) {
        X = x0 + std::round(1.4 * sep);
    }
    const double Xb = std::round(X + B);
    Schattenkante(k, f, x0, W, H, fh, E);

    Datumsachse achse = DatumsachseFuer(k.Jahr, k.Jahresskala, M / 365.0);
    const double h = druck ? 27 : 12;
    // The number of days drawn: d1 with Jahresskala, else d1-d0. This fixes the board's bottom
    // edge.
    const int n = k.Jahresskala ? achse.d1 : achse.d1 - achse.d0;
    const double unten = T + n * tag;
    f.Rechteck({X, T}, {Xb, unten});
    if (k.VertikalErgaenzen) {
        // The folded face sits right of the board and spans the same height.
        f.Rechteck({Xb, unten}, {Xb + E, T});
    }

    f.SetzeSchrift(Arial(k, h));
    // Month names shrink to their first letter, placed inside the board, below 61 mm. Longer axes
    // put the full name left of the board.
    for (const Datumsmarke& m : Datumsmarken(achse, k.Jahresskala, M <= 80, achse.d1 - 1)) {
        // The day's offset from the axis start d0 times the step per day.
        const double y = std::round((m.tag - achse.d0) * tag + T);
        if (m.tagImMonat == 1) {
            const std::string_view name = Monatskuerzel(m.monat, k.Sprache);
            if (M < 61) {
                f.Text({std::round(X + 1.2 * h), y}, name.substr(0, 1));
            } else {
                f.Text({std::round(X - 1.9 * h), y - 0.5 * h}, name);
            }
        }
        f.Linie({X, y}, {X + D, y});
    }

    Stundenbereich bereich;
    if (k.HoehenTemporallinien) {
        bereich = Temporalstunden(k);
        // A temporal range above 12 gives an error notice and falls back to hours 0 to 6, so the
        // drawing still completes.
        if (bereich.von > 12 || bereich.bis > 12) {
            rueckfragen.Hinweis(Titel::Fehler, std::string(Meldung(41, k.Sprache)), Symbol::Fehler);
            bereich.von = 0;
            bereich.bis = 6;
        }
    } else {
        bereich = OrdentlicheStunden(k, false);
    }
    Schattenbild bild;
    bild.art = Schattenbild::Art::Brett;
    bild.zeiger = e;
    bild.brett = L;
    // The shadow model is in millimetres: edge height e and board length L. The usable depth is
    // extended by e when the vertical face is added.
    bild.grenze = L + (k.VertikalErgaenzen ? e : 0);
    // The factor s sits off the diagonal, so each model coordinate lands on the other sheet axis:
    // dates run down and shadow distance runs across.
    const Blattabbildung abb{X, T, 0, s, s, 0};
    f.SetzeSchrift(Arial(k, h));
    {
        ZylinderFlaeche aus(f, k.Stiftfarben, std::clamp(k.Linienbreite, 1, 100), abb,
                            [h](Punkt p, Linienfamilie) {
                                // Hour numbers are rounded to whole units and raised 1.2 small
                                // font heights above their point.
                                return Punkt{std::round(p.x), std::round(p.y - 1.2 * h)};
                            });
        StundenVerfolgen(SonnenwahlAus(k), achse, bild, bereich, Zeitlinie::Nummer::AmAnfang,
                         k.HoehenTemporallinien ? Temporalstift : Stundenstift, aus);
    }
    Texte(k, f, druck, x0, W, H);
}

} // namespace umbrix
