// The "astro" command: evaluates the sun routines line by line, for scripts and cross-checks.
//
// Each input line is "NAME arg1 arg2 ..." (blank separated); each produces exactly one output line with
// the results separated by single blanks: floating-point numbers with 17 significant digits, integers
// as integers, booleans as 0/1, texts in double quotes. A bad line yields "error: " and the reason.
#pragma once

#include "config/konfig.h"
#include "lang/rueckfragen.h"

#include <iosfwd>
#include <string>
#include <string_view>

namespace umbrix {

/// Evaluates one input line (without its line feed) and appends the output line and a line feed to
/// `aus`. Returns false when the line could not be evaluated and an error line was written.
bool AstroZeile(std::string_view zeile, const Konfig& konfig, Rueckfragen& rueckfragen, std::string& aus);

/// Evaluates every line of `ein` until its end and writes the output lines to `aus`, flushing whenever
/// no further input is waiting, so that it can also be driven line by line through a pipe.
/// Returns 0 when all lines were good, else 1.
int AstroBefehl(std::istream& ein, std::ostream& aus, const Konfig& konfig, Rueckfragen& rueckfragen);

/// Usage of the command: every function name with its arguments and results.
std::string AstroHilfe();

} // namespace umbrix
