// The cone of the mean-time dial as a paper model: its cross-section through the axis and its
// surface unrolled, true to size, for the second plot file written beside the dial.
#pragma once

#include "config/konfig.h"
#include "dials/hollander/hollander_geometrie.h"
#include "plot/hpgl.h"

#include <string>
#include <vector>

namespace umbrix {

/// Length from the apex to the dial plane of the generator at angle `phi` (degrees) around the
/// axis; 0 is the longest generator (in the plane through the axis, on the side away from the
/// apex's foot), 180 the shortest.
double Mantellinie(const Kegel& k, double phi);

/// Where that generator meets the dial plane, in the equivalent frame (on the base ellipse).
Ebenenpunkt Mantelfuss(const Kegel& k, double phi);

/// The unrolled surface: the apex at the origin, the longest generator along +y; generator `phi`
/// lies at the angle phi * sin(alpha) from it, its end at the distance Mantellinie(phi). `n` + 1
/// points from phi = -180 to 180 (the seam along the shortest generator).
std::vector<Ebenenpunkt> Abwicklung(const Kegel& k, int n);

/// The name of the cone file beside `datei`: "Cone" before its last four characters.
std::string KegeldateiName(const std::string& datei);

/// The information sheet of the dial: the plane as an equivalent horizontal dial and the cone's
/// measures for building and setting it up; the refusal message when the cone is refused.
std::vector<std::string> KegelInformation(const Konfig& k);

/// Writes the cone file of the cone of `k` into the plot stream; false when the cone is refused.
bool KegelDatei(const Konfig& k, HpglStrom& strom);

} // namespace umbrix
