// Month abbreviations and the month head lines of the yearly tables.
#pragma once

#include <string_view>

namespace umbrix {

/// Abbreviation of month `monat` (1..12) in language `sprache`: "Jan" .. "Dez" or "Jan" .. "Dec";
/// empty for other months.
std::string_view Monatskuerzel(int monat, int sprache);

/// Month head line of a yearly table whose month columns are `spaltenbreite` characters wide: 7 for
/// the equation of time and declination tables, 9 for the meridian passage table; empty otherwise.
std::string_view Monatskopf(int spaltenbreite, int sprache);

} // namespace umbrix
