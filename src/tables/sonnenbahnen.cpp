/*
 * Computes sun paths and draws them as polar or rectangular diagrams on a screen, printer or HPGL
 * plotter surface. Sonnenbahnen builds declination lines across each day and hour lines across the
 * figure-eight days of the year. It cuts each path into pieces above the horizon and flags points
 * hidden by an optional horizon profile. Each public entry point sets up an Abbildung for its
 * surface and calls Diagramm. Diagramm draws the grid, then the profile outline and the paths,
 * then the legend. Stift selects pens and sets the HPGL pen number only when a plotter surface is
 * passed.
 */
#include "tables/sonnenbahnen.h"

#include "astro/sonnenlage.h"
#include "astro/zeitbasis.h"
#include "dials/hpgl_flaeche.h"
#include "lang/ressourcen.h"
#include "lang/texttabellen.h"
#include "lang/zahltext.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>

namespace umbrix {

namespace {

constexpr double kGrad = std::numbers::pi / 180;

// Text-table entry zeile in language sprache, copied into a string.
std::string T(int zeile, int sprache) {
    return std::string(Texttabelle(zeile, sprache));
}

// From the third character on (" &Ost" gives "Ost").
std::string AbDrittem(const std::string& s) {
    return s.size() > 2 ? s.substr(2) : s;
}

// Feeds the points of one path into bahn, opening a new piece after every run of undrawable
// points. It holds a reference to bahn, so it must not outlive it.
class Bahnsammler {
public:
    Bahnsammler(Bahn& bahn, const Horizontraster* horizont) : bahn_(bahn), horizont_(horizont) {}

    void Punkt(double azimut, double hoehe) {
        // A point below the horizon or within 0.1 degree of the zenith is dropped and closes the
        // current piece, so the next drawable point starts a new one.
        if (hoehe < 0 || hoehe > 89.9) {
            offen_ = false;
            return;
        }
        if (!offen_) {
            bahn_.stuecke.emplace_back();
            offen_ = true;
        }
        // Marks a point hidden when it lies below the profile at its azimuth; without a raster no
        // point is hidden.
        const bool verdeckt = horizont_ != nullptr && hoehe < horizont_->HoeheBei(azimut);
        bahn_.stuecke.back().push_back({azimut, hoehe, verdeckt});
    }

private:
    Bahn& bahn_;
    const Horizontraster* horizont_;
    bool offen_ = false;
};

// The days of the figure-eights: days 1, 3, ..., 29 of every month within the period.
std::vector<int> Achtertage(int jahr, int zeitraum) {
    // Collects 15 days per month, 180 in all, which period 0 returns unchanged.
    std::vector<int> alle;
    for (int monat = 1; monat <= 12; ++monat) {
        for (int tag = 1; tag <= 29; tag += 2) {
            alle.push_back(TagImJahr(jahr, monat, tag));
        }
    }
    if (zeitraum == 0) {
        return alle;
    }
    // Period 1 keeps the days from 21 June to 21 December and adds both ends. Any other period
    // starts at 21 December, runs through the year's end to 21 June, and lists its points in that
    // calendar order.
    const int juni = TagImJahr(jahr, 6, 21);
    const int dezember = TagImJahr(jahr, 12, 21);
    std::vector<int> tage;
    if (zeitraum == 1) {
        std::copy_if(alle.begin(), alle.end(), std::back_inserter(tage),
                     [&](int t) { return t >= juni && t <= dezember; });
        tage.insert(tage.begin(), juni);
        tage.push_back(dezember);
    } else {
        tage.push_back(dezember);
        std::copy_if(alle.begin(), alle.end(), std::back_inserter(tage), [&](int t) { return t > dezember; });
        std::copy_if(alle.begin(), alle.end(), std::back_inserter(tage), [&](int t) { return t <= juni; });
        tage.push_back(juni);
    }
    return tage;
}

// How a diagram maps azimuth and altitude to its surface.
struct Abbildung {
    // Polar maps altitude 0 to radius r around mitte and altitude 90 to the centre. Rectangular
    // uses xo, yo as the bottom-left corner, a units per degree of azimuth, b per degree of
    // altitude, and hd as the plot height.
    bool polar = true;
    Punkt mitte;
    double r = 100;
    double xo = 0, yo = 0, a = 1, b = 1, hd = 90;
    double schrift = 13;

    Punkt Ort(double azimut, double hoehe) const {
        if (polar) {
            // The radius falls linearly with altitude, so r = 100 at altitude 45 gives 50. South
            // (0) lies below the centre, west (90) to the left, and north at the top.
            const double rr = r - r * hoehe / 90;
            return {mitte.x - std::sin(azimut * kGrad) * rr, mitte.y + std::cos(azimut * kGrad) * rr};
        }
        // Azimuth -180 sits at xo and +180 at xo + 360·a; altitude rises upward from yo.
        return {xo + (azimut + 180) * a, yo - hoehe * b};
    }
};

void Stift(Zeichenflaeche& f, HpglFlaeche* hpgl, const Konfig& k, int n, int breite) {
    if (hpgl != nullptr) {
        hpgl->Stiftnummer(n);
    }
    // Pen n sets the line colour and the text colour alike from the configured pen colours, always
    // as a solid line.
    f.SetzeStift({k.Stiftfarben[static_cast<std::size_t>(n)], breite, Linienart::Voll});
    f.SetzeSchriftfarbe(k.Stiftfarben[static_cast<std::size_t>(n)]);
}

void Kreis(Zeichenflaeche& f, Punkt m, double r) {
    f.Ellipse({m.x - r, m.y - r}, {m.x + r, m.y + r});
}

void TextMittig(Zeichenflaeche& f, Punkt p, const std::string& text) {
    const Textmass t = f.Textausdehnung(text);
    // Centres the measured text extent on p.
    f.Text({p.x - t.breite / 2, p.y - t.hoehe / 2}, text);
}

void PolarGitter(Zeichenflaeche& f, HpglFlaeche* hpgl, const Konfig& k, const Abbildung& m) {
    const int sp = k.Sprache;
    const double fh = m.schrift;
    // The scale ticks and three rings lie outside the horizon circle, out to r plus two font
    // heights.
    const double aussen = m.r + 2 * fh;
    Stift(f, hpgl, k, 4, 1);
    f.Linie({m.mitte.x - aussen, m.mitte.y}, {m.mitte.x + aussen, m.mitte.y});
    f.Linie({m.mitte.x, m.mitte.y - aussen}, {m.mitte.x, m.mitte.y + aussen});
    const std::string ost = AbDrittem(T(2, sp));
    const std::string west = AbDrittem(T(3, sp));
    const Textmass to = f.Textausdehnung(ost);
    f.Text({m.mitte.x + aussen + 0.5 * fh, m.mitte.y - to.hoehe / 2}, ost);
    const Textmass tw = f.Textausdehnung(west);
    f.Text({m.mitte.x - aussen - 0.5 * fh - tw.breite, m.mitte.y - tw.hoehe / 2}, west);
    // Only the pole on the site's side is named: north at the top for latitude ≥ 0, otherwise
    // south at the bottom. '&' characters are removed from the table text.
    if (k.Breite >= 0) {
        std::string nord = T(0, sp);
        std::erase(nord, '&');
        TextMittig(f, {m.mitte.x, m.mitte.y - aussen - fh}, nord);
    } else {
        std::string sued = T(1, sp);
        std::erase(sued, '&');
        TextMittig(f, {m.mitte.x, m.mitte.y + aussen + fh}, sued);
    }
    // Azimuth scale and the outer circles.
    for (int z = 0; z < 360; ++z) {
        // Every degree gets a tick ending at aussen. Its inner end reaches the horizon circle for
        // multiples of 30, and stops progressively further out for multiples of 10, multiples of 5
        // and single degrees.
        const double innen = z % 30 == 0   ? m.r
                             : z % 10 == 0 ? m.r + 0.6 * fh
                             : z % 5 == 0  ? m.r + fh
                                           : m.r + 1.4 * fh;
        const double s = std::sin(z * kGrad), c = std::cos(z * kGrad);
        f.Linie({m.mitte.x - s * aussen, m.mitte.y + c * aussen},
                {m.mitte.x - s * innen, m.mitte.y + c * innen});
    }
    Kreis(f, m.mitte, aussen);
    Kreis(f, m.mitte, aussen + 1);
    Kreis(f, m.mitte, aussen + 3);
    // Altitude circles and radial lines in pen 9.
    Stift(f, hpgl, k, 9, 1);
    for (int h = 0; h <= 80; h += 10) {
        Kreis(f, m.mitte, m.r - m.r * h / 90);
        if (h >= 20 && h % 20 == 0) {
            // Labels 20, 40, 60 and 80 sit on the azimuth -45 ray, towards the lower right.
            const Punkt p = m.Ort(-45, h);
            TextMittig(f, p, std::to_string(h));
        }
    }
    for (int z = 0; z < 360; z += 10) {
        // Radials every 10 degrees stop at altitude 70, or at 80 on multiples of 30, short of the
        // centre.
        const double bis = z % 30 == 0 ? 80 : 70;
        f.Linie(m.Ort(z, 0), m.Ort(z, bis));
    }
}

void RechteckGitter(Zeichenflaeche& f, HpglFlaeche* hpgl, const Konfig& k, const Abbildung& m) {
    const int sp = k.Sprache;
    // Tick unit: 2.5·a rounded, never below 1.
    const double t = std::max(1.0, std::round(2.5 * m.a));
    Stift(f, hpgl, k, 4, 1);
    for (int z = -180; z <= 180; ++z) {
        const double x = m.xo + (z + 180) * m.a;
        // Multiples of 30 degrees run the full plot height as grid lines; multiples of 10 and 5
        // and single degrees get ticks of 3t, 1.8t and t.
        const double l = z % 30 == 0 ? m.hd : z % 10 == 0 ? 3 * t : z % 5 == 0 ? 1.8 * t : t;
        f.Linie({x, m.yo}, {x, m.yo - l});
    }
    for (int h = 0; h <= 90; ++h) {
        const double y = m.yo - h * m.b;
        if (h % 10 == 0) {
            f.Linie({m.xo, y}, {m.xo + 360 * m.a, y});
            const std::string zahl = std::to_string(h);
            const Textmass tm = f.Textausdehnung(zahl);
            f.Text(
                {m.xo - std::min(3 * t, m.xo - tm.breite) - tm.breite, m.yo - (h + 0.5) * m.b - tm.hoehe / 2},
                zahl);
        } else {
            f.Linie({m.xo, y}, {m.xo + (h % 5 == 0 ? 2 * t : t), y});
        }
    }
    // The base line and altitude axis are drawn at width 2 over the width-1 grid; the top and
    // right edges close the frame at width 1.
    Stift(f, hpgl, k, 4, 2);
    f.Linie({m.xo, m.yo}, {m.xo + 360 * m.a, m.yo});
    f.Linie({m.xo, m.yo}, {m.xo, m.yo - m.hd});
    Stift(f, hpgl, k, 4, 1);
    f.Linie({m.xo, m.yo - m.hd}, {m.xo + 360 * m.a, m.yo - m.hd});
    f.Linie({m.xo + 360 * m.a, m.yo}, {m.xo + 360 * m.a, m.yo - m.hd});
    f.Text({m.xo + 361 * m.a, m.yo - t - f.Textausdehnung("Azi").hoehe}, "Azi");
    // The labels at -180, -90, 0, 90 and 180 use table rows 0, 2, 1, 3, 0, the rows PolarGitter
    // uses for north, east, south and west.
    const int namen[] = {0, 2, 1, 3, 0};
    for (int i = 0; i < 5; ++i) {
        std::string n = T(namen[i], sp);
        std::erase(n, '&');
        TextMittig(f, {m.xo + 90 * i * m.a, m.yo + 1.2 * m.schrift}, n);
    }
}

void BahnenZeichnen(Zeichenflaeche& f, HpglFlaeche* hpgl, const Konfig& k, const Diagrammwahl& wahl,
                    const Abbildung& m) {
    const int breite = std::max(1, k.Linienbreite);
    if (wahl.profil != nullptr && !wahl.profil->punkte.empty()) {
        Stift(f, hpgl, k, 4, breite);
        std::vector<Punkt> umriss;
        for (const Profilpunkt& p : wahl.profil->punkte) {
            // Negative elevations are drawn on the horizon line, and the polar outline is closed
            // back to its first point.
            umriss.push_back(m.Ort(p.azimut, std::max(0.0, p.hoehe)));
        }
        if (m.polar) {
            umriss.push_back(umriss.front());
        }
        f.Polylinie(umriss);
    }
    for (const Bahn& bahn : Sonnenbahnen(k, wahl)) {
        // Main lines are drawn one unit wider.
        const int b = breite + (bahn.dick ? 1 : 0);
        for (const auto& stueck : bahn.stuecke) {
            // Runs of one pen: the line's own, or pen 11 behind the horizon profile.
            std::size_t i = 0;
            while (i < stueck.size()) {
                std::size_t j = i;
                std::vector<Punkt> lauf;
                // The rectangular diagram cuts a path where it passes north (azimuth +-180).
                const auto sprung = [&](std::size_t a) {
                    return !m.polar && std::fabs(stueck[a].azimut - stueck[a - 1].azimut) > 180;
                };
                // A run grows while the hidden flag stays the same and, in the rectangular map, no
                // step jumps more than 180 degrees of azimuth. Because j == i admits the first
                // point, every run holds at least one point and the loop always advances.
                while (j < stueck.size() && stueck[j].verdeckt == stueck[i].verdeckt &&
                       (j == i || !sprung(j))) {
                    lauf.push_back(m.Ort(stueck[j].azimut, stueck[j].hoehe));
                    ++j;
                }
                // The next run's first point is added so adjacent runs meet. It is left out after
                // an azimuth jump, where the joining segment would cross the whole diagram.
                if (j < stueck.size() && !sprung(j)) {
                    lauf.push_back(m.Ort(stueck[j].azimut, stueck[j].hoehe));
                }
                Stift(f, hpgl, k, stueck[i].verdeckt ? 11 : bahn.stift, b);
                f.Polylinie(lauf);
                i = j;
            }
        }
        for (const Bahnpunkt& p : bahn.nummer) {
            Stift(f, hpgl, k, 2, breite);
            Punkt q = m.Ort(p.azimut, p.hoehe);
            // The hour number moves one font height toward the centre in the polar map, or one
            // font height up in the rectangular map. The 1e-9 floor avoids dividing by zero at the
            // centre.
            if (m.polar) {
                const double dx = q.x - m.mitte.x, dy = q.y - m.mitte.y;
                const double r = std::max(1e-9, std::hypot(dx, dy));
                q = {q.x - dx / r * m.schrift, q.y - dy / r * m.schrift};
            } else {
                q.y -= m.schrift;
            }
            TextMittig(f, q, std::to_string(static_cast<int>(std::lround(bahn.zeit))));
        }
    }
}

std::vector<std::string> Legende(const Konfig& k, const Diagrammwahl& wahl, bool polar) {
    const int sp = k.Sprache;
    std::vector<std::string> zeilen;
    // The first line depends on the map type, the second gives the site's latitude and longitude,
    // and the third the time scale chosen by zone time and the equation-of-time flag.
    zeilen.push_back(polar ? Ressourcentext(69, sp) : Ressourcentext(945, sp) + " " + Ressourcentext(86, sp));
    zeilen.push_back(T(131, sp) + Str(k.Breite, 5, 2) + T(105, sp) + T(132, sp) + Str(k.Laenge, 5, 2) +
                     T(105, sp));
    std::string skala;
    if (wahl.mitZeitgleichung) {
        skala = T(k.Zonenzeit ? 124 : 123, sp);
    } else {
        skala = T(k.Zonenzeit ? 17 : 16, sp);
    }
    zeilen.push_back(Ressourcentext(k.Zonenzeit ? 307 : 308, sp) + " " +
                     T(wahl.mitZeitgleichung ? 141 : 142, sp) + " = " + skala);
    // With the equation of time, periods 0..2 select resources 591..593; without it resource 591
    // is used, matching Sonnenbahnen, which then passes period 0 to Achtertage.
    zeilen.push_back(
        AbDrittem(Ressourcentext(591 + (wahl.mitZeitgleichung ? std::clamp(wahl.zeitraum, 0, 2) : 0), sp)));
    return zeilen;
}

void LegendeZeichnen(Zeichenflaeche& f, HpglFlaeche* hpgl, const Konfig& k,
                     const std::vector<std::string>& zeilen, Punkt p, double hoehe) {
    Stift(f, hpgl, k, 4, 1);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        f.SetzeSchrift({"Arial", hoehe, i == 0 ? kSchriftFett : kSchriftNormal, k.Stiftfarben[4]});
        // The first line is bold; lines are 1.5 font heights apart.
        f.Text({p.x, p.y + 1.5 * hoehe * static_cast<double>(i)}, zeilen[i]);
    }
}

Abbildung PolarAbbildung(double x0, double y0, double breite, double hoehe, double r, double schrift) {
    Abbildung m;
    m.polar = true;
    m.r = r;
    m.schrift = schrift;
    // The centre lies r + 4 font heights + 2% of the width in from the right edge, vertically
    // centred. Width 1000, r 300 and font 13 give 628 from x0.
    m.mitte = {x0 + breite - r - 4 * schrift - 0.02 * breite, y0 + hoehe / 2};
    return m;
}

Abbildung RechteckAbbildung(double x0, double y0, double breite, double hoehe, bool drucker, double schrift) {
    Abbildung m;
    m.polar = false;
    m.schrift = schrift;
    m.xo = x0 + std::round(5 * breite / 190) + 2;
    // For a screen width of 960, round(900)/365 ≈ 2.47 units per degree, so 360 degrees take about
    // 888 units; b fits 90 degrees into hd.
    m.a = drucker ? (breite - 100) / 375 : std::round(breite * 180 / 192) / 365;
    m.hd = std::round((drucker ? 0.7 : 0.8) * hoehe);
    m.yo = y0 + std::round((drucker ? 0.85 : 0.9) * hoehe);
    m.b = m.hd / 90;
    return m;
}

void Diagramm(Zeichenflaeche& f, HpglFlaeche* hpgl, const Konfig& k, const Diagrammwahl& wahl,
              const Abbildung& m, Punkt legende, double legendenschrift, bool zonenzeile) {
    // Drawing order is grid, then profile and paths over it, then the legend.
    f.SetzeSchrift({"Arial", m.schrift, kSchriftNormal, k.Stiftfarben[4]});
    if (m.polar) {
        PolarGitter(f, hpgl, k, m);
    } else {
        RechteckGitter(f, hpgl, k, m);
    }
    f.SetzeSchrift({"Arial", m.schrift, kSchriftNormal, k.Stiftfarben[2]});
    BahnenZeichnen(f, hpgl, k, wahl, m);
    auto zeilen = Legende(k, wahl, m.polar);
    // Only the plotter entry points pass true, adding the zone meridian to the legend.
    if (zonenzeile) {
        zeilen.push_back(AbDrittem(T(82, k.Sprache)) + Str(k.Zonenmeridian, 7, 3) + T(105, k.Sprache));
    }
    LegendeZeichnen(f, hpgl, k, zeilen, legende, legendenschrift);
}

} // namespace

std::vector<Bahn> Sonnenbahnen(const Konfig& k, const Diagrammwahl& wahl) {
    std::vector<Bahn> bahnen;
    // Built once per call; every Bahnsammler points into it, so it must live until all paths are
    // collected.
    const std::optional<Horizontraster> raster =
        wahl.profil != nullptr ? std::optional<Horizontraster>(*wahl.profil) : std::nullopt;
    const Horizontraster* horizont = raster ? &*raster : nullptr;
    const double phi = k.Breite;
    const double lz = k.Zonenmeridian;
    const double l = k.Zonenzeit ? k.Laenge : k.Zonenmeridian;
    const Jahrestabellen jt = Schiefentabelle(k.Jahr);
    const int proMonat = std::clamp(wahl.datumslinienProMonat, 1, 4);
    // Declination entries 0..36 are taken in steps of b. One line per month gives 7 lines (i = 0,
    // 6, ..., 36), two give 13, three give 19.
    const int b = proMonat == 1 ? 6 : proMonat == 2 ? 3 : proMonat == 3 ? 2 : 18;
    int nummer = 0;
    for (int i = 0; i <= 36; i += b, ++nummer) {
        Bahn bahn;
        // Every proMonat-th line is a thick main line in pen 1. With two per month, i = 0, 6, 12,
        // ... are main lines and i = 3, 9, ... thin lines in pen 8.
        const bool haupt = nummer % proMonat == 0;
        bahn.stift = haupt ? 1 : 8;
        bahn.dick = haupt;
        Bahnsammler sammler(bahn, horizont);
        const double delta = jt.Deklinationstabelle[static_cast<std::size_t>(i)];
        double z = 1;
        while (z <= 23 + 1e-9) {
            const HoeheAzimut ha = LageStundenwinkel(delta, z, lz, l, phi);
            sammler.Punkt(ha.azimut, ha.hoehe);
            // Steps in z are four times finer below 1.5 degrees of altitude, so the points where a
            // line enters or leaves the drawable range lie closer together.
            z += ha.hoehe < 1.5 ? 0.025 : 0.1;
        }
        bahnen.push_back(std::move(bahn));
    }
    // The setting is stored as a digit character; 0..3 give 1..4 lines per hour.
    const int takt = std::clamp(k.ZylStundenTakt - '0', 0, 3);
    const std::vector<int> tage = Achtertage(k.Jahr, wahl.mitZeitgleichung ? wahl.zeitraum : 0);
    const int nummertag = TagImJahr(k.Jahr, phi >= 0 ? 6 : 12, 21);
    for (int schritt = 0;; ++schritt) {
        // Times run from 3 in steps of 1/(takt + 1), and the 21.1 bound still admits 21. With takt
        // 1 this gives 3, 3.5, ..., 21, which is 37 lines.
        const double t = 3 + static_cast<double>(schritt) / (takt + 1);
        if (t >= 21.1) {
            break;
        }
        Bahn bahn;
        bahn.stunde = true;
        bahn.zeit = t;
        // A time within a tenth of a step of a whole hour counts as full and gets pen 2 and a
        // thick line. 3.5 lies 0.5 from 4, so it is a fractional line.
        const bool voll = std::fabs(t - std::round(t)) < 0.1 / (takt + 1);
        bahn.stift = voll ? 2 : 3;
        bahn.dick = voll;
        Bahnsammler sammler(bahn, horizont);
        for (int tag : tage) {
            const Sonnenlage s = LageZonenzeit(k.Jahr, tag, t, lz, l, phi, wahl.mitZeitgleichung);
            sammler.Punkt(s.azimut, s.hoehe);
        }
        // A full-hour line carries its number at the 21 June position (21 December south of the
        // equator), only if the sun is up then.
        if (voll) {
            const Sonnenlage s = LageZonenzeit(k.Jahr, nummertag, t, lz, l, phi, wahl.mitZeitgleichung);
            if (s.hoehe > 0) {
                bahn.nummer.push_back({s.azimut, s.hoehe, false});
            }
        }
        bahnen.push_back(std::move(bahn));
    }
    return bahnen;
}

void PolarDiagramm(Zeichenflaeche& f, const Konfig& k, const Diagrammwahl& wahl, double x0, double y0,
                   double breite, double hoehe) {
    const bool drucker = f.IstDrucker();
    const double schrift = drucker ? 30 : 13;
    const double legende = drucker ? 40 : 15;
    // The circle as large as the height allows, made smaller when its scale would run into the legend.
    const auto zeilen = Legende(k, wahl, true);
    double legendenbreite = 0;
    f.SetzeSchrift({"Arial", legende, kSchriftFett, kSchwarz});
    for (const std::string& z : zeilen) {
        legendenbreite = std::max(legendenbreite, f.Textausdehnung(z).breite);
    }
    const Punkt ecke{x0 + breite / 25 + legendenbreite, y0 + hoehe / 25 + 1.5 * legende * zeilen.size()};
    // The starting radius is 800 units on a printer, otherwise 8/21 of the height.
    double r = drucker ? 800 : hoehe * 8 / 21;
    Abbildung m = PolarAbbildung(x0, y0, breite, hoehe, r, schrift);
    for (int i = 0; i < 40; ++i) {
        // The nearest point of the legend block to the centre, and the circle with its scale and labels.
        const double dx = std::max(0.0, m.mitte.x - ecke.x);
        const double dy = std::max(0.0, m.mitte.y - ecke.y);
        // Stops once the legend's corner lies outside the circle plus its four-font-height scale
        // band, or when the centre is neither right of nor below that corner. Otherwise the radius
        // shrinks by 3%, which also moves the centre right. After at most 40 rounds it reaches
        // about 30% of its start.
        if (std::hypot(dx, dy) > m.r + 4 * schrift || (dx == 0 && dy == 0)) {
            break;
        }
        r *= 0.97;
        m = PolarAbbildung(x0, y0, breite, hoehe, r, schrift);
    }
    Diagramm(f, nullptr, k, wahl, m, {x0 + breite / 25, y0 + hoehe / 25}, legende, false);
}

void RechteckDiagramm(Zeichenflaeche& f, const Konfig& k, const Diagrammwahl& wahl, double x0, double y0,
                      double breite, double hoehe) {
    const bool drucker = f.IstDrucker();
    const double schrift = drucker ? 45 : 13;
    const double legende = drucker ? 40 : 15;
    // Printers get a black frame around the whole area.
    if (drucker) {
        f.SetzeStift({kSchwarz, 1, Linienart::Voll});
        f.Rechteck({x0, y0}, {x0 + breite, y0 + hoehe});
    }
    // The legend above the diagram, which takes the rest of the height.
    const double oben = 5 * legende;
    const Abbildung m = RechteckAbbildung(x0, y0 + oben, breite, hoehe - oben, drucker, schrift);
    // The legend starts half a legend height below the top.
    Diagramm(f, nullptr, k, wahl, m, {x0 + breite / 25, y0 + legende / 2}, legende, false);
}

void PolarPlot(HpglStrom& strom, const Konfig& k, const Diagrammwahl& wahl) {
    // Drawing units of 0.1 mm, four plotter units each; the horizon 80 mm from the zenith.
    HpglFlaeche f(strom, 11600, 8000);
    // HPGL: initialise and select the standard font before drawing. The closing commands lift the
    // pen, select pen 0 and initialise again.
    strom.Schreiben(";IN;SS;");
    Abbildung m;
    m.polar = true;
    // Horizon radius of 800 drawing units, four plotter units each, with the centre at (8120,
    // 4000) on the 11600 by 8000 surface.
    m.r = 800 * 4;
    m.schrift = 0.24 * 10 * kPlotterEinheitenProMm;
    m.mitte = {8120, 4000};
    Diagramm(f, &f, k, wahl, m, {11600.0 / 25, 8000.0 / 25}, 0.20 * 10 * kPlotterEinheitenProMm, true);
    f.Leeren();
    strom.Schreiben(";PU;SP0;IN;");
}

void RechteckPlot(HpglStrom& strom, const Konfig& k, const Diagrammwahl& wahl) {
    // The drawing area plus a 200-unit margin, four plotter units each. The map starts 400 in,
    // half the 800-unit margin, and leaves seven legend heights at the top.
    HpglFlaeche f(strom, (2900 + 200) * 4, (2000 + 200) * 4);
    strom.Schreiben(";IN;SS;");
    const double legende = 0.20 * 10 * kPlotterEinheitenProMm;
    const double oben = 7 * legende;
    const Abbildung m = RechteckAbbildung(400, 400 + oben, 2900 * 4, 2000 * 4 - oben, true,
                                          0.21 * 10 * kPlotterEinheitenProMm);
    Diagramm(f, &f, k, wahl, m, {400 + 2900.0 * 4 / 25, 400}, legende, true);
    f.Leeren();
    strom.Schreiben(";PU;SP0;IN;");
}

} // namespace umbrix
