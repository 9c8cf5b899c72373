// The manual page and the bash completion of umbrix-cli, made from its help texts and tables.
#pragma once

#include "cli/handbuch.h"

#include <string>
#include <string_view>
#include <vector>

namespace umbrix {

/// The manual page's content: the program's --help and every command's --help.
Handbuch CliHandbuch(const std::string& version, const std::string& datum);

/// The options ("--out", ...) a help text names, each once, in the order of their first mention.
std::vector<std::string> GenannteOptionen(std::string_view text);

/// A bash completion script for umbrix-cli: the commands, the global options, each command's options
/// (those its usage lines name), the values listed as "a|b|c" there, and the field names of --set.
std::string CliVervollstaendigung();

} // namespace umbrix
