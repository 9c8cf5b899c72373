/*
 * Writes a planar dial as HPGL commands, and separately as a list of sampled points in
 * millimetres. PlanaruhrPlotten fills a Plot record (unit factor, sheet size, gnomon, geometry
 * with its foot point) and writes the header, the optional table head, the grid, captions, horizon
 * and pole triangle. It then drives one Verfolgung over an HpglAusgabe through the line families
 * in a fixed order, changing the clip window and pen mapping between them. When a table is wanted,
 * each family first announces its heading and line names to a Koordinatenliste that listens to the
 * sink. PlanaruhrPunkte runs the same families through a sink that only records points, while its
 * HPGL goes to a local stream that is dropped.
 */
#include "dials/planar/planar_plotten.h"

#include "astro/zeitbasis.h"
#include "dials/koordinatennetz.h"
#include "dials/planar/hpgl_ausgabe.h"
#include "dials/planar/planar_linien.h"
#include "dials/planar/planar_texte.h"
#include "dials/planar/stundenlinien_tabelle.h"
#include "lang/sprache.h"
#include "lang/texttabellen.h"
#include "lang/zahltext.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace umbrix {

namespace {

// Coordinates are formatted through HpglZahl, and P joins x and y with a space as HPGL point
// pairs.
std::string Z(double x) {
    return HpglZahl(x);
}

std::string P(Punkt p) {
    return Z(p.x) + " " + Z(p.y);
}

// Looks up row zeile of the text table in the configured language.
std::string T(const Konfig& k, int zeile) {
    return std::string(Texttabelle(zeile, k.Sprache));
}

// Character size command: width and height in centimetres.
std::string Zeichengroesse(double breite, double hoehe) {
    // Callers multiply both sizes by the unit factor S, so the letters scale together with the
    // sheet.
    return ";SI " + Str(breite, 5, 2) + "," + Str(hoehe, 5, 2) + ";";
}

// The text passes through Umlautfrei before LB, and kEtx closes the label.
std::string Etikett(std::string_view text) {
    return "LB" + Umlautfrei(text) + kEtx;
}

// Everything one plot needs beside the record.
struct Plot {
    const Konfig& k;
    HpglStrom& strom;
    double S = 1; ///< unit factor
    double W = 0; ///< sheet width, plotter units
    double H = 0; ///< sheet height
    double G = 0; ///< gnomon
    Planargeometrie geo;

    // Calling the Plot writes raw HPGL text to the stream.
    void operator()(const std::string& text) const { strom.Schreiben(text); }
    bool Schirm() const { return k.Schirmuhr; }
};

// A foot point placed in the image wins when both image sizes are positive. Otherwise vertical
// dials sit at y 11000, with x moved 2400 right for a wall declination above 50 and 2400 left
// below -50. Other dials sit lower the higher the equivalent latitude: latitude 40 gives y 4000,
// and 55 with a gnomon over 3000·S gives 1500. A negative equivalent latitude mirrors y, so 4000
// becomes 7000. The result is scaled by S.
Punkt Fusspunkt(const Konfig& k, const PlanarPlotOptionen& o, double S, double G, double ersatzbreite) {
    if (o.fuss && o.bildBreite > 0 && o.bildHoehe > 0) {
        const Plotpunkt p = BildNachPlotter(o.fuss->x, o.fuss->y, o.bildBreite, o.bildHoehe);
        return {static_cast<double>(p.x) * S, static_cast<double>(p.y) * S};
    }
    if (k.Uhrtyp == 'v') {
        double x = 8200;
        if (k.Wandabweichung > 50) {
            x = 10600;
        } else if (k.Wandabweichung < -50) {
            x = 5800;
        }
        return {x * S, 11000 * S};
    }
    const double b = std::fabs(ersatzbreite);
    double y = b > 49 ? 2500 : b > 30 ? 4000 : 5500;
    if (b > 50 && G > 3000 * S) {
        y = 1500;
    }
    if (ersatzbreite < 0) {
        y = 11000 - y;
    }
    return {8200 * S, y * S};
}

std::string Zeitsystem(const Konfig& k) {
    return T(k, k.WahreOrtszeit ? planartext::kWahreOrtszeit : planartext::kWozZonenmeridian);
}

std::string Ortszeile(const Konfig& k) {
    return T(k, planartext::kGeogrBreite) + Str(k.Breite, 6, 2) + T(k, planartext::kGrad) +
           T(k, planartext::kGeogrLaenge) + Str(k.Laenge, 6, 2) + T(k, planartext::kGrad);
}

// Vertical faces show only the declination, and inclined faces add the inclination. For other
// types, umbrella dials show the disc radius as gnomon millimetres times Scheibenradius per
// hundred; all others get an empty line, which Beschriften then skips.
std::string Ebenenzeile(const Konfig& k, double gnomonMm) {
    const std::string abweichung =
        T(k, planartext::kSuedabweichung) + Str(k.Wandabweichung, 6, 2) + T(k, planartext::kGrad);
    switch (k.Uhrtyp) {
    case 'v':
        return abweichung;
    case 'i':
        return abweichung + "; " + T(k, planartext::kNeigung) + Str(k.Inklination, 6, 2) +
               T(k, planartext::kGrad);
    default:
        if (k.Schirmuhr) {
            return T(k, planartext::kRadius) + Str(gnomonMm * k.Scheibenradius / 100, 4, 1);
        }
        return {};
    }
}

void Beschriften(const Plot& p, const PlanarPlotOptionen& o) {
    const Konfig& k = p.k;
    const double S = p.S;
    std::string s = ";SP 4;";
    // The gnomon to scale at the bottom left, standing and laid down.
    const Punkt b{300 * S, 300 * S};
    s += "PU " + P({b.x, b.y + p.G}) + ";PD " + P(b) + " " + P({b.x + p.G, b.y}) + " " +
         P({b.x + p.G, b.y + 50 * S}) + ";PU " + P({b.x + 40 * S, b.y + 40 * S});
    // The printed gnomon height converts plotter units back to millimetres by dividing by units
    // per mm and by S.
    s += Zeichengroesse(0.16 * S, 0.24 * S) + Etikett(PlotText(Plottext::Gnomonhoehe, k.Sprache) +
                                                      Str(p.G / (kPlotterEinheitenProMm * S), 5, 1) + " mm");

    // Title and data lines.
    Punkt t{5200 * S, 1000 * S};
    // A text position from the image is used only when both image sizes are positive, and its y is
    // capped at 10800·S.
    if (o.text && o.bildBreite > 0 && o.bildHoehe > 0) {
        const Plotpunkt q = BildNachPlotter(o.text->x, o.text->y, o.bildBreite, o.bildHoehe);
        t = {static_cast<double>(q.x) * S, std::min(static_cast<double>(q.y) * S, 10800 * S)};
    }
    const double gnomonMm = p.G / (40 * S);
    s += Zeichengroesse(0.28 * S, 0.5 * S) + "PU " + P(t) + ";" + Etikett(PlanarTitel(k, gnomonMm));
    s += Zeichengroesse(0.2 * S, 0.3 * S) + "PU " + P({t.x, t.y - 400 * S}) + ";" + Etikett(Ortszeile(k));
    const std::string ebene = Ebenenzeile(k, gnomonMm);
    if (!ebene.empty()) {
        s += ";PU " + P({t.x, t.y - 700 * S}) + ";" + Etikett(ebene);
    }

    // Legend of the two main pens at the top left.
    const Punkt l{300 * S, 10700 * S};
    // Draws a 600·S stroke in the given pen, switches back to pen 4 and puts the label 700·S to
    // the right of the stroke's start and 60·S lower.
    const auto legende = [&](int stift, double dy, const std::string& text) {
        s += ";SP " + std::to_string(stift) + ";PU " + P({l.x, l.y - dy}) + ";PD " +
             P({l.x + 600 * S, l.y - dy}) + ";SP 4;PU " + P({l.x + 700 * S, l.y - dy - 60 * S}) + ";" +
             Etikett(text);
    };
    legende(1, 0, PlotText(Plottext::Tagesweg, k.Sprache));
    legende(3, 300 * S, PlotText(Plottext::StundenlinienOhneZgl, k.Sprache) + Zeitsystem(k) + ")");
    if (k.Uhrtyp == 'i') {
        s += ";PU " + P({l.x + 700 * S, l.y - 660 * S}) + ";" +
             Etikett(PlotText(Plottext::OstAbweichung, k.Sprache));
    }

    // Hour numbers beyond the summer (far south: winter) end of the straight hour lines.
    if (k.StundenAn || k.ZglAn) {
        // An equivalent latitude of -10 or below counts as southern. The numbers then go at the
        // December solstice and 250·S above the point instead of below it.
        const bool sueden = p.geo.Ersatzbreite <= -10;
        const int tag = sueden ? TagImJahr(k.Jahr, 12, 21) : TagImJahr(k.Jahr, 6, 21);
        const Stundensystem g = GeradeStunden(k);
        // Only 6 to 21 in steps of three are numbered, and only inside StundenVon..StundenBis.
        // Unlit or non-finite points are skipped.
        for (const int stunde : {6, 9, 12, 15, 18, 21}) {
            if (stunde < k.StundenVon || stunde > k.StundenBis) {
                continue;
            }
            const Sonnenlage sl = Stundenprobe(p.geo, tag, stunde, false, g.bezugsmeridian);
            const Projektionspunkt q = Projektion(p.geo, sl.hoehe, sl.azimut);
            if (!q.beleuchtet || !std::isfinite(q.p.x) || !std::isfinite(q.p.y)) {
                continue;
            }
            const std::string zahl = std::to_string(stunde);
            // Moved left by 40·S per digit. Only positions inside 16300·S by 11400·S are written.
            const Punkt ort{q.p.x - 40 * S * static_cast<double>(zahl.size()),
                            q.p.y + (sueden ? 250 : -250) * S};
            if (ort.x >= 0 && ort.x < 16300 * S && ort.y >= 0 && ort.y < 11400 * S) {
                s += ";PU " + P(ort) + ";LB" + zahl + kEtx;
            }
        }
    }
    // All captions reach the stream in a single write.
    p(s);
}

// The height of the horizon over the foot point of an inclined face; nothing for a level face.
std::optional<double> Horizonthoehe(const Plot& p) {
    // Umbrella dials use G/sin i, others G·cos i/sin i. For example, i = 45 degrees and G = 1000
    // give 1414 and 1000. A zero inclination, a sine near zero or a non-finite result gives no
    // value.
    const double i = p.k.Inklination * kGrad;
    const double sn = std::sin(i);
    if (p.k.Inklination == 0 || std::fabs(sn) < 1e-12) {
        return std::nullopt;
    }
    const double h = p.Schirm() ? p.G / sn : p.G * std::cos(i) / sn;
    return std::isfinite(h) ? std::optional<double>(h) : std::nullopt;
}

// Vertical faces draw the horizon in pen 5 through the foot point. Inclined faces draw it at the
// horizon height above the foot, capped at 11038·S. Other types draw nothing.
void HorizontSchreiben(const Plot& p) {
    const Punkt f = p.geo.fuss;
    if (p.k.Uhrtyp == 'v') {
        p(";SP 5;PU 5 " + Z(f.y) + ";PD " + Z(16400 * p.S) + " " + Z(f.y));
    } else if (p.k.Uhrtyp == 'i') {
        if (const auto h = Horizonthoehe(p)) {
            const double y = std::min(f.y + *h, 11038 * p.S);
            p(";SP 5;PU 0 " + Z(y) + ";PD " + Z(16400 * p.S) + " " + Z(y));
        }
    }
}

// The tip lies at distance G from the foot, along the foot-to-S direction turned by +90 degrees.
// The three sides foot–tip–S–foot are each clipped to the sheet and dropped if outside. A foot on
// S, or a NaN or infinite distance, draws nothing.
void PoldreieckSchreiben(const Plot& p, Punkt s) {
    const Punkt f = p.geo.fuss;
    const double dx = s.x - f.x;
    const double dy = s.y - f.y;
    const double d = std::hypot(dx, dy);
    if (!(d > 1e-9) || !std::isfinite(d)) {
        return;
    }
    // The gnomon folded into the face about the substyle.
    const Punkt spitze{f.x - p.G * dy / d, f.y + p.G * dx / d};
    const Punkt ecken[] = {f, spitze, s, f};
    const Blatt blatt{0, 0, p.W, p.H};
    std::string t = ";SP 4";
    for (int i = 0; i < 3; ++i) {
        Punkt a = ecken[i];
        Punkt e = ecken[i + 1];
        if (Beschneiden(blatt, a, e)) {
            t += ";PU " + P(a) + ";PD " + P(e);
        }
    }
    p(t);
}

// Sets the HPGL input window so later lines are cut at the horizon. For vertical faces it runs
// from the sheet's bottom to 10·S above the foot, or over the whole sheet once the foot is at
// 11028·S or higher. Inclined faces are cut 5 units above the horizon height, at most at the sheet
// top. Other types keep the current window.
void KlippfensterSchreiben(const Plot& p) {
    const Punkt f = p.geo.fuss;
    const double S = p.S;
    if (p.k.Uhrtyp == 'v') {
        if (f.y < 11028 * S) {
            p(";IW 0 " + Z(f.y + 10 * S) + " " + Z(16151 * S) + " 0;");
        } else {
            p(";IW 0 0 " + Z(p.W) + " " + Z(p.H) + ";");
        }
    } else if (p.k.Uhrtyp == 'i') {
        double oben = p.H;
        if (const auto h = Horizonthoehe(p)) {
            oben = std::min(f.y + *h + 5, p.H);
        }
        p(";IW 0 0 " + Z(p.W) + " " + Z(oben) + ";");
    }
}

// Minutes below ten get a leading zero, so minute 5 is written as 05.
std::string Linienname(const Konfig& k, int stunde, int minute) {
    std::string mm = std::to_string(minute);
    if (mm.size() < 2) {
        mm = "0" + mm;
    }
    return PlotText(Plottext::Linie, k.Sprache) + Str(static_cast<long long>(stunde), 3) + ":" + mm + " " +
           PlotText(Plottext::Uhr, k.Sprache) + ":";
}

// Names of the hour lines of a system in the order the tracer draws them.
std::vector<std::string> Stundennamen(const Konfig& k, const Stundensystem& s) {
    std::vector<std::string> namen;
    const int teilung = std::max(s.teilung, 1);
    for (int stunde = std::max(s.von, 0); stunde <= std::min(s.bis, 24); ++stunde) {
        for (int j = 0; j < teilung; ++j) {
            if (stunde + static_cast<double>(j) / teilung > std::min(s.bis, 24)) {
                break;
            }
            namen.push_back(Linienname(k, stunde, 60 * j / teilung));
        }
    }
    return namen;
}

// Gives at most kMaxDatumslinien names. With Datumslinienwahl '0' the first seven (n up to 6) also
// carry the sun's declination, taken from every sixth entry of the declination table.
std::vector<std::string> Datumsnamen(const Konfig& k) {
    std::vector<std::string> namen;
    const int anzahl = std::min(k.DatumslinienAnzahl, kMaxDatumslinien);
    for (int n = 0; n < anzahl; ++n) {
        std::string name =
            PlotText(Plottext::Linie, k.Sprache) + k.Datumslinien[static_cast<std::size_t>(n)].text + ":";
        if (k.Datumslinienwahl == '0' && 6 * n <= 36) {
            name += PlotText(Plottext::Sonnendeklination, k.Sprache) + ": " +
                    Str(k.Deklinationstabelle[static_cast<std::size_t>(6 * n)], 6, 2) +
                    T(k, planartext::kGrad);
        }
        namen.push_back(name);
    }
    return namen;
}

// The straight hour lines of a plain dial, each as one segment between its first and its last lit
// point over the half year from 21 June to 21 December, the solstices at their exact declination.
void GeradeStundenSchreiben(Plot& p, Verfolgung& v, Koordinatenliste* liste) {
    const Konfig& k = p.k;
    const Planargeometrie& g = p.geo;
    const Stundensystem s = GeradeStunden(k);
    const int juni = TagImJahr(k.Jahr, 6, 21);
    const int dezember = TagImJahr(k.Jahr, 12, 21);
    // The solstice declinations are the larger and the smaller of zodiac entries 1 and 7, in
    // whichever order they are stored.
    const double sommer = std::max(k.Tierkreisdeklination[1], k.Tierkreisdeklination[7]);
    const double winter = std::min(k.Tierkreisdeklination[1], k.Tierkreisdeklination[7]);
    const Punkt S = PolstabpunktAufFlaeche(g);
    // On the two solstice days the hour angle is computed directly from the exact declinations,
    // shifted by reference meridian minus zone meridian and wrapped by Reduziere180. For example,
    // t 15 with no offsets gives 45 degrees. Other days go through Stundenprobe.
    const auto probe = [&](int tag, double t) {
        if (tag == juni || tag == dezember) {
            const double h =
                Reduziere180((t + g.Zeitverschiebung - 12) * 15 - (s.bezugsmeridian - g.zonenmeridian));
            const HoeheAzimut l = HoeheUndAzimut(h, tag == juni ? sommer : winter, g.Ersatzbreite);
            return Projektion(g, l.hoehe, l.azimut);
        }
        const Sonnenlage l = Stundenprobe(g, tag, t, false, s.bezugsmeridian);
        return Projektion(g, l.hoehe, l.azimut);
    };
    const auto sichtbar = [](const Projektionspunkt& q) {
        return q.beleuchtet && std::isfinite(q.p.x) && std::isfinite(q.p.y);
    };
    const int teilung = std::max(s.teilung, 1);
    for (int stunde = std::max(s.von, 0); stunde <= std::min(s.bis, 24); ++stunde) {
        for (int j = 0; j < teilung; ++j) {
            const double t = stunde + static_cast<double>(j) / teilung;
            if (t > std::min(s.bis, 24)) {
                break;
            }
            v.Stift(j == 0 ? s.stiftVoll : s.stiftZwischen);
            Projektionspunkt erster = probe(juni, t);
            // An unlit June end walks forward three days at a time, up to day 357. The December
            // end walks back to day 169.
            for (int tag = juni + 3; !sichtbar(erster) && tag <= 357; tag += 3) {
                erster = probe(tag, t);
            }
            Projektionspunkt letzter = probe(dezember, t);
            for (int tag = dezember - 3; !sichtbar(letzter) && tag >= 169; tag -= 3) {
                letzter = probe(tag, t);
            }
            // Both ends go to the table even when the line is then skipped for having no lit
            // point.
            if (liste != nullptr) {
                liste->Abgetastet(erster, true);
                liste->Abgetastet(letzter, false);
            }
            if (!sichtbar(erster) || !sichtbar(letzter)) {
                continue;
            }
            // The end farther from S is kept, so the segment covers the whole line up to the polar
            // style point.
            if (k.BisPolstabfuss) {
                // All points of a straight hour line lie on one line through S.
                const double d1 = std::hypot(erster.p.x - S.x, erster.p.y - S.y);
                const double d2 = std::hypot(letzter.p.x - S.x, letzter.p.y - S.y);
                v.Strecke(d1 >= d2 ? erster.p : letzter.p, S);
            } else {
                v.Strecke(erster.p, letzter.p);
            }
        }
    }
    v.Absetzen();
}

// Resets the input window to the whole sheet and draws a 120·S square around the foot in pen 4.
// For non-umbrella dials whose S lies within one sheet width and height of the centre, it adds a
// dashed line from the foot to S, a cross, a circle of radius 50·S and the label S.
void QuadratUndPolstab(const Plot& p, Punkt S) {
    const Punkt f = p.geo.fuss;
    const double a = 60 * p.S;
    std::string s = ";IW 0 0 " + Z(p.W) + " " + Z(p.H) + ";SP 4;PU " + P({f.x - a, f.y - a}) + ";PD " +
                    P({f.x + a, f.y - a}) + " " + P({f.x + a, f.y + a}) + " " + P({f.x - a, f.y + a}) + " " +
                    P({f.x - a, f.y - a});
    const bool nah = std::fabs(S.x - p.W / 2) <= p.W && std::fabs(S.y - p.H / 2) <= p.H;
    if (!p.Schirm() && nah) {
        const double c = 36 * p.S;
        s += ";LT 2,2; PU " + P(f) + ";PD " + P(S) + ";LT ;PU " + P({S.x - c, S.y}) + ";PD " +
             P({S.x + c, S.y}) + ";PU " + P({S.x, S.y - c}) + ";PD " + P({S.x, S.y + c}) + ";PU " + P(S) +
             ";CI " + Z(50 * p.S) + ";;PU " + P({S.x + 60 * p.S, S.y + 20 * p.S}) + ";LBS" + kEtx;
    }
    p(s);
}

} // namespace

namespace {

// The point list's sink: the drawn samples in millimetres, nothing drawn.
class PlanarListe : public Planarausgabe {
public:
    PlanarListe(Punktliste& liste, double proMm) : liste_(liste), proMm_(proMm) {}
    void StiftWaehlen(int) override {}
    void Bewegen(Punkt) override {}
    void Ziehen(Punkt) override {}
    void Marke(Punkt, bool) override {}
    void Stundenzahl(Punkt, int, Stundenzaehlung) override {}
    void Gelistet(const Projektionspunkt& p, const Probenangabe& a) override {
        if (!p.zeichenbar) {
            return;
        }
        const auto wert = [](double x) { return std::isfinite(x) ? std::optional<double>(x) : std::nullopt; };
        liste_.Hinzufuegen({a.familie, a.beschriftung, a.tag > 0 ? std::optional<int>(a.tag) : std::nullopt,
                            wert(a.deklination), wert(a.zeit), p.p.x / proMm_, p.p.y / proMm_});
    }

private:
    Punktliste& liste_;
    double proMm_;
};

} // namespace

// Works at unit factor 1 and rounds the gnomon to hundredths of a millimetre before converting:
// 12.346 mm at zoom 1 gives 12.35 mm. The families run in the same order as in PlanaruhrPlotten,
// but every hour system goes through StundenlinienZeichnen and no day marks are traced.
void PlanaruhrPunkte(const Konfig& k, Punktliste& liste, Rueckfragen& rueckfragen,
                     const PlanarPlotOptionen& optionen) {
    std::ostringstream nichts;
    HpglStrom strom(nichts, 1);
    Plot p{k, strom, 1, kPlotfensterBreite, kPlotfensterHoehe, 0, {}};
    p.G = std::round(k.Gnomonhoehe * k.Zoom * 100) / 100 * kPlotterEinheitenProMm;
    // The geometry's sheet reaches 1.1 widths to either side and 1.1 heights up, so lines beyond
    // the plot window are still traced. The foot is set on the next line.
    p.geo = PlanargeometrieBilden(k, p.G, {0, 0}, {-1.1 * p.W, -0.1, 1.1 * p.W, 1.1 * p.H}, true);
    p.geo.fuss = Fusspunkt(k, optionen, p.S, p.G, p.geo.Ersatzbreite);
    PlanarListe ausgabe(liste, kPlotterEinheitenProMm);
    Verfolgung v(p.geo, ausgabe);
    if (k.GanzzahligeDauer) {
        GanzeDauerLinienZeichnen(v);
    }
    DatumslinienZeichnen(v, k);
    if (k.TemporalAn) {
        TemporalstundenZeichnen(v, k, rueckfragen);
    }
    if (k.BabylonAn) {
        BabylonItalienZeichnen(v, k, Stundenzaehlung::Babylonisch, rueckfragen);
    }
    if (k.ItalienAn) {
        BabylonItalienZeichnen(v, k, Stundenzaehlung::Italisch, rueckfragen);
    }
    if (k.HoeheAn) {
        HoehenlinienZeichnen(v, k);
    }
    if (k.StundenAn) {
        StundenlinienZeichnen(v, GeradeStunden(k));
    }
    if (k.ZglAn) {
        StundenlinienZeichnen(v, Achterschleifen(k));
    }
    if (k.Achterschleife) {
        StundenlinienZeichnen(v, MarkierteAchterschleife(k));
    }
}

PlanarPlotErgebnis PlanaruhrPlotten(const Konfig& k, HpglStrom& strom, Rueckfragen& rueckfragen,
                                    const PlanarPlotOptionen& optionen) {
    PlanarPlotErgebnis ergebnis;
    // S is the stream's unit factor, and every plotter coordinate below is multiplied by it.
    Plot p{k, strom, static_cast<double>(strom.Einheitsfaktor()), 0, 0, 0, {}};
    p.W = kPlotfensterBreite * p.S;
    p.H = kPlotfensterHoehe * p.S;
    p.G = GnomonMillimeter(k.Gnomonhoehe, k.Zoom) * p.S * kPlotterEinheitenProMm;
    const Blatt blatt{-1.1 * p.W, -0.1, 1.1 * p.W, 1.1 * p.H};
    p.geo = PlanargeometrieBilden(k, p.G, {0, 0}, blatt, true);
    p.geo.fuss = Fusspunkt(k, optionen, p.S, p.G, p.geo.Ersatzbreite);
    ergebnis.gnomon = p.G;
    ergebnis.fuss = p.geo.fuss;
    const double proMm = kPlotterEinheitenProMm * p.S;

    // 1, 2: header and the head of the table.
    strom.Kopf();
    std::vector<std::string>& tabelle = ergebnis.tabelle;
    const bool mitTabelle = k.TabelleAusgeben;
    if (mitTabelle) {
        // The table opens with StundenlinienTabelle's rows plus the time system, disc and file
        // name lines. tabellenkopf counts these rows, which come before the coordinate lists.
        tabelle = StundenlinienTabelle(k, p.geo, proMm);
        tabelle.push_back(PlotText(Plottext::StundenlinienZeigen, k.Sprache) + " " + Zeitsystem(k));
        if (k.Schirmuhr) {
            tabelle.push_back(PlotText(Plottext::Kreisscheibe, k.Sprache) + Str(k.Scheibenradius, 6, 3) +
                              PlotText(Plottext::MalHoehe, k.Sprache));
        }
        tabelle.push_back(PlotText(Plottext::Dateiname, k.Sprache) + optionen.plotdateiname);
        ergebnis.tabellenkopf = tabelle.size();
    }

    // 4: the coordinate grid on request.
    if (const std::optional<double> netz = KoordinatennetzFragen(k, rueckfragen)) {
        KoordinatennetzSchreiben(strom, p.geo.fuss, *netz, p.W, p.H);
        ergebnis.netz = true;
    }
    // A pen width of 1 writes no PW commands. Otherwise captions, horizon and triangle use PW 0,
    // the lines use Stiftbreite − 1, and the closing square uses PW 0 again.
    const bool breit = k.Stiftbreite != 1;
    if (breit) {
        p(";PW 0;");
    }
    Beschriften(p, optionen);
    HorizontSchreiben(p);
    const Punkt S = PolstabpunktAufFlaeche(p.geo);
    ergebnis.polstabpunkt = S;
    if (k.Poldreieck) {
        PoldreieckSchreiben(p, S);
    }
    if (breit) {
        p(";PW " + std::to_string(k.Stiftbreite - 1) + ";");
    }

    HpglAusgabe ausgabe(strom, 20 * p.S);
    Verfolgung v(p.geo, ausgabe);
    Koordinatenliste liste(p.geo.fuss, proMm, tabelle);
    Koordinatenliste* lp = mitTabelle ? &liste : nullptr;
    // With a table, announces the family's heading and line names to the list and makes it the
    // sink's listener, so the next family's samples are filed under it. Without a table it does
    // nothing.
    const auto familie = [&](const std::string& ueberschrift, std::vector<std::string> namen, bool marken) {
        if (lp != nullptr) {
            liste.Ueberschrift(ueberschrift);
            liste.Linien(std::move(namen), marken, k.Sprache);
            ausgabe.Zuhoerer(lp);
        }
    };

    if (k.GanzzahligeDauer) {
        GanzeDauerLinienZeichnen(v);
    }
    familie(PlotText(Plottext::Datumslinienbeginn, k.Sprache), Datumsnamen(k), true);
    DatumslinienZeichnen(v, k);
    ausgabe.Abschliessen();
    p(";PU ");
    // The clip window is written only after the date lines, so just the families after it are cut
    // at the horizon.
    KlippfensterSchreiben(p);

    const std::string mehrzahl = k.Sprache == kEnglisch ? "s:" : "n:";
    if (k.TemporalAn) {
        familie(PlotText(Plottext::Temporalstunde, k.Sprache) + mehrzahl, {}, false);
        TemporalstundenZeichnen(v, k, rueckfragen);
    }
    // StiftUmlegen(8, 9) is in force only around the Babylonian and Italian hours, and is set to
    // (8, 8) before the altitude lines.
    ausgabe.StiftUmlegen(8, 9);
    if (k.BabylonAn) {
        familie(PlotText(Plottext::BabylonischeStunde, k.Sprache) + mehrzahl, {}, false);
        BabylonItalienZeichnen(v, k, Stundenzaehlung::Babylonisch, rueckfragen);
    }
    if (k.ItalienAn) {
        familie(PlotText(Plottext::ItalischeStunde, k.Sprache) + mehrzahl, {}, false);
        BabylonItalienZeichnen(v, k, Stundenzaehlung::Italisch, rueckfragen);
    }
    ausgabe.StiftUmlegen(8, 8);
    if (k.HoeheAn) {
        familie(PlotText(Plottext::Sonnenhoehe, k.Sprache), {}, false);
        HoehenlinienZeichnen(v, k);
    }

    // Text rows 142 and 141 end the headings of the straight and of the figure-eight hour systems.
    const std::string ohne = T(k, 142);
    const std::string mit = T(k, 141);
    if (k.StundenAn) {
        const Stundensystem s = GeradeStunden(k);
        familie(PlotText(Plottext::StundenlinienZeigen, k.Sprache) + Zeitsystem(k) + ", " + ohne,
                Stundennamen(k, s), false);
        // Umbrella dials trace the straight hour lines sample by sample. Other dials draw each as
        // one segment, with the listener detached because GeradeStundenSchreiben hands its end
        // points to the list itself.
        if (k.Schirmuhr) {
            StundenlinienZeichnen(v, s);
        } else {
            ausgabe.Zuhoerer(nullptr);
            GeradeStundenSchreiben(p, v, lp);
        }
    }
    // The figure-eight heading uses WahreOrtszeit for umbrella dials and MittlereOrtszeit
    // otherwise to choose between the mean local time and zone time text.
    const bool ortszeit = k.Schirmuhr ? k.WahreOrtszeit : k.MittlereOrtszeit;
    const std::string achterZeit = T(k, ortszeit ? planartext::kMittlereOrtszeit : planartext::kZonenzeit);
    if (k.ZglAn) {
        const Stundensystem s = Achterschleifen(k);
        familie(PlotText(Plottext::StundenlinienZeigen, k.Sprache) + achterZeit + ", " + mit,
                Stundennamen(k, s), false);
        StundenlinienZeichnen(v, s);
    }
    if (k.Achterschleife) {
        const Stundensystem s = MarkierteAchterschleife(k);
        familie(PlotText(Plottext::MarkierteDatumspunkte, k.Sprache), Stundennamen(k, s), false);
        StundenlinienZeichnen(v, s);
        AchterMarkenZeichnen(v, s, k.AchterMarken);
    }
    // The listener is detached before the sink, and then the list, are closed.
    ausgabe.Zuhoerer(nullptr);
    ausgabe.Abschliessen();
    liste.Abschliessen();

    if (breit) {
        p(";PW 0;");
    }
    // Only vertical and inclined faces get the foot square and the style mark, drawn last with the
    // window reset.
    if (k.Uhrtyp == 'v' || k.Uhrtyp == 'i') {
        QuadratUndPolstab(p, S);
    }
    return ergebnis;
}

} // namespace umbrix
