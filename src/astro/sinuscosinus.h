// Sine and cosine of an angle in degrees, for the hot paths of the sun routines.
#pragma once

#include "astro/zeitbasis.h"

#include <cmath>

namespace umbrix {

struct SinCos {
    double sin;
    double cos;
};

/// Sine and cosine of x degrees. The angle is reduced by whole quarter turns in degrees, which is
/// exact, so right angles give exact zeros; a Taylor series of degree 17/18 on at most 45 degrees
/// is then accurate to a unit in the last place. Several times faster than the C library's pair.
inline SinCos SinCosGrad(double x) {
    if (!(std::fabs(x) < 1e15)) {
        return {std::sin(x * kGrad), std::cos(x * kGrad)};
    }
    const double q = x * (1.0 / 90); // only picks the quarter turn; the reduction below is exact
    const auto k = static_cast<long long>(q >= 0 ? q + 0.5 : q - 0.5);
    const double t = (x - static_cast<double>(k) * 90) * kGrad; // |t| <= pi/4 (plus a rounding)
    const double t2 = t * t;
    const double s =
        t + t * t2 *
                (-1.0 / 6 +
                 t2 * (1.0 / 120 +
                       t2 * (-1.0 / 5040 +
                             t2 * (1.0 / 362880 +
                                   t2 * (-1.0 / 39916800 +
                                         t2 * (1.0 / 6227020800 + t2 * (-1.0 / 1307674368000 +
                                                                        t2 * (1.0 / 355687428096000))))))));
    const double c =
        1 + t2 * (-0.5 +
                  t2 * (1.0 / 24 + t2 * (-1.0 / 720 +
                                         t2 * (1.0 / 40320 +
                                               t2 * (-1.0 / 3628800 +
                                                     t2 * (1.0 / 479001600 +
                                                           t2 * (-1.0 / 87178291200 +
                                                                 t2 * (1.0 / 20922789888000 +
                                                                       t2 * (-1.0 / 6402373705728000)))))))));
    switch (k & 3) {
    case 0:
        return {s, c};
    case 1:
        return {c, -s};
    case 2:
        return {-s, -c};
    default:
        return {-c, s};
    }
}

/// Sine and cosine of the sum of the angles of a and b.
inline SinCos Summe(const SinCos& a, const SinCos& b) {
    return {a.sin * b.cos + a.cos * b.sin, a.cos * b.cos - a.sin * b.sin};
}

/// Largest angle in radians for SinCosKlein.
inline constexpr double kKleinerWinkel = 0.2;

/// Sine and cosine of a small angle x in radians, |x| <= kKleinerWinkel: the series, exact to the last
/// place there, without any reduction; for turning an angle whose sine and cosine are known on by a
/// little (Summe). The terms are grouped in pairs (Estrin), so that they are computed side by side.
[[gnu::always_inline]] inline SinCos SinCosKlein(double x) {
    const double y = x * x;
    const double y2 = y * y;
    const double y4 = y2 * y2;
    const double s = ((1 - y * (1.0 / 6)) + y2 * (1.0 / 120 - y * (1.0 / 5040))) +
                     y4 * (1.0 / 362880 - y * (1.0 / 39916800));
    const double c = ((1 - y * 0.5) + y2 * (1.0 / 24 - y * (1.0 / 720))) +
                     y4 * ((1.0 / 40320 - y * (1.0 / 3628800)) + y2 * (1.0 / 479001600));
    return {x * s, c};
}

} // namespace umbrix
