// The date-line table of the planar dials, rebuilt before every construction.
#pragma once

#include "config/konfig.h"
#include "lang/rueckfragen.h"

#include <array>
#include <string>
#include <vector>

namespace umbrix {

struct DatumslinienTabelle {
    std::array<Datumslinie, kMaxDatumslinien> linien{};
    int anzahl = 0;
};

/// The date lines of choice `wahl`: '0' one line per month from June to December at the zodiac
/// boundaries, '1' the 7th and 22nd of each month from June to December, '2' the own dates "dd/mm ..."
/// (the three dates 21 June, 23 September and 21 December when the list holds none), '3' none. At most
/// 30 entries; labels "dd.mm.". An own date whose day or month is not a number of a real date is
/// reported (the entry, ": " and the faulty-date message) and left out.
DatumslinienTabelle DatumslinienErmitteln(char wahl, const std::vector<std::string>& eigene, int jahr,
                                          int sprache, Rueckfragen& rueckfragen);

/// Fills `Datumslinien` and `DatumslinienAnzahl` of the record from `Datumslinienwahl`,
/// `EigeneDatumslinien` and `Jahr`.
void DatumslinienBilden(Konfig& k, Rueckfragen& rueckfragen);

} // namespace umbrix
