/*
 * Produces the ring dial for four consumers: the screen or printer page, the plot stream, the
 * point list, and the shrink factor of a printed page. Each path first replaces non-finite
 * diameter and width with 110 and 30 and clamps them, and each shows only a notice when temporal
 * hours are asked for above 65 degrees. Each then builds a Ringseite of page metrics and hands it
 * to the sheet drawer, or, for points, to the tracer with a sink that only collects listed points.
 * A ring counts as too wide when its half circumference pi*s*D/2 exceeds the usable page width.
 */
#include "dials/ring/ringuhr.h"

#include "dials/hpgl_flaeche.h"
#include "dials/ring/ring_blatt.h"
#include "dials/ring/ring_linien.h"
#include "dials/ring/ring_texte.h"
#include "lang/zahltext.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace umbrix {

using ringtext::Text;
using ringtext::Wort;

namespace {

double Endlich(double x, double ersatz) {
    return std::isfinite(x) ? x : ersatz;
}

// A non-finite latitude counts as 0, so it never blocks temporal hours.
bool ZuHochFuerTemporal(const Konfig& k) {
    return k.TemporalAn && std::abs(Endlich(k.Breite, 0)) > 65;
}

// The high-latitude notice that replaces the dial when temporal hours cannot be drawn.
void TemporalHinweis(const Konfig& k, Zeichenflaeche& f) {
    const double W = f.Breite();
    const double H = f.Hoehe();
    const double h = f.IstDrucker() ? 90 : 30;
    f.SetzeSchrift({"Times", h, kSchriftNormal, {0, 0, 139}});
    const std::string_view text = Wort(Text::TemporalHoch, k.Sprache);
    const std::size_t bruch = text.find('\n');
    const std::string_view z1 = text.substr(0, bruch);
    // The second line starts two characters after the '\n', skipping it and the character after
    // it; a text without '\n' leaves the second line empty.
    const std::string_view z2 = bruch == std::string_view::npos ? std::string_view{} : text.substr(bruch + 2);
    const double fh = f.Textausdehnung("Xg").hoehe;
    f.Text({W / 8, H / 2 - 1.5 * fh}, z1);
    f.Text({W / 5, H / 2}, z2);
    // Names of the other requested hour kinds are appended, each after " + ".
    std::string andere;
    if (k.ItalienAn) {
        andere += " + " + std::string(Wort(Text::ItalischeStunden, k.Sprache));
    }
    if (k.BabylonAn) {
        andere += " + " + std::string(Wort(Text::BabylonischeStunden, k.Sprache));
    }
    f.Text({W / 3, H / 8}, andere);
}

// The screen image or printer page of W x H units.
Ringseite SeiteFuer(double W, double H, bool druck) {
    Ringseite seite;
    seite.W = W;
    seite.H = H;
    // The screen scale follows the tighter dimension: 1000 x 600 exceeds 1.414*600 = 848.4, so s =
    // 1.41*600/295 = 2.87; 800 x 600 does not, so s = 800/295 = 2.71. A printer always uses 10
    // units per millimetre.
    seite.s = druck ? 10 : (seite.W > 1.414 * seite.H ? 1.41 * seite.H / 295 : seite.W / 295);
    seite.o = druck ? 50 : 0;
    seite.titel = druck ? 48 : 14;
    seite.zweite = druck ? 36 : 12;
    seite.Lf = druck ? 32 : 11;
    seite.K = druck ? 8 : 2;
    seite.legende = druck ? 40 : 12;
    seite.druck = druck;
    return seite;
}

// Where the bands and month scales must end: above the last five lines of the zodiac legend.
double FreieHoehe(const Ringseite& seite) {
    // With the printer's legend height 40, the usable height is H - 288.
    return seite.H - 6 * 1.2 * seite.legende;
}

} // namespace

double RingSeitenfaktor(const Konfig& k, double breite, double hoehe) {
    // The negated comparisons also catch NaN sizes, which return 1 like the high-latitude case.
    if (ZuHochFuerTemporal(k) || !(breite > 0) || !(hoehe > 0)) {
        return 1;
    }
    const double D = std::clamp(Endlich(k.Ringdurchmesser, 110), 1.0, 1e4);
    const double w = std::clamp(Endlich(k.Ringbreite, 30), 0.1, 1e4);
    // A smaller printout is a larger page for the same ring: the layout follows the page's height.
    double faktor = 1;
    // Each step shrinks the factor by 2%, so dividing the page by it enlarges the page; after 80
    // steps the factor is about 0.199 even if nothing fits.
    for (int i = 0; i < 80; ++i) {
        const Ringseite seite = SeiteFuer(breite / faktor, hoehe / faktor, true);
        const double C = std::numbers::pi * seite.s * D / 2;
        if (RingUnterkante(k, seite, D, w) <= FreieHoehe(seite) && C <= 0.98 * seite.W) {
            break;
        }
        faktor *= 0.98;
    }
    return faktor;
}

void RinguhrZeichnen(const Konfig& k, Zeichenflaeche& f, Rueckfragen& rueckfragen) {
    if (ZuHochFuerTemporal(k)) {
        TemporalHinweis(k, f);
        return;
    }
    const bool druck = f.IstDrucker();
    Ringseite seite = SeiteFuer(f.Breite(), f.Hoehe(), druck);
    double D = std::clamp(Endlich(k.Ringdurchmesser, 110), 1.0, 1e4);
    double w = std::clamp(Endlich(k.Ringbreite, 30), 0.1, 1e4);
    const double C = std::numbers::pi * seite.s * D / 2;
    // On paper a ring longer than the full width draws a warning; the question below uses a 2%
    // margin.
    if (druck && seite.W < C) {
        rueckfragen.Hinweis(Titel::Warnung, std::string(Wort(Text::DruckZuLang, k.Sprache)), Symbol::Warnung);
    }
    if (0.98 * seite.W < C) {
        if (rueckfragen.Frage(Titel::Frage, std::string(Wort(Text::ZuGross, k.Sprache)), Symbol::Frage,
                              Knoepfe::JaNein) != Antwort::Ja) {
            return;
        }
        // Scales the ring to 95% of the width: W = 2000 and D = 150 give C = 2356.2, factor
        // 1900/2356.2 = 0.806, so D becomes about 121, and w shrinks by the same factor.
        const double faktor = std::round(0.95 * seite.W) / C;
        D *= faktor;
        w *= faktor;
    }
    if (!druck) {
        // The window shows the whole sheet: a scale that would push the lower month scale below the
        // image, or into the zodiac legend's last five lines at its foot, is made smaller until it fits.
        for (int i = 0; i < 60 && RingUnterkante(k, seite, D, w) > FreieHoehe(seite); ++i) {
            seite.s *= 0.97;
        }
    }
    // The plot path passes its HpglFlaeche here, while the screen and printer pass nullptr.
    RingblattZeichnen(k, f, seite, D, w, nullptr, rueckfragen);
}

namespace {

constexpr double kPlotBreite = 16157;
constexpr double kPlotHoehe = 11040;

// The plot file's page: plotter units, y down.
Ringseite PlotSeite(const Konfig& k) {
    Ringseite seite;
    seite.W = kPlotBreite;
    seite.H = kPlotHoehe;
    seite.s = 40;
    seite.o = 0;
    seite.titel = 160;
    seite.zweite = 128;
    seite.Lf = 120;
    seite.K = 32;
    seite.legende = 120;
    seite.druck = true;
    seite.links = 400;
    // A larger top margin applies when GanzjahrQuadrant is set.
    seite.oben = k.GanzjahrQuadrant ? 2000 : 1500;
    return seite;
}

} // namespace

bool RingUhrHPGL(const Konfig& k, HpglStrom& strom, Rueckfragen& rueckfragen) {
    const double D = std::clamp(Endlich(k.Ringdurchmesser, 110), 1.0, 1e4);
    const double w = std::clamp(Endlich(k.Ringbreite, 30), 0.1, 1e4);
    // Usable width is the page minus the 400-unit left margin at 40 units per mm: 15757/(20*pi)
    // gives a limit near D = 250.8. Answering Yes stops before anything is written.
    if (16157.0 - 400 < 40 * std::numbers::pi * D / 2 &&
        rueckfragen.Frage(Titel::Frage, std::string(Wort(Text::PlotZuGross, k.Sprache)), Symbol::Frage,
                          Knoepfe::JaNein) == Antwort::Ja) {
        return false;
    }
    strom.Schreiben("IN;SS;PA;");
    // Width 1 writes no PW command, and 2 and 3 write 1 and 2.
    const int stiftbreite = std::clamp(k.Stiftbreite, 1, 3);
    if (stiftbreite != 1) {
        strom.Schreiben(";PW " + std::to_string(stiftbreite - 1) + ";");
    }
    const bool gezeichnet = !ZuHochFuerTemporal(k);
    {
        HpglFlaeche f(strom, 16157, 11040);
        if (gezeichnet) {
            RingblattZeichnen(k, f, PlotSeite(k), D, w, &f, rueckfragen);
        } else {
            TemporalHinweis(k, f);
        }
        // A frame is drawn along the page edges from (1, 1) with pen 4 before the closing
        // commands.
        f.Roh(";SP 4;PU ;PU 1 1;PD 16157 1 16157 11040 1 11040 1 1;SP 0;IN;");
    }
    // False also when only the high-latitude notice was written.
    return gezeichnet;
}

bool RingPunkte(const Konfig& k, Punktliste& liste, Rueckfragen& rueckfragen) {
    if (ZuHochFuerTemporal(k)) {
        rueckfragen.Hinweis(Titel::Fehler, std::string(Wort(Text::TemporalHoch, k.Sprache)), Symbol::Fehler);
        return false;
    }
    const double D = std::clamp(Endlich(k.Ringdurchmesser, 110), 1.0, 1e4);
    const double w = std::clamp(Endlich(k.Ringbreite, 30), 0.1, 1e4);
    // The lower band lies where the plot file puts it; the sheet is the plot file's page.
    const Ringseite seite = PlotSeite(k);
    // The lower band distance comes from the plot page, so the points match the plot file's
    // layout.
    const Ringgeometrie g = RinggeometrieAus(k, D, w, RingBandabstand(kPlotHoehe, seite.s, seite.oben, w));
    const Punkt o = RingUrsprung(k, seite, D, w);
    // The sheet limits are the page corners relative to the origin o, converted from plotter units
    // to millimetres by s = 40.
    liste.Blatt(-o.x / seite.s, -o.y / seite.s, (kPlotBreite - o.x) / seite.s, (kPlotHoehe - o.y) / seite.s);
    // The sink ignores every drawing call and only collects listed points.
    class Liste : public Ringausgabe {
    public:
        explicit Liste(Punktliste& l) : l_(l) {}
        void StiftWaehlen(int, bool) override {}
        void Strecke(Punkt, Punkt) override {}
        void Neuanfang(Punkt) override {}
        void Zahl(Punkt, int, double, double) override {}
        void Gelistet(const Listenpunkt& p) override { l_.Hinzufuegen(p); }

    private:
        Punktliste& l_;
    } aus(liste);
    const Ringende ende = RingVerfolgen(g, RingstundenAus(k, rueckfragen), aus, rueckfragen, k.Sprache);
    // Date lines from the altitude-0 line to the strip's end.
    const int baender = g.einBand ? 1 : 2;
    for (int band = 0; band < baender; ++band) {
        // One band lists every second table entry from 0 to 36, giving 19 lines; two bands split
        // at index 18, so each lists 10 lines and both include entry 18.
        const int erster = g.einBand ? 0 : 18 * band;
        const int letzter = g.einBand ? 36 : erster + 18;
        for (int i = erster; i <= letzter; i += 2) {
            const double d = g.tabelle[static_cast<std::size_t>(i)];
            // Southern sites are labelled with the negated declination, while the row still comes
            // from the table value.
            const double dAnzeige = g.sued ? -d : d;
            // Each date line yields two points: at altitude 0 and at that band's strip end.
            for (const double x : {0.0, ende.q[static_cast<std::size_t>(band)]}) {
                liste.Hinzufuegen({"date", Str(dAnzeige, 1, 2), {}, dAnzeige, {}, x, Zeile(g, band, d)});
            }
        }
    }
    return true;
}

} // namespace umbrix
