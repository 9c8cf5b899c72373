// The "wall" command: the declination of a wall from observations of the sun (declinometer).
#pragma once

#include "astro/wandmessung.h"
#include "config/konfig.h"

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace umbrix {

/// Reads "YYYY-MM-DD HH:MM[:SS] ANGLE": a date as DatumLesen takes it, a clock time of the zone and the
/// angle in degrees (a decimal comma is taken too). Nothing for any other text, a date or time that
/// does not exist, or an angle that is no finite number.
std::optional<Wandbeobachtung> BeobachtungLesen(std::string_view text);

/// The --help text of the command.
std::string WandHilfe();

/// "wall --observe OBS ...": prints the declination (the first number of the output), its spread and
/// each observation's residual for the site of `k`. Returns 0, or 2 with a message on `fehler` for a
/// bad word or an observation that cannot be used.
int WandBefehl(std::span<const std::string> argumente, const Konfig& k, std::ostream& aus,
               std::ostream& fehler);

} // namespace umbrix
