/*
 * Collects fault messages. Merken counts every non-empty text but keeps only the first 64, each
 * cut to 200 bytes by Gekuerzt. Text joins the first few kept texts and adds a count of the rest.
 */
#include "lang/sammelmeldung.h"

#include <algorithm>

namespace umbrix {

std::string Gekuerzt(std::string_view text, std::size_t laenge) {
    if (text.size() <= laenge) {
        return std::string(text);
    }
    std::size_t n = laenge;
    // Never end inside a character: continuation bytes are 10xxxxxx.
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) {
        --n;
    }
    // With the appended "..." a cut result can reach laenge + 3 bytes.
    return std::string(text.substr(0, n)) + "...";
}

void Sammelmeldung::Merken(std::string_view text) {
    if (text.empty()) {
        return;
    }
    ++anzahl_;
    if (texte_.size() < kBehalten) {
        texte_.push_back(Gekuerzt(text, kZeichen));
    }
}

std::string Sammelmeldung::Text(std::size_t hoechstens) const {
    std::string text;
    // For example, 100 faults with 64 kept and hoechstens 12 give 12 lines followed by "...
    // (+88)".
    const std::size_t n = std::min({hoechstens, texte_.size(), anzahl_});
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0) {
            text += '\n';
        }
        text += texte_[i];
    }
    if (anzahl_ > n) {
        text += "\n... (+" + std::to_string(anzahl_ - n) + ")";
    }
    return text;
}

} // namespace umbrix
