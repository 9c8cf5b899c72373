#include "dials/quadrant/habermel.h"

#include "dials/hpgl_flaeche.h"
#include "dials/quadrant/habermel_linien.h"
#include "dials/quadrant/tierkreislegende.h"
#include "dials/ring/ring_texte.h"
#include "lang/zahltext.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace umbrix {

namespace {

using habermel::Stundenkurve;

constexpr double kRad = std::numbers::pi / 180;
constexpr double kPlotBreite = 16400;
constexpr double kPlotHoehe = 11480;
constexpr double kFensterBreite = 16157;
constexpr double kFensterHoehe = 11038;
constexpr double kRandbreite = 7; // mm between the outermost date circle and the rim
constexpr Farbe kMarine{0, 0, 128};

const char* T(int sprache, const char* de, const char* en) {
    return sprache == 2 ? en : de;
}

double Endlich(double x) {
    return std::isfinite(x) ? x : 0;
}

// Where and how large one surface draws.
struct Seite {
    double u = 1; // surface units per millimetre
    double m = 0; // margin at the left and the top
    double schrift = 15;
    double titel = 20;
    Punkt f; // gnomon foot (dial I) or centre (dial II)
    HpglFlaeche* hpgl = nullptr;
    double einheit = 1; // the plot stream's unit factor
    Punkt P(Punkt mm) const { return {f.x + mm.x * u, f.y - mm.y * u}; }
};

void Stift(const Konfig& k, Zeichenflaeche& f, const Seite& s, int stift, int breite) {
    if (s.hpgl != nullptr) {
        s.hpgl->Stiftnummer(stift);
    }
    const Farbe farbe = k.Stiftfarben[static_cast<std::size_t>(stift)];
    f.SetzeStift({farbe, std::max(1, breite), Linienart::Voll});
    f.SetzeSchriftfarbe(farbe);
}

// A full circle: the plotter draws it itself.
void Kreis(Zeichenflaeche& f, const Seite& s, Punkt mitte, double r) {
    if (!(r > 0) || !std::isfinite(r)) {
        return;
    }
    if (s.hpgl != nullptr) {
        s.hpgl->Roh(";PU " + HpglZahl(mitte.x * s.einheit) + " " +
                    HpglZahl((kPlotHoehe - mitte.y) * s.einheit) + ";CI " + HpglZahl(r * s.einheit) + ",0.2");
        return;
    }
    f.SetzePinsel({kWeiss, Fuellart::Leer});
    f.Ellipse({mitte.x - r, mitte.y - r}, {mitte.x + r, mitte.y + r});
}

void Fenster(const Seite& s, double hoehe) {
    if (s.hpgl != nullptr) {
        s.hpgl->Roh(";IW 0 0 " + HpglZahl(kFensterBreite * s.einheit) + " " + HpglZahl(hoehe * s.einheit));
    }
}

std::string Zeitsystem(const Konfig& k) {
    const int sp = k.Sprache;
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

// Title, time system, site, gnomon and diameter at the top left; the gnomon symbol at the lower left.
void Texte(const Konfig& k, Zeichenflaeche& f, const Seite& s) {
    const int sp = k.Sprache;
    Stift(k, f, s, 4, 1);
    const bool zwei = k.Quadrantart == 2;
    const std::string titel =
        zwei ? T(sp, "vertikale Habermel-Sonnenuhr II", "Vertical Altitude Dial (Habermel II)")
             : T(sp, "vertikale Habermel-Sonnenuhr I", "Vertical Habermel-Sundial I");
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
    static constexpr double kPlotAbstand[] = {200, 360, 540, 710};
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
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

// The zodiac legend in the free space at the left; returns the height below it.
double Legende(const Konfig& k, Zeichenflaeche& f, const Seite& s) {
    Stift(k, f, s, 4, 1);
    const bool plot = s.hpgl != nullptr;
    const double h = plot ? 0.3 * 400 : 0.8 * s.schrift;
    const Punkt oben = plot ? Punkt{kPlotBreite / 20, 0.08 * kPlotHoehe + 1100}
                            : Punkt{s.m + 2 * s.schrift, s.m + 7.5 * s.schrift};
    Legendenmass mass;
    if (plot) {
        mass.zeilenabstand = 1.6; // the plotter's letters stand taller in their cells
    }
    Tierkreislegende(k, f, oben, h, mass);
    return oben.y + 2 * mass.zeilenabstand * 12 * h + h;
}

std::string Stundenzahl(int stunde) {
    return std::to_string(stunde > 12 ? stunde % 12 : stunde);
}

// A label turned by `winkel` degrees whose baseline starts `abstand` units from p in that direction.
void Zahl(Zeichenflaeche& f, Punkt p, double richtung, double abstand, const std::string& text, double hoehe,
          double winkel) {
    f.TextGedreht({p.x + std::cos(richtung) * abstand, p.y - std::sin(richtung) * abstand}, text,
                  kSchriftFett, hoehe, winkel);
}

// ---- Dial I --------------------------------------------------------------------------------------

void Stundenzahlen(const Konfig& k, Zeichenflaeche& f, const Seite& s, const Stundenkurve& kurve, double d0) {
    const bool plot = s.hpgl != nullptr;
    const int zeile = plot ? 18 : 36;
    const habermel::Kurvenpunkt* punkt = nullptr;
    for (const auto& zug : kurve.zuege) {
        for (const auto& p : zug) {
            if (p.zeile == zeile && punkt == nullptr) {
                punkt = &p;
            }
        }
    }
    const double w = punkt != nullptr ? std::fabs(punkt->p.y) * s.u : 0;
    if (punkt == nullptr || w <= (plot ? 40 : 1)) {
        return;
    }
    const int stunde = static_cast<int>(std::lround(kurve.zeit));
    const bool zweite = k.MitZeitgleichung && !k.Zonenzeit;
    const int gegen = stunde < 12 ? (24 - stunde) % 12 : 24 - stunde;
    const double q = punkt->p.x * s.u;
    const Punkt p = s.P(punkt->p);
    Stift(k, f, s, 4, 1);
    if (plot) {
        const double a = 2 * std::atan(q / (w + d0 * s.u));
        const double h = 0.27 * 400;
        if (zweite) {
            Stift(k, f, s, 2, 1);
            const bool spaet = stunde > 14;
            Zahl(f, p, a - (spaet ? 0.8 : 1.0), spaet ? 280 : 340, std::to_string(gegen), h, a / kRad);
            Stift(k, f, s, 4, 1);
        }
        Zahl(f, p, a, 180, Stundenzahl(stunde), h, a / kRad);
        return;
    }
    const double a = std::atan(q / (w + d0 * s.u));
    const double winkel = 1.9 * a / kRad;
    const double h = s.schrift;
    const std::string text = Stundenzahl(stunde);
    Zahl(f, p, a - std::numbers::pi / 2, 0.4 * h, text, h, winkel);
    if (zweite) {
        const std::string luecke(stunde < 10 ? 3 : stunde < 18 ? 4 : 5, ' ');
        f.SetzeSchrift({"Arial", h, kSchriftFett, k.Stiftfarben[4]});
        const double weit = f.Textausdehnung(text + luecke).breite;
        const double w2 = (stunde > 17 ? 2.0 : 1.9) * a;
        const Punkt q2{p.x + std::cos(a - std::numbers::pi / 2) * 0.4 * h,
                       p.y - std::sin(a - std::numbers::pi / 2) * 0.4 * h};
        f.SetzeSchriftfarbe(kRot);
        f.SetzeSchrift({"Arial", h, kSchriftFett, kRot});
        Zahl(f, q2, w2, weit, std::to_string(gegen), h, w2 / kRad);
    }
}

void BlattI(const Konfig& k, Zeichenflaeche& f, const Seite& s) {
    const int sp = k.Sprache;
    const habermel::Tabellen t = habermel::TabellenBilden(k, k.HabermelZeiger);
    const int lb = std::max(1, k.Linienbreite);
    const double u = s.u;
    const double d0 = t.d[0];
    const bool plot = s.hpgl != nullptr;

    // Date circles; on the face only their part below the foot level is of use.
    Fenster(s, kPlotHoehe - s.f.y);
    for (const int c : habermel::Datumszeilen(k)) {
        const bool zodiak = c % 6 == 0;
        Stift(k, f, s, zodiak ? 6 : 8, zodiak ? lb + 1 : lb);
        const double r = t.b[static_cast<std::size_t>(c)] * u;
        const Punkt mitte = s.P({0, t.Mitte(c)});
        if (zodiak || plot) {
            Kreis(f, s, mitte, r);
        } else {
            const double beta =
                std::asin(std::clamp(t.Mitte(c) / t.b[static_cast<std::size_t>(c)], -1.0, 1.0)) / kRad;
            f.Bogen({mitte.x - r, mitte.y - r}, {mitte.x + r, mitte.y + r}, 180 + beta, 180 - 2 * beta);
        }
    }
    Fenster(s, kFensterHoehe);

    // Construction lines: rim, meridian, foot level and the foot.
    Stift(k, f, s, 1, 1);
    const double b36 = t.b[36];
    Kreis(f, s, s.P({0, t.Mitte(36)}), (b36 + kRandbreite) * u);
    f.Linie(s.P({0, d0}), s.P({0, -t.d[36]}));
    const double fussbreite = std::sqrt(std::max(0.0, d0 * t.d[36]));
    f.Linie(s.P({-fussbreite, 0}), s.P({fussbreite, 0}));
    Kreis(f, s, s.f, 1.0 * u);

    // Hour curves.
    std::vector<Stundenkurve> kurven = habermel::KurvenI(k, t);
    for (const Stundenkurve& kurve : kurven) {
        Stift(k, f, s, kurve.voll ? 2 : 3, kurve.voll ? lb + 1 : lb);
        for (const auto& zug : kurve.zuege) {
            std::vector<Punkt> q;
            q.reserve(zug.size());
            for (const auto& p : zug) {
                q.push_back(s.P(p.p));
            }
            f.Polylinie(q);
        }
    }
    for (const Stundenkurve& kurve : kurven) {
        if (kurve.voll) {
            Stundenzahlen(k, f, s, kurve, d0);
        }
    }

    // Zodiac signs left of the noon points of the boundaries; the latitude above the common point.
    for (int i = 0; i <= 6; ++i) {
        const Punkt mittag = s.P({0, -t.d[static_cast<std::size_t>(6 * i)]});
        double x = mittag.x - 1.2 * s.schrift;
        for (const int z : Grenzzeichen(i + 1)) {
            Stift(k, f, s, 6, 1);
            f.SetzeSchrift({"Arial", s.schrift, kSchriftNormal, k.Stiftfarben[6]});
            f.Text({x - s.schrift, mittag.y - 1.1 * s.schrift}, ringtext::Zeichensymbol(z));
            x -= 1.2 * s.schrift;
        }
    }
    Stift(k, f, s, 4, 1);
    f.SetzeSchrift({"Times New Roman", 1.2 * s.schrift, kSchriftFett, k.Stiftfarben[4]});
    const std::string lat = "Lat  " + Str(Endlich(k.Breite), 4, 1) + T(sp, " Grad", " deg");
    const Punkt oben = s.P({0, d0});
    f.Text({oben.x - f.Textausdehnung(lat).breite / 2, oben.y - 2.6 * s.schrift}, lat);

    Texte(k, f, s);
    const double unten = Legende(k, f, s);
    if (k.MitZeitgleichung && !k.Zonenzeit) {
        // Which way the date scale is read: forward in spring, back in autumn; below the legend.
        const double x = plot ? kPlotBreite / 20 : s.m + 2 * s.schrift;
        const double y = unten + s.schrift;
        f.SetzeSchrift({"Arial", s.schrift, kSchriftFett, kMarine});
        f.Text({x, y}, T(sp, "Winter  bis  Sommer", "Winter to Summer"));
        f.Text({x, y + 1.2 * s.schrift}, T(sp, "Skala links > rechts", "Read Left to Right"));
        if (plot) {
            s.hpgl->Stiftnummer(2);
        }
        f.SetzeSchrift({"Arial", s.schrift, kSchriftFett, kRot});
        f.Text({x, y + 2.6 * s.schrift}, T(sp, "Sommer  bis  Winter", "Summer to Winter"));
        f.Text({x, y + 3.8 * s.schrift}, T(sp, "Skala rechts > links", "Read Right to Left"));
    }
}

// ---- Dial II -------------------------------------------------------------------------------------

std::vector<int> Datumswinkel(const Konfig& k) {
    std::vector<int> winkel;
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
    return {r * std::cos(theta * kRad), r * std::sin(theta * kRad)};
}

void BlattII(const Konfig& k, Zeichenflaeche& f, const Seite& s) {
    const double rand = habermel::RandII(k);
    const int lb = std::max(1, k.Linienbreite);
    const double u = s.u;

    // Scale circle, rim and the date scale between them: a tick every 5 degrees of the sun's
    // longitude, the sign boundaries across the band, the signs in its middle.
    Stift(k, f, s, 6, lb + 1);
    Kreis(f, s, s.f, rand * u);
    Stift(k, f, s, 1, 1);
    Kreis(f, s, s.f, (rand + kRandbreite) * u);
    Kreis(f, s, s.f, 1.0 * u);
    Stift(k, f, s, 8, 1);
    for (int theta = 0; theta < 360; theta += 5) {
        const double lang = theta % 30 == 0 ? kRandbreite : theta % 10 == 0 ? 2.5 : 1.5;
        f.Linie(s.P(Polar(rand, theta)), s.P(Polar(rand + lang, theta)));
    }
    for (const int theta : Datumswinkel(k)) {
        const bool zodiak = theta % 30 == 0;
        Stift(k, f, s, zodiak ? 6 : 8, zodiak ? lb : 1);
        f.Linie(s.f, s.P(Polar(rand, theta)));
    }
    const double h = std::min(s.schrift, 0.6 * kRandbreite * u);
    for (int i = 0; i < 12; ++i) {
        Stift(k, f, s, 6, 1);
        f.SetzeSchrift({"Arial", h, kSchriftNormal, k.Stiftfarben[6]});
        const Punkt p = s.P(Polar(rand + kRandbreite / 2, 30 * i + 15));
        f.Text({p.x - h / 2, p.y - h / 2}, ringtext::Zeichensymbol(i + 1));
    }

    // Hour curves, the full hours numbered on the summer radius.
    const std::vector<Stundenkurve> kurven = habermel::KurvenII(k, rand);
    for (const Stundenkurve& kurve : kurven) {
        Stift(k, f, s, kurve.voll ? 2 : 3, kurve.voll ? lb + 1 : lb);
        for (const auto& zug : kurve.zuege) {
            std::vector<Punkt> q;
            for (const auto& p : zug) {
                q.push_back(s.P(p.p));
            }
            f.Polylinie(q);
        }
    }
    Stift(k, f, s, 4, 1);
    f.SetzeSchrift({"Arial", s.schrift, kSchriftFett, k.Stiftfarben[4]});
    for (const Stundenkurve& kurve : kurven) {
        if (!kurve.voll) {
            continue;
        }
        for (const auto& zug : kurve.zuege) {
            for (const auto& p : zug) {
                const double r = std::hypot(p.p.x, p.p.y);
                if (p.zeile != 90 || std::atan(r / k.HabermelZeiger) / kRad <= 8) {
                    continue;
                }
                const int stunde = static_cast<int>(std::lround(kurve.zeit));
                const std::string text = Stundenzahl(stunde);
                const Punkt q = s.P(p.p);
                const double breite = f.Textausdehnung(text).breite;
                const double x = stunde < 12 ? q.x - breite - 0.3 * s.schrift : q.x + 0.3 * s.schrift;
                f.Text({x, q.y - s.schrift / 2}, text);
            }
        }
    }
    Texte(k, f, s);
    Legende(k, f, s);
}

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
    double u = std::max(1.0, std::round(f.Hoehe() / 205));
    // The diameter as given, or the rim's when a gnomon set apart from it makes the dial larger.
    const double rand =
        k.Quadrantart == 2 ? habermel::RandII(k) : habermel::TabellenBilden(k, k.HabermelZeiger).b[36];
    const double d = std::max({1.0, Endlich(k.Scheibendurchmesser), Endlich(2 * (rand + kRandbreite))});
    if (d * u > 0.9 * f.Hoehe()) {
        u *= 0.9 * f.Hoehe() / (d * u);
    }
    return u;
}

habermel::Hindernis Hindernis(const Konfig& k, Rueckfragen& rueckfragen) {
    const habermel::Hindernis h = habermel::Pruefen(k);
    if (h != habermel::Hindernis::Keins) {
        rueckfragen.Hinweis(Titel::Achtung, habermel::Meldung(h, k), Symbol::Frage);
    }
    return h;
}

} // namespace

void HabermelZeichnen(const Konfig& k, Zeichenflaeche& f, Rueckfragen& rueckfragen) {
    const bool druck = f.IstDrucker();
    Seite s;
    s.m = druck ? 30 : 0;
    s.schrift = druck ? 30 : 15;
    s.titel = druck ? 50 : 20;
    f.SetzeStift({k.Stiftfarben[4], 1, Linienart::Voll});
    f.SetzePinsel({kWeiss, Fuellart::Leer});
    f.Rechteck({s.m, s.m}, {f.Breite() - 1, f.Hoehe() - 1});
    if (Hindernis(k, rueckfragen) != habermel::Hindernis::Keins) {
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
        s.f = {w / 2 + t.b[36] / 5, h / 2 - (t.b[36] - t.b[0])};
    }
    Blatt(k, f, s);
}

bool HabermelPlot(const Konfig& k, HpglStrom& strom, Rueckfragen& rueckfragen) {
    const double e = strom.Einheitsfaktor();
    const std::string w = HpglZahl(kFensterBreite * e);
    const std::string h = HpglZahl(kFensterHoehe * e);
    strom.Schreiben("IN;VS 1;PA;IW 0 0 " + w + " " + h + ";PU 0 0;EA " + w + " " + h + ";;SP 4;PU 0 0;");
    const bool da = Hindernis(k, rueckfragen) == habermel::Hindernis::Keins;
    {
        HpglFlaeche f(strom, kPlotBreite, kPlotHoehe);
        if (da) {
            Seite s;
            s.u = 40;
            s.schrift = 0.27 * 400;
            s.titel = 0.4 * 400;
            s.hpgl = &f;
            s.einheit = e;
            if (k.Quadrantart == 2) {
                s.f = {0.6 * kPlotBreite, kPlotHoehe / 2};
            } else {
                // The equinox circle centred on the page height.
                const habermel::Tabellen t = habermel::TabellenBilden(k, k.HabermelZeiger * s.u);
                s.f = {std::round(0.6 * kPlotBreite), kPlotHoehe / 2 - (t.b[18] - t.b[0])};
            }
            Blatt(k, f, s);
        }
        f.Roh(";IW;IN;");
    }
    return da;
}

bool HabermelPunkte(const Konfig& k, Punktliste& liste, Rueckfragen& rueckfragen) {
    if (Hindernis(k, rueckfragen) != habermel::Hindernis::Keins) {
        return false;
    }
    std::vector<Stundenkurve> kurven;
    if (k.Quadrantart == 2) {
        const double rand = habermel::RandII(k);
        kurven = habermel::KurvenII(k, rand);
        for (const int theta : Datumswinkel(k)) {
            const Punkt p = Polar(rand, theta);
            const double delta = k.Ekliptikschiefe * std::sin(theta * kRad);
            liste.Hinzufuegen({"date", Str(delta, 1, 3), habermel::TagDerLaenge(theta), delta, {}, p.x, p.y});
        }
    } else {
        const habermel::Tabellen t = habermel::TabellenBilden(k, k.HabermelZeiger);
        kurven = habermel::KurvenI(k, t);
        for (const int c : habermel::Datumszeilen(k)) {
            const auto n = static_cast<std::size_t>(c);
            const std::string text = Str(t.s[n], 1, 3);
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
                liste.Hinzufuegen({"hour", text, p.tag, p.deklination, kurve.zeit, p.p.x, p.p.y});
            }
        }
    }
    return true;
}

} // namespace umbrix
