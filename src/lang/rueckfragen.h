// How the core asks and tells the user something without knowing about windows.
#pragma once

#include <optional>
#include <string>

namespace umbrix {

/// Caption kinds of message boxes, in the order of the caption table.
enum class Titel { Achtung = 0, Warnung = 1, Fehler = 2, Information = 3, Problem = 4, Frage = 5 };

enum class Symbol { Keins, Information, Warnung, Fehler, Frage };

enum class Knoepfe { Ok, OkAbbrechen, JaNein, JaNeinAbbrechen };

enum class Antwort { Ok, Abbrechen, Ja, Nein };

/// Message boxes, questions and the input box, implemented by the desktop program, the command-line
/// program and the tests. Texts arrive in the current language; the caption is named by its kind.
class Rueckfragen {
public:
    virtual ~Rueckfragen() = default;

    /// Shows `text` under a caption of kind `titel` and returns the button pressed.
    virtual Antwort Frage(Titel titel, const std::string& text, Symbol symbol, Knoepfe knoepfe) = 0;

    /// Asks for one line of text; nothing when the user cancels.
    virtual std::optional<std::string> Eingabe(const std::string& titel, const std::string& aufforderung,
                                               const std::string& vorgabe) = 0;

    /// A message with an OK button only.
    void Hinweis(Titel titel, const std::string& text, Symbol symbol) {
        Frage(titel, text, symbol, Knoepfe::Ok);
    }
};

/// The answer of a user who agrees to nothing: OK for a message, No for a yes/no question, Cancel
/// otherwise.
constexpr Antwort VorsichtigeAntwort(Knoepfe knoepfe) {
    switch (knoepfe) {
    case Knoepfe::Ok:
        return Antwort::Ok;
    case Knoepfe::JaNein:
        return Antwort::Nein;
    case Knoepfe::OkAbbrechen:
    case Knoepfe::JaNeinAbbrechen:
        break;
    }
    return Antwort::Abbrechen;
}

/// Shows nothing and gives the cautious answer to everything: for pictures drawn on the side (previews,
/// the slide show), whose messages the user sees when drawing that dial.
class StilleRueckfragen : public Rueckfragen {
public:
    Antwort Frage(Titel, const std::string&, Symbol, Knoepfe knoepfe) override {
        return VorsichtigeAntwort(knoepfe);
    }
    std::optional<std::string> Eingabe(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
};

} // namespace umbrix
