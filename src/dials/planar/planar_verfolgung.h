// Tracing the lines of a planar dial: the state of one construction (the previous and current
// sample) and the sink that receives the traced lines. The screen and printer drawing plugs in a sink
// that draws on a surface; the plot file plugs in one that writes HP-GL. The mathematics stays here.
#pragma once

#include "dials/planar/planar_geometrie.h"

#include <limits>
#include <string>
#include <string_view>

namespace umbrix {

enum class Stundenzaehlung { Babylonisch, Italisch };

/// Marks a declination or time that a sample does not have.
inline constexpr double kKeineZeit = std::numeric_limits<double>::quiet_NaN();

/// What a sample belongs to, for the point list: the line's family and label, the day (0 for none),
/// the declination and the time in the line's own system (NaN for none).
struct Probenangabe {
    std::string_view familie = "line";
    std::string beschriftung;
    int tag = 0;
    double deklination = kKeineZeit;
    double zeit = kKeineZeit;
};

/// Receives the traced lines. A run starts with `Bewegen` and continues with `Ziehen`.
class Planarausgabe {
public:
    virtual ~Planarausgabe() = default;
    /// Pen (1..12) of what follows.
    virtual void StiftWaehlen(int stift) = 0;
    /// Pen up, to p.
    virtual void Bewegen(Punkt p) = 0;
    /// Pen down, from the last point to p.
    virtual void Ziehen(Punkt p) = 0;
    /// A dot of the marked analemma; the first dot of each month is marked as such.
    virtual void Marke(Punkt p, bool monatsanfang) = 0;
    /// The number of a Babylonian or Italian full hour at the point of its line on 21 September.
    virtual void Stundenzahl(Punkt p, int stunde, Stundenzaehlung art) = 0;
    /// Every sample of a line traced through `Anfang` and `Weiter`, drawable or not (`anfang` for
    /// the first one of a line); the coordinate table listens here, drawing sinks ignore it.
    virtual void Abgetastet(const Projektionspunkt& /*p*/, bool /*anfang*/) {}
    /// The same samples with what they belong to; the point list listens here.
    virtual void Gelistet(const Projektionspunkt& /*p*/, const Probenangabe& /*angabe*/) {}
};

/// The tracing state of one construction: every tracer feeds its samples through it.
class Verfolgung {
public:
    Verfolgung(const Planargeometrie& geometrie, Planarausgabe& ausgabe);

    const Planargeometrie& Geometrie() const { return geo_; }
    Planarausgabe& Ausgabe() { return aus_; }

    /// Pen of the following lines; ends the current run.
    void Stift(int nummer);

    /// Family and label of the following samples (for the point list).
    void Linienangabe(std::string_view familie, std::string beschriftung);
    /// Day, declination and time of the following samples (for the point list).
    void Zeitpunkt(int tag, double deklination, double zeit);

    /// Projects a sample and makes it the current one (the current one becomes the previous one);
    /// draws nothing.
    const Projektionspunkt& Probe(double hoehe, double azimut);
    /// A sample of a line that the tracer joins itself (Segment/Absetzen): also reported to the
    /// output's listeners, such as the coordinate table.
    const Projektionspunkt& Abtasten(double hoehe, double azimut);
    /// Projects a sample that starts a new line: the pen goes up.
    const Projektionspunkt& Anfang(double hoehe, double azimut);
    /// Projects the next sample of a line and draws the segment from the previous one.
    const Projektionspunkt& Weiter(double hoehe, double azimut);

    /// The segment from the previous to the current sample: a line when both are drawable; when only
    /// one is drawable and the other is lit but off the sheet, the line is cut at the sheet border;
    /// otherwise nothing (a sample that is not lit is never joined).
    void Segment();
    /// Ends the current run.
    void Absetzen() { stiftUnten_ = false; }
    /// A straight line from a to b, the part inside the sheet.
    void Strecke(Punkt a, Punkt b);

    const Projektionspunkt& Aktuell() const { return aktuell_; }
    const Projektionspunkt& Vorher() const { return vorher_; }

private:
    void Linie(Punkt a, Punkt b);

    const Planargeometrie& geo_;
    Planarausgabe& aus_;
    Projektionspunkt aktuell_;
    Projektionspunkt vorher_;
    Punkt letzter_;
    bool stiftUnten_ = false;
    Probenangabe angabe_;
};

/// The point where the segment from `innen` (inside the sheet) towards `aussen` meets the border.
Punkt AmRand(const Blatt& blatt, Punkt innen, Punkt aussen);

/// The part of the segment a-b inside the closed sheet rectangle; false when nothing is inside.
bool Beschneiden(const Blatt& blatt, Punkt& a, Punkt& b);

} // namespace umbrix
