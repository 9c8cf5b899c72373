// Monthly, half-year and yearly sun tables as lists of fixed-width text lines, and their export.
#pragma once

#include <string>
#include <vector>

namespace umbrix {

struct Tabellenort {
    int jahr = 2020;
    double breite = 0;
    double laenge = 0;        ///< west positive
    double zonenmeridian = 0; ///< west positive
    int daemmerungsart = 2;   ///< 0 civil, 1 nautical, 2 astronomical
    int sprache = 1;
};

/// Yearly table kinds.
inline constexpr int kTabelleZeitgleichung = 0;
inline constexpr int kTabelleZeitgleichungLaenge = 1;
inline constexpr int kTabelleDeklination = 2;
inline constexpr int kTabelleDurchgang = 3;

/// Rise and set of sun, twilight and moon with equation of time and declination for every day of
/// `monat`; with the title, place and column heads in front and the footer after the days.
std::vector<std::string> Monatstabelle(const Tabellenort& ort, int monat);

/// Sunrise, sunset and equation of time for the months 1..6 (`zweiteHaelfte` false) or 7..12.
std::vector<std::string> Halbjahrestabelle(const Tabellenort& ort, bool zweiteHaelfte);

/// Yearly table of kind `art` (0 equation of time, 1 with longitude correction, 2 declination,
/// 3 meridian passage).
std::vector<std::string> Jahrestabelle(const Tabellenort& ort, int art);

/// The lines the window shows of a monthly table: without the zone line, the signature and the last
/// blank line.
std::vector<std::string> MonatstabelleAnzeige(const std::vector<std::string>& tabelle);

/// Whether February has 29 days (every fourth year; century years after 1590 only when divisible by 400).
bool Schaltjahr1590(int jahr);

enum class Tabellenform { Monat, Halbjahr, Jahr, Durchgang };

/// The file text of a table: every line followed by CR LF, a blank first line added if missing.
std::string TabelleAlsText(std::vector<std::string> zeilen);

/// The CSV text of a table with separator `trenner`, cut into fields by the table's columns.
std::string TabelleAlsCsv(std::vector<std::string> zeilen, Tabellenform form, char trenner,
                          const Tabellenort& ort);

} // namespace umbrix
