// Writing a drawing that is made for any surface (the sun graphs) as a picture file.
#pragma once

#include "plot/zeichenflaeche.h"

#include <functional>
#include <optional>
#include <string>

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace umbrix {

/// Draws into the whole surface it is given (its units: pixels on an image, 0.1 mm on a page).
using Flaechenzeichnung = std::function<void(Zeichenflaeche&)>;

/// Writes the drawing as ".png" or ".svg" (an image of `breite` x `hoehe` pixels, white behind it)
/// or ".pdf" (an A4 landscape page at 0.1 mm per unit). The whole picture is made first and then
/// replaces the file as every other output does, so that a failure leaves the old file. False for
/// another extension or when the file cannot be written (`grund` then says why, in the language
/// `sprache`: 1 German, 2 English).
bool GrafikAlsBild(const QString& datei, int breite, int hoehe, const Flaechenzeichnung& zeichnen,
                   std::string* grund = nullptr, int sprache = 1);

/// The image encoded as PNG; nothing when it cannot be encoded.
std::optional<QByteArray> PngBytes(const QImage& bild);

/// The bytes of a PNG image of `breite` x `hoehe` pixels on a white ground; nothing when it cannot
/// be made.
std::optional<QByteArray> PngMalen(int breite, int hoehe, const std::function<void(QPainter&)>& malen);

/// The bytes of an SVG picture of `breite` x `hoehe` pixels with a white ground.
std::optional<QByteArray> SvgMalen(int breite, int hoehe, const std::function<void(QPainter&)>& malen);

/// The bytes of a PDF file of one A4 landscape page (5 mm margins, 600 dots per inch); `malen` gets
/// the printable area in millimetres.
std::optional<QByteArray> PdfMalen(const std::function<void(QPainter&, const QRectF&)>& malen);

/// Puts the picture `bytes` in place of `datei` (a new file beside it that takes its name); false
/// with the reason in `grund` (in the language `sprache`). Nothing at all is written for missing bytes.
bool BildErsetzen(const QString& datei, const std::optional<QByteArray>& bytes, int sprache,
                  std::string* grund);

} // namespace umbrix
