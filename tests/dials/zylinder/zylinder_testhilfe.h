// Helpers of the cylinder dial tests: the texts of a recorded drawing.
#pragma once

#include "plot/aufzeichnung.h"

#include <algorithm>
#include <string>
#include <vector>

namespace umbrix::test {

/// Every text the drawing wrote, turned or not.
inline std::vector<std::string> Texte(const Aufzeichnung& a) {
    std::vector<std::string> t;
    for (const Grundelement& e : a.Elemente()) {
        if (e.form == Grundform::Text || e.form == Grundform::TextGedreht) {
            t.emplace_back(e.text);
        }
    }
    return t;
}

/// Whether one of `texte` contains `s`.
inline bool Enthaelt(const std::vector<std::string>& texte, const std::string& s) {
    return std::any_of(texte.begin(), texte.end(),
                       [&](const std::string& t) { return t.find(s) != std::string::npos; });
}

} // namespace umbrix::test
