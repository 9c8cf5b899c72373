#include "cli/optionen.h"

#include "config/konfig_felder.h"

namespace umbrix {

namespace {

std::optional<std::string> SetzenLesen(std::string_view text, Optionen& o) {
    const auto gleich = text.find('=');
    if (gleich == std::string_view::npos || gleich == 0) {
        return "--set expects FIELD=VALUE, got \"" + std::string(text) + '"';
    }
    o.setzen.emplace_back(text.substr(0, gleich), text.substr(gleich + 1));
    return std::nullopt;
}

} // namespace

std::optional<std::string> OptionenLesen(std::span<const std::string_view> woerter, Optionen& optionen) {
    constexpr std::string_view kSetGleich = "--set=";
    for (std::size_t i = 0; i < woerter.size(); ++i) {
        const std::string_view w = woerter[i];
        if (w == "--set") {
            if (i + 1 == woerter.size()) {
                return "--set expects FIELD=VALUE";
            }
            if (auto fehler = SetzenLesen(woerter[++i], optionen)) {
                return fehler;
            }
        } else if (w.starts_with(kSetGleich)) {
            if (auto fehler = SetzenLesen(w.substr(kSetGleich.size()), optionen)) {
                return fehler;
            }
        } else if (w == "--yes") {
            optionen.antworten = Antwortwahl::Ja;
        } else if (w == "--no") {
            optionen.antworten = Antwortwahl::Nein;
        } else if (w == "--help" || w == "-h") {
            optionen.hilfe = true;
        } else if (w.starts_with('-')) {
            return "unknown option \"" + std::string(w) + '"';
        } else {
            optionen.befehl = w;
            optionen.argumente.assign(woerter.begin() + static_cast<std::ptrdiff_t>(i) + 1, woerter.end());
            break;
        }
    }
    return std::nullopt;
}

std::optional<std::string> OptionenAnwenden(const Optionen& optionen, Konfig& k) {
    bool jahrGesetzt = false;
    for (const auto& [name, wert] : optionen.setzen) {
        if (auto fehler = FeldSetzen(k, name, wert)) {
            return "--set " + name + '=' + wert + ": " + *fehler;
        }
        jahrGesetzt = jahrGesetzt || name == "Jahr";
    }
    if (jahrGesetzt) {
        JahrestabellenSetzen(k, k.Jahr);
        // Once more, so that an explicit Ekliptikschiefe is not overwritten by the recomputed tables.
        for (const auto& [name, wert] : optionen.setzen) {
            FeldSetzen(k, name, wert);
        }
    }
    return std::nullopt;
}

std::string Hilfe() {
    std::string s =
        "Usage: umbrix-cli [OPTION]... COMMAND [ARGUMENT]...\n"
        "\n"
        "Sun positions and sundial calculations without a window.\n"
        "\n"
        "Options, given before the command:\n"
        "  --set FIELD=VALUE  set a field of the configuration; may be repeated. Numbers take a\n"
        "                     decimal point, booleans j/n/true/false/1/0, characters one character.\n"
        "                     Setting Jahr also recomputes the year tables (Ekliptikschiefe, ...).\n"
        "  --yes, --no        answer questions with Yes/OK or No (default: No, or Cancel)\n"
        "  --help             show this text\n"
        "\n"
        "Commands:\n"
        "  astro              evaluate sun routines line by line from standard input;\n"
        "                     \"umbrix-cli astro --help\" lists them\n"
        "  today [--date YYYY-MM-DD]\n"
        "                     sunrise, sunset, declination and equation of time at the configured\n"
        "                     site for today (local date) or the given date\n"
        "\n"
        "Exit status: 0 success, 1 some astro lines failed, 2 usage or option error.\n"
        "\n"
        "Fields:";
    std::size_t spalte = 80;
    for (const KonfigFeld& f : KonfigFelder()) {
        if (spalte + 1 + f.name.size() > 78) {
            s += "\n ";
            spalte = 1;
        }
        s += ' ';
        s += f.name;
        spalte += 1 + f.name.size();
    }
    s += '\n';
    return s;
}

} // namespace umbrix
