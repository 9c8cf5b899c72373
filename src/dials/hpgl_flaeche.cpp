/*
 * Turns drawing calls into HP-GL text. Each call appends commands to a buffer, and the buffer goes
 * to the stream once it passes 8192 characters, on Leeren, and in the destructor. P converts every
 * point: it flips y against the page height and scales by the stream's unit factor. Linie keeps a
 * pen-down run open, so a segment that starts where the last one ended adds only its end point.
 * Every other command clears that run, so the next line starts with pen up. Text goes through
 * Label, which sets the character size and direction, draws zodiac symbols as pen strokes and
 * writes other text as a label.
 */
#include "dials/hpgl_flaeche.h"

#include "dials/tierkreiszeichen.h"
#include "lang/zahltext.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace umbrix {

namespace {

// The zodiac symbols U+2648..U+2653 in UTF-8; 0 for any other text.
int Tierkreiszeichen(std::string_view t) {
    if (t.size() == 3 && static_cast<unsigned char>(t[0]) == 0xE2 &&
        static_cast<unsigned char>(t[1]) == 0x99) {
        const int n = static_cast<unsigned char>(t[2]) - 0x88;
        if (n >= 0 && n < 12) {
            // The result is 1 to 12, so that 0 can mean no symbol; Label tests the result as a
            // truth value.
            return n + 1;
        }
    }
    return 0;
}

} // namespace

HpglFlaeche::HpglFlaeche(HpglStrom& strom, double breite, double hoehe)
    : strom_(strom), breite_(breite), hoehe_(hoehe) {
    // The reserve matches the size at which Linie flushes.
    puffer_.reserve(8192);
}

HpglFlaeche::~HpglFlaeche() {
    // Pending commands reach the stream here; the stream is held by reference, so it must outlive
    // the surface.
    Leeren();
}

void HpglFlaeche::Leeren() {
    strom_.Schreiben(puffer_);
    puffer_.clear();
}

std::string HpglFlaeche::P(Punkt p) const {
    const double e = strom_.Einheitsfaktor();
    // Example: with a page height of 1000 and unit factor 1, the point (10, 100) is written with x
    // 10 and y 900.
    return HpglZahl(p.x * e) + " " + HpglZahl((hoehe_ - p.y) * e);
}

void HpglFlaeche::Roh(std::string_view befehle) {
    puffer_ += befehle;
    // Raw commands may move the pen, so the next line must start with pen up.
    lauf_ = false;
}

void HpglFlaeche::Stiftnummer(int n) {
    puffer_ += ";SP " + std::to_string(n);
    lauf_ = false;
}

void HpglFlaeche::Linie(Punkt a, Punkt b) {
    // Example: Linie(a, b) and then Linie(b, c) write the pen-up move to a, PD, b, and then only
    // c.
    if (!lauf_ || !(ende_ == a)) {
        puffer_ += ";PU " + P(a) + ";PD";
    }
    puffer_ += " " + P(b);
    lauf_ = true;
    ende_ = b;
    // Only Linie checks the size, so other commands let the buffer grow until the next line or
    // Leeren.
    if (puffer_.size() > 8192) {
        Leeren();
    }
}

void HpglFlaeche::Polylinie(std::span<const Punkt> punkte) {
    // Fewer than two points draw nothing; the segments share their ends and so form one pen-down
    // run.
    for (std::size_t i = 1; i < punkte.size(); ++i) {
        Linie(punkte[i - 1], punkte[i]);
    }
}

void HpglFlaeche::Rechteck(Punkt a, Punkt b) {
    puffer_ += ";PU " + P(a) + ";EA " + P(b);
    lauf_ = false;
}

void HpglFlaeche::Ellipse(Punkt a, Punkt b) {
    const Punkt m{(a.x + b.x) / 2, (a.y + b.y) / 2};
    // Only the width of the box sets the radius, so the shape is always drawn as a circle.
    const double r = std::abs(b.x - a.x) / 2 * strom_.Einheitsfaktor();
    puffer_ += ";PU " + P(m) + ";CI " + HpglZahl(r) + ",10";
    lauf_ = false;
}

void HpglFlaeche::Bogen(Punkt a, Punkt b, double startwinkel, double spannwinkel) {
    // As joined chords of 5 degrees at most.
    const Punkt m{(a.x + b.x) / 2, (a.y + b.y) / 2};
    const double rx = std::abs(b.x - a.x) / 2;
    const double ry = std::abs(b.y - a.y) / 2;
    // Example: a span of 92 degrees gives ceil(18.4) = 19 chords, a span of 0 gives 1 chord, and a
    // full turn gives the cap of 72.
    const int n = std::clamp(static_cast<int>(std::ceil(std::abs(spannwinkel) / 5)), 1, 72);
    Punkt vor{};
    for (int i = 0; i <= n; ++i) {
        const double w = (startwinkel + spannwinkel * i / n) * std::numbers::pi / 180;
        // y is subtracted because surface y points down, so positive angles turn counter-clockwise
        // on the page.
        const Punkt p{m.x + rx * std::cos(w), m.y - ry * std::sin(w)};
        if (i > 0) {
            Linie(vor, p);
        }
        vor = p;
    }
}

void HpglFlaeche::Label(Punkt grundlinie, std::string_view text, double winkel) {
    // A NaN coordinate also fails this test, because every comparison with it is false.
    if (!(grundlinie.x >= 0 && grundlinie.y >= 0 && grundlinie.x <= breite_ && grundlinie.y <= hoehe_)) {
        return; // a label beyond the page would stand where no sheet is
    }
    const double e = strom_.Einheitsfaktor();
    // Character height in centimetres (400 plotter units), the width three quarters of it.
    const double h = AktuelleSchrift().hoehe / 400 * e;
    puffer_ += ";SI " + Str(0.75 * h, 5, 3) + "," + Str(h, 5, 3);
    const double w = winkel * std::numbers::pi / 180;
    if (winkel != 0) {
        // The direction set here is reset to 1,0 at the end, so later labels are horizontal again.
        puffer_ += ";DI " + Str(std::cos(w), 1, 4) + "," + Str(std::sin(w), 1, 4);
    }
    if (const int z = Tierkreiszeichen(text)) {
        // Drawn with the pen in a cell as high as the characters, like the screen's symbol.
        const double hoehe = AktuelleSchrift().hoehe;
        // These two axes are in surface units with y down: stroke x runs along the baseline and
        // stroke y runs up from it, each one character high.
        const Punkt entlang{std::cos(w) * hoehe, -std::sin(w) * hoehe};
        const Punkt auf{-std::sin(w) * hoehe, -std::cos(w) * hoehe};
        for (const auto& strich : TierkreisStriche(z)) {
            // Each stroke starts with pen up, so separate strokes are not joined.
            lauf_ = false;
            for (std::size_t i = 1; i < strich.size(); ++i) {
                const auto ort = [&](Punkt q) {
                    return Punkt{grundlinie.x + q.x * entlang.x + q.y * auf.x,
                                 grundlinie.y + q.x * entlang.y + q.y * auf.y};
                };
                Linie(ort(strich[i - 1]), ort(strich[i]));
            }
        }
    } else {
        puffer_ += ";PU " + P(grundlinie);
        puffer_ += ";LB" + Umlautfrei(text) + kEtx;
    }
    if (winkel != 0) {
        puffer_ += ";DI 1,0";
    }
    lauf_ = false;
}

void HpglFlaeche::Text(Punkt p, std::string_view text) {
    if (text.empty()) {
        return;
    }
    // p is the top of the text; with y down, the baseline lies one character height lower.
    Label({p.x, p.y + AktuelleSchrift().hoehe}, text, 0);
}

void HpglFlaeche::TextAufGrundlinie(Punkt p, std::string_view text, double winkel) {
    Label(p, text, winkel);
}

Textmass HpglFlaeche::Textausdehnung(std::string_view text) const {
    std::size_t zeichen = 0;
    for (const char c : text) {
        // Example: "Mär" is 4 bytes in UTF-8 but counts as 3 characters.
        zeichen += (static_cast<unsigned char>(c) & 0xC0) != 0x80; // UTF-8 sequences count once
    }
    const double h = AktuelleSchrift().hoehe;
    // Each character is 1.125 heights wide; with a height of 400, three characters measure 1350 by
    // 480.
    return {zeichen * 1.5 * 0.75 * h, 1.2 * h};
}

} // namespace umbrix
