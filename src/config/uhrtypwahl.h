// The sizes of the Habermel altitude dials that the kind and parameter dialogs derive from each other.
#pragma once

#include "config/konfig.h"

namespace umbrix {

/// Gnomon height of a Habermel altitude dial of sub-kind `unterart` (1 or 2) from its diameter `d`
/// (mm) at latitude `breite` with the obliquity `schiefe` (degrees): the largest date circle (1) or
/// the summer noon shadow's circle (2) gets the diameter d - 15. The noon altitudes are held between
/// 1 and 89 degrees (the winter one at least 0.1), so every latitude gives a finite length.
double HabermelZeigerAusDurchmesser(double d, int unterart, double breite, double schiefe);

/// The diameter of the dial with the gnomon height `zeiger`: the inverse of
/// HabermelZeigerAusDurchmesser.
double HabermelDurchmesserAusZeiger(double zeiger, int unterart, double breite, double schiefe);

/// The gnomon heights (rounded outwards to 0.1 mm) of the diameters 30 and 200 mm: the range the
/// parameter page accepts, so that it and the kind dialog agree on every diameter.
struct Zeigerbereich {
    double min = 0;
    double max = 0;
};
Zeigerbereich HabermelZeigerbereich(int unterart, double breite, double schiefe);

} // namespace umbrix
