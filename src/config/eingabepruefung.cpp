/*
 * Checks the text of a dialog's input field and, if it is valid, stores the parsed value into the
 * bound setting. Each check returns false when the field is accepted or was empty. It returns true
 * after it has reported the problem through Rueckfragen and set fokusZurueck. An empty text is
 * refilled from the setting's current value instead of being treated as an error. Both decimal
 * checks parse through Dezimalzahl.
 */
#include "config/eingabepruefung.h"

#include "lang/meldungen.h"
#include "lang/zahltext.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace umbrix {

namespace {

// Parses the whole text as a fixed-point decimal, dropping one leading '+' first because
// from_chars rejects it. An exponent such as "1e3" stops the parse at 'e' and fails the end check.
// Non-finite results and out-of-range values are refused.
std::optional<double> Dezimalzahl(std::string_view s) {
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
    }
    double x = 0;
    const auto [p, e] = std::from_chars(s.data(), s.data() + s.size(), x, std::chars_format::fixed);
    if (s.empty() || e != std::errc() || p != s.data() + s.size() || !std::isfinite(x)) {
        return std::nullopt;
    }
    return x;
}

std::string Bereichstext(int sprache) {
    return std::string(Meldung(13, sprache));
}

} // namespace

std::string OhneZeichen(std::string_view beschriftung) {
    std::string s;
    for (char c : beschriftung) {
        if (c != '&' && c != ':') {
            s += c;
        }
    }
    return s;
}

bool GanzzahlPruefen(Eingabefeld& e, int min, int max, std::string_view name, int& feld, int sprache,
                     Rueckfragen& rueckfragen) {
    if (e.text.empty()) {
        e.text = std::to_string(feld);
        return false;
    }
    int wert = 0;
    const auto [p, ec] = std::from_chars(e.text.data(), e.text.data() + e.text.size(), wert);
    if (ec == std::errc() && p == e.text.data() + e.text.size() && wert >= min && wert <= max) {
        feld = wert;
        return false;
    }
    // Whatever the user answers, the setting keeps its old value and true is returned. With min 1
    // and max 12, both "13" and " 5" end here, since blanks are not skipped.
    rueckfragen.Frage(Titel::Problem,
                      std::string(name) + "=" + e.text + Bereichstext(sprache) + " [" + std::to_string(min) +
                          ".." + std::to_string(max) + "] !",
                      Symbol::Frage, Knoepfe::OkAbbrechen);
    e.fokusZurueck = true;
    return true;
}

bool ZahlPruefen(Eingabefeld& e, double& feld, int sprache, Rueckfragen& rueckfragen) {
    if (e.text.empty()) {
        e.text = Str(feld, 7, 2);
        return false;
    }
    const auto wert = Dezimalzahl(e.text);
    if (!wert) {
        rueckfragen.Hinweis(Titel::Problem, std::string(Meldung(4, sprache)), Symbol::Warnung);
        e.text.clear();
        e.fokusZurueck = true;
        return true;
    }
    feld = *wert;
    return false;
}

bool BereichPruefen(Eingabefeld& e, double& feld, std::string_view name, double max, double min, int sprache,
                    Rueckfragen& rueckfragen) {
    // Only signs, points and digits are kept, and a comma becomes a point: "12,5 cm" becomes
    // "12.5", while "1-2" stays as it is and fails to parse. Note that max comes before min in the
    // parameter list.
    std::string sauber;
    for (char c : e.text) {
        if (c == ',') {
            sauber += '.';
        } else if (c == '+' || c == '-' || c == '.' || (c >= '0' && c <= '9')) {
            sauber += c;
        }
    }
    const auto wert = Dezimalzahl(sauber);
    if (!wert) {
        rueckfragen.Hinweis(Titel::Problem, std::string(Meldung(4, sprache)), Symbol::Warnung);
        e.text = Str(feld, 8, 2);
        e.fokusZurueck = true;
        return true;
    }
    if (*wert > max || *wert < min) {
        rueckfragen.Hinweis(Titel::Problem,
                            std::string(name) + "=" + sauber + "\r\n" + Bereichstext(sprache) + " [" +
                                Str(min, 8, 2) + ", ...," + Str(max, 7, 1) + "] !",
                            Symbol::Warnung);
        e.fokusZurueck = true;
        return true;
    }
    feld = *wert;
    return false;
}

} // namespace umbrix
