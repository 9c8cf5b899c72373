// The settings file "umx.ini" and the dial data files "*.umx": one positional text format holding
// the whole configuration record.
#pragma once

#include "config/konfig.h"
#include "lang/rueckfragen.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace umbrix {

inline constexpr const char* kEinstellungsdatei = "umx.ini";
inline constexpr const char* kSicherungsdatei = "umx_ini.bak";

/// How a read ended.
enum class Leseergebnis {
    Gelesen,        ///< read to the end (possibly with warnings)
    Abgebrochen,    ///< a faulty value ended the walk; the faulty-file question was asked
    Unvollstaendig, ///< the file is not structurally sound; the record is unchanged unless the user
                    ///< agreed to the correction (backup, then defaults written)
    Neu,            ///< "umx.ini" was missing and the user was asked to create it
    NichtLesbar,    ///< the file could not be opened or read (see `fehler`)
};

struct Leseresultat {
    Leseergebnis ergebnis = Leseergebnis::Gelesen;
    std::string fehler; ///< reason when the file could not be read
};

/// Reads a settings or dial data file into `k`. Questions and warnings go through `rueckfragen`.
/// With `mitFarben` the pen colours, with `mitDatumslinien` the own date lines are read too.
Leseresultat EinstellungenLesen(Konfig& k, const std::filesystem::path& pfad, bool mitFarben,
                                bool mitDatumslinien, Rueckfragen& rueckfragen);

/// The lines of the file for the current record. With `gespeicherteFarbenBehalten` the colour
/// section repeats the colours stored in the settings file `einstellungsdatei` instead of the
/// current pen colours.
std::vector<std::string> EinstellungenAufbauen(const Konfig& k, bool gespeicherteFarbenBehalten,
                                               const std::filesystem::path& einstellungsdatei,
                                               Rueckfragen& rueckfragen);

/// Writes the file for the current record and colours and reports success or failure.
bool EinstellungenSpeichern(const Konfig& k, const std::filesystem::path& pfad, Rueckfragen& rueckfragen);

/// Writes `zeilen` to `pfad` and reports success (the path and " gespeichert!") or failure.
bool ZeilenSpeichernMitMeldung(const std::vector<std::string>& zeilen, const std::filesystem::path& pfad,
                               int sprache, Rueckfragen& rueckfragen);

/// A valid own date line, in its canonical forms.
struct Datumsangabe {
    int tag = 0;
    int monat = 0;
    std::string kurz; ///< "21/03"
    std::string lang; ///< "21. Mar" in the language asked for
    int code = 0;     ///< tag + 100 * monat
};

/// Checks a date line "dd/mm ..." for the year `jahr`; a non-empty invalid text is reported.
std::optional<Datumsangabe> DatumPruefen(const std::string& text, int jahr, int sprache,
                                         Rueckfragen& rueckfragen);

/// The own date line `zeile` as a list shows it in `sprache`: German as stored (the settings file's
/// words), English as its "dd/mm" and the date in English words ("21/03    ( 21. Mar )"); a line that
/// is no date of `jahr` as it is. The stored line keeps its own words.
std::string DatumszeileAnzeigen(const std::string& zeile, int jahr, int sprache);

/// The date lines among `zeilen` that `DatumPruefen` accepts for `jahr`, in order. The faulty ones
/// (empty lines aside) are told together in one message, however many there are: each as
/// `DatumPruefen` words it, or, for a file `datei`, as "Fehlerhaftes Datum" and the line, followed by
/// " in " and the file.
std::vector<std::string> DatumszeilenPruefen(std::span<const std::string> zeilen, int jahr, int sprache,
                                             Rueckfragen& rueckfragen,
                                             const std::filesystem::path& datei = {});

/// The value of a colour line: a decimal integer, blanks around it allowed; nothing for anything else.
std::optional<long> FarbzeileLesen(std::string_view zeile);

/// Colour as the Windows colour value 0x00BBGGRR and back.
long FarbeAlsZahl(const Farbe& f);
Farbe FarbeAusZahl(long wert);

} // namespace umbrix
