/*
 * Draws the shepherd's dial sheet. It draws a frame, then the dial rectangle with the date across
 * and the shadow depth down, then an optional altitude scale, month marks, hour lines, headings
 * and a pointer symbol. `HirtenuhrZeichnen` fills a `Blatt` with the sheet geometry in device
 * units (scale u, pointer G, edges X, T, B, width) and passes it to the helpers, which draw on the
 * same surface. The helpers read that geometry, so they must run after it is set. At latitudes
 * beyond 65 degrees with temporal hours on, only a notice is drawn.
 */
#include "dials/zylinder/hirtenuhr.h"

#include "astro/zeitbasis.h"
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

double Runden(double x) {
    return std::round(x);
}

// Pens of the hour lines on the screen and on paper.
int Stundenstift(int n, double /*t*/, bool voll) {
    // Hours numbered below 13 take pens 2 or 5 and later hours take 3 or 6, so morning and
    // afternoon lines differ. `voll` picks the first pen of each pair, and the date argument is
    // ignored.
    if (voll) {
        return n < 13 ? 2 : 3;
    }
    return n < 13 ? 5 : 6;
}

// Temporal lines use one pen whatever their number: 10 when `voll`, else 9.
int Temporalstift(int, double, bool voll) {
    return voll ? 10 : 9;
}

// Shared state of one drawing: the record, the surface and the sheet geometry. HirtenuhrZeichnen
// fills it in before any helper reads it.
struct Blatt {
    Blatt(const Konfig& konfig, Zeichenflaeche& flaeche) : k(konfig), f(flaeche) {}
    const Konfig& k;
    Zeichenflaeche& f;
    bool druck = false;
    // The sheet area from BlattbereichFuer: origin and size in device units.
    double x0 = 0, y0 = 0, W = 0, H = 0;
    double u = 1;      ///< device units per mm
    double G = 0;      ///< pointer in device units
    double X = 0;      ///< left edge of the dial
    double T = 0;      ///< top edge
    double B = 0;      ///< bottom edge
    double breite = 0; ///< dial width
    double fh = 16;    ///< reference font height
    double h = 12;     ///< small font height
    int skala = 0;     ///< the month axis as entered
    // Its mmProTag is set from the clamped axis length, so day positions fit the drawn width.
    Datumsachse achse;

    // Every text on this dial is written in pen colour 4 of the record's pen set.
    Schrift Arial(double hoehe) const {
        return {"Arial", hoehe, kSchriftNormal, Stiftfarbe(k.Stiftfarben, 4)};
    }
};

// Draws one vertical line per date mark, at the day's axis position times u, shifted to the left
// edge X. Above the frame, each month start gets its abbreviation and each day 11 gets its number.
void Monatsachse(Blatt& b) {
    Zeichenflaeche& f = b.f;
    // An axis longer than 60 mm leaves room for full month names and a "1" under them; shorter
    // axes show only the first letter. The negated flag is also passed to Datumsmarken.
    const bool lang = b.skala > 60;
    f.SetzeSchrift(b.Arial(b.h));
    f.SetzeStift({Stiftfarbe(b.k.Stiftfarben, 1), 1, Linienart::Voll});
    for (const Datumsmarke& m : Datumsmarken(b.achse, b.k.Jahresskala, !lang, b.achse.d1)) {
        const double x = Runden(b.achse.U(m.tag) * b.u + b.X);
        if (m.tagImMonat == 1) {
            const std::string_view name = Monatskuerzel(m.monat, b.k.Sprache);
            f.Text({x + 3, b.T - 2.1 * b.h}, lang ? name : name.substr(0, 1));
            if (lang) {
                f.Text({x + 3, b.T - 1.15 * b.h}, "1");
            }
        } else if (m.tagImMonat == 11) {
            f.Text({x + 3, b.T - 1.2 * b.h}, "11");
        }
        f.Linie({x, b.T}, {x, b.B});
    }
}

// Converts the sheet back to millimetres for the shadow model: pointer G/u and usable depth
// (B-T)/u, with both taken as 0 if u is not positive. Hour numbers are placed 1.5 font heights
// left of the frame, at the height of their point.
void Stundenlinien(Blatt& b, Rueckfragen& rueckfragen) {
    const Konfig& k = b.k;
    const Sonnenwahl sonne = SonnenwahlAus(k);
    Schattenbild bild;
    bild.art = Schattenbild::Art::Zylinder;
    bild.zeiger = b.u > 0 ? b.G / b.u : 0;
    bild.grenze = b.u > 0 ? (b.B - b.T) / b.u : 0;
    // Maps model millimetres to device units with origin (X, T). The factor u sits on the
    // diagonal, so model x stays x and model y stays y.
    const Blattabbildung abb{b.X, b.T, b.u, 0, 0, b.u};
    const double fh = b.fh;
    const double X = b.X;
    b.f.SetzeSchrift(b.Arial(fh));
    ZylinderFlaeche aus(b.f, k.Stiftfarben, std::clamp(k.Linienbreite, 1, 100), abb,
                        [fh, X](Punkt p, Linienfamilie) {
                            return Punkt{X - 1.5 * fh, p.y};
                        });
    using N = Zeitlinie::Nummer;
    if (k.TemporalAn) {
        // A temporal range above 12 raises an error notice, but the lines are still traced with
        // the range as entered.
        if (k.HoehenTemporalVon > 12 || k.HoehenTemporalBis > 12) {
            rueckfragen.Hinweis(Titel::Fehler, std::string(Meldung(41, k.Sprache)), Symbol::Fehler);
        }
        StundenVerfolgen(sonne, b.achse, bild, Temporalstunden(k), N::AmAnfang, Temporalstift, aus);
    }
    if (k.StundenAn) {
        StundenVerfolgen(sonne, b.achse, bild, OrdentlicheStunden(k, true), N::AmAnfang, Stundenstift, aus);
    }
    // Babylonian and Italian hours are drawn only in expert mode, and only when at least one of
    // them is switched on.
    if (!k.Expertenmodus || (!k.BabylonAn && !k.ItalienAn)) {
        return;
    }
    if (std::fabs(k.Breite) > 65) {
        // Beyond 65 degrees these hours are refused. The output is closed with Abschliessen before
        // the notice, after the temporal and ordinary lines traced above.
        aus.Abschliessen();
        rueckfragen.Hinweis(Titel::Problem, zylindertext::BabylonItalienUnmoeglich(k.Sprache),
                            Symbol::Fehler);
        return;
    }
    BabylonItalienVerfolgen(k, sonne, b.achse, bild, aus);
}

// The headings sit at 36% of the sheet width near its bottom. The place and time-system lines sit
// at 70% of the width plus 10. Their spacing comes from the measured height of "t" in the smaller
// font, so it scales with the device.
void Texte(Blatt& b) {
    const Konfig& k = b.k;
    Zeichenflaeche& f = b.f;
    const double th = b.druck ? 40 : 16;
    f.SetzeSchrift(b.Arial(th));
    f.Text({b.x0 + 0.36 * b.W, b.y0 + b.H - 2.2 * th}, Wort(Text::Zylindersonnenuhr, k.Sprache));
    f.Text({b.x0 + 0.36 * b.W, b.y0 + b.H - 1.2 * th}, Wort(Text::Hirtensonnenuhr, k.Sprache));
    f.SetzeSchrift(b.Arial(b.druck ? 30 : 12));
    const double einheit = f.Textausdehnung("t").hoehe;
    const double x = b.x0 + 0.7 * b.W + 10;
    const std::string grad(Texttabelle(105, k.Sprache));
    f.Text({x, b.y0 + b.H - 2.6 * einheit}, zylindertext::Ortszeile(k, 6, 5, grad));
    const std::string zeile = zylindertext::Zeitsystem(k);
    f.Text({x, b.y0 + b.H - 1.5 * einheit}, zeile);
}

void Zeigersymbol(Blatt& b) {
    // The symbol's size m is 1.5 reference font heights. It sits in the sheet's lower-left corner,
    // labelled with the entered pointer length in millimetres.
    const double m = Runden(1.5 * b.fh);
    ZeigersymbolZeichnen(b.f, b.x0 + m, b.y0 + b.H - 2 * b.fh, m, b.G, {b.x0 + m, b.y0 + b.H - 1.5 * b.fh},
                         b.Arial(b.fh),
                         std::string(Wort(Text::Zeigerlaenge, b.k.Sprache)) +
                             Str(static_cast<double>(b.k.ZylZeigerlaenge), 5, 0) + " mm");
}

} // namespace

void HirtenuhrZeichnen(const Konfig& k, Zeichenflaeche& flaeche, Rueckfragen& rueckfragen) {
    Blatt b(k, flaeche);
    const Blattbereich bereich = BlattbereichFuer(flaeche, true);
    b.druck = bereich.druck;
    b.x0 = bereich.x0;
    b.y0 = bereich.y0;
    b.W = bereich.W;
    b.H = bereich.H;

    // Temporal hours cannot be constructed beyond 65 degrees of latitude, so only the notice is
    // drawn and the function stops.
    if (std::fabs(k.Breite) > 65 && k.TemporalAn) {
        TemporalNichtMoeglichZeichnen(flaeche, k.Sprache, {b.W / 10, b.H / 2 - 1.5 * 30}, {b.W / 6, b.H / 2},
                                      {b.W / 3, b.H / 8}, Wort(Text::NichtKonstruiertTitel, k.Sprache));
        return;
    }

    b.skala = k.ZylSkalenlaenge;
    // The axis length is clamped to 0..250 mm for drawing. A longer entry sets `verkleinert` so
    // the sheet is labelled as reduced, while b.skala keeps the entered value for the month-label
    // choice.
    const double S = std::clamp(k.ZylSkalenlaenge, 0, 250);
    const bool verkleinert = k.ZylSkalenlaenge > 250;
    // Printing uses 10 units per mm. On screen a 305 mm sheet is fitted to the window: W/305, or
    // 1.42*H/305 when W exceeds 1.414*H. For example, 1000×500 gives 1.42*500/305 ≈ 2.33.
    b.u = b.druck ? 10 : (b.W > 1.414 * b.H ? 1.42 * b.H / 305 : b.W / 305);
    b.G = Runden(std::clamp(k.ZylZeigerlaenge, 0, 100000) * b.u);
    b.achse = DatumsachseFuer(k.Jahr, k.Jahresskala, 0);
    const int tage = b.achse.d1 - b.achse.d0;
    // Spreads the clamped length over the axis days; for example, 250 mm over 365 days gives about
    // 0.685 mm per day. w is the same step in device units.
    b.achse.mmProTag = S / tage;
    const double w = S * b.u / tage;

    const double hmax = HoechsteSonne(k.Breite, k.Ekliptikschiefe, 90) * kGrad;
    // The deepest shadow is the pointer's shadow at the highest sun, G*tan(hmax), plus 5%. When
    // cos(hmax) is near zero, the tangent blows up, so the depth is set to 100000 and the cap
    // below takes over.
    double lmax = std::fabs(std::cos(hmax)) <= 1e-4 ? 100000 : std::fabs(1.05 * b.G * std::tan(hmax));
    // The top margin is H/12 when the shadow fits within 90% of the sheet height, otherwise H/20.
    b.T = b.y0 + std::floor(b.H / (0.9 * b.H > lmax ? 12 : 20));
    b.B = Runden(b.T + lmax);
    // The frame's bottom edge is capped at 93% of the sheet height.
    if (b.B > 0.93 * b.H) {
        b.B = Runden(0.93 * b.H);
    }
    // Centres the axis across the sheet, but never closer than 2 units to the left edge.
    b.X = std::max(Runden((b.W - tage * w) / 2) + b.x0, b.x0 + 2);
    // With Jahresskala the frame spans d1 days' width, otherwise d1-d0.
    b.breite = (k.Jahresskala ? b.achse.d1 : tage) * w;

    flaeche.SetzePinsel({kWeiss, Fuellart::Leer});
    flaeche.SetzeStift({Stiftfarbe(k.Stiftfarben, 1), 1, Linienart::Voll});
    flaeche.Rechteck({b.x0, b.y0}, {b.x0 + b.W, b.y0 + b.H});
    b.fh = b.druck ? 35 : 16;
    flaeche.SetzeSchrift(b.Arial(b.fh));
    if (verkleinert) {
        flaeche.SetzeSchriftfarbe(kRot);
        flaeche.TextGedreht({b.W - b.fh, b.H / 10}, Wort(Text::AchseVerkleinert, k.Sprache), kSchriftNormal,
                            0.8 * b.fh, -90);
    }
    flaeche.Rechteck({b.X, b.T}, {b.X + b.breite, b.B});
    b.h = b.druck ? 27 : 12;
    if (k.HoeheAn) {
        flaeche.SetzeSchrift(b.Arial(b.h));
        HoehenskalaZeichnen(flaeche, k.Stiftfarben, b.X, b.X + b.breite, b.T, b.B, b.G, b.h, b.fh);
    }
    // Later calls draw over earlier ones: the month lines first, then the hour lines, then texts
    // and the pointer symbol.
    Monatsachse(b);
    Stundenlinien(b, rueckfragen);
    Texte(b);
    Zeigersymbol(b);
}

} // namespace umbrix
