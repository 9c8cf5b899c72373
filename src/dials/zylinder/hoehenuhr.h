// The horizontal altitude dial: a straight edge at height e above a flat board casts its shadow
// e*cot(a) from the edge's foot line; where the board ends, an optional vertical face of height e
// takes the shadow of a low sun. The board is turned towards the sun in use.
#pragma once

#include "config/konfig.h"
#include "lang/rueckfragen.h"
#include "plot/zeichenflaeche.h"

namespace umbrix {

/// Draws the horizontal altitude dial of `k` on the screen image or a printer page: the date axis runs
/// down the sheet, the shadow's distance across it, the face folded flat beside the board.
void HoehenuhrZeichnen(const Konfig& k, Zeichenflaeche& flaeche, Rueckfragen& rueckfragen);

} // namespace umbrix
