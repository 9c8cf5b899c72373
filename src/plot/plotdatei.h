// Saving a construction as a plot file: HP-GL as it is, or DXF through an intermediate HP-GL file.
#pragma once

#include "config/konfig.h"
#include "lang/rueckfragen.h"
#include "plot/hpgl.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace umbrix {

/// Name of the intermediate file of older versions; a stale one in the target folder is removed.
inline constexpr const char* kAlteZwischendatei = "umbrix.$$$";

/// Writes the plot stream of one construction into the stream it is given; false when the
/// construction refuses (having told the user why), and then no file is written.
using Plotroutine = std::function<bool(HpglStrom&)>;

struct Plotziel {
    std::filesystem::path datei; ///< the file the user chose
    bool hpglAusgabe = true;     ///< HP-GL; otherwise DXF
    int einheitsfaktor = 1;      ///< of the DXF intermediate stream (DxfEinheitsfaktor)
    int stiftbreite = 1;         ///< 1 fine, 2 medium, 3 thick: the DXF polyline width
    int sprache = 1;
};

/// The whole content of the plot file `ziel` of the construction that `plotten` writes. HP-GL: the
/// stream with unit factor 1. DXF: the stream (unit factor `einheitsfaktor`) goes to a new file with
/// a unique name in the target folder, created exclusively, which the converter reads with the
/// divisor 40 * `einheitsfaktor`; the intermediate file is removed in every case, and so is a stale
/// "umbrix.$$$" in the target folder. Nothing when the construction refuses, the stream fails or the
/// conversion finds nothing to draw (each told through `rueckfragen`); `infoliste` receives the
/// converter's diagnostics. Nothing is written to the target.
std::optional<std::string> PlotdateiBauen(const Plotziel& ziel, const Plotroutine& plotten,
                                          Rueckfragen& rueckfragen, std::vector<std::string>& infoliste);

/// Saves the construction that `plotten` writes: the file built by `PlotdateiBauen` replaces the
/// chosen one once it is complete, and the user is told; a construction that refuses or a file that
/// cannot be written leaves the old file as it was and is told instead. True when the file was
/// written with a drawing in it.
bool PlotdateiSpeichern(const Plotziel& ziel, const Plotroutine& plotten, Rueckfragen& rueckfragen,
                        std::vector<std::string>& infoliste);

/// A plot file and its content, for `PlotdateienSpeichern`.
struct Plotinhalt {
    Plotziel ziel;
    std::string bytes;
};

/// Writes files that belong together (a dial and its cone): all of them are put on the disk beside
/// their targets before any replaces its target, so that a full disk or a target that cannot be
/// replaced leaves every old file as it was; the user is told that each was saved, or why none was.
/// True when all were written.
bool PlotdateienSpeichern(const std::vector<Plotinhalt>& dateien, Rueckfragen& rueckfragen);

} // namespace umbrix
