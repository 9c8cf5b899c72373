/*
 * Writes the HP-GL drawing of the shepherd's cylinder dial and of the horizontal altitude dial,
 * and lists the same lines as millimetre points. StreifenFuer decides which hour-line families go
 * on which strip, a horizontal offset on the page, and MasseFuer derives the dial's measures once.
 * ZylinderPlot draws, for each strip, first the frame and scales (RahmenUndSkala) and then the
 * lines (LinienPlotten), all through Plot, which multiplies every coordinate by the stream's unit
 * factor. ZylinderPunkte reuses the same strips and measures but lists each line once and leaves
 * out the strips drawn in the other time system. Both refuse latitudes beyond 65 degrees when
 * temporal hours are on.
 */
#include "dials/zylinder/zylinder_plot.h"

#include "astro/zeitbasis.h"
#include "dials/zylinder/zylinder_ausgaben.h"
#include "dials/zylinder/zylinder_linien.h"
#include "dials/zylinder/zylinder_skalen.h"
#include "dials/zylinder/zylinder_texte.h"
#include "lang/meldungen.h"
#include "lang/monate.h"
#include "lang/texttabellen.h"
#include "lang/zahltext.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace umbrix {

using zylindertext::Text;
using zylindertext::Wort;

namespace {

// One family of hour lines as the plot draws it.
struct Linienlauf {
    Stundenbereich bereich;
    Sonnenwahl sonne;
};

// Pens of the plot file.
int Plotstift(Linienfamilie f, double t, bool voll) {
    // Ordinary hours fall to the default branch: full hours up to and including 12 get pen 2 and
    // later ones pen 3, while other hours switch at noon itself, so t = 12 gives pen 2 when full
    // but pen 6 when not.
    switch (f) {
    case Linienfamilie::Temporal:
        return voll ? 10 : 9;
    case Linienfamilie::Babylonisch:
        return voll ? 6 : 7;
    case Linienfamilie::Italienisch:
        return voll ? 5 : 7;
    default:
        if (voll) {
            return t <= 12 ? 2 : 3;
        }
        return t < 12 ? 5 : 6;
    }
}

bool TemporalAn(const Konfig& k, bool hirte) {
    return hirte ? k.TemporalAn : k.HoehenTemporallinien;
}

// On the horizontal altitude dial this is the negation of TemporalAn, so that dial shows exactly
// one of the two families; the shepherd's dial has a switch for each.
bool OrdentlichAn(const Konfig& k, bool hirte) {
    return hirte ? k.StundenAn : !k.HoehenTemporallinien;
}

// The temporal range; the horizontal altitude dial falls back to 0..6 for limits beyond 12.
Stundenbereich TemporalBereich(const Konfig& k, bool hirte) {
    Stundenbereich b = Temporalstunden(k);
    // For example, a range of 3..14 on the horizontal dial becomes 0..6; the shepherd's dial keeps
    // any range.
    if (!hirte && (b.von > 12 || b.bis > 12)) {
        b.von = 0;
        b.bis = 6;
    }
    return b;
}

// Babylonian and Italian hours: only on the shepherd's dial and not where the sun may stay up or down
// for a whole day.
std::vector<Linienlauf> BabylonItalien(const Konfig& k, bool hirte, bool experte, const Sonnenwahl& s) {
    std::vector<Linienlauf> l;
    // The result is empty unless the dial is the shepherd's, `experte` is set and the latitude is
    // at most 65 degrees either way.
    if (!hirte || !experte || std::fabs(k.Breite) > 65) {
        return l;
    }
    if (k.BabylonAn) {
        l.push_back({{Linienfamilie::Babylonisch, k.BabylonVon, k.BabylonBis, TeileAus(k.BabylonTakt)}, s});
    }
    if (k.ItalienAn) {
        l.push_back({{Linienfamilie::Italienisch, k.ItalienVon, k.ItalienBis, TeileAus(k.ItalienTakt)}, s});
    }
    return l;
}

struct Streifen {
    double x0 = 0; ///< plotter units before the unit factor
    std::vector<Linienlauf> linien;
};

// Every line of the plot file, each on the strip where it is drawn.
std::vector<Streifen> StreifenFuer(const Konfig& k, bool hirte, double achseEinheiten,
                                   Rueckfragen* rueckfragen) {
    const Sonnenwahl s = SonnenwahlAus(k);
    std::vector<Streifen> streifen;
    // Adds the line to the strip with the same x0, or opens a new strip; strips therefore keep the
    // order in which their x0 first appeared. Comparing with == is enough because every x0 is one
    // of a few constants.
    const auto auf = [&](double x0, Linienlauf l) {
        for (Streifen& st : streifen) {
            if (st.x0 == x0) {
                st.linien.push_back(l);
                return;
            }
        }
        streifen.push_back({x0, {l}});
    };
    const bool temporal = TemporalAn(k, hirte);
    const bool ordentlich = OrdentlichAn(k, hirte);
    if (k.Jahresskala) {
        // The year scale always has exactly one strip at 400, pushed even when it stays empty so
        // that its frame is still drawn.
        streifen.push_back({400, {}});
        if (temporal) {
            auf(400, {TemporalBereich(k, hirte), s});
        }
        if (ordentlich) {
            auf(400, {OrdentlicheStunden(k, true), s});
        }
        for (const Linienlauf& l : BabylonItalien(k, hirte, k.Expertenmodus, s)) {
            auf(400, l);
        }
        return streifen;
    }
    // 7320 plotter units are 183 mm at 40 units per mm; a shorter axis leaves room for a second
    // strip starting at 8350.
    const bool kurz = achseEinheiten < 7320;
    if (temporal) {
        auf(400, {TemporalBereich(k, hirte), s});
        if (kurz) {
            auf(8350, {TemporalBereich(k, hirte), s});
        }
    }
    if (ordentlich) {
        const Stundenbereich alle = OrdentlicheStunden(k, true);
        // Without the equation of time, all hours go on the first strip, and a short axis adds a
        // second strip with the hours up to noon in zone time.
        if (!k.MitZeitgleichung) {
            auf(400, {alle, s});
            if (kurz) {
                Sonnenwahl zone = s;
                zone.ortszeit = false;
                Stundenbereich vormittag = alle;
                vormittag.von = k.ZylStundeVon;
                vormittag.bis = std::min(12, k.ZylStundeBis);
                auf(8350, {vormittag, zone});
            }
        } else if (kurz) {
            Stundenbereich vormittag = alle;
            vormittag.bis = std::min(12, alle.bis);
            Stundenbereich nachmittag = alle;
            nachmittag.von = std::max(12, alle.von);
            auf(100, {vormittag, s});
            auf(8350, {nachmittag, s});
        } else {
            auf(400, {alle, s});
            // The user is told only when the range spans noon and a Rueckfragen is given, so
            // ZylinderPunkte, which passes nullptr, stays silent.
            if (alle.von < 12 && alle.bis > 12 && rueckfragen != nullptr) {
                rueckfragen->Hinweis(Titel::Information, std::string(Wort(Text::ZweiTeile, k.Sprache)),
                                     Symbol::Information);
            }
        }
    }
    // At least one strip must remain, because ZylinderPunkte reads the first one and the plot
    // draws a frame for each.
    if (streifen.empty()) {
        streifen.push_back({400, {}});
    }
    // These lines go on every strip whatever the expert mode, unlike in the year-scale branch
    // above.
    const std::vector<Linienlauf> bi = BabylonItalien(k, hirte, true, s);
    for (Streifen& st : streifen) {
        st.linien.insert(st.linien.end(), bi.begin(), bi.end());
    }
    return streifen;
}

// The dial's measures in plotter units (before the unit factor) and millimetres.
struct Masse {
    double achseMm = 0;  ///< length of the date axis
    double zeigerMm = 0; ///< pointer or edge height
    double brettMm = 0;  ///< board length (horizontal altitude dial)
    double tiefeMm = 0;  ///< depth of the dial across the axis
    Datumsachse achse;
};

Masse MasseFuer(const Konfig& k, double zeiger, bool hirte) {
    Masse m;
    // A non-finite length counts as 0, and any length is kept within 0..100000 mm.
    m.zeigerMm = std::isfinite(zeiger) ? std::clamp(zeiger, 0.0, 1e5) : 0;
    m.achseMm = std::clamp(hirte ? k.ZylSkalenlaenge : k.HoehenMonatsskala, 0, 100000);
    m.achse = DatumsachseFuer(k.Jahr, k.Jahresskala, 0);
    // The axis length is spread evenly over the days the axis spans.
    m.achse.mmProTag = m.achseMm / (m.achse.d1 - m.achse.d0);
    if (hirte) {
        // The depth is the pointer length times the tangent of the highest sun, plus 5 %, capped
        // at 240 mm. For example, 50 mm at 60 degrees gives 50 × 1.732 × 1.05 ≈ 90.9 mm.
        const double hmax = HoechsteSonne(k.Breite, k.Ekliptikschiefe, 89.99) * kGrad;
        m.tiefeMm = std::min(std::fabs(m.zeigerMm * std::tan(hmax) * 1.05), 240.0);
    } else {
        m.brettMm = std::clamp(k.HoehenSkala, 0, 100000);
        // When the vertical face is added, the depth runs on past the board by the edge height,
        // over the unfolded face.
        m.tiefeMm = m.brettMm + (k.VertikalErgaenzen ? m.zeigerMm : 0);
    }
    return m;
}

// The top edge of the strips on the page, plotter units before the unit factor.
double Obenkante(bool hirte) {
    return hirte ? 10250 : 10500;
}

Schattenbild BildFuer(const Masse& m, bool hirte) {
    Schattenbild b;
    b.art = hirte ? Schattenbild::Art::Zylinder : Schattenbild::Art::Brett;
    b.zeiger = m.zeigerMm;
    b.brett = m.brettMm;
    b.grenze = m.tiefeMm;
    return b;
}

// Writing the plot: commands in plotter units times the unit factor.
struct Plot {
    const Konfig& k;
    HpglStrom& strom;
    double f = 1;
    bool hirte = true;
    Masse m;

    // Every coordinate passes through Z, so the unit factor is applied in exactly one place.
    std::string Z(double x) const { return HpglZahl(x * f); }
    void operator()(const std::string& s) const { strom.Schreiben(s); }
    void Groesse(double b, double h) const {
        (*this)(";SI " + Str(b * f, 5, 2) + "," + Str(h * f, 5, 2) + ";");
    }
    // A label beyond the page would stand where no sheet is.
    void Etikett(double x, double y, std::string_view text) const {
        // The bounds are compared before the unit factor, in the same units as x and y.
        if (x >= 0 && y >= 0 && x <= kPlotseiteBreite && y <= kPlotseiteHoehe) {
            (*this)(";PU " + Z(x) + " " + Z(y) + ";LB" + Umlautfrei(text) + kEtx);
        }
    }
};

void Zeigerpfeil(const Plot& p, double a, double b, double laenge) {
    // Both callers pass `laenge` already multiplied by f; dividing here keeps Z from applying f a
    // second time. The path draws a 140-unit base at b, a shaft down to b - g, and two barbs
    // rising 100 units from the tip.
    const double g = laenge / p.f; // the arrow's length at true size, whatever the unit factor
    p(";SP 1;PU " + p.Z(a - 70) + " " + p.Z(b) + ";PD " + p.Z(a + 70) + " " + p.Z(b) + " " + p.Z(a) + " " +
      p.Z(b) + " " + p.Z(a) + " " + p.Z(b - g) + " " + p.Z(a - 70) + " " + p.Z(b + 100 - g) + " " +
      p.Z(a + 70) + " " + p.Z(b + 100 - g) + " " + p.Z(a) + " " + p.Z(b - g) + ";");
}

std::string Zeitsystemzeile(const Konfig& k, bool hirte) {
    std::string s;
    if (OrdentlichAn(k, hirte)) {
        s = std::string(Wort(k.Ortszeitanzeige ? Text::Ortszeit : Text::Zonenzeit, k.Sprache)) + " " +
            std::string(zylindertext::Zeitgleichungswort(k));
    }
    if (TemporalAn(k, hirte)) {
        s += ", " + std::string(Texttabelle(18, k.Sprache));
    }
    if (hirte && k.ItalienAn) {
        s += ", Ital. " + std::string(Wort(Text::Stunden, k.Sprache));
    }
    if (hirte && k.BabylonAn) {
        s += ", Babylon. " + std::string(Wort(Text::Stunden, k.Sprache));
    }
    // When ordinary hours are off, the line would begin with ", "; for example, ", Ital. ..."
    // becomes "Ital. ...".
    while (!s.empty() && (s[0] == ',' || s[0] == ' ')) {
        s.erase(0, 1);
    }
    return s;
}

void Texte(const Plot& p) {
    const Konfig& k = p.k;
    const double tx = p.hirte ? 4600 : 1000;
    p(";SP 4");
    p.Groesse(0.3, 0.45);
    if (p.hirte) {
        p.Etikett(tx, 11150,
                  std::string(Wort(Text::Zylindersonnenuhr, k.Sprache)) + " " +
                      std::string(Wort(Text::Hirtensonnenuhr, k.Sprache)));
    } else {
        p.Etikett(tx, 11150, Wort(Text::Hoehensonnenuhr, k.Sprache));
    }
    p.Groesse(0.2, 0.28);
    p.Etikett(tx, 10900, zylindertext::Ortszeile(k, 6, 6, Texttabelle(105, k.Sprache)));
    p.Groesse(0.18, 0.24);
    p.Etikett(1100, 500, Zeitsystemzeile(k, p.hirte));
    const Text wort = p.hirte ? Text::Zeigerlaenge : Text::Schattenkante;
    p.Etikett(1100, 350, std::string(Wort(wort, k.Sprache)) + Str(p.m.zeigerMm, 5, 0) + " mm");
}

// Frame, altitude strip, date lines and month labels of one strip whose top edge is at `oben`.
void RahmenUndSkala(const Plot& p, double x0, double oben) {
    const Konfig& k = p.k;
    // HP-GL plotter units are 0.025 mm, hence the factor 40 from millimetres.
    const double breite = p.m.achseMm * 40;
    const double tiefe = p.m.tiefeMm * 40;
    const double dx = p.m.achse.mmProTag * 40;
    p(";SP 1;PU " + p.Z(x0) + " " + p.Z(oben) + ";PD " + p.Z(x0 + breite) + " " + p.Z(oben) + " " +
      p.Z(x0 + breite) + " " + p.Z(oben - tiefe) + " " + p.Z(x0) + " " + p.Z(oben - tiefe) + " " + p.Z(x0) +
      " " + p.Z(oben) + ";");
    p.Groesse(0.2, 0.26);
    if (p.hirte && k.HoeheAn) {
        const double r = x0 + breite;
        // The altitude strip is 260 units wide and drawn with pen 8 to the right of the frame.
        // Marks under 2 degrees are skipped, every fifth degree gets a line across the whole frame
        // and a number, and the others get a short tick on the strip's right half.
        p(";SP 8;PU " + p.Z(r) + " " + p.Z(oben) + ";PD " + p.Z(r + 260) + " " + p.Z(oben) + " " +
          p.Z(r + 260) + " " + p.Z(oben - tiefe) + " " + p.Z(r) + " " + p.Z(oben - tiefe) + ";");
        for (const Hoehenmarke& h : Hoehenmarken(p.m.zeigerMm, p.m.tiefeMm)) {
            const double y = oben - h.v * 40;
            if (h.grad < 2) {
                continue;
            }
            if (h.grad % 5 == 0) {
                p(";PU " + p.Z(x0) + " " + p.Z(y) + ";PD " + p.Z(r + 260) + " " + p.Z(y) + ";");
                p.Etikett(r + 300, y, std::to_string(h.grad));
            } else {
                p(";PU " + p.Z(r + 130) + " " + p.Z(y) + ";PD " + p.Z(r + 260) + " " + p.Z(y) + ";");
            }
        }
        p(";PU;SP 1");
    }
    if (!p.hirte && k.VertikalErgaenzen) {
        const double falz = oben - p.m.brettMm * 40;
        p(";PU " + p.Z(x0) + " " + p.Z(falz) + ";PD " + p.Z(x0 + breite) + " " + p.Z(falz) + ";");
    }
    // Axes of 81 mm or more get full month names; shorter ones get only the initial letter and a
    // coarser set of date marks.
    const bool lang = p.m.achseMm >= 81;
    const int letzter = k.Jahresskala ? p.m.achse.d1 : 356;
    const double reihe = p.hirte ? 300 : (k.Jahresskala ? 260 : (lang ? 20 : 90));
    for (const Datumsmarke& d : Datumsmarken(p.m.achse, k.Jahresskala, !lang, letzter)) {
        const double x = x0 + std::round(p.m.achse.U(d.tag) * 40);
        p(";PU " + p.Z(x) + " " + p.Z(oben) + ";PD " + p.Z(x) + " " + p.Z(oben - tiefe) + ";");
        if (d.tagImMonat != 1) {
            continue;
        }
        const std::string_view name = Monatskuerzel(d.monat, k.Sprache);
        p.Etikett(x, oben + reihe, lang ? name : name.substr(0, 1));
        if (!k.Jahresskala) {
            // On the half-year axis, each first-of-month line also names month 13 - monat, for
            // example November beside February, 7 days to the right in a lower row.
            const std::string_view gleich = Monatskuerzel(13 - d.monat, k.Sprache);
            p.Etikett(x + 7 * dx, oben + 160, lang ? gleich : gleich.substr(0, 1));
        } else if (lang) {
            p.Etikett(x - 2 * dx, oben + reihe - 20, "1.");
            p.Etikett(x + 8 * dx, oben + reihe - 20, "11.");
        }
    }
}

void LinienPlotten(const Plot& p, double x0, double oben, const std::vector<Linienlauf>& linien) {
    const double f = p.f;
    // Maps millimetres to page units with the strip's top-left corner as origin; the negative y
    // scale makes depths grow downward on the page.
    const Blattabbildung abb{x0 * f, oben * f, 40 * f, 0, 0, -40 * f};
    // Numbers closer than 3 mm, about a number's height, would overprint each other.
    ZylinderHpgl aus(
        p.strom, abb,
        [f](Punkt q, Linienfamilie fam) {
            // Babylonian and Italian numbers stand 20 units above their point; the others stand
            // 240 units to the left.
            if (fam == Linienfamilie::Babylonisch || fam == Linienfamilie::Italienisch) {
                return Punkt{q.x, q.y + 20 * f};
            }
            return Punkt{q.x - 240 * f, q.y};
        },
        Nummernsatz{120 * f, 1.5 * 80 * f, {kPlotseiteBreite * f, kPlotseiteHoehe * f}});
    const Schattenbild bild = BildFuer(p.m, p.hirte);
    for (const Linienlauf& l : linien) {
        // Babylonian and Italian lines are numbered in June; the other families are numbered at
        // their start.
        const Zeitlinie::Nummer nummer =
            l.bereich.familie == Linienfamilie::Babylonisch || l.bereich.familie == Linienfamilie::Italienisch
                ? Zeitlinie::Nummer::ImJuni
                : Zeitlinie::Nummer::AmAnfang;
        const Linienfamilie fam = l.bereich.familie;
        StundenVerfolgen(
            l.sonne, p.m.achse, bild, l.bereich, nummer,
            [fam](int, double t, bool voll) { return Plotstift(fam, t, voll); }, aus);
    }
}

} // namespace

bool ZylinderPlot(const Konfig& k, HpglStrom& strom, double zeiger, bool hirte, Rueckfragen& rueckfragen) {
    if (std::fabs(k.Breite) > 65 && TemporalAn(k, hirte)) {
        rueckfragen.Hinweis(Titel::Fehler, std::string(Meldung(64, k.Sprache)), Symbol::Fehler);
        return false;
    }
    Plot p{k, strom, static_cast<double>(strom.Einheitsfaktor()), hirte, MasseFuer(k, zeiger, hirte)};
    const int stiftbreite = std::clamp(k.Stiftbreite, 1, 3);
    // A pen width above 1 is set only while the lines are drawn and reset to 0 for frames and
    // text; width 1 never issues PW.
    p("IN;VS 1;PA;");
    if (stiftbreite != 1) {
        p(";PW 0;");
    }
    const double oben = Obenkante(hirte);
    if (hirte) {
        // The base sits at the pointer length plus 400 units, so the tip lands near y = 400. For
        // example, 50 mm gives b = 2400 and g = 2000.
        Zeigerpfeil(p, 100, std::round(p.m.zeigerMm * 40 + 400), p.m.zeigerMm * 40 * p.f);
    } else {
        Zeigerpfeil(p, 180, 10500, p.m.zeigerMm * 40 * p.f);
    }
    Texte(p);
    for (const Streifen& s : StreifenFuer(k, hirte, p.m.achseMm * 40, &rueckfragen)) {
        RahmenUndSkala(p, s.x0, oben);
        if (stiftbreite != 1) {
            p(";PW " + std::to_string(stiftbreite - 1) + ";");
        }
        LinienPlotten(p, s.x0, oben, s.linien);
        if (stiftbreite != 1) {
            p(";PW 0;");
        }
    }
    if (k.Jahresskala) {
        // LT without parameters returns HP-GL to solid lines.
        p(";LT");
    }
    p(";IN;");
    return strom.Gut();
}

bool ZylinderPunkte(const Konfig& k, double zeiger, bool hirte, Punktliste& liste) {
    if (std::fabs(k.Breite) > 65 && TemporalAn(k, hirte)) {
        return false;
    }
    const Masse m = MasseFuer(k, zeiger, hirte);
    const bool lang = m.achseMm >= 81;
    const int letzter = k.Jahresskala ? m.achse.d1 : 356;
    const std::vector<Hoehenmarke> hoehen = Hoehenmarken(m.zeigerMm, m.tiefeMm);
    const std::vector<Streifen> streifen = StreifenFuer(k, hirte, m.achseMm * 40, nullptr);
    // Each strip's top left corner is the list's origin for the lines drawn on it; the scales are
    // listed as the first strip shows them.
    const double oben = Obenkante(hirte);
    const auto blatt = [&](double x0) {
        // Sets the list's sheet in millimetres relative to the given strip's top-left corner,
        // bounded by the page.
        liste.Blatt(-x0 / 40, (oben - kPlotseiteHoehe) / 40, (kPlotseiteBreite - x0) / 40, oben / 40);
    };
    // The scales are listed against the first strip only.
    blatt(streifen.front().x0);
    SkalenpunkteListen(m.achse, Datumsmarken(m.achse, k.Jahresskala, !lang, letzter), m.tiefeMm,
                       hirte && k.HoeheAn ? &hoehen : nullptr, m.achseMm, liste);
    // Each line once. A row does not say its time system, so the zone-time strip that the plot adds to
    // a dial of local time is no part of the list: its hours would lie among the dial's own.
    std::vector<std::pair<double, Linienlauf>> einmal;
    for (const Streifen& s : streifen) {
        for (const Linienlauf& l : s.linien) {
            // Lines in the other time system, the zone-time strip of a local-time dial, are left
            // out.
            if (l.sonne.ortszeit != k.Ortszeitanzeige) {
                continue;
            }
            // A line is skipped when a line of the same family already listed covers its range.
            // For example, 6..12 after 4..20 is skipped, but 4..20 after 6..12 is still listed.
            const bool schon = std::any_of(einmal.begin(), einmal.end(), [&](const auto& e) {
                return e.second.bereich.familie == l.bereich.familie &&
                       e.second.bereich.von <= l.bereich.von && e.second.bereich.bis >= l.bereich.bis;
            });
            if (!schon) {
                einmal.emplace_back(s.x0, l);
            }
        }
    }
    ZylinderListe aus(liste);
    const Schattenbild bild = BildFuer(m, hirte);
    for (const auto& [x0, l] : einmal) {
        // The sheet is reset to each line's own strip before tracing it, so its points are
        // relative to that strip.
        blatt(x0);
        StundenVerfolgen(
            l.sonne, m.achse, bild, l.bereich, Zeitlinie::Nummer::Keine, [](int, double, bool) { return 1; },
            aus);
    }
    return true;
}

} // namespace umbrix
