// The lines of the biazimuthal dial: every line is the image of a set of sub-solar points. Hour lines
// are the meridians of the sub-solar point at the hours of the chosen clock, date lines its parallels
// at the declinations of the date-line table, analemmas its path over the year at one hour of mean
// time. The screen, the printer page, the plot file and the point list all draw what this tracer hands
// out.
#pragma once

#include "config/konfig.h"
#include "dials/karte/biazimut_geometrie.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace umbrix {

/// One traced point with what the point list tells about it.
struct Biazimutpunkt {
    Punkt p;
    std::optional<int> tag;
    double deklination = 0;
    std::optional<double> zeit;
    bool rand = false; ///< where a line leaves the clip square: drawn, but no image of its sun
};

/// A mark on an analemma: the first day of the month marked or a further one.
struct Monatsmarke {
    Punkt p;
    int tag = 0;
    double deklination = 0;
    bool erste = true;
};

struct Biazimutlinie {
    std::string_view familie; ///< "hour", "mean", "date"
    std::string beschriftung;
    int stift = 2;
    std::vector<std::vector<Biazimutpunkt>> laeufe; ///< runs of drawable points
    std::vector<Monatsmarke> marken;
};

class Biazimutausgabe {
public:
    virtual ~Biazimutausgabe() = default;
    virtual void Linie(const Biazimutlinie& linie) = 0;
};

/// West longitude of the sub-solar point at hour `stunde` of the dial's clock (apparent time, or mean
/// time when `zeitgleichung` is added): local time of A or B, or zone time.
double Unterpunktlaenge(const Konfig& k, double stunde, double zeitgleichung);

/// The hour line of the sub-solar longitude `laenge` (west positive) through the declinations of the
/// date-line table.
Biazimutlinie BiazimutStundenlinie(const Konfig& k, const Biazimutgeometrie& g, double laenge);

/// The date line of declination `deklination` around the midpoint's longitude.
Biazimutlinie BiazimutDatumslinie(const Konfig& k, const Biazimutgeometrie& g, double deklination);

/// Traces the date lines, then the analemmas (mean time, or the single marked one), then the hour
/// lines of apparent time (left out when the hours are drawn as analemmas of mean time).
void BiazimutVerfolgen(const Konfig& k, const Biazimutgeometrie& g, Biazimutausgabe& aus);

} // namespace umbrix
