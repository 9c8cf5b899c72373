// The notice of the dials that are not constructed near the equator (Sawyer and Peaucellier).
#pragma once

#include <string_view>

namespace umbrix {

/// Why the dial is not drawn at a latitude within ±29 degrees: English for `sprache` 2, else German.
constexpr std::string_view AequatornaeheText(int sprache) {
    return sprache == 2 ? "No constructions for latitudes in between -29 deg < latitude < + 29 deg "
                        : "Berechnungen erfolgen nur für Breiten > +29 Grad oder Breiten < -29 Grad";
}

} // namespace umbrix
