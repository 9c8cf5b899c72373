// The azimuth dial on the screen, the printer page, in the plot file and as a point list.
#pragma once

#include "config/konfig.h"
#include "dials/punktliste.h"
#include "lang/rueckfragen.h"
#include "plot/hpgl.h"
#include "plot/zeichenflaeche.h"

namespace umbrix {

/// Draws the plate of the chosen arrangement (`AzimutArt`) with its circles, hour lines and texts
/// on the screen image or a printer page.
void AzimutuhrZeichnen(const Konfig& k, Zeichenflaeche& f);

/// Writes the azimuth dial into the plot stream; false when the dial is not constructed.
bool AzimutuhrHPGL(const Konfig& k, HpglStrom& strom);

/// Every traced point on the plot file's page in millimetres from the plate's centre, x towards
/// east, y towards north; false when the dial is not constructed (its message goes to `rueckfragen`).
bool AzimutPunkte(const Konfig& k, Punktliste& liste, Rueckfragen& rueckfragen);

} // namespace umbrix
