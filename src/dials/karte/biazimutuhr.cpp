/*
 * Draws the biazimuthal dial onto a drawing surface or an HPGL plot stream, or turns its traced
 * points into a point list. Map rows become unit vectors first, so that each point can be placed
 * with the same geometry as the marks. Zeichner implements Biazimutausgabe to draw each traced
 * line with its pen, label and month marks, and it also draws the foot cross, the marks of A, B
 * and P, the map and the legend. Listenausgabe implements the same interface but writes points
 * into a Punktliste. Every entry point first sets up the geometry with BiazimutEinrichten and
 * stops with false when that gives nothing.
 */
#include "dials/karte/biazimutuhr.h"

#include "config/textdatei.h"
#include "dials/karte/biazimut_linien.h"
#include "dials/koordinatennetz.h"
#include "lang/sammelmeldung.h"
#include "lang/sprache.h"
#include "lang/zahltext.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace umbrix {

namespace {

// Plotter units per millimetre; page distances are divided by it to give the list's millimetres.
constexpr double kPlotMm = kPlotterEinheitenProMm;

// A map point as unit vector; `punkt` false lifts the pen.
struct Kartenvektor {
    bool punkt = false;
    Erdvektor v{};
};

// Keeps one entry per row and the rows' order, so each pen lift stays between the same points; a
// lifting row gets an empty vector that Karte never projects.
std::vector<Kartenvektor> Vektoren(std::span<const Kartenzeile> zeilen) {
    std::vector<Kartenvektor> v;
    v.reserve(zeilen.size());
    for (const Kartenzeile& z : zeilen) {
        // The map counts longitudes east positive, the dial west positive.
        v.push_back({z.punkt, z.punkt ? Einheitsvektor({z.breite, -z.laenge}) : Erdvektor{}});
    }
    return v;
}

// The built-in map as unit vectors, worked out once per program run.
std::span<const Kartenvektor> WeltkartenVektoren(Kartenteil teil) {
    // A static local, so it is initialised once, on the first call. The initializer lists the
    // coast first and the borders second, and the lookup indexes it by the enum's value, as
    // WeltkartenPunkte does.
    static const std::array<std::vector<Kartenvektor>, 2> teile{
        Vektoren(WeltkartenPunkte(Kartenteil::Kueste)), Vektoren(WeltkartenPunkte(Kartenteil::Grenzen))};
    return teile[static_cast<std::size_t>(teil)];
}

class Zeichner : public Biazimutausgabe {
public:
    // On a printer the line width is fixed at 3; otherwise the configured width is used, raised to
    // at least 1.
    Zeichner(const Konfig& k, Zeichenflaeche& f, const Biazimutseite& s, const Biazimutgeometrie& g)
        : k_(k), f_(f), s_(s), g_(g), breite_(f.IstDrucker() ? 3 : std::max(1, k.Linienbreite)) {}

    // The plot surface gets the pen number itself, while the colour index is clamped to 1..12, so
    // pen 0 takes colour 1 and pen 15 takes colour 12. The text colour is reset to pen 4's colour
    // on every call, so labels keep that colour whatever pen the line used.
    void Stift(int n) {
        if (s_.hpgl != nullptr) {
            s_.hpgl->Stiftnummer(n);
        }
        f_.SetzeStift(
            {k_.Stiftfarben[static_cast<std::size_t>(std::clamp(n, 1, 12))], breite_, Linienart::Voll});
        f_.SetzeSchriftfarbe(k_.Stiftfarben[4]);
    }

    // Each run is drawn as its own polyline through the reused buffer punkte_. Lines of family
    // "date", lines in pen 3 and lines without runs get no label. Otherwise the label sits 0.5 mm
    // to the right of whichever end of the first run lies nearer the foot; for example, ends at 40
    // and 10 units from the foot pick the back end. For family "mean" it uses the nearest point of
    // the whole run. Month marks are circles of radius 0.75 mm, in pen 2 for the first mark and
    // pen 4 for the others.
    void Linie(const Biazimutlinie& linie) override {
        Stift(linie.stift);
        for (const auto& lauf : linie.laeufe) {
            punkte_.clear();
            for (const Biazimutpunkt& p : lauf) {
                punkte_.push_back(p.p);
            }
            f_.Polylinie(punkte_);
        }
        if (linie.familie != "date" && !linie.laeufe.empty() && linie.stift != 3) {
            // The hour where the line comes nearest the foot, on the face.
            Stift(4);
            f_.SetzeSchrifthoehe(2.5 * s_.mm);
            const auto abstand = [this](const Biazimutpunkt& q) {
                return std::hypot(q.p.x - s_.fuss.x, q.p.y - s_.fuss.y);
            };
            // The ends of an hour line; any point of an analemma.
            const auto& lauf = linie.laeufe.front();
            Punkt p = abstand(lauf.front()) <= abstand(lauf.back()) ? lauf.front().p : lauf.back().p;
            if (linie.familie == "mean") {
                p = std::ranges::min(lauf, {}, abstand).p;
            }
            f_.Text({p.x + 0.5 * s_.mm, p.y}, linie.beschriftung);
        }
        const double r = 0.75 * s_.mm;
        for (const Monatsmarke& m : linie.marken) {
            Stift(m.erste ? 2 : 4);
            f_.Ellipse({m.p.x - r, m.p.y - r}, {m.p.x + r, m.p.y + r});
        }
    }

    // Draws two strokes of half-length a, crossing at p.
    void Kreuz(Punkt p, double a) {
        f_.Linie({p.x - a, p.y}, {p.x + a, p.y});
        f_.Linie({p.x, p.y - a}, {p.x, p.y + a});
    }

    // Marks A, B and the projection centre, and skips any that Platz reports as not visible. The
    // optional line to the foot is drawn first, in pen 12, so the cross and the box lie over it.
    // The name box is a square of side 2q (2.4 mm) whose corner is offset by 1.2 mm in x and by
    // 3.6 mm in negative y from the point.
    void Marken() {
        const std::array<std::pair<Erdpunkt, const char*>, 3> orte{
            std::pair{g_.a, "A"}, std::pair{g_.b, "B"},
            std::pair{Erdpunkt{g_.mitte.breite, g_.mitte.laenge}, " P"}};
        for (const auto& [ort, name] : orte) {
            const Biazimutgeometrie::Ort o = g_.Platz(ort);
            if (!o.sichtbar) {
                continue;
            }
            if (k_.PunkteVerbinden) {
                Stift(12);
                f_.Linie(o.p, g_.fuss);
            }
            Stift(4);
            Kreuz(o.p, 1.5 * s_.mm);
            const double q = 1.2 * s_.mm;
            const Punkt ecke{o.p.x + 1.2 * s_.mm, o.p.y - 1.2 * s_.mm - 2 * q};
            f_.Rechteck(ecke, {ecke.x + 2 * q, ecke.y + 2 * q});
            f_.SetzeSchrifthoehe(1.6 * s_.mm);
            f_.Text({ecke.x + 0.3 * q, ecke.y + 0.2 * q}, name);
        }
    }

    // Projects each vector and collects the points into one polyline. A lifted pen, a point that
    // is not visible, or a point more than 0.6 times the surface's width or height from its centre
    // (outside a window 1.2 times the surface) ends the current polyline. The final absetzen call
    // flushes the last run.
    void Karte(std::span<const Kartenvektor> teil, int stift) {
        if (teil.empty()) {
            return;
        }
        Stift(stift);
        const double mx = f_.Breite() / 2;
        const double my = f_.Hoehe() / 2;
        punkte_.clear();
        const auto absetzen = [this] {
            f_.Polylinie(punkte_);
            punkte_.clear();
        };
        for (const Kartenvektor& z : teil) {
            if (!z.punkt) {
                absetzen();
                continue;
            }
            const Biazimutgeometrie::Ort o = g_.Platz(z.v);
            if (!o.sichtbar || std::fabs(o.p.x - mx) > 0.6 * f_.Breite() ||
                std::fabs(o.p.y - my) > 0.6 * f_.Hoehe()) {
                absetzen();
                continue;
            }
            punkte_.push_back(o.p);
        }
        absetzen();
    }

    // The degree sign is left out when plotting. The bold 3.6 mm title goes at the text point, and
    // the lines for A, B and P follow at 4.5, 8.25 and 12 mm below it. BiazimutArtA 1 adds the
    // wall declination, 2 adds declination and inclination, and any other value marks A as
    // horizontal.
    void Texte() {
        const bool en = k_.Sprache == kEnglisch;
        const std::string grad = s_.hpgl != nullptr ? "" : "\u00b0";
        Stift(4);
        Schrift titel = f_.AktuelleSchrift();
        titel.hoehe = 3.6 * s_.mm;
        titel.gewicht = kSchriftFett;
        titel.farbe = k_.Stiftfarben[4];
        f_.SetzeSchrift(titel);
        f_.Text(s_.text, en ? "Compressed Gnomonic Sundial " : "biazimutale Sonnenuhr ");
        f_.SetzeSchriftgewicht(kSchriftNormal);
        f_.SetzeSchrifthoehe(2.4 * s_.mm);
        std::string a = "A(" + Str(k_.Breite, 6, 2) + grad + " /" + Str(k_.Laenge, 3, 2) + grad + "),";
        switch (BiazimutArtA(k_)) {
        case 1:
            a += " vert.(d= " + Str(k_.Wandabweichung, 4, 2) + grad + ")";
            break;
        case 2:
            a += " inklin.(d= " + Str(k_.Wandabweichung, 4, 2) + grad + "; i= " + Str(k_.Inklination, 4, 2) +
                 grad + ")";
            break;
        default:
            a += " horiz.;";
            break;
        }
        std::string b = "B(" + Str(k_.BreiteB, 6, 2) + grad + " /" + Str(k_.LaengeB, 3, 2) + grad + "), ";
        b += k_.BVertikal ? " vert.(d= " + Str(k_.WandabweichungB, 4, 2) + grad + ");"
                          : std::string(" horiz.;");
        const std::string p = std::string(en ? "projection center: " : "Projektionszentrum: ") +
                              Str(g_.mitte.breite, 6, 2) + " /" + Str(g_.mitte.laenge, 3, 2);
        const std::array<std::pair<double, std::string>, 3> zeilen{std::pair{4.5, a}, std::pair{8.25, b},
                                                                   std::pair{12.0, p}};
        for (const auto& [abstand, text] : zeilen) {
            f_.Text({s_.text.x, s_.text.y + abstand * s_.mm}, text);
        }
    }

private:
    const Konfig& k_;
    Zeichenflaeche& f_;
    const Biazimutseite& s_;
    const Biazimutgeometrie& g_;
    int breite_;
    std::vector<Punkt> punkte_;
};

// Checks only the switches, not the dial type, unlike KarteGewuenscht.
bool KarteAn(const Konfig& k) {
    return k.KartenOverlay && (k.Kuestenlinien || k.Grenzen);
}

// The foot and text points of the plot page from the image points of the record.
std::pair<Punkt, Punkt> Seitenpunkte(const Konfig& k, int bildBreite, int bildHoehe) {
    // An image without a size gives fixed places: the foot at half the page width and two thirds
    // of its height, and the text at three eighths of the width and y 400.
    if (bildBreite <= 0 || bildHoehe <= 0) {
        return {{kPlotseiteBreite / 2.0, kPlotseiteHoehe * 2.0 / 3}, {kPlotseiteBreite * 3.0 / 8, 400}};
    }
    // Maps an image point to plotter units and flips y against the page height, so a plotter y of
    // 0 lands at kPlotseiteHoehe.
    const auto seite = [&](double x, double y) {
        const Plotpunkt p = BildNachPlotter(x, y, bildBreite, bildHoehe);
        return Punkt{static_cast<double>(p.x), static_cast<double>(kPlotseiteHoehe - p.y)};
    };
    return {seite(k.FussX, k.FussY), seite(k.TextX, k.TextY)};
}

class Listenausgabe : public Biazimutausgabe {
public:
    // Converts a page point to millimetres from the foot with y pointing up. For example, a point
    // 40 units right of the foot and 40 units higher on the page (smaller y) gives (40/kPlotMm,
    // 40/kPlotMm). The other fields are left empty for the caller to fill.
    Listenausgabe(Punktliste& liste, Punkt fuss) : liste_(liste), fuss_(fuss) {}
    Listenpunkt Umrechnen(Punkt p) const {
        return {{}, {}, {}, {}, {}, (p.x - fuss_.x) / kPlotMm, (fuss_.y - p.y) / kPlotMm};
    }
    void Linie(const Biazimutlinie& linie) override {
        for (const auto& lauf : linie.laeufe) {
            for (const Biazimutpunkt& q : lauf) {
                // A line's end on the clip square lies between two traced points: its row would
                // name the sun of a neighbour.
                if (q.rand) {
                    continue;
                }
                Listenpunkt p = Umrechnen(q.p);
                p.familie = linie.familie;
                p.beschriftung = linie.beschriftung;
                p.tag = q.tag;
                p.deklination = q.deklination;
                p.zeit = q.zeit;
                liste_.Hinzufuegen(p);
            }
        }
    }

private:
    Punktliste& liste_;
    Punkt fuss_;
};

} // namespace

// Only whether the setup succeeds matters here, so a nominal width of 1000 and a default foot are
// enough.
bool BiazimutMoeglich(const Konfig& k, Rueckfragen& rueckfragen) {
    return BiazimutEinrichten(k, {1000, {}}, rueckfragen).has_value();
}

namespace {

// The order of the calls sets the stacking: cross and marks first, then borders (pen 12), coast
// (pen 11) and the traced lines, with the legend last.
bool Zeichnen(const Konfig& k, Zeichenflaeche& f, Rueckfragen& rueckfragen, const Biazimutseite& s,
              std::span<const Kartenvektor> grenzen, std::span<const Kartenvektor> kueste) {
    const std::optional<Biazimutgeometrie> g = BiazimutEinrichten(k, {s.nennbreite, s.fuss}, rueckfragen);
    if (!g) {
        return false;
    }
    Zeichner z(k, f, s, *g);
    z.Stift(4);
    z.Kreuz(s.fuss, 2 * s.mm);
    z.Marken();
    z.Karte(grenzen, 12);
    z.Karte(kueste, 11);
    BiazimutVerfolgen(k, *g, z);
    z.Texte();
    return true;
}

} // namespace

bool BiazimutZeichnen(const Konfig& k, Zeichenflaeche& f, Rueckfragen& rueckfragen, const Biazimutseite& s) {
    // The converted vectors are temporaries that live until the full expression ends, so the spans
    // stay valid for the whole of Zeichnen.
    return Zeichnen(k, f, rueckfragen, s, Vektoren(s.grenzen), Vektoren(s.kueste));
}

bool BiazimutBildZeichnen(const Konfig& k, Zeichenflaeche& f, Rueckfragen& rueckfragen) {
    Biazimutseite s;
    s.nennbreite = f.Breite();
    // Ten units per millimetre on a printer. Otherwise the width is divided by 420 for A3 or 280
    // for other formats, so a width of 840 that is not A3 gives 3 units per millimetre.
    s.mm = f.IstDrucker() ? 10 : f.Breite() / (k.FormatA3 ? 420 : 280);
    s.fuss = {static_cast<double>(k.FussX), static_cast<double>(k.FussY)};
    s.text = {static_cast<double>(k.TextX), static_cast<double>(k.TextY)};
    const bool karte = KarteAn(k);
    // A section is passed only when the map is on and that section is switched on; otherwise an
    // empty span draws nothing.
    return Zeichnen(
        k, f, rueckfragen, s,
        karte && k.Grenzen ? WeltkartenVektoren(Kartenteil::Grenzen) : std::span<const Kartenvektor>{},
        karte && k.Kuestenlinien ? WeltkartenVektoren(Kartenteil::Kueste) : std::span<const Kartenvektor>{});
}

// Errors are collected over all rows and then cleared from each row, so the stored rows carry no
// text. Rows must be longer than 6 characters to count, where the built-in map uses 7.
std::vector<Kartenzeile> KartendateiLesen(const std::filesystem::path& datei, int sprache,
                                          Rueckfragen& rueckfragen) {
    std::vector<Kartenzeile> zeilen;
    std::string grund;
    // Capped like every text file the program reads; a pipe or a device is not opened at all.
    const auto text =
        RegulaereDatei(datei, &grund) ? DateiLesen(datei, kTextdateiGrenze, &grund) : std::nullopt;
    if (!text) {
        rueckfragen.Hinweis(Titel::Fehler, grund, Symbol::Fehler);
        return zeilen;
    }
    Sammelmeldung fehler;
    std::string_view rest = *text;
    while (!rest.empty()) {
        const std::size_t nl = rest.find('\n');
        std::string_view zeile = rest.substr(0, nl);
        // A last line without a newline still gets read; after it the rest is empty.
        rest = nl == std::string_view::npos ? std::string_view{} : rest.substr(nl + 1);
        if (!zeile.empty() && zeile.back() == '\r') {
            zeile.remove_suffix(1);
        }
        Kartenzeile z = KartenzeileLesen(zeile, 6, sprache);
        fehler.Merken(z.fehler);
        z.fehler.clear();
        // One lifted pen stands for a run of lines that lift it: a file of empty lines costs nothing.
        if (z.punkt || zeilen.empty() || zeilen.back().punkt) {
            zeilen.push_back(std::move(z));
        }
    }
    if (const std::string meldung = fehler.Text(); !meldung.empty()) {
        // One box for the whole file, naming it and its faulty lines.
        rueckfragen.Hinweis(Titel::Problem, datei.filename().string() + ":\n" + meldung, Symbol::Warnung);
    }
    return zeilen;
}

bool BiazimutHPGL(const Konfig& k, HpglStrom& strom, int bildBreite, int bildHoehe,
                  const std::vector<std::filesystem::path>& kartenordner, Rueckfragen& rueckfragen) {
    // The check runs before anything is written, so its messages come first and a failed setup
    // leaves the stream untouched.
    if (!BiazimutMoeglich(k, rueckfragen)) {
        return false;
    }
    const double e = strom.Einheitsfaktor();
    const std::string w = HpglZahl(kPlotfensterBreite * e);
    const std::string h = HpglZahl(kPlotfensterHoehe * e);
    const std::string klein = ";SI " + Str(0.15 * e, 1, 2) + "," + Str(0.24 * e, 1, 2);
    // Sets up the plotter with the plot window scaled by the unit factor, the character size and
    // pen 1, then draws the page frame.
    strom.Schreiben("IN;VS 1;PA;IW 0 0 " + w + " " + h + klein + ";SP 1;PU 0 0;EA " + w + " " + h + klein);
    const auto [fuss, text] = Seitenpunkte(k, bildBreite, bildHoehe);
    HpglFlaeche f(strom, kPlotseiteBreite, kPlotseiteHoehe);
    f.Leeren();
    if (const std::optional<double> netz = KoordinatennetzFragen(k, rueckfragen)) {
        KoordinatennetzSchreiben(strom, {fuss.x * e, (kPlotseiteHoehe - fuss.y) * e}, *netz,
                                 kPlotseiteBreite * e, kPlotseiteHoehe * e);
    }
    std::array<std::vector<Kartenzeile>, 2> karte;
    // A missing map file gives the message "Datei " with its name, and that section stays empty
    // while the other is still read.
    if (KarteAn(k)) {
        for (const auto& [teil, an, name] :
             {std::tuple{Kartenteil::Grenzen, k.Grenzen, "GrenzenUmx.dat"},
              std::tuple{Kartenteil::Kueste, k.Kuestenlinien, "coastUmx.dat"}}) {
            if (!an) {
                continue;
            }
            const auto datei = KartendateiSuchen(name, kartenordner);
            if (!datei) {
                rueckfragen.Hinweis(Titel::Fehler, std::string("Datei ") + name, Symbol::Fehler);
                continue;
            }
            karte[static_cast<std::size_t>(teil)] = KartendateiLesen(*datei, k.Sprache, rueckfragen);
        }
    }
    Biazimutseite s;
    s.nennbreite = kPlotseiteBreite;
    s.mm = kPlotMm;
    s.fuss = fuss;
    s.text = text;
    s.hpgl = &f;
    // The spans point into karte, which lives until this function returns.
    s.kueste = karte[static_cast<std::size_t>(Kartenteil::Kueste)];
    s.grenzen = karte[static_cast<std::size_t>(Kartenteil::Grenzen)];
    // The setup runs again inside BiazimutZeichnen; its messages would repeat the ones
    // BiazimutMoeglich already gave.
    StilleRueckfragen still; // the messages were given above
    const bool gezeichnet = BiazimutZeichnen(k, f, still, s);
    // Resets the window and the plotter even when drawing failed.
    f.Roh(";IW;IN;");
    return gezeichnet;
}

// The window spans x from 0 to kPlotfensterBreite and page y from kPlotseiteHoehe -
// kPlotfensterHoehe to kPlotseiteHoehe. Each edge is measured from the foot and divided by
// kPlotMm, with y flipped to point up.
void BiazimutBlatt(const Konfig& k, int bildBreite, int bildHoehe, Punktliste& liste) {
    // The plot window in page units (y down), seen from the foot in the list's millimetres (y up).
    const Punkt fuss = Seitenpunkte(k, bildBreite, bildHoehe).first;
    const double oben = kPlotseiteHoehe - kPlotfensterHoehe;
    liste.Blatt(-fuss.x / kPlotMm, (fuss.y - kPlotseiteHoehe) / kPlotMm,
                (kPlotfensterBreite - fuss.x) / kPlotMm, (fuss.y - oben) / kPlotMm);
}

bool BiazimutPunkte(const Konfig& k, Punktliste& liste, Rueckfragen& rueckfragen) {
    // The same default foot as Seitenpunkte uses for an image without a size, so the list does not
    // depend on any image.
    const Punkt fuss{kPlotseiteBreite / 2.0, kPlotseiteHoehe * 2.0 / 3};
    const std::optional<Biazimutgeometrie> g = BiazimutEinrichten(k, {kPlotseiteBreite, fuss}, rueckfragen);
    if (!g) {
        return false;
    }
    Listenausgabe aus(liste, fuss);
    // The visible marks are listed as family "mark" before the traced points.
    for (const auto& [ort, name] : {std::pair{g->a, "A"}, std::pair{g->b, "B"},
                                    std::pair{Erdpunkt{g->mitte.breite, g->mitte.laenge}, "P"}}) {
        const Biazimutgeometrie::Ort o = g->Platz(ort);
        if (o.sichtbar) {
            Listenpunkt p = aus.Umrechnen(o.p);
            p.familie = "mark";
            p.beschriftung = name;
            liste.Hinzufuegen(p);
        }
    }
    BiazimutVerfolgen(k, *g, aus);
    return true;
}

} // namespace umbrix
