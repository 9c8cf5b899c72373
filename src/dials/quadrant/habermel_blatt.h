// What the drawing routines of the two Habermel dials share: where and how large a surface draws,
// pens, circles, the plotter's window, the texts at the top left and the zodiac legend.
#pragma once

#include "config/konfig.h"
#include "dials/hpgl_flaeche.h"
#include "plot/zeichenflaeche.h"

#include <numbers>
#include <string>
#include <vector>

namespace umbrix::habermel {

inline constexpr double kRad = std::numbers::pi / 180;
inline constexpr double kPlotBreite = 16400;
inline constexpr double kPlotHoehe = 11480;
inline constexpr double kFensterBreite = 16157;
inline constexpr double kFensterHoehe = 11038;
inline constexpr double kRandbreite = 7; ///< mm between the outermost date circle and the rim

/// Where and how large one surface draws.
struct Seite {
    double u = 1; ///< surface units per millimetre
    double m = 0; ///< margin at the left and the top
    double schrift = 15;
    double titel = 20;
    Punkt f;                     ///< gnomon foot (dial I) or centre (dial II)
    HpglFlaeche* hpgl = nullptr; ///< the plot file's surface, else nothing
    double einheit = 1;          ///< the plot stream's unit factor
    /// A point given in millimetres from `f` (y up) on the surface.
    Punkt P(Punkt mm) const { return {f.x + mm.x * u, f.y - mm.y * u}; }
};

const char* T(int sprache, const char* de, const char* en);
/// x, or 0 when it is not finite.
double Endlich(double x);
/// Pen `stift` of the colour table with the width `breite` (and the plotter's pen of that number).
void Stift(const Konfig& k, Zeichenflaeche& f, const Seite& s, int stift, int breite);
/// A full circle; the plotter draws it itself.
void Kreis(Zeichenflaeche& f, const Seite& s, Punkt mitte, double r);
/// The plotter's input window from the left edge up to `hoehe` (page units, y up).
void Fenster(const Seite& s, double hoehe);
/// Title, time system, site, gnomon and diameter at the top left; the gnomon symbol at the lower left.
void Texte(const Konfig& k, Zeichenflaeche& f, const Seite& s);
/// The zodiac legend in the free space at the left; returns the height below it.
double Legende(const Konfig& k, Zeichenflaeche& f, const Seite& s);
/// The number of a full hour as the dials write it (modulo 12 above 12).
std::string Stundenzahl(int stunde);
/// A label turned by `winkel` degrees whose baseline starts `abstand` units from p in the direction
/// `richtung` (radians, counter-clockwise).
void Zahl(Zeichenflaeche& f, Punkt p, double richtung, double abstand, const std::string& text, double hoehe,
          double winkel);
/// The date angles of dial II's date lines: the zodiac boundaries and those `Datumslinienwahl` adds.
std::vector<int> Datumswinkel(const Konfig& k);
/// The point at the distance r and the angle theta (degrees, counter-clockwise from the right).
Punkt Polar(double r, double theta);

/// Draws dial I on the surface of `s`.
void BlattI(const Konfig& k, Zeichenflaeche& f, const Seite& s);
/// Draws dial II on the surface of `s`.
void BlattII(const Konfig& k, Zeichenflaeche& f, const Seite& s);

} // namespace umbrix::habermel
