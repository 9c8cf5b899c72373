// umbrix-cli as a function of its words and streams, so that main() stays a one-liner.
#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

namespace umbrix {

/// Runs the program with the words after its name. Returns the exit status: 0 success, 1 the command
/// failed (some astro lines, or a file that could not be written), 2 usage or option error or an
/// unreadable --config file.
int UmbrixCli(std::span<const std::string_view> woerter, std::istream& ein, std::ostream& aus,
              std::ostream& fehler);

} // namespace umbrix
