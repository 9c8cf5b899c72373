// Message-box captions, the message table and the titles of the file dialogs in both languages.
#pragma once

#include "lang/rueckfragen.h"
#include "lang/sprache.h"

#include <string>
#include <string_view>

namespace umbrix {

/// Caption of a message box of kind `titel` in language `sprache` (1 German, 2 English).
std::string_view Meldungstitel(Titel titel, int sprache);

/// Row k (0..72) of the message table in language `sprache`; empty for a row that does not exist.
/// Lines of one message are separated by LF CR.
std::string_view Meldung(int k, int sprache);

/// Message a, a line break (LF CR) and message b.
std::string Meldungspaar(int a, int b, int sprache);

/// Title k of a file dialog: 0 save a drawing, 1 save construction data, 2 load construction data,
/// 3 save a table; empty for other k.
std::string_view Dateititel(int k, int sprache);

} // namespace umbrix
