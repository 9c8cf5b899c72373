// An SVG drawing of an A4 sheet as a PDF page at true size.
#pragma once

#include <string>
#include <string_view>

namespace umbrix {

/// The PDF of `svg` (an A4 portrait sheet in millimetres) on one A4 page without margins, so that it
/// prints at true size; empty when the SVG cannot be read.
std::string SvgAlsPdf(std::string_view svg);

} // namespace umbrix
