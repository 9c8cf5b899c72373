// Access to the compiled language tables. The data are generated at build time from the tables in
// resources/lang; the lookups in this folder are the interface for the rest of the program.
#pragma once

#include "lang/sprache.h"

#include <span>
#include <string_view>

namespace umbrix::sprachdaten {

struct Paar {
    std::string_view deutsch;
    std::string_view englisch;
};

struct Farbzeile {
    std::string_view stift;
    std::string_view deutsch;
    std::string_view englisch;
};

/// A numbered table: row n is zeilen[n - erste]; a row without entry holds empty texts.
struct Tabelle {
    int erste;
    std::span<const Paar> zeilen;
};

struct Farbtabelle {
    int erste;
    std::span<const Farbzeile> zeilen;
};

Tabelle Meldungstabelle();
Tabelle Meldungstitel();
Tabelle Dateititel();
Tabelle Menuetexte();
Tabelle Titeltabelle();
Tabelle Texttabelle();
Tabelle Uhrdatentexte();
Tabelle Erklaerungstexte();
Tabelle Monate();
Tabelle Monatskoepfe();
Tabelle Ressourcen();
Tabelle Tabellentexte();
Farbtabelle Farblegendentabelle();

/// Row `nummer` of `tabelle` in language `sprache`; empty outside the table.
inline std::string_view Zeile(Tabelle tabelle, int nummer, int sprache) {
    const long i = static_cast<long>(nummer) - tabelle.erste;
    if (i < 0 || i >= static_cast<long>(tabelle.zeilen.size())) {
        return {};
    }
    const Paar& p = tabelle.zeilen[static_cast<std::size_t>(i)];
    return sprache == kEnglisch ? p.englisch : p.deutsch;
}

} // namespace umbrix::sprachdaten
