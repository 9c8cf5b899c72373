// The rows of the quadrant family (quadrant and Sawyer dials) in the construction table.
#pragma once

#include "dials/konstruktionen.h"

namespace umbrix {

/// The Sawyer dial.
const Konstruktion* SawyerKonstruktion();

/// The quadrant dial (`Quadrantart` 0) or a Habermel altitude dial (1, 2); nothing for another sub-kind.
const Konstruktion* QuadrantKonstruktion(const Konfig& k);

} // namespace umbrix
