/*
 * Lays out and draws the Sawyer dial sheet from the lines that sawyer::Verfolgen traces, on a
 * screen or printer surface or into an HPGL plot, and lists the dial's points. SawyerZeichnen and
 * SawyerPlot each fill a Seite with the scale, margins, fonts and foot point of their target and
 * pass it to Blatt. Blatt draws the foot point and pointer, the date curves, the zodiac marks, the
 * hour segments with their numbers, and the texts. On the plot path the HpglFlaeche is also passed
 * as the hpgl argument, so each pen change selects a plotter pen as well. When sawyer::ZuFlach
 * holds, the screen shows only a notice, the plot gets no sheet, and the point list is refused
 * with a message.
 */
#include "dials/quadrant/sawyer.h"

#include "dials/aequatornaehe.h"
#include "dials/hpgl_flaeche.h"
#include "dials/quadrant/sawyer_linien.h"
#include "dials/quadrant/tierkreislegende.h"
#include "dials/tierkreiszeichen.h"
#include "lang/zahltext.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace umbrix {

namespace {

using sawyer::Linien;

// Language 2 selects the English text; every other value falls back to German.
const char* T(int sprache, const char* de, const char* en) {
    return sprache == 2 ? en : de;
}

double Endlich(double x, double ersatz) {
    return std::isfinite(x) ? x : ersatz;
}

// u turns the traced millimetres into surface units, and o is the foot point in surface units.
struct Seite {
    double u = 1;  // units per millimetre
    double x0 = 1; // offsets of the usable area
    double y0 = 1;
    double breite = 0; // usable area
    double hoehe = 0;
    double schrift = 16;
    double titel = 25;
    int breiteZusatz = 1;
    double einheit = 1; // the plot stream's unit factor
    Punkt o;
};

// Takes the screen colour from entry stift of the colour table and uses it for both lines and
// text; on a plot it also selects plotter pen plotstift. A width below 1 becomes 1.
void Stift(const Konfig& k, Zeichenflaeche& f, HpglFlaeche* hpgl, int stift, int plotstift, int breite) {
    if (hpgl != nullptr) {
        hpgl->Stiftnummer(plotstift);
    }
    const Farbe farbe = k.Stiftfarben[static_cast<std::size_t>(stift)];
    f.SetzeStift({farbe, std::max(1, breite), Linienart::Voll});
    f.SetzeSchriftfarbe(farbe);
}

void Hinweis(Zeichenflaeche& f, const Seite& seite) {
    f.SetzeSchrift({"Arial", seite.schrift, kSchriftFett, kSchwarz});
    // The two notice lines sit a fifth of the way across the area, with text 1 above text 2.
    f.Text({seite.x0 + seite.breite / 5, seite.y0 + seite.hoehe / 5}, std::string(AequatornaeheText(2)));
    f.Text({seite.x0 + seite.breite / 5, seite.y0 + seite.hoehe / 7}, std::string(AequatornaeheText(1)));
}

void Blatt(const Konfig& k, Zeichenflaeche& f, const Seite& seite, HpglFlaeche* hpgl) {
    const int sp = k.Sprache;
    const Linien L = sawyer::Verfolgen(k);
    const Punkt o = seite.o;
    const double u = seite.u;
    // P maps traced millimetres, with y pointing up, to surface units, with y pointing down; for
    // example o = (500, 200), u = 10 and q = (3, -4) give (530, 240).
    const auto P = [&](Punkt q) { return Punkt{o.x + q.x * u, o.y - q.y * u}; };
    const double fh = seite.schrift;
    // b, half the font height, sizes the foot-point circle and cross.
    const double b = fh / 2;
    const int lb = std::max(1, k.Linienbreite);
    // gd is the pointer length g in surface units; it is used by the side view and by the corner
    // bracket.
    const double gd = L.g * u;
    const double e = seite.einheit;

    // Foot point and the pointer seen from the side beside it.
    Stift(k, f, hpgl, 4, 4, 1);
    f.SetzePinsel({kWeiss, Fuellart::Leer});
    f.SetzeSchrift({"Arial", fh, kSchriftNormal, k.Stiftfarben[4]});
    if (hpgl != nullptr) {
        // The plotter draws the circle itself, with a fine chord tolerance.
        hpgl->Roh(";PU " + HpglZahl(o.x * e) + " " + HpglZahl((f.Hoehe() - o.y) * e) + ";CI " +
                  HpglZahl(b / 2 * e) + ",0.2");
    } else {
        f.Ellipse({o.x - b / 2, o.y - b / 2}, {o.x + b / 2, o.y + b / 2});
    }
    f.Linie({o.x - b, o.y}, {o.x + b, o.y});
    f.Linie({o.x, o.y - b}, {o.x, o.y + b});
    // The side view stands left of O at half the pointer length: a vertical line of length gd/2 on
    // a short base line.
    const Punkt seitlich{o.x - gd / 2, o.y - 1.5 * b};
    f.Linie(seitlich, {seitlich.x, seitlich.y - gd / 2});
    f.Linie({seitlich.x - b, seitlich.y}, {seitlich.x + b, seitlich.y});

    // Date curves.
    for (const sawyer::Datum& d : L.daten) {
        const bool zodiak = d.zeichen > 0;
        // Zodiac date curves use colour 1 and a wider line; the other date curves use colour 5 and
        // plotter pen 6.
        Stift(k, f, hpgl, zodiak ? 1 : 5, zodiak ? 1 : 6, zodiak ? lb + seite.breiteZusatz : lb);
        for (const std::vector<Punkt>& zug : d.zuege) {
            std::vector<Punkt> q;
            q.reserve(zug.size());
            for (const Punkt& p : zug) {
                q.push_back(P(p));
            }
            f.Polylinie(q);
        }
    }
    // Zodiac marks on the date curves, left of their noon points; the solstices in red.
    for (const sawyer::Datum& d : L.daten) {
        if (d.zeichen == 0 || d.zuege.empty()) {
            continue;
        }
        // A date whose noon shadow tip is not a single point gets no mark.
        const Schattenspitze mittag = SawyerPunkt(L.g, L.d, L.alpha, L.phi, 0, d.deklination);
        if (mittag.art != Schattenspitze::Art::Punkt) {
            continue;
        }
        // Signs 1 and 7 are drawn in red with plotter pen 2; all other signs use colour 1.
        const bool wende = d.zeichen == 1 || d.zeichen == 7;
        double x = P(mittag.p).x - 1.5 * fh;
        // The first symbol stands 1.5 font heights left of the noon point, and each further sign
        // from Grenzzeichen moves 1.2 font heights further left.
        for (const int z : Grenzzeichen(d.zeichen)) {
            f.SetzeSchrift({"Wingdings", fh, kSchriftNormal, wende ? kRot : k.Stiftfarben[1]});
            if (hpgl != nullptr) {
                hpgl->Stiftnummer(wende ? 2 : 1);
            }
            f.Text({x, P(mittag.p).y - 1.1 * fh}, Tierkreissymbol(z));
            x -= 1.2 * fh;
        }
    }

    // Hour segments with their numbers: black at the summer end, red at the winter end.
    for (const sawyer::Stunde& st : L.stunden) {
        // Whole hours get pen 3 and a wider line; fractional hours get pen 8 and no numbers.
        Stift(k, f, hpgl, st.voll ? 3 : 8, st.voll ? 3 : 8, st.voll ? lb + seite.breiteZusatz : lb);
        std::vector<Punkt> q;
        for (const sawyer::Stundenpunkt& p : st.punkte) {
            q.push_back(P(p.p));
        }
        f.Polylinie(q);
        if (!st.voll) {
            continue;
        }
        const int zahl = static_cast<int>(std::lround(st.zeit));
        // The hour is wrapped into 0..23, so 25 gives "1" and -1 gives "23".
        const std::string text = std::to_string(((zahl % 24) + 24) % 24);
        const double w = st.richtung * std::numbers::pi / 180;
        const Punkt weg{std::sin(w), std::cos(w)}; // away from the centre on the screen
        f.SetzeSchrift({"Arial", fh, kSchriftFett, k.Stiftfarben[4]});
        if (hpgl != nullptr) {
            hpgl->Stiftnummer(4);
        }
        // The numbers stand at the ends of the part of the line on the sheet: a line that runs off
        // it would carry them far beyond the page.
        const auto auf = [&](Punkt p) {
            return p.x >= seite.x0 && p.x <= seite.x0 + seite.breite && p.y >= seite.y0 &&
                   p.y <= seite.y0 + seite.hoehe;
        };
        // The points run from the winter end to the summer end; a line that lies wholly off the
        // sheet gets no numbers.
        const auto erster = std::find_if(q.begin(), q.end(), auf);
        if (erster == q.end()) {
            continue;
        }
        // Beside an end where the line leaves the sheet the number is kept inside it.
        const auto innen = [&](Punkt p) {
            return Punkt{std::clamp(p.x, seite.x0, seite.x0 + seite.breite),
                         std::clamp(p.y, seite.y0, seite.y0 + seite.hoehe)};
        };
        // This search cannot fail, because at least one point passed auf above.
        const Punkt sommer = *std::find_if(q.rbegin(), q.rend(), auf);
        // The summer number stands half a font height toward the centre from its end, and the
        // winter number stands 1.5 font heights away from the centre; both are shifted a third of
        // a font height to the left.
        f.TextGedreht(innen({sommer.x - weg.x * 0.5 * fh - fh / 3, sommer.y - weg.y * 0.5 * fh}), text,
                      kSchriftFett, fh, st.richtung);
        f.SetzeSchriftfarbe(kRot);
        if (hpgl != nullptr) {
            hpgl->Stiftnummer(2);
        }
        const Punkt winter = *erster;
        f.TextGedreht(innen({winter.x + weg.x * 1.5 * fh - fh / 3, winter.y + weg.y * 1.5 * fh}), text,
                      kSchriftFett, fh, st.richtung);
    }

    // Texts.
    Stift(k, f, hpgl, 4, 4, 1);
    // The text column starts 20 units from the left edge, and more at large scales; for example u
    // = 40 on the plot gives 80 units.
    const double x = seite.x0 + 20 * std::max(1.0, u / 10);
    double y = seite.y0 + 10;
    f.SetzeSchrift({"Arial", seite.titel, kSchriftFett, k.Stiftfarben[4]});
    f.Text({x, y}, T(sp, "Sawyer-Sonnenuhren", "Sawyer Sundials"));
    y += 1.6 * seite.titel;
    f.SetzeSchrift({"Arial", fh, kSchriftNormal, k.Stiftfarben[4]});
    const int art = sawyer::Art(k);
    // Kind 1 is apparent time of the zone meridian, kind 2 or above is mean time, and anything
    // else is local apparent time.
    const std::string zeit = art == 1   ? T(sp, "WOZ am Zonenmeridian", "Apparent Time of the Zone Meridian")
                             : art >= 2 ? T(sp, "Mittlere Ortszeit", "Local Mean Time")
                                        : T(sp, "Wahre Ortszeit", "Local Apparent Time");
    const std::array<std::string, 4> zeilen{
        zeit,
        std::string(T(sp, "Geogr. Breite = ", "Latitude = ")) + Str(Endlich(k.Breite, 0), 6, 2) +
            T(sp, " Grad", " deg") + T(sp, ", Geogr. Länge = ", ", Longitude = ") +
            Str(Endlich(k.Laenge, 0), 6, 2) + T(sp, " Grad", " deg"),
        std::string(T(sp, "Winkel zw. vollen Stunden", "Angle between full hours")) + " = " +
            Str(L.alpha, 5, 2) + T(sp, " Grad", " deg"),
        std::string(T(sp, "Zentrum der Stdlin. (über O)", "Centre of hour lines (above O)")) + " = " +
            Str(L.d, 5, 1) + " mm"};
    for (const std::string& z : zeilen) {
        f.Text({x, y}, z);
        y += 1.3 * fh;
    }
    if (L.mangelhaft) {
        // The warning is drawn in red, and the text colour is then set back for the lines that
        // follow.
        f.SetzeSchriftfarbe(kRot);
        f.Text({x, y}, T(sp, "Bitte Eingabewerte ändern. Die Konstruktion ist mangelhaft!",
                         "Please change input values. Fragmentary construction!"));
        f.SetzeSchriftfarbe(k.Stiftfarben[4]);
    }
    // Reading direction of the date scale, lower right.
    const double xr = seite.x0 + seite.breite - 16 * fh;
    double yr = seite.y0 + seite.hoehe - 6 * fh;
    // The lines are 1.1 font heights apart, and the empty string leaves a blank line between the
    // two pairs.
    for (const char* z : {T(sp, "Sommer  bis  Winter", "Summer to Winter"),
                          T(sp, "Skala rechts > links", "Read Right to Left"), "",
                          T(sp, "Winter  bis  Sommer", "Winter to Summer"),
                          T(sp, "Skala links > rechts", "Read Left to Right")}) {
        f.Text({xr, yr}, z);
        yr += 1.1 * fh;
    }
    // The pointer at the lower left: its height and length as a bracket.
    const Punkt ecke{seite.x0 + 20, seite.y0 + seite.hoehe - 3 * b};
    // Both legs of the bracket are gd long, so each shows the pointer length at the sheet's scale.
    f.Linie(ecke, {ecke.x, ecke.y - gd});
    f.Linie(ecke, {ecke.x + gd, ecke.y});
    f.Text({ecke.x + gd + fh, ecke.y - fh},
           std::string(T(sp, "Zeigerlänge = ", "Pointer length = ")) + Str(L.g, 5, 0) + " mm");
    // The zodiac legend on the left below the texts.
    if (k.SawyerDatumslinien <= 1) {
        Legendenmass mass;
        mass.zeilenabstand = 1.1;
        mass.namensabstand = 1.7;
        // A smaller face than the texts keeps the name and date lines of a row apart.
        Tierkreislegende(k, f, {x, y + 2 * fh}, 0.8 * fh, mass);
    }
}

} // namespace

void SawyerZeichnen(const Konfig& k, Zeichenflaeche& f) {
    const bool druck = f.IstDrucker();
    Seite seite;
    // A printer gets a 50-unit margin, 10 units per millimetre and larger fonts; the screen gets a
    // 1-unit margin and a scale that fits 305 mm into the surface width.
    seite.x0 = seite.y0 = druck ? 50 : 1;
    seite.breite = f.Breite() - (druck ? 100 : 2);
    seite.hoehe = f.Hoehe() - (druck ? 100 : 2);
    seite.u = druck ? 10 : f.Breite() / 305;
    seite.schrift = druck ? 30 : 16;
    seite.titel = druck ? 50 : 25;
    seite.breiteZusatz = druck ? 2 : 1;
    f.SetzeStift({k.Stiftfarben[4], 1, Linienart::Voll});
    f.SetzePinsel({kWeiss, Fuellart::Leer});
    f.Rechteck({seite.x0, seite.y0}, {seite.x0 + seite.breite, seite.y0 + seite.hoehe});
    // For a dial that is too flat, only the frame and the notice are drawn.
    if (sawyer::ZuFlach(k)) {
        Hinweis(f, seite);
        return;
    }
    // A FussX or FussY of 1 or more places O directly in surface units; otherwise O is centred
    // horizontally and set a fifth of the way down.
    seite.o = {k.FussX >= 1 ? k.FussX + 0.0 : seite.breite / 2 + seite.x0,
               k.FussY >= 1 ? k.FussY + 0.0 : seite.hoehe / 5 + seite.y0};
    if (druck) {
        // Keep the summer ends of the afternoon hours on the page.
        const Linien L = sawyer::Verfolgen(k);
        // rechts is the largest x among the last points of the hour lines, so every hour line
        // needs at least one point. O moves left until that reach ends 30 units inside the area,
        // but never past x0.
        double rechts = 0;
        for (const sawyer::Stunde& st : L.stunden) {
            rechts = std::max(rechts, st.punkte.back().p.x);
        }
        const double grenze = seite.x0 + seite.breite - 30;
        if (seite.o.x + rechts * seite.u > grenze) {
            seite.o.x = std::max(seite.x0, grenze - rechts * seite.u);
        }
        seite.o.y -= seite.schrift / 2; // raised by half a font height
    }
    Blatt(k, f, seite, nullptr);
}

namespace {

// The plot page size in plotter units, before the stream's unit factor is applied.
constexpr double kBreite = 16400;
constexpr double kHoehe = 10480;

// The foot point O on the plot page (plotter units, y down from the page's top edge).
Punkt PlotUrsprung(const Konfig& k, int bildBreite, int bildHoehe) {
    // The chosen point is used only with a positive picture size and both foot coordinates of 1 or
    // more; otherwise O is centred and set a fifth of the way down.
    const bool gesetzt = bildBreite > 0 && bildHoehe > 0 && k.FussX >= 1 && k.FussY >= 1;
    // The foot point is scaled from picture pixels to the page; for example FussX 400 in a width
    // of 800 gives 8200.
    return gesetzt ? Punkt{k.FussX * kBreite / bildBreite, 10470.0 * k.FussY / bildHoehe}
                   : Punkt{kBreite / 2, kHoehe / 5};
}

} // namespace

bool SawyerPlot(const Konfig& k, HpglStrom& strom, int bildBreite, int bildHoehe) {
    const double e = strom.Einheitsfaktor();
    const std::string w = HpglZahl(kBreite * e);
    const std::string h = HpglZahl(kHoehe * e);
    // The header sets the page window in scaled units and selects pen 4 before anything is drawn.
    strom.Schreiben("IN;VS 1;PA;IW 0 0 " + w + " " + h + ";PU 0 0;EA " + w + " " + h + ";;SP 4;PU 0 0;");
    const bool da = !sawyer::ZuFlach(k);
    {
        // The block ends the surface right after the closing commands are written.
        HpglFlaeche f(strom, kBreite, kHoehe);
        if (da) {
            Seite seite;
            // 40 plotter units per millimetre, the same factor that SawyerBlatt divides by.
            seite.u = 40;
            seite.x0 = seite.y0 = 0;
            seite.breite = kBreite;
            seite.hoehe = kHoehe;
            seite.schrift = 120;
            seite.titel = 200;
            seite.breiteZusatz = 0;
            seite.einheit = e;
            seite.o = PlotUrsprung(k, bildBreite, bildHoehe);
            Blatt(k, f, seite, &f);
        }
        // The closing commands are written even when the sheet was skipped.
        f.Roh(";IW;IN;");
    }
    // false means a dial that is too flat; the page header and the closing commands are written
    // anyway.
    return da;
}

bool SawyerMoeglich(const Konfig& k, Rueckfragen& rueckfragen) {
    if (sawyer::ZuFlach(k)) {
        rueckfragen.Hinweis(Titel::Fehler, std::string(AequatornaeheText(k.Sprache)), Symbol::Fehler);
        return false;
    }
    return true;
}

void SawyerBlatt(const Konfig& k, int bildBreite, int bildHoehe, Punktliste& liste) {
    const Punkt o = PlotUrsprung(k, bildBreite, bildHoehe);
    // The sheet bounds are in millimetres relative to O; for example the default O at (8200, 2096)
    // gives x from -205 to 205 and y from -209.6 to 52.4.
    liste.Blatt(-o.x / 40, (o.y - kHoehe) / 40, (kBreite - o.x) / 40, o.y / 40);
}

bool SawyerPunkte(const Konfig& k, Punktliste& liste, Rueckfragen& rueckfragen) {
    if (!SawyerMoeglich(k, rueckfragen)) {
        return false;
    }
    const Linien L = sawyer::Verfolgen(k);
    for (const sawyer::Stunde& st : L.stunden) {
        // Only the treffer points of each hour line are listed, labelled with the time text.
        const std::string text = Zeitbeschriftung(st.zeit);
        for (const sawyer::Stundenpunkt& p : st.treffer) {
            liste.Hinzufuegen({"hour", text, p.tag, p.deklination, st.zeit, p.p.x, p.p.y});
        }
    }
    for (const sawyer::Datum& d : L.daten) {
        const std::string text = Str(d.deklination, 1, 3);
        for (const std::vector<Punkt>& zug : d.zuege) {
            for (const Punkt& p : zug) {
                // Date points are labelled with their declination to 3 decimals, and the day is
                // left empty for curves with tag 0.
                liste.Hinzufuegen({"date",
                                   text,
                                   d.tag > 0 ? std::optional<int>(d.tag) : std::nullopt,
                                   d.deklination,
                                   {},
                                   p.x,
                                   p.y});
            }
        }
    }
    return true;
}

} // namespace umbrix
