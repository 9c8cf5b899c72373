/*
 * Turns the plot routine's HP-GL stream into the bytes of the chosen plot file, and writes one or
 * several such files to disk. For HP-GL the stream is kept in memory and returned as it is. For
 * DXF the stream goes to a freshly created intermediate file, which the converter reads by path; a
 * `Zwischendatei` guard deletes that file on every exit. Saving works in two steps:
 * `PlotdateiBauen` builds the bytes, then `PlotdateienSpeichern` prepares every replacement before
 * any target is replaced, and reports success only after all of them are in place.
 */
#include "plot/plotdatei.h"

#include "config/textdatei.h"
#include "lang/meldungen.h"
#include "plot/hpgl_dxf.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string_view>
#include <unistd.h>

namespace umbrix {

namespace {

// Removes the intermediate file however saving ends.
class Zwischendatei {
public:
    explicit Zwischendatei(std::filesystem::path pfad) : pfad_(std::move(pfad)) {}
    // The error_code overload is used so that a failed or pointless removal throws nothing out of
    // the destructor.
    ~Zwischendatei() {
        std::error_code ec;
        std::filesystem::remove(pfad_, ec);
    }
    Zwischendatei(const Zwischendatei&) = delete;
    Zwischendatei& operator=(const Zwischendatei&) = delete;

    const std::filesystem::path& pfad() const { return pfad_; }

private:
    std::filesystem::path pfad_;
};

void Speicherfehler(Rueckfragen& rf, int sprache, const std::string& grund) {
    rf.Hinweis(Titel::Fehler, std::string(Meldung(53, sprache)) + "\n\r" + grund, Symbol::Fehler);
}

} // namespace

std::optional<std::string> PlotdateiBauen(const Plotziel& ziel, const Plotroutine& plotten,
                                          Rueckfragen& rueckfragen, std::vector<std::string>& infoliste) {
    const std::filesystem::path ordner =
        ziel.datei.has_parent_path() ? ziel.datei.parent_path() : std::filesystem::path(".");
    std::error_code ec;
    // symlink_status does not follow a link, so a link named like the old file is seen as a link
    // and not as its target.
    const auto alt = std::filesystem::symlink_status(ordner / kAlteZwischendatei, ec).type();
    // Only a regular file or a link is removed; a directory of that name is left alone.
    if (alt == std::filesystem::file_type::regular || alt == std::filesystem::file_type::symlink) {
        std::filesystem::remove(ordner / kAlteZwischendatei, ec); // unlinks a link, never its target
    }

    if (ziel.hpglAusgabe) {
        std::ostringstream puffer;
        HpglStrom strom(puffer, 1);
        if (!plotten(strom)) {
            return std::nullopt;
        }
        if (!strom.Gut()) {
            Speicherfehler(rueckfragen, ziel.sprache, ziel.datei.string());
            return std::nullopt;
        }
        return std::move(puffer).str();
    }

    // A factor of zero or less is treated as 1.
    const int faktor = ziel.einheitsfaktor > 0 ? ziel.einheitsfaktor : 1;
    // A fresh name, created exclusively: an existing file or link of that name is never opened.
    std::string muster = (ordner / "umbrix-XXXXXX.$$$").string();
    // The last 4 characters, ".$$$", are kept as a suffix and the six X are replaced; mkstemps
    // fails rather than open an existing name.
    const int fd = ::mkstemps(muster.data(), 4);
    if (fd < 0) {
        Speicherfehler(rueckfragen, ziel.sprache, Grund(ziel.datei, errno));
        return std::nullopt;
    }
    // Built only after the file exists, so every return or exception below removes it.
    const Zwischendatei zwischen(muster);
    bool gezeichnet = false;
    bool geschrieben = false;
    int nummer = 0;
    try {
        std::ostringstream puffer;
        HpglStrom strom(puffer, faktor);
        gezeichnet = plotten(strom);
        // Short-circuits: nothing is written when the construction refuses or the stream failed.
        geschrieben = gezeichnet && strom.Gut() && AllesSchreiben(fd, puffer.str());
        // errno is saved here because close below may change it.
        nummer = errno;
    } catch (...) {
        ::close(fd);
        throw;
    }
    // A close failure only counts when everything before it succeeded, so the first error's number
    // is the one reported.
    if (::close(fd) != 0 && geschrieben) {
        geschrieben = false;
        nummer = errno;
    }
    // A refusal is not reported again, since the routine has already told the user.
    if (!gezeichnet) {
        return std::nullopt;
    }
    if (!geschrieben) {
        Speicherfehler(rueckfragen, ziel.sprache, Grund(zwischen.pfad(), nummer));
        return std::nullopt;
    }
    DxfZeichnung dxf =
        HpglInDxf(zwischen.pfad(), ziel.stiftbreite, 40.0 * faktor, ziel.sprache, rueckfragen, infoliste);
    if (dxf.ergebnis != DxfErgebnis::Gespeichert) {
        return std::nullopt;
    }
    return std::move(dxf.bytes);
}

bool PlotdateiSpeichern(const Plotziel& ziel, const Plotroutine& plotten, Rueckfragen& rueckfragen,
                        std::vector<std::string>& infoliste) {
    std::optional<std::string> bytes = PlotdateiBauen(ziel, plotten, rueckfragen, infoliste);
    return bytes && PlotdateienSpeichern({{ziel, std::move(*bytes)}}, rueckfragen);
}

bool PlotdateienSpeichern(const std::vector<Plotinhalt>& dateien, Rueckfragen& rueckfragen) {
    // First every new file is prepared beside its target; if any preparation fails, no target has
    // been touched yet.
    std::vector<Dateiersatz> ersatz(dateien.size());
    std::string fehler;
    for (std::size_t i = 0; i < dateien.size(); ++i) {
        if (!ersatz[i].Vorbereiten(dateien[i].ziel.datei, dateien[i].bytes, &fehler)) {
            Speicherfehler(rueckfragen, dateien[i].ziel.sprache, fehler);
            return false; // the prepared ones are removed with `ersatz`
        }
    }
    for (std::size_t i = 0; i < dateien.size(); ++i) {
        if (!ersatz[i].Einsetzen(&fehler)) {
            Speicherfehler(rueckfragen, dateien[i].ziel.sprache, fehler);
            return false;
        }
    }
    // Success is announced only after every target has been replaced.
    for (const Plotinhalt& d : dateien) {
        if (d.ziel.hpglAusgabe) {
            rueckfragen.Hinweis(Titel::Information,
                                "\r\n       File " + d.ziel.datei.filename().string() +
                                    std::string(Meldung(58, d.ziel.sprache)) + "     ",
                                Symbol::Information);
        } else {
            DxfGespeichertMelden(d.ziel.datei, d.ziel.sprache, rueckfragen);
        }
    }
    return true;
}

} // namespace umbrix
