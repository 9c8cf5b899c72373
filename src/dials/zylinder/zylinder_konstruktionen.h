// The rows of the construction table for this family.
#pragma once

#include "dials/konstruktionen.h"

namespace umbrix {

/// The construction of the cylinder dial kinds ('z', 'b' by `Zylinderart`) and of the horizontal
/// altitude dial ('k'); nothing for a kind of the family that cannot be drawn yet.
const Konstruktion* ZylinderKonstruktion(const Konfig& k);

} // namespace umbrix
