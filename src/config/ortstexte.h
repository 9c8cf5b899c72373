// Texts about places and time zones for lists and notes, in the language of the program.
#pragma once

#include "config/ortsverzeichnis.h"

#include <string>

namespace umbrix {

/// "Feldkirch, AT (33420 Einw., 47.233° N, 9.600° O)": name, country, population and coordinates,
/// enough to tell namesakes apart.
std::string OrtZeile(const Ort& o, int sprache);

/// The zone's name, standard time and summer-time rule with its dates in `jahr`, e.g.
/// "Europe/Vienna: Normalzeit UTC+1, Sommerzeit UTC+2: 29. Mär 02:00 bis 25. Okt 02:00 (Zeiten in
/// Normalzeit)".
std::string ZonenText(const Zeitzone& z, int jahr, int sprache);

} // namespace umbrix
