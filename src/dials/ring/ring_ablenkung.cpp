#include "dials/ring/ring_ablenkung.h"

#include <cmath>
#include <numbers>

namespace umbrix {

namespace {

constexpr double kGrad = std::numbers::pi / 180;

} // namespace

Ablenkung Seitenablenkung(double e, double h, double a, double D) {
    const double sh = std::sin(h * kGrad);
    const double ch = std::cos(h * kGrad);
    const double ce = std::cos(e * kGrad);
    const double sa = std::sin(a * kGrad);
    const double ca = std::cos(a * kGrad);
    const double r = D / 2;
    const double nenner = sh * sh + ch * ch * ce * ce;
    // The ray's length inside the ring, in radii (the second root of the ray-cylinder equation).
    const double k = nenner > 1e-300 ? 2 * (sh * ca + ch * sa * ce) / nenner : 0;
    Ablenkung ab;
    ab.seitlich = ch * r * k * std::sin(e * kGrad);
    ab.hoehe = ca - k * sh;
    const double waagrecht = r * (k * ch * ce - sa);
    const double lambda =
        std::abs(ab.hoehe) <= 0.9999999 ? std::asin(ab.hoehe) / kGrad : 90.0 * (ab.hoehe < 0 ? -1 : 1);
    ab.beta = waagrecht >= 0 ? 90 - a - lambda - 2 * h : lambda + 270 - a - 2 * h;
    return ab;
}

Ablenkungssuche Ablenkungswinkel(double z0, double h, double a, double D) {
    const auto z = [&](double e) { return Seitenablenkung(e, h, a, D).seitlich; };
    if (!std::isfinite(z0) || !std::isfinite(h) || !std::isfinite(a) || !std::isfinite(D)) {
        return {};
    }
    // Coarse steps, finer ones beyond 45 degrees where the offset grows fast.
    double e = 0;
    while (z(e) < z0 && e < 90) {
        e += e < 45 ? 0.25 : 0.01;
    }
    if (e > 90) {
        return {};
    }
    if (z(e) > z0) {
        while (z(e) > z0 && e >= 0.005) {
            e -= 0.005;
        }
        if (e < 0.02) {
            return {0, true};
        }
        if (z(e) < z0) {
            while (z(e) < z0 && e < 90) {
                e += 0.0001;
            }
            if (e >= 90) {
                return {};
            }
        }
    }
    return {Seitenablenkung(e, h, a, D).beta, true};
}

} // namespace umbrix
