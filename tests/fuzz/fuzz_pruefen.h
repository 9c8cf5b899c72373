// What the fuzz targets share beside their folder: the check that stops a run with its reason, and
// answers to the user's questions that count the messages and read every text.
#pragma once

#include "lang/rueckfragen.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace umbrix::fuzz {

/// Stops the run, naming what went wrong, when `bedingung` does not hold.
inline void Pruefen(bool bedingung, const char* was) {
    if (!bedingung) {
        std::fprintf(stderr, "%s\n", was);
        std::abort();
    }
}

/// Answers Ok (an input box with its default) and counts the messages.
class Zaehler : public Rueckfragen {
public:
    int meldungen = 0;
    Antwort Frage(Titel, const std::string& text, Symbol, Knoepfe) override {
        ++meldungen;
        laenge_ += text.size(); // touch the text, so that a bad one is noticed
        return Antwort::Ok;
    }
    std::optional<std::string> Eingabe(const std::string&, const std::string&,
                                       const std::string& vorgabe) override {
        return vorgabe;
    }

private:
    std::size_t laenge_ = 0;
};

} // namespace umbrix::fuzz
