// The world map the program carries: coastlines and national borders from Natural Earth as lines of
// "longitude<TAB>latitude" (degrees, east and north positive), each polyline after a line "> -b"; the
// coast section, then "> -b" and "Grenze", then the borders. The same line format is read from the map
// files "coastUmx.dat" and "GrenzenUmx.dat".
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace umbrix {

/// The built-in map text (CR LF line ends).
std::string_view WeltkarteText();

/// The lines of a map text, without their line ends.
std::vector<std::string_view> KartenZeilen(std::string_view text);

enum class Kartenteil { Kueste, Grenzen };

/// The lines of one section of the built-in map: the coast up to the line before "> -b" "Grenze",
/// the borders from "Grenze" on.
std::span<const std::string_view> Kartenabschnitt(const std::vector<std::string_view>& zeilen,
                                                  Kartenteil teil);

/// A line of the map as the drawing reads it.
struct Kartenzeile {
    bool punkt = false; ///< a data line: the pen draws to it; otherwise it lifts the pen
    double laenge = 0;  ///< degrees, east positive
    double breite = 0;  ///< degrees, north positive
    /// The warning when a number does not convert: latitude text " / " longitude text " : " and the
    /// sentence; empty when both convert.
    std::string fehler;
};

/// Reads a line: a data line is longer than `mindestlaenge` characters (7 on the screen and the page,
/// 6 in a plot file) and does not begin with "<". The first number is the longest leading run of
/// "+-.0123456789" after blanks, the second what follows the next run of other characters (at most 40
/// characters). A point outside -90..90 or -180..180 lifts the pen. The warning quotes each number's
/// text cut to 40 characters.
Kartenzeile KartenzeileLesen(std::string_view zeile, std::size_t mindestlaenge, int sprache);

/// The folders the map files are looked for in: the program folder, then the installed data folder
/// beside it ("../share/umbrix").
std::vector<std::filesystem::path> Kartenordner(const std::filesystem::path& programmordner);

/// The lines of one section of the built-in map as read for the page (each line once per program run;
/// the built-in map has only lines that convert).
std::span<const Kartenzeile> WeltkartenPunkte(Kartenteil teil);

/// The map file `name` in the first of `ordner` that holds it.
std::optional<std::filesystem::path> KartendateiSuchen(std::string_view name,
                                                       std::span<const std::filesystem::path> ordner);

} // namespace umbrix
