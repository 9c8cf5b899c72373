/*
 * Builds the manual page content and a bash completion script from the program's help, each
 * command's help and the configuration field table. CliHandbuch gathers the help texts as they
 * are. CliVervollstaendigung scans usage text with GenannteOptionen and AufrufLesen to collect
 * each command's options and its value lists written as "a|b|c". It takes the global options from
 * the program help's entries and splices everything, with command and field names, into a fixed
 * shell function. Option words consist of lowercase letters, digits and '-'.
 */
#include "cli/cli_handbuch.h"

#include "cli/optionen.h"
#include "cli/programm.h"
#include "config/konfig_felder.h"

#include <algorithm>
#include <map>

namespace umbrix {

namespace {

bool Optionszeichen(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

// Appends only words not yet present, so each list keeps the order of first mention.
void Einmal(std::vector<std::string>& liste, std::string wort) {
    if (std::find(liste.begin(), liste.end(), wort) == liste.end()) {
        liste.push_back(std::move(wort));
    }
}

// Joins with single blanks and no leading blank: {"a", "b"} gives "a b", and an empty list gives
// "".
std::string Verbunden(const std::vector<std::string>& woerter) {
    std::string s;
    for (const std::string& w : woerter) {
        s += s.empty() ? "" : " ";
        s += w;
    }
    return s;
}

struct Befehlsworte {
    std::vector<std::string> optionen;
    // A map keyed by option name, so WerteFaelle writes the options in sorted order.
    std::map<std::string, std::vector<std::string>> werte; ///< option -> the values "a|b|c" lists
};

// Adds the options of a usage text and the value lists written as "--kind a|b|c".
void AufrufLesen(std::string_view text, Befehlsworte& w) {
    for (std::string& o : GenannteOptionen(text)) {
        Einmal(w.optionen, std::move(o));
    }
    // Example: in "--kind a|b|c" the name ends at the blank, and the list runs over option
    // characters and '|'. werte["--kind"] then becomes {a, b, c}, while an option followed by a
    // word without '|' is skipped.
    for (std::size_t p = text.find("--"); p != std::string_view::npos; p = text.find("--", p + 2)) {
        std::size_t ende = p + 2;
        while (ende < text.size() && Optionszeichen(text[ende])) {
            ++ende;
        }
        // Only an option followed by exactly one blank can carry a list. "--kind=a|b" or an option
        // at the end of the text does not.
        if (ende >= text.size() || text[ende] != ' ') {
            continue;
        }
        const std::size_t anfang = ende + 1;
        std::size_t wertende = anfang;
        while (wertende < text.size() && (Optionszeichen(text[wertende]) || text[wertende] == '|')) {
            ++wertende;
        }
        const std::string_view liste = text.substr(anfang, wertende - anfang);
        if (liste.find('|') == std::string_view::npos) {
            continue;
        }
        std::vector<std::string>& werte = w.werte[std::string(text.substr(p, ende - p))];
        // Runs until a passes liste.size(), so the last part is taken too. Empty parts, as in
        // "a||b", are skipped.
        for (std::size_t a = 0; a <= liste.size();) {
            const std::size_t b = std::min(liste.find('|', a), liste.size());
            if (b > a) {
                Einmal(werte, std::string(liste.substr(a, b - a)));
            }
            a = b + 1;
        }
    }
}

// What follows the command's name in the usage lines of its help (the global options before it are
// not the command's).
std::string AufrufNachBefehl(std::string_view hilfe, std::string_view befehl) {
    std::string nach;
    for (const Hilfeblock& b : HilfeGliedern(hilfe)) {
        if (b.art != Hilfeblock::Art::Aufruf) {
            continue;
        }
        // Example: "Usage: umbrix-cli [OPTION]... config --out FILE" keeps " --out FILE". A line
        // without umbrix-cli is kept whole, and a umbrix-cli line that does not name the command
        // becomes empty.
        std::string_view text = b.text;
        while (!text.empty()) {
            std::string_view zeile = text.substr(0, text.find('\n'));
            text.remove_prefix(std::min(text.size(), zeile.size() + 1));
            if (zeile.find("umbrix-cli") != std::string_view::npos) {
                const std::size_t p = zeile.find(" " + std::string(befehl));
                zeile =
                    p == std::string_view::npos ? std::string_view() : zeile.substr(p + 1 + befehl.size());
            }
            nach += zeile;
            nach += '\n';
        }
    }
    return nach;
}

// Writes one bash case arm per option that has values, each setting werte. With no lists it
// returns an empty string, so no empty case block appears.
std::string WerteFaelle(const Befehlsworte& w, const std::string& einzug) {
    std::string s;
    for (const auto& [option, werte] : w.werte) {
        s += einzug + "    " + option + ") werte=\"" + Verbunden(werte) + "\" ;;\n";
    }
    return s.empty() ? s : einzug + "case $prev in\n" + s + einzug + "esac\n";
}

} // namespace

std::vector<std::string> GenannteOptionen(std::string_view text) {
    std::vector<std::string> o;
    for (std::size_t p = text.find("--"); p != std::string_view::npos; p = text.find("--", p + 2)) {
        // A "--" directly after an option character or '.' belongs to another word. The letter
        // test below also skips a bare "--".
        if (p > 0 && (Optionszeichen(text[p - 1]) || text[p - 1] == '.')) {
            continue;
        }
        std::size_t ende = p + 2;
        if (ende >= text.size() || text[ende] < 'a' || text[ende] > 'z') {
            continue;
        }
        while (ende < text.size() && Optionszeichen(text[ende])) {
            ++ende;
        }
        Einmal(o, std::string(text.substr(p, ende - p)));
    }
    return o;
}

// Fills the page with the program help and, for every command Befehle() lists, its name and help
// text.
Handbuch CliHandbuch(const std::string& version, const std::string& datum) {
    Handbuch h{"umbrix-cli", "sun positions and sundial calculations without a window",
               version,      datum,
               Hilfe(),      "Commands",
               {},           {"umbrix(1)"}};
    for (const Befehlshilfe& b : Befehle()) {
        h.befehle.push_back({std::string(b.name), b.hilfe()});
    }
    return h;
}

std::string CliVervollstaendigung() {
    Befehlsworte global;
    std::map<std::string, Befehlsworte, std::less<>> befehle;
    for (const Befehlshilfe& b : Befehle()) {
        // Every command gets an entry here, so befehle.at below finds each name in namen.
        Befehlsworte& w = befehle[std::string(b.name)];
        AufrufLesen(AufrufNachBefehl(b.hilfe(), b.name), w);
        Einmal(w.optionen, "--help");
    }
    // The program's help: the global options and, in the list of commands, more of their usage.
    for (const Hilfeblock& b : HilfeGliedern(Hilfe())) {
        if (b.art != Hilfeblock::Art::Eintrag) {
            continue;
        }
        // Entry labels starting with '-' are global options. A label that starts with a command
        // name adds further usage for that command from the rest of the label.
        if (b.marke.starts_with('-')) {
            AufrufLesen(b.marke, global);
            continue;
        }
        const std::string name = b.marke.substr(0, b.marke.find(' '));
        if (const auto w = befehle.find(name); w != befehle.end()) {
            AufrufLesen(b.marke.substr(name.size()), w->second);
        }
    }
    std::vector<std::string> namen, felder;
    for (const Befehlshilfe& b : Befehle()) {
        namen.emplace_back(b.name);
    }
    for (const KonfigFeld& f : KonfigFelder()) {
        // Field names end in '=', and the script sets nospace, so the value can be typed straight
        // after the name.
        felder.push_back(std::string(f.name) + '=');
    }

    // The script takes the words from COMP_LINE up to the cursor and offers nothing inside a
    // FIELD=VALUE word. It finds the command as the first word not starting with '-', skipping the
    // value after --config, --set and --lang.
    std::string s = "# bash completion for umbrix-cli: commands, options, their listed values and the\n"
                    "# field names of --set. Written by the build from the program's own help and tables.\n"
                    "_umbrix_cli()\n{\n"
                    "    local cur=${COMP_WORDS[COMP_CWORD]} prev= befehl= optionen= werte= i woerter\n"
                    "    # The words as typed: bash's own list splits FIELD=VALUE at the '='.\n"
                    "    local zeile=${COMP_LINE:0:COMP_POINT}\n"
                    "    read -ra woerter <<<\"$zeile\"\n"
                    "    [[ -z $zeile || $zeile == *[[:space:]] ]] && woerter+=(\"\")\n"
                    "    local n=${#woerter[@]}\n"
                    "    [[ ${woerter[n - 1]} == *=* ]] && return\n"
                    "    ((n > 1)) && prev=${woerter[n - 2]}\n"
                    "    for ((i = 1; i < n - 1; i++)); do\n"
                    "        case ${woerter[i]} in\n"
                    "        --config | --set | --lang) ((i++)) ;;\n"
                    "        -*) ;;\n"
                    "        *) befehl=${woerter[i]} && break ;;\n"
                    "        esac\n"
                    "    done\n"
                    "    case $befehl in\n"
                    "    '')\n"
                    "        optionen=\"" +
                    Verbunden(global.optionen) + "\"\n" + WerteFaelle(global, "        ") +
                    "        if [[ $prev == --set ]]; then\n"
                    "            COMPREPLY=($(compgen -W \"" +
                    Verbunden(felder) +
                    "\" -- \"$cur\"))\n"
                    "            compopt -o nospace 2>/dev/null\n"
                    "            return\n"
                    "        fi\n"
                    "        ;;\n";
    for (const std::string& name : namen) {
        const Befehlsworte& w = befehle.at(name);
        s += "    " + name + ")\n        optionen=\"" + Verbunden(w.optionen) + "\"\n" +
             WerteFaelle(w, "        ") + "        ;;\n";
    }
    // Completions are chosen in this order: the listed values of the previous option; options when
    // the word starts with '-'; command names while no command has been seen; otherwise file
    // names.
    s += "    esac\n"
         "    if [[ -n $werte ]]; then\n"
         "        COMPREPLY=($(compgen -W \"$werte\" -- \"$cur\"))\n"
         "    elif [[ $cur == -* ]]; then\n"
         "        COMPREPLY=($(compgen -W \"$optionen\" -- \"$cur\"))\n"
         "    elif [[ -z $befehl && $prev != --config ]]; then\n"
         "        COMPREPLY=($(compgen -W \"" +
         Verbunden(namen) +
         "\" -- \"$cur\"))\n"
         "    else\n"
         "        compopt -o filenames 2>/dev/null\n"
         "        COMPREPLY=($(compgen -f -- \"$cur\"))\n"
         "    fi\n"
         "}\n"
         "complete -F _umbrix_cli umbrix-cli\n";
    return s;
}

} // namespace umbrix
