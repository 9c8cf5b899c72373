/*
 * Keeps drawn primitives in flat storage: each entry holds offsets into one shared point vector
 * and one shared text string, plus an index into a list of drawing states. Every drawing call goes
 * through Aufnehmen. Element turns an entry back into views into that storage, so these views stay
 * valid only until the next recording or Leeren. Elemente, Beschreibung and ErstesNichtEndliches
 * all read through Element.
 */
#include "plot/aufzeichnung.h"

#include "lang/zahltext.h"

#include <cmath>

namespace umbrix {

std::string_view GrundformName(Grundform form) {
    switch (form) {
    case Grundform::Linie:
        return "line";
    case Grundform::Polylinie:
        return "polyline";
    case Grundform::Rechteck:
        return "rectangle";
    case Grundform::Ellipse:
        return "ellipse";
    case Grundform::Bogen:
        return "arc";
    case Grundform::Text:
        return "text";
    case Grundform::TextGedreht:
        return "turned text";
    }
    // Reached only by a value outside the listed enumerators.
    return "?";
}

Aufzeichnung::Aufzeichnung(double breite, double hoehe, bool drucker)
    : breite_(breite), hoehe_(hoehe), drucker_(drucker) {}

void Aufzeichnung::Aufnehmen(Grundform form, std::span<const Punkt> punkte, std::string_view text,
                             double winkel1, double winkel2) {
    // A state is appended only when pen, brush or font differs from the last one stored, so a run
    // of primitives drawn alike shares one entry. A state that returns after a change is stored
    // again.
    const Zeichenzustand jetzt{AktuellerStift(), AktuellerPinsel(), AktuelleSchrift()};
    if (zustaende_.empty() || zustaende_.back().stift != jetzt.stift ||
        zustaende_.back().pinsel != jetzt.pinsel || zustaende_.back().schrift != jetzt.schrift) {
        zustaende_.push_back(jetzt);
    }
    Eintrag e{};
    e.form = form;
    // The offsets are taken before the points and text are appended, so they mark exactly this
    // primitive's slice.
    e.zustand = static_cast<std::uint32_t>(zustaende_.size() - 1);
    e.ersterPunkt = static_cast<std::uint32_t>(punkte_.size());
    e.punktAnzahl = static_cast<std::uint32_t>(punkte.size());
    e.textAnfang = static_cast<std::uint32_t>(texte_.size());
    e.textLaenge = static_cast<std::uint32_t>(text.size());
    e.winkel1 = winkel1;
    e.winkel2 = winkel2;
    punkte_.insert(punkte_.end(), punkte.begin(), punkte.end());
    // Texts are joined without separators; only textAnfang and textLaenge delimit each one.
    texte_.append(text);
    elemente_.push_back(e);
}

void Aufzeichnung::Linie(Punkt a, Punkt b) {
    const Punkt p[2] = {a, b};
    Aufnehmen(Grundform::Linie, p);
}

void Aufzeichnung::Polylinie(std::span<const Punkt> punkte) {
    // A recorded polyline therefore always has at least two points.
    if (punkte.size() >= 2) {
        Aufnehmen(Grundform::Polylinie, punkte);
    }
}

void Aufzeichnung::Rechteck(Punkt a, Punkt b) {
    const Punkt p[2] = {a, b};
    Aufnehmen(Grundform::Rechteck, p);
}

void Aufzeichnung::Ellipse(Punkt a, Punkt b) {
    const Punkt p[2] = {a, b};
    Aufnehmen(Grundform::Ellipse, p);
}

void Aufzeichnung::Bogen(Punkt a, Punkt b, double startwinkel, double spannwinkel) {
    const Punkt p[2] = {a, b};
    // The two points are the bounding corners; start and span angle are carried in winkel1 and
    // winkel2.
    Aufnehmen(Grundform::Bogen, p, {}, startwinkel, spannwinkel);
}

void Aufzeichnung::Text(Punkt p, std::string_view text) {
    Aufnehmen(Grundform::Text, std::span<const Punkt>(&p, 1), text);
}

void Aufzeichnung::TextAufGrundlinie(Punkt p, std::string_view text, double winkel) {
    Aufnehmen(Grundform::TextGedreht, std::span<const Punkt>(&p, 1), text, winkel);
}

Textmass Aufzeichnung::Textausdehnung(std::string_view text) const {
    std::size_t zeichen = 0;
    for (const char c : text) {
        // Count UTF-8 code points: every byte that does not continue a sequence.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++zeichen;
        }
    }
    const double h = AktuelleSchrift().hoehe;
    // For example, three characters at font height 10 give a box 18 wide and 12 high.
    return {0.6 * h * static_cast<double>(zeichen), 1.2 * h};
}

Grundelement Aufzeichnung::Element(std::size_t i) const {
    // at throws std::out_of_range for an index past the last primitive.
    const Eintrag& e = elemente_.at(i);
    Grundelement g{};
    g.form = e.form;
    g.punkte = std::span<const Punkt>(punkte_.data() + e.ersterPunkt, e.punktAnzahl);
    g.text = std::string_view(texte_).substr(e.textAnfang, e.textLaenge);
    g.winkel1 = e.winkel1;
    g.winkel2 = e.winkel2;
    // Points into zustaende_, so it is invalidated when a later Aufnehmen grows that vector.
    g.zustand = &zustaende_[e.zustand];
    return g;
}

std::vector<Grundelement> Aufzeichnung::Elemente() const {
    std::vector<Grundelement> alle;
    alle.reserve(elemente_.size());
    for (std::size_t i = 0; i < elemente_.size(); ++i) {
        alle.push_back(Element(i));
    }
    return alle;
}

std::optional<std::size_t> Aufzeichnung::ErstesNichtEndliches() const {
    for (std::size_t i = 0; i < elemente_.size(); ++i) {
        // Each primitive is rebuilt through Element so that its points, angles and the font height
        // of its state can be tested together.
        const Grundelement g = Element(i);
        bool endlich =
            std::isfinite(g.winkel1) && std::isfinite(g.winkel2) && std::isfinite(g.zustand->schrift.hoehe);
        for (const Punkt& p : g.punkte) {
            endlich = endlich && std::isfinite(p.x) && std::isfinite(p.y);
        }
        if (!endlich) {
            return i;
        }
    }
    return std::nullopt;
}

std::string Aufzeichnung::Beschreibung(std::size_t i) const {
    const Grundelement g = Element(i);
    // Numbers are printed with three decimals and no field width, so the line only grows as far as
    // the values need.
    std::string s = "#" + std::to_string(i) + " " + std::string(GrundformName(g.form));
    for (const Punkt& p : g.punkte) {
        s += " (" + Str(p.x, 0, 3) + ", " + Str(p.y, 0, 3) + ")";
    }
    if (!g.text.empty()) {
        s += " \"" + std::string(g.text) + "\"";
    }
    const Farbe& f = g.zustand->stift.farbe;
    s += " pen " + std::to_string(f.rot) + "/" + std::to_string(f.gruen) + "/" + std::to_string(f.blau) +
         " width " + std::to_string(g.zustand->stift.breite) + " font " + Str(g.zustand->schrift.hoehe, 0, 1);
    return s;
}

void Aufzeichnung::Leeren() {
    // clear keeps each container's capacity, so the next recording reuses the memory.
    elemente_.clear();
    punkte_.clear();
    texte_.clear();
    zustaende_.clear();
}

} // namespace umbrix
