// The numbered text tables: window titles, item texts and headings, the labels of the polar-style
// data block, the drawing window's explanations, the colour legends and the main menu captions.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace umbrix {

/// Row `zeile` (1..48) of the title table in language `sprache`; empty for a row without entry.
std::string_view Titeltabelle(int zeile, int sprache);

/// Row `zeile` (0..234) of the text table; empty for a row without entry.
std::string_view Texttabelle(int zeile, int sprache);

/// Rows `erste` .. `letzte` of the text table in order; empty when `letzte` < `erste`.
std::vector<std::string_view> Textzeilen(int erste, int letzte, int sprache);

/// Row `zeile` (0..199) of the texts of the sun calculation window and the sun tables.
std::string_view Tabellentext(int zeile, int sprache);

/// Row `zeile` (0..26) of the dial data texts: labels of the polar-style data block and, in rows
/// 11..22, the zodiac sign names from the Ram to the Fishes.
std::string_view Uhrdatentexte(int zeile, int sprache);

/// Row `zeile` (0..16) of the explanation lines of the drawing window.
std::string_view Erklaerungstexte(int zeile, int sprache);

struct Farblegendenzeile {
    std::string_view stift; ///< pen label, " 1" .. "12"
    std::string_view deutsch;
    std::string_view englisch;
};

/// Row `zeile` (0..96) of the colour legend table. Row 0 is the heading "Farben für "; the twelve
/// pens of a dial kind are the rows after its start row `FarbLegendenStart`.
Farblegendenzeile Farblegende(int zeile);

/// Text of a colour legend row in language `sprache`.
std::string_view Farblegendentext(int zeile, int sprache);

inline constexpr std::size_t kMenuetexteAnzahl = 45;

/// The main menu captions in the order of the menu walk (each top-level menu, then its items, each
/// followed by its own sub-items), in language `sprache`.
std::array<std::string_view, kMenuetexteAnzahl> Menuetexte(int sprache);

} // namespace umbrix
