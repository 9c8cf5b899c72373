// Writing a drawing that is made for any surface (the sun graphs) as a picture file.
#pragma once

#include "plot/zeichenflaeche.h"

#include <functional>

#include <QString>

namespace umbrix {

/// Draws into the whole surface it is given (its units: pixels on an image, 0.1 mm on a page).
using Flaechenzeichnung = std::function<void(Zeichenflaeche&)>;

/// Writes the drawing as ".png" or ".svg" (an image of `breite` x `hoehe` pixels, white behind it)
/// or ".pdf" (an A4 landscape page at 0.1 mm per unit). False for another extension or when the file
/// cannot be written.
bool GrafikAlsBild(const QString& datei, int breite, int hoehe, const Flaechenzeichnung& zeichnen);

} // namespace umbrix
