// Inside the HP-GL to DXF converter: the small pen-plotter state of one conversion, the reader of
// the command stream (hpgl_dxf.cpp) and the commands (hpgl_dxf_befehle.cpp).
#pragma once

#include "lang/rueckfragen.h"
#include "plot/dxf_schreiber.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace umbrix::hpgl_dxf {

/// Limits of the information list of one conversion, so that a file of nothing but malformed
/// numbers cannot fill the memory with messages.
inline constexpr std::size_t kMeldungenHoechstens = 1000;
inline constexpr std::size_t kMeldungslaenge = 200;
inline constexpr std::size_t kMeldungsauszug = 60;
/// The note on a pen width command, which only HP-GL 2 knows: a note, not a problem.
inline constexpr std::string_view kStiftbreitenHinweis = "Command PW (=Penwidth) only supported by HPGL2.";

/// A coordinate or length as the text that is written, with its value. A text that is no number
/// (the empty current point before the first IN, for instance) has the value 0 and `zahl` false.
struct Koordinate {
    std::string text;
    double wert = 0;
    bool zahl = false;

    void Setzen(std::string t);
    /// Text and value together, where the value is known to be the text's.
    void Setzen(std::string t, double w) {
        text = std::move(t);
        wert = w;
        zahl = true;
    }
};

struct Punkt {
    Koordinate x;
    Koordinate y;
};

/// Whether `text` is a decimal number: a sign, digits with at most one point, at least one digit.
bool IstZahl(std::string_view text);

/// The value of a number text (leading blanks allowed); false when it is none or out of range.
bool Zahlwert(std::string_view text, double& wert);

class Wandler {
public:
    Wandler(int stiftbreite, double teiler, Rueckfragen& rueckfragen, std::vector<std::string>& infoliste);

    /// Reads the whole stream and writes the drawing; false when the input holds no command (then
    /// nothing is written).
    bool Umwandeln(std::string_view hpgl);

    /// Whether a drawing or drawing-state command was seen.
    bool Gezeichnet() const { return gezeichnet_; }

    /// The DXF file's bytes.
    const std::string& Bytes() const { return dxf_.Bytes(); }

private:
    // Commands (hpgl_dxf_befehle.cpp).
    void Ausfuehren(int paarlimit);
    void Zug(int& paarlimit);
    void Hochfahren(int& paarlimit);
    void Rechteck(bool relativ);
    void Kreis();
    void Kreisbogen(bool relativ);
    void Zeichengroesse();
    void Schriftrichtung();
    void Schriftneigung();
    void Linientyp();
    void Stiftbreite();
    void Fenster();
    void Beschriften();
    void PolylinieBeenden();

    // Numbers of the parameter text.
    bool Lesen(std::string& text);
    bool LesenSkaliert(Koordinate& k);
    bool Nehmen(std::string& text);
    bool Nehmen(std::string_view& text);
    void Abstreifen();
    bool PaarLesen(Punkt& n);
    Koordinate Summe(const Koordinate& c, const Koordinate& n, char achse);

    // Window and clipping.
    int Code(const Punkt& p);
    void Klippschritt(Punkt& a, Punkt& b);
    bool FensterAktiv() const { return xmin_ != xmax_; }

    bool RestLeer() const { return pos_ >= param_.size(); }
    std::string_view Rest() const { return std::string_view(param_).substr(std::min(pos_, param_.size())); }
    /// The start of the text not yet read, for messages.
    std::string Auszug() const { return std::string(Rest().substr(0, kMeldungsauszug)); }
    /// Adds a line to the information list: long lines are cut, and after kMeldungenHoechstens
    /// lines one closing line says that more were left out.
    void Melden(std::string zeile);
    /// Str(x, w, d) of a value that becomes a group value; a value that is not finite is reported
    /// and written as 0.
    std::string Feld(double x, int w, int d);
    bool Skalieren(std::string_view roh, Koordinate& k);
    DxfStift Stift() const { return {stift_, linientyp_, breite_}; }

    // Setting.
    double teiler_;
    long teilerFaktor_ = 0; ///< 10000 / divisor when that is a whole number, else 0
    Rueckfragen& rueckfragen_;
    std::vector<std::string>& info_;
    DxfSchreiber dxf_;

    // The command being read.
    std::string befehl_;
    std::string param_;
    std::size_t pos_ = 0; ///< start of the text not yet read
    bool fehler_ = false; ///< a number of this command was malformed; the rest is skipped

    // Plotter state.
    Punkt c_;
    bool absolut_ = true;
    bool stiftUnten_ = false;
    bool offen_ = false;
    bool gezeichnet_ = false;
    std::string stift_ = "0";
    std::string linientyp_ = "CONTINUOUS";
    std::string breite_;
    std::string textHoehe_;
    std::string breitenfaktor_ = "0.7";
    std::string drehung_ = "0.0";
    std::string neigung_ = "0.0";
    bool zweitschrift_ = false;
    std::string xminText_ = "0", yminText_ = "0", xmaxText_ = "0", ymaxText_ = "0";
    double xmin_ = 0, ymin_ = 0, xmax_ = 0, ymax_ = 0;
};

} // namespace umbrix::hpgl_dxf
