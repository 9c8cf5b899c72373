// Sine and cosine of an angle in degrees and the arc tangent, for the hot paths of the sun routines.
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
/// is then accurate to a unit in the last place. The series are evaluated in pairs of terms (Estrin)
/// and the quadrant is chosen without branches: several times faster than the C library's pair.
inline SinCos SinCosGrad(double x) {
    if (!(std::fabs(x) < 1e15)) {
        return {std::sin(x * kGrad), std::cos(x * kGrad)};
    }
    // Nearest whole quarter turn: adding and taking away 1.5 * 2^52 rounds to an integer.
    constexpr double kRunden = 6755399441055744.0;
    const double kq = (x * (1.0 / 90) + kRunden) - kRunden;
    const auto k = static_cast<long long>(kq);
    const double t = (x - kq * 90) * kGrad; // |t| <= pi/4 (plus a rounding); the product is exact
    const double y = t * t;
    const double y2 = y * y;
    const double y4 = y2 * y2;
    const double ps = ((-1.0 / 6 + y * (1.0 / 120)) + y2 * (-1.0 / 5040 + y * (1.0 / 362880))) +
                      y4 * ((-1.0 / 39916800 + y * (1.0 / 6227020800)) +
                            y2 * (-1.0 / 1307674368000 + y * (1.0 / 355687428096000)));
    const double pc = ((-0.5 + y * (1.0 / 24)) + y2 * (-1.0 / 720 + y * (1.0 / 40320))) +
                      y4 * (((-1.0 / 3628800 + y * (1.0 / 479001600)) +
                             y2 * (-1.0 / 87178291200 + y * (1.0 / 20922789888000))) +
                            y4 * (-1.0 / 6402373705728000));
    const double w[2] = {t + t * y * ps, 1 + y * pc};
    // Quarter turns 0..3 give (s, c), (c, -s), (-s, -c), (-c, s).
    constexpr double kVorzeichenSin[4] = {1, 1, -1, -1};
    constexpr double kVorzeichenCos[4] = {1, -1, -1, 1};
    const auto q = static_cast<unsigned>(k & 3);
    return {w[q & 1] * kVorzeichenSin[q], w[(q & 1) ^ 1] * kVorzeichenCos[q]};
}

/// Arc tangent of y/x in radians in the quadrant of (x, y), as std::atan2 for finite arguments and
/// accurate to a unit or two in the last place. The ratio of the smaller to the larger magnitude is
/// split at the nearest sixteenth c: atan r = atan c + atan((r - c)/(1 + r c)), the last by its
/// series up to the 11th power (the argument is at most 1/32).
inline double Arkustangens2(double y, double x) {
    static constexpr double kAtanSechzehntel[17] = {
        0x0.0p+0,
        0x1.ff55bb72cfdeap-5,
        0x1.fd5ba9aac2f6ep-4,
        0x1.7b97b4bce5b02p-3,
        0x1.f5b75f92c80ddp-3,
        0x1.362773707ebccp-2,
        0x1.6f61941e4def1p-2,
        0x1.a64eec3cc23fdp-2,
        0x1.dac670561bb4fp-2,
        0x1.0657e94db30d0p-1,
        0x1.1e00babdefeb4p-1,
        0x1.345f01cce37bbp-1,
        0x1.4978fa3269ee1p-1,
        0x1.5d58987169b18p-1,
        0x1.700a7c5784634p-1,
        0x1.819d0b7158a4dp-1,
        0x1.921fb54442d18p-1,
    };
    const double ay = std::fabs(y);
    const double ax = std::fabs(x);
    if (!(ay < 1e300 && ax < 1e300) || (ay == 0 && ax == 0)) {
        return std::atan2(y, x); // infinities, NaN, huge values and signed zeros as the library has them
    }
    const bool getauscht = ay > ax;
    const double zaehler = getauscht ? ax : ay;
    const double nenner = getauscht ? ay : ax;
    const double r = zaehler / nenner; // in [0, 1]
    const int i = static_cast<int>(r * 16 + 0.5);
    const double c = i * (1.0 / 16);
    const double d = (zaehler - c * nenner) / (nenner + c * zaehler);
    const double v = d * d;
    const double v2 = v * v;
    const double v4 = v2 * v2;
    double a = kAtanSechzehntel[i] +
               d * (((1 - v * (1.0 / 3)) + v2 * (1.0 / 5 - v * (1.0 / 7))) + v4 * (1.0 / 9 - v * (1.0 / 11)));
    constexpr double kHalbPi = 0x1.921fb54442d18p+0;
    constexpr double kPiD = 0x1.921fb54442d18p+1;
    if (getauscht) {
        a = kHalbPi - a;
    }
    if (x < 0) {
        a = kPiD - a;
    }
    return std::signbit(y) ? -a : a;
}

/// The angle in [-pi/2, pi/2] whose sine is `s` and whose cosine is `c` >= 0, for a pair that belongs
/// together (s² + c² = 1), without a division: the smaller of |s| and c is split at the nearest 32nd
/// b, sin(x - asin b) = v sqrt(1 - b²) - b w follows from the pair, and its arc sine is the series up
/// to the 11th power (it is at most 0.023); above 45 degrees the complement is taken.
inline double WinkelAusSinusKosinus(double s, double c) {
    struct Stuetze {
        double winkel;  // asin(i/32)
        double kosinus; // sqrt(1 - (i/32)²)
    };
    static constexpr Stuetze kStuetzen[24] = {
        {0x0.0p+0, 0x1.0000000000000p+0},
        {0x1.000aabde0b9c8p-5, 0x1.ffbffbff7fec0p-1},
        {0x1.002abde953619p-4, 0x1.feffbfdfebf1fp-1},
        {0x1.809092913e52ep-4, 0x1.fdbeba917c3f5p-1},
        {0x1.00abe0c129e1ep-3, 0x1.fbfbf7ebc755fp-1},
        {0x1.41510cb011423p-3, 0x1.f9b61d0237250p-1},
        {0x1.82494ed0e78fcp-3, 0x1.f6eb62d27730dp-1},
        {0x1.c3a6f13aae84bp-3, 0x1.f3998f1b1886cp-1},
        {0x1.02be9ce0b87cdp-2, 0x1.efbdeb14f4edap-1},
        {0x1.23f0523c5dc2bp-2, 0x1.eb5537b1434dap-1},
        {0x1.457393b90e2aap-2, 0x1.e65b9edeba38ep-1},
        {0x1.675441329986ep-2, 0x1.e0cca12e97895p-1},
        {0x1.899f4edc962d3p-2, 0x1.daa2fefaae1d8p-1},
        {0x1.ac62fec0b2a92p-2, 0x1.d3d89be176072p-1},
        {0x1.cfaf27460fe9fp-2, 0x1.cc665b0328622p-1},
        {0x1.f3958aecddef4p-2, 0x1.c443f1d4d22afp-1},
        {0x1.0c152382d7366p-1, 0x1.bb67ae8584caap-1},
        {0x1.1ec230c714a96p-1, 0x1.b1c62db2564fep-1},
        {0x1.31df40fbd31cdp-1, 0x1.a751f9447b724p-1},
        {0x1.457bf318fe517p-1, 0x1.9bfb076d236ebp-1},
        {0x1.59aad71ced00fp-1, 0x1.8fae0c15ad38ap-1},
        {0x1.6e825383cc40bp-1, 0x1.8253878ae2e09p-1},
        {0x1.841deb5114bb4p-1, 0x1.73ce704fb7b23p-1},
        {0x1.9aa01babef75ep-1, 0x1.63fa3f3c02962p-1},
    };
    const double as = std::fabs(s);
    if (!(as <= 1 && c >= 0 && c <= 1)) {
        return std::atan2(s, c); // outside the domain (or NaN): as the library has it
    }
    const bool komplement = as > c;
    const double v = komplement ? c : as; // at most sqrt(1/2)
    const double w = komplement ? as : c;
    const int i = static_cast<int>(v * 32 + 0.5);
    const double b = i * (1.0 / 32);
    const double e = v * kStuetzen[i].kosinus - b * w;
    const double q = e * e;
    const double q2 = q * q;
    const double q4 = q2 * q2;
    double x = kStuetzen[i].winkel + e * (((1 + q * (1.0 / 6)) + q2 * (3.0 / 40 + q * (5.0 / 112))) +
                                          q4 * (35.0 / 1152 + q * (63.0 / 2816)));
    if (komplement) {
        x = 0x1.921fb54442d18p+0 - x;
    }
    return std::signbit(s) ? -x : x;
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
