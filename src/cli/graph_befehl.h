// The command "graph": the equation-of-time graph and the sun-path diagrams as pictures or plot files.
#pragma once

#include "config/konfig.h"
#include "lang/rueckfragen.h"

#include <iosfwd>
#include <span>
#include <string>

namespace umbrix {

/// "graph --kind eot|polar|rect --out FILE.png|.svg|.pdf|.plt|.dxf [--mirror] [--y-factor F]
/// [--horizon FILE.ele] [--with-eot] [--period 0|1|2] [--date-lines 1|2|3]".
int GraphBefehl(std::span<const std::string> argumente, Konfig k, Rueckfragen& rueckfragen, std::ostream& aus,
                std::ostream& fehler);

std::string GraphHilfe();

} // namespace umbrix
