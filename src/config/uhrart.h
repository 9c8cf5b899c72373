// The dial kinds and the letters that stand for them in the settings file and in the record.
#pragma once

#include "config/konfig.h"

#include <optional>
#include <string>

namespace umbrix {

/// The dial kinds, in the order of the kind list. The umbrella dial is a planar face (`Uhrtyp` of
/// the horizontal, vertical or inclining dial) with `Schirmuhr` set.
enum class Uhrart : unsigned char {
    Horizontal,
    Vertikal,
    Inklinierend,
    Schirm,
    Quadrant,
    Azimut,
    Zylinder,
    Hoehenuhr,
    Ring,
    Biazimut,
    Hollander,
    Sawyer,
    Peaucellier,
    Bifilar,
};
inline constexpr int kUhrarten = 14;

/// Every letter `Uhrtyp` may hold ('b' is a second letter of the cylinder dials).
inline constexpr const char* kUhrtypBuchstaben = "hviqazkbrcmwpf";

/// The kind of a letter; nothing for a letter of no kind.
std::optional<Uhrart> UhrartVonBuchstabe(char buchstabe);

/// The kind of the record: the umbrella dial when `Schirmuhr` is set on a planar letter.
std::optional<Uhrart> UhrartVon(const Konfig& k);

/// The letter of a kind; the umbrella dial has the letter of the horizontal dial.
char Buchstabe(Uhrart art);

/// Makes `art` the kind of the record: its letter and the umbrella flag. The umbrella dial keeps a
/// planar face and turns any other letter into the horizontal one.
void UhrartSetzen(Konfig& k, Uhrart art);

/// Whether `art` is the horizontal, vertical or inclining dial (not the umbrella dial).
constexpr bool Planar(Uhrart art) {
    return art == Uhrart::Horizontal || art == Uhrart::Vertikal || art == Uhrart::Inklinierend;
}

/// First row of the kind's pen legends in the colour table for the letter `buchstabe`; -1 for a kind
/// without rows of its own.
int FarbLegendenStartVon(char buchstabe);

/// Reads the kind line of the settings file into the record: "s" and a letter is an umbrella dial;
/// otherwise the letter, with the sub-kind digit of the quadrant, cylinder and mean-time dials ("c1"
/// is the mean-time dial as older files write it).
void UhrzeileLesen(Konfig& k, const std::string& zeile);

/// The kind line of the settings file for the record; a letter the reader would not take back
/// (a line end, "s") is written as the vertical dial's.
std::string Uhrzeile(const Konfig& k);

} // namespace umbrix
