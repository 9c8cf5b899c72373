/*
 * Converts site angles between decimal degrees and the degree, minute and second fields of the
 * dialog, and gives the zone-meridian check with its question text.
 */
#include "config/ortseingabe.h"

#include "lang/ressourcen.h"

#include <cmath>

namespace umbrix {

GradMinSek Zerlegen(double wert) {
    GradMinSek g;
    g.negativ = wert < 0;
    const double betrag = std::fabs(wert);
    g.grad = static_cast<int>(betrag);
    const double minuten = (betrag - g.grad) * 60;
    g.minuten = static_cast<int>(minuten);
    g.sekunden = static_cast<int>(std::lround((minuten - g.minuten) * 60));
    // Rounding can reach 60 seconds: 10.99999 gives 10°, 59.9994 minutes → 59, then 0.9994 × 60
    // rounds to 60, which carries to 60 minutes and then to 11° 0' 0".
    if (g.sekunden >= 60) {
        g.sekunden -= 60;
        ++g.minuten;
    }
    if (g.minuten >= 60) {
        g.minuten -= 60;
        ++g.grad;
    }
    return g;
}

double Zusammensetzen(const GradMinSek& g, double grenze) {
    double betrag = g.grad + g.minuten / 60.0 + g.sekunden / 3600.0;
    if (betrag < 0.00001) {
        betrag = 0.000001;
    }
    if (betrag > grenze) {
        betrag = grenze;
    }
    return g.negativ ? -betrag : betrag;
}

bool WeitVomZonenmeridian(double laenge, double zonenmeridian) {
    return std::fabs(zonenmeridian - laenge) > 15;
}

std::string ZonenmeridianFrage(int sprache) {
    return Ressourcentext(314, sprache) + "\r\n" + Ressourcentext(315, sprache) + "\r\n" +
           Ressourcentext(316, sprache);
}

} // namespace umbrix
