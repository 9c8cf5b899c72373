/*
 * Puts the quadrant dial on three outputs: a screen or printer sheet, an HPGL plot file (calendar
 * or declination scale, or Gunter's), and a point list. Each output first traces the lines with
 * quadrant::Verfolgen for the radius from Groesse and a list of hours. It then hands them to
 * Quadrantbild with a Lage that fixes the apex, the device units per millimetre and the mirroring.
 * The plot file splits the hours into a forenoon and an afternoon quarter when they lie on both
 * sides of noon, and the point list reuses that split so each hour's points are placed against the
 * page of the quarter that draws it. The helpers build the shared headings in German or, for
 * Sprache 2, English.
 */
#include "dials/quadrant/quadrant.h"

#include "dials/hpgl_flaeche.h"
#include "dials/quadrant/quadrant_bild.h"
#include "dials/quadrant/quadrant_linien.h"
#include "dials/quadrant/tierkreislegende.h"
#include "lang/zahltext.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace umbrix {

namespace {

using quadrant::Linien;

// Any value other than 2 selects the German text.
const char* T(int sprache, const char* de, const char* en) {
    return sprache == 2 ? en : de;
}

// Keeps a NaN or infinite latitude or longitude out of the heading by printing the replacement
// value instead.
double Endlich(double x, double ersatz) {
    return std::isfinite(x) ? x : ersatz;
}

// The quadrant radius in millimetres, held to 80..200 whatever the setting; every output uses this
// value, so screen, plot and point list agree.
double Groesse(const Konfig& k) {
    return std::clamp(k.QuadrantGroesse, 80, 200);
}

// The Gunter scale (Datumsskala 2) has its own fixed title in both languages.
std::string Ueberschrift(const Konfig& k) {
    return k.Datumsskala == 2 ? "Gunter - Quadrant"
                              : T(k.Sprache, "QUADRANT - SONNENUHR", "QUADRANT SUNDIAL");
}

std::string Ortszeile(const Konfig& k) {
    const int sp = k.Sprache;
    return std::string(T(sp, "Geogr. Breite = ", "Latitude = ")) + Str(Endlich(k.Breite, 0), 6, 2) +
           T(sp, " Grad", " deg") + T(sp, ", Geogr. Länge = ", ", Longitude = ") +
           Str(Endlich(k.Laenge, 0), 6, 2) + T(sp, " Grad", " deg");
}

// Temporal hours take precedence over the time system. Gunter's quadrant ignores the temporal,
// zone-time and equation-of-time switches and always reports local apparent time without equation
// of time.
std::string Zeitzeile(const Konfig& k) {
    const int sp = k.Sprache;
    std::string z = T(sp, "Stundenlinien zeigen ", "Hour lines show ");
    if (k.HoehenTemporallinien && k.Datumsskala != 2) {
        return z + T(sp, " Temporalstunden", " Temporal Hours");
    }
    z += k.Zonenzeit && k.Datumsskala != 2
             ? T(sp, " WOZ am Zonenmeridian", " Apparent Time of the Zone Meridian")
             : T(sp, " Wahre Ortszeit", " Local Apparent Time");
    const bool zgl = k.QuadrantZeitgleichung && k.Datumsskala != 2;
    return z + " " + (zgl ? T(sp, "mit Zeitgl.", "with EoT") : T(sp, "ohne Zeitgl.", "without EoT"));
}

std::string TemporalHinweis(int sp) {
    return T(sp, "Temporalstunden von 0 - 6 (= Mittag) ", "Temporal hours from 0 to 6 (= noon ) ");
}

// Drawn instead of the dial when the trace reports keineUhr; the sheet then keeps only its frame,
// this message and the title.
void KeineUhr(const Konfig& k, Zeichenflaeche& f, double fh) {
    const int sp = k.Sprache;
    const double w = f.Breite();
    const double h = f.Hoehe();
    f.SetzeSchrift({"Arial", fh, kSchriftNormal, k.Stiftfarben[4]});
    f.Text({w / 10, h / 2 - 1.5 * fh}, T(sp, "Temporalstunden sind in dieser geogr. Breite nicht möglich!",
                                         "Temporal hours are not possible in this latitude!"));
    f.Text({w / 6, h / 2}, T(sp, "Die Sonnenuhr wird deshalb nicht konstruiert.",
                             "Therefore the sundial is not constructed."));
    f.SetzeSchrift({"Arial", 1.5 * fh, kSchriftNormal, k.Stiftfarben[4]});
    f.Text({w / 2, h / 5}, Ueberschrift(k));
}

// The zodiac legend of a plot page in two columns of six signs below the quadrants.
void Plotlegende(const Konfig& k, Zeichenflaeche& f, double y) {
    // The first call ends at sign 6 and the second covers 7..12; the columns stand at x 460 and
    // 3400 plotter units, with text size 100.
    Legendenmass mass;
    mass.zeilenabstand = 1.3;
    mass.letztes = 6;
    Tierkreislegende(k, f, {460, y}, 100, mass);
    mass.erstes = 7;
    mass.letztes = 12;
    Tierkreislegende(k, f, {3400, y}, 100, mass);
}

} // namespace

void QuadrantZeichnen(const Konfig& k, Zeichenflaeche& f) {
    const bool druck = f.IstDrucker();
    const double R = Groesse(k);
    const double rand = druck ? 50 : 0;
    const double W = f.Breite();
    const double H = f.Hoehe();
    // Device units per millimetre: a printer uses 10, while the screen scales so that 210 mm fill
    // the height; e.g. H = 630 gives u = 3 for any R.
    const double rd = druck ? 10 * R : R * H / 210;
    const double u = rd / R;
    const double fh = druck ? 35 : 14;
    f.SetzePinsel({kWeiss, Fuellart::Leer});
    f.SetzeStift({k.Stiftfarben[1], 1, Linienart::Voll});
    f.Rechteck({rand + 1, rand + 1}, {W - rand - 1, H - rand - 1});
    // All hours go in one quarter, and the trace decides whether the dial exists before anything
    // but the frame is drawn.
    const Linien lin = quadrant::Verfolgen(k, R, quadrant::Stunden(k));
    if (lin.keineUhr) {
        KeineUhr(k, f, fh);
        return;
    }
    quadrant::Lage lage;
    lage.u = u;
    lage.schrift = fh;
    // The apex stands 14 font heights in from the margin, leaving room for the labels left of the
    // vertical edge. The quadrant is centred vertically but never comes closer than 10 units to
    // the margin.
    lage.o = {14 * fh + rand, std::max(std::round((H - rd) / 2) + rand, rand + 10)};
    quadrant::Quadrantbild(k, f, lin, lage, nullptr);

    const int sp = k.Sprache;
    f.SetzeSchrift({"Arial", druck ? 80.0 : 18.0, kSchriftFett, k.Stiftfarben[4]});
    const double x = 3 * fh + W / 2 + rand;
    f.Text({x, H - 22 * u}, Ueberschrift(k));
    const double zh = druck ? 30 : 12;
    f.SetzeSchrift({"Arial", zh, kSchriftNormal, k.Stiftfarben[4]});
    const double y = H - 17 * u + 2 * zh;
    f.Text({x, y}, Ortszeile(k));
    f.Text({x, y + 1.5 * zh}, Zeitzeile(k));
    // The temporal-hour note and, for the declination scale (skala 1), the zodiac legend go into
    // the margin corner at the origin.
    if (lin.temporal) {
        f.Text({rand + fh, rand + fh}, TemporalHinweis(sp));
    }
    if (lin.skala == 1) {
        Tierkreislegende(k, f, {rand + fh, rand + 2 * fh}, druck ? 30.0 : 12.0);
    }
}

namespace {

// The apex of every quarter on the plot page lies this far below the page's top edge (plotter units);
// the Gunter quadrant's apex stands this far from its left edge.
constexpr double kPlotApex = 1300;
constexpr double kGunterApex = 3000;

// One quarter of the plot page: its hours, where its apex stands and whether it opens to the left.
struct Viertel {
    std::vector<double> stunden;
    double ox = 0;
    bool spiegel = false;
};

// The quarters of the quadrant's plot file: one, or the forenoon and the afternoon side by side.
std::vector<Viertel> PlotViertel(const Konfig& k, double R) {
    // Hours up to noon (6 for temporal hours, 12 otherwise) go to the forenoon and the rest to the
    // afternoon; noon itself stays with the forenoon.
    const std::vector<double> alle = quadrant::Stunden(k);
    const double mittag = k.HoehenTemporallinien ? 6 : 12;
    std::vector<double> vor;
    std::vector<double> nach;
    for (const double t : alle) {
        (t <= mittag ? vor : nach).push_back(t);
    }
    // The page is split only when both halves have hours; otherwise one quarter holds every hour,
    // with its apex at x 1300.
    const bool geteilt = !vor.empty() && !nach.empty() && !(vor.size() == 1 && nach.empty());
    if (!geteilt) {
        return {{alle, 1300, false}};
    }
    // Example: R = 150 gives rd = 6000, so the forenoon apex lies at 2150 and its arc ends at
    // 8150, leaving 1450 units before the afternoon apex at 9600. For R above 171.25 the forenoon
    // apex stays at 1300.
    const double rd = 40 * R;
    const bool spiegel = k.QuadrantGespiegelt;
    // Mirrored, the two vertical edges stand back to back with their labels between them.
    return {{vor, spiegel ? 7500 : std::max(1300.0, 8150 - rd), spiegel},
            {nach, spiegel ? 9000.0 : 8400.0 + 1200, false}};
}

// The page of the plot file in the millimetres of the quarter `v` (x along the sighting edge, y down
// the other edge from the apex).
void ViertelBlatt(const Viertel& v, double oy, Punktliste& liste) {
    // Plot page in plotter units at 40 per mm, the scale the plot's Lage uses; dividing by 40
    // turns the page edges into millimetres from the apex.
    constexpr double b = 16400;
    constexpr double h = 11480;
    // On a mirrored quarter x grows leftwards, so the page's far edge becomes the lower bound;
    // e.g. an unmirrored ox = 1300 gives x from -32.5 to 377.5 mm.
    const double links = v.spiegel ? (v.ox - b) / 40 : -v.ox / 40;
    const double rechts = v.spiegel ? v.ox / 40 : (b - v.ox) / 40;
    liste.Blatt(links, -oy / 40, rechts, (h - oy) / 40);
}

} // namespace

bool QuadrantPlot(const Konfig& k, HpglStrom& strom) {
    const double e = strom.Einheitsfaktor();
    const auto Z = [&](double v) { return HpglZahl(v * e); };
    // Initialises the plotter, sets pen speed 1 and absolute coordinates.
    strom.Schreiben("IN;VS 1;PA;");
    const double R = Groesse(k);
    {
        // Leeren at the block's end writes the surface's drawing before the plain label commands
        // follow in the stream.
        HpglFlaeche f(strom, 16400, 11480);
        const double rd = 40 * R;
        for (const Viertel& v : PlotViertel(k, R)) {
            const Linien lin = quadrant::Verfolgen(k, R, v.stunden);
            // A quarter whose trace yields no dial is left out; the return value below still
            // reports this case.
            if (lin.keineUhr) {
                continue;
            }
            quadrant::Lage lage;
            lage.u = 40;
            lage.schrift = 128;
            lage.spiegel = v.spiegel;
            lage.o = {v.ox, kPlotApex};
            // The date labels stand beside the vertical edge, outside the quarter.
            const double rechts = v.spiegel ? v.ox + 740 : v.ox + rd + 200;
            // The input window clips each quarter to its own strip: across from its date-label
            // room to 200 units beyond the arc, and 600 units past both ends of the vertical edge.
            // y is flipped as 11480 - y because the window uses the plotter's upward coordinates.
            const double links = v.spiegel ? v.ox - rd - 200 : v.ox - 1200;
            f.Roh(";IW " + Z(links) + " " + Z(11480 - kPlotApex - rd - 600) + " " + Z(rechts) + " " +
                  Z(11480 - kPlotApex + 600) + ";SI 0.24,0.32");
            quadrant::Quadrantbild(k, f, lin, lage, &f);
            // IW without parameters resets the window to the whole page before the next quarter.
            f.Roh(";IW");
        }
        if (k.Datumsskala == 1) {
            f.Stiftnummer(4);
            // The legend stands 300 units below the lower end of the quarters.
            Plotlegende(k, f, 1300 + rd + 300);
        }
        f.Leeren();
    }
    const int sp = k.Sprache;
    // Only a half-year calendar scale gets the date-range lines, which note that each circle also
    // stands for the date of equal declination in the other half-year.
    const bool halb = k.Datumsskala == 0 && !k.GanzjahrQuadrant;
    std::string zeit = Zeitzeile(k);
    std::string zeile1 = zeit;
    std::string zeile2;
    if (halb) {
        zeile1 += k.Zonenzeit ? " 21.6.-21.12., " : ", 21.6.-21.12., ";
        zeile2 = std::string(T(sp, "Datumskreise", "Date circles")) +
                 (k.Zonenzeit ? " 21.12.-21.6., " : ", 21.12.-21.6., ") +
                 T(sp, "Datum gleicher Deklination", "date of equal declination");
    } else if (k.HoehenTemporallinien) {
        zeile2 = TemporalHinweis(sp);
    }
    // These labels are written directly in plotter coordinates, with y counting up from the
    // bottom, so the title sits near the top and the time lines near the bottom. Each LB text ends
    // at kEtx, with umlauts replaced.
    std::string s =
        ";PU " + Z(6180) + " " + Z(10850) + ";SP 4;SI 0.3,0.45;LB " + Umlautfrei(Ueberschrift(k)) + kEtx;
    s += ";PU " + Z(4600) + " " + Z(10500) + ";SI 0.22,0.4;LB" + Umlautfrei(Ortszeile(k)) + kEtx;
    s += ";PU " + Z(460) + " " + Z(1200) + ";LB" + Umlautfrei(zeile1) + kEtx;
    s += ";PU " + Z(460) + " " + Z(1000) + ";LB" + Umlautfrei(zeile2) + kEtx;
    // Puts the pen away and reinitialises so the stream ends in a defined state.
    s += ";SP 0;IN;";
    strom.Schreiben(s);
    // The answer comes from a trace without hours, so it does not depend on which quarters were
    // skipped above.
    return !quadrant::Verfolgen(k, R, {}).keineUhr;
}

bool GunterPlot(const Konfig& k, HpglStrom& strom) {
    const double e = strom.Einheitsfaktor();
    const auto Z = [&](double v) { return HpglZahl(v * e); };
    // Sets the window to the whole page and writes the title before the dial.
    strom.Schreiben("IN;VS 1;PA;IW 0 0 " + Z(16400) + " " + Z(11480) + ";SP 4;PU " + Z(6180) + " " +
                    Z(10850) + ";SI 0.3,0.45;LB Gunter - Quadrant" + kEtx);
    const double R = Groesse(k);
    {
        HpglFlaeche f(strom, 16400, 11480);
        // The traced lines are drawn whatever keineUhr says, and the function reports success in
        // every case.
        const Linien lin = quadrant::Verfolgen(k, R, quadrant::Stunden(k));
        quadrant::Lage lage;
        lage.u = 40;
        lage.schrift = 128;
        lage.o = {kGunterApex, kPlotApex};
        quadrant::Quadrantbild(k, f, lin, lage, &f);
        f.Stiftnummer(4);
        f.SetzeSchrift({"Arial", 100, kSchriftNormal, k.Stiftfarben[4]});
        // Location and time lines stand at x 8000, 400 and 700 units below the quadrant's lower
        // end, beside the legend that starts at 300.
        f.Text({8000, 1300 + 40 * R + 400}, Ortszeile(k));
        f.Text({8000, 1300 + 40 * R + 700}, Zeitzeile(k));
        Plotlegende(k, f, 1300 + 40 * R + 300);
        f.Leeren();
    }
    strom.Schreiben(";IW;IN;");
    return true;
}

bool QuadrantPunkte(const Konfig& k, Punktliste& liste, Rueckfragen& rueckfragen) {
    const double R = Groesse(k);
    const Linien lin = quadrant::Verfolgen(k, R, quadrant::Stunden(k));
    if (lin.keineUhr) {
        rueckfragen.Hinweis(Titel::Fehler,
                            T(k.Sprache, "Temporalstunden sind in dieser geogr. Breite nicht möglich!",
                              "Temporal hours are not possible in this latitude!"),
                            Symbol::Fehler);
        return false;
    }
    // Each hour on the sheet of the quarter that draws it (the Gunter quadrant has one, further right);
    // the scales as the first quarter shows them.
    const std::vector<Viertel> viertel =
        k.Datumsskala == 2 ? std::vector<Viertel>{{{}, kGunterApex, false}} : PlotViertel(k, R);
    // Sets the point list's page to that of the quarter drawing `zeit`. Hours are matched by exact
    // double equality, the last quarter listing the time wins, and a time found in none falls back
    // to the first quarter.
    const auto blatt = [&](double zeit) {
        const Viertel* v = &viertel.front();
        for (const Viertel& w : viertel) {
            if (std::find(w.stunden.begin(), w.stunden.end(), zeit) != w.stunden.end()) {
                v = &w;
            }
        }
        ViertelBlatt(*v, kPlotApex, liste);
    };
    const std::string_view familie = lin.temporal ? "temporal" : "hour";
    for (const quadrant::Kurve& kurve : lin.stunden) {
        blatt(kurve.zeit);
        const std::string text = Zeitbeschriftung(kurve.zeit);
        for (const auto& zug : kurve.zuege) {
            for (const quadrant::Kurvenpunkt& p : zug) {
                liste.Hinzufuegen({familie, text, p.tag, p.deklination, kurve.zeit, p.p.x, p.p.y});
            }
        }
    }
    // NaN equals no hour, so the date circles and azimuth lines below are judged on the first
    // quarter's page.
    blatt(std::nan(""));
    for (const quadrant::Datumskreis& c : lin.kreise) {
        // Circles without a day (tag 0 or less) are labelled by their declination instead of a
        // date.
        const std::string text = c.tag > 0 ? DatumText(c.tag, k.Jahr, k.Sprache) : Str(c.deklination, 1, 3);
        const std::optional<int> tag = c.tag > 0 ? std::optional<int>(c.tag) : std::nullopt;
        // Each circle contributes its two ends: (0, r) on the vertical edge and (r, 0) on the
        // horizontal edge.
        liste.Hinzufuegen({"date", text, tag, c.deklination, {}, 0, c.r});
        liste.Hinzufuegen({"date", text, tag, c.deklination, {}, c.r, 0});
    }
    for (const quadrant::Kurve& kurve : lin.azimute) {
        // Azimuth lines are labelled with their value truncated to an integer and carry no date.
        const std::string text = std::to_string(static_cast<int>(kurve.zeit));
        for (const auto& zug : kurve.zuege) {
            for (const quadrant::Kurvenpunkt& p : zug) {
                liste.Hinzufuegen({"azimuth", text, {}, p.deklination, {}, p.p.x, p.p.y});
            }
        }
    }
    return true;
}

} // namespace umbrix
