// The ring dial's tracer. It works on the developed inner surface of the ring in millimetres: x along
// the strip from the line of sun altitude 0 (the spot of a horizontal ray), y down across the ring
// width from the top edge of the (upper) band. Sinks map that to the screen, the printer page, the plot
// file or the point list, so all of them share the mathematics.
#pragma once

#include "config/konfig.h"
#include "dials/punktliste.h"
#include "lang/rueckfragen.h"
#include "plot/zeichenflaeche.h"

#include <array>
#include <string>

namespace umbrix {

/// The ring and its bands as the tracer uses them; lengths in millimetres.
struct Ringgeometrie {
    double D = 110;                   ///< inner diameter
    double w = 30;                    ///< ring width (height of a band)
    double alpha = 30;                ///< hole position from the suspension point, degrees
    double phi = 48;                  ///< |latitude|
    bool sued = false;                ///< southern site
    double eps = 23.44;               ///< obliquity of the year
    double epsT = 23.44;              ///< first entry of the declination table
    bool einBand = true;              ///< one band for the whole year, else one per half year
    bool gleitend = false;            ///< sliding hole: noon is one straight line
    int modus = 2;                    ///< sideways deviation: 0 not considered, 1 considered, 2 both shown
    double offset = 0;                ///< hole row of the one-band layout (declination)
    double offsetPlus = 0;            ///< hole row of the upper band
    double offsetMinus = 0;           ///< hole row of the lower band
    double bandAbstand = 0;           ///< from the top of the upper band to the top of the lower band
    std::array<double, 37> tabelle{}; ///< declinations of the date lines
};

/// The geometry of `k` with the ring `D` x `w` (already reduced where the ring had to shrink) and the
/// distance of the lower band; every value made finite and kept inside its range.
Ringgeometrie RinggeometrieAus(const Konfig& k, double D, double w, double bandAbstand);

/// Arc length on the strip of a central angle of `grad` degrees.
double Bogen(const Ringgeometrie& g, double grad);

/// Top edge (y) of band `band` (0 upper or only band, 1 lower band).
double Bandoben(const Ringgeometrie& g, int band);

/// The y of declination `d` in band `band`.
double Zeile(const Ringgeometrie& g, int band, double d);

/// The hole row of band `band` (its declination).
double Lochzeile(const Ringgeometrie& g, int band);

/// The sliding hole's reference: twice the arc U of the noon altitude of band `band`'s start.
double Mittagsbogen(const Ringgeometrie& g, int band);

/// The x of the hole of the sliding variant for declination `d` in band `band`.
double Lochspur(const Ringgeometrie& g, int band, double d);

/// Hour-line settings of the ring dial.
struct Ringstunden {
    bool temporal = false;
    int von = 8;
    int bis = 19;
    int schritte = 1; ///< lines per hour
    bool babylon = false;
    int babVon = 0, babBis = 20, babSchritte = 1;
    bool italien = false;
    int itaVon = 5, itaBis = 24, itaSchritte = 1;
    int filter = 2; ///< Babylonian/Italian: 0 mornings only, 1 afternoons only, 2 all day
};

/// The settings of `k`; temporal hours outside 0..12 are reported (error box) and become 6..12.
Ringstunden RingstundenAus(const Konfig& k, Rueckfragen& rueckfragen);

/// Receives what the tracer draws.
class Ringausgabe {
public:
    virtual ~Ringausgabe() = default;
    /// Pen for what follows; `grau` for the corrected lines while both kinds are shown.
    virtual void StiftWaehlen(int stift, bool grau) = 0;
    virtual void Strecke(Punkt a, Punkt b) = 0;
    /// Start of a corrected piece after a sample whose deviation was not found.
    virtual void Neuanfang(Punkt p) = 0;
    /// An hour number at p, moved by (dx, dy) label heights, written upwards.
    virtual void Zahl(Punkt p, int zahl, double dx, double dy) = 0;
    /// Every drawn point; the point list listens here.
    virtual void Gelistet(const Listenpunkt& /*p*/) {}
};

/// The largest x of each band the hour lines reach (the strip's right end).
struct Ringende {
    std::array<double, 2> q{0, 0};
};

/// Traces the hour lines (local apparent time or temporal hours) of every band, and the Babylonian
/// and Italian lines unless the hole slides; the latter are reported and left out above 65 degrees.
Ringende RingVerfolgen(const Ringgeometrie& g, const Ringstunden& s, Ringausgabe& aus,
                       Rueckfragen& rueckfragen, int sprache);

} // namespace umbrix
