/*
 * Moves q onto the limit a and shifts p along the line through (c, b).
 */
#include "plot/nachfuehren.h"

#include <cmath>

namespace umbrix {

void Nachfuehren(double& p, double& q, double a, double b, double c) {
    if (std::fabs(q - b) <= 1e-5) {
        p = c;
    } else {
        p = c + (p - c) / (q - b) * (a - b);
    }
    q = a;
}

} // namespace umbrix
