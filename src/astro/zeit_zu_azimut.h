// The zone time at which the sun reaches a given azimuth.
#pragma once

namespace umbrix {

struct Standort {
    double breite;        ///< degrees, north positive
    double laenge;        ///< degrees, west positive
    double zonenmeridian; ///< degrees, west positive
};

struct Azimutzeit {
    enum class Ergebnis {
        Gefunden,      ///< `stunden` holds the time
        NichtErreicht, ///< the sun does not pass the azimuth that day: `az1`..`az2` is what it spans
        KeineLoesung,  ///< the search closed in on no time
    };
    Ergebnis ergebnis = Ergebnis::Gefunden;
    double stunden = 0;    ///< zone time, hours
    double hoehe = 0;      ///< the sun's altitude then, degrees
    double azimut = 0;     ///< the azimuth searched for (0 is taken as 0.0001)
    double az1 = 0;        ///< the sun's azimuth at the start of the searched span of the day
    double az2 = 0;        ///< and at its end
    bool zenitnah = false; ///< the sun culminates on the far side of the zenith (|latitude| < |declination|)
    bool unsicher = false; ///< the search lost the azimuth's side and stopped at its best time
};

/// The zone time at which the sun has azimuth `azimut` on day/month of `jahr` at `ort`, found by
/// bisection; the callers tell the user what the result says.
Azimutzeit ZeitZuAzimut(double azimut, int tag, int monat, int jahr, const Standort& ort);

} // namespace umbrix
