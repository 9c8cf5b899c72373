// A colour of the pens, the screen and the pictures.
#pragma once

#include <cstdint>

namespace umbrix {

struct Farbe {
    std::uint8_t rot = 0;
    std::uint8_t gruen = 0;
    std::uint8_t blau = 0;
    friend bool operator==(const Farbe&, const Farbe&) = default;
};

} // namespace umbrix
