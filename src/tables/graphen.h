// The three sun graphs behind one door: the equation of time, the polar and the rectangular sun-path
// diagram, drawn on a surface or written as HP-GL.
#pragma once

#include "config/konfig.h"
#include "plot/hpgl.h"
#include "plot/zeichenflaeche.h"
#include "tables/sonnenbahnen.h"

namespace umbrix {

enum class Graphart { Zeitgleichung, Polar, Rechteck };

struct Graphauftrag {
    Graphart art = Graphart::Zeitgleichung;
    Diagrammwahl wahl;
    bool spiegeln = false; ///< the equation-of-time plot mirrored at the time axis
    double yFaktor = 1;    ///< its minutes stretched, 0.05..20
};

/// The graph over the whole surface; the equation of time with the longitude correction when the
/// record's `Zonenzeit` is set.
void GraphZeichnen(Zeichenflaeche& f, const Konfig& k, const Graphauftrag& a);

/// The graph as HP-GL.
void GraphPlotten(HpglStrom& strom, const Konfig& k, const Graphauftrag& a);

/// The proposed file name: "EoT.plt" / "Azi.plt", "Eot.dxf" / "Sonnenpositionen.dxf".
const char* GraphDateiname(Graphart art, bool hpgl);

} // namespace umbrix
