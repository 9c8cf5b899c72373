// Site coordinates as the site dialog shows and takes them: decimal degrees or degrees, minutes and
// seconds with a hemisphere.
#pragma once

#include <string>

namespace umbrix {

/// An angle split into whole degrees, minutes and seconds; `negativ` is the southern or eastern
/// hemisphere.
struct GradMinSek {
    int grad = 0;
    int minuten = 0;
    int sekunden = 0;
    bool negativ = false;
};

/// Splits `wert` (degrees): degrees the whole part of |wert|, minutes the whole part of the rest
/// times 60, seconds the rest of that times 60, rounded. A rounding to 60 seconds carries over.
GradMinSek Zerlegen(double wert);

/// Degrees from the three fields and the hemisphere, limited to +-`grenze`; a magnitude below 0.00001
/// becomes 0.000001 (with the hemisphere's sign), so that no site lies exactly on the equator or the
/// Greenwich meridian.
double Zusammensetzen(const GradMinSek& g, double grenze);

/// Whether the site lies more than 15 degrees of longitude from its zone meridian (west positive).
bool WeitVomZonenmeridian(double laenge, double zonenmeridian);

/// The question asked when the site lies more than 15 degrees from its zone meridian.
std::string ZonenmeridianFrage(int sprache);

} // namespace umbrix
