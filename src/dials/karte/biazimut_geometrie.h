// The face of the biazimuthal dial: the two-point azimuthal projection of the Earth with the foci A
// and B, built as the gnomonic projection centred on the midpoint P of the arc AB and compressed along
// AB by the cosine of half the arc. The nodus stands above the image of P; the shadow of the nodus
// marks the place on Earth that has the sun in the zenith. Longitudes are west positive here, as
// everywhere in the configuration.
#pragma once

#include "config/konfig.h"
#include "lang/rueckfragen.h"
#include "plot/zeichenflaeche.h"

#include <array>
#include <optional>

namespace umbrix {

/// A place on Earth: latitude north positive, longitude west positive, degrees.
struct Erdpunkt {
    double breite = 0;
    double laenge = 0;
};

/// A place as unit vector: towards (latitude 0, longitude 0), towards (0, 90 west) and the north pole.
using Erdvektor = std::array<double, 3>;

Erdvektor Einheitsvektor(Erdpunkt p);

/// The midpoint of the great-circle arc AB.
struct Mittelpunktdaten {
    double breite = 0;   ///< latitude of P, degrees; 99.99 when the points are too far apart
    double laenge = 0;   ///< longitude of P, degrees
    double s = 0;        ///< half the arc AB, radians
    bool achse = false;  ///< the latitudes differ less than the longitudes
    bool zuWeit = false; ///< half the arc exceeds 80 degrees: no construction
};

Mittelpunktdaten Mittelpunkt(Erdpunkt a, Erdpunkt b);

/// A projected point before it is placed on the surface (plane distance 1 unless told otherwise).
struct Bildpunkt {
    double x = 0;
    double y = 0;
    bool sichtbar = false; ///< in front of the projection plane
};

/// Gnomonic projection of `q` for the centre `zentrum` and the plane distance `d`: x towards west, y
/// towards north of the centre. A point at 90 degrees or more from the centre is projected as if it
/// lay just in front of the plane (far away) and reported as not visible.
Bildpunkt GnomonischeProjektion(Erdpunkt zentrum, double d, Erdpunkt q);

/// The projection with its constants worked out once.
class Zweipunktabbildung {
public:
    Zweipunktabbildung() = default;
    /// For the midpoint `p` of A and B.
    Zweipunktabbildung(const Mittelpunktdaten& p, Erdpunkt a, Erdpunkt b);

    /// The compressed gnomonic image of the place `v` for plane distance `d`: turned half a turn when
    /// the axis flag is not set.
    Bildpunkt Abbilden(const Erdvektor& v, double d) const;
    Bildpunkt Abbilden(Erdpunkt q, double d) const { return Abbilden(Einheitsvektor(q), d); }

private:
    Erdvektor mitte_{1, 0, 0};
    Erdvektor west_{0, 1, 0};
    Erdvektor nord_{0, 0, 1};
    double sinG_ = 0; ///< bearing of the axis seen from P
    double cosG_ = 1;
    double cosS_ = 1;
    bool achse_ = false;
};

/// `ZweipunktProjektion` of `q` for the midpoint `p` of A and B and the plane distance `d`.
Bildpunkt ZweipunktProjektion(Erdpunkt q, const Mittelpunktdaten& p, Erdpunkt a, Erdpunkt b, double d);

/// The equivalent horizontal places of A (the site, as a horizontal, vertical or inclining dial) and B
/// (horizontal, or vertical with its own wall declination).
Erdpunkt ErsatzortA(const Konfig& k);
Erdpunkt ErsatzortB(const Konfig& k);

/// Whether A is a horizontal (0), vertical (1) or inclining (2) dial.
int BiazimutArtA(const Konfig& k);

/// Everything a construction needs to place a point of the face on a surface.
struct Biazimutgeometrie {
    Erdpunkt a;             ///< equivalent horizontal place A'
    Erdpunkt b;             ///< equivalent horizontal place B'
    Mittelpunktdaten mitte; ///< P, half arc, axis flag
    Zweipunktabbildung abbildung;
    double d = 1;        ///< plane distance in surface units
    Punkt fuss;          ///< the foot of the gnomon on the surface (the image of P)
    double richtung = 1; ///< +1, or -1 for a southern midpoint: the face mirrored through the foot
    double grenze = 0;   ///< points farther from the foot than this are not used

    /// The surface point of a place, and whether it may be drawn.
    struct Ort {
        Punkt p;
        bool sichtbar = false;
    };
    Ort Platz(const Erdvektor& v) const;
    Ort Platz(Erdpunkt q) const { return Platz(Einheitsvektor(q)); }
};

/// The surface on which the face is laid out.
struct Biazimutblatt {
    double nennbreite = 0; ///< width the scale refers to: the surface's width, 16400 on the plot page
    Punkt fuss;            ///< the foot of the gnomon in surface units
};

/// Sets the face up for `blatt`: the plane distance makes the image of the pole lie `Skalierung`
/// units of 1/280 (A3: 1/420) of the width from the image of A', times `Zoom`. Nothing when A and B
/// are too far apart; the two messages then go to `rueckfragen`.
std::optional<Biazimutgeometrie> BiazimutEinrichten(const Konfig& k, const Biazimutblatt& blatt,
                                                    Rueckfragen& rueckfragen);

} // namespace umbrix
