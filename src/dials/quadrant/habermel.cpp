/*
 * Entry points for both Habermel altitude dials. Each one checks the site with Pruefen and reports
 * any obstacle through rueckfragen. It then fills a Seite with the scale, text sizes and gnomon
 * foot for its surface and hands it to BlattI or BlattII through Blatt. Screen and printer take
 * the foot from the surface size and the scale from Massstab. The plot file uses 40 units per
 * millimetre and the foot from PlotFuss, which HabermelPunkte reuses so the point list's sheet
 * matches the plot file's frame.
 */
#include "dials/quadrant/habermel.h"

#include "astro/zeitbasis.h"
#include "dials/hpgl_flaeche.h"
#include "dials/quadrant/habermel_blatt.h"
#include "dials/quadrant/habermel_linien.h"
#include "lang/zahltext.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace umbrix {

using namespace habermel;

namespace {

// Quadrantart 2 selects dial II; any other value draws dial I.
void Blatt(const Konfig& k, Zeichenflaeche& f, const Seite& s) {
    if (k.Quadrantart == 2) {
        BlattII(k, f, s);
    } else {
        BlattI(k, f, s);
    }
}

// Screen and printer: units per millimetre so that the dial fits the height.
double Massstab(const Konfig& k, const Zeichenflaeche& f) {
    if (f.IstDrucker()) {
        return 10;
    }
    // Worked: a height of 820 gives u = round(4) = 4. A 200 mm dial needs 800 > 738, so u becomes
    // 4·738/800 = 3.69 and the dial fills 90% of the height.
    double u = std::max(1.0, std::round(f.Hoehe() / 205));
    // The diameter as given, or the rim's when a gnomon set apart from it makes the dial larger.
    const double rand =
        k.Quadrantart == 2 ? habermel::RandII(k) : habermel::TabellenBilden(k, k.HabermelZeiger).b[36];
    // Endlich keeps a non-finite diameter or rim out of the scale, and the floor of 1 keeps d
    // positive for the division below.
    const double d = std::max({1.0, Endlich(k.Scheibendurchmesser), Endlich(2 * (rand + kRandbreite))});
    if (d * u > 0.9 * f.Hoehe()) {
        u *= 0.9 * f.Hoehe() / (d * u);
    }
    return u;
}

// True when the dial cannot be built at this site, after the message has been shown.
bool Gehindert(const Konfig& k, Rueckfragen& rueckfragen) {
    const habermel::Hindernis h = habermel::Pruefen(k);
    if (h != habermel::Hindernis::Keins) {
        rueckfragen.Hinweis(Titel::Achtung, habermel::Meldung(h, k), Symbol::Frage);
    }
    return h != habermel::Hindernis::Keins;
}

// The gnomon foot F on the plot page (plotter units, y down).
Punkt PlotFuss(const Konfig& k) {
    // Dial II puts its centre at 60% of the width and half the height: (9840, 5740).
    if (k.Quadrantart == 2) {
        return {0.6 * kPlotBreite, kPlotHoehe / 2};
    }
    // The equinox circle centred on the page height.
    const habermel::Tabellen t = habermel::TabellenBilden(k, k.HabermelZeiger * 40);
    return {std::round(0.6 * kPlotBreite), kPlotHoehe / 2 - (t.b[18] - t.b[0])};
}

} // namespace

void HabermelZeichnen(const Konfig& k, Zeichenflaeche& f, Rueckfragen& rueckfragen) {
    const bool druck = f.IstDrucker();
    Seite s;
    s.m = druck ? 30 : 0;
    s.schrift = druck ? 30 : 15;
    s.titel = druck ? 50 : 20;
    // The frame is drawn before the site check, so a blocked site still shows it.
    f.SetzeStift({k.Stiftfarben[4], 1, Linienart::Voll});
    f.SetzePinsel({kWeiss, Fuellart::Leer});
    f.Rechteck({s.m, s.m}, {f.Breite() - 1, f.Hoehe() - 1});
    if (Gehindert(k, rueckfragen)) {
        return;
    }
    s.u = Massstab(k, f);
    const double w = f.Breite() - s.m;
    const double h = f.Hoehe() - s.m;
    if (k.Quadrantart == 2) {
        s.f = {s.m + 0.6 * w, s.m + h / 2};
    } else {
        // The summer circle centred on the drawing height.
        const habermel::Tabellen t = habermel::TabellenBilden(k, k.HabermelZeiger * s.u);
        // The tables are built in surface units. The foot sits right of the middle by a fifth of
        // the summer circle's radius and is raised by b[36] − b[0].
        s.f = {w / 2 + t.b[36] / 5, h / 2 - (t.b[36] - t.b[0])};
    }
    Blatt(k, f, s);
}

bool HabermelPlot(const Konfig& k, HpglStrom& strom, Rueckfragen& rueckfragen) {
    const double e = strom.Einheitsfaktor();
    const std::string w = HpglZahl(kFensterBreite * e);
    const std::string h = HpglZahl(kFensterHoehe * e);
    // Initialises the plotter, sets the window to kFensterBreite × kFensterHoehe times the unit
    // factor and selects pen 4.
    strom.Schreiben("IN;VS 1;PA;IW 0 0 " + w + " " + h + ";PU 0 0;EA " + w + " " + h + ";;SP 4;PU 0 0;");
    const bool da = !Gehindert(k, rueckfragen);
    {
        HpglFlaeche f(strom, kPlotBreite, kPlotHoehe);
        if (da) {
            Seite s;
            // 40 units per millimetre is the HPGL plotter unit of 0.025 mm; the text heights come
            // to 108 and 160 units.
            s.u = 40;
            s.schrift = 0.27 * 400;
            s.titel = 0.4 * 400;
            s.hpgl = &f;
            s.einheit = e;
            s.f = PlotFuss(k);
            Blatt(k, f, s);
        }
        // Written in both cases, so the stream ends with the window reset and initialisation even
        // at a blocked site.
        f.Roh(";IW;IN;");
    }
    return da;
}

bool HabermelPunkte(const Konfig& k, Punktliste& liste, Rueckfragen& rueckfragen) {
    if (Gehindert(k, rueckfragen)) {
        return false;
    }
    // The sheet inside the plot file's frame, around F as the plot file places it.
    const Punkt f = PlotFuss(k);
    // IW counts y upward, so the window's top edge at 11038 lies 11480 − 11038 = 442 down from the
    // page top.
    const double unten = kPlotHoehe - kFensterHoehe;
    // Worked for dial II with F = (9840, 5740): x runs from −246 to 157.925 mm and y from −143.5
    // to 132.45 mm.
    liste.Blatt(-f.x / 40, (f.y - kPlotHoehe) / 40, (kFensterBreite - f.x) / 40, (f.y - unten) / 40);
    std::vector<Stundenkurve> kurven;
    if (k.Quadrantart == 2) {
        const double rand = habermel::RandII(k);
        kurven = habermel::KurvenII(k, rand);
        // Each date line of dial II ends on the rim at its angle; that end is the listed point.
        for (const int theta : Datumswinkel(k)) {
            const Punkt p = Polar(rand, theta);
            const double delta = DeklinationDerLaenge(theta, k.Ekliptikschiefe);
            liste.Hinzufuegen(
                {"date", Str(delta, 1, 3), habermel::TagDerLaenge(k, theta), delta, {}, p.x, p.y});
        }
    } else {
        const habermel::Tabellen t = habermel::TabellenBilden(k, k.HabermelZeiger);
        kurven = habermel::KurvenI(k, t);
        for (const int c : habermel::Datumszeilen(k)) {
            const auto n = static_cast<std::size_t>(c);
            const std::string text = Str(t.s[n], 1, 3);
            // (0, d0) and (0, −d[n]) lie d0 + d[n] = 2·b[n] apart, the ends of the circle's
            // diameter. By intersecting chords, the circle crosses the foot level at
            // ±sqrt(d0·d[n]); max guards a negative product.
            const double fuss = std::sqrt(std::max(0.0, t.d[0] * t.d[n]));
            for (const Punkt p : {Punkt{-fuss, 0}, Punkt{0, -t.d[n]}, Punkt{fuss, 0}}) {
                liste.Hinzufuegen({"date", text, {}, t.s[n], {}, p.x, p.y});
            }
        }
    }
    for (const Stundenkurve& kurve : kurven) {
        const std::string text = Zeitbeschriftung(kurve.zeit);
        for (const auto& zug : kurve.zuege) {
            for (const auto& p : zug) {
                // Each point of every stroke is listed with the day and declination it was traced
                // for and the curve's time.
                liste.Hinzufuegen({"hour", text, p.tag, p.deklination, kurve.zeit, p.p.x, p.p.y});
            }
        }
    }
    return true;
}

} // namespace umbrix
