// The texts of the controls whose tags the language switch treats specially: radio groups, combo and
// list boxes, group boxes, memos, the parameter page control and the captions of the calculation and
// table windows. Every other control takes the resource text of its tag.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace umbrix {

struct Gruppentexte {
    /// The caption; nothing when it stays as the resource text of the tag made it.
    std::optional<std::string> titel;
    std::vector<std::string> eintraege;
};

/// Items and caption of a radio group with tag `tag` in language `sprache`; `experte` selects the
/// expert items of tags 554 and 562. Nothing for a tag without special texts.
std::optional<Gruppentexte> RadiogruppenTexte(int tag, int sprache, bool experte);

struct Listentexte {
    std::vector<std::string> eintraege;
    /// The item to select; nothing keeps the selection the window takes from the record.
    std::optional<int> auswahl;
};

/// Items of a combo box with tag `tag`; `zonenzeit` decides the selection of tag 65 (1 with zone time,
/// else 0). Nothing for a tag without special texts.
std::optional<Listentexte> KombiboxTexte(int tag, int sprache, bool zonenzeit);

/// Items of a list box with tag `tag`. Nothing for other tags, and for 798 and 799, which show the
/// monthly table and the information lines of the table window and are filled by that window.
std::optional<Listentexte> ListboxTexte(int tag, int sprache);

/// Caption of a group box: rows 202..204 of the text table for those tags, else the resource text of
/// the tag.
std::string GruppenrahmenText(int tag, int sprache);

/// Lines of a memo with tag `tag`; tag 610 names the year `jahr`. Nothing for other tags, and for tag
/// 20, which shows the shared information list and is filled by its window.
std::optional<std::vector<std::string>> MemoTexte(int tag, int sprache, int jahr);

/// Title of page `seite` (from 0) of the page control with tag `tag`: the parameter pages (620) take
/// rows 31 + `seite` of the title table. Nothing for other tags.
std::optional<std::string> RegisterseitenTitel(int tag, int seite, int sprache);

/// Caption of the calculation window in mode `modus` (1 rise and set, 2 sun position, 4 zone time for
/// an azimuth, 8 equation of time and declination): its main menu caption without "&" and ":".
/// Empty for another mode.
std::string RechenfensterTitel(int modus, int sprache);

/// Caption of the table window in mode `modus` (1 rise-set table, 8 yearly table of kind
/// `tabellenart` 0..3, 16 equation-of-time graph and 32 sun-path diagram of `jahr`, rectangular for
/// `tabellenart` 0 and polar otherwise), without "&". Empty for another mode.
std::string TabellenfensterTitel(int modus, int tabellenart, int jahr, int sprache);

/// Caption of a window with tag `tag`: 800 the calculation window and 900 the table window by their
/// modes (falling back to the general rule for a mode they do not know), any other tag the resource
/// text of the tag without "&" and ":".
std::string FensterTitel(int tag, int sprache, int modus, int tabellenart, int jahr);

} // namespace umbrix
