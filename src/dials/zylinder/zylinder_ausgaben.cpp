/*
 * Two writers take traced cylinder-dial lines in sheet millimetres. ZylinderFlaeche draws on a
 * drawing surface through a run object. ZylinderHpgl appends HPGL commands to a string buffer and
 * writes it to the stream in chunks. It keeps hour numbers until its destructor places them all at
 * once.
 */
#include "dials/zylinder/zylinder_ausgaben.h"

#include "plot/stiftfarben.h"

#include <utility>

namespace umbrix {

ZylinderFlaeche::ZylinderFlaeche(Zeichenflaeche& flaeche, const Stifttabelle& farben, int linienbreite,
                                 Blattabbildung abb, Nummernort nummernort)
    : flaeche_(flaeche), farben_(farben), breite_(linienbreite), abb_(abb),
      nummernort_(std::move(nummernort)), lauf_(flaeche, 160) {}

ZylinderFlaeche::~ZylinderFlaeche() {
    Abschliessen();
}

void ZylinderFlaeche::Abschliessen() {
    lauf_.Abschliessen();
}

// The pending run is flushed before the pen changes, so earlier segments keep the old colour.
void ZylinderFlaeche::StiftWaehlen(int stift) {
    Abschliessen();
    stift_ = stift;
    flaeche_.SetzeStift({Stiftfarbe(farben_, stift), breite_, Linienart::Voll});
}

void ZylinderFlaeche::Strecke(Blattpunkt a, Blattpunkt b) {
    lauf_.Strecke(a, b, abb_);
}

void ZylinderFlaeche::Stundenzahl(Blattpunkt p, int stunde, Linienfamilie f) {
    if (!nummernort_) {
        return;
    }
    const Farbe alt = flaeche_.AktuelleSchrift().farbe;
    flaeche_.SetzeSchriftfarbe(Stiftfarbe(farben_, stift_));
    // The number takes the pen's colour; the font colour is restored afterwards.
    flaeche_.Text(nummernort_(abb_(p), f), std::to_string(stunde));
    flaeche_.SetzeSchriftfarbe(alt);
}

ZylinderHpgl::ZylinderHpgl(HpglStrom& strom, Blattabbildung abb, Nummernort nummernort, Nummernsatz satz)
    : strom_(strom), abb_(abb), nummernort_(std::move(nummernort)), satz_(satz) {
    puffer_.reserve(8192);
}

// Collected numbers are grouped and spread with the set's spacing, each written with its own pen,
// then the last chosen pen is reselected.
ZylinderHpgl::~ZylinderHpgl() {
    // Another writer may have changed the pen meanwhile: each label names its own.
    int stift = -1;
    const double d = satz_.abstand;
    for (const Nummer& n : NummernNebeneinander(NummernZusammenlegen(nummern_, d, d), d, d, satz_.vorschub)) {
        if (n.stift != stift) {
            puffer_ += ";SP " + std::to_string(n.stift);
            stift = n.stift;
        }
        puffer_ += ";PU " + HpglZahl(n.ort.x) + " " + HpglZahl(n.ort.y) + ";LB" + n.text + kEtx;
    }
    if (stift != -1 && stift != stift_) {
        puffer_ += ";SP " + std::to_string(stift_);
    }
    Abschliessen();
}

void ZylinderHpgl::Abschliessen() {
    strom_.Schreiben(puffer_);
    puffer_.clear();
    // Ending the run makes the next Strecke start with a pen-up move.
    lauf_ = false;
}

void ZylinderHpgl::StiftWaehlen(int stift) {
    puffer_ += ";SP " + std::to_string(stift);
    stift_ = stift;
    lauf_ = false;
    if (puffer_.size() > 4096) {
        Abschliessen();
    }
}

void ZylinderHpgl::Strecke(Blattpunkt a, Blattpunkt b) {
    // Segments sharing an end point form one polyline: (a, b) then (b, c) give ";PU a;PD b c".
    if (!lauf_ || !(ende_ == a)) {
        const Punkt p = abb_(a);
        puffer_ += ";PU " + HpglZahl(p.x) + " " + HpglZahl(p.y) + ";PD";
    }
    const Punkt q = abb_(b);
    puffer_ += " " + HpglZahl(q.x) + " " + HpglZahl(q.y);
    lauf_ = true;
    ende_ = b;
    if (puffer_.size() > 8192) {
        Abschliessen();
    }
}

void ZylinderHpgl::Stundenzahl(Blattpunkt p, int stunde, Linienfamilie f) {
    if (!nummernort_) {
        return;
    }
    const Punkt q = nummernort_(abb_(p), f);
    // Only numbers whose position lies within the sheet, from 0 to blatt, are kept.
    if (q.x >= 0 && q.y >= 0 && q.x <= satz_.blatt.x && q.y <= satz_.blatt.y) {
        nummern_.push_back({q, std::to_string(stunde), static_cast<int>(f), stift_});
    }
}

} // namespace umbrix
