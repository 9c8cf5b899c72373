// The shepherd's dial: an altitude dial on a vertical cylinder. A horizontal pointer of length g at
// the top rim casts its shadow g*tan(a) down the cylinder; the sheet is the unrolled surface with the
// date along x and the shadow length down y.
#pragma once

#include "config/konfig.h"
#include "dials/punktliste.h"
#include "lang/rueckfragen.h"
#include "plot/zeichenflaeche.h"

namespace umbrix {

/// Draws the shepherd's dial of `k` on the screen image or a printer page (by `flaeche.IstDrucker()`).
void HirtenuhrZeichnen(const Konfig& k, Zeichenflaeche& flaeche, Rueckfragen& rueckfragen);

} // namespace umbrix
