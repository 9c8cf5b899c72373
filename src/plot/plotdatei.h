// Saving a construction as a plot file: HP-GL as it is, or DXF through an intermediate HP-GL file.
#pragma once

#include "config/konfig.h"
#include "lang/rueckfragen.h"
#include "plot/hpgl.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace umbrix {

/// Name of the intermediate file of older versions; a stale one in the target folder is removed.
inline constexpr const char* kAlteZwischendatei = "umbrix.$$$";

/// Unit factor of the intermediate stream of a DXF export: 25 (1000 units per millimetre) for the
/// dial kinds 'c', 'h', 'i', 'v', 'z', for 'a' with altitude circles (`azimutArt` 1) and for 'q' as
/// a Habermel altitude dial (`quadrantart` 1 or 2); 1 for every other kind.
int DxfEinheitsfaktor(char uhrtyp, int azimutArt, int quadrantart);
int DxfEinheitsfaktor(const Konfig& k);

/// Writes the plot stream of one construction into the stream it is given.
using Plotroutine = std::function<void(HpglStrom&)>;

struct Plotziel {
    std::filesystem::path datei; ///< the file the user chose
    bool hpglAusgabe = true;     ///< HP-GL; otherwise DXF
    int einheitsfaktor = 1;      ///< of the DXF intermediate stream (DxfEinheitsfaktor)
    int stiftbreite = 1;         ///< 1 fine, 2 medium, 3 thick: the DXF polyline width
    int sprache = 1;
};

/// Saves the construction that `plotten` writes. HP-GL: the stream (unit factor 1) replaces the
/// chosen file once it is complete, and the user is told. DXF: the stream (unit factor
/// `einheitsfaktor`) goes to a new file with a unique name in the target folder, created
/// exclusively, which HpglNachDxf converts with the divisor 40 * `einheitsfaktor`; the
/// intermediate file is removed in every case. A stale "umbrix.$$$" in the target folder is removed
/// as well. True when the file was written with a drawing in it. `infoliste` receives the
/// converter's diagnostics.
bool PlotdateiSpeichern(const Plotziel& ziel, const Plotroutine& plotten, Rueckfragen& rueckfragen,
                        std::vector<std::string>& infoliste);

} // namespace umbrix
