// Rows of a point list read back as numbers, for the physics tests of the quadrant family.
#pragma once

#include "dials/punktliste.h"

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace umbrix::test {

// One point-list row as numbers; an empty day or time field leaves `tag` or `zeit` unset, while an
// empty declination reads as 0.
struct Listenzeile {
    std::string familie;
    std::string beschriftung;
    std::optional<int> tag;
    double deklination = 0;
    std::optional<double> zeit;
    double x = 0;
    double y = 0;
};

inline std::vector<Listenzeile> Listenzeilen(const Punktliste& liste) {
    std::vector<Listenzeile> zeilen;
    std::istringstream ein(liste.Text());
    std::string zeile;
    // The first line is taken as the header and dropped unread.
    std::getline(ein, zeile);
    while (std::getline(ein, zeile)) {
        std::vector<std::string> f;
        std::stringstream s(zeile);
        std::string feld;
        while (std::getline(s, feld, ',')) {
            f.push_back(feld);
        }
        if (f.size() == 6) {
            f.emplace_back(); // a trailing empty field
        }
        // Rows with any other field count are skipped silently, e.g. a label holding a comma gives
        // eight fields.
        if (f.size() != 7) {
            continue;
        }
        Listenzeile z;
        z.familie = f[0];
        z.beschriftung = f[1];
        if (!f[2].empty()) {
            z.tag = std::stoi(f[2]);
        }
        // An empty field gives 0 here, so a missing declination looks like the equator.
        z.deklination = f[3].empty() ? 0 : std::stod(f[3]);
        if (!f[4].empty()) {
            z.zeit = std::stod(f[4]);
        }
        z.x = std::stod(f[5]);
        z.y = std::stod(f[6]);
        zeilen.push_back(z);
    }
    return zeilen;
}

} // namespace umbrix::test
