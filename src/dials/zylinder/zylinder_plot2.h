// The plot file shared by the hat dial and the polar-style cylinder dial, and their point lists,
// which follow the plot file's sheet.
#pragma once

#include "config/konfig.h"
#include "dials/punktliste.h"
#include "lang/rueckfragen.h"
#include "plot/hpgl.h"

#include <optional>

namespace umbrix {

/// Writes the hat dial (`hut`) or the polar-style cylinder dial as HP-GL. The hat dial's sheet is
/// centred at a fixed place; the polar-style dial's foot O lies at `fuss` (plotter units before the
/// unit factor) when the user placed it, else near the same place, low enough that the pole region
/// fits on the page. At latitudes beyond 65 degrees with
/// temporal hours the user is told and nothing is written; returns whether a drawing was written.
bool ZylinderPlot2(const Konfig& k, HpglStrom& strom, bool hut, std::optional<Plotpunkt> fuss,
                   Rueckfragen& rueckfragen);

/// The points of the plot file's lines in millimetres. Hat dial: x along the azimuth axis from its
/// middle (to the right), y down the wall from the brim. Polar-style dial: x the arc length from the
/// foot O to the right, y down from the tip's height. Only points on the plot file's sheet are listed
/// (`fuss` as for the plot). False where the dial is not constructed.
bool ZylinderPunkte2(const Konfig& k, bool hut, std::optional<Plotpunkt> fuss, Punktliste& liste);

} // namespace umbrix
