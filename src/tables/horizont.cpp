/*
 * Computes a site's horizon profile from elevation grids, converts profiles to and from a
 * tab-separated text layout, and resamples a profile onto 720 half-degree bins for fast lookup.
 * HorizontBerechnen takes the site's ground height from the first grid that has one. It then walks
 * every grid row within the maximum distance, moves each cell's azimuth bin on step by step, and
 * keeps the steepest curvature-corrected slope per bin. FehlendeRichtungen samples the
 * maximum-distance circle and reports the compass octants no grid covers. ProfilText and
 * ProfilLesen share one layout, flipping the sign of the longitude between the west-positive
 * profile and the east-positive file.
 */
#include "tables/horizont.h"

#include "config/textdatei.h"
#include "lang/ressourcen.h"
#include "lang/zahltext.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace umbrix {

namespace {

// Multiplying by this turns degrees into radians; dividing by it turns radians back into degrees.
constexpr double kGrad = std::numbers::pi / 180;

// WGS 84.
constexpr double kHalbachse = 6378137.0;
constexpr double kAbplattung = 1 / 298.257223563;

// The two principal radii of curvature of the ellipsoid at one latitude.
struct Ellipsoid {
    double meridian; ///< radius of curvature in the meridian, metres
    double quer;     ///< radius of curvature in the prime vertical, metres
};

// With e² = f(2 - f) and w = 1 - e²·sin²φ, the meridian radius is a(1 - e²)/w^1.5 and the
// prime-vertical radius is a/√w. At the equator w = 1, so quer equals the semi-major axis.
Ellipsoid RadienBei(double breite) {
    const double e2 = kAbplattung * (2 - kAbplattung);
    const double s = std::sin(breite * kGrad);
    const double w = 1 - e2 * s * s;
    return {kHalbachse * (1 - e2) / (w * std::sqrt(w)), kHalbachse / std::sqrt(w)};
}

// The bin (0..719, centre -180 + i/2 degrees from south, west positive) of the direction dx east,
// dy north.
int Fach(double dx, double dy) {
    // atan2(-dx, -dy) measures from south with west positive. Adding 180 moves the range to
    // 0..360, and doubling then rounding picks the nearest half degree. Due south (0, -1) gives 0,
    // hence bin 360. Due east (1, 0) gives -90, hence bin 180. Due north gives 0 or 720, which the
    // modulo folds to 0.
    int i = static_cast<int>(std::floor((std::atan2(-dx, -dy) / kGrad + 180) * 2 + 0.5)) % kProfilpunkte;
    return i < 0 ? i + kProfilpunkte : i;
}

// A column bound 0 .. spalten from a column number in degrees' terms (NaN gives 0).
int Spalte(double x, int spalten) {
    // NaN fails the comparison and takes the 0 branch. Taking the min against spalten before the
    // cast keeps huge values from overflowing int.
    return x >= 0 ? static_cast<int>(std::min(x, static_cast<double>(spalten))) : 0;
}

std::string Komma(std::string s) {
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

// Reads one number token. Leading blanks are skipped, the token ends at a blank, tab or CR, and
// decimal commas become points before ZahlLesen sees it. For " 12,5\tx" the text "12.5" is handed
// to ZahlLesen.
std::optional<double> KommaZahl(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    std::size_t n = 0;
    while (n < s.size() && s[n] != ' ' && s[n] != '\t' && s[n] != '\r') {
        ++n;
    }
    std::string t(s.substr(0, n));
    std::replace(t.begin(), t.end(), ',', '.');
    return ZahlLesen(t);
}

// Row 0 holds German names and row 1 English. Column i is the octant centred 45·i degrees
// clockwise from north.
const char* const kRichtungen[2][8] = {
    {"Norden", "Nordosten", "Osten", "Südosten", "Süden", "Südwesten", "Westen", "Nordwesten"},
    {"north", "northeast", "east", "southeast", "south", "southwest", "west", "northwest"}};

} // namespace

// An empty profile leaves every bin at the zero the array was initialised with.
Horizontraster::Horizontraster(const Horizontprofil& profil) {
    if (profil.punkte.empty()) {
        return;
    }
    // (azimuth in -180 .. 180, elevation), by azimuth; points of equal azimuth keep their order.
    std::vector<std::pair<double, double>> sortiert;
    sortiert.reserve(profil.punkte.size());
    for (const Profilpunkt& p : profil.punkte) {
        // std::remainder folds any azimuth into -180 .. 180, so 190 becomes -170.
        sortiert.emplace_back(std::remainder(p.azimut, 360.0), p.hoehe);
    }
    std::stable_sort(sortiert.begin(), sortiert.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int i = 0; i < kProfilpunkte; ++i) {
        const double ziel = -180 + 0.5 * i;
        // lower_bound gives the first point at or after the bin centre; the point before it is the
        // other candidate.
        const auto danach = std::lower_bound(sortiert.begin(), sortiert.end(), ziel,
                                             [](const auto& p, double a) { return p.first < a; });
        // The neighbours on both sides, across -180 / 180 where the table ends.
        const auto& oben = danach == sortiert.end() ? sortiert.front() : *danach;
        const auto& unten = danach == sortiert.begin() ? sortiert.back() : *(danach - 1);
        const double abstandOben = std::fabs(std::remainder(oben.first - ziel, 360.0));
        const double abstandUnten = std::fabs(std::remainder(ziel - unten.first, 360.0));
        // Distances are taken modulo 360, so across the seam a point at 179 lies 1 degree from the
        // centre -180. On a tie the point at or after the centre wins. With points at -179 and
        // 179, bin 0 (-180) is 1 degree from each and takes the elevation of -179.
        hoehen_[static_cast<std::size_t>(i)] = abstandUnten < abstandOben ? unten.second : oben.second;
    }
}

double Horizontraster::HoeheBei(double azimut) const {
    if (!std::isfinite(azimut)) {
        return 0;
    }
    // Folding, doubling and adding 360 gives 0 .. 720. Azimuth 180 gives 720, which the modulo
    // maps to bin 0, the same direction as -180. For 90.2, the value 180.4 rounds to 180, and
    // adding 360 gives bin 540.
    long i = std::lround(std::remainder(azimut, 360.0) * 2) + 360;
    i %= kProfilpunkte;
    return hoehen_[static_cast<std::size_t>(i < 0 ? i + kProfilpunkte : i)];
}

Horizontergebnis HorizontBerechnen(const Horizontauftrag& auftrag, const std::vector<Hoehengitter>& gitter,
                                   const std::function<bool(double)>& fortschritt) {
    Horizontergebnis ergebnis;
    // A latitude within 1e-4 degrees of the equator is replaced by 1e-6 for the whole computation,
    // including the ground lookup.
    const double phi0 = std::fabs(auftrag.breite) < 1e-4 ? 1e-6 : auftrag.breite;
    const double lambda0 = -auftrag.laenge; // east positive
    std::optional<double> boden;
    for (const Hoehengitter& g : gitter) {
        // Grids are queried in east-positive longitude. The first grid in list order that returns
        // a height decides the ground height, and later grids are not asked.
        if ((boden = g.Hoehe(phi0, lambda0))) {
            break;
        }
    }
    if (!boden) {
        ergebnis.zentrumFehlt = true;
        return ergebnis;
    }
    ergebnis.standorthoehe = *boden;
    // The platform is limited to 0 .. 300 m. dmin is raised to at least 180 m, and dmax is clamped
    // to 0 .. 300 km and then turned into metres.
    const double beobachter = *boden + std::clamp(auftrag.podest, 0.0, 300.0);
    const double dmin = std::max(180.0, auftrag.mindestabstand);
    const double dmax = std::clamp(auftrag.maximalabstand, 0.0, 300.0) * 1000;
    const Ellipsoid r = RadienBei(phi0);
    const double proGradBreite = r.meridian * kGrad;
    // Drop per squared metre of distance, using the geometric mean of the two radii as earth
    // radius and reducing the curvature by refraction. At 10 km this gives about 6.8 m.
    const double kruemmung = (1 - kRefraktion) / (2 * std::sqrt(r.meridian * r.quer));

    constexpr double kNichts = -std::numeric_limits<double>::infinity();
    std::array<double, kProfilpunkte> steigung;
    // -infinity marks a bin that no cell has reached, so the first cell in range always replaces
    // it.
    steigung.fill(kNichts);
    std::array<double, kProfilpunkte> abstand{};
    std::array<double, kProfilpunkte> gelaende{};

    // tan of the lower edge of every bin: bin i covers azimuths -180 + i/2 - 1/4 .. -180 + i/2 + 1/4.
    std::array<double, kProfilpunkte> kanten;
    for (int i = 0; i < kProfilpunkte; ++i) {
        kanten[static_cast<std::size_t>(i)] = std::tan((-180.25 + 0.5 * i) * kGrad);
    }
    const double dmin2 = dmin * dmin;
    const double dmax2 = dmax * dmax;

    // Total rows over all grids, used as the denominator of the progress fraction.
    std::size_t gesamt = 0;
    for (const Hoehengitter& g : gitter) {
        gesamt += static_cast<std::size_t>(g.zeilen);
    }
    std::size_t erledigt = 0;
    for (const Hoehengitter& g : gitter) {
        const float keine = static_cast<float>(g.keineDaten);
        for (int z = 0; z < g.zeilen; ++z, ++erledigt) {
            // Progress is reported every 64 rows, including row 0 of each grid. A false return
            // stops at once and leaves the result without a profile.
            if (fortschritt && z % 64 == 0 && !fortschritt(static_cast<double>(erledigt) / gesamt)) {
                ergebnis.abgebrochen = true;
                return ergebnis;
            }
            // Latitude of the row's cell centres and their offset north of the site in metres.
            const double phi = g.Nord() - (z + 0.5) * g.zelle;
            const double dy = (phi - phi0) * proGradBreite;
            // Rows farther north or south than dmax can hold no cell in range.
            if (std::fabs(dy) > dmax) {
                continue;
            }
            const double proGradLaenge = r.quer * std::cos((phi + phi0) / 2 * kGrad) * kGrad;
            // Half the east-west extent of the dmax circle on this row, in degrees of longitude.
            // If the circle lies wholly west of the grid, bis ends as -1; wholly east, von equals
            // spalten. Either way the column loop runs not at all.
            const double halbeSehne = std::sqrt(dmax * dmax - dy * dy) / proGradLaenge;
            // Clamped while still a double: tiny cells put the chord's ends far beyond any int.
            const int von = Spalte(std::floor((lambda0 - halbeSehne - g.west) / g.zelle), g.spalten);
            const int bis = Spalte(std::ceil((lambda0 + halbeSehne - g.west) / g.zelle) + 1, g.spalten) - 1;
            const float* zeile =
                g.hoehen.data() + static_cast<std::size_t>(z) * static_cast<std::size_t>(g.spalten);
            const double dy2 = dy * dy;
            // Along a row the direction turns one way only: the bin changes where dx passes
            // dy·tan of the next bin edge (south of the site the bins fall, north of it they rise).
            const int schritt = dy < 0 ? -1 : 1;
            // East offset in metres of column 0's cell centre; column s lies dx0 + s·dxSchritt
            // east of the site.
            const double dx0 = (g.west + 0.5 * g.zelle - lambda0) * proGradLaenge;
            const double dxSchritt = g.zelle * proGradLaenge;
            // Only the first cell's bin comes from atan2; later cells move it by whole bins.
            int f = Fach(dx0 + von * dxSchritt, dy);
            const auto kante = [&](int fach) {
                // The dx at which the row leaves bin fach. For a row south of the site (dy < 0)
                // this is the lower edge of fach; for a row north of it, the lower edge of the
                // next bin. Azimuth A lies where dx = dy·tan A.
                return dy * kanten[static_cast<std::size_t>(dy < 0 ? fach : (fach + 1) % kProfilpunkte)];
            };
            double schwelle = dy == 0 ? 0 : kante(f);
            for (int s = von; s <= bis; ++s) {
                const double dx = dx0 + s * dxSchritt;
                if (dy == 0) {
                    // On the site's own latitude every cell is due west (bin 540) or due east (bin
                    // 180). dx = 0 is the site itself and fails the dmin test.
                    f = dx < 0 ? 540 : 180;
                } else {
                    // Both ways the row ends towards due east (bin 180), which it never passes.
                    while (dx > schwelle && f != 180) {
                        // Take a row 1 km south of the site in bin 361 (centre 0.5). It moves to
                        // bin 360 once dx passes -1000·tan 0.25°, about -4.4 m, and to bin 359
                        // after +4.4 m.
                        f = (f + schritt + kProfilpunkte) % kProfilpunkte;
                        schwelle = kante(f);
                    }
                }
                const float h = zeile[s];
                // No-data cells are skipped only after the bin has advanced, so the bin stays in
                // step with the column.
                if (h == keine) {
                    continue;
                }
                const double d2 = dx * dx + dy2;
                if (d2 < dmin2 || d2 > dmax2) {
                    continue;
                }
                const double d = std::sqrt(d2);
                // The tangent of the elevation angle is the height above the eye, less the
                // curvature drop, over the distance. A 1000 m peak 10 km away seen from 400 m
                // gives (1000 - 400 - 6.8)/10000 ≈ 0.059, about 3.4 degrees.
                const double t = (h - beobachter - d2 * kruemmung) / d;
                const auto i = static_cast<std::size_t>(f);
                // A strict comparison keeps the earlier cell on equal slopes, so grid and row
                // order decide ties.
                if (t > steigung[i]) {
                    steigung[i] = t;
                    abstand[i] = d;
                    gelaende[i] = h;
                }
            }
        }
    }
    if (fortschritt) {
        // The return value of the final report is ignored, because the work is already done.
        fortschritt(1);
    }
    Horizontprofil p;
    p.breite = auftrag.breite;
    p.laenge = auftrag.laenge;
    p.punkte.resize(kProfilpunkte);
    for (int i = 0; i < kProfilpunkte; ++i) {
        Profilpunkt& q = p.punkte[static_cast<std::size_t>(i)];
        q.azimut = -180 + 0.5 * i;
        const double t = steigung[static_cast<std::size_t>(i)];
        // A bin without any cell in range keeps the mathematical horizon.
        q.hoehe = t == kNichts ? 0 : std::atan(t) / kGrad;
        q.abstand = abstand[static_cast<std::size_t>(i)];
        q.gelaende = gelaende[static_cast<std::size_t>(i)];
    }
    ergebnis.profil = std::move(p);
    return ergebnis;
}

std::vector<std::string> FehlendeRichtungen(const Horizontauftrag& auftrag,
                                            const std::vector<Hoehengitter>& gitter, int sprache) {
    // Uses the latitude without the equator adjustment. Each sample moves dmax·cos(direction)
    // metres north and dmax·sin(direction) east, converted to degrees with the site's radii.
    const double phi0 = auftrag.breite;
    const double lambda0 = -auftrag.laenge;
    const double dmax = std::clamp(auftrag.maximalabstand, 0.0, 300.0) * 1000;
    const Ellipsoid r = RadienBei(phi0);
    std::array<bool, 8> fehlt{};
    for (int a = 0; a < 360; ++a) {
        const double richtung = a * kGrad; // from north, clockwise
        // Each direction is tested at half and at full distance, so a gap inside the circle is
        // reported even when its rim is covered.
        for (const double anteil : {0.5, 1.0}) {
            const double phi = phi0 + anteil * dmax * std::cos(richtung) / (r.meridian * kGrad);
            const double lambda =
                lambda0 + anteil * dmax * std::sin(richtung) / (r.quer * std::cos(phi0 * kGrad) * kGrad);
            const bool gedeckt = std::any_of(gitter.begin(), gitter.end(),
                                             [&](const Hoehengitter& g) { return g.Enthaelt(phi, lambda); });
            if (!gedeckt) {
                // Degrees 0..22 and 338..359 map to octant 0 (north) and 23..67 to octant 1
                // (northeast); (338 + 22) / 45 = 8 wraps to 0.
                fehlt[static_cast<std::size_t>(((a + 22) / 45) % 8)] = true;
            }
        }
    }
    std::vector<std::string> namen;
    for (std::size_t i = 0; i < fehlt.size(); ++i) {
        if (fehlt[i]) {
            // Any language other than 2 gets the German names. Names come out clockwise from
            // north, each at most once.
            namen.emplace_back(kRichtungen[sprache == 2 ? 1 : 0][i]);
        }
    }
    return namen;
}

std::string ProfilText(const Horizontprofil& profil, double standorthoehe, const Horizontauftrag& auftrag) {
    std::string beobachter(Ressource(463));
    // Drops the last two characters of the resource text, leaving it empty if it is shorter.
    beobachter.resize(beobachter.size() >= 2 ? beobachter.size() - 2 : 0);
    std::string text = Komma(Str(profil.breite, 14, 10)) + "\t  Latitude (where South is negative)\r\n";
    // The stored west-positive longitude is written negated, so the file holds it east positive.
    text += Komma(Str(-profil.laenge, 14, 10)) + "\t Longitude (where  West is negative)\r\n";
    // The minimum distance is raised to 180 m the same way HorizontBerechnen raises it, so the
    // file states the distance actually used.
    text += std::to_string(profil.punkte.size()) + "\t NPoints (Azimut, Elevation, Distanz);  " + beobachter +
            "=" + Komma(Str(standorthoehe, 0, 1)) + " + " + Komma(Str(auftrag.podest, 0, 0)) + ";  " +
            std::string(Ressource(460)) + "=" + Komma(Str(std::max(180.0, auftrag.mindestabstand), 0, 0)) +
            "\r\n";
    for (const Profilpunkt& p : profil.punkte) {
        // One line per point holds azimuth, elevation, distance and terrain height, separated by
        // tabs, with decimal commas. The text is built as UTF-8 and converted at the end.
        text += Komma(Str(p.azimut, 7, 2)) + " \t " + Komma(Str(p.hoehe, 9, 4)) + " \t " +
                Komma(Str(p.abstand, 7, 2)) + " \t " + Komma(Str(p.gelaende, 7, 2)) + " \t \r\n";
    }
    return Utf8NachCp1252(text);
}

std::optional<Horizontprofil> ProfilLesen(std::string_view text, std::string* fehler, int sprache) {
    const bool englisch = sprache == 2;
    const auto abbruch = [&](const std::string& grund) -> std::optional<Horizontprofil> {
        if (fehler) {
            *fehler = grund;
        }
        return std::nullopt;
    };
    std::vector<std::string_view> zeilen;
    // Splits at LF and drops one trailing CR per line, so CR LF and LF files read alike; a last
    // line without LF is kept.
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        std::string_view z = text.substr(0, nl);
        if (!z.empty() && z.back() == '\r') {
            z.remove_suffix(1);
        }
        zeilen.push_back(z);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    }
    // Fewer than three lines count as missing coordinates, which also guarantees that zeilen[2]
    // exists below. Each coordinate is the first number before its line's first tab.
    const auto breite =
        zeilen.size() > 2 ? KommaZahl(zeilen[0].substr(0, zeilen[0].find('\t'))) : std::nullopt;
    const auto laenge =
        zeilen.size() > 2 ? KommaZahl(zeilen[1].substr(0, zeilen[1].find('\t'))) : std::nullopt;
    if (!breite || !laenge || std::fabs(*breite) > 90 || std::fabs(*laenge) > 180) {
        return abbruch(englisch ? "no latitude and longitude in the first two lines"
                                : "keine geographische Breite und Länge in den ersten beiden Zeilen");
    }
    Horizontprofil p;
    p.breite = *breite;
    // The file's east-positive longitude is stored west positive.
    p.laenge = -*laenge;
    // The description starts at column 42 of the third line; a shorter line leaves it empty.
    if (zeilen[2].size() > 42) {
        p.beschreibung = Cp1252NachUtf8(zeilen[2].substr(42));
        std::replace(p.beschreibung.begin(), p.beschreibung.end(), '\t', ' ');
    }
    for (std::size_t i = 3; i < zeilen.size(); ++i) {
        const std::string_view z = zeilen[i];
        const std::size_t tab = z.find('\t');
        if (tab == std::string_view::npos) {
            continue;
        }
        const auto azimut = KommaZahl(z.substr(0, tab));
        // The points start with the first line at -180 that has an elevation.
        if (!azimut || (p.punkte.empty() && std::fabs(*azimut + 180) >= 1e-9)) {
            continue;
        }
        std::vector<double> werte;
        std::string_view rest = z.substr(tab + 1);
        // Collects up to three numbers after the first tab: elevation, distance and terrain
        // height. It stops at the first token that does not parse. The min keeps the prefix
        // removal in range when the last token ends the line.
        while (werte.size() < 3) {
            const std::size_t anfang = rest.find_first_not_of(" \t");
            if (anfang == std::string_view::npos) {
                break;
            }
            rest.remove_prefix(anfang);
            const auto w = KommaZahl(rest);
            if (!w) {
                break;
            }
            werte.push_back(*w);
            rest.remove_prefix(std::min(rest.size(), rest.find_first_of(" \t")));
        }
        // A line with an azimuth but no readable elevation is skipped, even at -180, so it cannot
        // start the points.
        if (werte.empty()) {
            continue;
        }
        // Range checks apply only once the -180 point has been found, since earlier lines were
        // skipped above. The reported line number is 1-based.
        if (std::fabs(*azimut) > 180 || std::fabs(werte[0]) > 90) {
            const std::string nummer = std::to_string(i + 1);
            return abbruch(
                std::fabs(*azimut) > 180
                    ? (englisch ? "line " + nummer + ": the azimuth lies outside -180 .. 180 degrees"
                                : "Zeile " + nummer + ": der Azimut liegt außerhalb -180 .. 180 Grad")
                    : (englisch ? "line " + nummer + ": the elevation lies outside -90 .. 90 degrees"
                                : "Zeile " + nummer + ": die Höhe liegt außerhalb -90 .. 90 Grad"));
        }
        // A missing distance or terrain height becomes 0.
        p.punkte.push_back(
            {*azimut, werte[0], werte.size() > 1 ? werte[1] : 0, werte.size() > 2 ? werte[2] : 0});
    }
    if (p.punkte.empty()) {
        return abbruch(englisch ? "no point at azimuth -180 with an elevation"
                                : "kein Punkt beim Azimut -180 mit einer Höhe");
    }
    return p;
}

} // namespace umbrix
