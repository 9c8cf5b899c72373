// The pen colour table: pen n (1..12) draws on the screen and on paper in the colour that HP-GL pen n
// plots. The table itself is `Konfig::Stiftfarben`; its start values are `StandardStiftfarben()`.
#pragma once

#include "config/konfig.h"

namespace umbrix {

inline constexpr int kStiftAnzahl = 12;

/// Restores the start colours of the pen table.
void StiftfarbenZuruecksetzen(Stifttabelle& stiftfarben);
void StiftfarbenZuruecksetzen(Konfig& k);

/// Colour of pen `nummer`; a number outside 1..12 draws black.
Farbe Stiftfarbe(const Stifttabelle& stiftfarben, int nummer);

} // namespace umbrix
