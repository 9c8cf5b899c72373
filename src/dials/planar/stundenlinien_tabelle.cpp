/*
 * Builds the text of the coordinate table for the planar dial and writes it to a file.
 * StundenlinienTabelle produces the header lines: title, site, wall, gnomon, style and, on
 * request, the declinations of days with a whole number of hours. Koordinatenliste receives traced
 * samples through Abgetastet and appends them to the same caller-owned vector as millimetre
 * offsets from the foot point. Tabellendatei writes the lines under the name TabellendateiName
 * derives from the plot file.
 */
#include "dials/planar/stundenlinien_tabelle.h"

#include "astro/sonnenlage.h"
#include "astro/zeitbasis.h"
#include "config/textdatei.h"
#include "dials/planar/planar_texte.h"
#include "lang/sprache.h"
#include "lang/texttabellen.h"
#include "lang/zahltext.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

namespace umbrix {

namespace {

struct Zweisprachig {
    const char* deutsch;
    const char* englisch;
};

// In the order of Plottext.
constexpr std::array<Zweisprachig, 19> kPlottexte = {{
    {"Stundenlinien zeigen ", "Hour lines show "},
    {"Kreisscheibe r = ", "Circular disk r = "},
    {" x Höhe", " x height"},
    {"Name der gespeicherten Zeichnung: ", "File name of saved construction: "},
    {"Tagesweg des Schattens ", "Shadow path per day"},
    {"Stundenlinien ( ohne EoT,", "Hour lines (without EoT,"},
    {"(Ost-Abweichungen sind negativ!)", "(Eastern deviations are negative!)"},
    {"Gnomonhoehe = ", "Gnomon height = "},
    {"Beginn der Deklinationlinien (Datumslinien):", "Beginning of the declination lines (date lines):"},
    {"Linie ", "Line "},
    {" Sonnendeklination", " Sun declination"},
    {" Uhr", " h"},
    {"Sonnendeklination f. Tage mit ganzzahliger StundenAnzahl",
     "Sun declination for days with a whole number of hours"},
    {"Std.", "hours"},
    {"Temporalstunde", "Temporal hour"},
    {"Babylonische Stunde", "Babylonian hour"},
    {"Italische Stunde", "Italian hour"},
    {"Sonnenhöhe:   ", "Sun altitude: "},
    {"Markierte Datumspunkte auf 8er-Schleife", "Marked date points on the figure-eight line"},
}};

std::string T(int zeile, int sprache) {
    return std::string(Texttabelle(zeile, sprache));
}

std::string U(int zeile, int sprache) {
    return std::string(Uhrdatentexte(zeile, sprache));
}

// Capitals of a UTF-8 text: ASCII letters and the German umlauts.
std::string Gross(std::string s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 'a' && c <= 'z') {
            s[i] = static_cast<char>(c - 'a' + 'A');
        } else if (c == 0xC3 && i + 1 < s.size()) {
            const unsigned char n = static_cast<unsigned char>(s[i + 1]);
            if (n == 0xA4 || n == 0xB6 || n == 0xBC) { // ä ö ü
                s[i + 1] = static_cast<char>(n - 0x20);
            }
            ++i;
        }
    }
    return s;
}

} // namespace

std::string PlotText(Plottext t, int sprache) {
    const Zweisprachig& z = kPlottexte[static_cast<std::size_t>(t)];
    // Any language other than kEnglisch gets the German text.
    return sprache == kEnglisch ? z.englisch : z.deutsch;
}

std::string PlanarTitel(const Konfig& k, double gnomonMm) {
    // An 'i' dial with inclination 0 takes the horizontal titles.
    const bool geneigt = k.Uhrtyp == 'i' && k.Inklination != 0;
    int zeile = planartext::kTitelHorizontal;
    if (k.Schirmuhr) {
        zeile = k.Uhrtyp == 'v' ? planartext::kTitelSchirmVertikal
                : geneigt       ? planartext::kTitelSchirmPult
                                : planartext::kTitelSchirmHorizontal;
    } else if (k.Uhrtyp == 'v') {
        zeile = planartext::kTitelVertikal;
    } else if (geneigt) {
        zeile = planartext::kTitelInklinierend;
    }
    std::string s = T(zeile, k.Sprache);
    if (k.Schirmuhr) {
        // Disk radius as Scheibenradius percent of the gnomon: 40 mm with 150 gives 60.
        s += T(planartext::kTitelRadius, k.Sprache) + Str(gnomonMm * k.Scheibenradius / 100, 4, 1);
    }
    return s;
}

std::string Trennlinie() {
    return std::string(76, '-');
}

std::vector<std::string> StundenlinienTabelle(const Konfig& k, const Planargeometrie& g,
                                              double einheitenProMm) {
    const int sp = k.Sprache;
    const std::string einzug = "    ";
    const std::string grad = U(24, sp);
    std::vector<std::string> z;
    // The geometry's gnomon length is in plotter units; dividing by einheitenProMm gives the
    // millimetres used for every table value.
    const double gMm = g.Gnomonlaenge / einheitenProMm;
    z.push_back(Gross(PlanarTitel(k, gMm)));
    z.push_back(einzug + U(0, sp) + Str(k.Breite, 31, 2) + grad);
    z.push_back(einzug + U(1, sp) + Str(k.Laenge, 31, 2) + grad);
    const bool wand = k.Uhrtyp == 'v' || k.Uhrtyp == 'i';
    if (wand) {
        const double neigung = k.Uhrtyp == 'v' ? 90 : k.Inklination;
        z.push_back(einzug + U(2, sp) + Str(k.Wandabweichung, 8, 2) + grad);
        z.push_back(einzug + U(3, sp) + Str(neigung, 8, 2) + grad);
    }
    z.push_back(einzug + U(4, sp) + Str(gMm, 8, 3) + " [ mm ]");

    // The style: its point on the face, its height over the substyle and the time of the substyle.
    const Versatz s = PolstabpunktFuer(g);
    const double sx = s.x / einheitenProMm;
    const double sy = s.y / einheitenProMm;
    Ersatz e{};
    e.Ersatzbreite = k.Breite;
    if (k.Uhrtyp == 'v' || k.Uhrtyp == 'i') {
        e = Ersatzuhr(k.Uhrtyp == 'v' ? 90 : k.Inklination, k.Wandabweichung, k.Breite);
    }
    const double stilhoehe = std::fabs(e.Ersatzbreite);
    // The negated comparison also treats a NaN style height as parallel. A style point farther
    // than the 1e7 mm threshold is not listed either.
    const bool parallel =
        !(stilhoehe >= 0.005) || !std::isfinite(sx) || !std::isfinite(sy) || std::hypot(sx, sy) > 1e7;
    if (parallel) {
        z.push_back(einzug + U(6, sp));
    } else {
        z.push_back(einzug + U(5, sp) + Str(sx, 6, 3) + "/" + Str(sy, 6, 3) + ")");
        // A style point within 0.005 mm of the foot on both axes gets the text of U(8) instead of
        // the style height.
        if (std::fabs(sx) < 0.005 && std::fabs(sy) < 0.005) {
            z.push_back(einzug + U(8, sp));
        } else {
            z.push_back(einzug + U(7, sp) + Str(stilhoehe, 8, 2) + grad);
        }
        // Style length from the foot to the face point: the gnomon and the foot-to-point distance
        // are the legs of a right triangle.
        z.push_back(einzug + U(9, sp) + Str(std::hypot(gMm, std::hypot(sx, sy)), 8, 3) + " [ mm ]");
        // The substyle as a line through P(0/0): its angle from the y axis, clockwise positive.
        double richtung = Winkel2(sx, sy);
        // Folds the direction into (-90, 90], because a line through P has no sense of direction:
        // 120 becomes -60 and -90 becomes 90.
        if (richtung > 90) {
            richtung -= 180;
        } else if (richtung <= -90) {
            richtung += 180;
        }
        z.push_back(einzug + U(10, sp) + Str(richtung, 8, 2) + grad);
    }
    // Brought into [0, 24): a shift of 14 gives -2, which becomes 22.
    double substilzeit = std::fmod(12 - e.Zeitverschiebung, 24);
    if (substilzeit < 0) {
        substilzeit += 24;
    }
    z.push_back(einzug + U(23, sp) + ZeitText(substilzeit / 4) + PlotText(Plottext::Uhr, sp));

    if (k.GanzzahligeDauer) {
        const std::string std_ = PlotText(Plottext::Std, sp);
        z.push_back("");
        z.push_back(PlotText(Plottext::GanzeStunden, sp));
        // The 12-hour day has declination 0 and is always listed. After it come the longer days
        // with their declination and the shorter ones with its negative, leaving out any value
        // that is never reached or exceeds the ecliptic obliquity.
        z.push_back("    12 " + std_ + ": 0.0°;");
        const auto d = GanzeDauerDeklinationen(k.Breite, k.Ekliptikschiefe);
        std::string zeile;
        int n = 0;
        const auto eintrag = [&](int stunden, double dekl) {
            zeile += Str(static_cast<long long>(stunden), 4) + " " + std_ + ": " + Str(dekl, 5, 1) + "°,";
            // n counts across both loops, so each row holds four entries without a break between
            // longer and shorter days.
            if (++n % 4 == 0) {
                z.push_back(zeile);
                zeile.clear();
            }
        };
        for (int i = 1; i <= 12; ++i) {
            const double dekl = d[static_cast<std::size_t>(i)];
            if (dekl != kNieErreicht && std::fabs(dekl) <= k.Ekliptikschiefe) {
                eintrag(12 + i, dekl);
            }
        }
        for (int i = 1; i <= 12; ++i) {
            const double dekl = d[static_cast<std::size_t>(i)];
            if (dekl != kNieErreicht && std::fabs(dekl) <= k.Ekliptikschiefe) {
                eintrag(12 - i, -dekl);
            }
        }
        if (!zeile.empty()) {
            z.push_back(zeile);
        }
    }
    return z;
}

// zeilen_ refers to the caller's vector, which must outlive the list.
Koordinatenliste::Koordinatenliste(Punkt fuss, double einheitenProMm, std::vector<std::string>& zeilen)
    : fuss_(fuss), proMm_(einheitenProMm), zeilen_(zeilen) {}

void Koordinatenliste::Abschliessen() {
    // Flushes an unfinished row. It is called before every heading and every new line, so a row
    // never mixes samples of two lines.
    if (!zeile_.empty()) {
        zeilen_.push_back(zeile_);
    }
    zeile_.clear();
    inZeile_ = 0;
}

void Koordinatenliste::Ueberschrift(const std::string& text) {
    Abschliessen();
    zeilen_.push_back("");
    zeilen_.push_back(text);
    zeilen_.push_back(Trennlinie());
}

void Koordinatenliste::Linien(std::vector<std::string> namen, bool stundenmarken, int sprache) {
    Abschliessen();
    namen_ = std::move(namen);
    naechste_ = 0;
    stundenmarken_ = stundenmarken;
    sprache_ = sprache;
}

void Koordinatenliste::NeueLinie() {
    Abschliessen();
    zeilen_.push_back("");
    // Names are used in the order given to Linien; once they run out, every further line gets the
    // generic label.
    zeilen_.push_back(naechste_ < namen_.size() ? namen_[naechste_] : PlotText(Plottext::Linie, sprache_));
    ++naechste_;
    probe_ = 0;
}

void Koordinatenliste::Eintrag(Punkt p) {
    // Example with 10 units per mm and foot (1000, 500): the point (1250, 300) gives
    // 25.000/-20.000.
    zeile_ += Str((p.x - fuss_.x) / proMm_, 9, 3) + "/" + Str((p.y - fuss_.y) / proMm_, 8, 3) + ";";
    if (++inZeile_ == 4) {
        Abschliessen();
    }
}

void Koordinatenliste::Abgetastet(const Projektionspunkt& p, bool anfang) {
    if (anfang) {
        NeueLinie();
    }
    // The counter also advances for hidden samples, so the hour label stays tied to the sample's
    // position in the line.
    const int nummer = probe_++;
    if (!p.beleuchtet || !p.innen) {
        return; // only the samples that the plot shows
    }
    // Every fourth sample is taken as a full hour: sample 8 is labelled as hour 2.
    if (stundenmarken_ && nummer % 4 == 0) {
        zeile_ += " (" + std::to_string(nummer / 4) + PlotText(Plottext::Uhr, sprache_) + "):";
    }
    Eintrag(p.p);
}

std::filesystem::path TabellendateiName(const std::filesystem::path& plotdatei) {
    std::string name = plotdatei.filename().string();
    const std::size_t punkt = name.rfind('.');
    // The part after the last dot of the file name is replaced: uhr.plt becomes uhr.txt, and a
    // name without a dot gets .txt appended. Dots in directory names are not looked at.
    name = punkt == std::string::npos ? name + "." : name.substr(0, punkt + 1);
    return plotdatei.parent_path() / (name + "txt");
}

bool Tabellendatei(const std::filesystem::path& plotdatei, const std::vector<std::string>& zeilen,
                   std::string* fehler) {
    // Returns whatever ZeilenSchreiben returns, and fehler is handed on unchanged.
    return ZeilenSchreiben(TabellendateiName(plotdatei), zeilen, fehler);
}

} // namespace umbrix
