#include "plot/hpgl.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace umbrix {

std::string HpglZahl(double x) {
    if (std::isnan(x)) {
        x = 0; // a lost coordinate must not break the stream
    }
    x = std::fmax(-2.17e8, std::fmin(2.17e8, x));
    const double r = std::nearbyint(x); // the default rounding mode: ties to even
    // |r| <= 2.17e8 is an exact integer; to_chars is many times faster than printf's "%.0f".
    char puffer[24];
    const auto ergebnis = std::to_chars(puffer, puffer + sizeof puffer, static_cast<long long>(r));
    return std::string(puffer, ergebnis.ptr);
}

std::string Umlautfrei(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) == 0xC3 && i + 1 < text.size()) {
            const char* ersatz = nullptr;
            switch (static_cast<unsigned char>(text[i + 1])) {
            case 0x84:
                ersatz = "Ae";
                break;
            case 0x96:
                ersatz = "Oe";
                break;
            case 0x9C:
                ersatz = "Ue";
                break;
            case 0xA4:
                ersatz = "ae";
                break;
            case 0xB6:
                ersatz = "oe";
                break;
            case 0xBC:
                ersatz = "ue";
                break;
            case 0x9F:
                ersatz = "ss";
                break;
            default:
                break;
            }
            if (ersatz) {
                s += ersatz;
                ++i;
                continue;
            }
        }
        s += text[i];
    }
    return s;
}

void HpglStrom::Schreiben(std::string_view text) {
    if (!text.empty()) {
        aus_ << text;
    }
}

void HpglStrom::Kopf() {
    const std::string w = std::to_string(static_cast<long>(kPlotfensterBreite) * faktor_);
    const std::string h = std::to_string(static_cast<long>(kPlotfensterHoehe) * faktor_);
    Schreiben("IN;VS 1;PA;IW 0 0 " + w + " " + h + ";PU 0 0;EA " + w + " " + h + ";");
    Schreiben(";SP 4;PU 0 0;");
}

Plotpunkt BildNachPlotter(double x, double y, double breite, double hoehe) {
    // Nearest integer, ties to even like every rounding of plotter coordinates; a point far off the
    // image (or not a number) is held within the plotter's number range before it becomes an integer.
    const auto ganz = [](double v) {
        return static_cast<long>(std::nearbyint(std::isnan(v) ? 0 : std::clamp(v, -2.17e8, 2.17e8)));
    };
    return {ganz(kPlotfensterBreite / breite * x), ganz(11040 - kPlotfensterHoehe / hoehe * y)};
}

} // namespace umbrix
