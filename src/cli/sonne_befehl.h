// The commands "sun" (the calculation window's result lines) and "table" (the sun tables).
#pragma once

#include "config/konfig.h"
#include "lang/rueckfragen.h"

#include <iosfwd>
#include <span>
#include <string>

namespace umbrix {

/// "sun --date YYYY-MM-DD [--mode 1|2|4|8] [--time HH:MM[:SS]] [--time-kind apparent|mean|zone]
/// [--azimuth A] [--twilight 0|1|2]": prints the lines of that calculation for the site of `k`.
/// Returns the exit status (2 for bad words, 1 when the user declined the longitude question).
int SonneBefehl(std::span<const std::string> argumente, const Konfig& k, Rueckfragen& rueckfragen,
                std::ostream& aus, std::ostream& fehler);

/// "table --kind month|half1|half2|eot|eot-lon|decl|transit [--month M] [--twilight 0|1|2] [--csv]
/// [--separator C] [--out FILE]": prints the table (UTF-8) or writes it as the table window saves it
/// (CP1252, CR LF).
int TabelleBefehl(std::span<const std::string> argumente, const Konfig& k, Rueckfragen& rueckfragen,
                  std::ostream& aus, std::ostream& fehler);

std::string SonneHilfe();
std::string TabelleHilfe();

} // namespace umbrix
