// The drawing surface every construction draws on: the window image, the printer page, an SVG or PDF
// writer, or the recording surface of the tests. Units are the surface's own (pixels on the screen,
// 0.1 mm on the printer), origin top left, y downwards.
#pragma once

#include "config/farbe.h"

#include <span>
#include <string>
#include <string_view>

namespace umbrix {

struct Punkt {
    double x = 0;
    double y = 0;
    friend bool operator==(const Punkt&, const Punkt&) = default;
};

enum class Linienart { Voll, Gestrichelt, Gepunktet, StrichPunkt, Unsichtbar };

struct Stift {
    Farbe farbe{};
    int breite = 1; ///< surface units; 1 is the thinnest line
    Linienart art = Linienart::Voll;
    friend bool operator==(const Stift&, const Stift&) = default;
};

enum class Fuellart { Voll, Leer };

struct Pinsel {
    Farbe farbe{255, 255, 255};
    Fuellart art = Fuellart::Leer;
    friend bool operator==(const Pinsel&, const Pinsel&) = default;
};

inline constexpr int kSchriftNormal = 400;
inline constexpr int kSchriftFett = 700;

struct Schrift {
    std::string name = "Arial";
    double hoehe = 13; ///< character height (without internal leading) in surface units
    int gewicht = kSchriftNormal;
    Farbe farbe{};
    friend bool operator==(const Schrift&, const Schrift&) = default;
};

struct Textmass {
    double breite = 0;
    double hoehe = 0; ///< height of a text line, internal leading included
};

inline constexpr Farbe kSchwarz{0, 0, 0};
inline constexpr Farbe kWeiss{255, 255, 255};
inline constexpr Farbe kRot{255, 0, 0};
inline constexpr Farbe kKastanienbraun{128, 0, 0};

/// Screen font sizes are given in points; the screen surfaces work at 96 pixels per inch.
constexpr double PunkteInPixel(double punkte) {
    return static_cast<double>(static_cast<long long>(punkte * 96.0 / 72.0 + 0.5));
}

/// A canvas with pen, brush and font. The state lives here; implementations read it whenever they
/// draw a primitive. Lines use the pen; closed figures are outlined with the pen and filled with the
/// brush; texts are drawn in the font's colour without background.
class Zeichenflaeche {
public:
    virtual ~Zeichenflaeche() = default;

    const Stift& AktuellerStift() const { return stift_; }
    const Pinsel& AktuellerPinsel() const { return pinsel_; }
    const Schrift& AktuelleSchrift() const { return schrift_; }
    void SetzeStift(const Stift& s) { stift_ = s; }
    void SetzeStiftfarbe(Farbe f) { stift_.farbe = f; }
    void SetzeStiftbreite(int b) { stift_.breite = b; }
    void SetzePinsel(const Pinsel& p) { pinsel_ = p; }
    void SetzeSchrift(const Schrift& s) { schrift_ = s; }
    void SetzeSchriftfarbe(Farbe f) { schrift_.farbe = f; }
    void SetzeSchrifthoehe(double h) { schrift_.hoehe = h; }
    void SetzeSchriftgewicht(int g) { schrift_.gewicht = g; }

    /// Pen position for LineTo.
    void MoveTo(double x, double y) { position_ = {x, y}; }
    /// A line from the pen position to (x, y), which becomes the pen position.
    void LineTo(double x, double y);
    Punkt Position() const { return position_; }

    virtual void Linie(Punkt a, Punkt b) = 0;
    /// Joined lines through the points in order; fewer than two points draw nothing.
    virtual void Polylinie(std::span<const Punkt> punkte);
    /// Axis-parallel rectangle between two opposite corners.
    virtual void Rechteck(Punkt a, Punkt b) = 0;
    /// Ellipse inscribed in the rectangle between two opposite corners.
    virtual void Ellipse(Punkt a, Punkt b) = 0;
    /// Arc of the ellipse inscribed in the rectangle a-b, from `startwinkel` over `spannwinkel`
    /// degrees, counter-clockwise on the screen from the 3 o'clock direction.
    virtual void Bogen(Punkt a, Punkt b, double startwinkel, double spannwinkel) = 0;
    /// Text whose bounding box has its top left corner at p, in the current font.
    virtual void Text(Punkt p, std::string_view text) = 0;
    /// Width and line height of `text` in the current font.
    virtual Textmass Textausdehnung(std::string_view text) const = 0;

    /// Text whose baseline starts at p and turns counter-clockwise by `winkel` degrees, in a
    /// temporary font of the current face with the given weight and character height. Nothing for an
    /// empty text; the surface font is restored afterwards.
    void TextGedreht(Punkt p, std::string_view text, int gewicht, double hoehe, double winkel);

    /// From now on draws only inside the rectangle between the opposite corners a and b (a dial's
    /// frame); a surface that cannot clip, as a plot file, draws everything.
    virtual void Begrenzen(Punkt a, Punkt b) {
        (void)a;
        (void)b;
    }

    /// Surface size W and H in surface units.
    virtual double Breite() const = 0;
    virtual double Hoehe() const = 0;
    /// A printer page (0.1 mm units) rather than the screen image.
    virtual bool IstDrucker() const = 0;

protected:
    /// Draws `text` in the current font with its baseline starting at p, turned by `winkel` degrees
    /// counter-clockwise.
    virtual void TextAufGrundlinie(Punkt p, std::string_view text, double winkel) = 0;

private:
    Stift stift_;
    Pinsel pinsel_;
    Schrift schrift_;
    Punkt position_;
};

/// A horizontal line from (x1, y) to (x2, y).
void WaagrechteLinie(Zeichenflaeche& f, double x1, double y, double x2);

} // namespace umbrix
