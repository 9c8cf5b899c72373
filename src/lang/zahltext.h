// Fixed-width number texts with a decimal point, independent of the user's locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace umbrix {

/// The value with exactly `d` decimals (halves rounded away from zero, decided on the exact binary
/// value), right-aligned with blanks in a field of at least `w` characters; a wider number grows.
/// A value that rounds to zero is shown without a minus sign. NaN and infinities give "Nan", "+Inf"
/// and "-Inf".
std::string Str(double x, int w, int d);

/// An integer right-aligned in a field of at least `w` characters.
std::string Str(long long x, int w);

/// The whole of `s` as a finite decimal number (no blanks); nothing otherwise.
std::optional<double> ZahlLesen(std::string_view s);

/// The whole of `s` as an integer from `von` to `bis`; nothing otherwise.
std::optional<int> GanzzahlLesen(std::string_view s, int von, int bis);

} // namespace umbrix
