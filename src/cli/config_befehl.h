// The "config" command: writes the configuration as a settings file, or names the program directory.
#pragma once

#include "config/konfig.h"
#include "lang/rueckfragen.h"

#include <filesystem>
#include <iosfwd>
#include <span>
#include <string>

namespace umbrix {

/// The per-user configuration directory: "$XDG_CONFIG_HOME/umbrix" when that variable holds an absolute
/// path, else "$HOME/.config/umbrix"; empty without either. The arguments are the variables' values
/// (null when unset).
std::filesystem::path BenutzerKonfigordner(const char* xdgConfigHome, const char* home);

/// The directory of the running executable; empty when it cannot be found.
std::filesystem::path Programmordner();

/// The words after "config": "--out FILE" writes the configuration `k` as a settings file, the same
/// bytes as saving a dial data file in the desktop program, and reports through `rueckfragen`;
/// "--dir" prints the program directory (where the desktop program keeps "umx.ini" and
/// "umx_days.ini"). Returns the exit status: 0, 1 when the file could not be written, 2 with a
/// message on `fehler` for bad words.
int ConfigBefehl(std::span<const std::string> argumente, const Konfig& k, Rueckfragen& rueckfragen,
                 std::ostream& aus, std::ostream& fehler);

/// Usage of the command.
std::string ConfigHilfe();

} // namespace umbrix
