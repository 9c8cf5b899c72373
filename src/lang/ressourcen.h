// The numbered string resource: German texts under their numbers 1..991, English texts under the
// number plus 2000. Window controls find their texts here by number.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace umbrix {

/// Longest text a resource lookup returns, in bytes.
inline constexpr std::size_t kRessourceHoechstlaenge = 255;

/// Text of resource number `nummer` (1..991 German, 2001..2991 English), at most 255 bytes; empty
/// for a number without entry.
std::string_view Ressource(int nummer);

/// Resource `id` + `Textversatz`(`sprache`) with every "&" (accelerator mark) removed.
std::string Ressourcentext(int id, int sprache);

/// Resources `basis` .. `basis` + `anzahl` - 1 of language `sprache`, in order; empty for
/// `anzahl` <= 0.
std::vector<std::string_view> Ressourcenzeilen(int basis, int anzahl, int sprache);

/// The longest beginning of `text` of at most `hoechstens` bytes that does not split a UTF-8
/// encoded character.
std::string_view AufZeichengrenzeGekuerzt(std::string_view text, std::size_t hoechstens);

} // namespace umbrix
