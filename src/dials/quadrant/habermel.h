// The Habermel altitude dials: dial I with nested date circles through one common point above the
// gnomon foot on a vertical face, dial II with polar hour curves round the gnomon. One routine draws
// each on the screen image, the printer page and into the plot file.
#pragma once

#include "config/konfig.h"
#include "dials/punktliste.h"
#include "lang/rueckfragen.h"
#include "plot/hpgl.h"
#include "plot/zeichenflaeche.h"

namespace umbrix {

/// Draws the dial (`Quadrantart` 1 or 2) on the screen image or a printer page; at a site the dial
/// is not built for, the frame only and the message through `rueckfragen`.
void HabermelZeichnen(const Konfig& k, Zeichenflaeche& f, Rueckfragen& rueckfragen);

/// Writes the dial into the plot stream; false (the message through `rueckfragen`, no dial in the
/// stream) at a site the dial is not built for.
bool HabermelPlot(const Konfig& k, HpglStrom& strom, Rueckfragen& rueckfragen);

/// Every traced point of the hour curves and the ends of the date lines, in millimetres: dial I from
/// the gnomon foot (x to the right, y up), dial II from its centre (the same axes); only those inside
/// the plot file's frame.
bool HabermelPunkte(const Konfig& k, Punktliste& liste, Rueckfragen& rueckfragen);

} // namespace umbrix
