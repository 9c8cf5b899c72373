/*
 * Turns sign numbers into the legend's dates and boundary lookups, and draws the legend.
 * Tierkreisbeginn reads the start date from a table ordered from Aries. Grenzzeichen maps the
 * seven declination boundaries of the date lines to the signs beginning on them. Tierkreislegende
 * draws one row per sign in the range Legendenmass allows, setting the symbol font, the name font
 * and a smaller date font anew in each row.
 */
#include "dials/quadrant/tierkreislegende.h"

#include "dials/tierkreiszeichen.h"
#include "lang/monate.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace umbrix {

namespace {

// Day and month on which the sun enters each sign, Aries first.
constexpr std::array<std::array<int, 2>, 12> kBeginn{{{21, 3},
                                                      {20, 4},
                                                      {21, 5},
                                                      {21, 6},
                                                      {22, 7},
                                                      {23, 8},
                                                      {22, 9},
                                                      {23, 10},
                                                      {22, 11},
                                                      {22, 12},
                                                      {20, 1},
                                                      {19, 2}}};

} // namespace

std::string Tierkreisbeginn(int zeichen, int sprache) {
    // Sign 1 becomes index 0 and 12 becomes 11; sign 4 reads {21, 6} and gives "21." followed by
    // June's abbreviation.
    const auto& b = kBeginn[static_cast<std::size_t>((zeichen + 11) % 12)];
    return std::to_string(b[0]) + "." + std::string(Monatskuerzel(b[1], sprache));
}

std::vector<int> Grenzzeichen(int i) {
    // Row 0 is unused and a 0 entry means no second sign: boundary 2 gives signs 11 and 9,
    // boundary 7 only sign 4.
    static constexpr std::array<std::array<int, 2>, 8> kZeichen{
        {{0, 0}, {10, 0}, {11, 9}, {12, 8}, {1, 7}, {2, 6}, {3, 5}, {4, 0}}};
    std::vector<int> z;
    if (i < 1 || i > 7) {
        return z;
    }
    for (const int n : kZeichen[static_cast<std::size_t>(i)]) {
        if (n > 0) {
            z.push_back(n);
        }
    }
    return z;
}

void Tierkreislegende(const Konfig& k, Zeichenflaeche& f, Punkt oben, double hoehe, Legendenmass mass) {
    const Farbe farbe = k.Stiftfarben[4];
    const double schritt = hoehe * mass.zeilenabstand;
    for (int i = std::max(1, mass.erstes); i <= std::min(12, mass.letztes); ++i) {
        const int zeile = i - std::max(1, mass.erstes) + 1;
        // Rows restart at 1 for the first drawn sign; with hoehe 10 and spacing 1.15, row 1's
        // symbol y is oben.y + 14.95 and its date y oben.y + 23, each text placed one of its font
        // heights above.
        const double ySymbol = oben.y + schritt * (2 * zeile - 0.7);
        const double yDatum = oben.y + schritt * 2 * zeile;
        // The symbol font of old systems is a face with the Unicode signs here.
        f.SetzeSchrift({"Wingdings", hoehe, kSchriftNormal, farbe});
        f.Text({oben.x, ySymbol - hoehe}, Tierkreissymbol(i));
        f.SetzeSchrift({"Arial", hoehe, kSchriftNormal, farbe});
        const double x = oben.x + mass.namensabstand * hoehe;
        f.Text({x, ySymbol - hoehe}, "= " + std::string(Tierkreisname(i, k.Sprache)));
        // The date a little smaller, so that it does not run into the next row's name.
        f.SetzeSchrift({"Arial", 0.85 * hoehe, kSchriftNormal, farbe});
        f.Text({x, yDatum - 0.85 * hoehe}, "  (" + Tierkreisbeginn(i, k.Sprache) + " -)");
    }
}

} // namespace umbrix
