#include "dials/zylinder/zylinder_plot2.h"

#include "astro/sonnenlage.h"
#include "astro/zeitbasis.h"
#include "dials/koordinatennetz.h"
#include "dials/zylinder/hutuhr.h"
#include "dials/zylinder/polstabuhr.h"
#include "dials/zylinder/zylinder_ausgaben.h"
#include "dials/zylinder/zylinder_skalen.h"
#include "dials/zylinder/zylinder_texte.h"
#include "lang/meldungen.h"
#include "lang/texttabellen.h"
#include "lang/zahltext.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace umbrix {

using zylindertext::Text;
using zylindertext::Wort;

namespace {

// The fixed place of the sheet's origin, plotter units.
constexpr double kX0 = 8200;
constexpr double kY0 = 9700;

// The band of the page the polar-style dial's lines may fill by default: below the text lines at its
// top, above the pointer sign and the text lines at its foot (plotter units).
constexpr double kPolstabOben = 10000;
constexpr double kPolstabUnten = 800;

// The deepest the hat dial reaches on the page, mm: from the brim at kY0 nearly to the lower edge.
constexpr double kHutTiefste = 240;

double Seite(double x) {
    return x < 0 ? -1 : 1;
}

bool Konstruierbar(const Konfig& k) {
    return !(std::fabs(k.Breite) > 65 && k.TemporalAn);
}

// The hat dial's measures in millimetres.
Hutlinien HutmasseFuer(const Konfig& k) {
    Hutlinien h;
    h.zeiger = std::clamp(k.ZylZeigerlaenge, 0, 100000);
    // The file is true to size: the circumference as entered, however much the screen shrinks it.
    h.umfang = std::clamp(k.ZylSkalenlaenge, 0, 100000);
    const double hmax = HoechsteSonne(k.Breite, k.Ekliptikschiefe, 89.99) * kGrad;
    h.grenze = std::min(std::fabs(1.05 * h.zeiger * std::tan(hmax)), kHutTiefste);
    return h;
}

double Zoom(const Konfig& k) {
    return std::isfinite(k.Zoom) && k.Zoom > 0 ? k.Zoom : 1;
}

// The highest and lowest depth (mm below the tip, zoom included) that the polar-style dial draws:
// its lines and the pole cross.
class Tiefenbereich : public Zylinderausgabe {
public:
    explicit Tiefenbereich(double massstab) : massstab_(massstab) {}
    void StiftWaehlen(int) override {}
    void Strecke(Blattpunkt a, Blattpunkt b) override {
        Nehmen(a.v);
        Nehmen(b.v);
    }
    void Stundenzahl(Blattpunkt, int, Linienfamilie) override {}
    void Nehmen(double v) {
        if (std::isfinite(v)) {
            oben = std::min(oben, v * massstab_);
            unten = std::max(unten, v * massstab_);
        }
    }
    double oben = 0;
    double unten = 0;

private:
    double massstab_;
};

// Where the sheet's origin lies on the page (plotter units before the unit factor). The hat dial has
// a fixed place; the polar-style dial's foot O lies where the user put it, by default at the same
// place moved down far enough that the pole region stays on the page, below its texts.
Punkt Ursprung(const Konfig& k, bool hut, std::optional<Plotpunkt> fuss) {
    if (!hut && fuss) {
        return {static_cast<double>(fuss->x), static_cast<double>(fuss->y)};
    }
    if (hut) {
        return {kX0, kY0};
    }
    const Polstabgeometrie g = PolstabgeometrieAus(k);
    Tiefenbereich t(Zoom(k));
    PolstablinienVerfolgen(k, g, true, t, t);
    t.Nehmen(g.pol.v);
    const double s = 40; // the depths already carry the zoom
    double y0 = std::min(kY0, kPolstabOben + t.oben * s);
    // Down only as far as the lowest lines allow; the top wins where the dial is taller than the band.
    y0 = std::max(y0, std::min(kY0, kPolstabUnten + t.unten * s));
    y0 = std::min(y0, kPolstabOben + t.oben * s);
    return {kX0, y0};
}

struct Plot {
    HpglStrom& strom;
    double f = 1;
    std::string Z(double x) const { return HpglZahl(x * f); }
    std::string P(double x, double y) const { return Z(x) + " " + Z(y); }
    void operator()(const std::string& s) const { strom.Schreiben(s); }
    void Groesse(double b, double h) const {
        (*this)(";SI " + Str(b * f, 5, 2) + "," + Str(h * f, 5, 2) + ";");
    }
    // A label beyond the frame would stand where no sheet is.
    void Etikett(double x, double y, std::string_view text) const {
        if (x >= 0 && y >= 0 && x <= kPlotfensterBreite && y <= kPlotfensterHoehe) {
            (*this)(";PU " + P(x, y) + ";LB" + Umlautfrei(text) + kEtx);
        }
    }
};

// The altitude strip, the frame and the azimuth scale of the hat dial.
void HutRahmen(const Konfig& k, const Plot& p, const Hutlinien& h) {
    const double u = h.umfang * 40 / 360;
    const double U = kY0;
    const double unten = U - h.grenze * 40;
    const double links = kX0 - 183 * u;
    const double rechts = kX0 + 183 * u;
    const double w = 72;
    p.Groesse(0.18, 0.24);
    if (k.HoeheAn) {
        p(";SP 8;PU " + p.P(rechts, U) + ";PD " + p.P(rechts + 4 * w, U) + " " + p.P(rechts + 4 * w, unten) +
          " " + p.P(rechts, unten) + " " + p.P(rechts, U) + ";");
        for (const Hoehenmarke& m : Hoehenmarken(h.zeiger, h.grenze)) {
            const double y = U - m.v * 40;
            const bool fuenf = m.grad % 5 == 0;
            p(";PU " + p.P(fuenf ? links : rechts + 2 * w, y) + ";PD " + p.P(rechts + 4 * w, y) + ";");
            if (fuenf) {
                p.Etikett(rechts + 4.5 * w, y + w / 2, std::to_string(m.grad));
            }
        }
    }
    p(";SP 1;PU " + p.P(links, U) + ";PD " + p.P(rechts, U) + " " + p.P(rechts, unten) + " " +
      p.P(links, unten) + " " + p.P(links, U) + ";");
    Schattenbild lage;
    lage.sueden = k.Breite < 0;
    for (int i = -18; i <= 18; ++i) {
        const double x = kX0 + 10 * i * u;
        p(";PU " + p.P(x, U) + ";PD " + p.P(x, unten) + ";");
        if (i % 3 == 0) {
            const double azimut = AzimutDerLage(lage, 10.0 * i);
            p.Etikett(x - 3 - (i > 0 ? 2 : 1) * w, U + 80,
                      std::to_string(static_cast<int>(std::lround(azimut))));
        }
    }
}

// The reach line and the pole cross of the polar-style dial.
void PolstabMarken(const Plot& p, const Polstabgeometrie& g, double X0, double Y0, double s) {
    const double reich = g.reichweite * g.radius * s;
    p(";PU " + p.P(X0 - reich, Y0) + ";PD " + p.P(X0 + reich, Y0) + ";PU " + p.P(X0 - reich, Y0 - 40) +
      ";PD " + p.P(X0 - reich, Y0 + 40) + ";PU " + p.P(X0 + reich, Y0 - 40) + ";PD " +
      p.P(X0 + reich, Y0 + 40) + ";");
    const double px = X0 + g.pol.u * s;
    const double py = Y0 - g.pol.v * s;
    p(";SP 1;PU " + p.P(px - 80, py) + ";PD " + p.P(px + 80, py) + ";PU " + p.P(px, py - 80) + ";PD " +
      p.P(px, py + 80) + ";");
}

void Textblock(const Konfig& k, const Plot& p, bool hut, double zeiger, double mass) {
    std::string titel = std::string(Wort(Text::Zylindersonnenuhr, k.Sprache)) + " " +
                        std::string(Wort(hut ? Text::Hutsonnenuhr : Text::Polstab, k.Sprache));
    titel = titel.substr(0, 45);
    p(";SP 4");
    p.Groesse(0.3, 0.45);
    p.Etikett(4600, 10650, titel);
    p.Groesse(0.18, 0.24);
    const std::string groesse =
        std::string(Wort(hut ? Text::Zylinderumfang : Text::Zylinderradius, k.Sprache)) + " = " +
        Str(mass, 5, 0) + " mm";
    p.Etikett(1100, 550,
              std::string(Wort(Text::Zeigerlaenge, k.Sprache)) + Str(zeiger, 5, 0) + " mm; " + groesse);
    const std::string grad(Texttabelle(105, k.Sprache));
    std::string ort = zylindertext::Ortszeile(k, 6, 6, grad) + "; ";
    if (!hut) {
        ort += std::string(Wort(Text::Suedabweichung, k.Sprache)) + Str(k.Wandabweichung, 6, 2) + grad + "; ";
    }
    p.Etikett(hut ? 4600 : 3600, 10380, ort);
}

void Zeigerzeichen(const Plot& p, double G) {
    constexpr double C = 200;
    constexpr double e = 40;
    p(";SP 4;PU " + p.P(C + e, C + G) + ";PD " + p.P(C, C + G) + " " + p.P(C, C) + " " + p.P(C + G, C) + " " +
      p.P(C + G, C - 2 * e) + " " + p.P(C + G, C + 2 * e) + ";");
}

} // namespace

bool ZylinderPlot2(const Konfig& k, HpglStrom& strom, bool hut, std::optional<Plotpunkt> fuss,
                   Rueckfragen& rueckfragen) {
    if (!Konstruierbar(k)) {
        rueckfragen.Hinweis(Titel::Fehler, std::string(Meldung(64, k.Sprache)), Symbol::Fehler);
        return false;
    }
    const Plot p{strom, static_cast<double>(strom.Einheitsfaktor())};
    const int stiftbreite = std::clamp(k.Stiftbreite, 1, 3);
    strom.Kopf();
    const Punkt o = Ursprung(k, hut, fuss);
    const double X0 = o.x;
    const double Y0 = o.y;
    const Hutlinien h = HutmasseFuer(k);
    const Polstabgeometrie g = PolstabgeometrieAus(k);
    const double zoom = Zoom(k);
    // Plotter units per millimetre of the sheet.
    const double s = hut ? 40 : 40 * zoom;
    if (const std::optional<double> netz = KoordinatennetzFragen(k, rueckfragen)) {
        // The grid leaves pen 9 selected; the marks that follow are drawn with the head's pen.
        KoordinatennetzSchreiben(strom, {X0 * p.f, Y0 * p.f}, *netz, 16150 * p.f, 11030 * p.f);
        p(";SP 4;");
    }
    if (hut) {
        HutRahmen(k, p, h);
    }
    p.Groesse(0.18, 0.24);
    if (!hut) {
        PolstabMarken(p, g, X0, Y0, s);
    }
    p(";SP 4;PW " + std::to_string(std::clamp(k.Linienbreite, 1, 3) - 1) + ";");
    p.Groesse(0.24, 0.3);
    const double f = p.f;
    const Blattabbildung abb{X0 * f, Y0 * f, s * f, 0, 0, -s * f};
    {
        const double mitte = X0 * f;
        // Numbers closer than 3 mm, about a number's height, would overprint each other.
        // Characters of the size 0.24 cm set just above.
        const Nummernsatz satz{120 * f, 1.5 * 96 * f, {kPlotfensterBreite * f, kPlotfensterHoehe * f}};
        ZylinderHpgl aus(
            strom, abb,
            [f, mitte, hut](Punkt q, Linienfamilie fam) {
                if (hut) {
                    return Punkt{q.x - 240 * f * Seite(mitte - q.x), q.y};
                }
                if (fam == Linienfamilie::Babylonisch || fam == Linienfamilie::Italienisch) {
                    return Punkt{q.x, q.y + 20 * f};
                }
                return Punkt{q.x - 300 * f, q.y + 216 * f};
            },
            satz);
        ZylinderHpgl sommer(
            strom, abb,
            [f, mitte](Punkt q, Linienfamilie) {
                return Punkt{q.x + 192 * f * Seite(q.x - mitte), q.y + 192 * f};
            },
            satz);
        if (hut) {
            HutlinienVerfolgen(k, h, aus, sommer, &rueckfragen);
        } else {
            PolstablinienVerfolgen(k, g, true, aus, sommer);
        }
    }
    if (stiftbreite != 1) {
        p(";PW 0;");
    }
    const double zeiger = hut ? h.zeiger : g.zeiger * zoom;
    Textblock(k, p, hut, zeiger, hut ? static_cast<double>(k.ZylSkalenlaenge) : g.radius * zoom);
    p(";SP 1;PU " + p.P(X0 - 60, Y0) + ";PD " + p.P(X0 + 60, Y0) + ";PU " + p.P(X0, Y0 - 60) + ";PD " +
      p.P(X0, Y0 + 60) + ";");
    Zeigerzeichen(p, std::round(zeiger * 40));
    p(";IN;");
    return strom.Gut();
}

bool ZylinderPunkte2(const Konfig& k, bool hut, std::optional<Plotpunkt> fuss, Punktliste& liste) {
    if (!Konstruierbar(k)) {
        return false;
    }
    // The list's origin where the plot file puts it, on the sheet inside the page's frame.
    const Punkt o = Ursprung(k, hut, fuss);
    liste.Blatt(-o.x / 40, (o.y - kPlotfensterHoehe) / 40, (kPlotfensterBreite - o.x) / 40, o.y / 40);
    if (hut) {
        ZylinderListe aus(liste);
        Hutlinien h = HutmasseFuer(k);
        h.mitNummern = false;
        HutlinienVerfolgen(k, h, aus, aus, nullptr);
        return true;
    }
    // The plot file draws this dial at the zoom of the drawing window; the list follows it.
    ZylinderListe aus(liste, Zoom(k));
    PolstablinienVerfolgen(k, PolstabgeometrieAus(k), true, aus, aus);
    return true;
}

} // namespace umbrix
