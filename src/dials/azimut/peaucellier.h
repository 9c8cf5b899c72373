// The hybrid Peaucellier azimuth dial: straight date lines parallel to the centre line, straight
// hour lines, one half of the day mirrored onto the other; read with the sheet turned a quarter turn.
#pragma once

#include "config/konfig.h"
#include "dials/punktliste.h"
#include "lang/rueckfragen.h"
#include "plot/hpgl.h"
#include "plot/zeichenflaeche.h"

namespace umbrix {

/// Distance of the date line of declination `delta` from the centre line: p / (1 + c tan delta).
double PeauDatumsabstand(double p, double c, double delta);

/// Offset along the centre line (towards the pole) of the point of hour angle `t` on the date line
/// of `delta` at latitude `phi` (all degrees): the direction from the centre to the point makes the
/// sun's azimuth with that line.
double PeauStundenpunkt(double p, double c, double phi, double t, double delta);

/// Draws the dial on the screen image or a printer page around the foot point (`FussX`, `FussY`).
void PeaucellierZeichnen(const Konfig& k, Zeichenflaeche& f);

/// Writes the dial into the plot stream; false when the latitude leaves no dial.
bool PeaucellierPlot(const Konfig& k, HpglStrom& strom, int bildBreite);

/// Whether the dial of `k` is constructed: not within 29 degrees of the equator, which is told.
bool PeaucellierMoeglich(const Konfig& k, Rueckfragen& rueckfragen);

/// Tells `liste` where the plot sheet lies around the centre O, for a drawing window `bildBreite`
/// pixels wide (the plot file places O as the window does).
void PeaucellierBlatt(const Konfig& k, int bildBreite, Punktliste& liste);

/// Every hour point on every date line and the ends of the date lines, in millimetres from the
/// centre O along the plot sheet's axes: x to the right (towards the pole), y up the sheet (the
/// morning half at northern sites, the afternoon half at southern ones); false below 29 degrees of
/// latitude.
bool PeaucellierPunkte(const Konfig& k, Punktliste& liste, Rueckfragen& rueckfragen);

} // namespace umbrix
