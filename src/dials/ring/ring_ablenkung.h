// The sideways deviation of the ring dial's light ray: when the date row of the strip does not lie in
// the hole's row, the ring must be turned out of the sun's vertical plane until the spot reaches that
// row, and the spot then moves along the ring as well.
#pragma once

namespace umbrix {

struct Ablenkung {
    double beta = 0;     ///< shift of the spot against the undeviated ray, central angle in degrees
    double hoehe = 0;    ///< the spot's height above the ring's centre divided by the radius
    double seitlich = 0; ///< the spot's offset across the ring width, millimetres
};

/// The spot of a ray at altitude `h` whose azimuth leaves the ring plane by `e` (degrees), entering
/// the hole `a` degrees from the suspension point of a ring of inner diameter `D` millimetres.
Ablenkung Seitenablenkung(double e, double h, double a, double D);

struct Ablenkungssuche {
    double beta = 0; ///< degrees; 0 when not found
    bool gefunden = false;
};

/// The spot shift for the turn at which the sideways offset reaches `z0` millimetres (altitude `h`,
/// hole angle `a`, diameter `D`), found to well below 0.0001 degrees of turn; a turn below 0.02 degrees
/// counts as none (shift 0); not found when no turn up to 90 degrees reaches it.
Ablenkungssuche Ablenkungswinkel(double z0, double h, double a, double D);

} // namespace umbrix
