/*
 * Looks up message captions, messages and file-dialog titles in the generated language tables
 * through sprachdaten::Zeile, which returns empty text for a row outside a table; Meldungspaar
 * joins two messages.
 */
#include "lang/meldungen.h"

#include "lang/sprachdaten.h"

namespace umbrix {

std::string_view Meldungstitel(Titel titel, int sprache) {
    return sprachdaten::Zeile(sprachdaten::Meldungstitel(), static_cast<int>(titel), sprache);
}

std::string_view Meldung(int k, int sprache) {
    return sprachdaten::Zeile(sprachdaten::Meldungstabelle(), k, sprache);
}

std::string Meldungspaar(int a, int b, int sprache) {
    std::string s(Meldung(a, sprache));
    // LF CR is the same separator that Meldungszeilen splits messages on.
    s += "\n\r";
    s += Meldung(b, sprache);
    return s;
}

std::string_view Dateititel(int k, int sprache) {
    return sprachdaten::Zeile(sprachdaten::Dateititel(), k, sprache);
}

} // namespace umbrix
