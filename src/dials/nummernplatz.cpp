#include "dials/nummernplatz.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace umbrix {

namespace {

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

} // namespace umbrix
