// Hour numbers that would stand on one place: where the morning and the afternoon hour share a line
// (an altitude dial in apparent time) or their lines end close together, the numbers of one family
// are written once, side by side ("11 13"), instead of on top of each other.
#pragma once

#include "plot/zeichenflaeche.h"

#include <string>
#include <vector>

namespace umbrix {

struct Nummer {
    Punkt ort; ///< where the number stands, in the sink's units
    std::string text;
    int familie = 0; ///< numbers of different families never share a place
    int stift = 0;   ///< the pen; a shared place keeps the first number's
};

/// `nummern` with every number that stands less than `dx` across and `dy` up or down from an earlier
/// one of its family joined to it: the texts in the order given, separated by a blank, each text
/// once; the place and pen are the earlier number's.
std::vector<Nummer> NummernZusammenlegen(const std::vector<Nummer>& nummern, double dx, double dy);

/// `nummern` with every number that stands less than `dx` across and `dy` up or down from an earlier
/// one of another family moved to follow it on its line, a blank apart (each character `vorschub`
/// wide), so that both stay readable in their own pens.
std::vector<Nummer> NummernNebeneinander(std::vector<Nummer> nummern, double dx, double dy, double vorschub);

} // namespace umbrix
