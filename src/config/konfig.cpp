/*
 * Resets, builds and adjusts the configuration record. KonfigZuruecksetzen writes the defaults
 * field by field, and JahrestabellenSetzen copies the year tables of one year into the record.
 * KonfigStart combines the two with the start values that the reset does not touch, and must set
 * the year tables before it derives the ring dial limits from the obliquity. SetzeWandabweichung
 * is the one setter that keeps the wall declination below 180 in magnitude.
 */
#include "config/konfig.h"

#include "config/uhrart.h"

#include <cmath>

namespace umbrix {

// Thirteen entries so that a pen number 1..12 indexes the table directly; entry 0 is never used as
// a pen.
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

// Only the fields named here are written. The pen colours, HabermelZeiger, ZylSkalenlaenge,
// HoehenSkala, HoehenMonatsskala and the year tables keep whatever the record held.
void KonfigZuruecksetzen(Konfig& k) {
    k.Breite = 47.251315;
    k.Laenge = -9.590825;
    k.Zonenmeridian = -15;
    k.Jahr = 2020;
    k.Sprache = 1;

    k.Uhrtyp = Buchstabe(Uhrart::Vertikal);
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
    // Starts the own date-line list with one entry, used when Datumslinienwahl is '2'.
    k.EigeneDatumslinien = {"21/03    ( 21. März )"};

    k.Zoom = 1.0;
    k.FormatA3 = false;
    k.Gitter = false;
    k.TabelleAusgeben = false;
    k.Linienbreite = 1;
    k.Stiftbreite = 1;
    k.Titel.clear();
    k.HpglDateiname.clear();

    k.Expertenmodus = false;
    k.KartenOverlay = false;
    k.Grenzen = false;
    k.Kuestenlinien = false;
    k.KleinesFenster = true;

    k.BreiteB = 47.25;
    k.LaengeB = -15;
    k.WandabweichungB = 78.3;
    k.ZeitVonB = false;
    k.PunkteVerbinden = false;

    k.Zylinderzeiger = 51;
    k.Zylinderradius = 250;
    k.ZylZeigerlaenge = 70;
    k.HoehenZeigerhoehe = 25;
    k.Skalierung = 100;
    k.QuadrantGroesse = 150;
    k.Scheibendurchmesser = 200;
    k.ZylStundeVon = 10;
    k.ZylStundeBis = 18;
    k.ZylStundenTakt = '0';
    k.ZylDatumslinien = false;
    k.HoehenTemporalVon = 1;
    k.HoehenTemporalBis = 6;

    // Must come after Breite is set above, so that the cone axis starts at the default latitude of
    // 47.251315.
    k.Kegelneigung = k.Breite;
    k.Kegeloeffnung = 12;
    k.HollanderArt = 0;
    k.BVertikal = false;

    k.DatumslinienZentrum = 90;
    k.StundenlinienWinkel = 5;
    k.SawyerGerade = true;
    k.PeauAbstand = 32;
    k.PeauKonstante = -0.8749;

    k.Ringdurchmesser = 150;
    k.Ringbreite = 80;
    k.Lochposition = 30;
    k.LochOffset = 0;
    // Uses the obliquity the record holds at this moment. In a record not yet given year tables
    // that is 0, so both limits come out 0 until KonfigStart sets them again.
    k.LochOffsetPlus = k.Ekliptikschiefe / 2;
    k.LochOffsetMinus = -k.Ekliptikschiefe / 2;
    k.MittagHorizontal = true;
    k.Korrekturanzeige = false;

    k.Ortszeitanzeige = true;
    k.Zonenzeit = false;
    k.HoehenTemporallinien = false;
    k.Jahresskala = false;
    k.VertikalErgaenzen = true;
    k.GanzjahrQuadrant = false;
    k.ZodiakSkala = true;
    k.HoehenGesetz = 1;
    k.AzimutArt = 1;

    k.BifiP1 = {0, 50, 25};
    k.BifiP2 = {0, -50, 25};
    k.BifiP3 = {50, 0, 15};
    k.BifiP4 = {-50, 0, 15};

    k.Schinkenmodus = false;
    k.HamStreckung = 2.0;
    k.HamAequinox = 0;
    k.HamPunkteZeigen = false;
    k.HamPunkte = {};
    k.HamPunktAnzahl = 0;
}

// Copies four fields from the table of `jahr`; k.Jahr itself is not changed here.
void JahrestabellenSetzen(Konfig& k, int jahr) {
    const Jahrestabellen t = Schiefentabelle(jahr);
    k.SchiefeUngerundet = t.schiefeUngerundet;
    k.Ekliptikschiefe = t.Ekliptikschiefe;
    k.Deklinationstabelle = t.Deklinationstabelle;
    k.Tierkreisdeklination = t.Tierkreisdeklination;
}

// The order matters: the reset comes first, then the pen colours the reset leaves alone, then the
// year tables of k.Jahr (2020 after the reset), and only then the ring limits that need the
// obliquity.
Konfig KonfigStart() {
    Konfig k;
    KonfigZuruecksetzen(k);
    k.Uhrtyp = Buchstabe(Uhrart::Vertikal);
    k.Schirmuhr = false;
    k.Linienbreite = 1;
    k.Stiftfarben = StandardStiftfarben();
    JahrestabellenSetzen(k, k.Jahr);
    // The reset leaves the Habermel gnomon alone; start it at the value the settings reader falls
    // back to, so that a freshly written file reads back without a warning.
    k.HabermelZeiger = 2;
    // The ring dial's declination limits default to half the obliquity, known only now.
    k.LochOffsetPlus = k.Ekliptikschiefe / 2;
    k.LochOffsetMinus = -k.Ekliptikschiefe / 2;
    return k;
}

// Examples: -11.7 is kept, 179.9 is kept, and 180 and -180 both become +179.99999999, since
// fabs(-180) is not below 180. NaN fails the comparison and also becomes 179.99999999.
void SetzeWandabweichung(Konfig& k, double wert) {
    k.Wandabweichung = std::fabs(wert) < 180 ? wert : 179.99999999;
}

} // namespace umbrix
