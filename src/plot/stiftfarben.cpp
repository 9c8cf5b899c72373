/*
 * Resets the pen colour table and reads a pen's colour, giving black for numbers outside the pen
 * range.
 */
#include "plot/stiftfarben.h"

#include <cstddef>

namespace umbrix {

void StiftfarbenZuruecksetzen(Stifttabelle& stiftfarben) {
    stiftfarben = StandardStiftfarben();
}

void StiftfarbenZuruecksetzen(Konfig& k) {
    StiftfarbenZuruecksetzen(k.Stiftfarben);
}

Farbe Stiftfarbe(const Stifttabelle& stiftfarben, int nummer) {
    if (nummer < 1 || nummer > kStiftAnzahl) {
        return {0, 0, 0};
    }
    // The pen number is used directly as the index, so slot 0 is never read here.
    return stiftfarben[static_cast<std::size_t>(nummer)];
}

} // namespace umbrix
