// The lines of the mean-time dial with a conical gnomon, traced once per construction: hour lines
// over the day pairs, date lines over the day. Screen, printer, plot file and point list draw or
// list these points; they never compute them again.
#pragma once

#include "config/konfig.h"
#include "dials/hollander/hollander_geometrie.h"

#include <optional>
#include <string>
#include <vector>

namespace umbrix {

/// One traced point; a point that is not `da` breaks the line there.
struct HollanderPunkt {
    Ebenenpunkt p;
    bool da = false;
    int paar = 0;    ///< index of the day pair
    double zeit = 0; ///< clock time of the point (local mean or zone time), hours
};

struct HollanderLinie {
    std::string beschriftung;
    bool voll = false; ///< hour lines: a full hour
    double zeit = 0;   ///< hour lines: the clock time
    int paar = 0;      ///< date lines: the day pair
    std::vector<HollanderPunkt> punkte;
};

enum class Kegelfehler { Keiner, Eingabe, Achse, ZuWeit };

struct HollanderLinien {
    Kegelfehler fehler = Kegelfehler::Keiner;
    Kegel kegel;
    Hollanderebene ebene;
    std::array<Tagespaar, kTagespaare> paare{};
    std::vector<HollanderLinie> stunden;
    std::vector<HollanderLinie> daten;
};

/// The cone of `k` (axis `Gnomonhoehe` times `Zoom`, mm) and every line of the dial. `fehler` tells
/// why nothing is traced: angles KegelEllipse refuses, an axis outside kKegelachse, or a cone so wide
/// that no hour point is left.
HollanderLinien HollanderVerfolgen(const Konfig& k);

/// The range of `Gnomonhoehe`, the length of the cone's axis before the zoom, mm.
inline constexpr double kKegelachseMin = 5;
inline constexpr double kKegelachseMax = 500;

/// The message of a refused cone, in the language of `k`.
std::string Kegelmeldung(const Konfig& k, Kegelfehler fehler);

/// Half opening and inclination as the construction uses them (a negative inclination counts plus
/// 180).
double Kegelneigung(const Konfig& k);
double Kegeloeffnung(const Konfig& k);

} // namespace umbrix
