/*
 * Supplies the texts of window controls by the control's tag. Constant tables map a tag to
 * inclusive row ranges in the string resource, the text table or the title table. Suchen finds a
 * group, and Eintraege expands its ranges into items through Anhaengen and Text. The public
 * functions add the special cases of single tags. Unknown tags give nullopt, or fall back to the
 * resource numbered by the tag.
 */
#include "lang/steuertexte.h"

#include "lang/ressourcen.h"
#include "lang/sprache.h"
#include "lang/texttabellen.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace umbrix {

namespace {

// Keine adds nothing and leaves a caption unchanged, whereas Leer yields one empty string.
enum class Quelle : std::uint8_t {
    Keine,      ///< nothing (no items; for a caption: leave it unchanged)
    Ressource,  ///< string resource numbers
    Textzeile,  ///< rows of the text table
    Titelzeile, ///< rows of the title table
    Leer,       ///< the empty text
    ZweiBlanks, ///< the text of two blanks
};

struct Bereich {
    Quelle quelle = Quelle::Keine;
    int von = 0;
    int bis = 0;
};

// The helpers build ranges: R for resource numbers, Z for text-table rows and T for a title row.
// `von` and `bis` are both included, and the one-argument forms name a single row.
constexpr Bereich R(int von, int bis) {
    return {Quelle::Ressource, von, bis};
}
constexpr Bereich R(int n) {
    return R(n, n);
}
constexpr Bereich Z(int von, int bis) {
    return {Quelle::Textzeile, von, bis};
}
constexpr Bereich Z(int n) {
    return Z(n, n);
}
constexpr Bereich T(int n) {
    return {Quelle::Titelzeile, n, n};
}
constexpr Bereich kLeer{Quelle::Leer, 0, 0};
constexpr Bereich kZweiBlanks{Quelle::ZweiBlanks, 0, 0};
// A default-built Bereich has the source Keine, so a group without a caption leaves the control's
// caption as it is.
constexpr Bereich kUnveraendert{};

struct Gruppe {
    int tag;
    Bereich eintraege;
    Bereich titel = kUnveraendert;
    Bereich weitere = {}; ///< items that follow the first range
    Bereich experte = {}; ///< items that replace the first range in expert mode
};

// Radio groups: items, caption, further items, expert items.
constexpr Gruppe kRadiogruppen[] = {
    {50, Z(34, 36), R(812)},
    {51, Z(0, 1), kLeer},
    {52, Z(2, 3), kLeer},
    {53, R(183, 196)},
    {54, Z(114, 116), Z(37), Z(201)},
    {55, Z(109, 110)},
    {56, Z(199, 200), kLeer},
    {57, R(340, 342), R(339)},
    {58, R(160, 162), R(163)},
    {59, R(148, 149)},
    {107, Z(39, 41)},
    {357, R(357, 358), kLeer},
    {400, R(328, 330), kLeer},
    {401, R(328, 330), R(331)},
    {497, R(497, 499), kLeer},
    {502, R(524, 527), kUnveraendert, kZweiBlanks},
    {516, Z(19, 21)},
    {536, R(513, 514)},
    {537, R(513, 514), R(512)},
    {552, R(498, 499), R(553)},
    {553, Z(16, 18)},
    {554, Z(27, 28), kUnveraendert, {}, Z(207, 208)},
    {555, Z(4, 5), R(553)},
    {562, Z(25, 26), kUnveraendert, {}, Z(205, 206)},
    {566, R(151, 152)},
    {567, R(151, 153)},
    {573, R(355, 356), R(501)},
    {574, Z(29, 30)},
    {576, R(210, 213)},
    {583, Z(220, 221)},
    {600, R(630, 633), kLeer},
    {603, Z(22, 24), T(32)},
    {604, Z(22, 24), kLeer},
    {605, R(350, 352), R(353)},
    {712, Z(212), Z(211)},
    {713, Z(111, 113)},
    {730, Z(229, 231)},
    {754, R(755, 757)},
    {758, R(759, 761)},
    {812, Z(34, 36)},
    {820, R(821, 822)},
    {823, R(824, 825)},
};

// Combo boxes and list boxes use only the item range. For example, tag 59 gets the seven resources
// 73..79.
constexpr Gruppe kKombiboxen[] = {
    {56, R(56, 58)}, {57, R(56, 58)},   {58, R(591, 593)}, {59, R(73, 79)},
    {60, R(46, 48)}, {65, R(513, 514)}, {86, R(86, 87)},
};

constexpr Gruppe kListboxen[] = {
    {56, R(56, 58)},
};

// The search is linear and returns the first group whose tag matches; it returns null for any
// other tag.
const Gruppe* Suchen(std::span<const Gruppe> tabelle, int tag) {
    const auto it =
        std::find_if(tabelle.begin(), tabelle.end(), [tag](const Gruppe& g) { return g.tag == tag; });
    return it == tabelle.end() ? nullptr : &*it;
}

// Only resource numbers get the language offset added, because the text and title tables take the
// language directly.
std::string Text(Quelle quelle, int n, int sprache) {
    switch (quelle) {
    case Quelle::Ressource:
        return std::string(Ressource(n + Textversatz(sprache)));
    case Quelle::Textzeile:
        return std::string(Texttabelle(n, sprache));
    case Quelle::Titelzeile:
        return std::string(Titeltabelle(n, sprache));
    case Quelle::ZweiBlanks:
        return "  ";
    case Quelle::Leer:
    case Quelle::Keine:
        break;
    }
    return {};
}

void Anhaengen(std::vector<std::string>& aus, Bereich b, int sprache) {
    if (b.quelle == Quelle::Keine) {
        return;
    }
    // The range is inclusive, so von = bis gives one item and von > bis gives none.
    for (int n = b.von; n <= b.bis; ++n) {
        aus.push_back(Text(b.quelle, n, sprache));
    }
}

std::vector<std::string> Eintraege(const Gruppe& g, int sprache, bool experte) {
    std::vector<std::string> aus;
    // The expert range replaces the main items only in expert mode, and only where it is set; the
    // further items are appended in every case. For example, tag 554 in expert mode gets text rows
    // 207 and 208.
    Anhaengen(aus, experte && g.experte.quelle != Quelle::Keine ? g.experte : g.eintraege, sprache);
    Anhaengen(aus, g.weitere, sprache);
    return aus;
}

// Strips accelerator marks and, when asked, colons from a caption.
std::string OhneZeichen(std::string text, bool auchDoppelpunkt) {
    std::erase(text, '&');
    if (auchDoppelpunkt) {
        std::erase(text, ':');
    }
    return text;
}

// Rows of the main menu captions that name the modes 1, 2, 4 and 8 of the calculation window.
constexpr int kMenueSonnenaufgang = 23;

} // namespace

std::optional<Gruppentexte> RadiogruppenTexte(int tag, int sprache, bool experte) {
    const Gruppe* g = Suchen(kRadiogruppen, tag);
    if (g == nullptr) {
        return std::nullopt;
    }
    Gruppentexte t;
    t.eintraege = Eintraege(*g, sprache, experte);
    // A Leer caption sets an empty caption, while Keine leaves the caption unset.
    if (g->titel.quelle != Quelle::Keine) {
        t.titel = Text(g->titel.quelle, g->titel.von, sprache);
    }
    return t;
}

std::optional<Listentexte> KombiboxTexte(int tag, int sprache, bool zonenzeit) {
    const Gruppe* g = Suchen(kKombiboxen, tag);
    if (g == nullptr) {
        return std::nullopt;
    }
    Listentexte t;
    t.eintraege = Eintraege(*g, sprache, false);
    // Tag 59 preselects its first item, and tag 65 gets a prefix and a selection. Every other
    // combo box leaves the selection at its default.
    if (tag == 59) {
        t.auswahl = 0;
    } else if (tag == 65) {
        // "WOZ am Lokalmeridian", "WOZ am Zonenmeridian"
        for (std::string& e : t.eintraege) {
            e = Text(Quelle::Ressource, 494, sprache) + " " + e;
        }
        // Zone time selects the second item.
        t.auswahl = zonenzeit ? 1 : 0;
    }
    return t;
}

std::optional<Listentexte> ListboxTexte(int tag, int sprache) {
    const Gruppe* g = Suchen(kListboxen, tag);
    if (g == nullptr) {
        return std::nullopt;
    }
    return Listentexte{Eintraege(*g, sprache, false), std::nullopt};
}

std::string GruppenrahmenText(int tag, int sprache) {
    // Tags 202..204 take the text-table rows of the same numbers; every other frame takes the
    // resource numbered by its tag.
    if (tag >= 202 && tag <= 204) {
        return Text(Quelle::Textzeile, tag, sprache);
    }
    return Text(Quelle::Ressource, tag, sprache);
}

// Only tags 608, 609 and 610 have memo text. Tag 610 puts the year and a period after row 60.
std::optional<std::vector<std::string>> MemoTexte(int tag, int sprache, int jahr) {
    std::vector<std::string> zeilen;
    switch (tag) {
    case 608:
        Anhaengen(zeilen, Z(61, 62), sprache);
        return zeilen;
    case 609:
        Anhaengen(zeilen, Z(52, 58), sprache);
        return zeilen;
    case 610:
        zeilen.push_back(Text(Quelle::Textzeile, 59, sprache));
        zeilen.push_back(Text(Quelle::Textzeile, 60, sprache) + std::to_string(jahr) + ".");
        return zeilen;
    default:
        return std::nullopt;
    }
}

std::optional<std::string> RegisterseitenTitel(int tag, int seite, int sprache) {
    if (tag != 620) {
        return std::nullopt;
    }
    // Page 0 takes title row 31, and each following page the next row.
    return Text(Quelle::Titelzeile, 31 + seite, sprache);
}

// Modes 1, 2, 4 and 8 map to menu rows 23..26; any other mode gives empty text, which FensterTitel
// treats as a fallback.
std::string RechenfensterTitel(int modus, int sprache) {
    int zeile = -1;
    switch (modus) {
    case 1:
        zeile = kMenueSonnenaufgang;
        break;
    case 2:
        zeile = kMenueSonnenaufgang + 1;
        break;
    case 4:
        zeile = kMenueSonnenaufgang + 2;
        break;
    case 8:
        zeile = kMenueSonnenaufgang + 3;
        break;
    default:
        return {};
    }
    return OhneZeichen(std::string(Menuetexte(sprache)[static_cast<std::size_t>(zeile)]), true);
}

std::string TabellenfensterTitel(int modus, int tabellenart, int jahr, int sprache) {
    switch (modus) {
    case 1:
        return Ressourcentext(65, sprache);
    case 8:
        // Table kind 2 takes resource 67, kind 3 takes 68, and every other kind takes 66.
        return Ressourcentext(tabellenart == 2 ? 67 : tabellenart == 3 ? 68 : 66, sprache);
    case 16:
        return Ressourcentext(70, sprache) + "  " + std::to_string(jahr);
    case 32: {
        // The sun path diagram: `tabellenart` 0 its rectangular form, otherwise the polar one.
        std::string titel =
            tabellenart == 0 ? std::string(Texttabelle(112, sprache)) : Ressourcentext(69, sprache);
        // Leading blanks are removed; a title of blanks only becomes empty, because erase up to
        // npos clears it.
        titel.erase(0, titel.find_first_not_of(' '));
        return titel + "  " + std::to_string(jahr);
    }
    default:
        return {};
    }
}

std::string FensterTitel(int tag, int sprache, int modus, int tabellenart, int jahr) {
    std::string titel;
    // Tag 800 is the calculation window and 900 the table window; their titles depend on the mode.
    if (tag == 800) {
        titel = RechenfensterTitel(modus, sprache);
    } else if (tag == 900) {
        titel = TabellenfensterTitel(modus, tabellenart, jahr, sprache);
    }
    // An empty title from an unknown mode falls back to the resource numbered by the tag, stripped
    // of "&" and ":".
    if (!titel.empty()) {
        return titel;
    }
    return OhneZeichen(Text(Quelle::Ressource, tag, sprache), true);
}

} // namespace umbrix
