/*
 * Draws the azimuth sundial to three outputs from one layout routine: the screen or printer
 * surface, an HPGL plot file, and a point list. Each output builds a Seite holding its scale and
 * text sizes. Platte places the date or altitude plate on that page, and Blatt then draws the
 * circles, the hour lines the tracer hands to Flaechenausgabe, and the legend. When the temporal
 * hours cannot be drawn at the latitude, only the legend and a notice appear, and the plot and the
 * point list report false. The point list takes the plate centre from the plot page, so its
 * coordinates line up with the plot file.
 */
#include "dials/azimut/azimutuhr.h"

#include "astro/zeitbasis.h"
#include "dials/azimut/azimut_linien.h"
#include "dials/hpgl_flaeche.h"
#include "lang/meldungen.h"
#include "lang/zahltext.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace umbrix {

namespace {

struct Paar {
    std::string_view de;
    std::string_view en;
};

// The enumerators index kTexte in declaration order, so a new entry must go at the same position
// in both.
enum class T {
    Titel,
    Tonne,
    Stereo,
    Ortho,
    Breite,
    Laenge,
    Grad,
    Zonenzeit,
    Ortszeit,
    MitZgl,
    OhneZgl,
    Standard,
    Wahr,
    Durchmesser,
    Zusaetzlich,
    Temporal,
    Babylon,
    Italien,
    Ost,
};

// Each pair holds the German text first and the English text second.
constexpr std::array<Paar, 19> kTexte{{
    {"AZIMUTALE SONNENUHR", "AZIMUTHAL SUNDIAL"},
    {" (Tonne)", " (Tonne)"},
    {"Stereographische Sonnenuhr", "Stereographic Sundial"},
    {"Orthographische Sonnenuhr", "Orthographic Sundial"},
    {"Geogr. Breite = ", "Latitude = "},
    {", Geogr. Länge = ", ", Longitude = "},
    {" Grad", " deg"},
    {"Zonenzeit", "time at zone meridian"},
    {"Ortszeit", "local time"},
    {"mit Zeitgl.", "with EoT"},
    {"ohne Zeitgl.", "without EoT"},
    {"Standard (Zonen)- Zeit", "Civil Time"},
    {" Wahre Ortszeit", " Local Apparent Time"},
    {"Durchmesser", "Diameter"},
    {"zusätzlich: ", "additionally: "},
    {" Temporalstunden", " temporal hours"},
    {" Babylonische Stunden", " Babylonian hours"},
    {" Italienische Stunden", " Italian hours"},
    {"O", "E"},
}};

// Language 2 selects English; every other value selects German.
std::string W(T t, int sprache) {
    const Paar& p = kTexte[static_cast<std::size_t>(t)];
    return std::string(sprache == 2 ? p.en : p.de);
}

double Endlich(double x, double ersatz) {
    return std::isfinite(x) ? x : ersatz;
}

// The base-plate diameter in millimetres: a non-finite value becomes 180, and the result is held
// between 3 and 200.
double Durchmesser(const Konfig& k) {
    return std::clamp(Endlich(k.Grundplatte, 180), 3.0, 200.0);
}

// Sizes of one output: units per millimetre, border, text heights, page.
struct Seite {
    double W = 0;
    double H = 0;
    // s is surface units per millimetre of dial; o shifts the plate and the legend away from the
    // corner.
    double s = 1;
    double o = 0;
    double titel = 20;
    double zeile = 14;
    // The plot flag selects the plot-file layout, with fixed text positions and the full radius
    // for the altitude plate.
    bool plot = false;
};

Azimutplatte Platte(const Konfig& k, const Seite& seite) {
    // The plate radius in surface units; e.g. a diameter of 180 on the plot page (s = 40) gives
    // 3600.
    const double R = seite.s * Durchmesser(k) / 2;
    if (k.AzimutArt == 1) {
        // On the screen and the page the labels need room outside the rim; the plot file keeps D.
        Azimutplatte p = Hoehenplatte(k, seite.plot ? R : std::max(R - 2 * seite.zeile, R / 2));
        // The centre lies right of the middle at 57 percent of the width, because the legend
        // starts near the left edge.
        p.mitte = {0.57 * seite.W + seite.o, seite.H / 2 + seite.o};
        return p;
    }
    Azimutplatte p = Datumsplatte(k, R);
    // b is the same unit step Datumsplatte uses, and the centre rises by 10 b; e.g. R = 3600 gives
    // b ≈ 6.68 and a lift of about 67 units.
    const double b = R / 480 * 365 / 410;
    p.mitte = {0.57 * seite.W + seite.o, seite.H / 2 + seite.o - 10 * b};
    return p;
}

// Receives each traced line, draws its runs as polylines, copies the pen number into the HPGL
// stream when there is one, and numbers full hours.
class Flaechenausgabe : public Azimutausgabe {
public:
    Flaechenausgabe(const Konfig& k, Zeichenflaeche& f, const Azimutplatte& p, HpglFlaeche* hpgl)
        : k_(k), f_(f), p_(p), hpgl_(hpgl) {}

    void Linie(const Azimutlinie& linie) override {
        const int stift = std::clamp(linie.stift, 1, 12);
        if (hpgl_ != nullptr) {
            hpgl_->Stiftnummer(stift);
        }
        // Full hours are drawn one unit wider than the configured line width, which counts as at
        // least 1.
        const int breite = std::max(1, k_.Linienbreite) + (linie.voll ? 1 : 0);
        f_.SetzeStift({k_.Stiftfarben[static_cast<std::size_t>(stift)], breite, Linienart::Voll});
        // On the date circles the hours near noon are numbered at their outer end, 6 and 18 o'clock
        // near the centre (with declination circles and December outside every hour outside).
        const bool fern = !p_.hoehenkreise && linie.familie == "hour" && !(p_.zodiak && !p_.januarAussen) &&
                          std::abs(linie.zeit - 12) > 5;
        const bool sechs = std::abs(linie.zeit - 6) < 1e-9 || std::abs(linie.zeit - 18) < 1e-9;
        const bool innen = fern && sechs;
        // Of the far hours, 6 and 18 are numbered at their innermost point and the rest get no
        // number; e.g. 5 o'clock has |5 - 12| > 5, so fern is true, sechs is false, and it stays
        // unnumbered.
        const bool ohneZahl = fern && !sechs;
        const Punkt* aussen = nullptr;
        // The search for the innermost point starts from a huge radius, and the search for the
        // outermost from -1.
        double rBest = innen ? 1e300 : -1;
        for (std::size_t i = 0; i < linie.anzahl; ++i) {
            const auto& pkt = linie.laeufe[i].punkte;
            f_.Polylinie(pkt);
            for (const Punkt& q : pkt) {
                const double r = std::hypot(q.x - p_.mitte.x, q.y - p_.mitte.y);
                if (innen ? r < rBest : r > rBest) {
                    rBest = r;
                    // The pointer refers into the line's own vectors and is used only within this
                    // call.
                    aussen = &q;
                }
            }
        }
        // A number is drawn only for full hours that have at least one point; date lines and far
        // hours other than 6 and 18 get none.
        if (!linie.voll || aussen == nullptr || linie.familie == "date" || ohneZahl) {
            return;
        }
        // The number a little beyond the line's outer end, in the line's colour.
        f_.SetzeSchriftfarbe(k_.Stiftfarben[static_cast<std::size_t>(stift)]);
        const Textmass m = f_.Textausdehnung(linie.beschriftung);
        const double dx = aussen->x - p_.mitte.x;
        const double dy = aussen->y - p_.mitte.y;
        const double r = std::max(std::hypot(dx, dy), 1e-9);
        // The label centre is pushed 0.6 of its larger extent outward along the radius, or inward
        // when it marks the innermost point.
        const double a = (innen ? -0.6 : 0.6) * std::max(m.breite, m.hoehe);
        f_.Text({aussen->x + dx / r * a - m.breite / 2, aussen->y + dy / r * a - m.hoehe / 2},
                linie.beschriftung);
    }

private:
    const Konfig& k_;
    Zeichenflaeche& f_;
    const Azimutplatte& p_;
    HpglFlaeche* hpgl_;
};

// Sets pen n for both line and text colour; n indexes Stiftfarben directly.
void Stiftsetzen(const Konfig& k, Zeichenflaeche& f, HpglFlaeche* hpgl, int n) {
    if (hpgl != nullptr) {
        hpgl->Stiftnummer(n);
    }
    f.SetzeStift({k.Stiftfarben[static_cast<std::size_t>(n)], std::max(1, k.Linienbreite), Linienart::Voll});
    f.SetzeSchriftfarbe(k.Stiftfarben[static_cast<std::size_t>(n)]);
}

// A circle is drawn as the ellipse inside its bounding square.
void Kreis(Zeichenflaeche& f, Punkt m, double r) {
    f.Ellipse({m.x - r, m.y - r}, {m.x + r, m.y + r});
}

// Builds the time-system line: zone or local time, with or without the equation of time. The date
// plate adds the civil or apparent-time name where the combination has one, and the altitude plate
// marks only local time without the equation, as WOZ.
std::string Zeitart(const Konfig& k) {
    const int sp = k.Sprache;
    std::string z = W(k.Zonenzeit ? T::Zonenzeit : T::Ortszeit, sp) + " " +
                    W(k.MitZeitgleichung ? T::MitZgl : T::OhneZgl, sp);
    if (k.AzimutArt != 1) {
        if (k.Zonenzeit && k.MitZeitgleichung) {
            z += " = " + W(T::Standard, sp);
        } else if (!k.Zonenzeit && !k.MitZeitgleichung) {
            z += " = " + W(T::Wahr, sp);
        }
    } else if (!k.Zonenzeit && !k.MitZeitgleichung) {
        z += " (WOZ)";
    }
    return z;
}

void Texte(const Konfig& k, Zeichenflaeche& f, const Seite& seite, HpglFlaeche* hpgl) {
    const int sp = k.Sprache;
    Stiftsetzen(k, f, hpgl, 4);
    std::string titel = W(T::Titel, sp);
    // On the altitude plate the projection law changes the title: the horizontoscope appends a
    // suffix, while stereographic and orthographic replace the title.
    if (k.AzimutArt == 1) {
        switch (std::clamp(k.HoehenGesetz, 0, 3)) {
        case 1:
            titel += W(T::Tonne, sp);
            break;
        case 2:
            titel = W(T::Stereo, sp);
            break;
        case 3:
            titel = W(T::Ortho, sp);
            break;
        default:
            break;
        }
    }
    Schrift s{"Arial", seite.titel, kSchriftFett, k.Stiftfarben[4]};
    f.SetzeSchrift(s);
    // The plot file has its title at 200 units from the left, baseline 10500 units up, and a line of
    // text every 200 units below; screen and page at a 25th of their size from the corner.
    const Punkt p0 = seite.plot ? Punkt{200, seite.H - 10500 - seite.titel}
                                : Punkt{seite.W / 25 + seite.o, seite.H / 25 + seite.o};
    f.Text(p0, titel);
    double y = seite.plot ? seite.H - 10300 - seite.zeile : p0.y + 1.6 * seite.titel;
    s.hoehe = seite.zeile;
    s.gewicht = kSchriftNormal;
    f.SetzeSchrift(s);
    std::vector<std::string> zeilen;
    zeilen.push_back(W(T::Breite, sp) + Str(Endlich(k.Breite, 0), 5, 2) + W(T::Grad, sp) + W(T::Laenge, sp) +
                     Str(Endlich(k.Laenge, 0), 5, 2) + W(T::Grad, sp));
    zeilen.push_back(Zeitart(k));
    zeilen.push_back(W(T::Durchmesser, sp) + " = " + Str(Durchmesser(k), 5, 1) + " mm");
    std::string extra;
    const auto dazu = [&](bool an, T t) {
        if (an) {
            extra += (extra.empty() ? "" : ", ") + W(t, sp);
        }
    };
    dazu(k.TemporalAn && !AzimutTemporalUnmoeglich(k), T::Temporal);
    dazu(k.BabylonAn, T::Babylon);
    dazu(k.ItalienAn, T::Italien);
    // The line of additional systems appears only on the altitude plate.
    if (k.AzimutArt == 1 && !extra.empty()) {
        zeilen.push_back(W(T::Zusaetzlich, sp) + extra);
    }
    for (const std::string& z : zeilen) {
        f.Text({p0.x, y}, z);
        y += seite.plot ? 200 : 1.4 * seite.zeile;
    }
}

// Draws the inner and outer rim, then one labelled circle for each table entry, placed at the
// radius Datumsradius gives for that day's noon declination.
void Datumskreise(const Konfig& k, Zeichenflaeche& f, const Azimutplatte& p, HpglFlaeche* hpgl) {
    Stiftsetzen(k, f, hpgl, 4);
    f.SetzePinsel({kWeiss, Fuellart::Leer});
    Kreis(f, p.mitte, p.rInnen);
    Kreis(f, p.mitte, p.rAussen);
    const int jahr = std::clamp(k.Jahr, 1, 9999);
    const int anzahl = std::clamp(k.DatumslinienAnzahl, 0, kMaxDatumslinien);
    for (int i = 0; i < anzahl; ++i) {
        const Datumslinie& d = k.Datumslinien[static_cast<std::size_t>(i)];
        const double dekl =
            DeklinationUndZeitgleichung(jahr, Tageswert(d.tag, 12, Endlich(k.Zonenmeridian, 0))).deklination;
        const double r = Datumsradius(p, d.tag, dekl);
        Kreis(f, p.mitte, r);
        f.Text({p.mitte.x + 2, p.mitte.y - r}, d.text);
    }
}

void Hoehenkreise(const Konfig& k, Zeichenflaeche& f, const Azimutplatte& p, HpglFlaeche* hpgl) {
    Stiftsetzen(k, f, hpgl, 9);
    f.SetzePinsel({kWeiss, Fuellart::Leer});
    // Altitude circles every 10 degrees from 0 to 80, each numbered just above its top point.
    for (int h = 0; h <= 80; h += 10) {
        const double r = Hoehenradius(p, h);
        Kreis(f, p.mitte, r);
        const std::string t = std::to_string(h);
        const Textmass m = f.Textausdehnung(t);
        f.Text({p.mitte.x + 2, p.mitte.y - r - m.hoehe}, t);
    }
    const double innen = Hoehenradius(p, 80);
    const double aussen = Hoehenradius(p, 0);
    // Azimuth spokes every 10 degrees, running from the 80-degree circle out to the horizon
    // circle.
    for (int a = 0; a < 360; a += 10) {
        f.Linie(Azimutpunkt(p, a, innen), Azimutpunkt(p, a, aussen));
    }
    // Azimuth 0 is south, west is +90 and east is -90; only the east letter differs by language.
    const std::array<std::pair<double, std::string>, 4> himmel{
        {{0, "S"}, {90, "W"}, {180, "N"}, {-90, W(T::Ost, k.Sprache)}}};
    for (const auto& [a, t] : himmel) {
        const Textmass m = f.Textausdehnung(t);
        const Punkt q = Azimutpunkt(p, a, aussen + 1.3 * m.hoehe);
        f.Text({q.x - m.breite / 2, q.y - m.hoehe / 2}, t);
    }
}

void Temporalhinweis(const Konfig& k, Zeichenflaeche& f, const Seite& seite) {
    // The text height is 120 on the plot page, 90 when s exceeds 5 (the printer's s is 10), and 30
    // otherwise.
    const double h = seite.plot ? 120 : (seite.s > 5 ? 90 : 30);
    f.SetzeSchrift({"Times", h, kSchriftNormal, k.Stiftfarben[4]});
    const std::string_view text = Meldung(64, k.Sprache);
    const std::size_t bruch = text.find('\n');
    const std::string_view z1 = text.substr(0, bruch);
    const std::string_view z2 = bruch == std::string_view::npos ? std::string_view{} : text.substr(bruch + 2);
    f.Text({seite.W / 8, seite.H / 2 - 1.5 * h}, z1);
    f.Text({seite.W / 8, seite.H / 2}, z2);
}

// Drawing order: circles first, then the day lines on the altitude plate, then the hour lines, and
// the legend last.
void Blatt(const Konfig& k, Zeichenflaeche& f, const Seite& seite, HpglFlaeche* hpgl) {
    if (AzimutTemporalUnmoeglich(k)) {
        Texte(k, f, seite, hpgl);
        Temporalhinweis(k, f, seite);
        return;
    }
    const Azimutplatte p = Platte(k, seite);
    Schrift s{"Arial", seite.zeile, kSchriftNormal, k.Stiftfarben[4]};
    // Horizontoscope plates under 110 mm use 80 percent of the line text height.
    if (k.AzimutArt == 1 && k.HoehenGesetz == 1 && Durchmesser(k) < 110) {
        s.hoehe *= 0.8;
    }
    f.SetzeSchrift(s);
    if (k.AzimutArt == 1) {
        Hoehenkreise(k, f, p, hpgl);
        Flaechenausgabe tage(k, f, p, hpgl);
        AzimutTageslinien(k, p, tage);
    } else {
        Datumskreise(k, f, p, hpgl);
    }
    // Sets the font again, with pen 4's colour, because the circle drawers and the day-line labels
    // change the text colour.
    f.SetzeSchrift(s);
    Flaechenausgabe aus(k, f, p, hpgl);
    AzimutVerfolgen(k, p, aus);
    Texte(k, f, seite, hpgl);
}

} // namespace

void AzimutuhrZeichnen(const Konfig& k, Zeichenflaeche& f) {
    Seite seite;
    seite.W = f.Breite();
    seite.H = f.Hoehe();
    const bool druck = f.IstDrucker();
    // The printer uses 10 units per millimetre with a 50-unit border; the screen scales so that
    // 210 mm fill the height.
    seite.s = druck ? 10 : seite.H / 210;
    seite.o = druck ? 50 : 0;
    seite.titel = druck ? 45 : 20;
    seite.zeile = druck ? 35 : 14;
    Stiftsetzen(k, f, nullptr, 4);
    f.SetzePinsel({kWeiss, Fuellart::Leer});
    // Frames the whole surface with pen 4 and no fill before the sheet is drawn.
    f.Rechteck({0, 0}, {seite.W - 1, seite.H - 1});
    Blatt(k, f, seite, nullptr);
}

namespace {

// The plot page in plotter units; PlotSeite draws it at 40 units per millimetre.
constexpr double kPlotBreite = 16400;
constexpr double kPlotHoehe = 11480;

// The plot file's page: plotter units, y down.
Seite PlotSeite() {
    Seite seite;
    seite.W = kPlotBreite;
    seite.H = kPlotHoehe;
    seite.s = 40;
    seite.titel = 160;
    seite.zeile = 96;
    seite.plot = true;
    return seite;
}

} // namespace

bool AzimutuhrHPGL(const Konfig& k, HpglStrom& strom) {
    constexpr double breite = kPlotBreite;
    constexpr double hoehe = kPlotHoehe;
    const double e = strom.Einheitsfaktor();
    if (k.AzimutArt == 1) {
        // The altitude plate also sets the velocity and an input window covering the page, both
        // scaled by the stream's unit factor; the date plate only initialises.
        strom.Schreiben("IN;VS 1;PA;IW 0 0 " + HpglZahl(breite * e) + " " + HpglZahl(hoehe * e) + ";");
    } else {
        strom.Schreiben("IN;PA;");
    }
    const int stiftbreite = std::clamp(k.Stiftbreite, 1, 3);
    // The pen width is written only when it differs from 1, as stiftbreite - 1.
    if (stiftbreite != 1) {
        strom.Schreiben(";PW " + std::to_string(stiftbreite - 1) + ";");
    }
    {
        // The drawing surface lives only in this block, which ends after the closing SP0 and IN
        // have been written raw.
        HpglFlaeche f(strom, breite, hoehe);
        Blatt(k, f, PlotSeite(), &f);
        f.Roh(";SP0;IN;");
    }
    // Returns false when the sheet holds only the notice.
    return !AzimutTemporalUnmoeglich(k);
}

bool AzimutPunkte(const Konfig& k, Punktliste& liste, Rueckfragen& rueckfragen) {
    if (AzimutTemporalUnmoeglich(k)) {
        rueckfragen.Hinweis(Titel::Fehler, std::string(Meldung(64, k.Sprache)), Symbol::Fehler);
        return false;
    }
    // The plate's centre where the plot file puts it, the list's y up.
    const Punkt m = Platte(k, PlotSeite()).mitte;
    // The sheet extent in millimetres around the plate centre: plot units are divided by 40, and y
    // is flipped so that up is positive.
    liste.Blatt(-m.x / 40, (m.y - kPlotHoehe) / 40, (kPlotBreite - m.x) / 40, m.y / 40);
    const double R = Durchmesser(k) / 2;
    // Point-list plates are measured in millimetres and centred at (0, 0), so every point is
    // relative to the plate centre.
    Azimutplatte p = k.AzimutArt == 1 ? Hoehenplatte(k, R) : Datumsplatte(k, R);
    p.mitte = {0, 0};
    class Liste : public Azimutausgabe {
    public:
        explicit Liste(Punktliste& l) : l_(l) {}
        void Linie(const Azimutlinie& linie) override {
            for (std::size_t i = 0; i < linie.anzahl; ++i) {
                const Azimutlauf& lauf = linie.laeufe[i];
                for (std::size_t j = 0; j < lauf.punkte.size(); ++j) {
                    const bool datum = linie.familie == "date";
                    // Date lines carry no time, and y is negated so that up is positive.
                    l_.Hinzufuegen({linie.familie, linie.beschriftung, lauf.tage[j], lauf.deklinationen[j],
                                    datum ? std::optional<double>{} : std::optional<double>{linie.zeit},
                                    lauf.punkte[j].x, -lauf.punkte[j].y});
                }
            }
        }

    private:
        Punktliste& l_;
    } aus(liste);
    if (k.AzimutArt == 1) {
        for (int h = 0; h <= 80; h += 10) {
            // Each altitude circle goes in as one entry with x 0 and y equal to the circle's
            // radius.
            liste.Hinzufuegen({"altitude", std::to_string(h), {}, {}, {}, 0, Hoehenradius(p, h)});
        }
        AzimutTageslinien(k, p, aus);
    }
    // The hour lines follow the day lines, in the same order the drawing uses.
    AzimutVerfolgen(k, p, aus);
    return true;
}

} // namespace umbrix
