// The printer page: where the drawing area of an A4 landscape sheet (2970 x 2100 in 0.1 mm) lies
// within the printable area the printer reports.
#pragma once

namespace umbrix {

/// What the printer reports about its page, in its current orientation.
struct Druckermasse {
    int breiteMm = 0;   ///< printable width in mm
    int hoeheMm = 0;    ///< printable height in mm
    int breitePx = 0;   ///< printable width in device pixels
    int hoehePx = 0;    ///< printable height in device pixels
    int versatzXPx = 0; ///< physical offset of the printable area from the left paper edge, pixels
    int versatzYPx = 0; ///< physical offset from the top paper edge, pixels
    bool hochformat = false;
};

/// The centred drawing area in 0.1 mm, measured from the printable origin.
struct Drucklayout {
    int Druckbreite = 2800;
    int Druckhoehe = 2000;
    int DruckRandLinks = 70;
    int DruckRandOben = 50;
    friend bool operator==(const Drucklayout&, const Drucklayout&) = default;
};

/// Centres the drawing area by the larger of the two unprintable margins on each axis; the area is
/// at most 2820 x 2000. A printer in portrait orientation has its values swapped first. A printer
/// that reports no pixels leaves the start values.
Drucklayout Druckbereich(const Druckermasse& m);

} // namespace umbrix
