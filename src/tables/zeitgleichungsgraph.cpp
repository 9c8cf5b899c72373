/*
 * Draws the equation of time over one year onto a Zeichenflaeche: either the screen or printer
 * rectangle of ZeitgleichungsGraph or the HP-GL stream of ZeitgleichungsPlot. Each entry point
 * fills a Graphmass with its own scales (day width, minute height, tick and font sizes, origin,
 * zero line) and hands it to Zeichnen. Zeichnen draws texts, grid, ticks, axes and month names,
 * and last the curve from ZeitgleichungsKurve. With the longitude correction, the whole minutes
 * are added to the axis labels rather than to the curve, so the curve stays inside the ±17 minute
 * grid. Only the remainder below one minute moves the curve.
 */
#include "tables/zeitgleichungsgraph.h"

#include "astro/zeitbasis.h"
#include "dials/hpgl_flaeche.h"
#include "lang/monate.h"
#include "lang/texttabellen.h"
#include "lang/zahltext.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace umbrix {

namespace {

// Where the graph lies on its surface (y downwards).
struct Graphmass {
    double ursprung = 0; ///< x of day 1
    double nulllinie = 0;
    double tag = 1;    ///< width of a day
    double minute = 1; ///< height of a minute
    double strich = 1; ///< tick unit
    double schrift = 13;
    double monatsschrift = 13;
    double grauschrift = 13;
    Punkt text;
    // Multiplies both the curve values and the whole-minute offset in the labels, so a mirrored
    // plot flips them together.
    double vorzeichen = 1; ///< -1 mirrored: mean minus apparent time
    // Selects the plot-file heading instead of the screen and printer texts.
    bool plot = false;
};

std::string T(int zeile, int sprache) {
    return std::string(Texttabelle(zeile, sprache));
}

// The pen number picks the colour from k.Stiftfarben and must be a valid index there; on HP-GL it
// also selects the plotter pen.
void Stift(Zeichenflaeche& f, HpglFlaeche* hpgl, const Konfig& k, int n, int breite) {
    if (hpgl != nullptr) {
        hpgl->Stiftnummer(n);
    }
    f.SetzeStift({k.Stiftfarben[static_cast<std::size_t>(n)], breite, Linienart::Voll});
}

// The Julian day difference of two New Years gives 365 or 366.
int Tage(int jahr) {
    return static_cast<int>(JulianischerTag(1, 1, jahr + 1) - JulianischerTag(1, 1, jahr));
}

// x of the start of day `n` of the year.
double X(const Graphmass& m, double n) {
    // X(m, tage + 1) is the right edge, the end of the last day.
    return m.ursprung + (n - 1) * m.tag;
}

// y grows downwards, so positive minutes are drawn above the zero line.
double Y(const Graphmass& m, double minuten) {
    return m.nulllinie - minuten * m.minute;
}

void Zeichnen(Zeichenflaeche& f, HpglFlaeche* hpgl, const Konfig& k, const Graphmass& m, bool korrektur) {
    const int sp = k.Sprache;
    const Zeitgleichungskurve kurve = ZeitgleichungsKurve(k, korrektur);
    const int e = kurve.ganzeMinuten;
    const int tage = Tage(k.Jahr);
    const double links = X(m, 1);
    const double rechts = X(m, tage + 1);
    const int breite = std::max(1, k.Linienbreite);

    // Texts.
    Stift(f, hpgl, k, 1, 1);
    Schrift schrift{"Arial", m.schrift, kSchriftNormal, kSchwarz};
    f.SetzeSchrift(schrift);
    if (!m.plot) {
        f.Text(m.text, T(korrektur ? 164 : 165, sp));
        if (!korrektur) {
            f.SetzeSchrift({"Arial", m.grauschrift, kSchriftFett, Farbe{128, 128, 128}});
            // Grey captions at day 41, near +15.5 and -12.5 minutes; these appear only without
            // correction.
            f.Text({links + 40 * m.tag, Y(m, 15.5)}, T(166, sp));
            f.Text({links + 40 * m.tag, Y(m, -12.5)}, T(167, sp));
            f.SetzeSchrift(schrift);
        }
    } else {
        // The heading of the plot file.
        const std::string jahr = T(60, sp) + std::to_string(k.Jahr);
        const std::string zweite = "[" + jahr + T(168, sp) + Str(k.Laenge, 5, 2) + T(105, sp) + "]";
        std::string erste;
        if (m.vorzeichen > 0) {
            // The year is appended only in the uncorrected case; the corrected heading instead
            // gets a second line with year and longitude.
            erste = korrektur ? T(164, sp) : T(169, sp) + jahr;
        } else {
            erste = korrektur ? T(171, sp) : T(170, sp) + jahr;
        }
        f.Text(m.text, erste);
        if (korrektur) {
            f.Text({m.text.x, m.text.y + 1.6 * m.schrift}, zweite);
        }
    }

    // Month lines and full minute lines in pen 8.
    Stift(f, hpgl, k, 8, 1);
    for (int monat = 2; monat <= 13; ++monat) {
        // Month 13 stands for the day after the year's end and closes the grid on the right.
        const double n = monat == 13 ? tage + 1 : TagImJahr(k.Jahr, monat, 1);
        f.Linie({X(m, n), Y(m, 17)}, {X(m, n), Y(m, -17)});
    }
    for (int minute = -17; minute <= 17; ++minute) {
        // Full lines at -17, -15, -10, -5, 0, 5, 10, 15 and 17 minutes.
        if (minute % 5 == 0 || std::abs(minute) == 17) {
            f.Linie({links, Y(m, minute)}, {rechts, Y(m, minute)});
        }
    }
    // Minute ticks and labels (the displayed value: the line's minute plus the whole correction).
    Stift(f, hpgl, k, 1, 1);
    f.SetzeSchrift(schrift);
    for (int minute = -17; minute <= 17; ++minute) {
        const bool voll = minute % 5 == 0 || std::abs(minute) == 17;
        if (!voll) {
            f.Linie({links, Y(m, minute)}, {links + m.strich, Y(m, minute)});
            continue;
        }
        // Example: with e = 3, the line at minute 5 is labelled 8, or 2 when mirrored.
        const std::string zahl = std::to_string(static_cast<int>(minute + m.vorzeichen * e));
        const Textmass t = f.Textausdehnung(zahl);
        // Right-aligned 0.8 tick units left of the axis and centred on its line.
        f.Text({links - t.breite - 0.8 * m.strich, Y(m, minute) - t.hoehe / 2}, zahl);
    }
    // Axes.
    Stift(f, hpgl, k, 1, 2);
    f.Linie({links, Y(m, 0)}, {rechts, Y(m, 0)});
    f.Linie({links, Y(m, 17)}, {links, Y(m, -17)});
    // Month names at day 5, below the zero line; day ticks.
    f.SetzeSchrift({"Arial", m.monatsschrift, kSchriftNormal, kSchwarz});
    Stift(f, hpgl, k, 1, 1);
    for (int monat = 1; monat <= 12; ++monat) {
        const double anfang = TagImJahr(k.Jahr, monat, 1);
        // Month names start at day 5 (the first day plus 4); below the zero line there are ticks
        // at days 1, 11 and 21.
        f.Text({X(m, anfang + 4), Y(m, 0) + 1.5 * m.strich}, Monatskuerzel(monat, sp));
        f.Linie({X(m, anfang), Y(m, 0) - 2 * m.strich}, {X(m, anfang), Y(m, 0) + m.strich});
        for (int tag : {10, 20}) {
            f.Linie({X(m, anfang + tag), Y(m, 0) - m.strich}, {X(m, anfang + tag), Y(m, 0)});
        }
    }
    // The curve in pen 3.
    Stift(f, hpgl, k, 3, 2 * breite);
    std::vector<Punkt> punkte;
    punkte.reserve(kurve.punkte.size());
    for (const Punkt& p : kurve.punkte) {
        // p.x counts days from day 1, so links + p.x * tag equals X(m, p.x + 1).
        punkte.push_back({links + p.x * m.tag, Y(m, m.vorzeichen * p.y)});
    }
    f.Polylinie(punkte);
}

} // namespace

// Multiplying by 4 turns degrees into minutes, so zeitgleichung is taken in degrees like rest.
// Example: d = 6.6 gives 26.4, hence 26 whole minutes and rest = 0.1 degree, which shifts the
// curve by 0.4 minutes.
Zeitgleichungskurve ZeitgleichungsKurve(const Konfig& k, bool laengenkorrektur) {
    Zeitgleichungskurve kurve;
    double rest = 0;
    if (laengenkorrektur) {
        const double d = k.Zonenmeridian - k.Laenge;
        kurve.ganzeMinuten = static_cast<int>(std::lround(d * 4));
        rest = d - kurve.ganzeMinuten / 4.0;
    }
    const int tage = Tage(k.Jahr);
    // Days 1, 4, 7, … with the step capped at tage + 1, after which the loop stops. In a 365-day
    // year the points run 1..364 and then 366, 123 points in all.
    for (int tag = 1;; tag = std::min(tag + 3, tage + 1)) {
        // Each point is taken at 12 h zone time on the zone meridian.
        const DeklZgl dz = DeklinationUndZeitgleichung(k.Jahr, Tageswert(tag, 12, k.Zonenmeridian));
        kurve.punkte.push_back({static_cast<double>(tag - 1), (dz.zeitgleichung + rest) * 4});
        if (tag == tage + 1) {
            break;
        }
    }
    return kurve;
}

void ZeitgleichungsGraph(Zeichenflaeche& f, const Konfig& k, double x0, double y0, double breite,
                         double hoehe, bool laengenkorrektur) {
    Graphmass m;
    if (f.IstDrucker()) {
        m.nulllinie = y0 + std::round(0.5 * hoehe);
        // The printer fits 375 day widths into the width minus 100 and uses fixed font sizes.
        m.tag = (breite - 100) / 375;
        m.minute = 30;
        m.strich = 3 * m.tag;
        m.schrift = 50;
        m.monatsschrift = 45;
        m.grauschrift = 70;
        m.text = {x0 + 300, y0 + 30};
    } else {
        m.nulllinie = y0 + std::round(0.45 * hoehe);
        m.tag = std::round(breite / 192 * 180) / 365;
        m.minute = std::floor(hoehe / 9) / 5;
        m.strich = std::floor(hoehe / 67);
        m.schrift = 18;
        m.monatsschrift = PunkteInPixel(10);
        m.grauschrift = 22;
        m.text = {x0 + 60, y0 + hoehe - 30};
    }
    // The origin rule is the same for screen and printer; only the day width differs.
    m.ursprung = x0 + std::round(breite / 190 * 8) + 12;
    // A white filled, black-bordered background; the empty brush afterwards keeps later shapes
    // unfilled.
    f.SetzePinsel({kWeiss, Fuellart::Voll});
    f.SetzeStift({kSchwarz, 1, Linienart::Voll});
    f.Rechteck({x0, y0}, {x0 + breite, y0 + hoehe});
    f.SetzePinsel({kWeiss, Fuellart::Leer});
    // Without an HpglFlaeche, Stift only sets colours.
    Zeichnen(f, nullptr, k, m, laengenkorrektur);
}

void ZeitgleichungsPlot(HpglStrom& strom, const Konfig& k, bool laengenkorrektur, bool gespiegelt,
                        double yFaktor) {
    // Drawing units of 0.1 mm, four plotter units each: the graph at (100, 100), 2000 x 1500.
    constexpr double e = 4;
    const double y = std::clamp(yFaktor, 0.05, 20.0);
    // The page grows with yFaktor above 1; below 1 it keeps the 1500-unit graph height.
    const double hoehe = (100 + 1500 * std::max(1.0, y) + 200) * e;
    HpglFlaeche f(strom, (100 + 2000 + 200) * e, hoehe);
    strom.Schreiben("IN;SP 8;");
    Graphmass m;
    m.plot = true;
    m.vorzeichen = gespiegelt ? -1 : 1;
    m.ursprung = (100 + std::round(2000.0 / 190 * 8) - 2) * e;
    m.nulllinie = hoehe - (100 + 1500 * std::max(1.0, y) / 2) * e;
    m.tag = 5 * e;
    // 150 drawing units per five minutes, times yFaktor: with 1 that is 30 units, or 120 plotter
    // units, per minute.
    m.minute = y * 150 / 5 * e;
    m.strich = 15 * e;
    m.schrift = 2.4 * kPlotterEinheitenProMm;
    m.monatsschrift = 3.3 * kPlotterEinheitenProMm;
    // The heading sits above the +17 minute line, three font heights higher.
    m.text = {m.ursprung + 200 * e, m.nulllinie - (17 * m.minute) - 3 * m.schrift};
    // The same object serves as surface and as HpglFlaeche, so pen numbers are written to the
    // stream.
    Zeichnen(f, &f, k, m, laengenkorrektur);
    // Called before the closing commands are written.
    f.Leeren();
    strom.Schreiben(";PU;SP0;IN;");
}

} // namespace umbrix
