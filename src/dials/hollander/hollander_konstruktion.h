// The row of the mean-time dial with a conical gnomon in the construction table.
#pragma once

#include "dials/konstruktionen.h"

namespace umbrix {

const Konstruktion* HollanderKonstruktion();

} // namespace umbrix
