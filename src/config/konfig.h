// The configuration record that every construction, table and dialog reads: site, year, dial choice,
// planar-dial line systems, drawing and output state, and the year tables.
#pragma once

#include "astro/zeitbasis.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace umbrix {

struct Farbe {
    std::uint8_t rot = 0;
    std::uint8_t gruen = 0;
    std::uint8_t blau = 0;
    friend bool operator==(const Farbe&, const Farbe&) = default;
};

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
