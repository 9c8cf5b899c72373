// The coordinate table of a planar dial plot: the dial's data and the plot coordinates of every traced
// sample, as lines of text in the current language, and the text file beside the plot file.
#pragma once

#include "config/konfig.h"
#include "dials/planar/planar_geometrie.h"
#include "dials/planar/planar_verfolgung.h"

#include <filesystem>
#include <string>
#include <vector>

namespace umbrix {

/// Title of a planar dial in the current language ("horizontale SONNENUHR", ...); umbrella dials add
/// the disk radius for a gnomon of `gnomonMm` millimetres.
std::string PlanarTitel(const Konfig& k, double gnomonMm);

/// Texts of the plot file and the coordinate table that have no row in the language tables.
enum class Plottext {
    StundenlinienZeigen,   ///< "Stundenlinien zeigen "
    Kreisscheibe,          ///< "Kreisscheibe r = "
    MalHoehe,              ///< " x Höhe"
    Dateiname,             ///< "Name der gespeicherten Zeichnung: "
    Tagesweg,              ///< "Tagesweg des Schattens "
    StundenlinienOhneZgl,  ///< "Stundenlinien ( ohne EoT,"
    OstAbweichung,         ///< "(Ost-Abweichungen sind negativ!)"
    Gnomonhoehe,           ///< "Gnomonhoehe = "
    Datumslinienbeginn,    ///< "Beginn der Deklinationlinien (Datumslinien):"
    Linie,                 ///< "Linie "
    Sonnendeklination,     ///< " Sonnendeklination"
    Uhr,                   ///< " Uhr"
    GanzeStunden,          ///< "Sonnendeklination f. Tage mit ganzzahliger StundenAnzahl"
    Std,                   ///< "Std."
    Temporalstunde,        ///< "Temporalstunde"
    BabylonischeStunde,    ///< "Babylonische Stunde"
    ItalischeStunde,       ///< "Italische Stunde"
    Sonnenhoehe,           ///< "Sonnenhöhe:   "
    MarkierteDatumspunkte, ///< "Markierte Datumspunkte auf 8er-Schleife"
};
std::string PlotText(Plottext t, int sprache);

/// The dial data block of the table: title, site, plane, gnomon, polar style and substyle, and with
/// `GanzzahligeDauer` the declinations of the days of whole hours of daylight. `g` is the plot
/// geometry; `einheitenProMm` the plot units per millimetre (40 times the unit factor).
std::vector<std::string> StundenlinienTabelle(const Konfig& k, const Planargeometrie& g,
                                              double einheitenProMm);

/// A line of 76 "-" under each heading of the table.
std::string Trennlinie();

/// Collects the samples of the traced lines as table lines: each line under its name, four samples
/// a text line, each as the offset from the foot point in millimetres ("x/y;").
class Koordinatenliste : public Planarausgabe {
public:
    Koordinatenliste(Punkt fuss, double einheitenProMm, std::vector<std::string>& zeilen);

    /// A heading and the rule under it.
    void Ueberschrift(const std::string& text);
    /// Names of the lines that the next samples belong to, in tracing order; with `stundenmarken`
    /// every fourth sample (a full hour of a date line) is preceded by "(h Uhr):".
    void Linien(std::vector<std::string> namen, bool stundenmarken, int sprache);
    /// One sample outside the tracers (the ends of a straight hour line).
    void Eintrag(Punkt p);
    /// Writes the pending text line.
    void Abschliessen();

    void StiftWaehlen(int) override {}
    void Bewegen(Punkt) override {}
    void Ziehen(Punkt) override {}
    void Marke(Punkt, bool) override {}
    void Stundenzahl(Punkt, int, Stundenzaehlung) override {}
    void Abgetastet(const Projektionspunkt& p, bool anfang) override;

private:
    void NeueLinie();

    Punkt fuss_;
    double proMm_;
    std::vector<std::string>& zeilen_;
    std::vector<std::string> namen_;
    std::size_t naechste_ = 0;
    bool stundenmarken_ = false;
    int sprache_ = 1;
    int probe_ = 0;
    int inZeile_ = 0;
    std::string zeile_;
};

/// The name of the table file: the plot file name up to and including its last "." (or the whole
/// name and a ".") followed by "txt".
std::filesystem::path TabellendateiName(const std::filesystem::path& plotdatei);

/// Writes the table beside the plot file (CP1252, CR LF); false with the reason in `fehler` when it
/// cannot be written.
bool Tabellendatei(const std::filesystem::path& plotdatei, const std::vector<std::string>& zeilen,
                   std::string* fehler = nullptr);

} // namespace umbrix
