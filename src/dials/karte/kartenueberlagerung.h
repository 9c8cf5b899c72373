// The world map over a planar dial: every point of the map is put where the nodus throws its shadow
// when the sun stands in the zenith of that point, so that the shadow at any moment falls on the
// place on Earth that has the sun overhead. For a horizontal dial this is the gnomonic projection
// centred on the site, turned half a turn about the foot of the gnomon; walls and inclined faces
// take the same directions through their own projection.
#pragma once

#include "config/konfig.h"
#include "dials/karte/weltkarte.h"
#include "dials/planar/planar_geometrie.h"
#include "lang/rueckfragen.h"
#include "plot/hpgl.h"
#include "plot/zeichenflaeche.h"

#include <vector>

namespace umbrix {

/// The polylines of one section of the map on the surface of `g`, clipped to the window of 1.2 times
/// `breite` x `hoehe` around its centre (points outside are left out without breaking the line); a
/// map point whose sun would stand behind the face breaks the line. Lines that do not convert are
/// reported together in one message through `rueckfragen` (Problem caption) and drawn with what was read.
std::vector<std::vector<Punkt>> Kartenlinien(const Planargeometrie& g,
                                             std::span<const std::string_view> zeilen,
                                             std::size_t mindestlaenge, double breite, double hoehe,
                                             int sprache, Rueckfragen& rueckfragen);

/// Whether the dial of `k` carries the map: `KartenOverlay` and a section asked for, a planar dial
/// ('h', 'v', 'i') that is no umbrella dial.
bool KarteGewuenscht(const Konfig& k);

/// Draws the asked-for sections (coast in pen 11, borders in pen 12) and the red cross at the foot.
void KarteZeichnen(Zeichenflaeche& f, const Konfig& k, const Planargeometrie& g);

/// Writes the asked-for sections into the plot stream (pens 11 and 12), the page in plotter units
/// times the stream's unit factor. The coast is written only when `kuestendateiDa` (the map file
/// "coastUmx.dat" is installed); otherwise the warning is shown and the coast left out.
void KarteHpgl(HpglStrom& strom, const Konfig& k, const Planargeometrie& g, bool kuestendateiDa,
               Rueckfragen& rueckfragen);

} // namespace umbrix
