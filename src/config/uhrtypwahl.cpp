#include "config/uhrtypwahl.h"

#include "astro/zeitbasis.h"

#include <algorithm>
#include <cmath>

namespace umbrix {

namespace {

// tan of the summer noon altitude (sub-kind 2), or the sum of the tangents of both solstices' noon
// altitudes (sub-kind 1): the diameter less 15 mm per millimetre of gnomon.
double Habermelfaktor(int unterart, double breite, double schiefe) {
    const double b = std::isfinite(breite) ? std::fabs(breite) : 0;
    const double e = std::isfinite(schiefe) ? std::fabs(schiefe) : 0;
    const double sommer = TanGrad(std::clamp(90 - b + e, 1.0, 89.0));
    if (unterart == 2) {
        return 2 * sommer;
    }
    return sommer + TanGrad(std::clamp(90 - b - e, 0.1, 89.0));
}

} // namespace

double HabermelZeigerAusDurchmesser(double d, int unterart, double breite, double schiefe) {
    return (d - 15) / Habermelfaktor(unterart, breite, schiefe);
}

double HabermelDurchmesserAusZeiger(double zeiger, int unterart, double breite, double schiefe) {
    return zeiger * Habermelfaktor(unterart, breite, schiefe) + 15;
}

Zeigerbereich HabermelZeigerbereich(int unterart, double breite, double schiefe) {
    return {std::floor(HabermelZeigerAusDurchmesser(30, unterart, breite, schiefe) * 10) / 10,
            std::ceil(HabermelZeigerAusDurchmesser(200, unterart, breite, schiefe) * 10) / 10};
}

} // namespace umbrix
