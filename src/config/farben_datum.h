// Storing and fetching only the pen colours or only the own date lines: the commands rewrite one
// section of the settings file and leave every other line as it was; the date file "umx_days.ini"
// serves the popup commands of the main window.
#pragma once

#include "config/konfig.h"
#include "lang/rueckfragen.h"

#include <filesystem>
#include <string>
#include <vector>

namespace umbrix {

/// The date file of the popup commands; it lies in the program directory beside "umx.ini".
inline constexpr const char* kDatumsdatei = "umx_days.ini";

/// Replaces the colour section of the settings file `einstellungsdatei` by the current pen colours
/// 1..12 and reports the result. A settings file without a colour section gets one, in front of
/// "[Zeiten]" (or of "[Datumslinien]", or at the end). Returns true when the file was written.
bool FarbenSpeichern(const Konfig& k, const std::filesystem::path& einstellungsdatei,
                     Rueckfragen& rueckfragen);

/// Where `FarbenLaden` takes the pen colours from.
enum class Farbquelle {
    Datei,    ///< the colour section of the settings file
    Standard, ///< the start values
};

/// Sets the pen colours from the colour section of `einstellungsdatei` or to their start values.
/// A missing settings file is reported and gives the start values; a settings file without a colour
/// section is reported and leaves the colours as they are.
void FarbenLaden(Konfig& k, const std::filesystem::path& einstellungsdatei, Farbquelle quelle,
                 Rueckfragen& rueckfragen);

/// Replaces the date-line section (the heading and everything after it) of `einstellungsdatei` by the
/// entries of `datumsliste` that are valid dates in `k.Jahr`; invalid entries are reported and left out.
/// Does nothing when the settings file does not exist. Returns true when the file was written.
bool DatumswerteSpeichern(const Konfig& k, const std::filesystem::path& einstellungsdatei,
                          const std::vector<std::string>& datumsliste, Rueckfragen& rueckfragen);

/// Where `DatumswerteLaden` found the date lines.
enum class Datumsquelle {
    Einstellungsdatei, ///< the date-line section of the settings file
    Datumsdatei,       ///< the date file, since the settings file has no entry
    Keine,             ///< neither: reported, both lists unchanged
};

/// Fills `k.EigeneDatumslinien` and the dialog's `datumsliste` with the valid date lines of the
/// settings file's date-line section, or, when that holds no entry, of the date file `datumsdatei`.
Datumsquelle DatumswerteLaden(Konfig& k, const std::filesystem::path& einstellungsdatei,
                              const std::filesystem::path& datumsdatei, std::vector<std::string>& datumsliste,
                              Rueckfragen& rueckfragen);

/// Writes every entry of `k.EigeneDatumslinien`, unchecked, as one line of the date file, replacing
/// it. Returns true when the file was written; a failure is reported.
bool DatumsdateiSpeichern(const Konfig& k, const std::filesystem::path& datumsdatei,
                          Rueckfragen& rueckfragen);

/// Sets `k.EigeneDatumslinien` to the lines of the date file, unchecked. Does nothing when the file does
/// not exist. Returns true when the file was read.
bool DatumsdateiLaden(Konfig& k, const std::filesystem::path& datumsdatei, Rueckfragen& rueckfragen);

} // namespace umbrix
