// Frame, grid, horizon, labels, gnomon figure and polar style of the planar dial drawing.
#include "astro/zeitbasis.h"
#include "dials/planar/planar_bild.h"
#include "dials/planar/planar_linien.h"
#include "dials/planar/planar_texte.h"
#include "dials/planar/stundenlinien_tabelle.h"
#include "lang/texttabellen.h"
#include "lang/zahltext.h"
#include "plot/stiftfarben.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace umbrix::planarbild {

namespace {

std::string T(const Bild& b, int zeile) {
    return std::string(Texttabelle(zeile, b.k.Sprache));
}

Farbe Stiftfarbe(const Bild& b, int stift) {
    return umbrix::Stiftfarbe(b.k.Stiftfarben, stift);
}

void StiftSetzen(const Bild& b, Farbe farbe) {
    b.f.SetzeStiftfarbe(farbe);
}

// Character heights of the described font sizes on the screen and their printer heights.
double Schrifthoehe(const Bild& b, double punkte, double drucker) {
    return b.bildschirm ? PunkteInPixel(punkte) : drucker;
}

// Height of a line of text in the current font.
double Zeilenhoehe(const Bild& b) {
    return b.f.Textausdehnung("Ag").hoehe;
}

std::string Titelzeile(const Bild& b) {
    return PlanarTitel(b.k, b.gnomonMm);
}

std::string Ortszeile(const Bild& b) {
    return T(b, planartext::kGeogrBreite) + Str(b.k.Breite, 6, 2) + T(b, planartext::kGrad) +
           T(b, planartext::kGeogrLaenge) + Str(b.k.Laenge, 6, 2) + T(b, planartext::kGrad);
}

// The line about the face's orientation; empty for a plain horizontal dial.
std::string Ebenenzeile(const Bild& b) {
    const Konfig& k = b.k;
    const std::string abweichung =
        T(b, planartext::kSuedabweichung) + Str(k.Wandabweichung, 6, 2) + T(b, planartext::kGrad);
    switch (k.Uhrtyp) {
    case 'v':
        return abweichung;
    case 'i':
        return abweichung + (k.Schirmuhr ? "; " : ";  ") + T(b, planartext::kNeigung) +
               Str(k.Inklination, 6, 2) + T(b, planartext::kGrad);
    default:
        if (k.Schirmuhr) {
            return T(b, planartext::kSuedabweichung) + T(b, planartext::kRadius) +
                   Str(b.gnomonMm * k.Scheibenradius / 100, 4, 1);
        }
        return {};
    }
}

// Numbers 6, 9, 12, 15, 18 beyond the summer (southern sites: winter) end of their straight line.
void Stundenzahlen(const Bild& b) {
    const Konfig& k = b.k;
    if (!k.StundenAn && !k.ZglAn) {
        return;
    }
    const Stundensystem s = GeradeStunden(k);
    const int herbst = TagImJahr(k.Jahr, 9, 23);
    const int ende = k.Breite < -10 ? TagImJahr(k.Jahr, 12, 21) : TagImJahr(k.Jahr, 6, 21);
    Schrift schrift = Grundschrift(b, Stiftfarbe(b, 3));
    schrift.hoehe = Schrifthoehe(b, 12, 40);
    schrift.gewicht = kSchriftFett;
    b.f.SetzeSchrift(schrift);
    for (const int stunde : {6, 9, 12, 15, 18}) {
        if (stunde < k.StundenVon || stunde > k.StundenBis) {
            continue;
        }
        const Sonnenlage l1 = Stundenprobe(b.geo, herbst, stunde, false, s.bezugsmeridian);
        const Sonnenlage l2 = Stundenprobe(b.geo, ende, stunde, false, s.bezugsmeridian);
        const Projektionspunkt p1 = Projektion(b.geo, l1.hoehe, l1.azimut);
        const Projektionspunkt p2 = Projektion(b.geo, l2.hoehe, l2.azimut);
        if (!p2.zeichenbar || (k.Uhrtyp != 'v' && std::fabs(l2.azimut) >= 179.5)) {
            continue;
        }
        const double dx = p2.p.x - p1.p.x;
        const double dy = p2.p.y - p1.p.y;
        const double laenge = std::hypot(dx, dy);
        Punkt ort = p2.p;
        if (laenge > 1e-9 && std::isfinite(laenge)) {
            ort.x += 30 * dx / laenge;
            ort.y += 30 * dy / laenge;
        }
        ort.x -= 5;
        b.f.Text(ort, std::to_string(stunde));
    }
}

void Legendenzeile(const Bild& b) {
    const Konfig& k = b.k;
    if (k.Schirmuhr) {
        return;
    }
    const std::string text =
        k.StundenAn ? T(b, planartext::kGeradeStundenlinien) +
                          T(b, k.WahreOrtszeit ? planartext::kWahreOrtszeit : planartext::kWozZonenmeridian)
                    : T(b, planartext::kAchterschleifenFuer) +
                          T(b, k.MittlereOrtszeit ? planartext::kMittlereOrtszeit : planartext::kZonenzeit);
    b.f.SetzeSchrift(Grundschrift(b, Stiftfarbe(b, 4)));
    double x = 0.73 * (b.W - b.o) + b.o;
    if (b.bildschirm) {
        // Like the title block: moved left on a narrow image so that it can be read in full.
        x = std::max(0.0, std::min(x, b.W - b.o - b.f.Textausdehnung(text).breite - 4));
    }
    b.f.Text({x, b.o + 4}, text);
}

} // namespace

Schrift Grundschrift(const Bild& b, Farbe farbe) {
    Schrift s;
    s.name = "Arial";
    s.hoehe = b.grundschrift;
    s.gewicht = kSchriftNormal;
    s.farbe = farbe;
    return s;
}

void RahmenZeichnen(const Bild& b) {
    b.f.SetzeSchrift(Grundschrift(b, Stiftfarbe(b, 4)));
    b.f.SetzePinsel({kWeiss, Fuellart::Leer});
    // White first: a frame edge left over from a wider drawing must not show.
    b.f.SetzeStift({kWeiss, 1, Linienart::Voll});
    b.f.Linie({b.W - b.o + 1, 0}, {b.W - b.o + 1, b.H});
    b.f.SetzeStift({kSchwarz, 1, Linienart::Voll});
    b.f.Rechteck({b.o, b.o}, {b.W - b.o, b.H - b.o});
}

void HorizontZeichnen(const Bild& b) {
    const Konfig& k = b.k;
    double y = 0;
    if (k.Uhrtyp == 'v') {
        y = b.geo.fuss.y;
    } else if (k.Uhrtyp == 'i' && k.Inklination >= 1e-10) {
        const double i = k.Inklination * kGrad;
        if (k.Schirmuhr) {
            y = std::fmax(b.geo.fuss.y - b.G / std::sin(i), b.o);
        } else {
            y = b.geo.fuss.y - b.G * std::cos(i) / std::sin(i);
        }
    } else {
        return;
    }
    if (y > 0 && std::isfinite(y)) {
        StiftSetzen(b, Stiftfarbe(b, 5));
        WaagrechteLinie(b.f, b.o + 5, y, b.W - b.o - 5);
    }
}

void Beschriftung(const Bild& b) {
    const Konfig& k = b.k;
    const Punkt fuss = b.geo.fuss;
    const double q = b.P / 6;
    StiftSetzen(b, Stiftfarbe(b, 9));
    b.f.Rechteck({fuss.x - q, fuss.y - q}, {fuss.x + q, fuss.y + q});
    StiftSetzen(b, Stiftfarbe(b, 4));
    WaagrechteLinie(b.f, fuss.x - b.P / 2, fuss.y, fuss.x + b.P / 2);
    b.f.Linie({fuss.x, fuss.y - b.P / 2}, {fuss.x, fuss.y + b.P / 2});
    if (k.Uhrtyp == 'v' && !k.Schirmuhr) {
        StiftSetzen(b, Stiftfarbe(b, 5));
        WaagrechteLinie(b.f, b.o, fuss.y, b.W - b.o);
    }

    // Title and data lines at the bottom right (printer: at the text point's x).
    const std::string titel = Titelzeile(b);
    const std::string ort = Ortszeile(b);
    const std::string ebene = Ebenenzeile(b);
    Schrift titelschrift = Grundschrift(b, Stiftfarbe(b, 4));
    titelschrift.hoehe = Schrifthoehe(b, 12, 40);
    Schrift zeilenschrift = titelschrift;
    zeilenschrift.hoehe = Schrifthoehe(b, 10, 30);
    double x = b.bildschirm ? b.W - 4 * b.P : k.TextX + b.o;
    if (b.bildschirm) {
        // On a narrow image the block would run off the sheet at its right edge; it moves left just
        // enough to be read in full.
        b.f.SetzeSchrift(titelschrift);
        double breite = b.f.Textausdehnung(titel).breite;
        b.f.SetzeSchrift(zeilenschrift);
        breite = std::max({breite, b.f.Textausdehnung(ort).breite, b.f.Textausdehnung(ebene).breite});
        x = std::max(0.0, std::min(x, b.W - b.o - breite - b.P / 4));
    }
    double y = b.H - (b.H - b.o) / 8;
    b.f.SetzeSchrift(titelschrift);
    b.f.Text({x, y}, titel);
    y += 1.5 * Zeilenhoehe(b);
    b.f.SetzeSchrift(zeilenschrift);
    b.f.Text({x, y}, ort);
    if (!ebene.empty()) {
        y += 1.5 * Zeilenhoehe(b);
        b.f.Text({x, y}, ebene);
    }

    Stundenzahlen(b);
    Legendenzeile(b);
}

void GnomonfigurZeichnen(const Bild& b) {
    const Konfig& k = b.k;
    Schrift schrift = Grundschrift(b, Stiftfarbe(b, 4));
    if (!b.bildschirm) {
        schrift.hoehe = 35;
    }
    b.f.SetzeSchrift(schrift);
    const double th = Zeilenhoehe(b);
    const double r = b.G * k.Scheibenradius / 100;
    const double m = k.Schirmuhr ? r + b.P / 20 : b.P / 2;
    const double fuss = b.H - b.o - b.P / 2;
    const double spitze = fuss - b.G;
    const double strich = b.bildschirm ? 5 : 50;
    StiftSetzen(b, Stiftfarbe(b, 4));
    const Punkt figur[] = {{m, fuss}, {m, spitze}, {m, fuss}, {m + b.G, fuss}, {m + b.G, fuss - strich}};
    b.f.Polylinie(figur);
    if (k.Schirmuhr) {
        // The disk seen from the side: a flat triangle on the gnomon's top.
        StiftSetzen(b, kRot);
        const Punkt scheibe[] = {
            {m, spitze}, {m + r, spitze}, {m, spitze - th}, {m - r, spitze}, {m, spitze}};
        b.f.Polylinie(scheibe);
    }
    std::string etikett = T(b, planartext::kGnomonHoehe) + " (=" + Str(b.gnomonMm, 6, 2) + ")";
    // A label longer than the base (the printout's font against the gnomon in true size) stands above
    // the tick at the base's end rather than across it.
    double oben = fuss - 1.7 * th;
    if (m + th / 2 + b.f.Textausdehnung(etikett).breite > m + b.G - th / 2) {
        oben = std::min(oben, fuss - strich - 1.2 * th);
    }
    b.f.Text({m + th / 2, oben}, etikett);
}

void SuedwarnungZeichnen(const Bild& b) {
    const Konfig& k = b.k;
    if (!b.bildschirm || !(k.Breite < 0) || !k.TemporalAn || k.Schirmuhr) {
        return;
    }
    Schrift schrift = Grundschrift(b, kRot);
    schrift.hoehe = PunkteInPixel(15);
    b.f.SetzeSchrift(schrift);
    b.f.Text({2 * b.P, b.P}, T(b, planartext::kSuedwarnung));
}

void UntertitelZeichnen(const Bild& b) {
    if (b.k.Titel.empty()) {
        return;
    }
    Schrift schrift = Grundschrift(b, kKastanienbraun);
    schrift.gewicht = kSchriftFett;
    b.f.SetzeSchrift(schrift);
    b.f.Text({1.3 * (b.W - b.o) / 2, b.H - b.o - 1.6 * Zeilenhoehe(b)}, b.k.Titel);
}

} // namespace umbrix::planarbild
