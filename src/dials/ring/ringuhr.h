// The ring dial (farmer's ring) on the screen, the printer page, in the plot file and as a point list.
#pragma once

#include "config/konfig.h"
#include "dials/punktliste.h"
#include "lang/rueckfragen.h"
#include "plot/hpgl.h"
#include "plot/zeichenflaeche.h"

namespace umbrix {

/// Draws the developed inner surface of the ring on the screen image or a printer page: header,
/// bands with hour and date lines, zodiac signs, hole marker, the sliding hole's track and month
/// scale, legend and scale length. A ring wider than the surface is reduced when the user agrees.
void RinguhrZeichnen(const Konfig& k, Zeichenflaeche& f, Rueckfragen& rueckfragen);

/// The factor (at most 1) by which the printed ring dial must shrink so that its bands, month scales
/// and the legend at the foot fit a page of `breite` x `hoehe` units (0.1 mm) in true size otherwise.
double RingSeitenfaktor(const Konfig& k, double breite, double hoehe);

/// Writes the ring dial into the plot stream (page 16157 x 11040 plotter units); false when the user
/// stops it or the dial is not constructed.
bool RingUhrHPGL(const Konfig& k, HpglStrom& strom, Rueckfragen& rueckfragen);

/// Every traced point in millimetres of the plot sheet's strip: x along the inside of the ring from
/// the line of sun altitude 0, y down across the ring from the top edge of the upper band; only those
/// on the plot file's page. False when the dial is not constructed.
bool RingPunkte(const Konfig& k, Punktliste& liste, Rueckfragen& rueckfragen);

/// Draws the correction chart of the sideways deviation for the hole position and diameter of `k`.
void Korrekturdiagramm(const Konfig& k, Zeichenflaeche& f);

} // namespace umbrix
