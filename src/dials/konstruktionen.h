// What a dial kind's construction offers: drawing, plot file and point list. The descriptions of the
// kinds (dials/uhrarten.h) say which construction serves which kind.
#pragma once

#include "config/konfig.h"
#include "dials/planar/planar_geometrie.h"
#include "dials/punktliste.h"
#include "lang/rueckfragen.h"
#include "plot/plotdatei.h"
#include "plot/zeichenflaeche.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace umbrix {

class HpglStrom;

/// Where the drawing window's image shows the construction; foot and text points are image pixels.
struct Bildlage {
    int bildBreite = 0;
    int bildHoehe = 0;
    std::optional<Punkt> fuss; ///< placed by the user; nothing for the default placement
    std::optional<Punkt> text; ///< placed by the user; nothing for the default placement
    /// Where the map files ("coastUmx.dat", "GrenzenUmx.dat") are looked for, in this order.
    std::vector<std::filesystem::path> kartenordner{};
};

/// What a saved plot file leaves behind.
struct Plotergebnis {
    bool gespeichert = false;
    std::vector<std::string> tabelle;   ///< the coordinate table when `TabelleAusgeben` was set
    std::size_t tabellenkopf = 0;       ///< lines of its header, printed larger than the coordinates
    std::vector<std::string> infoliste; ///< the converter's diagnostics
    std::vector<std::filesystem::path> weitereDateien; ///< files written beside it (the cone file)
};

/// Writes the plot file `datei` of `k` (HP-GL, or DXF through the converter) with `zeichnen`, which
/// draws into the stream and says whether the dial could be drawn; saved only when both succeeded.
Plotergebnis PlotSchreiben(const Konfig& k, const std::filesystem::path& datei, bool hpgl,
                           const std::function<bool(HpglStrom&)>& zeichnen, Rueckfragen& rueckfragen);

/// The plot file `datei` of the dial of `k`: HP-GL or DXF by `hpgl`, the kind's DXF unit factor,
/// the record's pen width and language.
Plotziel PlotzielFuer(const Konfig& k, const std::filesystem::path& datei, bool hpgl);

struct Konstruktion {
    /// Draws the dial of `k` on the screen image or a printer page (foot and text in surface units).
    void (*zeichnen)(const Konfig& k, Zeichenflaeche& flaeche, Rueckfragen& rueckfragen,
                     const Stundenwinkeltabelle* stundenwinkel);
    /// Writes the plot file `datei` (HP-GL or DXF by `hpgl`) of the dial of `k`.
    Plotergebnis (*plotten)(const Konfig& k, const std::filesystem::path& datei, bool hpgl,
                            const Bildlage& lage, Rueckfragen& rueckfragen);
    /// Adds every point the dial's tracers compute to `liste`, in millimetres of the plot file's
    /// sheet; false when the dial is not constructed (its message goes to `rueckfragen`).
    bool (*punkte)(const Konfig& k, const Bildlage& lage, Punktliste& liste, Rueckfragen& rueckfragen);
    /// The factor (at most 1) by which the printed dial must shrink to fit a page of `breite` x
    /// `hoehe` units (0.1 mm); 1 when it fits. Nothing for kinds that fit themselves to the page.
    double (*seitenfaktor)(const Konfig& k, double breite, double hoehe) = nullptr;
    bool fusspunkt = false; ///< the user places the gnomon foot with the mouse
    bool textblock = false; ///< the user places the legend with the mouse
    bool zoom = true;       ///< the drawing follows the drawing window's zoom
};

/// The construction of the record's kind and sub-kind (see dials/uhrarten.h); nothing for a kind that
/// cannot be drawn.
const Konstruktion* KonstruktionFuer(const Konfig& k);

/// Whether the dial kind can be drawn yet.
inline bool Zeichenbar(const Konfig& k) {
    return KonstruktionFuer(k) != nullptr;
}

/// The corrections a kind makes to the record before it is drawn, each told to the user once (the
/// bifilar dial brings its first thread into the plane x = 0).
void KonstruktionVorbereiten(Konfig& k, Rueckfragen& rueckfragen);

/// Everything a construction needs before it draws, plots or lists its points: the foot and text points
/// on the image `lage` (BildpunkteSetzen), the date-line table, and the kind's own corrections
/// (KonstruktionVorbereiten), each told through `rueckfragen`.
void KonstruktionAnsetzen(Konfig& k, const Bildlage& lage, Rueckfragen& rueckfragen);

/// The record as the screen image shows it: foot and text points where the user placed them or at
/// their default places on an image of the given size.
void BildpunkteSetzen(Konfig& k, const Bildlage& lage);

/// The record for a printer page of `seitenBreite` x `seitenHoehe` units: the image points (also the
/// marked hour points of the ham construction) scaled from the image to the page.
void SeitenpunkteSetzen(Konfig& k, int bildBreite, int bildHoehe, double seitenBreite, double seitenHoehe);

} // namespace umbrix
