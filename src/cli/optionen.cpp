/*
 * Reads the global options of umbrix-cli and applies them to a configuration. OptionenLesen walks
 * the words left to right into an Optionen. The first word not starting with '-' becomes the
 * command, and all later words are kept unread as its arguments. OptionenAnwenden then writes the
 * collected --set pairs into a Konfig, recomputes the year tables when Jahr is among them, and
 * sets the language last. DateienGetrennt lets a command refuse to run when its files coincide,
 * and Hilfe builds the usage text with the field names wrapped into lines.
 */
#include "cli/optionen.h"

#include "config/feldbereiche.h"
#include "config/konfig_felder.h"
#include "config/textdatei.h"
#include "lang/sprache.h"

namespace umbrix {

namespace {

std::optional<std::string> SetzenLesen(std::string_view text, Optionen& o) {
    const auto gleich = text.find('=');
    // A missing '=' and an empty field name ("=5") are both refused, while an empty value is kept.
    // Only the first '=' splits, so "Text=a=b" sets Text to "a=b".
    if (gleich == std::string_view::npos || gleich == 0) {
        return "--set expects FIELD=VALUE, got \"" + std::string(text) + '"';
    }
    o.setzen.emplace_back(text.substr(0, gleich), text.substr(gleich + 1));
    return std::nullopt;
}

std::optional<std::string> SpracheLesen(std::string_view text, Optionen& o) {
    // Only the lower-case codes are accepted; "DE" or "english" give the error text.
    if (text == "de") {
        o.sprache = kDeutsch;
    } else if (text == "en") {
        o.sprache = kEnglisch;
    } else {
        return "--lang expects de or en, got \"" + std::string(text) + '"';
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> OptionenLesen(std::span<const std::string_view> woerter, Optionen& optionen) {
    constexpr std::string_view kSetGleich = "--set=";
    constexpr std::string_view kConfigGleich = "--config=";
    constexpr std::string_view kLangGleich = "--lang=";
    constexpr std::string_view kPlaceGleich = "--place=";
    // Each value option comes as two words ("--lang en") or one ("--lang=en"). The two-word form
    // takes the next word with ++i and fails when the option is the last word.
    for (std::size_t i = 0; i < woerter.size(); ++i) {
        const std::string_view w = woerter[i];
        if (w == "--config" || w.starts_with(kConfigGleich)) {
            const bool getrennt = w == "--config";
            if (getrennt && i + 1 == woerter.size()) {
                return "--config expects a file";
            }
            // A later --config replaces an earlier one, as with --place and --lang. "--config="
            // with nothing after it leaves an empty name, caught below like a missing word.
            optionen.konfigdatei = getrennt ? woerter[++i] : w.substr(kConfigGleich.size());
            if (optionen.konfigdatei.empty()) {
                return "--config expects a file";
            }
        } else if (w == "--lang" || w.starts_with(kLangGleich)) {
            const bool getrennt = w == "--lang";
            if (getrennt && i + 1 == woerter.size()) {
                return "--lang expects de or en";
            }
            if (auto fehler =
                    SpracheLesen(getrennt ? woerter[++i] : w.substr(kLangGleich.size()), optionen)) {
                return fehler;
            }
        } else if (w == "--place" || w.starts_with(kPlaceGleich)) {
            const bool getrennt = w == "--place";
            if (getrennt && i + 1 == woerter.size()) {
                return "--place expects a place name";
            }
            optionen.ort = getrennt ? woerter[++i] : w.substr(kPlaceGleich.size());
            if (optionen.ort.empty()) {
                return "--place expects a place name";
            }
        } else if (w == "--set") {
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
            // Parsing stops at the command: later words, even "--help" or "--set", go to the
            // command unread.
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
        // When a value is refused, one corrected spelling from VorSetzenKorrigiert is tried. If
        // none exists or it is refused too, the error reported is the one for the original value.
        if (auto fehler = FeldSetzen(k, name, wert)) {
            // Some values a page corrects as it takes them (a negative cone axis).
            const std::optional<std::string> korrigiert = VorSetzenKorrigiert(name, wert);
            if (!korrigiert || FeldSetzen(k, name, *korrigiert)) {
                return "--set " + name + '=' + wert + ": " + *fehler;
            }
        }
        // Only the exact name "Jahr" triggers the recomputation; the check looks at names, not
        // values.
        jahrGesetzt = jahrGesetzt || name == "Jahr";
    }
    if (jahrGesetzt) {
        // The tables follow the year k holds after the loop, i.e. the value of the last Jahr pair.
        JahrestabellenSetzen(k, k.Jahr);
        // Once more, so that an explicit Ekliptikschiefe is not overwritten by the recomputed tables.
        for (const auto& [name, wert] : optionen.setzen) {
            FeldSetzen(k, name, wert);
        }
    }
    // --lang is applied after every --set, so it overrides a "--set Sprache=..." on the same
    // command line.
    if (optionen.sprache) {
        k.Sprache = *optionen.sprache;
    }
    return std::nullopt;
}

std::optional<std::string> DateienGetrennt(std::span<const Dateiwort> eingaben,
                                           std::span<const Dateiwort> ausgaben) {
    // Each output is compared with every input, then with each earlier output, so any coinciding
    // pair is reported once, later word first. For outputs A, B, A the message comes at i=2, j=0.
    for (std::size_t i = 0; i < ausgaben.size(); ++i) {
        const Dateiwort& a = ausgaben[i];
        for (const Dateiwort& b : eingaben) {
            if (DieselbeDatei(a.datei, b.datei)) {
                return a.wort + " must not replace " + b.wort + ": " + a.datei.string();
            }
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (DieselbeDatei(a.datei, ausgaben[j].datei)) {
                return a.wort + " and " + ausgaben[j].wort + " name the same file: " + a.datei.string();
            }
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
        "Options, given before the command. The configuration starts from the defaults; --config\n"
        "is applied first, then --place, then every --set in order, then --lang:\n"
        "  --config FILE      read a settings file (umx.ini) or dial data file (*.umx), colours and\n"
        "                     own date lines included. Its messages and questions go to standard\n"
        "                     error as \"caption: text\"; a faulty file is offered for correction\n"
        "                     (answered by --yes/--no).\n"
        "  --place NAME[, CC] the site by name from the built-in gazetteer (places of at least 1,000\n"
        "                     inhabitants, GeoNames): sets Breite, Laenge and Zonenmeridian from the\n"
        "                     place and its time zone's standard time, and tells the zone's summer-time\n"
        "                     rule on standard error. CC, the country code, tells namesakes apart; an\n"
        "                     ambiguous name lists the candidates, and like an unknown one exits 2.\n"
        "  --set FIELD=VALUE  set a field of the configuration; may be repeated. Numbers take a\n"
        "                     decimal point, booleans j/n/true/false/1/0, characters one character.\n"
        "                     Setting Jahr also recomputes the year tables (Ekliptikschiefe, ...).\n"
        "  --lang de|en       language of texts and messages (the field Sprache)\n"
        "  --yes, --no        answer questions with Yes/OK or No (default: No, or Cancel); every\n"
        "                     question is printed with the answer taken\n"
        "  --help             show this text\n"
        "\n"
        "Commands:\n"
        "  astro              evaluate sun routines line by line from standard input;\n"
        "                     \"umbrix-cli astro --help\" lists them\n"
        "  today [--date YYYY-MM-DD]\n"
        "                     sunrise, sunset, declination and equation of time at the configured\n"
        "                     site for today (local date) or the given date\n"
        "  config --out FILE  write the configuration as a settings file\n"
        "  config --dir       print the program directory (umx.ini, umx_days.ini)\n"
        "  sun --date YYYY-MM-DD [--mode 1|2|4|8] ...\n"
        "                     rise and set, the sun's position, the time of an azimuth, or\n"
        "                     declination and equation of time, as the calculation window prints them\n"
        "  table --kind month|half1|half2|eot|eot-lon|decl|transit|symmetric [--out FILE] ...\n"
        "                     a monthly or yearly sun table of the configured year and site\n"
        "  graph --kind eot|polar|rect --out FILE.png|.svg|.pdf|.plt|.dxf ...\n"
        "                     the equation-of-time graph or a sun-path diagram\n"
        "  horizon --grid FILE.asc ... --out FILE.ele\n"
        "                     the horizon profile of the configured site from elevation grids\n"
        "  plot --out FILE.png|.svg|.pdf|.plt|.dxf ...\n"
        "                     draw the configured planar dial as a picture, a page or a plot file\n"
        "  wall --observe \"YYYY-MM-DD HH:MM[:SS] ANGLE\"... [--template FILE.svg|.pdf]\n"
        "                     the wall's declination from readings of the sun's direction, and the\n"
        "                     protractor template for the board\n"
        "  convert IN.plt OUT.dxf [--divisor D]\n"
        "                     convert any HP-GL file into a DXF drawing\n"
        "  Each command shows its own options with --help, e.g. \"umbrix-cli sun --help\".\n"
        "\n"
        "Exit status: 0 success, 1 the command failed (some astro lines, or a file not written),\n"
        "2 usage or option error, or a --config file that cannot be read.\n"
        "\n"
        "Fields:";
    // Starting at column 80 forces a break before the first name, so the list starts on its own
    // line. Each line starts with two spaces and takes names while it stays within 78 columns. At
    // column 70, a 9-letter name would reach 80 and moves to the next line.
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
