/*
 * Carries one construction's tracing state between the tracers and a Planarausgabe sink, and clips
 * segments to the sheet. Probe projects each sample and shifts the current sample to the previous
 * one. Anfang, Weiter and Abtasten also report the sample to the sink's listeners, and Weiter
 * joins it to the previous one through Segment. Linie keeps the pen down while a run continues, so
 * a connected line reaches the sink as one Bewegen followed by Ziehen calls. Stift, Absetzen and
 * Strecke end the run.
 */
#include "dials/planar/planar_verfolgung.h"

#include <cmath>
#include <utility>

namespace umbrix {

Verfolgung::Verfolgung(const Planargeometrie& geometrie, Planarausgabe& ausgabe)
    : geo_(geometrie), aus_(ausgabe) {}

void Verfolgung::Stift(int nummer) {
    // A new pen must not continue the old pen's run, so the next Linie starts with a move.
    stiftUnten_ = false;
    aus_.StiftWaehlen(nummer);
}

void Verfolgung::Linienangabe(std::string_view familie, std::string beschriftung) {
    angabe_.familie = familie;
    angabe_.beschriftung = std::move(beschriftung);
}

void Verfolgung::Zeitpunkt(int tag, double deklination, double zeit) {
    angabe_.tag = tag;
    angabe_.deklination = deklination;
    angabe_.zeit = zeit;
}

const Projektionspunkt& Verfolgung::Probe(double hoehe, double azimut) {
    vorher_ = aktuell_;
    aktuell_ = Projektion(geo_, hoehe, azimut);
    return aktuell_;
}

const Projektionspunkt& Verfolgung::Abtasten(double hoehe, double azimut) {
    Probe(hoehe, azimut);
    aus_.Abgetastet(aktuell_, false);
    aus_.Gelistet(aktuell_, angabe_);
    return aktuell_;
}

const Projektionspunkt& Verfolgung::Anfang(double hoehe, double azimut) {
    stiftUnten_ = false;
    Probe(hoehe, azimut);
    aus_.Abgetastet(aktuell_, true);
    aus_.Gelistet(aktuell_, angabe_);
    return aktuell_;
}

const Projektionspunkt& Verfolgung::Weiter(double hoehe, double azimut) {
    Probe(hoehe, azimut);
    aus_.Abgetastet(aktuell_, false);
    aus_.Gelistet(aktuell_, angabe_);
    Segment();
    return aktuell_;
}

void Verfolgung::Linie(Punkt a, Punkt b) {
    // A move is only needed when no run is open or the run ended somewhere other than a; a
    // continued line therefore sends Ziehen alone.
    if (!stiftUnten_ || !(letzter_ == a)) {
        aus_.Bewegen(a);
    }
    aus_.Ziehen(b);
    letzter_ = b;
    stiftUnten_ = true;
}

void Verfolgung::Segment() {
    const Projektionspunkt& alt = vorher_;
    const Projektionspunkt& neu = aktuell_;
    if (alt.zeichenbar && neu.zeichenbar) {
        Linie(alt.p, neu.p);
    } else if (neu.zeichenbar && alt.beleuchtet) {
        // The lit sample off the sheet enters through the border, so the run is broken first and
        // the pen moves to the border point before drawing in.
        stiftUnten_ = false;
        Linie(AmRand(geo_.blatt, neu.p, alt.p), neu.p);
    } else if (alt.zeichenbar && neu.beleuchtet) {
        Linie(alt.p, AmRand(geo_.blatt, alt.p, neu.p));
        // Drawing leaves the sheet here, so the next drawable sample must start a new run.
        stiftUnten_ = false;
    } else {
        stiftUnten_ = false;
    }
}

void Verfolgung::Strecke(Punkt a, Punkt b) {
    // Resetting on both sides keeps a straight line from joining whatever was traced before or
    // after it.
    stiftUnten_ = false;
    if (Beschneiden(geo_.blatt, a, b)) {
        Linie(a, b);
    }
    stiftUnten_ = false;
}

bool Beschneiden(const Blatt& blatt, Punkt& a, Punkt& b) {
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) {
        return false;
    }
    // Parametric clipping of a + t*(b - a), t in [0, 1], against the four border lines.
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    double t0 = 0;
    double t1 = 1;
    int rand0 = -1; // the border line that cuts the start or the end, if one does
    int rand1 = -1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - blatt.links, blatt.rechts - a.x, a.y - blatt.oben, blatt.unten - a.y};
    // Example with the sheet's x from 0 to 100 and a=(-50,10), b=(50,10): p0=-100 and q0=-50 give
    // t0=0.5 from the left border, while p1=100 and q1=150 give t=1.5, which leaves t1 at 1. The
    // result runs from (0,10) to (50,10).
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to a border line lies wholly outside the sheet when it is on the
        // outer side of that line.
        if (p[i] == 0) {
            if (q[i] < 0) {
                return false;
            }
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t0) {
                t0 = t;
                rand0 = i;
            }
        } else if (t < t1) {
            t1 = t;
            rand1 = i;
        }
    }
    if (t0 > t1) {
        return false;
    }
    // A cut end lies exactly on its border line (the interpolation alone may miss it by a rounding);
    // an end that is not cut stays as it was.
    auto aufDenRand = [&blatt](Punkt r, Punkt ungeschnitten, int rand) {
        switch (rand) {
        case 0:
            r.x = blatt.links;
            break;
        case 1:
            r.x = blatt.rechts;
            break;
        case 2:
            r.y = blatt.oben;
            break;
        case 3:
            r.y = blatt.unten;
            break;
        default:
            return ungeschnitten;
        }
        return r;
    };
    const Punkt anfang = aufDenRand({a.x + t0 * dx, a.y + t0 * dy}, a, rand0);
    const Punkt ende = aufDenRand({a.x + t1 * dx, a.y + t1 * dy}, b, rand1);
    a = anfang;
    b = ende;
    return true;
}

Punkt AmRand(const Blatt& blatt, Punkt innen, Punkt aussen) {
    Punkt a = innen;
    Punkt b = aussen;
    // After clipping, b is the exit point, or aussen itself when it lies inside; when nothing is
    // inside, innen comes back.
    return Beschneiden(blatt, a, b) ? b : innen;
}

} // namespace umbrix
