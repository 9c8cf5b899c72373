// The twelve zodiac signs: their names, their symbols, and their pen strokes for plot files (a
// plotter has no such characters, and its alternate character set shows letters in their place).
#pragma once

#include "plot/zeichenflaeche.h"

#include <string_view>
#include <vector>

namespace umbrix {

/// The strokes of sign `zeichen` (1 Aries .. 12 Pisces) in a cell of one unit: x to the right from
/// the left edge, y up from the baseline, both from 0 to 1. Each stroke is one pen-down run;
/// nothing for any other number.
const std::vector<std::vector<Punkt>>& TierkreisStriche(int zeichen);

/// The name of sign `zeichen` (1 Aries .. 12 Pisces; 0 and 13 count as 12 and 1) in the language
/// `sprache` (2 English).
std::string_view Tierkreisname(int zeichen, int sprache);

/// The sign as a Unicode symbol, for screens and pictures.
std::string_view Tierkreissymbol(int zeichen);

} // namespace umbrix
