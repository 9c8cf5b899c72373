// One message for the faults of many lines of a file, so that a file with thousands of them shows
// one box, not thousands, and no line of any length is echoed whole.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace umbrix {

/// At most `laenge` bytes of `text`, cut before a whole UTF-8 character, with "..." after a cut.
std::string Gekuerzt(std::string_view text, std::size_t laenge);

class Sammelmeldung {
public:
    /// Counts a fault; keeps its text (cut to kZeichen) while fewer than kBehalten are kept. An empty
    /// text is no fault.
    void Merken(std::string_view text);
    /// The first `hoechstens` texts, one a line, then "... (+n)" for the n more; empty without
    /// faults.
    std::string Text(std::size_t hoechstens = 12) const;
    std::size_t Anzahl() const { return anzahl_; }

    static constexpr std::size_t kZeichen = 200;

private:
    std::vector<std::string> texte_;
    std::size_t anzahl_ = 0;
    static constexpr std::size_t kBehalten = 64;
};

} // namespace umbrix
