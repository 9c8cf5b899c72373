// The HP-GL command stream of plot files: plotter units of 1/40 mm, one line of commands.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace umbrix {

/// Plotter units per millimetre.
inline constexpr int kPlotterEinheitenProMm = 40;

/// Plotting window of the page (frame), in plotter units before the unit factor.
inline constexpr int kPlotfensterBreite = 16157;
inline constexpr int kPlotfensterHoehe = 11038;

/// Page in plotter units.
inline constexpr int kPlotseiteBreite = 16400;
inline constexpr int kPlotseiteHoehe = 11480;

/// A coordinate as HP-GL text: clamped to +-2.17e8, rounded to the nearest integer with ties to
/// even, no sign for positive values.
std::string HpglZahl(double x);

/// German umlauts written as "Ae", "Oe", "Ue", "ae", "oe", "ue" (ß as "ss") so labels stay ASCII.
std::string Umlautfrei(std::string_view text);

/// End-of-text character that closes a label.
inline constexpr char kEtx = '\x03';

/// The open plot stream of one construction. The unit factor is 1 for an HP-GL file and 25 for the
/// intermediate stream of a DXF export (1000 units per millimetre).
class HpglStrom {
public:
    HpglStrom(std::ostream& aus, int einheitsfaktor) : aus_(aus), faktor_(einheitsfaktor) {}

    int Einheitsfaktor() const { return faktor_; }

    /// Appends `text`; an empty text writes nothing.
    void Schreiben(std::string_view text);

    /// The header of most dials: initialise, clip window and page frame, pen 4 at the origin.
    void Kopf();

    /// Whether every write so far has reached the stream.
    bool Gut() const { return static_cast<bool>(aus_); }

private:
    std::ostream& aus_;
    int faktor_;
};

/// The screen point (x, y) of an image of `breite` x `hoehe` pixels in plotter units (y up).
struct Plotpunkt {
    long x;
    long y;
};
Plotpunkt BildNachPlotter(double x, double y, double breite, double hoehe);

} // namespace umbrix
