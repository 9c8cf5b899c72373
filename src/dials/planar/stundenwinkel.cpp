#include "dials/planar/stundenwinkel.h"

#include "astro/sonnenlage.h"
#include "astro/zeitbasis.h"
#include "dials/planar/planar_linien.h"
#include "dials/planar/stundenlinien_tabelle.h"
#include "lang/ressourcen.h"
#include "lang/sprache.h"
#include "lang/zahltext.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace umbrix {

namespace {

// Texts of the angle panel and its printout that have no row in the language tables.
enum class Winkeltext {
    SonneAufZifferblatt,
    NaechsteSeite,
    Zeit,
    Grad,
    Substilare1,
    Substilare2,
    PunktS,
    Stundenlinien1,
    Stundenlinien2,
};

struct Zweisprachig {
    const char* deutsch;
    const char* englisch;
};

// In the order of Winkeltext.
constexpr std::array<Zweisprachig, 9> kWinkeltexte = {{
    {"Sonne auf dem Zifferblatt: ", "Sun on the dial face: "},
    {"Tabelle auf nächster Seite!", "Table on the following page!"},
    {"Zeit", "Time"},
    {" Grad", " deg "},
    {"*  Die Substilare schneidet die y-Achse im Gnomonfußpunkt P(0/0). Ihr",
     "*  The angle of the sub-style is measured in P(0/0). It is the rotation-"},
    {"   Winkel wird von der y-Achse aus angegeben (positiv im Uhrzeigersinn).",
     "   angle from the y-axis to the sub-style (clockwise is positive)."},
    {"   (S ist dabei der Schnittpunkt der Stundenlinien in WOZ).",
     "   where S = intersection point of all hour lines for apparent time."},
    {"*  Winkel der Stundenlinien werden vom Lot durch den Schnittpunkt der",
     "*  All angles of hour lines are measured from vertical direction down."},
    {"   Stundenlinien gemessen. Winkel im Gegenuhrzeigersinn sind positiv.",
     "   Positive angles are counterclockwise."},
}};

std::string W(Winkeltext t, int sprache) {
    const Zweisprachig& z = kWinkeltexte[static_cast<std::size_t>(t)];
    return sprache == kEnglisch ? z.englisch : z.deutsch;
}

bool IstPlanar(const Konfig& k) {
    return (k.Uhrtyp == 'h' || k.Uhrtyp == 'v' || k.Uhrtyp == 'i') && !k.Schirmuhr;
}

// Inclination of the face as the polar-style data use it: 0 horizontal, 90 vertical.
double Flaechenneigung(const Konfig& k) {
    return k.Uhrtyp == 'v' ? 90 : k.Uhrtyp == 'i' ? k.Inklination : 0;
}

double Flaechenabweichung(const Konfig& k) {
    return k.Uhrtyp == 'h' ? 0 : k.Wandabweichung;
}

// The direction from S along the lit part of the hour line whose hour angle in the frame of the
// projection is `stundenwinkel`, as a vector on the sheet (y downwards). The equator's point of that
// hour circle projects onto the line; when it lies behind the face its projection falls on the other
// side of S, so the vector is turned round.
Punkt RichtungVonS(const Planargeometrie& g, Punkt S, double stundenwinkel) {
    const HoeheAzimut e = HoeheUndAzimut(stundenwinkel, 0, g.Ersatzbreite);
    const double vorn = g.art == Projektionsart::Vertikal
                            ? Richtungskosinus(e.hoehe, e.azimut, 0, g.Drehwinkel)
                            : std::sin(e.hoehe * kGrad);
    const Punkt p = Projektion(g, e.hoehe, e.azimut).p;
    // A point pulled in from far away only keeps its direction from the foot point; S is near by
    // comparison, so that direction is the line's.
    const bool fern = std::hypot(p.x - g.fuss.x, p.y - g.fuss.y) > 1e6;
    Punkt v = fern ? Punkt{p.x - g.fuss.x, p.y - g.fuss.y} : Punkt{p.x - S.x, p.y - S.y};
    if (vorn < 0) {
        v = {-v.x, -v.y};
    }
    return v;
}

// The angle of a line through S, folded from a direction in (-180, 180] into (-90, 90]. A level line
// is 90 whichever way rounding left it, so that its angle and tangent do not flip sign.
double Linienwinkel(double richtung) {
    if (std::fabs(std::fabs(richtung) - 90) < 1e-9) {
        return 90;
    }
    if (richtung > 90) {
        return richtung - 180;
    }
    if (richtung <= -90) {
        return richtung + 180;
    }
    return richtung;
}

} // namespace

std::string TangensText(double winkel) {
    const double t = std::tan(winkel * kGrad);
    if (t > 10000) {
        return "   >10000";
    }
    if (t < -10000) {
        return "  <-10000";
    }
    return Str(t, 9, 3);
}

int Gitterzeilen(const Stundenwinkelliste& liste) {
    return static_cast<int>((liste.linien.size() + kWinkelgruppen - 1) / kWinkelgruppen);
}

Stundenwinkelliste WinkelDerStundenlinien(const Konfig& k, bool laengenkorrektur) {
    Stundenwinkelliste liste;
    for (auto& stunde : liste.winkel) {
        stunde.fill(kLeererWinkel);
    }
    const double gnomonMm = GnomonMillimeter(k.Gnomonhoehe, k.Zoom);
    liste.titel = PlanarTitel(k, gnomonMm);
    if (!IstPlanar(k)) {
        return liste;
    }
    const double versatz = laengenkorrektur ? k.Laenge - k.Zonenmeridian : 0;
    liste.sonnenzeiten =
        LichtZeit(Flaechenneigung(k), Flaechenabweichung(k), k.Breite, versatz, k.Ekliptikschiefe);
    liste.sonnentext = W(Winkeltext::SonneAufZifferblatt, k.Sprache) + liste.sonnenzeiten;
    const double stilhoehe = Ersatzuhr(Flaechenneigung(k), Flaechenabweichung(k), k.Breite).Ersatzbreite;
    if (!(std::fabs(stilhoehe) >= 0.005)) {
        liste.polstabParallel = true;
        return liste;
    }

    // Angles do not depend on the scale: a gnomon of one unit at the origin of an unbounded sheet.
    const double weit = 1e12;
    const Planargeometrie g = PlanargeometrieBilden(k, 1, {0, 0}, {-weit, -weit, weit, weit});
    const Punkt S = PolstabpunktAufFlaeche(g);
    Stundensystem s = GeradeStunden(k);
    s.bezugsmeridian = laengenkorrektur ? k.Laenge : k.Zonenmeridian;
    const int teilung = std::clamp(s.teilung, 1, 6);
    for (int stunde = std::max(s.von, 0); stunde <= std::min(s.bis, 24); ++stunde) {
        for (int j = 0; j < teilung; ++j) {
            const double t = stunde + static_cast<double>(j) / teilung;
            if (t > s.bis) {
                break;
            }
            const double h = (t + g.Zeitverschiebung - 12) * 15 - (s.bezugsmeridian - g.zonenmeridian);
            const Punkt v = RichtungVonS(g, S, h);
            const double richtung = Winkel2(v.x, v.y);
            liste.winkel[static_cast<std::size_t>(stunde)][static_cast<std::size_t>(j)] = richtung;
            Stundenwinkelzeile z;
            z.stunde = stunde;
            z.teil = j;
            z.zeit = t;
            z.winkel = Linienwinkel(richtung);
            z.zeitText = ZeitText(t / 4);
            z.winkelText = Str(z.winkel, 6, 2);
            z.tanText = TangensText(z.winkel);
            liste.linien.push_back(std::move(z));
        }
    }
    return liste;
}

std::vector<std::string> PolstabInformation(const Konfig& k) {
    return PolstabInformation(k, k.Gnomonhoehe * k.Zoom);
}

std::vector<std::string> PolstabInformation(const Konfig& k, double gnomonMm) {
    if (!IstPlanar(k)) {
        return {};
    }
    // Millimetres as the units of the geometry: one unit per millimetre.
    const Planargeometrie g = PlanargeometrieBilden(k, gnomonMm, {0, 0}, {}, true);
    return StundenlinienTabelle(k, g, 1);
}

std::string PolstabInformationTitel(int sprache) {
    return Ressourcentext(883, sprache);
}

namespace {

// The data block as the printout shows it: shortened, with the sunshine times and the notes. The
// first line is the dial title, which the printout sets apart.
std::vector<std::string> Drucktext(const Konfig& k, const Stundenwinkelliste& liste,
                                   const std::vector<std::string>& datenblock) {
    const bool horizontal = k.Uhrtyp == 'h';
    const int sp = k.Sprache;
    std::vector<std::string> z = datenblock;
    z.resize(std::min<std::size_t>(z.size(), horizontal ? 7 : 10));
    // Gnomon height and the point S (for 'h' the style's angle and length) are left out.
    for (int n = 0; n < 2 && z.size() > 5; ++n) {
        z.erase(z.begin() + 5);
    }
    if (horizontal && z.size() > 3) {
        z.resize(3);
    }
    z.push_back("     " + liste.sonnentext);
    z.push_back("");
    if (!horizontal) {
        z.push_back(W(Winkeltext::Substilare1, sp));
        z.push_back(W(Winkeltext::Substilare2, sp));
    }
    z.push_back(W(Winkeltext::PunktS, sp));
    z.push_back("");
    z.push_back("");
    z.push_back(W(Winkeltext::Stundenlinien1, sp));
    z.push_back(W(Winkeltext::Stundenlinien2, sp));
    return z;
}

constexpr double kTitelMitte = 900;
constexpr double kTitelY = 145;
constexpr double kTextX = 150;
constexpr double kTextY = 180;
constexpr double kTabelleX = 120;
constexpr int kZeilenJeSeite = 28;

void TitelDrucken(Zeichenflaeche& f, const std::string& titel, const Schrift& grund) {
    Schrift s = grund;
    s.hoehe = 48;
    f.SetzeSchrift(s);
    f.Text({kTitelMitte - f.Textausdehnung(titel).breite / 2, kTitelY}, titel);
    f.SetzeSchrift(grund);
}

void Zeile(Zeichenflaeche& f, Punkt p, const std::string& text) {
    if (!text.empty()) {
        f.Text(p, text);
    }
}

// A text whose right end is at x.
void Rechtsbuendig(Zeichenflaeche& f, double x, double y, const std::string& text) {
    f.Text({x - f.Textausdehnung(text).breite, y}, text);
}

void TabelleDrucken(Zeichenflaeche& f, const Stundenwinkelliste& liste, int sprache, double y0) {
    const double schritt = 1.18 * f.Textausdehnung("123").hoehe;
    const std::string kopf = " hh:mm dd.dd tangens";
    const double gruppe = f.Textausdehnung(kopf).breite;
    const double zeitEnde = f.Textausdehnung(" hh:mm").breite;
    const double winkelEnde = f.Textausdehnung(" hh:mm dd.dd").breite;
    const std::string ueberschrift =
        " " + W(Winkeltext::Zeit, sprache) + "  " + W(Winkeltext::Grad, sprache) + std::string(9, ' ');
    for (int g = 0; g < kWinkelgruppen; ++g) {
        const double x = kTabelleX + g * gruppe;
        f.Text({x, y0}, ueberschrift);
        f.Text({x, y0 + schritt}, kopf);
    }
    const int zeilen = Gitterzeilen(liste);
    for (std::size_t i = 0; i < liste.linien.size(); ++i) {
        const Stundenwinkelzeile& z = liste.linien[i];
        const double x = kTabelleX + static_cast<double>(i % kWinkelgruppen) * gruppe;
        const double y = y0 + static_cast<double>(2 + i / kWinkelgruppen) * schritt;
        Rechtsbuendig(f, x + zeitEnde, y, z.zeitText);
        Rechtsbuendig(f, x + winkelEnde, y, z.winkelText);
        Rechtsbuendig(f, x + gruppe, y, z.tanText);
    }

    const double rechts = kTabelleX + kWinkelgruppen * gruppe;
    const double unten = y0 + (2 + zeilen) * schritt;
    f.SetzePinsel({kWeiss, Fuellart::Leer});
    f.Rechteck({kTabelleX, y0}, {rechts, unten});
    for (int r = 0; r < zeilen; r += 4) {
        WaagrechteLinie(f, kTabelleX, y0 + (2 + r) * schritt, rechts);
    }
    for (int g = 1; g < kWinkelgruppen; ++g) {
        const double x = kTabelleX + g * gruppe;
        f.Linie({x, y0}, {x, unten});
    }
}

} // namespace

void DruckListe(const Konfig& k, const Stundenwinkelliste& liste, const std::vector<std::string>& datenblock,
                Zeichenflaeche& seite, const std::function<void()>& neueSeite) {
    Schrift grund;
    grund.name = "MS Serif";
    grund.hoehe = 40;
    grund.gewicht = kSchriftFett;
    grund.farbe = kSchwarz;
    seite.SetzeStift({kSchwarz, 1, Linienart::Voll});
    seite.SetzeSchrift(grund);
    const double schritt = 1.1 * seite.Textausdehnung("123").hoehe;

    TitelDrucken(seite, liste.titel, grund);
    const std::vector<std::string> text = Drucktext(k, liste, datenblock);
    for (std::size_t n = 1; n < text.size(); ++n) {
        Zeile(seite, {kTextX, kTextY + static_cast<double>(n + 1) * schritt}, text[n]);
    }
    const double textEnde = kTextY + static_cast<double>(text.size()) * schritt;

    double tabelleY = textEnde + 3 * schritt;
    if (Gitterzeilen(liste) > kZeilenJeSeite) {
        seite.Text({kTextX, textEnde + 2 * schritt}, W(Winkeltext::NaechsteSeite, k.Sprache));
        if (neueSeite) {
            neueSeite();
        }
        seite.SetzeStift({kSchwarz, 1, Linienart::Voll});
        TitelDrucken(seite, liste.titel, grund);
        if (text.size() > 1) {
            Zeile(seite, {kTextX, 190}, text[1]);
        }
        tabelleY = 250;
    }
    TabelleDrucken(seite, liste, k.Sprache, tabelleY);
}

} // namespace umbrix
