// Texts of the altitude dials of this family in both languages, and the lines they share: the site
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
};

/// The text in language `sprache` (1 German, 2 English).
std::string_view Wort(Text t, int sprache);

/// "Geogr. Breite = " + latitude + unit + ", Geogr. Länge = " + longitude + unit.
std::string Ortszeile(const Konfig& k, int breiteStellen, int laengeStellen, std::string_view einheit);

/// " mit Zeitgl." or " ohne Zeitgl." after the time system.
std::string_view Zeitgleichungswort(const Konfig& k);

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
