// Writing a drawing that is made for any surface (the sun graphs) as a picture file.
#pragma once

#include "plot/zeichenflaeche.h"

#include <functional>

#include <QPainter>
#include <QRectF>
#include <QString>

namespace umbrix {

/// Draws into the whole surface it is given (its units: pixels on an image, 0.1 mm on a page).
using Flaechenzeichnung = std::function<void(Zeichenflaeche&)>;

/// Writes the drawing as ".png" or ".svg" (an image of `breite` x `hoehe` pixels, white behind it)
/// or ".pdf" (an A4 landscape page at 0.1 mm per unit). False for another extension or when the file
/// cannot be written.
bool GrafikAlsBild(const QString& datei, int breite, int hoehe, const Flaechenzeichnung& zeichnen);

/// Paints an SVG file of `breite` x `hoehe` pixels with a white ground; false when it cannot be written.
bool SvgMalen(const QString& datei, int breite, int hoehe, const std::function<void(QPainter&)>& malen);

/// Paints a PDF file of one A4 landscape page (5 mm margins, 600 dots per inch); `malen` gets the
/// printable area in millimetres. False when it cannot be written.
bool PdfMalen(const QString& datei, const std::function<void(QPainter&, const QRectF&)>& malen);

} // namespace umbrix
