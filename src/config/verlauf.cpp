/*
 * Keeps an undo history of the dial inputs as a deque of whole records, with a position marking
 * the current one. Comparing and restoring both go through the window-state copy, so zoom,
 * language or pen colours never make two states differ and are never changed by undo or redo.
 * Merken appends a state and cuts off the redo states, and Zurueck records a pending change before
 * stepping back.
 */
#include "config/verlauf.h"

#include "config/konfig_felder.h"

#include <algorithm>
#include <type_traits>
#include <variant>

namespace umbrix {

namespace {

// The fields of the windows and of the program rather than of the dial: an undo step leaves them.
void FensterstandUebernehmen(Konfig& ziel, const Konfig& quelle) {
    ziel.Sprache = quelle.Sprache;
    ziel.FussX = quelle.FussX;
    ziel.FussY = quelle.FussY;
    ziel.TextX = quelle.TextX;
    ziel.TextY = quelle.TextY;
    ziel.FussGesetzt = quelle.FussGesetzt;
    ziel.TextGesetzt = quelle.TextGesetzt;
    ziel.Bildbreite = quelle.Bildbreite;
    ziel.Bildhoehe = quelle.Bildhoehe;
    ziel.Zoom = quelle.Zoom;
    ziel.FormatA3 = quelle.FormatA3;
    ziel.HpglAusgabe = quelle.HpglAusgabe;
    ziel.Gitter = quelle.Gitter;
    ziel.TabelleAusgeben = quelle.TabelleAusgeben;
    ziel.Linienbreite = quelle.Linienbreite;
    ziel.Stiftbreite = quelle.Stiftbreite;
    ziel.HpglDateiname = quelle.HpglDateiname;
    ziel.Stiftfarben = quelle.Stiftfarben;
    ziel.Expertenmodus = quelle.Expertenmodus;
    ziel.KartenOverlay = quelle.KartenOverlay;
    ziel.Grenzen = quelle.Grenzen;
    ziel.Kuestenlinien = quelle.Kuestenlinien;
    ziel.KleinesFenster = quelle.KleinesFenster;
    ziel.FarbLegendenStart = quelle.FarbLegendenStart;
    ziel.Korrekturanzeige = quelle.Korrekturanzeige;
    ziel.PunkteVerbinden = quelle.PunkteVerbinden;
    ziel.Datumslinien = quelle.Datumslinien;
    ziel.DatumslinienAnzahl = quelle.DatumslinienAnzahl;
    ziel.HamPunkte = quelle.HamPunkte;
    ziel.HamPunktAnzahl = quelle.HamPunktAnzahl;
    ziel.HamPunkteZeigen = quelle.HamPunkteZeigen;
}

bool FeldGleich(const Konfig& a, const Konfig& b, const FeldZeiger& zeiger) {
    return std::visit(
        [&](const auto& z) {
            // DoubleMitSetzer carries its member pointer in feld; every other alternative is the
            // member pointer itself.
            if constexpr (std::is_same_v<std::decay_t<decltype(z)>, DoubleMitSetzer>) {
                return a.*(z.feld) == b.*(z.feld);
            } else {
                return a.*z == b.*z;
            }
        },
        zeiger);
}

} // namespace

bool GleicheEingaben(const Konfig& a, const Konfig& b) {
    // Compared with the window state of `a` on both sides.
    Konfig c = b;
    // Overwriting b's window fields with a's makes them equal, so only the dial inputs decide the
    // result.
    FensterstandUebernehmen(c, a);
    const auto felder = KonfigFelder();
    return std::all_of(felder.begin(), felder.end(),
                       [&](const KonfigFeld& f) { return FeldGleich(a, c, f.zeiger); }) &&
           a.EigeneDatumslinien == c.EigeneDatumslinien && a.BifiP1 == c.BifiP1 && a.BifiP2 == c.BifiP2 &&
           a.BifiP3 == c.BifiP3 && a.BifiP4 == c.BifiP4 && a.Deklinationstabelle == c.Deklinationstabelle;
}

Konfig EingabenVon(const Konfig& stand, const Konfig& aktuell) {
    Konfig k = stand;
    FensterstandUebernehmen(k, aktuell);
    return k;
}

// Depths 0 and 1 both become 2.
Verlauf::Verlauf(std::size_t tiefe) : tiefe_(std::max<std::size_t>(tiefe, 2)) {}

void Verlauf::Neu(const Konfig& k) {
    staende_.assign(1, k);
    position_ = 0;
}

bool Verlauf::Merken(const Konfig& k) {
    // An unchanged state records nothing and keeps the redo states; an empty history records k
    // without any comparison.
    if (!staende_.empty() && GleicheEingaben(staende_[position_], k)) {
        return false;
    }
    if (!staende_.empty()) {
        // Drops the undone states after the current one before appending the new state.
        staende_.erase(staende_.begin() + static_cast<std::ptrdiff_t>(position_) + 1, staende_.end());
    }
    staende_.push_back(k);
    // Trimming the front keeps position_ on the newest state: with depth 3, [A,B,C] at 2 plus D
    // gives [A,B,C,D], then [B,C,D] at 2.
    while (staende_.size() > tiefe_) {
        staende_.pop_front();
    }
    position_ = staende_.size() - 1;
    return true;
}

bool Verlauf::KannZurueck(const Konfig& k) const {
    // Also true at the first state when k has changed, because Zurueck would record k first and
    // then step back to that state.
    return position_ > 0 || (!staende_.empty() && !GleicheEingaben(staende_[position_], k));
}

bool Verlauf::Zurueck(Konfig& k) {
    // A change not recorded yet is the step that is undone first.
    Merken(k);
    if (position_ == 0) {
        return false;
    }
    --position_;
    k = EingabenVon(staende_[position_], k);
    return true;
}

bool Verlauf::Vor(Konfig& k) {
    if (!KannVor()) {
        return false;
    }
    ++position_;
    k = EingabenVon(staende_[position_], k);
    return true;
}

} // namespace umbrix
