// The declinometer's template: a half protractor at true size to glue on the board that is held level
// against the wall, with the place of the pin.
#pragma once

#include <string>

namespace umbrix {

/// The template as an SVG drawing of an A4 sheet in millimetres (print it at 100 %): the wall's edge
/// at the top, the pin's place below it, and between them a half circle of radius 90 mm with marks
/// every 0.5 degree from -90 (east) to +90 (west). The pin's shadow falls towards the wall and crosses
/// the scale at the angle of the sun from the wall's normal, west positive. Texts in `sprache`.
std::string WinkelschabloneSvg(int sprache);

} // namespace umbrix
