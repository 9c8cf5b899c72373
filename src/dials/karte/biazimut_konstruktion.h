// The row of the biazimuthal dial in the construction table.
#pragma once

#include "dials/konstruktionen.h"

namespace umbrix {

const Konstruktion* BiazimutKonstruktion();

} // namespace umbrix
