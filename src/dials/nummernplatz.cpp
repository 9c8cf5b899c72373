/*
 * Merges or spreads hour numbers that would overlap. NummernZusammenlegen joins each number lying
 * near an already kept place of its own family into that place's text. NummernNebeneinander moves
 * a number lying near an earlier one of another family onto that number's line, just after its
 * text. Both test each axis on its own with a strict less-than against dx and dy.
 */
#include "dials/nummernplatz.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace umbrix {

namespace {

// Compares whole blank-separated words, so "1" is not found in "11 13".
bool Enthaelt(const std::string& texte, const std::string& text) {
    std::istringstream ein(texte);
    for (std::string t; ein >> t;) {
        if (t == text) {
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<Nummer> NummernZusammenlegen(const std::vector<Nummer>& nummern, double dx, double dy) {
    std::vector<Nummer> plaetze;
    for (const Nummer& n : nummern) {
        // Distance is measured to the first number that opened the place, not to numbers later
        // joined to it, so the place never moves.
        const auto platz = std::find_if(plaetze.begin(), plaetze.end(), [&](const Nummer& p) {
            return p.familie == n.familie && std::fabs(p.ort.x - n.ort.x) < dx &&
                   std::fabs(p.ort.y - n.ort.y) < dy;
        });
        if (platz == plaetze.end()) {
            plaetze.push_back(n);
        } else if (!Enthaelt(platz->text, n.text)) {
            platz->text += " " + n.text;
        }
    }
    return plaetze;
}

std::vector<Nummer> NummernNebeneinander(std::vector<Nummer> nummern, double dx, double dy, double vorschub) {
    for (std::size_t i = 1; i < nummern.size(); ++i) {
        Nummer& n = nummern[i];
        // Later matches overwrite the earlier move, and each test uses the position as moved so
        // far; for example, after "11" at x 100 with vorschub 5, the number goes to x 115.
        for (std::size_t j = 0; j < i; ++j) {
            const Nummer& m = nummern[j];
            if (m.familie != n.familie && std::fabs(m.ort.x - n.ort.x) < dx &&
                std::fabs(m.ort.y - n.ort.y) < dy) {
                n.ort = {m.ort.x + (static_cast<double>(m.text.size()) + 1) * vorschub, m.ort.y};
            }
        }
    }
    return nummern;
}

} // namespace umbrix
