// The quadrant dial: an altitude dial on a quarter circle. The sun is sighted along one edge, the
// plumb line from the apex then makes the sun's altitude with the other edge and crosses the circle
// of the date on the hour curve of the time. Three date scales: calendar date, declination (zodiac)
// and the stereographic scale of Gunter's quadrant.
#pragma once

#include "config/konfig.h"
#include "dials/punktliste.h"
#include "lang/rueckfragen.h"
#include "plot/hpgl.h"
#include "plot/zeichenflaeche.h"

namespace umbrix {

/// Draws the dial on the screen image (a sheet 210 mm high) or a printer page (to scale).
void QuadrantZeichnen(const Konfig& k, Zeichenflaeche& f);

/// Writes the calendar or declination scale dial into the plot stream: a forenoon quadrant at the
/// left and an afternoon quadrant at the right when the hours lie on both sides of noon; false (and
/// no dial in the stream) when temporal hours are asked beyond 65 degrees of latitude.
bool QuadrantPlot(const Konfig& k, HpglStrom& strom);

/// Writes the dial with the stereographic scale (Gunter's quadrant) into the plot stream.
bool GunterPlot(const Konfig& k, HpglStrom& strom);

/// Every point of the hour curves, the ends of the date circles and the azimuth lines, in millimetres
/// from the apex: x along the horizontal edge (altitude 90), y down the vertical edge (altitude 0);
/// only those on the plot file's page, each hour judged on the quarter that draws it; false when temporal hours are asked beyond 65 degrees of latitude.
bool QuadrantPunkte(const Konfig& k, Punktliste& liste, Rueckfragen& rueckfragen);

} // namespace umbrix
