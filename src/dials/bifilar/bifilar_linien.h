// The bifilar dial: two straight threads above a horizontal plane; the time is read where their
// shadows cross. Thread 1 runs north-south in the plane x = 0, thread 2 in any direction. The tracer
// works in millimetres of the dial plane around the dial's origin (x east, y north); sinks map that to
// the screen, the printer page, the plot file or the point list, so all of them share the mathematics.
#pragma once

#include "config/konfig.h"
#include "dials/punktliste.h"
#include "lang/rueckfragen.h"
#include "plot/zeichenflaeche.h"

#include <array>
#include <optional>

namespace umbrix {

/// The threads in millimetres, heights already multiplied by the zoom.
struct Bifilargeometrie {
    using Ende = std::array<double, 3>; ///< x east, y north, z up
    Ende p1{0, 50, 25};
    Ende p2{0, -50, 25};
    Ende p3{50, 0, 15};
    Ende p4{-50, 0, 15};
    double zoom = 1;
};

/// Whether thread 1 lies in the plane x = 0 and at one height, as the construction needs it.
bool Faden1Ausgerichtet(const Konfig& k);

/// Tells the user that thread 1 is taken into the plane x = 0 at the height of P1.
void Faden1Melden(const Konfig& k, Rueckfragen& rueckfragen);

/// Brings thread 1 into the plane x = 0 at the height of P1 (P1.x = P2.x = 0, P2.z = P1.z) and tells
/// the user so; false when it was aligned already.
bool Faden1Ausrichten(Konfig& k, Rueckfragen& rueckfragen);

/// Whether thread 2 runs in a plane x = const: then its shadow runs parallel to that of thread 1 at
/// least while the sun stands in the meridian, and the two never give the time there.
bool FaedenParallel(const Konfig& k);

/// The "Problem" message of parallel threads.
void FaedenParallelMelden(const Konfig& k, Rueckfragen& rueckfragen);

/// The threads of `k` as the construction uses them: thread 1 aligned (silently), the heights of
/// thread 2 from thread 1 for Michnik's classical dial (h1 |sin φ|, above the plane at southern sites
/// too), every height times the zoom, every value finite.
Bifilargeometrie BifilargeometrieAus(const Konfig& k);

/// A unit vector towards the sun in the horizon: east, north and up components.
struct Sonnenvektor {
    double ost = 0;
    double nord = 0;
    double oben = 0;
};

/// The sun of hour angle `h` (0 at noon, positive in the afternoon) and declination `delta` at latitude
/// `phi`, degrees.
Sonnenvektor SonnenvektorAus(double h, double delta, double phi);

/// Sun altitudes up to this (degrees) give no point.
inline constexpr double kMindesthoehe = 0.2;

/// Where the shadows of the two threads cross on the dial plane (mm, x east, y north) for the sun in
/// direction `s`; nothing when the sun stands no higher than `kMindesthoehe` or the shadows run
/// parallel.
std::optional<Punkt> Kreuzungspunkt(const Bifilargeometrie& g, const Sonnenvektor& s);

/// The part of the plane that is drawn: |x| < `x` and |y| < `y`, millimetres around the origin.
struct Sichtfeld {
    double x = 1e9;
    double y = 1e9;
    bool Enthaelt(Punkt p) const { return std::abs(p.x) < x && std::abs(p.y) < y; }
};

/// Receives what the tracer draws, in millimetres of the dial plane.
class Bifilarausgabe {
public:
    virtual ~Bifilarausgabe() = default;
    virtual void StiftWaehlen(int stift) = 0;
    /// A piece of a line; pieces that meet continue one run.
    virtual void Strecke(Punkt a, Punkt b) = 0;
    /// The number of a full hour at the end p of its line.
    virtual void Stundenzahl(Punkt p, int stunde) = 0;
    /// The common point of the hour lines (the shadow crossing for the sun at the pole).
    virtual void Pol(Punkt p) = 0;
    /// Every traced point that is drawn; the point list listens here.
    virtual void Gelistet(const Listenpunkt& /*p*/) {}
};

/// The date lines (`Datumslinienwahl`, pens 1 and 10), then with `StundenAn` the common point and the
/// hour lines `StundenVon` .. `StundenBis` with their intermediate lines (pens 2 and 8), numbered at
/// even hours, full hours continued to the common point with `BisPolstabfuss`. Only points inside
/// `sicht` are drawn.
void BifilarVerfolgen(const Konfig& k, const Bifilargeometrie& g, const Sichtfeld& sicht,
                      Bifilarausgabe& aus);

} // namespace umbrix
