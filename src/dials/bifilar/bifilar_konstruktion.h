// The bifilar dial's row of the construction table.
#pragma once

#include "dials/konstruktionen.h"

namespace umbrix {

/// The construction of the bifilar dial.
const Konstruktion* BifilarKonstruktion();

} // namespace umbrix
