// Manual pages in troff (the man macros) made from the programs' --help texts, so that the pages list
// exactly what the programs say about themselves.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace umbrix {

/// One piece of a --help text.
struct Hilfeblock {
    enum class Art {
        Aufruf,      ///< a "Usage:" line and the lines indented below it, kept as they are
        Eintrag,     ///< an indented or option line: `marke` (an option, a command) and its `text`
        Text,        ///< running text of one or more lines
        Eingerueckt, ///< indented lines without a description (a list of names)
        Absatz,      ///< an empty line
    };
    Art art;
    std::string marke; ///< Eintrag only
    std::string text;  ///< the lines joined by blanks (Aufruf: by line ends)
};

/// Splits a --help text into its pieces. A line that starts with two blanks, or with '-' and has a gap
/// of two blanks after its first words, is an entry: before the gap the mark, after it the text, which
/// goes on in the more deeply indented lines below. An indented line with neither gap nor following
/// lines is part of an indented list.
std::vector<Hilfeblock> HilfeGliedern(std::string_view hilfe);

/// Text for a troff input line: backslashes and hyphens escaped, a leading dot or quote protected.
std::string TroffText(std::string_view text);

struct Handbuchabschnitt {
    std::string titel; ///< the subsection's heading, e.g. "sun"
    std::string hilfe; ///< its --help text
};

struct Handbuch {
    std::string name;                       ///< the program, e.g. "umbrix-cli"
    std::string kurz;                       ///< what it is, for the NAME section
    std::string version;                    ///< e.g. "0.1.0"
    std::string datum;                      ///< the release date, YYYY-MM-DD
    std::string hilfe;                      ///< --help: its usage lines give the SYNOPSIS, the rest
                                            ///< the DESCRIPTION
    std::string befehlskopf;                ///< heading of the `befehle` section
    std::vector<Handbuchabschnitt> befehle; ///< one subsection each
    std::vector<std::string> siehe;         ///< SEE ALSO, e.g. "umbrix(1)"
};

/// The page in the man macros (section 1).
std::string HandbuchSeite(const Handbuch& h);

} // namespace umbrix
