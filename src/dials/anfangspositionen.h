// Where the drawing window first puts the gnomon foot and the legend block of a dial.
#pragma once

#include "config/konfig.h"

namespace umbrix {

struct Anfangspositionen {
    int fussX, fussY, textX, textY;
    bool zoomZuruecksetzen; ///< the biazimuthal and mean-time dials start at zoom 1
};

/// First places on an image of `breite` x `hoehe` pixels, one rule per family of kinds.
namespace anfang {
/// Foot low in the image (high for southern sites, with the legend at the bottom), by the latitude.
Anfangspositionen NachBreite(const Konfig& k, int breite, int hoehe);
/// The wall dial hangs below its foot near the top; the legend at the bottom.
Anfangspositionen Vertikal(const Konfig& k, int breite, int hoehe);
/// The umbrella dial: as its face (vertical or by the latitude).
Anfangspositionen Schirm(const Konfig& k, int breite, int hoehe);
/// Biazimuthal and mean-time dials: foot at two thirds of the height, zoom 1.
Anfangspositionen Unten(const Konfig& k, int breite, int hoehe);
/// The Peaucellier dial lies symmetric about its centre line, the pole side to the right.
Anfangspositionen Peaucellier(const Konfig& k, int breite, int hoehe);
/// The Sawyer dial hangs below its foot point.
Anfangspositionen Sawyer(const Konfig& k, int breite, int hoehe);
/// The polar-style cylinder dial: the shadow falls mostly below the tip.
Anfangspositionen Zylinder(const Konfig& k, int breite, int hoehe);
} // namespace anfang

} // namespace umbrix
