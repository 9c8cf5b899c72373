// The polar-style cylinder dial: a round post of radius r carries a style parallel to the earth's
// axis whose nodus tip stands g out from the surface, on the radius that points towards the azimuth
// D. The tip's shadow falls on the curved surface; the sheet is that surface unrolled, with the foot
// O of the tip (the surface point straight behind it) as origin: x the arc length to the right for a
// viewer outside who faces the tip, y the depth below the tip.
#pragma once

#include "config/konfig.h"
#include "dials/zylinder/zylinder_linien.h"
#include "lang/rueckfragen.h"
#include "plot/zeichenflaeche.h"

#include <optional>

namespace umbrix {

/// The post and its tip, millimetres and degrees.
struct Polstabgeometrie {
    double radius = 250;   ///< r
    double zeiger = 51;    ///< g: tip to surface
    double abweichung = 0; ///< D: azimuth of the tip's radius, from south, west positive
    double sinD = 0;
    double cosD = 1;
    double reichweite = 0;          ///< θ: half angle (radians) of the part of the surface the tip can shade
    double polDeklination = -89.95; ///< the celestial pole on the tip's side
    Blattpunkt pol;                 ///< where the style meets the surface (0, 0 when it does not)
};
Polstabgeometrie PolstabgeometrieAus(const Konfig& k);

/// Where the ray of the sun (a unit vector) through the tip meets the post, on the unrolled surface
/// (mm); nothing when it misses the post or the sun stands within a degree of the zenith or nadir (its shadow
/// would fall far off the sheet).
std::optional<Blattpunkt> ZylinderSchatten(const Polstabgeometrie& g, const Sonnenrichtung& s);

/// The same for a sun of altitude `hoehe` and azimuth `azimut` (degrees).
std::optional<Blattpunkt> ZylinderSchatten(const Polstabgeometrie& g, double hoehe, double azimut);

/// The lines of the dial in millimetres (x, y as above) into `aus`; the mean-time lines of 21 June to
/// 21 December into `sommer`. `plot` picks the plot file's pens.
void PolstablinienVerfolgen(const Konfig& k, const Polstabgeometrie& g, bool plot, Zylinderausgabe& aus,
                            Zylinderausgabe& sommer);

/// Draws the polar-style cylinder dial of `k` on the screen image or a printer page, around the foot
/// point (`FussX`, `FussY`).
void PolstabuhrZeichnen(const Konfig& k, Zeichenflaeche& flaeche, Rueckfragen& rueckfragen);

} // namespace umbrix
