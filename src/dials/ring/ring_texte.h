// Texts of the ring dial and its correction chart in both languages.
#pragma once

#include <string_view>

namespace umbrix::ringtext {

enum class Text {
    Titel,
    Durchmesser,
    HalberUmfang,
    Breite,
    Ringbreite,
    LochBei,
    Grad,
    Offset,
    StundenZeigen,
    Ortszeit,
    Temporal,
    Italisch,
    Babylonisch,
    ZuGross,
    TemporalBereich,
    BabItalBreite,
    Monatsskala1,
    Monatsskala2,
    Sommer,
    Winter,
    Skalenlaenge,
    Gesamtlaenge,
    Ueberschneidung,
    TemporalHoch,
    ItalischeStunden,
    BabylonischeStunden,
    KorrTitel1,
    KorrTitel2,
    KorrTitel3,
    KorrAchseY,
    KorrAchseX,
    KorrHoehe,
    KorrTiefster,
    PlotZuGross,
    DruckZuLang,
    Umschalter,
};

/// The text in language `sprache` (1 German, 2 English).
std::string_view Wort(Text t, int sprache);

} // namespace umbrix::ringtext
