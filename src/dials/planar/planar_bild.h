// Internal to the planar dial drawing: the measures of one drawing and its parts.
#pragma once

#include "config/konfig.h"
#include "dials/planar/planar_geometrie.h"
#include "plot/zeichenflaeche.h"

namespace umbrix::planarbild {

/// Measures of one drawing on one surface.
struct Bild {
    const Konfig& k;
    Zeichenflaeche& f;
    bool bildschirm = true;
    double W = 0;
    double H = 0;
    double o = 0;            ///< margin: 0 on the screen, 50 on the printer
    double P = 0;            ///< size unit of symbols and texts
    double gnomonMm = 0;     ///< gnomon in mm after zoom and the 5 mm minimum
    double G = 0;            ///< gnomon in surface units
    double grundschrift = 0; ///< character height of the ordinary texts
    Planargeometrie geo;
};

/// Font of the ordinary texts in colour `farbe`.
Schrift Grundschrift(const Bild& b, Farbe farbe);

void RahmenZeichnen(const Bild& b);
void HorizontZeichnen(const Bild& b);
/// Foot point marks, title and data lines, hour numbers and the legend line.
void Beschriftung(const Bild& b);
void GnomonfigurZeichnen(const Bild& b);
void SuedwarnungZeichnen(const Bild& b);
/// Polar style point, substyle and polar triangle; returns the style point on the surface.
Punkt PolstabZeichnen(const Bild& b);
void UntertitelZeichnen(const Bild& b);

} // namespace umbrix::planarbild
