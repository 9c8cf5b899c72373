// Rows of the text table used by the planar dials.
#pragma once

namespace umbrix::planartext {

inline constexpr int kWahreOrtszeit = 16;     ///< " Wahre Ortszeit"
inline constexpr int kWozZonenmeridian = 17;  ///< " WOZ am Zonenmeridian"
inline constexpr int kTemporalstunden = 18;   ///< " Temporalstunden"
inline constexpr int kGrad = 105;             ///< " Grad"
inline constexpr int kMittlereOrtszeit = 123; ///< "Mittlere Ortszeit"
inline constexpr int kZonenzeit = 124;        ///< "Standard (Zonen)- Zeit"
inline constexpr int kGeogrBreite = 131;      ///< "Geogr. Breite = "
inline constexpr int kGeogrLaenge = 132;      ///< ", Geogr. Länge = "
inline constexpr int kTitelHorizontal = 63;   ///< "horizontale SONNENUHR"
inline constexpr int kTitelVertikal = 64;     ///< "vertikale SONNENUHR"
inline constexpr int kTitelInklinierend = 65; ///< "inklinierende SONNENUHR"
inline constexpr int kTitelSchirmHorizontal = 66;
inline constexpr int kTitelSchirmVertikal = 67;
inline constexpr int kTitelSchirmPult = 68;       ///< "SCHIRMUHR,pultförmig"
inline constexpr int kTitelRadius = 69;           ///< " ; Radius r = "
inline constexpr int kSuedabweichung = 70;        ///< "Südabweichung = "
inline constexpr int kNeigung = 71;               ///< "Neigung ="
inline constexpr int kRadius = 72;                ///< "; Radius r = "
inline constexpr int kGeradeStundenlinien = 73;   ///< "Gerade Stundenlinien für "
inline constexpr int kAchterschleifenFuer = 74;   ///< "Achterschleifen für"
inline constexpr int kGnomonHoehe = 75;           ///< "Gnomon Höhe:"
inline constexpr int kSuedwarnung = 76;           ///< the warning about southern temporal hours
inline constexpr int kNichtMoeglich = 77;         ///< "sind nicht möglich (zu hohe geogr. Breite)!"
inline constexpr int kItalBabylon = 78;           ///< "Italische und Babylonische Stunden"
inline constexpr int kDeklinationUnbestimmt = 79; ///< "Deklination nicht bestimmbar!"

} // namespace umbrix::planartext
