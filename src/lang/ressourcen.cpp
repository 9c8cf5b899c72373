/*
 * Reads numbered string resources. The number is split at the English offset into a language and a
 * row, and each text is cut to at most 255 bytes without splitting a UTF-8 character.
 * Ressourcentext and Ressourcenzeilen add the language offset to the caller's ids.
 */
#include "lang/ressourcen.h"

#include "lang/sprachdaten.h"

#include <algorithm>

namespace umbrix {

std::string_view AufZeichengrenzeGekuerzt(std::string_view text, std::size_t hoechstens) {
    if (text.size() <= hoechstens) {
        return text;
    }
    std::size_t n = hoechstens;
    // Step back over continuation bytes (10xxxxxx) to the start of the character that would be cut.
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0U) == 0x80U) {
        --n;
    }
    return text.substr(0, n);
}

std::string_view Ressource(int nummer) {
    // For example, 2065 reads English row 65, while 65 reads German row 65.
    const bool englisch = nummer > kEnglischVersatz;
    const int n = englisch ? nummer - kEnglischVersatz : nummer;
    const std::string_view text =
        sprachdaten::Zeile(sprachdaten::Ressourcen(), n, englisch ? kEnglisch : kDeutsch);
    return AufZeichengrenzeGekuerzt(text, kRessourceHoechstlaenge);
}

std::string Ressourcentext(int id, int sprache) {
    std::string text(Ressource(id + Textversatz(sprache)));
    std::erase(text, '&');
    return text;
}

std::vector<std::string_view> Ressourcenzeilen(int basis, int anzahl, int sprache) {
    std::vector<std::string_view> zeilen;
    zeilen.reserve(static_cast<std::size_t>(std::max(anzahl, 0)));
    for (int i = 0; i < anzahl; ++i) {
        zeilen.push_back(Ressource(basis + i + Textversatz(sprache)));
    }
    return zeilen;
}

} // namespace umbrix
