// The rows of the quadrant family (quadrant and Sawyer dials) in the construction table.
#pragma once

#include "dials/konstruktionen.h"

namespace umbrix {

/// The Sawyer dial.
const Konstruktion* SawyerKonstruktion();

/// The quadrant dial (`Quadrantart` 0); nothing for a sub-kind that cannot be drawn yet.
const Konstruktion* QuadrantKonstruktion(const Konfig& k);

} // namespace umbrix
