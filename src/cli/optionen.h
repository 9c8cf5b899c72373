// Command line of umbrix-cli: global options before the command, the command and its own words.
#pragma once

#include "cli/konsolen_rueckfragen.h"
#include "config/konfig.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace umbrix {

struct Optionen {
    std::string konfigdatei;                                 ///< --config FILE; empty when none
    std::vector<std::pair<std::string, std::string>> setzen; ///< --set FIELD=VALUE, in order
    std::optional<int> sprache;                              ///< --lang de|en as 1 or 2
    std::string ort;                                         ///< --place NAME; empty when none
    Antwortwahl antworten = Antwortwahl::Vorgabe;
    bool hilfe = false;
    std::string befehl;                 ///< empty when none was given
    std::vector<std::string> argumente; ///< the words after the command
};

/// Reads the words after the program name. Returns an error text for an unknown option, a --set
/// without "FIELD=VALUE", a --config without a file or a --lang other than de or en.
std::optional<std::string> OptionenLesen(std::span<const std::string_view> woerter, Optionen& optionen);

/// Applies the --set values to `k` in order, then --lang. When Jahr was set, the year tables are
/// recomputed for it, as after loading a settings file; a year-table field set explicitly keeps its
/// given value. Returns an error text for an unknown field or a bad value. (--config is read before,
/// by the caller, since reading a file asks and tells the user.)
std::optional<std::string> OptionenAnwenden(const Optionen& optionen, Konfig& k);

/// A file a command reads or writes, with the word of the command line that names it.
struct Dateiwort {
    std::string wort; ///< "--out", "--grid", ...
    std::filesystem::path datei;
};

/// Why a command must not run because two of its files are one (links and other spellings of a name
/// included): an output that is also an input, or two outputs; nothing when all differ.
std::optional<std::string> DateienGetrennt(std::span<const Dateiwort> eingaben,
                                           std::span<const Dateiwort> ausgaben);

/// Usage of the program, with the names of the fields that --set accepts.
std::string Hilfe();

} // namespace umbrix
