#include "plot/druckseite.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace umbrix {

namespace {

// Offset in 0.1 mm of a printable area `mm` millimetres wide that the printer places `versatzPx` of
// its `px` pixels from the paper edge.
int VersatzZehntelmm(int mm, int versatzPx, int px) {
    return static_cast<int>(std::lround(static_cast<double>(mm) * versatzPx * 10.0 / px));
}

} // namespace

Drucklayout Druckbereich(const Druckermasse& eingabe) {
    Druckermasse m = eingabe;
    if (m.hochformat) {
        std::swap(m.breiteMm, m.hoeheMm);
        std::swap(m.breitePx, m.hoehePx);
        std::swap(m.versatzXPx, m.versatzYPx);
    }
    Drucklayout l;
    if (m.breitePx <= 0 || m.hoehePx <= 0) {
        return l;
    }
    const int a = VersatzZehntelmm(m.breiteMm, m.versatzXPx, m.breitePx);
    const int b = 2970 - 10 * m.breiteMm - a;
    const int c = VersatzZehntelmm(m.hoeheMm, m.versatzYPx, m.hoehePx);
    const int d = 2100 - 10 * m.hoeheMm - c;
    l.Druckbreite = std::min(2968 - 2 * std::max(a, b), 2820);
    l.Druckhoehe = std::min(2098 - 2 * std::max(c, d), 2000);
    l.DruckRandLinks = std::max(0, (2970 - l.Druckbreite) / 2 - a);
    l.DruckRandOben = std::max(0, (2100 - l.Druckhoehe) / 2 - c);
    return l;
}

} // namespace umbrix
