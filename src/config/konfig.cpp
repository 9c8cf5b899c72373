#include "config/konfig.h"

#include <cmath>

namespace umbrix {

Stifttabelle StandardStiftfarben() {
    return Stifttabelle{{
        {0, 0, 0},       // unused
        {0, 0, 0},       // 1 black
        {0, 0, 255},     // 2 blue
        {255, 0, 0},     // 3 red
        {0, 0, 128},     // 4 navy
        {128, 128, 0},   // 5 olive
        {0, 128, 0},     // 6 green
        {0, 255, 255},   // 7 aqua
        {128, 128, 128}, // 8 gray
        {0, 255, 0},     // 9 lime
        {255, 0, 255},   // 10 fuchsia
        {128, 128, 128}, // 11 gray
        {223, 224, 160}, // 12 light khaki
    }};
}

void KonfigZuruecksetzen(Konfig& k) {
    k.Breite = 47.251315;
    k.Laenge = -9.590825;
    k.Zonenmeridian = -15;
    k.Jahr = 2020;
    k.Sprache = 1;

    k.Uhrtyp = 'v';
    k.Wandabweichung = -11.7;
    k.Inklination = 25.4589;
    k.Gnomonhoehe = 35;
    k.Scheibenradius = 0.35;

    k.StundenAn = true;
    k.StundenVon = 8;
    k.StundenBis = 19;
    k.StundenTakt = '1';
    k.ZglAn = false;
    k.ZglVon = 9;
    k.ZglBis = 17;
    k.ZglTakt = '0';
    k.TemporalAn = false;
    k.TemporalVon = 1;
    k.TemporalBis = 11;
    k.TemporalTakt = 0;
    k.BabylonAn = false;
    k.BabylonVon = 0;
    k.BabylonBis = 20;
    k.BabylonTakt = 0;
    k.ItalienAn = false;
    k.ItalienVon = 5;
    k.ItalienBis = 24;
    k.ItalienTakt = 1;
    k.HoeheAn = false;
    k.HoeheVon = 20;
    k.HoeheBis = 70;
    k.HoeheTakt = 1;

    k.WahreOrtszeit = true;
    k.MittlereOrtszeit = false;
    k.Achterschleife = true;
    k.AchterStunde = 13;
    k.AchterMarken = 1;
    k.TemporalVerlaengern = true;
    k.BisPolstabfuss = false;
    k.Poldreieck = false;
    k.GanzzahligeDauer = false;
    k.Datumslinienwahl = '0';
    k.EigeneDatumslinien = {"21/03    ( 21. März )"};

    k.Zoom = 1.0;
    k.FormatA3 = false;
    k.Gitter = false;
    k.TabelleAusgeben = false;
    k.Linienbreite = 1;
    k.Stiftbreite = 1;
    k.Titel.clear();
    k.HpglDateiname.clear();
}

void JahrestabellenSetzen(Konfig& k, int jahr) {
    const Jahrestabellen t = Schiefentabelle(jahr);
    k.SchiefeUngerundet = t.schiefeUngerundet;
    k.Ekliptikschiefe = t.Ekliptikschiefe;
    k.Deklinationstabelle = t.Deklinationstabelle;
    k.Tierkreisdeklination = t.Tierkreisdeklination;
}

Konfig KonfigStart() {
    Konfig k;
    KonfigZuruecksetzen(k);
    k.Uhrtyp = 'v';
    k.Schirmuhr = false;
    k.Linienbreite = 1;
    k.Stiftfarben = StandardStiftfarben();
    JahrestabellenSetzen(k, k.Jahr);
    return k;
}

void SetzeWandabweichung(Konfig& k, double wert) {
    k.Wandabweichung = std::fabs(wert) < 180 ? wert : 179.99999999;
}

} // namespace umbrix
