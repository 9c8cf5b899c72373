// The twelve zodiac signs as pen strokes, for plot files: a plotter has no such characters, and
// its alternate character set shows letters in their place.
#pragma once

#include "plot/zeichenflaeche.h"

#include <vector>

namespace umbrix {

/// The strokes of sign `zeichen` (1 Aries .. 12 Pisces) in a cell of one unit: x to the right from
/// the left edge, y up from the baseline, both from 0 to 1. Each stroke is one pen-down run;
/// nothing for any other number.
const std::vector<std::vector<Punkt>>& TierkreisStriche(int zeichen);

} // namespace umbrix
