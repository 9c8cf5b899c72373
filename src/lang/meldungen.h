// Message-box captions and the message table in both languages.
#pragma once

#include "lang/rueckfragen.h"

#include <string>
#include <string_view>

namespace umbrix {

inline constexpr int kDeutsch = 1;
inline constexpr int kEnglisch = 2;

/// Caption of a message box of kind `titel` in language `sprache` (1 German, 2 English).
std::string_view Meldungstitel(Titel titel, int sprache);

/// Row k (0..71) of the message table in language `sprache`; empty for a row that does not exist.
std::string_view Meldung(int k, int sprache);

/// Message a, a line break (LF CR) and message b.
std::string Meldungspaar(int a, int b, int sprache);

} // namespace umbrix
