// The Sawyer dial: straight hour lines that all radiate from a centre C above the foot O of a
// vertical pointer, successive hours a fixed angle apart; the time is read where the tip of the
// pointer's shadow (G·cot(altitude) from O) meets an hour line.
#pragma once

#include "config/konfig.h"
#include "dials/punktliste.h"
#include "lang/rueckfragen.h"
#include "plot/hpgl.h"
#include "plot/zeichenflaeche.h"

#include <optional>

namespace umbrix {

/// Where the shadow tip meets the hour line of apparent time `tau` (hours from noon) at declination
/// `delta`, in millimetres from O (x to the right, y up): the pointer `g` high, the hour lines
/// `alpha` degrees an hour apart through the centre `d` above O, at latitude `phi`. Nothing when the
/// sun is down, the line passes the shadow's circle, or the point lies beyond 3 m.
struct Schattenspitze {
    enum class Art { Punkt, Nacht, Unerreichbar };
    Art art = Art::Nacht;
    Punkt p;
};
Schattenspitze SawyerPunkt(double g, double d, double alpha, double phi, double tau, double delta);

/// Draws the dial on the screen image or a printer page around the foot point (`FussX`, `FussY`).
void SawyerZeichnen(const Konfig& k, Zeichenflaeche& f);

/// Writes the dial into the plot stream (`bildBreite` x `bildHoehe`: the image the foot point was
/// placed on); false when the latitude leaves no dial.
bool SawyerPlot(const Konfig& k, HpglStrom& strom, int bildBreite, int bildHoehe);

/// Whether the dial of `k` is constructed: not within 29 degrees of the equator, which is told.
bool SawyerMoeglich(const Konfig& k, Rueckfragen& rueckfragen);

/// Tells `liste` where the plot page lies around O, placed as the plot file places it for a drawing
/// window of `bildBreite` x `bildHoehe` pixels.
void SawyerBlatt(const Konfig& k, int bildBreite, int bildHoehe, Punktliste& liste);

/// Every hour point on the solstices and date lines and the traced points of the date curves, in
/// millimetres from O: x to the right, y up; false below 29 degrees of latitude.
bool SawyerPunkte(const Konfig& k, Punktliste& liste, Rueckfragen& rueckfragen);

} // namespace umbrix
