// The sink that writes the traced lines of a planar dial as HP-GL commands.
#pragma once

#include "dials/planar/planar_verfolgung.h"
#include "plot/hpgl.h"

#include <array>
#include <string>

namespace umbrix {

/// Writes each run as ";PU x y;PD x y x y ...", a pen change as ";SP n", analemma marks as small
/// circles and the numbers of Babylonian and Italian hours as labels. Samples go on to an optional
/// listener (the coordinate table).
class HpglAusgabe : public Planarausgabe {
public:
    /// `markenradius`: radius of the analemma circles in plotter units.
    HpglAusgabe(HpglStrom& strom, double markenradius);
    ~HpglAusgabe() override;
    HpglAusgabe(const HpglAusgabe&) = delete;
    HpglAusgabe& operator=(const HpglAusgabe&) = delete;

    void StiftWaehlen(int stift) override;
    void Bewegen(Punkt p) override;
    void Ziehen(Punkt p) override;
    void Marke(Punkt p, bool monatsanfang) override;
    void Stundenzahl(Punkt p, int stunde, Stundenzaehlung art) override;
    void Abgetastet(const Projektionspunkt& p, bool anfang) override;

    /// Pen `nach` is written whenever a tracer asks for pen `von` (1..12); `nach` = `von` undoes it.
    void StiftUmlegen(int von, int nach);
    /// Receives every sample from now on; nullptr for none.
    void Zuhoerer(Planarausgabe* zuhoerer) { zuhoerer_ = zuhoerer; }
    /// Hands the collected commands to the stream; call before writing to the stream directly.
    void Abschliessen();

private:
    HpglStrom& strom_;
    double markenradius_;
    std::array<int, 13> stifte_{};
    Planarausgabe* zuhoerer_ = nullptr;
    std::string puffer_; ///< commands not yet in the stream: one write per few kilobytes
};

} // namespace umbrix
