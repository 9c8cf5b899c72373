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
    if (!std::isfinite(z0) || !std::isfinite(h) || !std::isfinite(a) || !std::isfinite(D)) {
        return {};
    }
    const auto f = [&](double e) { return Seitenablenkung(e, h, a, D).seitlich - z0; };
    if (z0 <= 0) {
        return {0, true};
    }
    // The offset grows with the turn; a turn of 90 degrees that still falls short finds nothing.
    double lo = 0;
    double flo = -z0;
    double hi = 90;
    double fhi = f(hi);
    if (!(fhi >= 0)) {
        return {};
    }
    // Regula falsi with the Illinois step, started near the small-turn solution: a few evaluations
    // instead of a march in small steps, to well below a ten-thousandth of a degree.
    int seite = 0;
    double e = 0;
    for (int i = 0; i < 100 && hi - lo > 1e-7; ++i) {
        e = (lo * fhi - hi * flo) / (fhi - flo);
        if (!(e > lo && e < hi)) {
            e = (lo + hi) / 2;
        }
        const double fe = f(e);
        if (fe == 0) {
            lo = hi = e;
            break;
        }
        if (fe < 0) {
            lo = e;
            flo = fe;
            if (seite == -1) {
                fhi /= 2;
            }
            seite = -1;
        } else {
            hi = e;
            fhi = fe;
            if (seite == 1) {
                flo /= 2;
            }
            seite = 1;
        }
        if (std::abs(fe) < 1e-9) {
            break;
        }
    }
    if (e < 0.02) {
        return {0, true};
    }
    return {Seitenablenkung(e, h, a, D).beta, true};
}

} // namespace umbrix
