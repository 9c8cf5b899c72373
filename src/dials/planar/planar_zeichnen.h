// Drawing a horizontal, vertical or inclining dial (plain or umbrella) on the screen image or the
// printer page.
#pragma once

#include "config/konfig.h"
#include "dials/planar/planar_geometrie.h"
#include "lang/rueckfragen.h"
#include "plot/zeichenflaeche.h"

namespace umbrix {

struct PlanarOptionen {
    /// Angles of the straight hour lines at the polar style point from the drawing window's table,
    /// used for lines that have no point on the sheet when they are extended to the style; optional.
    const Stundenwinkeltabelle* stundenwinkel = nullptr;
};

struct PlanarErgebnis {
    bool gezeichnet = false; ///< false when the desk-shaped umbrella dial cannot be built
    double zoom = 1;         ///< the zoom used: raised so that the gnomon is at least 5 mm
    double gnomonlaenge = 0; ///< gnomon length in surface units
    Punkt polstabpunkt;      ///< where the polar style meets the face, surface units
};

/// Whether the dial of `k` can be built: a desk-shaped umbrella dial needs a disk (message 21 when it
/// has none) and a desk flat enough for it (warning 17 and false when not). Other dials: true.
bool PultPruefen(const Konfig& k, Rueckfragen& rueckfragen);

/// Draws the whole dial of `k` (`Uhrtyp` 'h', 'v' or 'i', `Schirmuhr`) on `flaeche`: on the screen
/// at the scale of the page format (280 or 420 mm across the image), on a printer page (0.1 mm units,
/// 5 mm margin) at 10 units per mm. The foot and text points are taken in surface units. The date
/// lines are those of `k.Datumslinien`, built beforehand by `DatumslinienBilden`. The record is not
/// changed: a gnomon below 5 mm is drawn with a raised zoom, which the result reports.
PlanarErgebnis PlanaruhrZeichnen(const Konfig& k, Zeichenflaeche& flaeche, Rueckfragen& rueckfragen,
                                 const PlanarOptionen& optionen = {});

} // namespace umbrix
