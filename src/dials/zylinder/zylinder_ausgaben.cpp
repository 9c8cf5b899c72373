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
    flaeche_.Text(nummernort_(abb_(p), f), std::to_string(stunde));
    flaeche_.SetzeSchriftfarbe(alt);
}

ZylinderHpgl::ZylinderHpgl(HpglStrom& strom, Blattabbildung abb, Nummernort nummernort)
    : strom_(strom), abb_(abb), nummernort_(std::move(nummernort)) {
    puffer_.reserve(8192);
}

ZylinderHpgl::~ZylinderHpgl() {
    Abschliessen();
}

void ZylinderHpgl::Abschliessen() {
    strom_.Schreiben(puffer_);
    puffer_.clear();
    lauf_ = false;
}

void ZylinderHpgl::StiftWaehlen(int stift) {
    puffer_ += ";SP " + std::to_string(stift);
    lauf_ = false;
    if (puffer_.size() > 4096) {
        Abschliessen();
    }
}

void ZylinderHpgl::Strecke(Blattpunkt a, Blattpunkt b) {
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
    puffer_ += ";PU " + HpglZahl(q.x) + " " + HpglZahl(q.y) + ";LB" + std::to_string(stunde) + kEtx;
    lauf_ = false;
}

} // namespace umbrix
