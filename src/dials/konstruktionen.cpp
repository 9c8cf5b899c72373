#include "dials/konstruktionen.h"

#include "dials/anfangspositionen.h"
#include "dials/azimut/azimut_konstruktion.h"
#include "dials/bifilar/bifilar_konstruktion.h"
#include "dials/bifilar/bifilar_linien.h"
#include "dials/hollander/hollander_konstruktion.h"
#include "dials/karte/biazimut_konstruktion.h"
#include "dials/karte/kartenueberlagerung.h"
#include "dials/planar/planar_plotten.h"
#include "dials/planar/planar_zeichnen.h"
#include "dials/quadrant/quadrant_konstruktion.h"
#include "dials/ring/ring_konstruktion.h"
#include "dials/zylinder/zylinder_konstruktionen.h"
#include "plot/plotdatei.h"

#include <cmath>

namespace umbrix {

namespace {

void PlanarZeichnen(const Konfig& k, Zeichenflaeche& flaeche, Rueckfragen& rueckfragen,
                    const Stundenwinkeltabelle* stundenwinkel) {
    PlanarOptionen optionen;
    optionen.stundenwinkel = stundenwinkel;
    const PlanarErgebnis e = PlanaruhrZeichnen(k, flaeche, rueckfragen, optionen);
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
    Plotergebnis ergebnis;
    if (!PultPruefen(k, rueckfragen)) {
        return ergebnis; // the screen refuses this dial too; no file is written
    }
    const Plotziel ziel{datei, hpgl, DxfEinheitsfaktor(k), k.Stiftbreite, k.Sprache};
    ergebnis.gespeichert = PlotdateiSpeichern(
        ziel,
        [&](HpglStrom& strom) {
            PlanarPlotErgebnis planar = PlanaruhrPlotten(k, strom, rueckfragen, optionen);
            if (KarteGewuenscht(k)) {
                const Planargeometrie g = PlanargeometrieBilden(
                    k, planar.gnomon, planar.fuss,
                    {0, 0, static_cast<double>(kPlotseiteBreite) * strom.Einheitsfaktor(),
                     static_cast<double>(kPlotseiteHoehe) * strom.Einheitsfaktor()},
                    true);
                KarteHpgl(strom, k, g, KartendateiSuchen("coastUmx.dat", lage.kartenordner).has_value(),
                          rueckfragen);
            }
            ergebnis.tabelle = std::move(planar.tabelle);
            ergebnis.tabellenkopf = planar.tabellenkopf;
            return true;
        },
        rueckfragen, ergebnis.infoliste);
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

constexpr Konstruktion kPlanar{PlanarZeichnen, PlanarPlotten, PlanarPunkte, true, true, true, 10, 0};

int round(double x) {
    return static_cast<int>(std::lround(x));
}

} // namespace

const Konstruktion* KonstruktionFuer(const Konfig& k) {
    static constexpr Konstruktion horizontal = [] {
        Konstruktion c = kPlanar;
        c.titelzeile = 13;
        return c;
    }();
    static constexpr Konstruktion vertikal = [] {
        Konstruktion c = kPlanar;
        c.titelzeile = 14;
        return c;
    }();
    static constexpr Konstruktion inklinierend = [] {
        Konstruktion c = kPlanar;
        c.titelzeile = 15;
        return c;
    }();
    static constexpr Konstruktion schirm = [] {
        Konstruktion c = kPlanar;
        c.hilfethema = 12;
        c.titelzeile = 16;
        return c;
    }();
    switch (k.Uhrtyp) {
    case 'h':
        return k.Schirmuhr ? &schirm : &horizontal;
    case 'v':
        return k.Schirmuhr ? &schirm : &vertikal;
    case 'i':
        return k.Schirmuhr ? &schirm : &inklinierend;
    case 'z':
    case 'b':
    case 'k':
        return ZylinderKonstruktion(k);
    case 'f':
        return BifilarKonstruktion();
    case 'r':
        return RingKonstruktion();
    case 'a':
        return AzimutKonstruktion();
    case 'p':
        return PeaucellierKonstruktion();
    case 'w':
        return SawyerKonstruktion();
    case 'q':
        return QuadrantKonstruktion(k);
    case 'm':
        return HollanderKonstruktion();
    case 'c':
        return BiazimutKonstruktion();
    default:
        return nullptr;
    }
}

void KonstruktionVorbereiten(Konfig& k, Rueckfragen& rueckfragen) {
    if (k.Uhrtyp == 'f') {
        Faden1Ausrichten(k, rueckfragen);
    }
}

void BildpunkteSetzen(Konfig& k, const Bildlage& lage) {
    const Anfangspositionen start =
        AnfangspositionenFuer(k.Uhrtyp, k.Breite, lage.bildBreite, lage.bildHoehe);
    k.FussX = lage.fuss ? round(lage.fuss->x) : start.fussX;
    k.FussY = lage.fuss ? round(lage.fuss->y) : start.fussY;
    k.TextX = lage.text ? round(lage.text->x) : start.textX;
    k.TextY = lage.text ? round(lage.text->y) : start.textY;
}

void SeitenpunkteSetzen(Konfig& k, int bildBreite, int bildHoehe, double seitenBreite, double seitenHoehe) {
    if (bildBreite <= 0 || bildHoehe <= 0) {
        return;
    }
    const double sx = seitenBreite / bildBreite;
    const double sy = seitenHoehe / bildHoehe;
    k.FussX = round(k.FussX * sx);
    k.FussY = round(k.FussY * sy);
    k.TextX = round(k.TextX * sx);
    k.TextY = round(k.TextY * sy);
    for (Stundenpunkt& p : k.HamPunkte) {
        p.x *= sx;
        p.y *= sy;
    }
}

Plotergebnis PlotSchreiben(const Konfig& k, const std::filesystem::path& datei, bool hpgl,
                           const std::function<bool(HpglStrom&)>& zeichnen, Rueckfragen& rueckfragen) {
    Plotergebnis ergebnis;
    const Plotziel ziel{datei, hpgl, DxfEinheitsfaktor(k), k.Stiftbreite, k.Sprache};
    ergebnis.gespeichert = PlotdateiSpeichern(ziel, zeichnen, rueckfragen, ergebnis.infoliste);
    return ergebnis;
}

} // namespace umbrix
