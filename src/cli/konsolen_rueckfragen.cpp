/*
 * Answers the program's questions without a user and logs each one to a stream.
 * AntwortOhneBenutzer maps the configured Antwortwahl onto the buttons a question offers. Frage
 * works out that answer first, then prints the caption, the text with LF CR reduced to LF and, for
 * anything but a plain OK message, the answer taken. Eingabe prints the request and returns the
 * proposed text, so every input prompt accepts its default.
 */
#include "cli/konsolen_rueckfragen.h"

#include "lang/meldungen.h"

#include <ostream>
#include <string_view>

namespace umbrix {

namespace {

// Message texts break lines with LF CR; a terminal wants LF alone.
std::string Zeilenumbrueche(const std::string& text) {
    std::string s;
    s.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A CR is dropped only when it directly follows an LF: "a\n\rb" becomes "a\nb", while
        // "a\r\nb" and a lone CR are kept.
        if (text[i] == '\r' && i > 0 && text[i - 1] == '\n') {
            continue;
        }
        s += text[i];
    }
    return s;
}

std::string_view AntwortName(Antwort a) {
    switch (a) {
    case Antwort::Ok:
        return "OK";
    case Antwort::Abbrechen:
        return "Cancel";
    case Antwort::Ja:
        return "Yes";
    case Antwort::Nein:
        return "No";
    }
    return "?";
}

} // namespace

Antwort AntwortOhneBenutzer(Knoepfe knoepfe, Antwortwahl wahl) {
    switch (knoepfe) {
    case Knoepfe::Ok:
        return Antwort::Ok;
    case Knoepfe::OkAbbrechen:
        // With two buttons, Vorgabe and Nein both give the negative button; only Ja gives the
        // positive one.
        return wahl == Antwortwahl::Ja ? Antwort::Ok : Antwort::Abbrechen;
    case Knoepfe::JaNein:
        return wahl == Antwortwahl::Ja ? Antwort::Ja : Antwort::Nein;
    case Knoepfe::JaNeinAbbrechen:
        switch (wahl) {
        case Antwortwahl::Ja:
            return Antwort::Ja;
        case Antwortwahl::Nein:
            return Antwort::Nein;
        // With three buttons, Vorgabe gives Cancel rather than No, unlike the two-button yes/no
        // case.
        case Antwortwahl::Vorgabe:
            return Antwort::Abbrechen;
        }
        break;
    }
    return Antwort::Abbrechen;
}

Antwort KonsolenRueckfragen::Frage(Titel titel, const std::string& text, Symbol /*symbol*/, Knoepfe knoepfe) {
    // The answer is fixed before printing, so the "-> answer" shown is exactly what the caller
    // receives.
    const Antwort antwort = AntwortOhneBenutzer(knoepfe, wahl_);
    aus_ << Meldungstitel(titel, sprache_) << ": " << Zeilenumbrueche(text);
    if (knoepfe != Knoepfe::Ok) {
        aus_ << " -> " << AntwortName(antwort);
    }
    aus_ << '\n';
    aus_.flush();
    return antwort;
}

std::optional<std::string> KonsolenRueckfragen::Eingabe(const std::string& titel,
                                                        const std::string& aufforderung,
                                                        const std::string& vorgabe) {
    aus_ << titel << ": " << Zeilenumbrueche(aufforderung) << " -> \"" << vorgabe << "\"\n";
    aus_.flush();
    return vorgabe;
}

} // namespace umbrix
