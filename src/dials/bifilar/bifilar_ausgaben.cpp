/*
 * Turns the bifilar tracer's calls into lines on a drawing surface or into HP-GL text, mapping
 * dial millimetres through a `Bifilarabbildung`. Both sinks join consecutive segments into runs,
 * and pen changes, labels and the common point end the current run. Each destructor calls
 * `Abschliessen`, so output still pending is emitted.
 */
#include "dials/bifilar/bifilar_ausgaben.h"

#include "plot/stiftfarben.h"

namespace umbrix {

BifilarFlaeche::BifilarFlaeche(Zeichenflaeche& flaeche, const Stifttabelle& farben, int linienbreite,
                               Bifilarabbildung abb)
    : flaeche_(flaeche), farben_(farben), breite_(linienbreite), abb_(abb), lauf_(flaeche, 800) {}

BifilarFlaeche::~BifilarFlaeche() {
    Abschliessen();
}

void BifilarFlaeche::Abschliessen() {
    lauf_.Abschliessen();
}

void BifilarFlaeche::StiftWaehlen(int stift) {
    // The pending run is drawn first, so it keeps the previous pen.
    Abschliessen();
    flaeche_.SetzeStift({Stiftfarbe(farben_, stift), breite_, Linienart::Voll});
}

void BifilarFlaeche::Strecke(Punkt a, Punkt b) {
    lauf_.Strecke(a, b, abb_);
}

void BifilarFlaeche::Stundenzahl(Punkt p, int stunde) {
    Abschliessen();
    // Pen 2's colour applies to this label only; the previous font colour is restored afterwards.
    const Farbe alt = flaeche_.AktuelleSchrift().farbe;
    flaeche_.SetzeSchriftfarbe(Stiftfarbe(farben_, 2));
    flaeche_.Text(abb_(p), std::to_string(stunde));
    flaeche_.SetzeSchriftfarbe(alt);
}

void BifilarFlaeche::Pol(Punkt p) {
    Abschliessen();
    // Pen and brush are saved and restored around the red square.
    const Stift alt = flaeche_.AktuellerStift();
    const Pinsel pinsel = flaeche_.AktuellerPinsel();
    flaeche_.SetzeStift({kRot, 1, Linienart::Voll});
    flaeche_.SetzePinsel({kWeiss, Fuellart::Leer});
    const Punkt q = abb_(p);
    flaeche_.Rechteck({q.x - 5, q.y - 5}, {q.x + 5, q.y + 5});
    flaeche_.SetzeStift(alt);
    flaeche_.SetzePinsel(pinsel);
}

BifilarHpgl::BifilarHpgl(HpglStrom& strom, Bifilarabbildung abb) : strom_(strom), abb_(abb) {
    puffer_.reserve(8192);
}

BifilarHpgl::~BifilarHpgl() {
    Abschliessen();
}

void BifilarHpgl::Abschliessen() {
    strom_.Schreiben(puffer_);
    puffer_.clear();
    lauf_ = false;
}

void BifilarHpgl::StiftWaehlen(int stift) {
    // Remembered so that `Pol` can return to this pen after switching to pen 3.
    stift_ = stift;
    puffer_ += ";SP " + std::to_string(stift);
    lauf_ = false;
}

void BifilarHpgl::Strecke(Punkt a, Punkt b) {
    // A pen-up move is written only when the segment does not continue from the last end; the ends
    // are compared in dial coordinates.
    if (!lauf_ || !(ende_ == a)) {
        const Punkt p = abb_(a);
        puffer_ += ";PU " + HpglZahl(p.x) + " " + HpglZahl(p.y) + ";PD";
    }
    const Punkt q = abb_(b);
    puffer_ += " " + HpglZahl(q.x) + " " + HpglZahl(q.y);
    lauf_ = true;
    ende_ = b;
    // The buffer is written out past 8192 characters while the run stays open.
    if (puffer_.size() > 8192) {
        strom_.Schreiben(puffer_);
        puffer_.clear();
    }
}

void BifilarHpgl::Stundenzahl(Punkt p, int stunde) {
    const Punkt q = abb_(p);
    // The label text ends with kEtx; the pen has moved, so the run is broken.
    puffer_ += ";PU " + HpglZahl(q.x) + " " + HpglZahl(q.y) + ";LB" + std::to_string(stunde) + kEtx;
    lauf_ = false;
}

void BifilarHpgl::Pol(Punkt p) {
    // A square of 2 mm around the point.
    const Punkt q = abb_(p);
    // `s` is units per millimetre, so ±s gives a square 2 mm wide.
    const double a = abb_.s;
    puffer_ += ";SP 3;PU " + HpglZahl(q.x - a) + " " + HpglZahl(q.y - a) + ";EA " + HpglZahl(q.x + a) + " " +
               HpglZahl(q.y + a) + ";SP " + std::to_string(stift_);
    lauf_ = false;
}

} // namespace umbrix
