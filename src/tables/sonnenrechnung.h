// The sun calculation of one date and site in four modes, as the lines that are shown and printed.
#pragma once

#include "astro/zeit_zu_azimut.h"
#include "lang/rueckfragen.h"

#include <string>
#include <vector>

namespace umbrix {

inline constexpr int kModusAufUntergang = 1;
inline constexpr int kModusSonnenstand = 2;
inline constexpr int kModusAzimutzeit = 4;
inline constexpr int kModusZeitgleichung = 8;

/// Kind of the time given for the sun's position.
enum class Zeitart { WahreOrtszeit = 0, MittlereOrtszeit = 1, Zonenzeit = 2 };

struct Rechenauftrag {
    int modus = kModusAufUntergang;
    int jahr = 2020;
    int monat = 1;
    int tag = 1;
    double breite = 0;
    double laenge = 0;        ///< west positive
    double zonenmeridian = 0; ///< west positive
    double zeit = 12;         ///< hours, mode 2
    Zeitart zeitart = Zeitart::Zonenzeit;
    double azimut = 0;      ///< mode 4, from south, west positive
    int daemmerungsart = 2; ///< 0 civil, 1 nautical, 2 astronomical
    int sprache = 1;
};

/// What the window shows besides the printed lines.
struct Rechenergebnis {
    std::vector<std::string> druckliste;
    int tag = 1; ///< the day after the calendar reform check
    // Mode 1: the three events as shown (sun, twilight, moon), rise and set each.
    std::string sonneAuf, sonneUnter, daemmerungAnfang, daemmerungEnde, mondAuf, mondUnter;
    // Modes 2, 4 and 8.
    std::string hoehe, azimut, zeitgleichung, deklination, uhrzeit;
};

/// Whether the site is so far from the zone meridian that the user is asked before calculating.
bool LaengenWarnungNoetig(double laenge, double zonenmeridian);

/// The question asked then.
std::string LaengenWarnungText(int sprache);

/// Days 5..14 October 1582 do not exist: they become the 15th with a message. Returns the day.
int KalenderreformPruefen(int jahr, int monat, int tag, int sprache, Rueckfragen& rueckfragen);

/// Twilight kind as text: "bürgerl. (0.83°-6°)", "nautisch (6°-12°)", "astronom.(12°-18°)".
std::string Daemmerungstext(int daemmerungsart, int sprache);

/// Runs the calculation of `auftrag` (the longitude warning is the caller's question).
Rechenergebnis Berechnen(const Rechenauftrag& auftrag, Rueckfragen& rueckfragen);

/// "hh:mm:ss" of hours, seconds rounded.
std::string Uhrzeittext(double stunden);

/// The zone time "h:mm:ss  hh:mm:ss" at which the sun has azimuth `azimut` on day/month of `jahr` at
/// `ort`; what the search found wrong is told through `rueckfragen` in language `sprache`, and when no
/// time exists the text is empty. `hoehe`, when given, receives the sun's altitude at that time.
std::string AzimutzeitText(double azimut, int tag, int monat, int jahr, const Standort& ort, int sprache,
                           Rueckfragen& rueckfragen, double* hoehe = nullptr);

} // namespace umbrix
