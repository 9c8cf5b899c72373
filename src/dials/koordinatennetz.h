// The coordinate grid through a dial's foot point: on the screen and the printer page, and on request
// in the plot file. Planar dials and the polar-style cylinder dial share it.
#pragma once

#include "config/konfig.h"
#include "lang/rueckfragen.h"
#include "plot/hpgl.h"
#include "plot/zeichenflaeche.h"

#include <optional>

namespace umbrix {

/// The sheet the grid covers on a drawing surface.
struct Netzblatt {
    double breite = 0;      ///< the surface's width, device units
    double hoehe = 0;       ///< its height
    double rand = 0;        ///< margin: 0 on the screen, 50 on the printer
    bool bildschirm = true; ///< screen pixels (10 mm = width/28, or width/42 on A3) or 0.1 mm on paper
    bool a3 = false;
};

/// Draws a small square around `fuss` and lines through it every 10 mm of the printed sheet, from the
/// print margins to the sheet's right and bottom edges, in the current pen width and colour `farbe`.
void KoordinatennetzZeichnen(Zeichenflaeche& f, const Netzblatt& blatt, Punkt fuss, Farbe farbe);

/// Asks whether the plot file gets the grid and, if so, its spacing in millimetres (10 when the answer
/// cannot be read, at least 0.5). Nothing when the user declines.
std::optional<double> KoordinatennetzFragen(const Konfig& k, Rueckfragen& rueckfragen);

/// Writes the grid of spacing `mm` through `fuss` (plotter units, unit factor applied) with pen 9:
/// a circle at the foot point, then the vertical and the horizontal lines that fall on the sheet of
/// `breite` x `hoehe` plotter units.
void KoordinatennetzSchreiben(HpglStrom& strom, Punkt fuss, double mm, double breite, double hoehe);

} // namespace umbrix
