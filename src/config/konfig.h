// The configuration record that every construction, table and dialog reads: site, year, dial choice,
// planar-dial line systems, drawing and output state, and the year tables.
#pragma once

#include "astro/zeitbasis.h"
#include "config/farbe.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace umbrix {

/// Pen colours, index 1..12 (index 0 unused); pen n draws what HP-GL pen n plots.
using Stifttabelle = std::array<Farbe, 13>;

/// Start values of the pen colours.
Stifttabelle StandardStiftfarben();

/// One entry of the date-line table: a day of the year and its label ("21.06.").
struct Datumslinie {
    int tag = 0;
    std::string text;
};

inline constexpr int kMaxDatumslinien = 30;

/// An hour point the user marked on the ham construction: image pixels, and its distance from the
/// construction's centre (divided by the size) and direction angle (degrees).
struct Stundenpunkt {
    double x = 0;
    double y = 0;
    double abstand = 0;
    double winkel = 0;
};

inline constexpr int kMaxStundenpunkte = 8;

struct Konfig {
    // Site and time.
    double Breite = 0;
    double Laenge = 0;
    double Zonenmeridian = 0;
    int Jahr = 0;
    int Sprache = 1;

    // Year tables, derived from the year at start and after each settings load.
    double SchiefeUngerundet = 0;
    double Ekliptikschiefe = 0;
    std::array<double, 37> Deklinationstabelle{};
    std::array<double, 8> Tierkreisdeklination{}; // [1..7]

    // Dial choice.
    char Uhrtyp = 'v';
    bool Schirmuhr = false;

    // Planar dial geometry. Set Wandabweichung through SetzeWandabweichung.
    double Wandabweichung = 0;
    double Inklination = 0;
    double Gnomonhoehe = 0;
    double Scheibenradius = 0;

    // Line systems of the planar dials.
    bool StundenAn = false;
    int StundenVon = 0;
    int StundenBis = 0;
    char StundenTakt = '0'; // '0'..'4': 60, 30, 20, 15, 10 minutes
    bool ZglAn = false;
    int ZglVon = 0;
    int ZglBis = 0;
    char ZglTakt = '0';
    bool TemporalAn = false;
    int TemporalVon = 0;
    int TemporalBis = 0;
    int TemporalTakt = 0; // 0..3: 1, 1/2, 1/3, 1/4 hour
    bool BabylonAn = false;
    int BabylonVon = 0;
    int BabylonBis = 0;
    int BabylonTakt = 0; // 0..3: 60, 30, 20, 15 minutes
    bool ItalienAn = false;
    int ItalienVon = 0;
    int ItalienBis = 0;
    int ItalienTakt = 0;
    bool HoeheAn = false;
    int HoeheVon = 0;
    int HoeheBis = 0;
    int HoeheTakt = 0; // 0..2: 10, 5, 2.5 degrees

    // Further planar options.
    bool WahreOrtszeit = false;
    bool MittlereOrtszeit = false;
    bool Achterschleife = false;
    int AchterStunde = 0;
    int AchterMarken = 0;
    bool TemporalVerlaengern = false;
    bool BisPolstabfuss = false;
    bool Poldreieck = false;
    bool GanzzahligeDauer = false;
    char Datumslinienwahl = '0'; // '0' zodiac, '1' 7th/22nd, '2' own list, '3' none
    std::vector<std::string> EigeneDatumslinien;

    // Date-line table, rebuilt before every construction.
    std::array<Datumslinie, kMaxDatumslinien> Datumslinien{};
    int DatumslinienAnzahl = 0;

    // Drawing and output state.
    int FussX = 0;
    int FussY = 0;
    int TextX = 0;
    int TextY = 0;
    bool FussGesetzt = false; // the user placed the gnomon foot
    bool TextGesetzt = false; // the user placed the text block
    int Bildbreite = 0;       // size of the drawing window's image, pixels
    int Bildhoehe = 0;
    double Zoom = 0;
    bool FormatA3 = false;
    bool HpglAusgabe = false;
    bool Gitter = false;
    bool TabelleAusgeben = false;
    int Linienbreite = 0;
    int Stiftbreite = 0;
    std::string Titel;
    std::string HpglDateiname;

    Stifttabelle Stiftfarben{};

    // Program state kept in the settings file.
    bool Expertenmodus = false;
    bool KartenOverlay = false; // world map allowed on planar and biazimuthal dials
    bool Grenzen = false;       // draw borders
    bool Kuestenlinien = false; // draw coast lines
    bool KleinesFenster = true; // windows open in normal size rather than maximised
    int FarbLegendenStart = 0;  // first row of the dial kind's pen legends in the colour panel

    // Second site (biazimuthal and mean-time dials).
    double BreiteB = 0;
    double LaengeB = 0;
    double WandabweichungB = 0;
    bool ZeitVonB = false;        // biazimuthal dial: hour lines for the clock of B; not saved
    bool PunkteVerbinden = false; // biazimuthal dial: lines from the marks of A, B, P to the foot; not saved

    // Cylinder family, altitude dials, scale.
    double Zylinderzeiger = 0; // gnomon of the cylinder dial with polar style
    double Zylinderradius = 0;
    int ZylSkalenlaenge = 270;   // month axis of the shepherd's dial; not reset
    int ZylZeigerlaenge = 0;     // gnomon of the shepherd's dial
    int HoehenSkala = 180;       // horizontal altitude dial: scale length; not reset
    int HoehenMonatsskala = 120; // its month scale; not reset
    int HoehenZeigerhoehe = 0;
    int Skalierung = 0; // percent: drawing-window zoom and size of the biazimuthal face
    int QuadrantGroesse = 0;
    double Scheibendurchmesser = 0; // Habermel quadrant
    int Zylinderart = 0;
    int Quadrantart = 0;
    int ZylStundeVon = 0;
    int ZylStundeBis = 0;
    char ZylStundenTakt = '0';
    bool ZylDatumslinien = false; // hat and polar-style dials: 3 date lines instead of 7; not saved
    int HoehenTemporalVon = 0;
    int HoehenTemporalBis = 0;
    int HoehenTemporalTakt = 0;
    int MaxSchattenlaenge = 160; // shown beside the shepherd's dial gnomon; no construction reads it

    // Cone (Hollander) dial and the desk of the inclined umbrella dial.
    double Kegelneigung = 0;
    double Kegeloeffnung = 0;
    int HollanderArt = 0;
    bool Vertikalvariante = false;
    bool BVertikal = false;

    // Sawyer and Peaucellier dials.
    double DatumslinienZentrum = 0;
    double StundenlinienWinkel = 0;
    int SawyerArt = 0;
    int SawyerDatumslinien =
        1; // date lines per month: 1 zodiac, 2 the 6th/21st, 3 the 1st/11th/21st; not saved
    bool SawyerGerade = false;
    int PeauAbstand = 0;
    double PeauKonstante = 0;

    // Ring dial.
    double Ringdurchmesser = 0;
    double Ringbreite = 0;
    double Lochposition = 0;
    double LochOffset = 0;
    double LochOffsetPlus = 0;
    double LochOffsetMinus = 0;
    int Ablenkungsmodus = 0;
    bool MittagHorizontal = false;
    bool Korrekturanzeige = false; // the drawing window shows the correction chart instead; not saved

    // Habermel, quadrant, azimuth and altitude dials.
    double HabermelZeiger = 0;
    bool QuadrantGespiegelt = false;
    bool QuadrantZeitgleichung = false;
    bool Ortszeitanzeige = false;
    bool Zonenzeit = false;
    bool HoehenTemporallinien = false;
    bool JuniAussen = false;
    bool Jahresskala = false;
    bool MitZeitgleichung = false;
    bool VertikalErgaenzen = false;
    bool GanzjahrQuadrant = false; // also the ring dial's single hour band
    bool ZodiakSkala = false;
    int HoehenGesetz = 0;
    int AzimutArt = 0;
    double Beobachterabstand = 30; // azimuth dial: observer distance of the horizontoscope, mm
    double Grundplatte = 180;      // azimuth dial: diameter of the base plate, mm
    int Datumsskala = 0;
    bool MitAzimut = false; // azimuth lines on the stereographic quadrant scale; not saved

    // Bifilar dial: end points (x, y, z) of the two threads.
    std::array<double, 3> BifiP1{};
    std::array<double, 3> BifiP2{};
    std::array<double, 3> BifiP3{};
    std::array<double, 3> BifiP4{};
    int BifilarArt = 0;
    bool KlassischMichnik = false; // heights of thread 2 follow from thread 1

    // Ham dial construction aid, drawn before the dial of the current kind; not saved. Its size is
    // HabermelZeiger.
    bool Schinkenmodus = false;
    double HamStreckung = 2.0; // stretch factor of the date angles
    double HamAequinox = 0;    // angle of the equinox point on the circle, degrees
    bool HamPunkteZeigen = false;
    std::array<Stundenpunkt, kMaxStundenpunkte> HamPunkte{};
    int HamPunktAnzahl = 0;
};

/// Gives every field its default value; the pen colours are left as they are.
void KonfigZuruecksetzen(Konfig& k);

/// The record as the program starts: defaults, then the start values of dial type, umbrella flag,
/// line width and pen colours, and the year tables of the default year.
Konfig KonfigStart();

/// Stores the year tables of `jahr` into the record.
void JahrestabellenSetzen(Konfig& k, int jahr);

/// Sets the wall declination; a value whose magnitude is not below 180 (also NaN) is stored as
/// 179.99999999, so that a plane facing exactly north is avoided.
void SetzeWandabweichung(Konfig& k, double wert);

} // namespace umbrix
