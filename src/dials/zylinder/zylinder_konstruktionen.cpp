#include "dials/zylinder/zylinder_konstruktionen.h"

#include "dials/zylinder/hirtenuhr.h"
#include "dials/zylinder/hoehenuhr.h"
#include "dials/zylinder/hutuhr.h"
#include "dials/zylinder/polstabuhr.h"
#include "dials/zylinder/zylinder_plot.h"
#include "dials/zylinder/zylinder_plot2.h"
#include "lang/meldungen.h"
#include "plot/plotdatei.h"

#include <cmath>

namespace umbrix {

namespace {

// Where temporal hours fail the dial is not constructed; the user is told once.
bool Konstruierbar(const Konfig& k, bool temporal, Rueckfragen& rueckfragen) {
    if (std::fabs(k.Breite) > 65 && temporal) {
        rueckfragen.Hinweis(Titel::Fehler, std::string(Meldung(64, k.Sprache)), Symbol::Fehler);
        return false;
    }
    return true;
}

template <bool Hirte>
Plotergebnis Plotten(const Konfig& k, const std::filesystem::path& datei, bool hpgl, const Bildlage& /*lage*/,
                     Rueckfragen& rueckfragen) {
    Plotergebnis ergebnis;
    if (!Konstruierbar(k, Hirte ? k.TemporalAn : k.HoehenTemporallinien, rueckfragen)) {
        return ergebnis;
    }
    const double zeiger = Hirte ? k.ZylZeigerlaenge : k.HoehenZeigerhoehe;
    const Plotziel ziel{datei, hpgl, DxfEinheitsfaktor(k), k.Stiftbreite, k.Sprache};
    ergebnis.gespeichert = PlotdateiSpeichern(
        ziel, [&](HpglStrom& strom) { return ZylinderPlot(k, strom, zeiger, Hirte, rueckfragen); },
        rueckfragen, ergebnis.infoliste);
    return ergebnis;
}

template <bool Hirte>
bool Punkte(const Konfig& k, const Bildlage& /*lage*/, Punktliste& liste, Rueckfragen& rueckfragen) {
    if (!Konstruierbar(k, Hirte ? k.TemporalAn : k.HoehenTemporallinien, rueckfragen)) {
        return false;
    }
    return ZylinderPunkte(k, Hirte ? k.ZylZeigerlaenge : k.HoehenZeigerhoehe, Hirte, liste);
}

void HirteZeichnen(const Konfig& k, Zeichenflaeche& flaeche, Rueckfragen& rueckfragen,
                   const Stundenwinkeltabelle* /*stundenwinkel*/) {
    HirtenuhrZeichnen(k, flaeche, rueckfragen);
}

void HoeheZeichnen(const Konfig& k, Zeichenflaeche& flaeche, Rueckfragen& rueckfragen,
                   const Stundenwinkeltabelle* /*stundenwinkel*/) {
    HoehenuhrZeichnen(k, flaeche, rueckfragen);
}

// The foot the user placed in the drawing window, in plotter units.
std::optional<Plotpunkt> Plotfuss(const Bildlage& lage) {
    if (lage.fuss && lage.bildBreite > 0 && lage.bildHoehe > 0) {
        return BildNachPlotter(lage.fuss->x, lage.fuss->y, lage.bildBreite, lage.bildHoehe);
    }
    return std::nullopt;
}

// The hat dial (`Hut`) and the polar-style cylinder dial share one plot routine.
template <bool Hut>
Plotergebnis Plotten2(const Konfig& k, const std::filesystem::path& datei, bool hpgl, const Bildlage& lage,
                      Rueckfragen& rueckfragen) {
    Plotergebnis ergebnis;
    if (!Konstruierbar(k, k.TemporalAn, rueckfragen)) {
        return ergebnis;
    }
    const std::optional<Plotpunkt> fuss = Plotfuss(lage);
    const Plotziel ziel{datei, hpgl, DxfEinheitsfaktor(k), k.Stiftbreite, k.Sprache};
    ergebnis.gespeichert = PlotdateiSpeichern(
        ziel, [&](HpglStrom& strom) { return ZylinderPlot2(k, strom, Hut, fuss, rueckfragen); }, rueckfragen,
        ergebnis.infoliste);
    return ergebnis;
}

template <bool Hut>
bool Punkte2(const Konfig& k, const Bildlage& lage, Punktliste& liste, Rueckfragen& rueckfragen) {
    if (!Konstruierbar(k, k.TemporalAn, rueckfragen)) {
        return false;
    }
    return ZylinderPunkte2(k, Hut, Plotfuss(lage), liste);
}

void HutZeichnen(const Konfig& k, Zeichenflaeche& flaeche, Rueckfragen& rueckfragen,
                 const Stundenwinkeltabelle* /*stundenwinkel*/) {
    HutuhrZeichnen(k, flaeche, rueckfragen);
}

void PolstabZeichnen(const Konfig& k, Zeichenflaeche& flaeche, Rueckfragen& rueckfragen,
                     const Stundenwinkeltabelle* /*stundenwinkel*/) {
    PolstabuhrZeichnen(k, flaeche, rueckfragen);
}

// Help topics and rows of the title table.
constexpr int kHilfeZylinder = 17;
constexpr int kHilfeHoehenuhr = 19;
constexpr int kTitelZylinder = 19;
constexpr int kTitelHoehenuhr = 20;

constexpr Konstruktion kHirtenuhr{HirteZeichnen, Plotten<true>,  Punkte<true>,   false, false,
                                  false,         kHilfeZylinder, kTitelZylinder, false};
constexpr Konstruktion kHoehenuhr{HoeheZeichnen, Plotten<false>,  Punkte<false>,   false, false,
                                  false,         kHilfeHoehenuhr, kTitelHoehenuhr, false};

constexpr Konstruktion kHutuhr{HutZeichnen, Plotten2<true>, Punkte2<true>,  false, false,
                               false,       kHilfeZylinder, kTitelZylinder, false};
// The user places the tip's foot point with the mouse.
constexpr Konstruktion kPolstabuhr{PolstabZeichnen, Plotten2<false>, Punkte2<false>, false, true,
                                   false,           kHilfeZylinder,  kTitelZylinder};

} // namespace

const Konstruktion* ZylinderKonstruktion(const Konfig& k) {
    if (k.Uhrtyp == 'k') {
        return &kHoehenuhr;
    }
    if (k.Uhrtyp != 'z' && k.Uhrtyp != 'b') {
        return nullptr;
    }
    switch (k.Zylinderart) {
    case 0:
        return &kHirtenuhr;
    case 1:
        return &kHutuhr;
    case 2:
        return &kPolstabuhr;
    default:
        return nullptr;
    }
}

} // namespace umbrix
