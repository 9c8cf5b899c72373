// The gazetteer built into the programs, read when it is first asked for.
#pragma once

#include "config/ortsverzeichnis.h"

namespace umbrix {

/// The built-in gazetteer; nothing when it cannot be read (it is part of the program, so this is a
/// fault of the build).
const Ortsverzeichnis* EingebauteOrte();

} // namespace umbrix
