// The sheet of the ring dial: the layout of header, bands, signs, month scale and legend on a surface,
// shared by the screen, the printer page and the plot file.
#pragma once

#include "config/konfig.h"
#include "lang/rueckfragen.h"
#include "plot/zeichenflaeche.h"

namespace umbrix {

class HpglFlaeche;

/// Size, scale and fonts of the surface, in its own units.
struct Ringseite {
    double W = 0;
    double H = 0;
    double s = 1;        ///< units per millimetre of the ring
    double o = 0;        ///< page offset
    double titel = 14;   ///< title height
    double zweite = 12;  ///< height of the parameter lines
    double Lf = 11;      ///< label height
    double K = 2;        ///< frame margin
    double legende = 12; ///< height of the zodiac legend
    bool druck = false;  ///< printer page or plot file: thick full lines
    double links = 0;    ///< left margin; 0 for the layout of the surface's size
    double oben = 0;     ///< top of the first band; 0 for the layout of the surface's size
};

/// Millimetres from the top of the upper band to the top of the lower band on a surface of height `H`
/// with `s` units per millimetre and the upper band's top at `F`, for a ring `w` wide.
double RingBandabstand(double H, double s, double F, double w);

/// Where the strip's origin (the top of the upper band on the altitude-0 line) lies on the surface of
/// `seite` for a ring of `D` x `w` millimetres.
Punkt RingUrsprung(const Konfig& k, const Ringseite& seite, double D, double w);

/// The lowest y the bands, their month scales and the scales' captions reach on the surface of
/// `seite` for a ring of `D` x `w` millimetres (the zodiac legend aside, which keeps to the foot).
double RingUnterkante(const Konfig& k, const Ringseite& seite, double D, double w);

/// Draws the whole sheet of the ring `D` x `w` millimetres. `plot` is the same surface when it writes
/// a plot file (pens are then selected by number).
void RingblattZeichnen(const Konfig& k, Zeichenflaeche& f, const Ringseite& seite, double D, double w,
                       HpglFlaeche* plot, Rueckfragen& rueckfragen);

} // namespace umbrix
