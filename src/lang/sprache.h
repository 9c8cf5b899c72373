// The two languages of the user interface and where English texts sit in the string resource.
#pragma once

namespace umbrix {

inline constexpr int kDeutsch = 1;
inline constexpr int kEnglisch = 2;

/// Offset of the English texts in the numbered string resource.
inline constexpr int kEnglischVersatz = 2000;

/// Offset of language `sprache` (1 German, 2 English) in the string resource: 0 for German, 2000 for
/// English. Every value other than English counts as German.
constexpr int Textversatz(int sprache) {
    return sprache == kEnglisch ? kEnglischVersatz : 0;
}

} // namespace umbrix
