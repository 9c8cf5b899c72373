// The biazimuthal dial on the screen image, the printer page and in the plot file, and its point
// list: one drawing routine over the lines of the tracer, the marks of A, B and P, the world map in
// the same projection and the legend.
#pragma once

#include "config/konfig.h"
#include "dials/hpgl_flaeche.h"
#include "dials/karte/weltkarte.h"
#include "dials/punktliste.h"
#include "lang/rueckfragen.h"
#include "plot/hpgl.h"
#include "plot/zeichenflaeche.h"

#include <filesystem>
#include <span>
#include <vector>

namespace umbrix {

/// Where and how the dial is laid out on a surface.
struct Biazimutseite {
    double nennbreite = 0; ///< the width the scale refers to
    double mm = 1;         ///< surface units per millimetre of the sheet (texts and marks)
    Punkt fuss;
    Punkt text;                          ///< top left corner of the legend
    HpglFlaeche* hpgl = nullptr;         ///< the plot surface, to select pens by number
    std::span<const Kartenzeile> kueste; ///< the map sections to draw (empty: none)
    std::span<const Kartenzeile> grenzen;
};

/// Draws the dial; false (after the messages) when A and B are too far apart.
bool BiazimutZeichnen(const Konfig& k, Zeichenflaeche& f, Rueckfragen& rueckfragen,
                      const Biazimutseite& seite);

/// The dial on the screen image or the printer page (foot and text points of the record), with the
/// built-in map when the map is switched on.
bool BiazimutBildZeichnen(const Konfig& k, Zeichenflaeche& f, Rueckfragen& rueckfragen);

/// Whether the face can be constructed for the record (the messages go to `rueckfragen`).
bool BiazimutMoeglich(const Konfig& k, Rueckfragen& rueckfragen);

/// Writes the dial into the plot stream: the page, the cross at the foot, on request the coordinate
/// grid, the face with the map read from "GrenzenUmx.dat" and "coastUmx.dat" in `kartenordner`
/// ("Datei " and the name when one is missing), the legend, and ";IW;IN;". Foot and text points are
/// image points of an image of `bildBreite` x `bildHoehe` (default places when it has no size).
bool BiazimutHPGL(const Konfig& k, HpglStrom& strom, int bildBreite, int bildHoehe,
                  const std::vector<std::filesystem::path>& kartenordner, Rueckfragen& rueckfragen);

/// Tells `liste` where the plot window lies around the foot, placed as the plot file places it for
/// a drawing window of `bildBreite` x `bildHoehe` pixels.
void BiazimutBlatt(const Konfig& k, int bildBreite, int bildHoehe, Punktliste& liste);

/// Every traced point in millimetres of the plot sheet, from the foot of the gnomon (the image of P),
/// x to the right and y upwards; the marks of A, B and P as family "mark".
bool BiazimutPunkte(const Konfig& k, Punktliste& liste, Rueckfragen& rueckfragen);

/// Reads a map file in the map's line format; lines that do not convert are reported together once.
/// A file that is no regular file or larger than kTextdateiGrenze is reported and gives no lines;
/// a run of lines that lift the pen comes back as one such line.
std::vector<Kartenzeile> KartendateiLesen(const std::filesystem::path& datei, int sprache,
                                          Rueckfragen& rueckfragen);

} // namespace umbrix
