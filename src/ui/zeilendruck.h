// Printing lines of text in a fixed-pitch font, page after page.
#pragma once

#include <string>
#include <vector>

class QPrinter;

namespace umbrix {

/// Prints `zeilen` on `drucker` in the fixed-pitch face `schrift` at `punkte` points, starting a new
/// page when one is full. False when the printer cannot start or a page cannot be begun.
bool ZeilenDrucken(QPrinter& drucker, const std::vector<std::string>& zeilen, const char* schrift = "Courier",
                   double punkte = 11);

} // namespace umbrix
