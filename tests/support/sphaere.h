// Spherical astronomy the dial tests share: degrees to radians and the sun's altitude.
#pragma once

#include <cmath>
#include <numbers>

namespace umbrix::test {

inline constexpr double kRad = std::numbers::pi / 180;

/// The sun's altitude (degrees) at latitude `phi` with declination `delta` and hour angle
/// `stundenwinkel` (all degrees).
inline double Hoehe(double phi, double delta, double stundenwinkel) {
    const double p = phi * kRad, d = delta * kRad, h = stundenwinkel * kRad;
    return std::asin(std::sin(p) * std::sin(d) + std::cos(p) * std::cos(d) * std::cos(h)) / kRad;
}

} // namespace umbrix::test
