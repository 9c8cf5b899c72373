// A Rueckfragen for tests: records every message and input request and answers from a script.
#pragma once

#include "lang/rueckfragen.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace umbrix::test {

class RueckfragenAttrappe : public Rueckfragen {
public:
    struct Meldung {
        Titel titel;
        std::string text;
        Symbol symbol;
        Knoepfe knoepfe;
        Antwort antwort; ///< what the attrappe answered
    };

    struct Eingabeaufruf {
        std::string titel;
        std::string aufforderung;
        std::string vorgabe;
        std::optional<std::string> antwort;
    };

    /// Answers to the next questions, in order; when empty, the cautious answer of the buttons
    /// (OK for an OK-only box, No for yes/no, Cancel otherwise).
    std::deque<Antwort> antworten;

    /// Answers to the next input requests, in order (nothing = the user cancels); when empty, the
    /// proposed text is returned.
    std::deque<std::optional<std::string>> eingaben;

    std::vector<Meldung> meldungen;
    std::vector<Eingabeaufruf> eingabeaufrufe;

    Antwort Frage(Titel titel, const std::string& text, Symbol symbol, Knoepfe knoepfe) override {
        Antwort a = Vorsichtig(knoepfe);
        if (!antworten.empty()) {
            a = antworten.front();
            antworten.pop_front();
        }
        meldungen.push_back({titel, text, symbol, knoepfe, a});
        return a;
    }

    std::optional<std::string> Eingabe(const std::string& titel, const std::string& aufforderung,
                                       const std::string& vorgabe) override {
        std::optional<std::string> a = vorgabe;
        if (!eingaben.empty()) {
            a = eingaben.front();
            eingaben.pop_front();
        }
        eingabeaufrufe.push_back({titel, aufforderung, vorgabe, a});
        return a;
    }

    /// Number of recorded messages of caption kind `titel`.
    std::size_t Anzahl(Titel titel) const {
        return static_cast<std::size_t>(
            std::ranges::count(meldungen, titel, [](const Meldung& m) { return m.titel; }));
    }

    /// Whether a message of kind `titel` contains `teil`.
    bool Enthaelt(Titel titel, std::string_view teil) const {
        return std::ranges::any_of(meldungen, [&](const Meldung& m) {
            return m.titel == titel && m.text.find(teil) != std::string::npos;
        });
    }

    /// All recorded messages, one per line, for failure output.
    std::string Protokoll() const {
        std::string s;
        for (const Meldung& m : meldungen) {
            s += "[" + std::to_string(static_cast<int>(m.titel)) + "] " + m.text + "\n";
        }
        return s;
    }

    static Antwort Vorsichtig(Knoepfe knoepfe) { return VorsichtigeAntwort(knoepfe); }
};

} // namespace umbrix::test
