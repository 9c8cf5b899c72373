// The plot file of a horizontal, vertical or inclining dial (plain or umbrella): the construction as
// an HP-GL stream and, on request, the coordinate table.
#pragma once

#include "config/konfig.h"
#include "dials/planar/planar_geometrie.h"
#include "dials/punktliste.h"
#include "lang/rueckfragen.h"
#include "plot/hpgl.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace umbrix {

struct PlanarPlotOptionen {
    /// Image size of the drawing window; the foot and text points below are image pixels.
    double bildBreite = 0;
    double bildHoehe = 0;
    /// The gnomon foot point where the user placed it; nothing for the default placement.
    std::optional<Punkt> fuss;
    /// The text point where the user placed it; nothing for the default title position.
    std::optional<Punkt> text;
    /// Name of the plot file as the table names it.
    std::string plotdateiname;
};

struct PlanarPlotErgebnis {
    double gnomon = 0;                ///< gnomon length in plotter units
    Punkt fuss;                       ///< foot point in plotter units
    Punkt polstabpunkt;               ///< where the polar style meets the face, plotter units
    bool netz = false;                ///< the coordinate grid was written
    std::vector<std::string> tabelle; ///< the coordinate table when `TabelleAusgeben`, else empty
    std::size_t tabellenkopf = 0;     ///< lines of the table's header (the dial's data)
};

/// Writes the dial of `k` (`Uhrtyp` 'h', 'v' or 'i', `Schirmuhr`) into `strom`, scaled by the
/// stream's unit factor, y upwards. Asks through `rueckfragen` whether the coordinate grid is wanted
/// and its spacing. The date lines are those of `k.Datumslinien`. With `TabelleAusgeben` the
/// coordinate table comes back in the result; `Tabellendatei` writes it beside the plot.
PlanarPlotErgebnis PlanaruhrPlotten(const Konfig& k, HpglStrom& strom, Rueckfragen& rueckfragen,
                                    const PlanarPlotOptionen& optionen = {});

/// Every point the tracers of the dial of `k` compute on the plot file's sheet, in millimetres from
/// the sheet's lower left corner, y upwards; only points that are drawn.
void PlanaruhrPunkte(const Konfig& k, Punktliste& liste, Rueckfragen& rueckfragen,
                     const PlanarPlotOptionen& optionen = {});

} // namespace umbrix
