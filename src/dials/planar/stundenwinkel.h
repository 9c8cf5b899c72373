// The drawing window's table of hour-line angles of a planar dial, its printout, and the polar-style
// information of the dial.
#pragma once

#include "config/konfig.h"
#include "dials/planar/planar_geometrie.h"
#include "plot/zeichenflaeche.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace umbrix {

/// One straight hour line of apparent time in the angle table.
struct Stundenwinkelzeile {
    int stunde = 0;         ///< full hour 0..24
    int teil = 0;           ///< sub-line 0..5 within the hour
    double zeit = 0;        ///< time of the line, hours
    double winkel = 0;      ///< angle of the line at S, (-90, 90] degrees (see `Stundenwinkelliste`)
    std::string zeitText;   ///< " hh:mm", six characters
    std::string winkelText; ///< " dd.dd", six characters
    std::string tanText;    ///< tan of the angle, nine characters, or "   >10000" / "  <-10000"
};

/// Columns of the drawing window's grid: four groups of time, angle and tangent per row.
inline constexpr int kWinkelgruppen = 4;
inline constexpr std::array<std::string_view, 3> kWinkelspalten = {"[hh;mm]", "[dd.dd]", " tan(alpha)"};

/// The angles of the straight hour lines at the polar style point S. An angle is measured at S from
/// the vertical through S downwards, counter-clockwise positive, on the sheet as it is drawn (top of
/// the sheet up). The rows give the angle of the line itself, folded into (-90, 90]; `winkel` keeps
/// the direction from S along the part of the line that carries the shadow, in (-180, 180], so that
/// a short piece of a line drawn from S in that direction lies on the dial face.
struct Stundenwinkelliste {
    std::string titel;                      ///< title of the dial as the panel shows it
    std::vector<Stundenwinkelzeile> linien; ///< in time order; the grid fills its rows left to right
    Stundenwinkeltabelle winkel{};          ///< [hour][sub-line], `kLeererWinkel` for no line
    bool polstabParallel = false;           ///< the style is parallel to the face: no common point S
    std::string sonnenzeiten;               ///< the times the sun can shine on the face
    std::string sonnentext;                 ///< "Sonne auf dem Zifferblatt: " + `sonnenzeiten`
};

/// Rows of the grid: the lines four a row.
int Gitterzeilen(const Stundenwinkelliste& liste);

/// The angle table of the planar dial of `k` ('h', 'v', 'i'; umbrella dials and other kinds give an
/// empty table, since their hour lines do not meet in S): every straight hour line of apparent time
/// from `StundenVon` to `StundenBis`, subdivided by `StundenTakt` like the drawn lines. With
/// `laengenkorrektur` (the window's longitude check box) the lines show apparent time at the zone
/// meridian: their hour angles are shifted by `Zonenmeridian` - `Laenge`, and the sunshine times
/// likewise. The window itself sets `WahreOrtszeit` to the opposite of that box, so that the drawn
/// lines agree with the table; this function leaves the record alone.
Stundenwinkelliste WinkelDerStundenlinien(const Konfig& k, bool laengenkorrektur);

/// tan of `winkel` (degrees) as the grid shows it: nine characters with three decimals, beyond
/// +-10000 the texts "   >10000" and "  <-10000".
std::string TangensText(double winkel);

/// The polar-style data of the planar dial of `k` ('h', 'v', 'i', not umbrella; empty otherwise): the
/// data block of the coordinate table for a gnomon of `Gnomonhoehe` * `Zoom` millimetres.
std::vector<std::string> PolstabInformation(const Konfig& k);

/// The same for a gnomon of `gnomonMm` millimetres (the printout of the angle table uses the gnomon
/// rounded to 0.01 mm, `GnomonMillimeter`).
std::vector<std::string> PolstabInformation(const Konfig& k, double gnomonMm);

/// Title of the panel that shows the polar-style data, in language `sprache`.
std::string PolstabInformationTitel(int sprache);

/// Prints the angle table on a printer page in units of 0.1 mm: the dial title, the shortened data
/// block `datenblock` (from `PolstabInformation` with the rounded gnomon) with the sunshine times and
/// the notes, then the table framed in four column groups. When the table has more than 28 rows it
/// goes on a new page, which `neueSeite` starts. The caller begins and ends the print document.
void DruckListe(const Konfig& k, const Stundenwinkelliste& liste, const std::vector<std::string>& datenblock,
                Zeichenflaeche& seite, const std::function<void()>& neueSeite);

} // namespace umbrix
