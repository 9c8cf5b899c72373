/*
 * Edits single sections of the settings file in place, and reads and writes the separate date
 * file. Each section edit loads all lines through Laden, finds a marker line with Suchen, splices
 * the new lines in, and writes the whole list back through Speichern. Both helpers report their
 * own failures, so callers only pass the bool on. The sections are taken to run "[Farben]",
 * "[Zeiten]", "[Datumslinien]", with the date lines running to the end of the file. Date lines
 * taken into the record are filtered by DatumszeilenPruefen for k.Jahr, while the date-file
 * commands copy lines unchecked.
 */
#include "config/farben_datum.h"

#include "config/einstellungen.h"
#include "config/textdatei.h"
#include "lang/meldungen.h"
#include "lang/sammelmeldung.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

namespace umbrix {

namespace {

constexpr std::string_view kFarbenMarke = "[Farben]";
constexpr std::string_view kZeitenMarke = "[Zeiten]";
constexpr std::string_view kDatumsMarke = "[Datumslinien]";

using Zeilen = std::vector<std::string>;

// Any filesystem error counts as "not present" instead of throwing.
bool Vorhanden(const std::filesystem::path& pfad) {
    std::error_code ec;
    return std::filesystem::exists(pfad, ec);
}

// The lines of a file; a file that cannot be read is reported with the reason.
std::optional<Zeilen> Laden(const std::filesystem::path& pfad, Rueckfragen& rueckfragen) {
    std::string grund;
    auto zeilen = ZeilenLesen(pfad, &grund);
    if (!zeilen) {
        rueckfragen.Hinweis(Titel::Fehler, grund, Symbol::Fehler);
    }
    return zeilen;
}

// Replaces the file by `zeilen`; a failure leaves the old file intact and is reported with the reason.
bool Speichern(const Zeilen& zeilen, const std::filesystem::path& pfad, int sprache,
               Rueckfragen& rueckfragen) {
    std::string grund;
    if (ZeilenSchreiben(pfad, zeilen, &grund)) {
        return true;
    }
    rueckfragen.Hinweis(Titel::Fehler, std::string(Meldung(53, sprache)) + "\n" + grund, Symbol::Fehler);
    return false;
}

// Matches whole lines exactly and returns end() when the marker is absent; the callers use that as
// "insert at the end" or "nothing to cut".
Zeilen::iterator Suchen(Zeilen& zeilen, std::string_view marke) {
    return std::ranges::find(zeilen, marke);
}

// Takes the valid date lines of [anfang, ende) into both lists, which are emptied first.
void DatumszeilenUebernehmen(Zeilen::const_iterator anfang, Zeilen::const_iterator ende, Konfig& k,
                             Zeilen& datumsliste, Rueckfragen& rueckfragen) {
    // Both lists end up equal: the dialog list is a copy of the checked record list.
    k.EigeneDatumslinien = DatumszeilenPruefen(std::span(anfang, ende), k.Jahr, k.Sprache, rueckfragen);
    datumsliste = k.EigeneDatumslinien;
}

} // namespace

bool FarbenSpeichern(const Konfig& k, const std::filesystem::path& einstellungsdatei,
                     Rueckfragen& rueckfragen) {
    if (!Vorhanden(einstellungsdatei)) {
        rueckfragen.Hinweis(Titel::Problem, std::string(Meldung(33, k.Sprache)), Symbol::Warnung);
        return false;
    }
    auto geladen = Laden(einstellungsdatei, rueckfragen);
    if (!geladen) {
        return false;
    }
    Zeilen& zeilen = *geladen;
    // `p` ends as the index where the twelve new colour lines go, right after the marker.
    std::ptrdiff_t p = 0;
    if (const auto farben = Suchen(zeilen, kFarbenMarke); farben != zeilen.end()) {
        p = farben - zeilen.begin() + 1;
        // At most twelve old colour lines go; a section marker and what follows it always stay.
        for (int n = 0; n < 12 && p < std::ssize(zeilen); ++n) {
            const std::string& z = zeilen[static_cast<std::size_t>(p)];
            if (z == kZeitenMarke || z == kDatumsMarke) {
                break;
            }
            zeilen.erase(zeilen.begin() + p);
        }
    } else {
        // No colour section yet: it belongs in front of the hour ranges.
        auto vor = Suchen(zeilen, kZeitenMarke);
        // With neither marker present, `vor` is end(), so the colour section is appended at the
        // end of the file.
        if (vor == zeilen.end()) {
            vor = Suchen(zeilen, kDatumsMarke);
        }
        p = vor - zeilen.begin();
        zeilen.insert(vor, std::string(kFarbenMarke));
        ++p;
    }
    Zeilen farben;
    // Pens are numbered 1..12 in Stiftfarben, so index 0 is not written.
    for (std::size_t n = 1; n <= 12; ++n) {
        farben.push_back(std::to_string(FarbeAlsZahl(k.Stiftfarben[n])));
    }
    zeilen.insert(zeilen.begin() + p, farben.begin(), farben.end());
    if (!Speichern(zeilen, einstellungsdatei, k.Sprache, rueckfragen)) {
        return false;
    }
    rueckfragen.Hinweis(Titel::Information, std::string(Meldung(71, k.Sprache)), Symbol::Warnung);
    return true;
}

void FarbenLaden(Konfig& k, const std::filesystem::path& einstellungsdatei, Farbquelle quelle,
                 Rueckfragen& rueckfragen) {
    // The missing-file message comes before the source check, so asking for start values without a
    // settings file still reports it.
    if (!Vorhanden(einstellungsdatei)) {
        rueckfragen.Hinweis(Titel::Warnung,
                            einstellungsdatei.filename().string() + std::string(Meldung(29, k.Sprache)),
                            Symbol::Warnung);
        k.Stiftfarben = StandardStiftfarben();
        return;
    }
    if (quelle == Farbquelle::Standard) {
        k.Stiftfarben = StandardStiftfarben();
        return;
    }
    const auto zeilen = Laden(einstellungsdatei, rueckfragen);
    if (!zeilen) {
        return;
    }
    const auto farben = std::ranges::find(*zeilen, kFarbenMarke);
    if (farben == zeilen->end()) {
        rueckfragen.Hinweis(Titel::Warnung, std::string(Meldung(30, k.Sprache)), Symbol::Warnung);
        return;
    }
    std::size_t n = 1;
    // Reads at most twelve lines and stops early at "[Zeiten]" or the end of the file; pens after
    // the last line read keep their colours. `n` advances on a bad line too, so each following
    // line stays with its own pen.
    for (auto it = farben + 1; it != zeilen->end() && *it != kZeitenMarke && n <= 12; ++it, ++n) {
        const auto wert = FarbzeileLesen(*it);
        if (!wert) {
            rueckfragen.Hinweis(Titel::Fehler, Gekuerzt(*it, 60) + " : " + std::string(Meldung(6, k.Sprache)),
                                Symbol::Fehler);
            continue; // this pen keeps its colour
        }
        k.Stiftfarben[n] = FarbeAusZahl(*wert);
    }
}

bool DatumswerteSpeichern(const Konfig& k, const std::filesystem::path& einstellungsdatei,
                          const std::vector<std::string>& datumsliste, Rueckfragen& rueckfragen) {
    if (!Vorhanden(einstellungsdatei)) {
        return false;
    }
    auto zeilen = Laden(einstellungsdatei, rueckfragen);
    if (!zeilen) {
        return false;
    }
    // Without the marker, the erase removes nothing and the new heading is appended at the end.
    // With it, everything from the marker on is replaced.
    zeilen->erase(Suchen(*zeilen, kDatumsMarke), zeilen->end());
    zeilen->emplace_back(kDatumsMarke);
    for (std::string& eintrag : DatumszeilenPruefen(datumsliste, k.Jahr, k.Sprache, rueckfragen)) {
        zeilen->push_back(std::move(eintrag));
    }
    return Speichern(*zeilen, einstellungsdatei, k.Sprache, rueckfragen);
}

Datumsquelle DatumswerteLaden(Konfig& k, const std::filesystem::path& einstellungsdatei,
                              const std::filesystem::path& datumsdatei, std::vector<std::string>& datumsliste,
                              Rueckfragen& rueckfragen) {
    Zeilen abschnitt;
    if (Vorhanden(einstellungsdatei)) {
        if (auto zeilen = Laden(einstellungsdatei, rueckfragen)) {
            // A missing marker gives an empty section. An unreadable file is reported and treated
            // the same way, so the date file is tried next.
            abschnitt.assign(Suchen(*zeilen, kDatumsMarke), zeilen->end());
        }
    }
    if (abschnitt.size() >= 2) { // the heading and at least one entry
        DatumszeilenUebernehmen(abschnitt.begin() + 1, abschnitt.end(), k, datumsliste, rueckfragen);
        return Datumsquelle::Einstellungsdatei;
    }
    if (Vorhanden(datumsdatei)) {
        const auto zeilen = Laden(datumsdatei, rueckfragen);
        if (!zeilen) {
            return Datumsquelle::Keine;
        }
        // The date file has no heading, so every one of its lines is an entry.
        DatumszeilenUebernehmen(zeilen->begin(), zeilen->end(), k, datumsliste, rueckfragen);
        return Datumsquelle::Datumsdatei;
    }
    rueckfragen.Hinweis(Titel::Problem, std::string(Meldung(63, k.Sprache)), Symbol::Warnung);
    return Datumsquelle::Keine;
}

bool DatumsdateiSpeichern(const Konfig& k, const std::filesystem::path& datumsdatei,
                          Rueckfragen& rueckfragen) {
    return Speichern(k.EigeneDatumslinien, datumsdatei, k.Sprache, rueckfragen);
}

bool DatumsdateiLaden(Konfig& k, const std::filesystem::path& datumsdatei, Rueckfragen& rueckfragen) {
    if (!Vorhanden(datumsdatei)) {
        return false;
    }
    auto zeilen = Laden(datumsdatei, rueckfragen);
    if (!zeilen) {
        return false;
    }
    // Replaces the list wholesale, even when the file is empty.
    k.EigeneDatumslinien = std::move(*zeilen);
    return true;
}

} // namespace umbrix
