// One quadrant drawn from its traced lines: frame, rim band with the altitude scale, date circles,
// hour curves and, on the stereographic scale, its declination scale, calendar ring and azimuth
// lines. Screen, paper and plot file all draw through it.
#pragma once

#include "config/konfig.h"
#include "dials/hpgl_flaeche.h"
#include "dials/quadrant/quadrant_linien.h"
#include "plot/zeichenflaeche.h"

namespace umbrix::quadrant {

struct Lage {
    Punkt o;              ///< the apex in surface units
    double u = 1;         ///< surface units per millimetre
    double schrift = 14;  ///< font height of the labels
    bool spiegel = false; ///< the quarter opens to the left
};

/// Draws the quadrant of `lin` at `lage`; `hpgl` selects the plotter pens as well.
void Quadrantbild(const Konfig& k, Zeichenflaeche& f, const Linien& lin, const Lage& lage, HpglFlaeche* hpgl);

} // namespace umbrix::quadrant
