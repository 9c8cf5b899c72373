/*
 * Looks up month abbreviations and month head lines by row number; any number outside a table
 * gives empty text.
 */
#include "lang/monate.h"

#include "lang/sprachdaten.h"

namespace umbrix {

std::string_view Monatskuerzel(int monat, int sprache) {
    return sprachdaten::Zeile(sprachdaten::Monate(), monat, sprache);
}

std::string_view Monatskopf(int spaltenbreite, int sprache) {
    return sprachdaten::Zeile(sprachdaten::Monatskoepfe(), spaltenbreite, sprache);
}

} // namespace umbrix
