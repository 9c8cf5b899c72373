/*
 * Bundles the planar dials' three outputs (screen drawing, plot file and point list) into one
 * constant Konstruktion record, which PlanarKonstruktion hands out. Each entry fills an options
 * struct from the image layout and calls the planar drawing, plotting or listing routine. On
 * request it overlays the map, using a Planargeometrie built from the same gnomon and foot point.
 * The plot entry checks the dial with PultPruefen before any file is written, and carries the line
 * table out of the writer callback into the result.
 */
#include "dials/planar/planar_konstruktion.h"

#include "dials/karte/kartenueberlagerung.h"
#include "dials/planar/planar_plotten.h"
#include "dials/planar/planar_zeichnen.h"
#include "plot/plotdatei.h"

namespace umbrix {

namespace {

void PlanarZeichnen(const Konfig& k, Zeichenflaeche& flaeche, Rueckfragen& rueckfragen,
                    const Stundenwinkeltabelle* stundenwinkel) {
    PlanarOptionen optionen;
    optionen.stundenwinkel = stundenwinkel;
    const PlanarErgebnis e = PlanaruhrZeichnen(k, flaeche, rueckfragen, optionen);
    // The map goes only over a dial that was actually drawn. Its geometry is rebuilt from the
    // gnomon length the drawing reports, the configured foot point and the whole surface.
    if (e.gezeichnet && KarteGewuenscht(k)) {
        const Planargeometrie g = PlanargeometrieBilden(
            k, e.gnomonlaenge, {static_cast<double>(k.FussX), static_cast<double>(k.FussY)},
            {0, 0, flaeche.Breite(), flaeche.Hoehe()});
        KarteZeichnen(flaeche, k, g);
    }
}

Plotergebnis PlanarPlotten(const Konfig& k, const std::filesystem::path& datei, bool hpgl,
                           const Bildlage& lage, Rueckfragen& rueckfragen) {
    PlanarPlotOptionen optionen;
    optionen.bildBreite = lage.bildBreite;
    optionen.bildHoehe = lage.bildHoehe;
    optionen.fuss = lage.fuss;
    optionen.text = lage.text;
    optionen.plotdateiname = datei.filename().string();
    if (!PultPruefen(k, rueckfragen)) {
        return {}; // the screen refuses this dial too; no file is written
    }
    std::vector<std::string> tabelle;
    std::size_t tabellenkopf = 0;
    // PlotSchreiben returns its own Plotergebnis, so the callback captures the table and its head
    // size by reference, and they are copied into that result afterwards. The callback returns
    // true on its only path.
    Plotergebnis ergebnis = PlotSchreiben(
        k, datei, hpgl,
        [&](HpglStrom& strom) {
            PlanarPlotErgebnis planar = PlanaruhrPlotten(k, strom, rueckfragen, optionen);
            if (KarteGewuenscht(k)) {
                const Planargeometrie g = PlanargeometrieBilden(
                    k, planar.gnomon, planar.fuss,
                    {0, 0, static_cast<double>(kPlotseiteBreite) * strom.Einheitsfaktor(),
                     static_cast<double>(kPlotseiteHoehe) * strom.Einheitsfaktor()},
                    true);
                // KarteHpgl receives only whether coastUmx.dat was found in the map folder, not
                // the path.
                KarteHpgl(strom, k, g, KartendateiSuchen("coastUmx.dat", lage.kartenordner).has_value(),
                          rueckfragen);
            }
            tabelle = std::move(planar.tabelle);
            tabellenkopf = planar.tabellenkopf;
            return true;
        },
        rueckfragen);
    ergebnis.tabelle = std::move(tabelle);
    ergebnis.tabellenkopf = tabellenkopf;
    return ergebnis;
}

bool PlanarPunkte(const Konfig& k, const Bildlage& lage, Punktliste& liste, Rueckfragen& rueckfragen) {
    PlanarPlotOptionen optionen;
    optionen.bildBreite = lage.bildBreite;
    optionen.bildHoehe = lage.bildHoehe;
    optionen.fuss = lage.fuss;
    optionen.text = lage.text;
    // The list is in millimetres from the sheet's lower left corner.
    liste.Blatt(0, 0, kPlotfensterBreite / double{kPlotterEinheitenProMm},
                kPlotfensterHoehe / double{kPlotterEinheitenProMm});
    PlanaruhrPunkte(k, liste, rueckfragen, optionen);
    return true;
}

// All three entries are plain functions without state, so the record can be constexpr and
// PlanarKonstruktion returns the address of this one object.
constexpr Konstruktion kPlanar{.zeichnen = PlanarZeichnen,
                               .plotten = PlanarPlotten,
                               .punkte = PlanarPunkte,
                               .fusspunkt = true,
                               .textblock = true};

} // namespace

const Konstruktion* PlanarKonstruktion() {
    return &kPlanar;
}

} // namespace umbrix
