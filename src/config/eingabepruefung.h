// The checks every dialog runs when the user leaves an input field.
#pragma once

#include "lang/rueckfragen.h"

#include <string>
#include <string_view>

namespace umbrix {

/// The text of an input field as the check leaves it, and whether the field must get the focus back.
struct Eingabefeld {
    std::string text;
    bool fokusZurueck = false;
};

/// A label's caption as a field name in messages: every "&" and ":" removed.
std::string OhneZeichen(std::string_view beschriftung);

/// An integer from `min` to `max` for `feld`. An empty text shows the field's value again and is
/// correct. Anything else is reported (Problem caption) and leaves the field unchanged. Returns true
/// on an error.
bool GanzzahlPruefen(Eingabefeld& e, int min, int max, std::string_view name, int& feld, int sprache,
                     Rueckfragen& rueckfragen);

/// A decimal number for `feld`; an empty text shows the field's value again. A text that is no
/// number is reported and emptied. Returns true on an error.
bool ZahlPruefen(Eingabefeld& e, double& feld, int sprache, Rueckfragen& rueckfragen);

/// A decimal number from `min` to `max` for `feld`: the text is first cleaned to signs, points and
/// digits (a comma becomes a point). A failed conversion or a value out of range is reported; only a
/// value in range is stored. Returns true on an error.
bool BereichPruefen(Eingabefeld& e, double& feld, std::string_view name, double max, double min, int sprache,
                    Rueckfragen& rueckfragen);

} // namespace umbrix
