// The traced lines of the Sawyer dial in millimetres from the pointer's foot O (x to the right, y up):
// one tracer that the drawing, the plot file and the point list all read.
#pragma once

#include "config/konfig.h"
#include "plot/zeichenflaeche.h"

#include <optional>
#include <vector>

namespace umbrix::sawyer {

/// One point of an hour segment with the date it belongs to.
struct Stundenpunkt {
    Punkt p;
    double deklination = 0;
    std::optional<int> tag; ///< the day, where the point belongs to one (mean-time loops, date lines)
};

struct Stunde {
    double t = 0;        ///< clock time, hours from noon
    double zeit = 0;     ///< the time the line shows, hours of the day in its own system
    double richtung = 0; ///< angle of the line from the vertical at the winter end, degrees
    bool voll = false;
    std::vector<Stundenpunkt> punkte;  ///< from winter to summer
    std::vector<Stundenpunkt> treffer; ///< where the hour meets the date lines
};

struct Datum {
    double deklination = 0;
    int tag = 0;                           ///< a day of the line (0 for zodiac boundaries, which hold two)
    int zeichen = 0;                       ///< zodiac boundaries: 1..7 from the winter solstice up; else 0
    std::vector<std::vector<Punkt>> zuege; ///< the date curve, split where it leaves the dial
};

struct Linien {
    double g = 0;     ///< pointer height, mm
    double d = 0;     ///< centre of the hour lines above O, mm
    double alpha = 0; ///< degrees between full hours
    double phi = 0;
    double eps = 0;
    bool mittlereZeit = false;
    bool mangelhaft = false; ///< an hour line misses the shadow's circle somewhere
    std::vector<Stunde> stunden;
    std::vector<Datum> daten;
};

/// Whether the latitude leaves no dial (below 29 degrees).
bool ZuFlach(const Konfig& k);

/// The time mode 0..3 the dial shows: apparent local, apparent zone, mean time as half loops, mean
/// time as straight lines.
int Art(const Konfig& k);

/// Traces the dial of `k` (pointer and centre distance times `Zoom`).
Linien Verfolgen(const Konfig& k);

} // namespace umbrix::sawyer
