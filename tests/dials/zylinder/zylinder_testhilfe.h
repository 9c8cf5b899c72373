// Helpers of the cylinder dial tests: a point list read back, the texts of a recorded drawing.
#pragma once

#include "plot/aufzeichnung.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace umbrix::test {

/// One row of a point list that has a declination and a time.
struct Punktzeile {
    std::string familie;
    std::string beschriftung;
    std::optional<int> tag;
    double deklination = 0;
    double zeit = 0;
    double x = 0;
    double y = 0;
};

/// The rows of `text` (header first) that have a declination and a time.
inline std::vector<Punktzeile> PunktzeilenLesen(const std::string& text) {
    std::vector<Punktzeile> zeilen;
    std::istringstream ein(text);
    std::string z;
    std::getline(ein, z); // header
    while (std::getline(ein, z)) {
        std::vector<std::string> f;
        std::istringstream feld(z);
        std::string s;
        while (std::getline(feld, s, ',')) {
            f.push_back(s);
        }
        if (f.size() == 7 && !f[3].empty() && !f[4].empty()) {
            Punktzeile p{
                f[0], f[1], std::nullopt, std::stod(f[3]), std::stod(f[4]), std::stod(f[5]), std::stod(f[6])};
            if (!f[2].empty()) {
                p.tag = std::stoi(f[2]);
            }
            zeilen.push_back(p);
        }
    }
    return zeilen;
}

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
