#include "dials/anfangspositionen.h"

#include <cmath>

namespace umbrix {

Anfangspositionen AnfangspositionenFuer(char uhrtyp, double breiteGrad, int breite, int hoehe) {
    const double w = breite;
    const double h = hoehe;
    auto r = [](double x) { return static_cast<int>(std::lround(x)); };
    Anfangspositionen p{r(w / 2), r(h / 2), r(3 * w / 8), r(h / 25), false};
    if (uhrtyp == 'c' || uhrtyp == 'm') {
        p.fussY = r(2 * h / 3);
        p.zoomZuruecksetzen = true;
        return p;
    }
    if (uhrtyp == 'v') {
        p.fussY = r((w + 1) / 32);
        p.textY = r(0.85 * h);
        return p;
    }
    if (uhrtyp == 'p') {
        // The Peaucellier dial lies symmetric about its centre line, the pole side to the right.
        p.fussX = r(0.35 * w);
        p.fussY = r(h / 2);
        return p;
    }
    if (uhrtyp == 'w') {
        // The Sawyer dial hangs below its foot point.
        p.fussY = r(h / 5);
        return p;
    }
    if (uhrtyp == 'z') {
        // The polar-style cylinder dial: the shadow falls mostly below the tip.
        p.fussY = r(h / 3);
        return p;
    }
    p.fussY = r(std::fabs(breiteGrad) > 30 ? 3 * h / 4 : h / 2);
    if (breiteGrad < 0) {
        // Southern sites: the dial is mirrored top to bottom.
        p.fussY = r(h - p.fussY);
        p.textY = r(h - w / 10);
    }
    return p;
}

} // namespace umbrix
