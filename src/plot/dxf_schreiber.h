// The ASCII DXF drawing that the HP-GL converter writes: head with line types, layers and text
// styles, then one entity per drawing action, collected in memory as the file's bytes: every line
// ended by CR LF, labels in code page 1252.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace umbrix {

/// Bytes 0x80..0xFF of code page 850 (the OEM set of HP-GL labels) as code page 1252; characters
/// that 1252 lacks become a similar one ("+", "|", "-", "#" for box drawing and blocks) or "?".
std::string OemNachAnsi(std::string_view oem);

/// Pen, line type and width texts of the entities being written.
struct DxfStift {
    const std::string& stift; ///< pen number as text: layer "L_" + pen, colour = pen
    const std::string& linientyp;
    const std::string& breite;
};

class DxfSchreiber {
public:
    /// HEADER, TABLES (line types, layers, text styles), an empty BLOCKS section and the start of
    /// ENTITIES. The header's extents are only known when the drawing is complete: `Ende` adds them.
    void Kopf();

    /// POLYLINE head of a pen-down run (`rechteck` false) or of a rectangle.
    void Polylinie(const DxfStift& s, bool rechteck);
    void Vertex(const DxfStift& s, std::string_view x, std::string_view y);
    void Seqend(const std::string& stift);
    void Kreis(const std::string& stift, std::string_view x, std::string_view y, std::string_view radius);

    struct Bogen {
        std::string_view x, y, radius, anfang, ende;
    };
    void Kreisbogen(const std::string& stift, const Bogen& b);

    struct Text {
        std::string_view x, y, hoehe, breitenfaktor, text, drehung, neigung, stil;
    };
    void Beschriftung(const std::string& stift, const Text& t);

    /// Closes ENTITIES and the file and writes the extents of everything drawn into the header;
    /// the limits are the plotter page (411 x 287.5 mm), which an empty drawing also takes as its
    /// extents.
    void Ende();

    void Reservieren(std::size_t bytes) { aus_.reserve(bytes); }

    /// Everything written so far.
    const std::string& Bytes() const { return aus_; }

private:
    void Zeile(std::string_view z) {
        aus_ += z;
        aus_ += "\r\n";
    }
    void Textzeile(std::string_view text);
    void Ebene(const std::string& stift);
    void Umfassen(double x, double y);
    void Umfassen(std::string_view x, std::string_view y);
    void TextUmfassen(const Text& t);

    std::string aus_;
    std::size_t kopfstelle_ = 0; ///< where the extents and limits go into the header
    // The box around every entity written so far, in drawing millimetres.
    double xmin_ = std::numeric_limits<double>::infinity();
    double ymin_ = std::numeric_limits<double>::infinity();
    double xmax_ = -std::numeric_limits<double>::infinity();
    double ymax_ = -std::numeric_limits<double>::infinity();
    // The lines of a VERTEX before its x value, for the pen and line type they were made for.
    std::string vertexStift_;
    std::string vertexLinientyp_;
    std::string vertexKopf_;
};

} // namespace umbrix
