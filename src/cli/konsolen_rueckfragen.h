// Rueckfragen for the command-line program: messages go to an error stream, questions take a fixed
// answer and say which.
#pragma once

#include "lang/rueckfragen.h"

#include <iosfwd>

namespace umbrix {

/// How questions are answered without a user.
enum class Antwortwahl {
    Vorgabe, ///< No to yes/no questions, Cancel otherwise
    Ja,      ///< Yes or OK
    Nein,    ///< No, or Cancel where there is no No
};

/// The answer `wahl` gives to a question with the buttons `knoepfe`.
Antwort AntwortOhneBenutzer(Knoepfe knoepfe, Antwortwahl wahl);

class KonsolenRueckfragen : public Rueckfragen {
public:
    /// Writes to `aus` with captions in language `sprache` (1 German, 2 English).
    KonsolenRueckfragen(std::ostream& aus, int sprache, Antwortwahl wahl = Antwortwahl::Vorgabe)
        : aus_(aus), sprache_(sprache), wahl_(wahl) {}

    /// Prints "caption: text"; for a question also the answer taken.
    Antwort Frage(Titel titel, const std::string& text, Symbol symbol, Knoepfe knoepfe) override;

    /// Prints the request and returns the proposed text.
    std::optional<std::string> Eingabe(const std::string& titel, const std::string& aufforderung,
                                       const std::string& vorgabe) override;

private:
    std::ostream& aus_;
    int sprache_;
    Antwortwahl wahl_;
};

} // namespace umbrix
