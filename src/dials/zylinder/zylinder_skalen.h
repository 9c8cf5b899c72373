// Scales the altitude dials of this family share: the date marks of the month axis, the altitude
// scale of the shepherd's dial, the notice drawn instead of a dial where temporal hours fail, and the
// rows these scales add to the point list.
#pragma once

#include "config/konfig.h"
#include "dials/punktliste.h"
#include "dials/zylinder/zylinder_linien.h"
#include "plot/zeichenflaeche.h"

#include <string>
#include <string_view>
#include <vector>

namespace umbrix {

/// The drawing area of a sheet: on paper a margin of 50 units at the top left, and with `beidseitig`
/// at the bottom right too; the whole surface on the screen.
struct Blattbereich {
    bool druck = false;
    double x0 = 0;
    double y0 = 0;
    double W = 1;
    double H = 1;
};
Blattbereich BlattbereichFuer(const Zeichenflaeche& f, bool beidseitig);

/// A date line of the month axis: the 1st, 11th or 21st of a month.
struct Datumsmarke {
    int tag = 0; ///< day of the year
    int monat = 1;
    int tagImMonat = 1;
};

/// The 1st, 11th and 21st of every month on the axis (only the 1st with `nurErste`): from January on
/// the whole-year axis, from 21 June on the half-year axis; days up to `letzterTag`.
std::vector<Datumsmarke> Datumsmarken(const Datumsachse& achse, bool ganzesJahr, bool nurErste,
                                      int letzterTag);

/// "MM-DD" of a date line, the label of its point-list rows.
std::string Datumsbeschriftung(const Datumsmarke& m);

/// The whole degrees 1..88 whose shadow g*tan(a) stays shorter than `grenze` (mm).
struct Hoehenmarke {
    int grad = 0;
    double v = 0; ///< mm
};
std::vector<Hoehenmarke> Hoehenmarken(double zeiger, double grenze);

/// The two lines of the message that temporal hours fail at this latitude, and the dial's title, in
/// "Times New Roman" height 30, navy, at the three given places; the second line at most 65 characters.
void TemporalNichtMoeglichZeichnen(Zeichenflaeche& f, int sprache, Punkt erste, Punkt zweite, Punkt titelOrt,
                                   std::string_view titel);

/// Purple of the pointer symbols, cream of the altitude strips.
inline constexpr Farbe kPurpur{128, 0, 128};
inline constexpr Farbe kCreme{245, 245, 203};

/// The altitude scale of a cylinder dial in device units: a cream strip 2h wide right of the dial's
/// right edge `rechts` from `oben` to `unten`; for every whole degree whose shadow G*tan(a) stays
/// inside, a tick, every fifth degree a line across the dial from `links` and the degrees beside it
/// (font height `fh`). Pen 8; afterwards pen 1 and an empty brush.
void HoehenskalaZeichnen(Zeichenflaeche& f, const Stifttabelle& farben, double links, double rechts,
                         double oben, double unten, double G, double h, double fh);

/// The pointer symbol in purple: the pointer's length G (device units) drawn at true size up and
/// across from the corner (x, unten), with an arrow head of m/2, and `text` at `textOrt` in font `s`.
void ZeigersymbolZeichnen(Zeichenflaeche& f, double x, double unten, double m, double G, Punkt textOrt,
                          Schrift s, std::string_view text);

/// Point-list rows of the date lines (from v = 0 to `tiefe`) and, with `hoehen`, of the altitude lines
/// every fifth degree across the axis.
void SkalenpunkteListen(const Datumsachse& achse, const std::vector<Datumsmarke>& marken, double tiefe,
                        const std::vector<Hoehenmarke>* hoehen, double achsenlaenge, Punktliste& liste);

} // namespace umbrix
