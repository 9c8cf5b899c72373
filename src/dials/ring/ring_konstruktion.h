// The ring dial's row of the construction table.
#pragma once

#include "dials/konstruktionen.h"

namespace umbrix {

const Konstruktion* RingKonstruktion();

} // namespace umbrix
