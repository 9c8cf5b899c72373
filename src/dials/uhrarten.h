// One description per dial kind: everything the program knows of a kind outside its family folder.
// The kind list, the parameter dialog, the drawing window, the colour palette, the plot file and the
// command line read a kind's facts here; a new kind is its family folder plus one row in uhrarten.cpp.
#pragma once

#include "config/uhrart.h"
#include "dials/anfangspositionen.h"
#include "dials/konstruktionen.h"

#include <filesystem>

namespace umbrix {

/// The pages of the parameter dialog, in the order of its tabs.
enum class Parameterseite {
    Planar,
    Bifilar,
    Quadrant,
    Zylinder,
    Hoehenuhr,
    Ring,
    Azimut,
    Biazimutal,
    Mittlere,
    Sawyer
};
inline constexpr int kParameterseiten = 10;

/// The switch of temporal hours that keeps a dial from being printed beyond 63 degrees of latitude.
enum class Temporalschalter { Keiner, Stunden, Hoehenlinien };

struct Uhrartbeschreibung {
    Uhrart art;
    int titelzeile;    ///< row of the kind's name in the title table
    int hilfethema;    ///< help topic of the kind (kind list, drawing window)
    int farbsatzzeile; ///< row of the colour palette's heading in the title table
    bool planar;       ///< a planar face: hour-line table, coordinate table (also the umbrella dial)
    bool nurExperten;  ///< offered in expert mode only; outside it the horizontal dial stands in
    Parameterseite seite;
    /// First places of foot and legend on an image of the given size.
    Anfangspositionen (*anfang)(const Konfig& k, int breite, int hoehe);
    /// Plotter units per millimetre of the DXF stream written for the dial.
    int (*dxfEinheitsfaktor)(const Konfig& k);
    /// Drawing, plot file and point list of the record's sub-kind; nothing for a sub-kind without.
    const Konstruktion* (*konstruktion)(const Konfig& k);
    /// The file a plot file `datei` brings beside it, and what it holds; nothing for most kinds.
    std::filesystem::path (*nebendatei)(const std::filesystem::path& datei) = nullptr;
    const char* nebendateiname = nullptr;

    // The drawing window.
    bool fusspruefung = false;     ///< printing and saving ask when the foot lies outside the image
    double textblock = 0.33;       ///< width of the legend's frame, a share of the image width
    bool polstabInfo = false;      ///< the polar-style data panel
    bool bisPolstabfuss = false;   ///< the choice of hour lines down to the style's foot
    bool korrekturtabelle = false; ///< the button of the ring dial's correction chart
    bool kartenskala = false;      ///< the expert scale and the choice to connect points (biazimuthal)
    Temporalschalter temporal = Temporalschalter::Stunden;
};

/// The description of `art`.
const Uhrartbeschreibung& Beschreibung(Uhrart art);

/// The description of the record's kind; nothing for a letter of no kind.
const Uhrartbeschreibung* BeschreibungVon(const Konfig& k);

/// DXF unit factor of the record's dial (1 for a letter of no kind).
int DxfEinheitsfaktor(const Konfig& k);

/// Entries of the kind list: the kinds in their order, then the ham construction aid, which is no
/// dial kind of its own.
inline constexpr int kUhrtypEintraege = kUhrarten + 1;
inline constexpr int kSchinkenEintrag = kUhrarten;

/// Whether entry `eintrag` is offered only in expert mode.
bool NurImExpertenmodus(int eintrag);

/// Sets the kind of entry `eintrag` (0..13) in `k` and returns the help topic of the kind: the
/// vertical dial takes inclination 90; the umbrella dial keeps a planar kind and turns any other
/// into a horizontal one; outside expert mode the expert kinds fall back to the horizontal dial, a
/// quadrant to the plain quadrant and a cylinder to the shepherd's dial. The colour legend follows
/// the kind (the umbrella dials have legends of their own). Entries outside 0..13 leave the kind alone
/// and return 0.
int UhrtypWaehlen(Konfig& k, int eintrag);

/// The entry of the kind list that shows the kind of `k`.
int EintragVon(const Konfig& k);

/// The help topic of the kind of `k`, as the kind list gives it.
int HilfethemaVon(const Konfig& k);

} // namespace umbrix
