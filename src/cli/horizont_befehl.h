// The command "horizon": the horizon profile of the configured site from elevation grids.
#pragma once

#include "config/konfig.h"
#include "lang/rueckfragen.h"

#include <iosfwd>
#include <span>
#include <string>

namespace umbrix {

/// "horizon --grid FILE.asc [--grid FILE.asc]... [--observer-height M] [--min-distance M]
/// [--max-distance KM] --out FILE.ele". `fortschritt` shows a progress line on `fehler`.
int HorizontBefehl(std::span<const std::string> argumente, const Konfig& k, Rueckfragen& rueckfragen,
                   std::ostream& aus, std::ostream& fehler, bool fortschritt);

std::string HorizontHilfe();

} // namespace umbrix
