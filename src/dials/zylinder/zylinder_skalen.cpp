/*
 * Works out the shared scales of the cylinder dials and draws them on a Zeichenflaeche.
 * Datumsmarken and Hoehenmarken compute where the marks go. HoehenskalaZeichnen and
 * SkalenpunkteListen then use those marks, to draw the strip and to add point-list rows. The
 * drawing functions set the surface's pen, brush and font as they go, and later drawing inherits
 * that state.
 */
#include "dials/zylinder/zylinder_skalen.h"

#include "astro/zeitbasis.h"
#include "dials/zylinder/zylinder_texte.h"
#include "plot/stiftfarben.h"

#include <algorithm>
#include <cmath>

namespace umbrix {

Blattbereich BlattbereichFuer(const Zeichenflaeche& f, bool beidseitig) {
    Blattbereich b;
    b.druck = f.IstDrucker();
    b.x0 = b.y0 = b.druck ? 50 : 0;
    // The printer margin is taken once, or twice when both sides are cut. For example, a printer
    // surface 1000 wide gives W = 950, or 900 with beidseitig.
    const double abzug = beidseitig ? 2 * b.x0 : b.x0;
    // The floor of 1 keeps W and H positive when the surface is smaller than its margins.
    b.W = std::max(1.0, f.Breite() - abzug);
    b.H = std::max(1.0, f.Hoehe() - abzug);
    return b;
}

std::vector<Datumsmarke> Datumsmarken(const Datumsachse& achse, bool ganzesJahr, bool nurErste,
                                      int letzterTag) {
    std::vector<Datumsmarke> marken;
    // The half-year axis starts at 21 June, so earlier marks are dropped unless the whole year is
    // shown.
    const int juni21 = TagImJahr(achse.jahr, 6, 21);
    // The half-year loop starts in June because 21 June lies in month 6; the q >= juni21 test then
    // drops 1 and 11 June.
    for (int monat = ganzesJahr ? 1 : 6; monat <= 12; ++monat) {
        for (const int t : {1, 11, 21}) {
            if (nurErste && t != 1) {
                continue;
            }
            const int q = TagImJahr(achse.jahr, monat, t);
            if ((ganzesJahr || q >= juni21) && q <= letzterTag) {
                marken.push_back({q, monat, t});
            }
        }
    }
    return marken;
}

std::string Datumsbeschriftung(const Datumsmarke& m) {
    std::string s;
    // Each field is written as two digits. For example, month 6, day 1 gives "06-01"; this needs
    // values below 100, which month 1..12 and day 1, 11 or 21 satisfy.
    s += static_cast<char>('0' + m.monat / 10);
    s += static_cast<char>('0' + m.monat % 10);
    s += '-';
    s += static_cast<char>('0' + m.tagImMonat / 10);
    s += static_cast<char>('0' + m.tagImMonat % 10);
    return s;
}

std::vector<Hoehenmarke> Hoehenmarken(double zeiger, double grenze) {
    std::vector<Hoehenmarke> marken;
    // The loop stops at 88 degrees because tan grows without bound towards 90.
    for (int a = 1; a <= 88; ++a) {
        const double v = zeiger * std::tan(a * kGrad);
        // tan rises over 1..88, so the kept marks are always a run from 1 degree up. For example,
        // zeiger 50 and grenze 100 keep 1..63, since 50*tan 63° ≈ 98.1 and 50*tan 64° ≈ 102.5.
        if (v < grenze) {
            marken.push_back({a, v});
        }
    }
    return marken;
}

void TemporalNichtMoeglichZeichnen(Zeichenflaeche& f, int sprache, Punkt erste, Punkt zweite, Punkt titelOrt,
                                   std::string_view titel) {
    f.SetzeSchrift({"Times New Roman", 30, kSchriftNormal, {0, 0, 128}});
    // Row 64 of the message table is split at its line break into the two lines drawn below.
    const zylindertext::Zweizeiler m = zylindertext::Meldungszeilen(64, sprache);
    f.Text(erste, m.erste);
    f.Text(zweite, m.zweite.substr(0, 65));
    f.Text(titelOrt, titel);
}

void HoehenskalaZeichnen(Zeichenflaeche& f, const Stifttabelle& farben, double links, double rechts,
                         double oben, double unten, double G, double h, double fh) {
    f.SetzePinsel({kCreme, Fuellart::Voll});
    f.SetzeStift({Stiftfarbe(farben, 8), 1, Linienart::Voll});
    // The strip spans from rechts to rechts + 2h; the ticks below stay within it.
    f.Rechteck({rechts, oben}, {rechts + 2 * h, unten});
    Schrift s = f.AktuelleSchrift();
    s.hoehe = h;
    s.farbe = Stiftfarbe(farben, 8);
    f.SetzeSchrift(s);
    // The limit is the strip's height, so no mark falls below `unten`.
    for (const Hoehenmarke& m : Hoehenmarken(G, unten - oben)) {
        const double y = oben + m.v;
        // Every fifth degree gets a line across the whole dial and a label; the other degrees get
        // a short tick in the strip's right half only.
        if (m.grad % 5 == 0) {
            f.Linie({links, y}, {rechts + 2 * h, y});
            // The label sits to the right of the strip, raised by half the font height fh.
            f.Text({rechts + 2.5 * h, y - 0.5 * fh}, std::to_string(m.grad) + " °");
        } else {
            f.Linie({rechts + h, y}, {rechts + 2 * h, y});
        }
    }
    f.SetzePinsel({kWeiss, Fuellart::Leer});
    f.SetzeStift({Stiftfarbe(farben, 1), 1, Linienart::Voll});
}

void ZeigersymbolZeichnen(Zeichenflaeche& f, double x, double unten, double m, double G, Punkt textOrt,
                          Schrift s, std::string_view text) {
    f.SetzeStift({kPurpur, 1, Linienart::Voll});
    // The pen traces an L of two strokes, each G long. It starts at the short tip m/2 right of the
    // top, runs down to the corner (x, unten), then right to (x + G, unten) and up m/2.
    const Punkt pfeil[] = {
        {x + m / 2, unten - G}, {x, unten - G}, {x, unten}, {x + G, unten}, {x + G, unten - m / 2}};
    f.Polylinie(pfeil);
    // `s` is a by-value parameter, so recolouring it leaves the caller's font untouched.
    s.farbe = kPurpur;
    f.SetzeSchrift(s);
    f.Text(textOrt, text);
}

void SkalenpunkteListen(const Datumsachse& achse, const std::vector<Datumsmarke>& marken, double tiefe,
                        const std::vector<Hoehenmarke>* hoehen, double achsenlaenge, Punktliste& liste) {
    // Each date mark adds two rows, at v = 0 and at v = tiefe, the two ends of its line at u =
    // achse.U(tag). Both rows carry that day's declination.
    const std::string_view datum = Familienname(Linienfamilie::Datum);
    for (const Datumsmarke& m : marken) {
        const double delta = DeklinationUndZeitgleichung(achse.jahr, m.tag).deklination;
        const std::string text = Datumsbeschriftung(m);
        liste.Hinzufuegen({datum, text, m.tag, delta, std::nullopt, achse.U(m.tag), 0});
        liste.Hinzufuegen({datum, text, m.tag, delta, std::nullopt, achse.U(m.tag), tiefe});
    }
    // Without altitude marks, only the date rows are added.
    if (hoehen == nullptr) {
        return;
    }
    const std::string_view hoehe = Familienname(Linienfamilie::Hoehe);
    for (const Hoehenmarke& h : *hoehen) {
        // Only the fifth degrees get rows, matching the lines HoehenskalaZeichnen draws across the
        // dial.
        if (h.grad % 5 != 0) {
            continue;
        }
        const std::string text = std::to_string(h.grad);
        // Each altitude line runs from u = 0 to u = achsenlaenge at the height v of its shadow.
        liste.Hinzufuegen({hoehe, text, std::nullopt, std::nullopt, std::nullopt, 0, h.v});
        liste.Hinzufuegen({hoehe, text, std::nullopt, std::nullopt, std::nullopt, achsenlaenge, h.v});
    }
}

} // namespace umbrix
