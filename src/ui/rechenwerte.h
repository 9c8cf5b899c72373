// The inputs of the sun calculation and the sun tables that outlive their windows: the main window
// keeps them for the whole run of the program.
#pragma once

#include "tables/horizont.h"
#include "tables/sonnenrechnung.h"

#include <optional>

namespace umbrix {

struct Rechenwerte {
    int RechenTag = 1;
    int RechenMonat = 1;
    double RechenZeit = 12;  ///< hours, for the sun's position
    double RechenAzimut = 0; ///< degrees from south, west positive
    int Daemmerungsart = 2;  ///< 0 civil, 1 nautical, 2 astronomical
    Zeitart Zeitbezug = Zeitart::Zonenzeit;
    int Tabellenart = 0;   ///< yearly table: 0 equation of time, 1 with longitude, 2 declination, 3 transit
    int Monatsauswahl = 0; ///< rise-set table: 0 one month, 1 months 1..6, 2 months 7..12
    /// Set when the site was edited so far from its zone meridian that the user is asked before the
    /// next calculation.
    bool LaengenWarnung = false;

    // The graphs.
    int Diagrammform = 1; ///< 0 rectangular, 1 polar
    bool DiagrammMitZeitgleichung = false;
    int Diagrammzeitraum = 0; ///< 0 whole year, 1 21 June - 21 December, 2 21 December - 21 June
    int DatumslinienProMonat = 1;
    bool GraphSpiegeln = false;
    double Vergroesserung = 1.0;
    // The horizon profile.
    std::optional<Horizontprofil> Profil;
    bool ProfilAnzeigen = false;
    int Podesthoehe = 0;      ///< metres
    int Mindestabstand = 180; ///< metres
    int Maximalabstand = 60;  ///< kilometres
};

} // namespace umbrix
