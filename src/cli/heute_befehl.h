// The "today" command: the sun data of the configured site for one day, as a few readable lines.
#pragma once

#include "config/konfig.h"

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace umbrix {

struct Datum {
    int jahr;
    int monat;
    int tag;
};

/// Years the site dialog accepts, and with them every date of the command line.
inline constexpr int kErstesJahr = 1300;
inline constexpr int kLetztesJahr = 2500;

/// Reads "YYYY-MM-DD": a date of the program's calendar (Julian leap years up to 1590, Gregorian ones
/// after it) in the years kErstesJahr..kLetztesJahr; nothing for anything else.
std::optional<Datum> DatumLesen(std::string_view text);

/// The local calendar date of now.
Datum HeutigesDatum();

/// Writes site, date, declination, equation of time, sunrise and sunset and the noon altitude of
/// `datum` for the site of `k` to `aus`.
void Tagesdaten(const Konfig& k, const Datum& datum, std::ostream& aus);

/// The --help text of the command.
std::string HeuteHilfe();

/// The command with its words (optionally "--date YYYY-MM-DD"). Returns the exit status: 0, or 2 with a
/// message on `fehler` for a bad word.
int HeuteBefehl(std::span<const std::string> argumente, const Konfig& k, std::ostream& aus,
                std::ostream& fehler);

} // namespace umbrix
