// Joins the segments a tracer hands over one by one into polylines: a segment that starts where the
// last one ended continues the run, any other starts a new one.
#pragma once

#include "plot/zeichenflaeche.h"

#include <cstddef>
#include <vector>

namespace umbrix {

/// A run of joined segments for `flaeche`; `Quelle` is the tracer's point type, which a mapping turns
/// into surface points.
template <class Quelle>
class Streckenzug {
public:
    Streckenzug(Zeichenflaeche& flaeche, std::size_t platz) : flaeche_(flaeche) { lauf_.reserve(platz); }

    /// Adds the segment a–b, each point mapped by `abb`.
    template <class Abbildung>
    void Strecke(Quelle a, Quelle b, const Abbildung& abb) {
        if (lauf_.empty() || !(ende_ == a)) {
            Abschliessen();
            lauf_.push_back(abb(a));
        }
        lauf_.push_back(abb(b));
        ende_ = b;
    }

    /// Draws the pending run.
    void Abschliessen() {
        if (lauf_.size() >= 2) {
            flaeche_.Polylinie(lauf_);
        }
        lauf_.clear();
    }

private:
    Zeichenflaeche& flaeche_;
    std::vector<Punkt> lauf_;
    Quelle ende_{};
};

} // namespace umbrix
