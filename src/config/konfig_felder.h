// The scalar fields of Konfig by name, so that a field can be set from a "Name=Wert" text (command
// line, settings file) without a hand-written branch per field.
#pragma once

#include "config/konfig.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace umbrix {

/// A double field that must be written through a setter enforcing its range.
struct DoubleMitSetzer {
    double Konfig::*feld;
    void (*setzen)(Konfig&, double);
};

using FeldZeiger = std::variant<double Konfig::*, int Konfig::*, bool Konfig::*, char Konfig::*,
                                std::string Konfig::*, DoubleMitSetzer>;

struct KonfigFeld {
    std::string_view name;
    FeldZeiger zeiger;
    double min = 0; ///< range of a number field
    double max = 0;
    std::string_view zeichen = {}; ///< the characters a one-character field may hold
};

/// Every scalar field of Konfig, in declaration order.
std::span<const KonfigFeld> KonfigFelder();

/// The field called exactly `name`, or nullptr.
const KonfigFeld* FeldSuchen(std::string_view name);

/// Sets field `name` from the text `wert`: numbers with a decimal point within the field's range for
/// double fields, whole numbers within it for int fields, j/n/true/false/1/0 (any case) for bool
/// fields, exactly one of the field's characters for char fields, any text for string fields; also the
/// coordinates of the bifilar thread ends, "BifiP1.x" .. "BifiP4.z", as numbers. Returns an
/// error text when the field is unknown or the value does not fit; the record is then unchanged.
std::optional<std::string> FeldSetzen(Konfig& k, std::string_view name, std::string_view wert);

} // namespace umbrix
