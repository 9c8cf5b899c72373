// The command line of the desktop program: its --help text and its manual page.
#pragma once

#include "cli/handbuch.h"

#include <string>

namespace umbrix {

/// What "umbrix --help" prints.
std::string UmbrixHilfe();

/// The manual page's content, made from UmbrixHilfe().
Handbuch UmbrixHandbuch(const std::string& version, const std::string& datum);

} // namespace umbrix
