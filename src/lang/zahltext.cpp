/*
 * Turns numbers into right-aligned texts with a point as decimal separator and reads whole texts
 * back with from_chars. Str for doubles does its own rounding on a printed digit string rather
 * than trusting printf's, so halves go away from zero on the exact binary value.
 */
#include "lang/zahltext.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace umbrix {

namespace {

// A width of zero or less, or a text already as wide, leaves the text unchanged.
std::string Auffuellen(std::string s, int w) {
    if (w > 0 && s.size() < static_cast<std::size_t>(w)) {
        s.insert(0, static_cast<std::size_t>(w) - s.size(), ' ');
    }
    return s;
}

std::string Ziffern(double x, int nachkomma) {
    // The 340 extra characters cover the 309 integer digits of the largest double plus the point,
    // on top of the requested fraction digits.
    std::string puffer(static_cast<std::size_t>(nachkomma) + 340, '\0');
    const int n = std::snprintf(puffer.data(), puffer.size(), "%.*f", nachkomma, x);
    puffer.resize(static_cast<std::size_t>(n));
    return puffer;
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
    // Print 20 digits more than needed; the digit after the last shown one then decides, unless the
    // extra digits read "5000..." (a possible exact tie, or a tail rounded up to one). Only then the
    // exact expansion (every double has one of at most 1074 fraction digits) is printed.
    const auto stellen = static_cast<std::size_t>(d);
    std::string ziffern = Ziffern(std::fabs(x), d + 20);
    std::size_t punkt = ziffern.find('.');
    if (ziffern.compare(punkt + 1 + stellen, 20, "50000000000000000000") == 0) {
        ziffern = Ziffern(std::fabs(x), 1100);
        punkt = ziffern.find('.');
    }
    std::string ganz = ziffern.substr(0, punkt);
    std::string bruch = ziffern.substr(punkt + 1, stellen);
    // The digit right after the last kept one decides. For example, 1.235 exactly with d = 2 has
    // '5' there, so it rounds up to 1.24.
    const bool aufrunden = ziffern[punkt + 1 + stellen] >= '5';

    std::string zahl = ganz + bruch; // all digits without the point
    if (aufrunden) {
        // The carry runs from the last digit leftward. For 9.99 with d = 1, zahl "99" becomes
        // "100", which reads 10.0 once the point is put back.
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
    // The sign comes from x but is dropped when every digit is zero, so -0.004 with d = 2 gives
    // 0.00.
    const bool null = zahl.find_first_not_of('0') == std::string::npos;
    if (x < 0 && !null) {
        text.insert(0, "-");
    }
    return Auffuellen(text, w);
}

std::string Str(long long x, int w) {
    return Auffuellen(std::to_string(x), w);
}

std::optional<double> ZahlLesen(std::string_view s) {
    double x = 0;
    const auto [p, e] = std::from_chars(s.data(), s.data() + s.size(), x);
    // from_chars must consume all of s, so trailing blanks or text fail. A leading '+' or blank is
    // not accepted, and an out-of-range value reports an error.
    if (s.empty() || e != std::errc() || p != s.data() + s.size() || !std::isfinite(x)) {
        return std::nullopt;
    }
    return x;
}

std::optional<int> GanzzahlLesen(std::string_view s, int von, int bis) {
    int x = 0;
    const auto [p, e] = std::from_chars(s.data(), s.data() + s.size(), x);
    if (s.empty() || e != std::errc() || p != s.data() + s.size() || x < von || x > bis) {
        return std::nullopt;
    }
    return x;
}

} // namespace umbrix
