// The planar dials (horizontal, vertical, inclining, also as umbrella dials) as a construction.
#pragma once

#include "dials/konstruktionen.h"

namespace umbrix {

const Konstruktion* PlanarKonstruktion();

} // namespace umbrix
