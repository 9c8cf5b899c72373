/*
 * Places a world map on a planar dial by treating each map point as the place where the sun stands
 * at the zenith. That gives an hour angle at the site and a declination equal to the point's
 * latitude, which become altitude and azimuth and are then projected through the dial's geometry.
 * Kartenlinien builds clipped polylines from parsed rows; its text overload parses the rows first
 * and reports faulty ones in one message. KarteZeichnen draws the enabled sections and a red foot
 * cross on a surface, and KarteHpgl writes the same sections as plotter commands.
 */
#include "dials/karte/kartenueberlagerung.h"

#include "astro/sonnenlage.h"
#include "astro/zeitbasis.h"
#include "lang/meldungen.h"
#include "lang/sammelmeldung.h"

#include <cmath>
#include <string>

namespace umbrix {

namespace {

// Sets a solid pen of the given colour and width.
void Kartenstift(Zeichenflaeche& f, Farbe farbe, int breite) {
    f.SetzeStift({farbe, breite, Linienart::Voll});
}

} // namespace

// The geometry's longitude is negated to match the map's east-positive longitudes. The hour angle
// is reduced into ±180°, so a site at 10° east and a map point at 40° east with no time shift give
// -30°. A point behind the face or with non-finite coordinates closes the open line. A point
// outside the 1.2 window is only skipped, so the next kept point continues the same line.
std::vector<std::vector<Punkt>> Kartenlinien(const Planargeometrie& g, std::span<const Kartenzeile> zeilen,
                                             double breite, double hoehe) {
    std::vector<std::vector<Punkt>> linien;
    const double ostlaenge = -g.laenge;
    const Punkt mitte{breite / 2, hoehe / 2};
    bool offen = false;
    for (const Kartenzeile& z : zeilen) {
        if (!z.punkt) {
            offen = false;
            continue;
        }
        // The sun overhead at the map point: declination = its latitude, hour angle at the site =
        // the longitude difference; for an inclined face the equivalent place's hour angle.
        const double stundenwinkel = Reduziere180(ostlaenge - z.laenge + g.Zeitverschiebung * 15);
        const HoeheAzimut ha = HoeheUndAzimut(stundenwinkel, z.breite, g.Ersatzbreite);
        const Projektionspunkt p = Projektion(g, ha.hoehe, ha.azimut);
        if (!p.ueberEbene || !std::isfinite(p.p.x) || !std::isfinite(p.p.y)) {
            offen = false;
            continue;
        }
        if (std::fabs(p.p.x - mitte.x) > 0.6 * breite || std::fabs(p.p.y - mitte.y) > 0.6 * hoehe) {
            continue;
        }
        if (!offen) {
            linien.emplace_back();
            offen = true;
        }
        linien.back().push_back(p.p);
    }
    return linien;
}

// Every row is kept, faulty ones included, and converted with whatever values were read; all
// errors go into one warning.
std::vector<std::vector<Punkt>> Kartenlinien(const Planargeometrie& g,
                                             std::span<const std::string_view> zeilen,
                                             std::size_t mindestlaenge, double breite, double hoehe,
                                             int sprache, Rueckfragen& rueckfragen) {
    std::vector<Kartenzeile> gelesen;
    gelesen.reserve(zeilen.size());
    Sammelmeldung fehler;
    for (const std::string_view zeile : zeilen) {
        gelesen.push_back(KartenzeileLesen(zeile, mindestlaenge, sprache));
        fehler.Merken(gelesen.back().fehler);
    }
    if (const std::string meldung = fehler.Text(); !meldung.empty()) {
        rueckfragen.Hinweis(Titel::Problem, meldung, Symbol::Warnung);
    }
    return Kartenlinien(g, gelesen, breite, hoehe);
}

// Only the horizontal, vertical and inclined dial types ('h', 'v', 'i') carry the map, and never
// an umbrella dial.
bool KarteGewuenscht(const Konfig& k) {
    return k.KartenOverlay && (k.Kuestenlinien || k.Grenzen) && !k.Schirmuhr &&
           (k.Uhrtyp == 'h' || k.Uhrtyp == 'v' || k.Uhrtyp == 'i');
}

void KarteZeichnen(Zeichenflaeche& f, const Konfig& k, const Planargeometrie& g) {
    if (!KarteGewuenscht(k)) {
        return;
    }
    // Coast in pen 11, then borders in pen 12, with a line width of at least 1. The cross is drawn
    // after the map so it lies on top, with a half-length of 30 units on a printer and 8
    // otherwise.
    const int breite = std::max(1, k.Linienbreite);
    for (const auto& [teil, an, stift] : {std::tuple{Kartenteil::Kueste, k.Kuestenlinien, 11},
                                          std::tuple{Kartenteil::Grenzen, k.Grenzen, 12}}) {
        if (!an) {
            continue;
        }
        Kartenstift(f, k.Stiftfarben[static_cast<std::size_t>(stift)], breite);
        for (const auto& linie : Kartenlinien(g, WeltkartenPunkte(teil), f.Breite(), f.Hoehe())) {
            f.Polylinie(linie);
        }
    }
    // The red cross at the foot of the gnomon.
    const double a = f.IstDrucker() ? 30 : 8;
    Kartenstift(f, kRot, breite);
    f.Linie({g.fuss.x - a, g.fuss.y}, {g.fuss.x + a, g.fuss.y});
    f.Linie({g.fuss.x, g.fuss.y - a}, {g.fuss.x, g.fuss.y + a});
}

// The page header and the foot cross are written once, just before the first section that is
// actually written. If nothing gets written (both sections off, or only the coast asked for and
// its file missing), the closing ";PU;" is left out as well. Each section goes out as one string,
// and lines with fewer than two points are dropped.
void KarteHpgl(HpglStrom& strom, const Konfig& k, const Planargeometrie& g, bool kuestendateiDa,
               Rueckfragen& rueckfragen) {
    if (!KarteGewuenscht(k)) {
        return;
    }
    const int f = strom.Einheitsfaktor();
    const double breite = static_cast<double>(kPlotfensterBreite) * f;
    const double hoehe = static_cast<double>(kPlotfensterHoehe) * f;
    bool kopf = false;
    for (const auto& [teil, an, stift] : {std::tuple{Kartenteil::Kueste, k.Kuestenlinien, 11},
                                          std::tuple{Kartenteil::Grenzen, k.Grenzen, 12}}) {
        if (!an) {
            continue;
        }
        if (teil == Kartenteil::Kueste && !kuestendateiDa) {
            rueckfragen.Hinweis(Titel::Warnung,
                                "Die Datei coastUmx.dat fehlt. Küstenlinien können nicht angezeigt werden",
                                Symbol::Warnung);
            continue;
        }
        std::string s;
        if (!kopf) {
            s += ";IN;VS 1;PA;IW 0 0 " + HpglZahl(breite) + " " + HpglZahl(hoehe) + ";PU 0 0;EA " +
                 HpglZahl(breite) + " " + HpglZahl(hoehe) + ";PU 0 0";
            // The cross at the foot.
            const double a = 120.0 * f;
            // Half-length of 120 plotter units times the unit factor, drawn in pen 4.
            s += ";SP 4;PU " + HpglZahl(g.fuss.x - a) + " " + HpglZahl(g.fuss.y) + ";PD " +
                 HpglZahl(g.fuss.x + a) + " " + HpglZahl(g.fuss.y) + ";PU " + HpglZahl(g.fuss.x) + " " +
                 HpglZahl(g.fuss.y - a) + ";PD " + HpglZahl(g.fuss.x) + " " + HpglZahl(g.fuss.y + a);
            kopf = true;
        }
        s += ";SP " + std::to_string(stift);
        // The plot page: the same clip window of 1.2 times the page around its centre; the
        // geometry's surface has y upwards, the window is symmetric, so the same test holds.
        for (const auto& linie : Kartenlinien(g, WeltkartenPunkte(teil), breite, hoehe)) {
            if (linie.size() < 2) {
                continue;
            }
            s += ";PU " + HpglZahl(linie.front().x) + " " + HpglZahl(linie.front().y) + ";PD";
            for (std::size_t i = 1; i < linie.size(); ++i) {
                s += " " + HpglZahl(linie[i].x) + " " + HpglZahl(linie[i].y);
            }
        }
        strom.Schreiben(s);
    }
    if (kopf) {
        strom.Schreiben(";PU;");
    }
}

} // namespace umbrix
