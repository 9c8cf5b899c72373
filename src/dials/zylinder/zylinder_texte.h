// Texts of the dials of this family in both languages, and the lines they share: the site
// line, the time-system line, the messages about temporal and Babylonian/Italian hours.
#pragma once

#include "config/konfig.h"

#include <string>
#include <string_view>

namespace umbrix::zylindertext {

enum class Text {
    NichtKonstruiertTitel, ///< "ZYLINDER - SONNENUHR "
    AchseVerkleinert,      ///< "horizontale Monatsachse zu groß, wurde verkleinert"
    Zylindersonnenuhr,     ///< "Zylindersonnenuhr"
    Hirtensonnenuhr,       ///< " (Hirtensonnenuhr)"
    Ortszeit,              ///< "Ortszeit"
    Zonenzeit,             ///< "Zonenzeit" (plot file)
    Zeigerlaenge,          ///< "Zeigerlänge = "
    Stunden,               ///< "Stunden"
    ZweiTeile,             ///< the advice to plot forenoon and afternoon apart
    Hoehensonnenuhr,       ///< "Höhensonnenuhr (horiz.)"
    Schattenkante,         ///< "Höhe der Schattenkante ="
    Hutsonnenuhr,          ///< " (Hutsonnenuhr)"
    Polstab,               ///< " (Polstab)"
    Zylinderumfang,        ///< "Umfang des Zylinders "
    Zylinderradius,        ///< "Zylinderradius"
    Suedabweichung,        ///< "Südabweichung = "
    ZeigerZuLang,          ///< "Zeiger ist zu lang! Bitte verkleinern."
};

/// The text in language `sprache` (1 German, 2 English).
std::string_view Wort(Text t, int sprache);

/// "Geogr. Breite = " + latitude + unit + ", Geogr. Länge = " + longitude + unit.
std::string Ortszeile(const Konfig& k, int breiteStellen, int laengeStellen, std::string_view einheit);

/// " mit Zeitgl." or " ohne Zeitgl." after the time system.
std::string_view Zeitgleichungswort(const Konfig& k);

/// The time-system line under the site line of the screen: the ordinary hours' system with or
/// without the equation of time, and the temporal hours.
std::string Zeitsystem(const Konfig& k);

/// " WOZ am Zonenmeridian".
std::string_view WozZonenmeridian(int sprache);

/// The lines of a message of the message table, split at its line breaks.
struct Zweizeiler {
    std::string erste;
    std::string zweite;
};
Zweizeiler Meldungszeilen(int zeile, int sprache);

/// The message about Babylonian and Italian hours at high latitudes.
std::string BabylonItalienUnmoeglich(int sprache);

} // namespace umbrix::zylindertext
