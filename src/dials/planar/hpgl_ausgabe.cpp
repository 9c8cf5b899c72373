/*
 * Collects the HP-GL commands of a planar dial in a string buffer and hands them to the stream in
 * batches. Pen numbers 0..12 pass through a table that StiftUmlegen changes. The buffer goes to
 * the stream when a pen change leaves it above 4096 characters, on Abschliessen and in the
 * destructor.
 */
#include "dials/planar/hpgl_ausgabe.h"

#include <string>

namespace umbrix {

namespace {

void Paar(std::string& s, Punkt p) {
    s += HpglZahl(p.x);
    s += ' ';
    s += HpglZahl(p.y);
}

} // namespace

HpglAusgabe::HpglAusgabe(HpglStrom& strom, double markenradius) : strom_(strom), markenradius_(markenradius) {
    for (int i = 0; i < 13; ++i) {
        // Each pen starts mapped to itself.
        stifte_[static_cast<std::size_t>(i)] = i;
    }
    puffer_.reserve(8192);
}

HpglAusgabe::~HpglAusgabe() {
    Abschliessen();
}

void HpglAusgabe::Abschliessen() {
    strom_.Schreiben(puffer_);
    puffer_.clear();
}

void HpglAusgabe::StiftUmlegen(int von, int nach) {
    if (von >= 0 && von <= 12) {
        stifte_[static_cast<std::size_t>(von)] = nach;
    }
}

void HpglAusgabe::StiftWaehlen(int stift) {
    // After StiftUmlegen(3, 7), StiftWaehlen(3) writes ";SP 7". Numbers outside 0..12 are written
    // unchanged.
    const int s = stift >= 0 && stift <= 12 ? stifte_[static_cast<std::size_t>(stift)] : stift;
    puffer_ += ";SP ";
    puffer_ += std::to_string(s);
    // The size is checked only here, so drawing between pen changes keeps growing the buffer.
    if (puffer_.size() > 4096) {
        Abschliessen();
    }
}

void HpglAusgabe::Bewegen(Punkt p) {
    puffer_ += ";PU ";
    Paar(puffer_, p);
    // ";PD" has no coordinates here. Each following Ziehen adds " x y" to this same pen-down list.
    puffer_ += ";PD";
}

void HpglAusgabe::Ziehen(Punkt p) {
    puffer_ += ' ';
    Paar(puffer_, p);
}

void HpglAusgabe::Marke(Punkt p, bool monatsanfang) {
    // The first mark of a month is a double circle, so the months can be counted on paper.
    puffer_ += ";PU ";
    Paar(puffer_, p);
    puffer_ += ";CI " + HpglZahl(markenradius_) + ";";
    if (monatsanfang) {
        puffer_ += "CI " + HpglZahl(2 * markenradius_) + ";";
    }
}

void HpglAusgabe::Stundenzahl(Punkt p, int stunde, Stundenzaehlung /*art*/) {
    puffer_ += ";PU ";
    Paar(puffer_, p);
    // The label text ends with kEtx. The hour system argument plays no part in the output.
    puffer_ += ";LB" + std::to_string(stunde) + kEtx;
}

void HpglAusgabe::Abgetastet(const Projektionspunkt& p, bool anfang) {
    if (zuhoerer_ != nullptr) {
        zuhoerer_->Abgetastet(p, anfang);
    }
}

} // namespace umbrix
