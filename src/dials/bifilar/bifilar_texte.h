// Texts of the bifilar dial and the ham construction aid in both languages.
#pragma once

#include <string_view>

namespace umbrix::bifilartext {

enum class Text {
    Titelvorsatz,   ///< "    Michnik's "
    Titel,          ///< "Bifilare Sonnenuhr"
    PlotTitel,      ///< "Bifilare SU" (plot file)
    Faden1Ebene,    ///< thread 1 must lie in a plane parallel to the y axis
    Parallel,       ///< the shadows of the two threads are parallel
    Faden1Hoehe,    ///< "Faden 1, Höhe ="
    Schinken,       ///< "Schinkensonnenuhr"
    Ortszeit,       ///< "Ortszeit"
    WahreOrtszeit,  ///< " Wahre Ortszeit"
    Durchmesser,    ///< "Durchmesser"
    Streckung,      ///< "Streckungsfaktor [1.2 ...3.]) = "
    Aequinox,       ///< "Position Aequinox [deg] = "
    HilfeLoeschen,  ///< "<Alt> + linker Mausclick: Stundenpunkte löschen"
    HilfeMarkieren, ///< "<Strg> + linker Mausclick: (max.8) Stundenpunkte markieren"
    HilfeZeichnen,  ///< "<Shift> + linker Mausclick: markierte Stundenpunkte zeichnen"
    AchtPunkte,     ///< "Es sind schon 8 Stundenpunkte gespeichert!"
};

/// The text in language `sprache` (1 German, 2 English).
std::string_view Wort(Text t, int sprache);

} // namespace umbrix::bifilartext
