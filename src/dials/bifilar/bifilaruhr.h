// The bifilar dial on the screen, the printer page, in the plot file and as a point list.
#pragma once

#include "config/konfig.h"
#include "dials/punktliste.h"
#include "lang/rueckfragen.h"
#include "plot/hpgl.h"
#include "plot/zeichenflaeche.h"

namespace umbrix {

/// Draws the bifilar dial of `k` on the screen image or a printer page around the foot point
/// (`FussX`, `FussY`) with the legend at (`TextX`, `TextY`), moved up as far as it must to stay on the
/// sheet. Thread 1 out of its plane is reported (and drawn aligned); parallel threads are reported and
/// only the frame is drawn.
void BifilaruhrZeichnen(const Konfig& k, Zeichenflaeche& f, Rueckfragen& rueckfragen);

/// Plot page of the bifilar dial before the unit factor: the lines are kept inside it.
inline constexpr double kBifilarSeiteBreite = 16400;
inline constexpr double kBifilarSeiteHoehe = 10480;

/// The image point (x, y) of an image of `breite` x `hoehe` pixels on the bifilar plot page (plotter
/// units before the unit factor, y up).
Punkt BifilarPlotpunkt(double x, double y, double breite, double hoehe);

/// Writes the plot stream of the bifilar dial with the foot and legend at `fuss` and `text` (plotter
/// units before the unit factor); false (after the message) for parallel threads.
bool BifilarPlot(const Konfig& k, HpglStrom& strom, Punkt fuss, Punkt text, Rueckfragen& rueckfragen);

/// Every point of the plot file's lines, millimetres around the dial's origin (x east, y north);
/// false (after the message) for parallel threads.
bool BifilarPunkte(const Konfig& k, Punktliste& liste, Rueckfragen& rueckfragen);

} // namespace umbrix
