// Tracing the lines of the dials of this family whose shadow depth follows the sun's altitude
// (shepherd's dial, horizontal altitude dial, hat dial): every point of an hour line is the shadow of
// a tip or edge for the sun on one day. The tracer works in sheet millimetres: u along the date axis
// from its first day (on the hat dial: along the azimuth axis), v across it from the line of the
// shadow-casting tip or edge. Sinks map (u, v) to the screen, the printer page, the plot file or the
// point list, so all of them share the mathematics here.
#pragma once

#include "config/konfig.h"
#include "dials/punktliste.h"

#include <memory>
#include <string_view>
#include <vector>

namespace umbrix {

/// A point on the unrolled dial: u along the date axis, v across it, millimetres.
struct Blattpunkt {
    double u = 0;
    double v = 0;
    friend bool operator==(const Blattpunkt&, const Blattpunkt&) = default;
};

/// `Mittel` is clock time with the equation of time: the figure-eights of mean time.
enum class Linienfamilie { Stunde, Mittel, Temporal, Babylonisch, Italienisch, Datum, Hoehe };

/// The family's name in the point list.
std::string_view Familienname(Linienfamilie f);

/// The date axis: days `d0` .. `d1` of `jahr`, `mmProTag` millimetres per day.
struct Datumsachse {
    int jahr = 2020;
    int d0 = 1;
    int d1 = 365;
    double mmProTag = 1;
    double U(double tag) const { return (tag - d0) * mmProTag; }
};

/// Half-year axis 21 June .. 21 December, or whole year 1 January .. 31 December.
Datumsachse DatumsachseFuer(int jahr, bool ganzesJahr, double mmProTag);

/// How the shadow's distance v (mm) follows from the sun's altitude.
struct Schattenbild {
    enum class Art { Zylinder, Brett };
    Art art = Art::Zylinder;
    double zeiger = 70;  ///< pointer length g (cylinder) or edge height e (board), mm
    double brett = 0;    ///< board length L, mm (board only)
    double grenze = 100; ///< v beyond this is off the dial, mm
    /// The shadow's v for altitude a (degrees); below the horizon a value beyond the band on the side
    /// where the line leaves it, so a cut there ends the line where the sun sets.
    double V(double hoehe) const;
    /// The board's critical altitude: above it the shadow falls on the board (degrees).
    double Kritisch() const;
    /// Hat dial: u follows the azimuth of the wall line that faces the sun, `mmProGrad` millimetres
    /// per degree (0: u follows the date axis). The sheet is the unrolled wall, so a line that crosses
    /// the sheet's ends is broken there.
    double mmProGrad = 0;
    bool sueden = false; ///< southern site: north in the middle of the azimuth axis
    /// The position e (degrees) of sun azimuth K on the azimuth axis: south in the middle and west to
    /// the left at northern sites, north in the middle and west to the right at southern ones.
    double Azimutlage(double azimut) const;
};

/// Declination and equation of time at every whole day value of a year, for the many samples of one
/// construction: between two days they change so slowly that a straight line between them is exact
/// to well below a thousandth of a degree.
class Sonnentafel {
public:
    explicit Sonnentafel(int jahr);
    /// Declination and equation of time (degrees) at day value `tageswert` (zeitbasis.h).
    void Werte(double tageswert, double& deklination, double& zeitgleichung) const;

private:
    static constexpr int kErster = -2;
    std::vector<double> deklination_;
    std::vector<double> zeitgleichung_;
};

/// The sun for the lines of one dial.
struct Sonnenwahl {
    int jahr = 2020;
    double breite = 0;
    double laenge = 0;
    double zonenmeridian = 0;
    double sinBreite = 0;
    double cosBreite = 1;
    bool ortszeit = true;          ///< ordinary hours in local apparent time, else zone time
    bool mitZeitgleichung = false; ///< ordinary hours of mean time
    bool vormittag = true;         ///< Babylonian and Italian hours in the forenoon only (their afternoon
                                   ///< points fall on the same curves where only the altitude counts)
    std::shared_ptr<const Sonnentafel> tafel; ///< of `jahr`
    /// Per day of the year: the noon declination and half day arc that temporal, Babylonian and
    /// Italian hours count from.
    struct Tag {
        double deklination = 0;
        double halbbogen = 90;
        double sinDekl = 0;
        double cosDekl = 1;
    };
    std::shared_ptr<const std::vector<Tag>> tage;
};
Sonnenwahl SonnenwahlAus(const Konfig& k);

/// A unit vector towards the sun in the horizon: west, south and up components.
struct Sonnenrichtung {
    double west = 0;
    double sued = 0;
    double oben = 0;
};

/// The sun of hour angle h and declination δ at latitude φ, from their sines and cosines.
inline Sonnenrichtung RichtungAus(double sinH, double cosH, double sinDekl, double cosDekl, double sinPhi,
                                  double cosPhi) {
    return {cosDekl * sinH, sinPhi * cosDekl * cosH - cosPhi * sinDekl,
            sinPhi * sinDekl + cosPhi * cosDekl * cosH};
}

/// The sun for a line of family `f` at time `t` of day `tag`.
struct Sonnenprobe {
    double hoehe = -90;
    double azimut = 0; ///< from south, west positive
    double deklination = 0;
    bool sichtbar = false; ///< above the horizon (and, for Babylonian and Italian hours, before noon)
    Sonnenrichtung richtung;
};
Sonnenprobe SonneFuer(const Sonnenwahl& s, Linienfamilie f, double t, int tag);

/// One hour line: its family, time, pen and whether it is a full hour.
struct Zeitlinie {
    Linienfamilie familie = Linienfamilie::Stunde;
    double zeit = 0;
    int stunde = 0;
    bool voll = true;
    int stift = 2;
    enum class Nummer { Keine, AmAnfang, ImJuni } nummer = Nummer::AmAnfang;
};

/// Receives what the tracer draws, in sheet millimetres.
class Zylinderausgabe {
public:
    virtual ~Zylinderausgabe() = default;
    virtual void StiftWaehlen(int stift) = 0;
    /// A piece of a line; pieces that meet continue one run.
    virtual void Strecke(Blattpunkt a, Blattpunkt b) = 0;
    /// The number of a full hour at the point p of its line.
    virtual void Stundenzahl(Blattpunkt p, int stunde, Linienfamilie f) = 0;
    /// Every traced point on the dial; the point list listens here.
    virtual void Gelistet(const Listenpunkt& /*p*/) {}
};

/// Traces one hour line over the axis, days stepped by 3 (the last step ends at `d1`): joins the
/// visible points, cuts the line where it leaves the band 0 <= v <= `bild.grenze`.
void ZeitlinieVerfolgen(const Sonnenwahl& s, const Datumsachse& achse, const Schattenbild& bild,
                        const Zeitlinie& linie, Zylinderausgabe& aus);

/// The hour lines of one family from `von` to `bis`, `teile` lines per hour; `stift(t, voll)` gives
/// each line's pen.
struct Stundenbereich {
    Linienfamilie familie = Linienfamilie::Stunde;
    int von = 0;
    int bis = 0;
    int teile = 1;
};
/// Calls `linie(n, t, voll)` for every line of the range: the hours n from `von` to `bis` (clamped to
/// -1 .. 25), each split into `teile` lines (1 .. 60) at t = n + i/teile, none beyond `bis`.
template <class Linie>
void JedeZeit(const Stundenbereich& b, Linie linie) {
    const int teile = b.teile < 1 ? 1 : (b.teile > 60 ? 60 : b.teile);
    const int von = b.von < -1 ? -1 : b.von;
    const int bis = b.bis > 25 ? 25 : b.bis;
    for (int n = von; n <= bis; ++n) {
        for (int i = 0; i < teile; ++i) {
            const double t = n + static_cast<double>(i) / teile;
            if (t > bis) {
                break;
            }
            linie(n, t, i == 0);
        }
    }
}

template <class StiftWahl>
void StundenVerfolgen(const Sonnenwahl& s, const Datumsachse& achse, const Schattenbild& bild,
                      const Stundenbereich& b, Zeitlinie::Nummer nummer, StiftWahl stift,
                      Zylinderausgabe& aus) {
    JedeZeit(b, [&](int n, double t, bool voll) {
        Zeitlinie z;
        z.familie = b.familie;
        z.zeit = t;
        z.stunde = n;
        z.voll = voll;
        z.stift = stift(n, t, voll);
        z.nummer = voll ? nummer : Zeitlinie::Nummer::Keine;
        ZeitlinieVerfolgen(s, achse, bild, z, aus);
    });
}

/// The Babylonian and Italian hours of `k` that are switched on, without numbers: full hours in pens
/// 6 and 5, the lines between them in pen 7.
void BabylonItalienVerfolgen(const Konfig& k, const Sonnenwahl& s, const Datumsachse& achse,
                             const Schattenbild& bild, Zylinderausgabe& aus);

/// The azimuth (-180, 180] that the position e of the hat dial's azimuth axis stands for: its label.
double AzimutDerLage(const Schattenbild& bild, double e);

/// Traces the date line of declination `deklination` over one whole day on the hat dial's sheet
/// (`bild.mmProGrad` > 0): hour angles -180 .. 183 in steps of 3 degrees, clipped as the hour lines.
void DatumslinieVerfolgen(const Sonnenwahl& s, const Schattenbild& bild, double deklination,
                          Zylinderausgabe& aus);

/// Lines per hour of a numeric interval field: its value + 1 (at most 60).
int TeileAus(int takt);

/// Lines per hour of a one-character interval field: its digit + 1 (1 for anything else).
int TeileAusZeichen(char takt);

/// The ordinary hours `ZylStundeVon` .. `ZylStundeBis`. With `symmetrie`: in local apparent time
/// without the equation of time the morning and afternoon lines coincide, so of a range across noon
/// only the longer side remains.
Stundenbereich OrdentlicheStunden(const Konfig& k, bool symmetrie);

/// The temporal hours `HoehenTemporalVon` .. `HoehenTemporalBis`.
Stundenbereich Temporalstunden(const Konfig& k);

/// hmax: the sun's highest noon altitude over the year; `tropen` where the sun reaches the zenith.
double HoechsteSonne(double breite, double ekliptikschiefe, double tropen);

} // namespace umbrix
