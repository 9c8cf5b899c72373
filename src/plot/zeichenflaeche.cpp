/*
 * Shared helpers built on the virtual primitives Linie and TextAufGrundlinie, so a surface needs
 * to supply only those.
 */
#include "plot/zeichenflaeche.h"

namespace umbrix {

void Zeichenflaeche::LineTo(double x, double y) {
    const Punkt ziel{x, y};
    Linie(position_, ziel);
    position_ = ziel;
}

void Zeichenflaeche::Polylinie(std::span<const Punkt> punkte) {
    for (std::size_t i = 1; i < punkte.size(); ++i) {
        Linie(punkte[i - 1], punkte[i]);
    }
}

void Zeichenflaeche::TextGedreht(Punkt p, std::string_view text, int gewicht, double hoehe, double winkel) {
    if (text.empty()) {
        return;
    }
    // The whole font is saved and put back after drawing, so the weight and height given here
    // never reach later Text calls.
    const Schrift gemerkt = schrift_;
    schrift_.gewicht = gewicht;
    schrift_.hoehe = hoehe;
    TextAufGrundlinie(p, text, winkel);
    schrift_ = gemerkt;
}

void WaagrechteLinie(Zeichenflaeche& f, double x1, double y, double x2) {
    f.Linie({x1, y}, {x2, y});
}

} // namespace umbrix
