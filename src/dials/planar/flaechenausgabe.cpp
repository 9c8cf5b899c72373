/*
 * Collects a traced run's points and draws them on the surface as one polyline. Every output
 * except Ziehen first draws the pending run, so a run never spans a pen change, a jump, a mark or
 * a number. The destructor draws the last run.
 */
#include "dials/planar/flaechenausgabe.h"

#include "plot/stiftfarben.h"

#include <string>

namespace umbrix {

Flaechenausgabe::Flaechenausgabe(Zeichenflaeche& flaeche, const Stifttabelle& farben, int linienbreite,
                                 double punktradius)
    : flaeche_(flaeche), farben_(farben), breite_(linienbreite), punktradius_(punktradius) {
    lauf_.reserve(256);
}

Flaechenausgabe::~Flaechenausgabe() {
    Abschliessen();
}

void Flaechenausgabe::Abschliessen() {
    // A run of one point, a Bewegen with no Ziehen after it, draws nothing.
    if (lauf_.size() >= 2) {
        flaeche_.Polylinie(lauf_);
    }
    lauf_.clear();
}

void Flaechenausgabe::StiftWaehlen(int stift) {
    Abschliessen();
    stift_ = stift;
    // Only the colour follows the pen number; the line width is the one given at construction.
    flaeche_.SetzeStift({Stiftfarbe(farben_, stift), breite_, Linienart::Voll});
}

void Flaechenausgabe::Bewegen(Punkt p) {
    Abschliessen();
    lauf_.push_back(p);
}

void Flaechenausgabe::Ziehen(Punkt p) {
    if (lauf_.empty()) {
        // A Ziehen with no run pending starts from the surface's current position.
        lauf_.push_back(flaeche_.Position());
    }
    lauf_.push_back(p);
    // Keeps the surface's position in step, so that a later Ziehen with no Bewegen before it
    // starts at this point.
    flaeche_.MoveTo(p.x, p.y);
}

void Flaechenausgabe::Marke(Punkt p, bool monatsanfang) {
    Abschliessen();
    // Pen and brush are saved and restored, so the mark's red, black or white does not carry over
    // to later lines.
    const Stift stift = flaeche_.AktuellerStift();
    const Pinsel pinsel = flaeche_.AktuellerPinsel();
    flaeche_.SetzeStift({monatsanfang ? kRot : kSchwarz, 1, Linienart::Voll});
    flaeche_.SetzePinsel({monatsanfang ? kRot : kWeiss, Fuellart::Voll});
    const double r = punktradius_;
    flaeche_.Ellipse({p.x - r, p.y - r}, {p.x + r, p.y + r});
    flaeche_.SetzeStift(stift);
    flaeche_.SetzePinsel(pinsel);
}

void Flaechenausgabe::Stundenzahl(Punkt p, int stunde, Stundenzaehlung art) {
    Abschliessen();
    const std::string text = std::to_string(stunde);
    const Farbe schriftfarbe = flaeche_.AktuelleSchrift().farbe;
    // The number takes the colour of the last chosen pen, and the font colour is restored after
    // it.
    flaeche_.SetzeSchriftfarbe(Stiftfarbe(farben_, stift_));
    const double h = flaeche_.Textausdehnung(text).hoehe;
    // Italian numbers stand just below their point, Babylonian ones above it.
    const double y = art == Stundenzaehlung::Italisch ? p.y + 0.1 * h : p.y - 1.1 * h;
    flaeche_.Text({p.x, y}, text);
    flaeche_.SetzeSchriftfarbe(schriftfarbe);
}

} // namespace umbrix
