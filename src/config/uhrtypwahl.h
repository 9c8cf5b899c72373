// The choice of the dial kind: what each entry of the kind list sets in the record.
#pragma once

#include "config/konfig.h"

namespace umbrix {

/// Entries of the kind list, in its order.
inline constexpr int kUhrtypEintraege = 15;
/// The last entry, the ham construction aid, which is no dial kind of its own.
inline constexpr int kSchinkenEintrag = 14;

/// Whether entry `eintrag` is offered only in expert mode.
bool NurImExpertenmodus(int eintrag);

/// Sets the kind of entry `eintrag` (0..13) in `k` and returns the help topic of the kind: the
/// vertical dial takes inclination 90; the umbrella dial keeps a planar kind and turns any other
/// into a horizontal one; outside expert mode the expert kinds fall back to the horizontal dial, a
/// quadrant to the plain quadrant and a cylinder to the shepherd's dial. The colour legend follows
/// the kind (the umbrella dials have legends of their own). Entries outside 0..13 leave the kind alone and
/// return 0.
int UhrtypWaehlen(Konfig& k, int eintrag);

/// The entry of the kind list that shows the kind of `k`.
int EintragVon(const Konfig& k);

/// The help topic of the kind of `k`, as the kind list gives it.
int HilfethemaVon(const Konfig& k);

/// Gnomon height of a Habermel altitude dial of sub-kind `unterart` (1 or 2) from its diameter `d`
/// (mm) at latitude `breite` with the obliquity `schiefe` (degrees): the largest date circle (1) or
/// the summer noon shadow's circle (2) gets the diameter d - 15. The noon altitudes are held between
/// 1 and 89 degrees (the winter one at least 0.1), so every latitude gives a finite length.
double HabermelZeigerAusDurchmesser(double d, int unterart, double breite, double schiefe);

/// The diameter of the dial with the gnomon height `zeiger`: the inverse of
/// HabermelZeigerAusDurchmesser.
double HabermelDurchmesserAusZeiger(double zeiger, int unterart, double breite, double schiefe);

/// The gnomon heights (rounded outwards to 0.1 mm) of the diameters 30 and 200 mm: the range the
/// parameter page accepts, so that it and the kind dialog agree on every diameter.
struct Zeigerbereich {
    double min = 0;
    double max = 0;
};
Zeigerbereich HabermelZeigerbereich(int unterart, double breite, double schiefe);

} // namespace umbrix
