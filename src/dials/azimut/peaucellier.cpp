/*
 * Builds the hybrid Peaucellier azimuth dial from the configuration and produces it three ways:
 * drawn on a screen or printer surface, written as HP-GL into a plot stream, and listed as points
 * in millimetres. `Verfolgen` computes all lines once at a given scale. These are seven date lines
 * at fixed fractions of the obliquity, and hour lines from one hour after noon out to summer
 * sunset. `Blatt` draws them, with every pen change going to the surface and, when given, to the
 * HP-GL pen numbers. Each of the three paths stops at sites within 29 degrees of the equator, and
 * the point list is traced at scale 1 so its units are millimetres.
 */
#include "dials/azimut/peaucellier.h"

#include "astro/zeitbasis.h"
#include "dials/aequatornaehe.h"
#include "dials/hpgl_flaeche.h"
#include "lang/zahltext.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace umbrix {

namespace {

// Degrees-to-radians factor.
constexpr double kRad = std::numbers::pi / 180;

// Replaces NaN and infinities by `ersatz`, so broken settings fall back to defaults.
double Endlich(double x, double ersatz) {
    return std::isfinite(x) ? x : ersatz;
}

// Negative latitude; a non-finite latitude counts as 0 and so as northern.
bool Sued(const Konfig& k) {
    return Endlich(k.Breite, 0) < 0;
}

// Below 29 degrees of absolute latitude no dial is built; a non-finite latitude counts as 0 and is
// therefore too flat.
bool ZuFlach(const Konfig& k) {
    return std::abs(Endlich(k.Breite, 0)) < 29;
}

// The constant is held within [-2.1, 2.1]; zero or a non-finite value falls back to -0.8749.
double Konstante(const Konfig& k) {
    const double c = Endlich(k.PeauKonstante, -0.8749);
    return c == 0 ? -0.8749 : std::clamp(c, -2.1, 2.1);
}

// Equinox distance in millimetres.
double Abstand(const Konfig& k) {
    // Zoom falls back to 1 when it is non-finite or not positive.
    const double zoom = Endlich(k.Zoom, 1) > 0 ? Endlich(k.Zoom, 1) : 1;
    // Rounded to whole millimetres and held within ±10000; a zero result becomes 35 mm and a
    // negative one is taken by magnitude.
    const double l = std::round(std::clamp(k.PeauAbstand * zoom, -1e4, 1e4));
    return l == 0 ? 35 : std::abs(l);
}

// Half the day arc, the hour angle of sunrise or sunset: acos(-tan φ tan δ), clamped so polar day
// gives 180 and polar night 0; e.g. φ=50, δ=23.44 gives acos(-0.517) ≈ 121°.
double Halbbogen(double phi, double delta) {
    const double c = std::clamp(-std::tan(phi * kRad) * std::tan(delta * kRad), -1.0, 1.0);
    return std::acos(c) / kRad;
}

// The lines of the dial in surface units around the centre, x towards the pole, y towards the
// afternoon half; drawing, plot file and point list all read them.
struct Linien {
    // One date line; `da` is true only when its half-arc exceeds 15 degrees, so a point beyond one
    // hour from noon exists, and its distance is finite.
    struct Datum {
        double dekl = 0;
        double d = 0;   // distance from the centre line
        double xs = 0;  // sunrise or sunset point
        double x15 = 0; // one hour from noon
        bool da = false;
    };
    // One hour or part-hour line, from its point on the longest-day line to the point where the
    // sun is on the horizon.
    struct Stunde {
        double t = 0; // hour angle
        bool voll = false;
        int i = 0;              // the morning hour
        Punkt sommer, horizont; // on the afternoon half; the morning half mirrors y
    };
    // An hour point on a drawn date line: hour angle t, morning hour i, date index j, and q with y
    // equal to that line's distance.
    struct Treffer {
        double t;
        int i;
        int j;
        Punkt q;
    };
    // Equinox distance in surface units, already scaled and rounded.
    double p = 0;
    double c = 0;
    double phi = 0;
    // Index j holds declination eps·sin(90+30j): +eps at j=0, 0 at j=3, -eps at j=6; with φ taken
    // as absolute, j=0 is always the longest day.
    std::array<Datum, 7> daten{};
    std::vector<Stunde> stunden;
    std::vector<Treffer> treffer;
};

// All coordinates come out in units of `s` per millimetre, so s=1 yields millimetres.
Linien Verfolgen(const Konfig& k, double s) {
    Linien L;
    L.p = std::round(Abstand(k) * s);
    L.c = Konstante(k);
    // Southern sites use the geometry of the absolute latitude and differ only in labels; the cap
    // below 90 keeps tan φ finite.
    L.phi = std::clamp(std::abs(Endlich(k.Breite, 0)), 0.0, 89.9);
    // The obliquity is used only when finite and above 1 degree, else 23.44.
    const double eps = Endlich(k.Ekliptikschiefe, 23.44) > 1 ? k.Ekliptikschiefe : 23.44;
    for (std::size_t j = 0; j < 7; ++j) {
        Linien::Datum& d = L.daten[j];
        // Rounded to thousandths; e.g. j=1 with eps 23.44 gives 23.44·sin 120° ≈ 20.300.
        d.dekl = std::round(eps * std::sin((90 + 30.0 * static_cast<double>(j)) * kRad) * 1000) / 1000;
        d.d = PeauDatumsabstand(L.p, L.c, d.dekl);
        // Capping at 179 keeps sin t away from zero in `PeauStundenpunkt`, which divides by it,
        // during polar day.
        const double h0 = std::min(Halbbogen(L.phi, d.dekl), 179.0);
        d.da = h0 > 15 && std::isfinite(d.d);
        d.xs = PeauStundenpunkt(L.p, L.c, L.phi, h0, d.dekl);
        d.x15 = PeauStundenpunkt(L.p, L.c, L.phi, 15, d.dekl);
    }
    const double h0Sommer = std::min(Halbbogen(L.phi, L.daten[0].dekl), 179.0);
    // Setting digits '0' to '5' give 1 to 6 parts per hour; other characters are clamped into that
    // range.
    const int teile = std::clamp(k.ZylStundenTakt - '0', 0, 5) + 1;
    // Whole hours in the summer half-arc; e.g. 121° gives m = 8, so i runs from 3 to 11.
    const int m = static_cast<int>(std::lround(h0Sommer)) / 15;
    for (int i = 11 - m; i <= 11; ++i) {
        for (int w = 0; w < teile; ++w) {
            // Part w lies nearer noon than full hour i: i=11, w=0 gives 15°, and with teile=2,
            // i=10, w=1 gives 30 - 7.5 = 22.5°.
            const double t = (12 - i) * 15 - 15.0 * w / teile;
            // Keeps hour angles from 15 degrees to summer sunset; the first i may still overshoot,
            // e.g. i=3 gives 135° against a 121° half-arc.
            if (t > h0Sommer || t < 15) {
                continue;
            }
            // The declination whose sunrise or sunset falls at hour angle t, from tan δ = -cos t /
            // tan φ, held no lower than -23.44.
            const double dt =
                std::max(std::atan(-std::cos(t * kRad) / std::tan(L.phi * kRad)) / kRad, -23.44);
            Linien::Stunde st;
            st.t = t;
            st.voll = w == 0;
            st.i = i;
            // Both ends lie on the afternoon half, with y taken as the distance of the respective
            // date line.
            st.sommer = {PeauStundenpunkt(L.p, L.c, L.phi, t, L.daten[0].dekl), L.daten[0].d};
            st.horizont = {PeauStundenpunkt(L.p, L.c, L.phi, t, dt), PeauDatumsabstand(L.p, L.c, dt)};
            L.stunden.push_back(st);
            for (std::size_t j = 0; j < 7; ++j) {
                const Linien::Datum& d = L.daten[j];
                // A point is recorded only on date lines whose day reaches hour angle t.
                if (d.da && t <= Halbbogen(L.phi, d.dekl)) {
                    L.treffer.push_back(
                        {t, i, static_cast<int>(j), {PeauStundenpunkt(L.p, L.c, L.phi, t, d.dekl), d.d}});
                }
            }
        }
    }
    return L;
}

// The hour as the dial shows it on one half: afternoon hours 12 - i, morning hours i; southern
// sites count the other way round.
int Stundenzahl(int i, bool nachmittag, bool sued) {
    // E.g. i=4 reads 8 on the afternoon half and 4 on the morning half; at southern sites these
    // become 4 and 8.
    const int n = nachmittag ? 12 - i : i;
    return sued ? 12 - n : n;
}

// Layout of one output page in surface units; `o` is the dial centre.
struct Seite {
    double s = 1;  // units per millimetre
    double x0 = 1; // border
    double schrift = 16;
    double textschrift = 20;
    double breiteZusatz = 1;
    Punkt o;
};

// Selects HP-GL pen `plot` when a stream is given, and the colour of screen pen `bildschirm` for
// both lines and text, with a width of at least 1.
void Stift(const Konfig& k, Zeichenflaeche& f, HpglFlaeche* hpgl, int bildschirm, int plot, int breite) {
    if (hpgl != nullptr) {
        hpgl->Stiftnummer(plot);
    }
    const Farbe farbe = k.Stiftfarben[static_cast<std::size_t>(bildschirm)];
    f.SetzeStift({farbe, std::max(1, breite), Linienart::Voll});
    f.SetzeSchriftfarbe(farbe);
}

// The same drawing calls serve screen, printer and plot file; a non-null `hpgl` changes only the
// pen numbers and the label height.
void Blatt(const Konfig& k, Zeichenflaeche& f, const Seite& seite, HpglFlaeche* hpgl) {
    const bool sued = Sued(k);
    const int sp = k.Sprache;
    const Linien L = Verfolgen(k, seite.s);
    const Punkt o = seite.o;
    const auto P = [&](Punkt q) { return Punkt{o.x + q.x, o.y + q.y}; };
    const auto Spiegel = [](Punkt q) { return Punkt{q.x, -q.y}; };
    const double fh = seite.schrift;
    // Radius of the centre mark and half-width of the arrowhead.
    const double u = std::round(0.5 * fh);
    const int lb = std::max(1, k.Linienbreite);

    Stift(k, f, hpgl, 4, 4, 1);
    f.SetzePinsel({kWeiss, Fuellart::Leer});
    f.SetzeSchrift({"Arial", fh, kSchriftNormal, k.Stiftfarben[4]});
    f.Ellipse({o.x - u, o.y - u}, {o.x + u, o.y + u});
    f.Linie({o.x - u, o.y}, {o.x + u, o.y});
    f.Linie({o.x, o.y - u}, {o.x, o.y + u});

    // Estimates the farthest date line's distance, p / (1 - |c tan 23.45°|) with a divisor of at
    // least 0.05; c=-0.8749 gives about 1.61 p.
    const double C = L.p / std::max(1 - std::abs(std::tan(23.45 * kRad) * L.c), 0.05);
    // A tenth of C in the plot, otherwise scaled by the surface height; always between half and
    // four times the font size.
    const double labelHoehe =
        std::clamp(C * (hpgl != nullptr ? 0.1 : (seite.s > 5 ? 150.0 : 45.0) / f.Hoehe()), 0.5 * fh, 4 * fh);
    // Pen for each date line; screen pen 8 is plotted as pen 1.
    constexpr std::array<int, 7> stifte{7, 8, 8, 6, 8, 8, 2};
    for (std::size_t j = 0; j < 7; ++j) {
        const Linien::Datum& d = L.daten[j];
        if (!d.da) {
            continue;
        }
        // The two solstice lines and the equinox line are drawn wider and labelled on both halves.
        const bool haupt = j == 0 || j == 3 || j == 6;
        Stift(k, f, hpgl, stifte[j], stifte[j] == 8 ? 1 : stifte[j],
              haupt ? lb + static_cast<int>(seite.breiteZusatz) : lb);
        // Each half runs from the sunrise or sunset point to the one-hour point, and the two
        // halves are joined across the centre line at that point.
        f.Linie(P({d.xs, d.d}), P({d.x15, d.d}));
        f.Linie(P({d.x15, d.d}), P({d.x15, -d.d}));
        f.Linie(P({d.xs, -d.d}), P({d.x15, -d.d}));
        if (haupt) {
            const std::string z = j == 0 ? "S" : (j == 3 ? (sp == 2 ? "E" : "Ä") : "W");
            for (const double y : {d.d, -d.d}) {
                f.TextGedreht(P({d.xs - 0.3 * labelHoehe, y - 0.3 * labelHoehe}), z, kSchriftNormal,
                              labelHoehe, -90);
            }
        }
    }
    Stift(k, f, hpgl, 3, 3, lb);
    // The centre line between the one-hour points of the j=6 and j=0 lines, drawn only when both
    // exist.
    if (L.daten[6].da && L.daten[0].da) {
        f.Linie(P({L.daten[6].x15, 0}), P({L.daten[0].x15, 0}));
    }
    Stift(k, f, hpgl, 4, 4, lb);
    // Arrow towards the pole, 0.7 p long, with a triangular head 3u long.
    const double a = 0.7 * L.p;
    f.Linie(o, P({a, 0}));
    f.Linie(P({a, 0}), P({a - 3 * u, u}));
    f.Linie(P({a - 3 * u, u}), P({a - 3 * u, -u}));
    f.Linie(P({a - 3 * u, -u}), P({a, 0}));
    f.TextGedreht(P({-fh, -fh / 3}), sued ? "S" : "N", kSchriftNormal, fh, -90);

    // Full hours use pen 3, are drawn wider and are numbered; part hours use pen 8.
    for (const Linien::Stunde& st : L.stunden) {
        Stift(k, f, hpgl, st.voll ? 3 : 8, st.voll ? 3 : 8,
              st.voll ? lb + static_cast<int>(seite.breiteZusatz) : lb);
        for (const bool nachmittag : {true, false}) {
            const Punkt a1 = nachmittag ? st.sommer : Spiegel(st.sommer);
            const Punkt b1 = nachmittag ? st.horizont : Spiegel(st.horizont);
            f.Linie(P(a1), P(b1));
            if (st.voll) {
                // The number is placed at the summer end when c >= 0, at the horizon end
                // otherwise.
                const Punkt ende = L.c >= 0 ? a1 : b1;
                const double entlang = (nachmittag ? 0.7 : -1.5) * fh;
                f.TextGedreht(P({ende.x + fh / 2, ende.y + entlang}),
                              std::to_string(Stundenzahl(st.i, nachmittag, sued)), kSchriftFett, fh, -90);
            }
        }
    }

    const double th = seite.textschrift;
    Stift(k, f, hpgl, 4, 4, 1);
    f.SetzeSchrift({"Times New Roman", th, kSchriftFett, k.Stiftfarben[4]});
    const std::string titel =
        sp == 2 ? "Hybrid Peaucellier Sundial, azimuthal" : "Hybride Peaucellier-Sonnenuhr, azimutal";
    const double breite = f.Textausdehnung(titel).breite;
    const double x = seite.x0 + 3.2 * th;
    // The title starts at about half the page height less its width/1.7, never before the border;
    // the parameter line shares that start, 1.6 text sizes nearer the edge.
    f.TextGedreht({x, std::max(seite.x0, 0.5 * f.Hoehe() - breite / 1.7)}, titel, kSchriftFett, th, -90);
    const std::string parameter = std::string(sp == 2 ? "Central distance of equinoctial date line"
                                                      : "Mittenabstand der Frühlings-Datumslinie") +
                                  " = " + Str(Abstand(k), 3, 0) + ";  " +
                                  (sp == 2 ? "Peaucellier constant" : "Peaucellier Konstante") + " = " +
                                  Str(L.c, 7, 4) + ";    " + (sp == 2 ? "Latitude" : "g. Breite") + " = " +
                                  Str(std::abs(Endlich(k.Breite, 0)), 7, 2) + " " + (sued ? "S" : "N");
    const double ph = 0.65 * th;
    f.TextGedreht({x - 1.6 * th, std::max(seite.x0, 0.5 * f.Hoehe() - breite / 1.7)}, parameter, kSchriftFett,
                  ph, -90);
}

// The centre O on the plot sheet (plotter units, y down from the top of the 16400 x 11480 page).
Punkt PlotUrsprung(const Konfig& k, int bildBreite) {
    // Converts the window's FussX pixel to the 16157-unit width; without a placed foot point or a
    // window width, O lies at 35 percent of it.
    const double fx = bildBreite > 0 && k.FussX >= 1 ? k.FussX * 16157.0 / bildBreite : 0.35 * 16157;
    return {fx, 11480 - 5240};
}

// Shown instead of a dial: the two texts about the latitude being too close to the equator.
void Breitenhinweis(Zeichenflaeche& f) {
    f.SetzeSchrift({"Arial", f.IstDrucker() ? 48.0 : 16.0, kSchriftFett, kSchwarz});
    f.Text({f.Breite() / 5, f.Hoehe() / 5}, std::string(AequatornaeheText(2)));
    f.Text({f.Breite() / 5, f.Hoehe() / 7}, std::string(AequatornaeheText(1)));
}

} // namespace

// E.g. p=35, c=-0.8749: the equinox line lies at 35, +23.44° at about 56.4 and -23.44° at about
// 25.4.
double PeauDatumsabstand(double p, double c, double delta) {
    return p / (1 + c * std::tan(delta * kRad));
}

// The divisor sin t vanishes only at 0 and 180 degrees; on drawn lines, the 179 cap and the
// 15-degree floor in `Verfolgen` keep t away from both.
double PeauStundenpunkt(double p, double c, double phi, double t, double delta) {
    const double f = phi * kRad;
    return PeauDatumsabstand(p, c, delta) *
           (std::sin(f) * std::cos(t * kRad) - std::cos(f) * std::tan(delta * kRad)) / std::sin(t * kRad);
}

void PeaucellierZeichnen(const Konfig& k, Zeichenflaeche& f) {
    const bool druck = f.IstDrucker();
    Seite seite;
    // On screen the surface height spans 200 mm of dial; a printer uses 10 units per mm.
    seite.s = druck ? 10 : f.Hoehe() / 200;
    seite.x0 = druck ? 30 : 1;
    seite.schrift = druck ? 30 : 16;
    seite.textschrift = druck ? 55 : 20;
    seite.breiteZusatz = druck ? 3 : 1;
    f.SetzeStift({k.Stiftfarben[4], 1, Linienart::Voll});
    f.SetzePinsel({kWeiss, Fuellart::Leer});
    // The frame is drawn even when the latitude is too flat.
    f.Rechteck({seite.x0, seite.x0}, {f.Breite() - seite.x0, f.Hoehe() - seite.x0});
    if (ZuFlach(k)) {
        Breitenhinweis(f);
        return;
    }
    // A foot point of at least 1 is used as given; otherwise O goes to 35 percent of the width and
    // half the height, shifted by the border.
    seite.o = {k.FussX >= 1 ? k.FussX + 0.0 : 0.35 * f.Breite() + seite.x0,
               k.FussY >= 1 ? k.FussY + 0.0 : 0.5 * f.Hoehe() + seite.x0};
    if (druck) {
        // Keep the summer line on the page: its end one hour from noon lies nearest the right edge.
        const Linien L = Verfolgen(k, seite.s);
        const double rechts = f.Breite() - seite.x0 - 30;
        // O moves left only for a drawn summer line, so that its one-hour end stays 30 units
        // inside the border.
        if (L.daten[0].da && seite.o.x + L.daten[0].x15 > rechts) {
            seite.o.x = rechts - L.daten[0].x15;
        }
        // On printer pages O moves down by half a font size.
        seite.o.y += seite.schrift / 2;
    }
    Blatt(k, f, seite, nullptr);
}

bool PeaucellierPlot(const Konfig& k, HpglStrom& strom, int bildBreite) {
    const double e = strom.Einheitsfaktor();
    const std::string w = HpglZahl(16400 * e);
    const std::string h = HpglZahl(11480 * e);
    // The header is written before the latitude check, so a too-flat site still gets a plot
    // containing only the frame.
    strom.Schreiben("IN;VS 1;PA;IW 0 0 " + w + " " + h + ";PU 0 0;EA " + w + " " + h + ";;SP 4;PU 0 0;");
    const bool da = !ZuFlach(k);
    {
        HpglFlaeche f(strom, 16400, 11480);
        if (da) {
            Seite seite;
            // 40 plotter units per millimetre, no border and no extra width for main lines.
            seite.s = 40;
            seite.x0 = 0;
            seite.schrift = 108;
            seite.textschrift = 144;
            seite.breiteZusatz = 0;
            seite.o = PlotUrsprung(k, bildBreite);
            Blatt(k, f, seite, &f);
        }
        // Window and plotter are reset at the end of every plot, whether or not a dial was drawn.
        f.Roh(";IW;IN;");
    }
    return da;
}

bool PeaucellierMoeglich(const Konfig& k, Rueckfragen& rueckfragen) {
    if (ZuFlach(k)) {
        rueckfragen.Hinweis(Titel::Fehler, std::string(AequatornaeheText(k.Sprache)), Symbol::Fehler);
        return false;
    }
    return true;
}

void PeaucellierBlatt(const Konfig& k, int bildBreite, Punktliste& liste) {
    const Punkt o = PlotUrsprung(k, bildBreite);
    // Sheet bounds in millimetres from O at 40 units per millimetre; with O at about (5655, 6240),
    // x spans about -141.4 to 268.6 and y spans -131 to 156.
    liste.Blatt(-o.x / 40, (o.y - 11480) / 40, (16400 - o.x) / 40, o.y / 40);
}

bool PeaucellierPunkte(const Konfig& k, Punktliste& liste, Rueckfragen& rueckfragen) {
    if (!PeaucellierMoeglich(k, rueckfragen)) {
        return false;
    }
    const bool sued = Sued(k);
    // Millimetres from the centre O along the plot sheet's axes: x to the right (towards the pole)
    // and y up the sheet, against the drawing's y, which runs down to the afternoon half.
    const Linien L = Verfolgen(k, 1);
    for (const Linien::Datum& d : L.daten) {
        if (!d.da) {
            continue;
        }
        // The declination changes sign at southern sites, since tracing used the absolute
        // latitude; the text has three decimals.
        const std::string text = Str(sued ? -d.dekl : d.dekl, 1, 3);
        for (const double y : {d.d, -d.d}) {
            // Both ends of every drawn date line, on both halves.
            liste.Hinzufuegen({"date", text, {}, sued ? -d.dekl : d.dekl, {}, d.xs, y});
            liste.Hinzufuegen({"date", text, {}, sued ? -d.dekl : d.dekl, {}, d.x15, y});
        }
    }
    for (const Linien::Treffer& t : L.treffer) {
        const Linien::Datum& d = L.daten[static_cast<std::size_t>(t.j)];
        for (const bool nachmittag : {true, false}) {
            // Local apparent time of the point; southern sites swap the halves of the day.
            const double zeit = nachmittag != sued ? 12 + t.t / 15 : 12 - t.t / 15;
            const double y = nachmittag ? -t.q.y : t.q.y;
            liste.Hinzufuegen({"hour", Zeitbeschriftung(zeit), {}, sued ? -d.dekl : d.dekl, zeit, t.q.x, y});
        }
    }
    return true;
}

} // namespace umbrix
