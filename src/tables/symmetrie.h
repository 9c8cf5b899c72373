// The equation of time for pairs of dates with equal declination (true solar longitudes L and
// 180 - L), from a short Fourier series in L with the orbital elements of one year, and its texts.
#pragma once

#include <string>
#include <vector>

namespace umbrix {

struct Symmetriezeile {
    int k = 0;
    double laenge = 0;        ///< true solar longitude L, degrees
    double deklination = 0;   ///< degrees, rounded to 0.001
    double zeitgleichung = 0; ///< seconds, unrounded
    int sekunden = 0;         ///< the equation of time rounded to whole seconds
    int symmetrisch = 0;      ///< half the difference to the partner L' = 180 - L, positive when E(L) > E(L')
    double vergleich = 0;     ///< the equation of time from Kepler's equation, seconds
};

/// The values per year that the table offers.
inline constexpr int kSymmetrieZeilen[] = {72, 120, 144, 180, 240, 288, 360};

/// N + 1 rows for L = 0, 360/N, ..., 360 degrees of the year `jahr`; N is brought to 4..360 and
/// down to a multiple of 4, so that the partners of every row are rows of the table.
std::vector<Symmetriezeile> SymmetrieBerechnen(int jahr, int n);

/// Seconds as "m:ss" with "-" in front of negative values.
std::string MinutenSekunden(int sekunden);

/// The lines of the printout: the heading, then one line for every row.
std::vector<std::string> SymmetrieDruckzeilen(const std::vector<Symmetriezeile>& tabelle);

/// The saved file (Windows-1252, CR LF): the rows from L = 90 to L = 270 with the partner of each,
/// fields separated by `trenner` (';' for CSV, else '/').
std::string SymmetrieAlsText(const std::vector<Symmetriezeile>& tabelle, int jahr, char trenner, int sprache);

} // namespace umbrix
