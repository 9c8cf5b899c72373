// A drawing surface that draws nothing and keeps every primitive in order, with the pen, brush and
// font it was drawn with. Tests of the constructions read it back.
#pragma once

#include "plot/zeichenflaeche.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace umbrix {

enum class Grundform { Linie, Polylinie, Rechteck, Ellipse, Bogen, Text, TextGedreht };

/// Name of a primitive kind, for failure output.
std::string_view GrundformName(Grundform form);

struct Zeichenzustand {
    Stift stift;
    Pinsel pinsel;
    Schrift schrift;
};

/// One recorded primitive, a view into the recording (valid until the recording changes).
struct Grundelement {
    Grundform form;
    std::span<const Punkt> punkte; ///< end points, corners or the text position
    std::string_view text;
    double winkel1 = 0; ///< start angle of an arc, angle of a turned text
    double winkel2 = 0; ///< span of an arc
    const Zeichenzustand* zustand = nullptr;
};

class Aufzeichnung : public Zeichenflaeche {
public:
    Aufzeichnung(double breite, double hoehe, bool drucker = false);

    void Linie(Punkt a, Punkt b) override;
    void Polylinie(std::span<const Punkt> punkte) override;
    void Rechteck(Punkt a, Punkt b) override;
    void Ellipse(Punkt a, Punkt b) override;
    void Bogen(Punkt a, Punkt b, double startwinkel, double spannwinkel) override;
    void Text(Punkt p, std::string_view text) override;
    /// A fixed metric: 0.6 character heights per character, 1.2 character heights per line.
    Textmass Textausdehnung(std::string_view text) const override;
    double Breite() const override { return breite_; }
    double Hoehe() const override { return hoehe_; }
    bool IstDrucker() const override { return drucker_; }

    std::size_t Anzahl() const { return elemente_.size(); }
    Grundelement Element(std::size_t i) const;
    std::vector<Grundelement> Elemente() const;

    /// Index of the first primitive with a coordinate, angle, pen width or font height that is NaN
    /// or infinite; nothing when all are finite.
    std::optional<std::size_t> ErstesNichtEndliches() const;

    /// One line describing primitive i: kind, points, text, pen and font.
    std::string Beschreibung(std::size_t i) const;

    /// Forgets every primitive but keeps the memory for the next recording.
    void Leeren();

protected:
    void TextAufGrundlinie(Punkt p, std::string_view text, double winkel) override;

private:
    struct Eintrag {
        Grundform form;
        std::uint32_t zustand;
        std::uint32_t ersterPunkt;
        std::uint32_t punktAnzahl;
        std::uint32_t textAnfang;
        std::uint32_t textLaenge;
        double winkel1;
        double winkel2;
    };

    void Aufnehmen(Grundform form, std::span<const Punkt> punkte, std::string_view text = {},
                   double winkel1 = 0, double winkel2 = 0);

    double breite_;
    double hoehe_;
    bool drucker_;
    std::vector<Eintrag> elemente_;
    std::vector<Punkt> punkte_;
    std::string texte_;
    std::vector<Zeichenzustand> zustaende_;
};

} // namespace umbrix
