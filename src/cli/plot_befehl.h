// The command "plot": a dial drawn into a PNG, SVG or PDF file.
#pragma once

#include "config/konfig.h"
#include "lang/rueckfragen.h"

#include <iosfwd>
#include <span>
#include <string>

namespace umbrix {

/// "plot --out FILE.png|.svg|.pdf [--size WxH] [--foot X,Y] [--text X,Y] [--zoom Z] [--grid] [--a3]":
/// PNG and SVG hold the drawing window's image, PDF the printout on an A4 landscape page.
int PlotBefehl(std::span<const std::string> argumente, Konfig k, Rueckfragen& rueckfragen, std::ostream& aus,
               std::ostream& fehler);

std::string PlotHilfe();

/// "convert IN.plt OUT.dxf [--divisor D] [--pen-width N]": any HP-GL file to DXF; the converter's
/// diagnostics go to `fehler`.
int KonvertierenBefehl(std::span<const std::string> argumente, int sprache, Rueckfragen& rueckfragen,
                       std::ostream& fehler);

std::string KonvertierenHilfe();

} // namespace umbrix
