/*
 * Each table lookup passes its table from sprachdaten, the row and the language on to
 * sprachdaten::Zeile. Only the colour legend rows are indexed here, by their offset from the
 * table's first row. Textzeilen and Menuetexte are built from single-row lookups.
 */
#include "lang/texttabellen.h"

#include "lang/sprachdaten.h"

namespace umbrix {

std::string_view Titeltabelle(int zeile, int sprache) {
    return sprachdaten::Zeile(sprachdaten::Titeltabelle(), zeile, sprache);
}

std::string_view Texttabelle(int zeile, int sprache) {
    return sprachdaten::Zeile(sprachdaten::Texttabelle(), zeile, sprache);
}

std::string_view Tabellentext(int zeile, int sprache) {
    return sprachdaten::Zeile(sprachdaten::Tabellentexte(), zeile, sprache);
}

std::vector<std::string_view> Textzeilen(int erste, int letzte, int sprache) {
    std::vector<std::string_view> zeilen;
    // The reserve is skipped for an inverted range, where letzte - erste would be negative and the
    // cast to size_t would wrap.
    if (letzte >= erste) {
        zeilen.reserve(static_cast<std::size_t>(letzte - erste) + 1);
    }
    for (int i = erste; i <= letzte; ++i) {
        zeilen.push_back(Texttabelle(i, sprache));
    }
    return zeilen;
}

std::string_view Uhrdatentexte(int zeile, int sprache) {
    return sprachdaten::Zeile(sprachdaten::Uhrdatentexte(), zeile, sprache);
}

std::string_view Erklaerungstexte(int zeile, int sprache) {
    return sprachdaten::Zeile(sprachdaten::Erklaerungstexte(), zeile, sprache);
}

Farblegendenzeile Farblegende(int zeile) {
    const sprachdaten::Farbtabelle t = sprachdaten::Farblegendentabelle();
    // Rows are stored from t.erste on, so row zeile sits at index zeile - t.erste. Any row outside
    // the table gives a row of three empty views.
    const long i = static_cast<long>(zeile) - t.erste;
    if (i < 0 || i >= static_cast<long>(t.zeilen.size())) {
        return {};
    }
    const sprachdaten::Farbzeile& z = t.zeilen[static_cast<std::size_t>(i)];
    return {z.stift, z.deutsch, z.englisch};
}

std::string_view Farblegendentext(int zeile, int sprache) {
    const Farblegendenzeile z = Farblegende(zeile);
    // Any language other than kEnglisch takes the German text.
    return sprache == kEnglisch ? z.englisch : z.deutsch;
}

std::array<std::string_view, kMenuetexteAnzahl> Menuetexte(int sprache) {
    std::array<std::string_view, kMenuetexteAnzahl> texte{};
    for (std::size_t i = 0; i < texte.size(); ++i) {
        texte[i] = sprachdaten::Zeile(sprachdaten::Menuetexte(), static_cast<int>(i), sprache);
    }
    return texte;
}

} // namespace umbrix
