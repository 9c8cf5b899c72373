/*
 * Drawing helpers shared by both Habermel dials. Each works on one Zeichenflaeche and, when the
 * Seite carries hpgl, also writes plotter commands. They cover pen choice, circles the plotter
 * draws itself, the plotter's input window, the text block and gnomon symbol, and the zodiac
 * legend. Labels come in German or English through T. Datumswinkel and Polar give dial II's date
 * lines and the points on them.
 */
#include "dials/quadrant/habermel_blatt.h"

#include "dials/quadrant/tierkreislegende.h"
#include "lang/zahltext.h"

#include <algorithm>
#include <cmath>

namespace umbrix::habermel {

namespace {

std::string Zeitsystem(const Konfig& k) {
    const int sp = k.Sprache;
    // Zone time takes precedence over MitZeitgleichung; the leading spaces belong to the texts as
    // shown.
    if (k.Zonenzeit) {
        return T(sp, " WOZ am Zonenmeridian", " Apparent Time at zone meridian");
    }
    return k.MitZeitgleichung ? T(sp, "Mittlere Ortszeit", "Local Mean Time")
                              : T(sp, " Wahre Ortszeit", " Local Apparent Time");
}

std::string Zeigertext(const Konfig& k) {
    return std::string(T(k.Sprache, "Zeigerlänge = ", "Gnomon height = ")) +
           Str(Endlich(k.HabermelZeiger), 5, 1) + " mm";
}

} // namespace

const char* T(int sprache, const char* de, const char* en) {
    // Only language 2 gives English; every other value gives German.
    return sprache == 2 ? en : de;
}

double Endlich(double x) {
    return std::isfinite(x) ? x : 0;
}

void Stift(const Konfig& k, Zeichenflaeche& f, const Seite& s, int stift, int breite) {
    // The pen number goes to the plotter first, then the same colour entry to the surface for
    // lines and text, with a width of at least 1. `stift` must index Stiftfarben.
    if (s.hpgl != nullptr) {
        s.hpgl->Stiftnummer(stift);
    }
    const Farbe farbe = k.Stiftfarben[static_cast<std::size_t>(stift)];
    f.SetzeStift({farbe, std::max(1, breite), Linienart::Voll});
    f.SetzeSchriftfarbe(farbe);
}

void Kreis(Zeichenflaeche& f, const Seite& s, Punkt mitte, double r) {
    // !(r > 0) also catches NaN, so zero, negative, NaN and infinite radii draw nothing.
    if (!(r > 0) || !std::isfinite(r)) {
        return;
    }
    if (s.hpgl != nullptr) {
        // HPGL's y runs up, so the page y is flipped against kPlotHoehe before scaling. CI's 0.2
        // is its chord angle in degrees, and the return leaves the surface untouched.
        s.hpgl->Roh(";PU " + HpglZahl(mitte.x * s.einheit) + " " +
                    HpglZahl((kPlotHoehe - mitte.y) * s.einheit) + ";CI " + HpglZahl(r * s.einheit) + ",0.2");
        return;
    }
    // An empty brush keeps the circle from covering what lies inside it.
    f.SetzePinsel({kWeiss, Fuellart::Leer});
    f.Ellipse({mitte.x - r, mitte.y - r}, {mitte.x + r, mitte.y + r});
}

void Fenster(const Seite& s, double hoehe) {
    if (s.hpgl != nullptr) {
        // Clips all later plotter output to the band from the bottom edge up to `hoehe`; the
        // screen has no such window.
        s.hpgl->Roh(";IW 0 0 " + HpglZahl(kFensterBreite * s.einheit) + " " + HpglZahl(hoehe * s.einheit));
    }
}

void Texte(const Konfig& k, Zeichenflaeche& f, const Seite& s) {
    const int sp = k.Sprache;
    Stift(k, f, s, 4, 1);
    const bool zwei = k.Quadrantart == 2;
    const std::string titel =
        zwei ? T(sp, "vertikale Habermel-Sonnenuhr II", "Vertical Altitude Dial (Habermel II)")
             : T(sp, "vertikale Habermel-Sonnenuhr I", "Vertical Habermel-Sundial I");
    // On the plot the title starts at (820, 918.4) page units.
    const Punkt start = s.hpgl != nullptr ? Punkt{kPlotBreite / 20, 0.08 * kPlotHoehe}
                                          : Punkt{s.m + 2 * s.schrift, s.m + s.schrift};
    f.SetzeSchrift({"Arial", s.titel, kSchriftFett, k.Stiftfarben[4]});
    f.Text(start, titel);
    const std::vector<std::string> zeilen{Zeitsystem(k),
                                          std::string(T(sp, "Geogr. Breite = ", "Latitude = ")) +
                                              Str(Endlich(k.Breite), 6, 2) + T(sp, " Grad", " deg") +
                                              T(sp, ", Geogr. Länge = ", ", Longitude = ") +
                                              Str(Endlich(k.Laenge), 6, 2) + T(sp, " Grad", " deg"),
                                          Zeigertext(k),
                                          std::string(T(sp, "Durchmesser =", "Diameter =")) +
                                              Str(Endlich(k.Scheibendurchmesser), 5, 1) + " mm"};
    f.SetzeSchrift({"Arial", s.schrift, kSchriftFett, k.Stiftfarben[4]});
    // This table holds one offset per text line, four in all, so a fifth line in `zeilen` would
    // read past it.
    static constexpr double kPlotAbstand[] = {200, 360, 540, 710};
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        // On screen, line i sits (1.8 + i) font heights below; the third line, for example, sits
        // 3.8 below.
        const double dy = s.hpgl != nullptr ? kPlotAbstand[i] : (1.8 + static_cast<double>(i)) * s.schrift;
        f.Text({start.x, start.y + s.titel * 0.2 + dy}, zeilen[i]);
    }
    // The gnomon drawn to scale twice, upright and lying, 7 mm from the left and 5 mm from the bottom.
    const double l = Endlich(k.HabermelZeiger) * s.u;
    const double tick = 3 * s.u;
    const Punkt ecke{s.m + 7 * s.u, f.Hoehe() - 5 * s.u};
    f.Linie(ecke, {ecke.x, ecke.y - l});
    f.Linie({ecke.x, ecke.y - l}, {ecke.x + tick, ecke.y - l});
    f.Linie(ecke, {ecke.x + l, ecke.y});
    f.Linie({ecke.x + l, ecke.y}, {ecke.x + l, ecke.y - tick});
    f.SetzeSchrift({"Arial", s.schrift, kSchriftNormal, k.Stiftfarben[4]});
    f.Text({ecke.x + tick + s.schrift / 2, ecke.y - tick - 1.5 * s.schrift}, Zeigertext(k));
}

double Legende(const Konfig& k, Zeichenflaeche& f, const Seite& s) {
    Stift(k, f, s, 4, 1);
    const bool plot = s.hpgl != nullptr;
    const double h = plot ? 0.3 * 400 : 0.8 * s.schrift;
    // On the plot the legend uses 120-unit letters and starts 1100 units below the title, at y
    // 2018.4.
    const Punkt oben = plot ? Punkt{kPlotBreite / 20, 0.08 * kPlotHoehe + 1100}
                            : Punkt{s.m + 2 * s.schrift, s.m + 7.5 * s.schrift};
    Legendenmass mass;
    if (plot) {
        mass.zeilenabstand = 1.6; // the plotter's letters stand taller in their cells
    }
    Tierkreislegende(k, f, oben, h, mass);
    // Worked for the plot: 2018.4 + 2·1.6·12·120 + 120 = 6746.4.
    return oben.y + 2 * mass.zeilenabstand * 12 * h + h;
}

std::string Stundenzahl(int stunde) {
    // From 13 the hour wraps: 15 gives "3", while 12 stays "12".
    return std::to_string(stunde > 12 ? stunde % 12 : stunde);
}

void Zahl(Zeichenflaeche& f, Punkt p, double richtung, double abstand, const std::string& text, double hoehe,
          double winkel) {
    // The sine is subtracted because surface y runs down while `richtung` counts
    // counter-clockwise.
    f.TextGedreht({p.x + std::cos(richtung) * abstand, p.y - std::sin(richtung) * abstand}, text,
                  kSchriftFett, hoehe, winkel);
}

std::vector<int> Datumswinkel(const Konfig& k) {
    std::vector<int> winkel;
    // Angles come out ascending: 12 without a choice, 24 with '1' and 36 with '2'. 360 never
    // appears, since 0 stands for it.
    for (int i = 0; i < 12; ++i) {
        winkel.push_back(30 * i);
        if (k.Datumslinienwahl == '1') {
            winkel.push_back(30 * i + 15);
        }
        if (k.Datumslinienwahl == '2') {
            winkel.push_back(30 * i + 10);
            winkel.push_back(30 * i + 20);
        }
    }
    return winkel;
}

Punkt Polar(double r, double theta) {
    // The result uses y up; the degrees are turned into radians through kRad.
    return {r * std::cos(theta * kRad), r * std::sin(theta * kRad)};
}

} // namespace umbrix::habermel
