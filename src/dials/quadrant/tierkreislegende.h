// The zodiac legend beside the dials whose date lines follow the signs (quadrant, Sawyer and
// Habermel dials): twelve rows of symbol, name and the date the sign begins, in both languages.
#pragma once

#include "config/konfig.h"
#include "plot/zeichenflaeche.h"

#include <string>
#include <vector>

namespace umbrix {

/// How the rows of the legend are spaced, in heights of its font.
struct Legendenmass {
    double zeilenabstand = 1.15; ///< the symbol of row i sits at 2i - 0.7, its date at 2i of these steps
    double namensabstand = 1.5;  ///< the names begin this far right of the symbols
    int erstes = 1;              ///< the rows of the signs erstes..letztes (1 Aries .. 12 Pisces), so
    int letztes = 12;            ///< that a legend can be split into columns
};

/// The sign's start as the legend writes it: "21.Mar" for sign 1 (Aries) .. "19.Feb" for sign 12.
std::string Tierkreisbeginn(int zeichen, int sprache);

/// The signs that begin on the zodiac boundary `i` (1 winter solstice .. 7 summer solstice): one at
/// the solstices, two (the rising and the falling sun) between.
std::vector<int> Grenzzeichen(int i);

/// Draws the legend in pen 4's colour with its top left corner at `oben` and the font height `hoehe`:
/// the signs as Unicode symbols, then "= " + name and below it "  (" + start date + " -)". On a
/// plotting surface the symbols become letters of the plotter's alternate character set.
void Tierkreislegende(const Konfig& k, Zeichenflaeche& f, Punkt oben, double hoehe, Legendenmass mass = {});

} // namespace umbrix
