// The rows of the azimuth family in the construction table.
#pragma once

#include "dials/konstruktionen.h"

namespace umbrix {

const Konstruktion* AzimutKonstruktion();
const Konstruktion* PeaucellierKonstruktion();

} // namespace umbrix
