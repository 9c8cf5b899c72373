// The graph of the equation of time over the year, on the screen, the printer page and as HP-GL.
#pragma once

#include "config/konfig.h"
#include "plot/hpgl.h"
#include "plot/zeichenflaeche.h"

#include <vector>

namespace umbrix {

class HpglFlaeche;

/// The curve's points: x in days from 1 January (0 = day 1), y the equation of time in minutes
/// (apparent minus mean) plus the part of the longitude correction below a whole minute; from day 1
/// every third day and the day after the year's last.
struct Zeitgleichungskurve {
    int ganzeMinuten = 0; ///< the whole minutes of the longitude correction (0 without it)
    std::vector<Punkt> punkte;
};
Zeitgleichungskurve ZeitgleichungsKurve(const Konfig& k, bool laengenkorrektur);

/// The graph in the rectangle (x0, y0, breite, hoehe) of a screen image or printer page.
void ZeitgleichungsGraph(Zeichenflaeche& f, const Konfig& k, double x0, double y0, double breite,
                         double hoehe, bool laengenkorrektur);

/// The graph as HP-GL (0.1 mm drawing units, four plotter units each); mirrored at the time axis
/// (mean minus apparent time) and its minutes stretched by `yFaktor` (0.05..20).
void ZeitgleichungsPlot(HpglStrom& strom, const Konfig& k, bool laengenkorrektur, bool gespiegelt,
                        double yFaktor);

} // namespace umbrix
