// The HP-GL to DXF converter: reads a plot stream and writes an ASCII DXF drawing in millimetres,
// one layer per pen.
#pragma once

#include "lang/rueckfragen.h"

#include <filesystem>
#include <string>
#include <vector>

namespace umbrix {

enum class DxfErgebnis {
    Gespeichert,      ///< the drawing was written
    NichtsGezeichnet, ///< the file was written, but the stream held no drawing command
    KeinHpgl,         ///< the input holds no command; nothing was written
    Dateifehler,      ///< the input could not be read or the drawing not written
};

/// Converts the HP-GL file `hpglPfad` into the DXF file `dxfPfad`. Every coordinate and length of
/// the stream is divided by `teiler` (40 for plotter units, 1000 for streams with unit factor 25),
/// so the drawing is in millimetres; a `teiler` that is not positive counts as 1. `stiftbreite`
/// (1 fine, 2 medium, 3 thick) gives the polyline width until the stream sets one. The DXF file
/// replaces `dxfPfad` only when it is complete. Problems in the stream become lines of
/// `infoliste` (cleared first); the outcome and file errors are told through `rueckfragen` in the
/// language `sprache` (1 German, 2 English).
DxfErgebnis HpglNachDxf(const std::filesystem::path& hpglPfad, const std::filesystem::path& dxfPfad,
                        int stiftbreite, double teiler, int sprache, Rueckfragen& rueckfragen,
                        std::vector<std::string>& infoliste);

/// A drawing converted but not written yet.
struct DxfZeichnung {
    DxfErgebnis ergebnis = DxfErgebnis::Dateifehler; ///< Gespeichert: `bytes` hold a drawing
    std::string bytes;                               ///< the DXF file (also for NichtsGezeichnet)
};

/// Converts as `HpglNachDxf` does and tells the same problems, but leaves the writing (and the
/// message that the file was saved) to the caller.
DxfZeichnung HpglInDxf(const std::filesystem::path& hpglPfad, int stiftbreite, double teiler, int sprache,
                       Rueckfragen& rueckfragen, std::vector<std::string>& infoliste);

/// True when the converter's lines in `infoliste` are notes only (an HP-GL 2 command it passes over),
/// nothing that changed the drawing: such a list need not be put in front of the user.
bool NurHinweise(const std::vector<std::string>& infoliste);

/// Tells the user that the DXF file `dxfPfad` was saved.
void DxfGespeichertMelden(const std::filesystem::path& dxfPfad, int sprache, Rueckfragen& rueckfragen);

} // namespace umbrix
