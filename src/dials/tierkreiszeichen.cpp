#include "dials/tierkreiszeichen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

namespace umbrix {

namespace {

struct Name {
    std::string_view de;
    std::string_view en;
};

constexpr std::array<Name, 12> kZeichen{{
    {"Widder", "Ram"},
    {"Stier", "Bull"},
    {"Zwilling", "Twins"},
    {"Krebs", "Crab"},
    {"L\u00f6we", "Lion"},
    {"Jungfrau", "Virgin"},
    {"Waage", "Balance"},
    {"Skorpion", "Scorpion"},
    {"Sch\u00fctze", "Archer"},
    {"Steinbock", "Goat"},
    {"Wassermann", "Water-Bearer"},
    {"Fische", "Fishes"},
}};

constexpr std::array<std::string_view, 12> kSymbole{"\u2648", "\u2649", "\u264a", "\u264b",
                                                    "\u264c", "\u264d", "\u264e", "\u264f",
                                                    "\u2650", "\u2651", "\u2652", "\u2653"};

using Strich = std::vector<Punkt>;

// Points of a circular arc around (mx, my) from angle `von` to `bis` (degrees, counter-clockwise
// for bis > von), one every 15 degrees at most.
Strich Bogen(double mx, double my, double r, double von, double bis) {
    const int n = std::max(2, static_cast<int>(std::ceil(std::abs(bis - von) / 15)));
    Strich s;
    for (int i = 0; i <= n; ++i) {
        const double w = (von + (bis - von) * i / n) * std::numbers::pi / 180;
        s.push_back({mx + r * std::cos(w), my + r * std::sin(w)});
    }
    return s;
}

Strich Kreis(double mx, double my, double r) {
    return Bogen(mx, my, r, 0, 360);
}

// `a` followed by the points of `b`.
Strich Dann(Strich a, const Strich& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::array<std::vector<Strich>, 12> Zeichen() {
    return {{
        // Aries: two horns curling out of one stem.
        {Dann(Bogen(0.3, 0.65, 0.2, 200, 0), {{0.5, 0.65}, {0.5, 0}}),
         Dann({{0.5, 0.65}}, Bogen(0.7, 0.65, 0.2, 180, -20))},
        // Taurus: a circle under an open arc.
        {Kreis(0.5, 0.3, 0.28), Bogen(0.5, 0.95, 0.37, 200, 340)},
        // Gemini: two pillars between two bars.
        {{{0.1, 0.9}, {0.9, 0.9}},
         {{0.1, 0.1}, {0.9, 0.1}},
         {{0.32, 0.9}, {0.32, 0.1}},
         {{0.68, 0.9}, {0.68, 0.1}}},
        // Cancer: two small circles with opposed tails.
        {Kreis(0.25, 0.65, 0.13), Bogen(0.55, 0.35, 0.5, 143, 50), Kreis(0.75, 0.35, 0.13),
         Bogen(0.45, 0.65, 0.5, -37, -130)},
        // Leo: a small circle, an arch and a hook.
        {Kreis(0.22, 0.3, 0.14),
         Dann(Bogen(0.5, 0.62, 0.25, 210, -10), {{0.72, 0.4}, {0.7, 0.12}, {0.85, 0.02}, {0.97, 0.12}})},
        // Virgo: an m whose last leg ends in a loop.
        {Dann(Dann({{0.08, 0}, {0.08, 0.72}}, Bogen(0.22, 0.72, 0.14, 180, 0)), {{0.36, 0}}),
         Dann(Dann({{0.36, 0.72}}, Bogen(0.5, 0.72, 0.14, 180, 0)),
              {{0.64, 0.2}, {0.95, 0.45}, {0.8, 0.55}, {0.72, 0.3}, {0.55, 0}})},
        // Libra: a bar, and above it a bar with an arch in the middle.
        {{{0.05, 0.12}, {0.95, 0.12}},
         Dann(Dann({{0.05, 0.38}, {0.3, 0.38}}, Bogen(0.5, 0.52, 0.24, 215, -35)), {{0.95, 0.38}})},
        // Scorpio: an m whose last leg ends in an arrow.
        {Dann(Dann({{0.08, 0}, {0.08, 0.72}}, Bogen(0.22, 0.72, 0.14, 180, 0)), {{0.36, 0}}),
         Dann(Dann({{0.36, 0.72}}, Bogen(0.5, 0.72, 0.14, 180, 0)), {{0.64, 0.12}, {0.95, 0.12}}),
         {{0.85, 0.24}, {0.95, 0.12}, {0.85, 0}}},
        // Sagittarius: an arrow with a crossbar.
        {{{0.08, 0.05}, {0.92, 0.89}},
         {{0.52, 0.89}, {0.92, 0.89}, {0.92, 0.49}},
         {{0.25, 0.6}, {0.6, 0.25}}},
        // Capricorn: a v running into a loop with a tail.
        {Dann({{0.02, 0.8}, {0.22, 0.15}, {0.42, 0.8}, {0.52, 0.35}}, Bogen(0.72, 0.32, 0.2, 170, -200)),
         {{0.55, 0.2}, {0.38, 0}}},
        // Aquarius: two waves.
        {{{0.05, 0.6}, {0.23, 0.8}, {0.41, 0.6}, {0.59, 0.8}, {0.77, 0.6}, {0.95, 0.8}},
         {{0.05, 0.2}, {0.23, 0.4}, {0.41, 0.2}, {0.59, 0.4}, {0.77, 0.2}, {0.95, 0.4}}},
        // Pisces: two arcs back to back, joined by a bar.
        {Bogen(-0.25, 0.5, 0.5, -60, 60), Bogen(1.25, 0.5, 0.5, 120, 240), {{0.1, 0.5}, {0.9, 0.5}}},
    }};
}

} // namespace

const std::vector<std::vector<Punkt>>& TierkreisStriche(int zeichen) {
    static const std::array<std::vector<Strich>, 12> zeichenliste = Zeichen();
    static const std::vector<Strich> keins;
    return zeichen >= 1 && zeichen <= 12 ? zeichenliste[static_cast<std::size_t>(zeichen - 1)] : keins;
}

std::string_view Tierkreisname(int zeichen, int sprache) {
    const Name& n = kZeichen[static_cast<std::size_t>((zeichen + 11) % 12)];
    return sprache == 2 ? n.en : n.de;
}

std::string_view Tierkreissymbol(int zeichen) {
    return kSymbole[static_cast<std::size_t>((zeichen + 11) % 12)];
}

} // namespace umbrix
