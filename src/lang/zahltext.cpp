#include "lang/zahltext.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace umbrix {

namespace {

std::string Auffuellen(std::string s, int w) {
    if (w > 0 && s.size() < static_cast<std::size_t>(w)) {
        s.insert(0, static_cast<std::size_t>(w) - s.size(), ' ');
    }
    return s;
}

} // namespace

std::string Str(double x, int w, int d) {
    if (std::isnan(x)) {
        return Auffuellen("Nan", w);
    }
    if (std::isinf(x)) {
        return Auffuellen(x > 0 ? "+Inf" : "-Inf", w);
    }
    if (d < 0) {
        d = 0;
    }
    if (d > 30) {
        d = 30;
    }
    // Every double has a finite decimal expansion of at most 1074 fraction digits: print it exactly,
    // then round the digit string half away from zero.
    static constexpr int kStellen = 1100;
    char puffer[kStellen + 340];
    std::snprintf(puffer, sizeof puffer, "%.*f", kStellen, std::fabs(x));
    std::string ziffern(puffer);
    const std::size_t punkt = ziffern.find('.');
    std::string ganz = ziffern.substr(0, punkt);
    std::string bruch = ziffern.substr(punkt + 1, static_cast<std::size_t>(d));
    const bool aufrunden = ziffern[punkt + 1 + static_cast<std::size_t>(d)] >= '5';

    std::string zahl = ganz + bruch; // all digits without the point
    if (aufrunden) {
        int i = static_cast<int>(zahl.size()) - 1;
        while (i >= 0 && zahl[static_cast<std::size_t>(i)] == '9') {
            zahl[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            zahl.insert(0, "1");
        } else {
            ++zahl[static_cast<std::size_t>(i)];
        }
    }
    const std::size_t ganzLaenge = zahl.size() - static_cast<std::size_t>(d);
    std::string text = zahl.substr(0, ganzLaenge);
    if (d > 0) {
        text += '.';
        text += zahl.substr(ganzLaenge);
    }
    const bool null = zahl.find_first_not_of('0') == std::string::npos;
    if (x < 0 && !null) {
        text.insert(0, "-");
    }
    return Auffuellen(text, w);
}

std::string Str(long long x, int w) {
    return Auffuellen(std::to_string(x), w);
}

} // namespace umbrix
