/*
 * Implements the config command. It reads its words, then either prints the program directory,
 * chosen from the executable's folder and the per-user folder, or writes the configuration as a
 * settings file. Exit status is 0 on success, 1 when saving fails and 2 for bad words.
 */
#include "cli/config_befehl.h"

#include "config/einstellungen.h"
#include "config/programmverzeichnis.h"

#include <cstdlib>
#include <ostream>
#include <string_view>
#include <system_error>

namespace umbrix {

namespace {

constexpr int kOk = 0;
constexpr int kFehlgeschlagen = 1;
constexpr int kAufrufFehler = 2;

// Prints the reason and a pointer to the command's help on the error stream, and returns exit
// status 2.
int Aufruffehler(std::ostream& fehler, const std::string& text) {
    fehler << "umbrix-cli config: " << text << "\n(see umbrix-cli config --help)\n";
    return kAufrufFehler;
}

} // namespace

std::filesystem::path BenutzerKonfigordner(const char* xdgConfigHome, const char* home) {
    // A relative XDG_CONFIG_HOME is invalid and must be ignored.
    if (xdgConfigHome != nullptr && std::filesystem::path(xdgConfigHome).is_absolute()) {
        return std::filesystem::path(xdgConfigHome) / "umbrix";
    }
    // An empty HOME is treated like an unset one, and the result is an empty path.
    if (home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".config" / "umbrix";
    }
    return {};
}

std::filesystem::path Programmordner() {
    std::error_code ec;
    // Reads the /proc/self/exe link. Any error yields an empty path instead of an exception.
    const auto programm = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : programm.parent_path();
}

int ConfigBefehl(std::span<const std::string> argumente, const Konfig& k, Rueckfragen& rueckfragen,
                 std::ostream& aus, std::ostream& fehler) {
    constexpr std::string_view kOutGleich = "--out=";
    std::string ausgabe;
    bool ordner = false;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string_view w = argumente[i];
        // A "--out" with no following word falls through to the unexpected-word error, as does
        // "--out=" with nothing after it. When --out is repeated, the last file wins.
        if (w == "--out" && i + 1 < argumente.size()) {
            ausgabe = argumente[++i];
        } else if (w.starts_with(kOutGleich) && w.size() > kOutGleich.size()) {
            ausgabe = w.substr(kOutGleich.size());
        } else if (w == "--dir") {
            ordner = true;
        } else {
            return Aufruffehler(fehler, "unexpected \"" + std::string(w) + '"');
        }
    }
    // True when both or neither are given. With neither, ausgabe.empty() is true and !ordner is
    // true.
    if (ausgabe.empty() == !ordner) {
        return Aufruffehler(fehler, "give either --out FILE or --dir");
    }
    if (ordner) {
        const char* xdg = std::getenv("XDG_CONFIG_HOME");
        const char* home = std::getenv("HOME");
        std::string grund;
        aus << Programmverzeichnis(Programmordner(), BenutzerKonfigordner(xdg, home), &grund).string()
            << '\n';
        // A reason from Programmverzeichnis is only reported: the directory is still printed and
        // the status stays 0.
        if (!grund.empty()) {
            fehler << "umbrix-cli config: " << grund << '\n';
        }
        return kOk;
    }
    // The colours of the record, not those stored in umx.ini: a dial data file keeps its own.
    const auto zeilen = EinstellungenAufbauen(k, false, {}, rueckfragen);
    return ZeilenSpeichernMitMeldung(zeilen, ausgabe, k.Sprache, rueckfragen) ? kOk : kFehlgeschlagen;
}

std::string ConfigHilfe() {
    return "Usage: umbrix-cli [OPTION]... config --out FILE\n"
           "       umbrix-cli config --dir\n"
           "\n"
           "--out FILE  write the configuration (defaults, then --config, --set and --lang) as a\n"
           "            settings file, byte for byte what the desktop program saves as a dial data\n"
           "            file: CP1252 text with CR LF line ends. An existing FILE is replaced only\n"
           "            once the new one is complete.\n"
           "--dir       print the program directory, where the desktop program keeps umx.ini and\n"
           "            umx_days.ini: the directory of the executable when umx.ini is there or new\n"
           "            files can be created there, else $XDG_CONFIG_HOME/umbrix (~/.config/umbrix).\n";
}

} // namespace umbrix
