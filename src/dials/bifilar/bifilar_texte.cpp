/*
 * Looks up the texts of the bifilar dial and the ham aid by enumerator. Each Text value indexes a
 * German–English pair in a fixed table, and Wort picks one half by the language number.
 */
#include "dials/bifilar/bifilar_texte.h"

#include <array>
#include <cstddef>

namespace umbrix::bifilartext {

namespace {

// One text in both languages, as views of string literals that last for the whole program.
struct Paar {
    std::string_view de;
    std::string_view en;
};

// The entries must stay in the order of the Text enumerators, because Wort indexes by the
// enumerator's value; the 16 entries match the 16 enumerators.
constexpr std::array<Paar, 16> kTexte{{
    {"    Michnik's ", "    Michnik's "},
    {"Bifilare Sonnenuhr", "Bifilar Sundial"},
    {"Bifilare SU", "Bifilare SU"},
    {"Der erste Faden muss in einer Ebene parallel zur y-Achse liegen (yz-Ebene)!",
     "First thread must lie within yz-plane parallel to y-axis!"},
    {"Die Schatten beider Fäden\nsind parallel!\nBitte korrigieren!",
     "Both shadowcasting objects\nare parallel!\nPlease, correct it!"},
    {"Faden 1, Höhe =", "Thread 1, height ="},
    {"Schinkensonnenuhr", "Ham dial"},
    {"Ortszeit", "local time"},
    {" Wahre Ortszeit", " Local Apparent Time"},
    {"Durchmesser", "Diameter"},
    {"Streckungsfaktor [1.2 ...3.]) = ", "Stretch factor [1.2 ...3.]) = "},
    {"Position Aequinox [deg] = ", "Equinox position [deg] = "},
    {"<Alt> + linker Mausclick: Stundenpunkte löschen", "<Alt> + left mouse click: clear the hour points"},
    {"<Strg> + linker Mausclick: (max.8) Stundenpunkte markieren",
     "<Ctrl> + left mouse click: mark hour points (max. 8)"},
    {"<Shift> + linker Mausclick: markierte Stundenpunkte zeichnen",
     "<Shift> + left mouse click: draw the marked hour points"},
    {"Es sind schon 8 Stundenpunkte gespeichert!", "8 hour points are stored already!"},
}};

} // namespace

std::string_view Wort(Text t, int sprache) {
    const Paar& p = kTexte[static_cast<std::size_t>(t)];
    // Only language 2 gives English; every other number falls back to German.
    return sprache == 2 ? p.en : p.de;
}

} // namespace umbrix::bifilartext
