// The mean-time dial with a conical gnomon on the screen image, the printer page, in the plot file
// and in the point list.
#pragma once

#include "config/konfig.h"
#include "dials/hollander/hollander_linien.h"
#include "dials/punktliste.h"
#include "lang/rueckfragen.h"
#include "plot/hpgl.h"
#include "plot/zeichenflaeche.h"

namespace umbrix {

/// Draws the dial around the centre of the base ellipse at (`FussX`, `FussY`), the legend at
/// (`TextX`, `TextY`); a refused cone is told through `rueckfragen` and nothing is drawn.
void KegeluhrZeichnen(const Konfig& k, Zeichenflaeche& f, Rueckfragen& rueckfragen);

/// Writes the dial into the plot stream (40 units per millimetre, the base at the image's foot point
/// carried over to the page); false when the cone is refused. The legend stands where the user put
/// it (`textGesetzt`), else at a place near the top of the page that no line crosses.
bool KegeluhrHPGL(const Konfig& k, HpglStrom& strom, int bildBreite, int bildHoehe, bool textGesetzt = false);

/// Tells `liste` where the plot page lies around the origin of the dial, placed as the plot file
/// places it for a drawing window of `bildBreite` x `bildHoehe` pixels.
void KegeluhrBlatt(const Konfig& k, int bildBreite, int bildHoehe, Punktliste& liste);

/// Every traced point in millimetres from the centre of the base ellipse, x to the right and y up on
/// the sheet as the plot file draws it; false (and the message) when the cone is refused.
bool KegeluhrPunkte(const Konfig& k, Punktliste& liste, Rueckfragen& rueckfragen);

/// The sheet point of a point of the equivalent frame: turned by the plane's turning angle, y up.
Ebenenpunkt AufsBlatt(const Hollanderebene& e, Ebenenpunkt p);

} // namespace umbrix
