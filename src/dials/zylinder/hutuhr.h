// The hat dial: a standing cylinder whose top carries a horizontal brim of width g all round. The
// brim's edge throws its shadow onto the wall; the deepest point of that shadow lies on the wall line
// that faces the sun, g*tan(a) below the brim. The sheet is the unrolled wall: the azimuth of that
// line along it, the depth down it.
#pragma once

#include "config/konfig.h"
#include "dials/zylinder/zylinder_linien.h"
#include "lang/rueckfragen.h"
#include "plot/zeichenflaeche.h"

#include <vector>

namespace umbrix {

/// Draws the hat dial of `k` on the screen image or a printer page.
void HutuhrZeichnen(const Konfig& k, Zeichenflaeche& flaeche, Rueckfragen& rueckfragen);

/// The declinations of the date lines of the hat dial and the polar-style cylinder dial: the seven
/// boundaries of the zodiac signs from -ε to +ε, or with `drei` only the solstices and the equinoxes.
std::vector<double> ZylinderDatumslinien(const Konfig& k, bool drei);

/// Whether the brim's circumference was entered beyond what is drawn, and the circumference drawn.
struct Hutumfang {
    double mm = 0;
    bool verkleinert = false;
};
Hutumfang HutumfangFuer(const Konfig& k);

/// The hour, date, Babylonian and Italian lines of the hat dial into `aus` (and the mean-time lines
/// of the second half of the year into `sommer`, which draws them wider), in millimetres: u along the
/// azimuth axis from its middle, v down from the brim. `grenze` is the dial's depth in mm; the
/// Babylonian and Italian message goes to `rueckfragen` when given.
struct Hutlinien {
    double zeiger = 70;  ///< brim width g, mm
    double umfang = 270; ///< circumference S, mm
    double grenze = 100; ///< depth of the dial, mm
    bool mitNummern = true;
};
void HutlinienVerfolgen(const Konfig& k, const Hutlinien& h, Zylinderausgabe& aus, Zylinderausgabe& sommer,
                        Rueckfragen* rueckfragen);

} // namespace umbrix
