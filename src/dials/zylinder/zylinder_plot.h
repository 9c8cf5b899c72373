// The plot file of the altitude dials of this family, shared by the shepherd's dial and the horizontal
// altitude dial, and their point lists, which follow the plot file's sheet.
#pragma once

#include "config/konfig.h"
#include "dials/punktliste.h"
#include "lang/rueckfragen.h"
#include "plot/hpgl.h"

namespace umbrix {

/// Writes the dial as HP-GL: the shepherd's dial (`hirte`, pointer length `zeiger` mm) or the
/// horizontal altitude dial (edge height `zeiger` mm). Coordinates are plotter units times the
/// stream's unit factor. At latitudes beyond 65 degrees with temporal hours the user is told and
/// nothing is written; returns whether a drawing was written.
bool ZylinderPlot(const Konfig& k, HpglStrom& strom, double zeiger, bool hirte, Rueckfragen& rueckfragen);

/// The points of the plot file's lines in millimetres: x along the date axis from its first day, y
/// from the pointer's level down the cylinder (shepherd's dial) or from the edge's foot line across
/// the board and on over the unfolded face (horizontal altitude dial). Hour lines are listed once
/// each, however many strips the plot repeats them on, and only where the strip that draws them puts
/// them on the page. False where the dial is not constructed.
bool ZylinderPunkte(const Konfig& k, double zeiger, bool hirte, Punktliste& liste);

} // namespace umbrix
