/*
 * Registers the conical-gnomon dial in the construction table through three callbacks. Drawing
 * goes straight to KegeluhrZeichnen. Plotting first traces the dial with HollanderVerfolgen and
 * refuses a faulty cone; it then builds the dial file and a cone file beside it and saves both in
 * one call. The point list gets the sheet from KegeluhrBlatt before KegeluhrPunkte adds the
 * points.
 */
#include "dials/hollander/hollander_konstruktion.h"

#include "config/textdatei.h"
#include "dials/hollander/hollanderuhr.h"
#include "dials/hollander/kegelmantel.h"
#include "lang/sprachnamen.h"
#include "plot/plotdatei.h"

namespace umbrix {

namespace {

void Zeichnen(const Konfig& k, Zeichenflaeche& flaeche, Rueckfragen& rueckfragen,
              const Stundenwinkeltabelle* /*stundenwinkel*/) {
    KegeluhrZeichnen(k, flaeche, rueckfragen);
}

// The dial and the cone beside it in a file of the same kind, written both or neither.
Plotergebnis Plotten(const Konfig& k, const std::filesystem::path& datei, bool hpgl, const Bildlage& lage,
                     Rueckfragen& rueckfragen) {
    Plotergebnis ergebnis;
    // A refused cone writes no file at all.
    if (const Kegelfehler fehler = HollanderVerfolgen(k).fehler; fehler != Kegelfehler::Keiner) {
        rueckfragen.Hinweis(Titel::Fehler, Kegelmeldung(k, fehler), Symbol::Fehler);
        return ergebnis;
    }
    const Plotziel ziel = PlotzielFuer(k, datei, hpgl);
    Plotziel kegelziel = ziel;
    kegelziel.datei = datei.parent_path() / KegeldateiName(datei.filename().string());
    // Stops when the derived cone file name points to the same file as the dial, since both are
    // saved in one call.
    if (DieselbeDatei(ziel.datei, kegelziel.datei)) {
        rueckfragen.Hinweis(Titel::Fehler,
                            (Text(Hollandertext::TheConeSFile, k.Sprache)) + kegelziel.datei.string(),
                            Symbol::Fehler);
        return ergebnis;
    }
    auto uhr = PlotdateiBauen(
        ziel,
        [&](HpglStrom& strom) {
            return KegeluhrHPGL(k, strom, lage.bildBreite, lage.bildHoehe, lage.text.has_value());
        },
        rueckfragen, ergebnis.infoliste);
    // A failed dial build ends here, before the cone is built.
    if (!uhr) {
        return ergebnis;
    }
    std::vector<std::string> kegelinfo;
    auto kegel = PlotdateiBauen(
        kegelziel, [&](HpglStrom& strom) { return KegelDatei(k, strom); }, rueckfragen, kegelinfo);
    // The cone's messages are appended even when its build fails, so they still reach the result.
    ergebnis.infoliste.insert(ergebnis.infoliste.end(), kegelinfo.begin(), kegelinfo.end());
    if (!kegel) {
        return ergebnis;
    }
    ergebnis.gespeichert =
        PlotdateienSpeichern({{ziel, std::move(*uhr)}, {kegelziel, std::move(*kegel)}}, rueckfragen);
    if (ergebnis.gespeichert) {
        // Only the cone file is listed as a further file, and only after saving succeeded.
        ergebnis.weitereDateien.push_back(kegelziel.datei);
        rueckfragen.Hinweis(Titel::Achtung,
                            std::string("\n") + (Text(Hollandertext::ConeCrossSectionAnd, k.Sprache)) +
                                " \"" + kegelziel.datei.filename().string() + "\" !!!",
                            Symbol::Warnung);
    }
    return ergebnis;
}

bool Punkte(const Konfig& k, const Bildlage& lage, Punktliste& liste, Rueckfragen& rueckfragen) {
    KegeluhrBlatt(k, lage.bildBreite, lage.bildHoehe, liste);
    return KegeluhrPunkte(k, liste, rueckfragen);
}

// Members not named here keep their defaults.
constexpr Konstruktion kHollander{
    .zeichnen = Zeichnen, .plotten = Plotten, .punkte = Punkte, .fusspunkt = true, .textblock = true};

} // namespace

// The returned pointer refers to a namespace-scope constant, so it stays valid for the whole
// program run.
const Konstruktion* HollanderKonstruktion() {
    return &kHollander;
}

} // namespace umbrix
