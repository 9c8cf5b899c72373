// Where the drawing window first puts the gnomon foot and the legend block of a dial.
#pragma once

namespace umbrix {

struct Anfangspositionen {
    int fussX, fussY, textX, textY;
    bool zoomZuruecksetzen; ///< the biazimuthal and mean-time dials start at zoom 1
};

/// Initial positions on an image of `breite` x `hoehe` pixels for the dial type `uhrtyp` at the
/// latitude `breiteGrad`.
Anfangspositionen AnfangspositionenFuer(char uhrtyp, double breiteGrad, int breite, int hoehe);

} // namespace umbrix
