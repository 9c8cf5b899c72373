// The steps the user can take back: the record after each applied change of site, kind or parameters.
#pragma once

#include "config/konfig.h"

#include <cstddef>
#include <deque>

namespace umbrix {

/// Whether `a` and `b` describe the same dial at the same site: every field a dialog sets, not the
/// state of the windows (foot and text points, zoom, file names, language, pen colours).
bool GleicheEingaben(const Konfig& a, const Konfig& b);

/// `stand` with the window state of `aktuell`: what an undo step puts into the record.
Konfig EingabenVon(const Konfig& stand, const Konfig& aktuell);

/// The recorded states of the record, oldest first, and the place of the current one among them.
class Verlauf {
public:
    /// Keeps at most `tiefe` states (at least two): the oldest go first.
    explicit Verlauf(std::size_t tiefe = 100);

    /// Records `k` as the newest state when its inputs differ from the current state; the states that
    /// were undone are dropped then. True when it was recorded.
    bool Merken(const Konfig& k);
    /// Puts the state before the current one into `k`, first recording `k` when it was changed since.
    /// False (and `k` unchanged) when there is none.
    bool Zurueck(Konfig& k);
    /// Puts the state after the current one (one that was undone) into `k`. False when there is none.
    bool Vor(Konfig& k);
    /// Whether Zurueck has a state to go to for the record `k`.
    bool KannZurueck(const Konfig& k) const;
    bool KannVor() const { return position_ + 1 < staende_.size(); }
    /// Forgets every state and starts again from `k`.
    void Neu(const Konfig& k);

private:
    std::deque<Konfig> staende_;
    std::size_t position_ = 0;
    std::size_t tiefe_;
};

} // namespace umbrix
