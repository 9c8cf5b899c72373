// umbrix-cli as a function of its words and streams, so that main() stays a one-liner.
#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace umbrix {

/// A command of umbrix-cli and its --help text.
struct Befehlshilfe {
    std::string_view name;
    std::string (*hilfe)();
};

/// Every command, in the order of the program's help; the manual page and the shell completion are
/// made from the same list.
std::span<const Befehlshilfe> Befehle();

/// Runs the program with the words after its name. Returns the exit status: 0 success, 1 the command
/// failed (some astro lines, or a file that could not be written), 2 usage or option error or an
/// unreadable --config file.
int UmbrixCli(std::span<const std::string_view> woerter, std::istream& ein, std::ostream& aus,
              std::ostream& fehler);

} // namespace umbrix
