#include "plot/dxf_schreiber.h"

#include "config/textdatei.h"
#include "lang/zahltext.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>

namespace umbrix {

namespace {

// Code page 850 bytes 0x80..0xFF in code page 1252. Box-drawing lines become "|", "-", "=" and
// their joints "+", shades and blocks "#", the dotless i "i" and the double low line "_".
constexpr std::array<std::uint8_t, 128> kOem850NachAnsi = {
    0xC7, 0xFC, 0xE9, 0xE2, 0xE4, 0xE0, 0xE5, 0xE7, 0xEA, 0xEB, 0xE8, 0xEF, 0xEE, 0xEC, 0xC4, 0xC5,
    0xC9, 0xE6, 0xC6, 0xF4, 0xF6, 0xF2, 0xFB, 0xF9, 0xFF, 0xD6, 0xDC, 0xF8, 0xA3, 0xD8, 0xD7, 0x83,
    0xE1, 0xED, 0xF3, 0xFA, 0xF1, 0xD1, 0xAA, 0xBA, 0xBF, 0xAE, 0xAC, 0xBD, 0xBC, 0xA1, 0xAB, 0xBB,
    0x23, 0x23, 0x23, 0x7C, 0x2B, 0xC1, 0xC2, 0xC0, 0xA9, 0x2B, 0x7C, 0x2B, 0x2B, 0xA2, 0xA5, 0x2B,
    0x2B, 0x2B, 0x2B, 0x2B, 0x2D, 0x2B, 0xE3, 0xC3, 0x2B, 0x2B, 0x2B, 0x2B, 0x2B, 0x3D, 0x2B, 0xA4,
    0xF0, 0xD0, 0xCA, 0xCB, 0xC8, 0x69, 0xCD, 0xCE, 0xCF, 0x2B, 0x2B, 0x23, 0x23, 0xA6, 0xCC, 0x23,
    0xD3, 0xDF, 0xD4, 0xD2, 0xF5, 0xD5, 0xB5, 0xFE, 0xDE, 0xDA, 0xDB, 0xD9, 0xFD, 0xDD, 0xAF, 0xB4,
    0xAD, 0xB1, 0x5F, 0xBE, 0xB6, 0xA7, 0xF7, 0xB8, 0xB0, 0xA8, 0xB7, 0xB9, 0xB3, 0xB2, 0x23, 0xA0,
};

char Ansi(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x80 ? c : static_cast<char>(kOem850NachAnsi[b - 0x80]);
}

constexpr double kGradInRad = 0.017453292519943295;

// The value of a number text as it is written into the drawing (leading blanks allowed).
std::optional<double> Wert(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    return ZahlLesen(text);
}

} // namespace

std::string OemNachAnsi(std::string_view oem) {
    std::string s(oem);
    for (char& c : s) {
        c = Ansi(c);
    }
    return s;
}

void DxfSchreiber::Kopf() {
    for (std::string_view z :
         {"0", "SECTION", "  2", "HEADER",
          // Release 12 in the ANSI code page, so that readers take the labels'
          // bytes as code page 1252.
          "  9", "$ACADVER", "  1", "AC1009", "  9", "$DWGCODEPAGE", "  3", "ANSI_1252"}) {
        Zeile(z);
    }
    kopfstelle_ = aus_.size();
    // The drawing is in millimetres and the line type patterns too: a scale of 1 keeps dashes visible.
    for (std::string_view z : {"  9", "$LTSCALE", " 40", "1.0", "  0", "ENDSEC"}) {
        Zeile(z);
    }

    for (std::string_view z :
         {"  0", "SECTION", "  2", "TABLES", "  0", "TABLE", "  2", "LTYPE", " 70", "     4", "  0",
          // CONTINUOUS
          "LTYPE", "  2", "CONTINUOUS", " 70", "64", "  3", "Solid line", " 72", "65", " 73", "0", " 40",
          "0.0", "  0",
          // DASHED: 3 mm dash, 3 mm gap
          "LTYPE", "  2", "DASHED", " 70", "64", "  3", "- - - - - - ", " 72", "65", " 73", "2", " 40",
          "6.000002", " 49", "3.000001", " 49", "-3.000001", "  0",
          // DASHDOT
          "LTYPE", "  2", "DASHDOT", " 70", "64", "  3", "- . - . - . - . ", " 72", "65", " 73", "4", " 40",
          "12.000004", " 49", "6.000002", " 49", "-3.000001", " 49", "0.00000", " 49", "-3.00001", "  0",
          // DOT
          "LTYPE", "  2", "DOT", " 70", "64", "  3", ". . . .  ", " 72", "65", " 73", "2", " 40", "3.000001",
          " 49", "0.00000", " 49", "-3.000001", "  0", "ENDTAB", "  0",
          // Layers 1 to 10; pens beyond them still get their layer name on the entities.
          "TABLE", "  2", "LAYER", " 70", "     9", "  0"}) {
        Zeile(z);
    }
    for (int n = 1; n <= 10; ++n) {
        const std::string nummer = std::to_string(n);
        Zeile("LAYER");
        Zeile(" 70");
        Zeile("64");
        Zeile("  2");
        Zeile("L_" + nummer);
        Zeile(" 62");
        Zeile(nummer);
        Zeile("  6");
        Zeile("CONTINUOUS");
        Zeile("  0");
    }
    for (std::string_view z :
         {"ENDTAB", "  0", "TABLE", "  2", "STYLE", " 70", "   3", "  0",
          // STANDARD
          "STYLE", "  2", "STANDARD", " 70", "0", " 40", "0.0", " 41", "1.00", " 50", "0.0", " 71", "     0",
          " 42", "2.4", "  3", "txt", "  4", "", "  0",
          // the shape file of the line types
          "STYLE", "  2", "shx-font", " 70", "  1", " 40", "0.0", " 41", "1.00", " 50", "0.0", " 71",
          "     0", " 42", "2.4", "  3", "ltypeshp.shx", "  4", "", "  0",
          // symbols of the alternate character set
          "STYLE", " 5", "2D", "100", "AcDbSymbolTableRecord", "100", "AcDbTextSTyleTableRecord", "  2",
          "symbols", " 70", "0", " 40", "0.0", " 41", "1.0", " 50", "0.0", " 71", "     0", " 42", "2.4",
          "  3", "WINGDING.TTF", "  4", "", "  0", "ENDTAB", "  0", "ENDSEC", "  0",
          // no blocks; the entities follow
          "SECTION", "  2", "BLOCKS", "  0", "ENDSEC", "0", "SECTION", "2", "ENTITIES", "0"}) {
        Zeile(z);
    }
}

namespace {

// Whether `text` is well-formed UTF-8 with at least one character beyond ASCII: such a label was
// typed in a UTF-8 program, never by a plotter driver (the code page 850 letters and box-drawing
// bytes never pair up as UTF-8 lead and continuation bytes in a real label).
bool Utf8Text(std::string_view text) {
    bool mehrbyte = false;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        std::size_t laenge = 1;
        if (b >= 0x80) {
            if (b >= 0xC2 && b <= 0xDF) {
                laenge = 2;
            } else if (b >= 0xE0 && b <= 0xEF) {
                laenge = 3;
            } else if (b >= 0xF0 && b <= 0xF4) {
                laenge = 4;
            } else {
                return false;
            }
            if (i + laenge > text.size()) {
                return false;
            }
            for (std::size_t k = 1; k < laenge; ++k) {
                if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                    return false;
                }
            }
            mehrbyte = true;
        }
        i += laenge;
    }
    return mehrbyte;
}

} // namespace

// A label is the only text of the drawing that can hold control characters or bytes from 0x80
// (every other value is a number or a fixed word). A line end inside it would end the group value
// and shift every later group, so control characters become blanks. Its bytes are taken as UTF-8
// when they are well-formed UTF-8 beyond ASCII, otherwise as the OEM code page 850 of plotter
// labels, and written in code page 1252.
void DxfSchreiber::Textzeile(std::string_view text) {
    const std::string ansi = Utf8Text(text) ? Utf8NachCp1252(text) : OemNachAnsi(text);
    for (const char c : ansi) {
        const auto b = static_cast<unsigned char>(c);
        aus_ += b < 0x20 || b == 0x7F ? ' ' : c;
    }
    aus_ += "\r\n";
}

void DxfSchreiber::Ebene(const std::string& stift) {
    aus_ += "  8\r\nL_";
    Zeile(stift);
}

void DxfSchreiber::Polylinie(const DxfStift& s, bool rechteck) {
    Zeile("POLYLINE");
    Ebene(s.stift);
    Zeile(" 62");
    Zeile(s.stift);
    Zeile("  6");
    Zeile(s.linientyp);
    Zeile(" 66");
    Zeile("1");
    Zeile(rechteck ? " 40" : " 40 ");
    Zeile(s.breite);
    Zeile(" 41 ");
    Zeile(s.breite);
    Zeile("  0");
}

void DxfSchreiber::Vertex(const DxfStift& s, std::string_view x, std::string_view y) {
    // A long run writes thousands of vertices of one pen: their lines up to the x value are kept.
    if (vertexKopf_.empty() || s.stift != vertexStift_ || s.linientyp != vertexLinientyp_) {
        vertexStift_ = s.stift;
        vertexLinientyp_ = s.linientyp;
        vertexKopf_ = "VERTEX\r\n  8\r\nL_" + s.stift + "\r\n 62\r\n" + s.stift + "\r\n  6\r\n" +
                      s.linientyp + "\r\n 10\r\n";
    }
    Umfassen(x, y);
    aus_ += vertexKopf_;
    aus_ += x;
    aus_ += "\r\n 20\r\n";
    aus_ += y;
    aus_ += "\r\n0\r\n";
}

void DxfSchreiber::Seqend(const std::string& stift) {
    Zeile("SEQEND");
    Ebene(stift);
    Zeile("  0");
}

void DxfSchreiber::Kreis(const std::string& stift, std::string_view x, std::string_view y,
                         std::string_view radius) {
    const auto mx = Wert(x);
    const auto my = Wert(y);
    const auto r = Wert(radius);
    if (mx && my && r) {
        Umfassen(*mx - std::abs(*r), *my - std::abs(*r));
        Umfassen(*mx + std::abs(*r), *my + std::abs(*r));
    }
    Zeile("CIRCLE");
    Ebene(stift);
    Zeile(" 62");
    Zeile(stift);
    Zeile(" 10");
    Zeile(x);
    Zeile(" 20");
    Zeile(y);
    Zeile(" 40");
    Zeile(radius);
    Zeile("0");
}

void DxfSchreiber::Kreisbogen(const std::string& stift, const Bogen& b) {
    const auto mx = Wert(b.x);
    const auto my = Wert(b.y);
    const auto r = Wert(b.radius);
    const auto a = Wert(b.anfang);
    const auto e = Wert(b.ende);
    if (mx && my && r && a && e) {
        // An arc runs counter-clockwise from its start to its end angle; its box holds both ends
        // and every axis direction it passes.
        double bogen = std::fmod(*e - *a, 360.0);
        if (bogen <= 0) {
            bogen += 360;
        }
        const double rr = std::abs(*r);
        const auto punkt = [&](double grad) {
            Umfassen(*mx + rr * std::cos(grad * kGradInRad), *my + rr * std::sin(grad * kGradInRad));
        };
        punkt(*a);
        punkt(*a + bogen);
        for (double achse = 90 * std::ceil(*a / 90); achse < *a + bogen; achse += 90) {
            punkt(achse);
        }
    }
    Zeile("ARC");
    Ebene(stift);
    Zeile(" 62");
    Zeile(stift);
    Zeile(" 10");
    Zeile(b.x);
    Zeile(" 20");
    Zeile(b.y);
    Zeile(" 40 ");
    Zeile(b.radius);
    Zeile(" 50");
    Zeile(b.anfang);
    Zeile(" 51");
    Zeile(b.ende);
    Zeile("0");
}

void DxfSchreiber::Beschriftung(const std::string& stift, const Text& t) {
    TextUmfassen(t);
    Zeile("TEXT");
    Ebene(stift);
    Zeile(" 62");
    Zeile(stift);
    Zeile(" 10");
    Zeile(t.x);
    Zeile(" 20");
    Zeile(t.y);
    Zeile(" 40");
    Zeile(t.hoehe);
    Zeile(" 41");
    Zeile(t.breitenfaktor);
    Zeile("  1");
    Textzeile(t.text);
    Zeile(" 50");
    Zeile(t.drehung);
    Zeile(" 51");
    Zeile(t.neigung);
    Zeile("  7");
    Zeile(t.stil);
    Zeile("  0");
}

void DxfSchreiber::Umfassen(double x, double y) {
    xmin_ = std::min(xmin_, x);
    ymin_ = std::min(ymin_, y);
    xmax_ = std::max(xmax_, x);
    ymax_ = std::max(ymax_, y);
}

void DxfSchreiber::Umfassen(std::string_view x, std::string_view y) {
    const auto px = Wert(x);
    const auto py = Wert(y);
    if (px && py) {
        Umfassen(*px, *py);
    }
}

// CAD programs place a label's box from its insertion point: as wide as its characters times the
// height and width factor, from a third of the height below the baseline to the height above it,
// slanted by the oblique angle and turned by the rotation. An empty label shows nothing.
void DxfSchreiber::TextUmfassen(const Text& t) {
    const auto x = Wert(t.x);
    const auto y = Wert(t.y);
    const auto h = Wert(t.hoehe);
    if (!x || !y || !h || t.text.empty()) {
        return;
    }
    const double breite = Wert(t.breitenfaktor).value_or(1.0);
    const double drehung = Wert(t.drehung).value_or(0.0) * kGradInRad;
    const double schraeg = std::tan(Wert(t.neigung).value_or(0.0) * kGradInRad);
    const std::size_t zeichen = Utf8Text(t.text) ? Utf8NachCp1252(t.text).size() : t.text.size();
    const double laenge = static_cast<double>(zeichen) * std::abs(*h * breite);
    const double c = std::cos(drehung);
    const double s = std::sin(drehung);
    for (const double u : {0.0, laenge}) {
        for (const double v : {-*h / 3, *h}) {
            const double us = u + v * schraeg;
            Umfassen(*x + us * c - v * s, *y + us * s + v * c);
        }
    }
}

void DxfSchreiber::Ende() {
    Zeile("ENDSEC");
    Zeile("  0");
    Zeile("EOF");

    // The plotter page in millimetres, whatever unit factor the stream was written with.
    const std::string seiteX = Str(16440 / 40.0, 8, 2);
    const std::string seiteY = Str(11500 / 40.0, 8, 2);
    std::string kopf;
    const auto paar = [&kopf](std::string_view name, const std::string& x, const std::string& y) {
        kopf.append("  9\r\n").append(name).append("\r\n 10\r\n").append(x).append("\r\n 20\r\n").append(y);
        kopf.append("\r\n");
    };
    if (xmin_ <= xmax_ && ymin_ <= ymax_) {
        // Rounded outwards, so that the box holds every entity as its coordinates are written.
        const auto unten = [](double v) { return Str(std::floor(v * 1e4) / 1e4, 8, 4); };
        const auto oben = [](double v) { return Str(std::ceil(v * 1e4) / 1e4, 8, 4); };
        paar("$EXTMIN", unten(xmin_), unten(ymin_));
        paar("$EXTMAX", oben(xmax_), oben(ymax_));
    } else {
        paar("$EXTMIN", "0.000", "0.0");
        paar("$EXTMAX", seiteX, seiteY);
    }
    paar("$LIMMIN", "0.000", "0.0");
    paar("$LIMMAX", seiteX, seiteY);
    aus_.insert(kopfstelle_, kopf);
}

} // namespace umbrix
