/*
 * Computes where the gnomon foot and the legend block first go on an image of `breite` x `hoehe`
 * pixels. Each public function starts from the shared centred layout of Mitte and overrides only
 * the fields its dial family needs. Schirm chooses between the vertical rule and the latitude rule
 * by the dial letter. Every value is rounded to whole pixels.
 */
#include "dials/anfangspositionen.h"

#include "config/uhrart.h"

#include <cmath>

namespace umbrix::anfang {

namespace {

// Rounds half away from zero (std::lround), so 12.5 becomes 13 and -12.5 becomes -13.
int r(double x) {
    return static_cast<int>(std::lround(x));
}

// The common defaults are the foot at the image centre, the legend at three eighths of the width
// and a 25th of the height, and zoom kept; e.g. 800 x 600 gives foot (400, 300) and text (300,
// 24).
Anfangspositionen Mitte(int breite, int hoehe) {
    const double w = breite;
    const double h = hoehe;
    return {r(w / 2), r(h / 2), r(3 * w / 8), r(h / 25), false};
}

} // namespace

Anfangspositionen NachBreite(const Konfig& k, int breite, int hoehe) {
    Anfangspositionen p = Mitte(breite, hoehe);
    const double h = hoehe;
    // Beyond 30 degrees of latitude on either side the foot sits at three quarters of the height,
    // otherwise at half; e.g. hoehe 600 and Breite 48 give 450.
    p.fussY = r(std::fabs(k.Breite) > 30 ? 3 * h / 4 : h / 2);
    if (k.Breite < 0) {
        // Southern sites: the dial is mirrored top to bottom.
        p.fussY = r(h - p.fussY);
        // The legend drops to a tenth of the width above the bottom; e.g. 800 x 600 at Breite -48
        // gives fussY 600 - 450 = 150 and textY 600 - 80 = 520.
        p.textY = r(h - breite / 10.0);
    }
    return p;
}

Anfangspositionen Vertikal(const Konfig& /*k*/, int breite, int hoehe) {
    Anfangspositionen p = Mitte(breite, hoehe);
    p.fussY = r((breite + 1.0) / 32);
    p.textY = r(0.85 * hoehe);
    return p;
}

Anfangspositionen Schirm(const Konfig& k, int breite, int hoehe) {
    return UhrartVonBuchstabe(k.Uhrtyp) == Uhrart::Vertikal ? Vertikal(k, breite, hoehe)
                                                            : NachBreite(k, breite, hoehe);
}

Anfangspositionen Unten(const Konfig& /*k*/, int breite, int hoehe) {
    Anfangspositionen p = Mitte(breite, hoehe);
    p.fussY = r(2.0 * hoehe / 3);
    p.zoomZuruecksetzen = true;
    return p;
}

Anfangspositionen Peaucellier(const Konfig& /*k*/, int breite, int hoehe) {
    Anfangspositionen p = Mitte(breite, hoehe);
    p.fussX = r(0.35 * breite);
    p.fussY = r(hoehe / 2.0);
    return p;
}

Anfangspositionen Sawyer(const Konfig& /*k*/, int breite, int hoehe) {
    Anfangspositionen p = Mitte(breite, hoehe);
    p.fussY = r(hoehe / 5.0);
    return p;
}

Anfangspositionen Zylinder(const Konfig& /*k*/, int breite, int hoehe) {
    Anfangspositionen p = Mitte(breite, hoehe);
    p.fussY = r(hoehe / 3.0);
    return p;
}

} // namespace umbrix::anfang
