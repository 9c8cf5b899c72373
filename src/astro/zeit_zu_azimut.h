// The zone time at which the sun reaches a given azimuth.
#pragma once

#include "lang/rueckfragen.h"

#include <string>

namespace umbrix {

struct Standort {
    double breite;        ///< degrees, north positive
    double laenge;        ///< degrees, west positive
    double zonenmeridian; ///< degrees, west positive
};

/// Zone time "h:mm:ss  hh:mm:ss" at which the sun has azimuth `azimut` on day/month of `jahr`,
/// found by bisection. Problems are reported through `rueckfragen` in language `sprache`; when no
/// solution exists the result is empty.
/// `hoehe`, when given, receives the sun's altitude at the time found.
std::string ZeitZuAzimut(double azimut, int tag, int monat, int jahr, const Standort& ort, int sprache,
                         Rueckfragen& rueckfragen, double* hoehe = nullptr);

} // namespace umbrix
