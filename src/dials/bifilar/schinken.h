// The ham dial construction aid: a vertical altitude dial whose date lines fan out from points on a
// circle; the hour points are found graphically where the lines of the sun's altitude for two dates
// cross. The aid draws the date points, the circle and the construction lines, and joins the hour
// points the user marks with the mouse. It has no plot file.
#pragma once

#include "config/konfig.h"
#include "lang/rueckfragen.h"
#include "plot/zeichenflaeche.h"

#include <array>
#include <optional>

namespace umbrix {

/// The seven dates (j = 1..7) and nine hours (i = 0..8, hour angle 15 i) of the construction.
inline constexpr int kSchinkenDaten = 7;
inline constexpr int kSchinkenStunden = 9;

/// The construction on a surface of `breite` x `hoehe` units.
struct Schinkengeometrie {
    double s = 1;                                         ///< units per millimetre
    double R = 0;                                         ///< radius of the circle, units
    Punkt zentrum;                                        ///< C
    std::array<double, kSchinkenDaten + 1> deklination{}; ///< δj, [1..7]
    std::array<Punkt, kSchinkenDaten + 1> datum{};        ///< Pj, [1..7]
    /// The sun's altitude h(j, i), degrees, [1..7][0..8].
    std::array<std::array<double, kSchinkenStunden>, kSchinkenDaten + 1> hoehe{};
};

/// Scale, centre, date points and altitudes for latitude `Breite`, size `HabermelZeiger` (mm),
/// `HamStreckung` and `HamAequinox` of `k`; the sheet is 105 mm high on the screen, 20 units per mm on
/// paper.
Schinkengeometrie SchinkengeometrieAus(const Konfig& k, double breite, double hoehe, bool druck);

/// Where the altitude line of hour i through Pa crosses that through Pb (lines of slope tan h in
/// the surface's coordinates); nothing where they run parallel.
std::optional<Punkt> Schinkenschnitt(const Schinkengeometrie& g, int a, int b, int i);

/// Draws the aid on the screen image or a printer page: texts, date points, circle, and either the
/// marked hour points joined (`HamPunkteZeigen`) or the construction lines and crossing marks.
void SchinkenZeichnen(const Konfig& k, Zeichenflaeche& f);

/// Ctrl + left click at image point `p` of an image of `breite` x `hoehe` pixels: stores the next
/// hour point; when 8 are stored already the user is told and nothing is stored.
bool SchinkenpunktMerken(Konfig& k, Punkt p, int breite, int hoehe, Rueckfragen& rueckfragen);

/// Alt + left click: forgets every marked hour point.
void SchinkenpunkteLoeschen(Konfig& k);

} // namespace umbrix
