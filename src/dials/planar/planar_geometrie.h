// Geometry of the planar dials (horizontal 'h', vertical 'v', inclining 'i', each also as umbrella
// dial): the equivalent horizontal dial, the projection of a sun direction onto the dial face, the
// point where the polar style meets the face, and small helpers of the line families.
//
// An inclined plane at the site is the horizon of another place on Earth. A construction computes that
// place once (its latitude `Ersatzbreite`, the time shift and the turn of its meridian in the plane)
// and projects the sun there as on a horizontal dial; vertical dials use a direct vertical projection.
#pragma once

#include "astro/sonnenlage.h"
#include "config/konfig.h"
#include "plot/zeichenflaeche.h"

#include <array>

namespace umbrix {

enum class Projektionsart {
    Horizontal,       ///< 'h' and 'i': gnomonic projection on the (equivalent) horizontal plane
    Vertikal,         ///< 'v': projection on a vertical wall
    SchirmHorizontal, ///< horizontal umbrella dial: pushed out by the disk radius
    SchirmVertikal,   ///< vertical umbrella dial
    SchirmPult,       ///< desk-shaped umbrella dial: inclined face, vertical gnomon with a disk
};

/// The sheet on the surface; a point is inside when links <= x < rechts and oben < y < unten.
struct Blatt {
    double links = 0;
    double oben = 0;
    double rechts = 0;
    double unten = 0;
};

/// Constants of one construction, shared by all tracers.
struct Planargeometrie {
    Projektionsart art = Projektionsart::Horizontal;
    char uhrtyp = 'h';
    bool schirm = false;
    double Ersatzbreite = 0;     ///< latitude of the equivalent place = style height, degrees
    double Zeitverschiebung = 0; ///< hours added to the site's time to get the equivalent place's
    double Drehwinkel = 0;       ///< azimuths are turned by this before projection, degrees
    double Ebenenhoehe = 90;     ///< altitude of the face's outward normal, degrees
    double Ebenenazimut = 0;     ///< azimuth of the face's outward normal, degrees
    double Gnomonlaenge = 1;     ///< nodus height in surface units
    Punkt fuss;                  ///< gnomon foot point on the surface
    Blatt blatt;
    bool yNachOben = false; ///< surface y grows upwards (plot files) rather than downwards
    double scheibe = 0;     ///< umbrella disk radius as a fraction of the gnomon
    double pultneigung = 0; ///< inclination of the desk-shaped umbrella face, degrees
    double inklination = 0; ///< inclination of the face as used by the construction, degrees
    int jahr = 2020;
    double breite = 0;
    double laenge = 0;
    double zonenmeridian = 0;
    double wandabweichung = 0;
    double ekliptikschiefe = 23.44;
    /// Inclining dials project in the frame of the equivalent place, whose horizon is the face: the
    /// site's zenith in that frame (south, west, up), so that a sun below the site's horizon is
    /// never taken as lit.
    bool ortshorizontPruefen = false;
    std::array<double, 3> ortszenit{0, 0, 1};
};

/// `Ersatzbreite`, `Zeitverschiebung` and `Drehwinkel` of dial type `k.Uhrtyp` ('h', 'v', 'i';
/// others count as 'h'), umbrella or not. A vertical dial is treated as a plane of inclination 0
/// here: its own projection handles the wall.
Ersatz ErsatzuhrFuer(const Konfig& k);

/// The shortest gnomon a dial is drawn with, mm.
inline constexpr double kMindestGnomonMm = 5;

/// Gnomon length in mm as the screen, the printout and the plot file draw it: `Gnomonhoehe` * `Zoom`
/// rounded to 0.01 mm, at least `kMindestGnomonMm` (also for a value that is not a number).
double GnomonMillimeter(double gnomonhoehe, double zoom);

/// Constants of a construction from the configuration, the gnomon length in surface units, the foot
/// point and the sheet.
Planargeometrie PlanargeometrieBilden(const Konfig& k, double gnomonlaenge, Punkt fuss, Blatt blatt,
                                      bool yNachOben = false);

struct Projektionspunkt {
    Punkt p;
    double hoehe = 0;          ///< the projected direction, degrees
    double azimut = 0;         ///< the projected direction, degrees
    bool ueberEbene = false;   ///< above the plane of projection (in front of the wall)
    bool vorEbene = false;     ///< in front of the dial face
    bool ueberHorizont = true; ///< above the site's horizon
    /// lit: above the plane and the site's horizon and, unless umbrella dial, in front of the face
    bool beleuchtet = false;
    bool innen = false;      ///< inside the sheet
    bool zeichenbar = false; ///< lit, inside and finite
};

/// Shadow point of the nodus for the direction (altitude, azimuth) in degrees, given in the frame of
/// the projection (the equivalent place for 'i', the site otherwise). Never fails: near-zero
/// divisors are guarded and far points are pulled in below 1e8 units from the foot point.
Projektionspunkt Projektion(const Planargeometrie& g, double hoehe, double azimut);

/// Offset of a point from the foot point: x to the right, y upwards, surface units.
struct Versatz {
    double x = 0;
    double y = 0;
};

/// Where the polar style through the nodus meets a vertical or inclined face (inclination i, wall
/// declination d, latitude phi, degrees; g the gnomon length).
Versatz Polstabpunkt(double g, double i, double phi, double d);

/// The same for a horizontal face: straight south of the foot point (below it on the sheet).
Versatz PolstabpunktHorizontal(double g, double phi);

/// The polar style point of the construction's dial: the horizontal case for 'h' and umbrella dials,
/// `Polstabpunkt` for 'v' (inclination 90) and 'i'.
Versatz PolstabpunktFuer(const Planargeometrie& g);

/// The polar style point on the surface.
Punkt PolstabpunktAufFlaeche(const Planargeometrie& g);

struct StundenwinkelDeklination {
    double stundenwinkel = 0; ///< degrees, negative in the morning (east)
    double deklination = 0;   ///< degrees
    bool bestimmbar = true;   ///< false for a direction on the horizon due east or west
};

/// Hour angle and declination of the direction (altitude h, azimuth a) seen from latitude phi.
StundenwinkelDeklination StundenwinkelAusHoeheAzimut(double phi, double h, double a);

/// Zone times of sunrise and sunset on day `tag` without the equation of time: the half day arc at
/// the declination of 12:00 zone time, shifted by (zonenmeridian - laenge)/15. No set: (0, 24); no
/// rise: (-1, 0).
AufUntergangZone Tagbogen(int jahr, int tag, double zonenmeridian, double laenge, double breite);

/// Azimuths at which the morning sun passes the altitude `hoehe` on the longest and on the shortest
/// day, found by stepping through the day. Southern latitudes are mirrored about the east-west line
/// (their longest day is in December).
struct Hoehendurchgang {
    bool erreicht = false; ///< the sun reaches the altitude on some day of the year
    /// Azimuth on the longest day; -180 when not reached. Between the tropics, for an altitude above
    /// the longest day's noon sun, the meridian on the pole's side (-180 in the north, 0 in the south):
    /// the line is the whole circle.
    double sommer = -180;
    /// Azimuth on the shortest day; when the sun stays below the altitude then, the meridian on the
    /// morning side (0 in the north, -180 in the south), where the line of that altitude ends.
    double winter = 0;
};
Hoehendurchgang HoehenDurchgang(int jahr, double zonenmeridian, double hoehe, double breite);

/// Marks a declination that no day of the year reaches.
inline constexpr double kNieErreicht = 999;

/// Declinations of the days of 12 + n hours of daylight, n = 0..12 (the negated value gives 12 - n
/// hours); `kNieErreicht` beyond the obliquity. All but entry 0 are `kNieErreicht` at the equator.
std::array<double, 13> GanzeDauerDeklinationen(double breite, double ekliptikschiefe);

/// Angles of the straight hour lines at the polar style point, from the drawing window's table:
/// [hour 0..24][sub-line 0..5], 500 for an empty entry.
using Stundenwinkeltabelle = std::array<std::array<double, 6>, 25>;
inline constexpr double kLeererWinkel = 500;

} // namespace umbrix
