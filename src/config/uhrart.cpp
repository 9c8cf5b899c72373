/*
 * Maps dial kinds to the one-letter codes of the settings record and back, and reads and writes
 * the record's kind line. Every lookup goes through one letter table. The umbrella dial has no row
 * of its own: it exists only as a planar letter plus the Schirmuhr flag, which UhrartVon,
 * Buchstabe and UhrartSetzen translate in both directions.
 */
#include "config/uhrart.h"

#include <algorithm>

namespace umbrix {

namespace {

struct Buchstabenzeile {
    char buchstabe;
    Uhrart art;
    // -1 where the kind has no legend rows of its own; several letters share a start, as 'z' and
    // 'k' do at 36.
    int legendenstart;
};

// The settings file's letters; the first row of a kind gives its letter.
constexpr Buchstabenzeile kBuchstaben[] = {
    {'h', Uhrart::Horizontal, 0},   {'v', Uhrart::Vertikal, 0},   {'i', Uhrart::Inklinierend, 0},
    {'q', Uhrart::Quadrant, 12},    {'a', Uhrart::Azimut, 24},    {'z', Uhrart::Zylinder, 36},
    {'k', Uhrart::Hoehenuhr, 36},   {'b', Uhrart::Zylinder, -1},  {'r', Uhrart::Ring, 48},
    {'c', Uhrart::Biazimut, 60},    {'m', Uhrart::Hollander, 74}, {'w', Uhrart::Sawyer, 84},
    {'p', Uhrart::Peaucellier, 84}, {'f', Uhrart::Bifilar, -1},
};

// Linear search over the table; a letter in no row gives nullptr, which the callers turn into
// nothing or -1.
const Buchstabenzeile* Zeile(char buchstabe) {
    for (const Buchstabenzeile& z : kBuchstaben) {
        if (z.buchstabe == buchstabe) {
            return &z;
        }
    }
    return nullptr;
}

} // namespace

std::optional<Uhrart> UhrartVonBuchstabe(char buchstabe) {
    const Buchstabenzeile* z = Zeile(buchstabe);
    return z ? std::optional<Uhrart>(z->art) : std::nullopt;
}

std::optional<Uhrart> UhrartVon(const Konfig& k) {
    const std::optional<Uhrart> art = UhrartVonBuchstabe(k.Uhrtyp);
    // A Schirmuhr flag on a non-planar letter is ignored, and that letter's own kind comes back.
    if (art && k.Schirmuhr && Planar(*art)) {
        return Uhrart::Schirm;
    }
    return art;
}

char Buchstabe(Uhrart art) {
    if (art == Uhrart::Schirm) {
        art = Uhrart::Horizontal;
    }
    for (const Buchstabenzeile& z : kBuchstaben) {
        if (z.art == art) {
            return z.buchstabe;
        }
    }
    return kBuchstaben[0].buchstabe;
}

void UhrartSetzen(Konfig& k, Uhrart art) {
    if (art == Uhrart::Schirm) {
        const std::optional<Uhrart> flaeche = UhrartVonBuchstabe(k.Uhrtyp);
        // A planar letter stays, so a vertical face becomes a vertical umbrella dial; any other
        // letter, or an unknown one, becomes 'h'.
        if (!flaeche || !Planar(*flaeche)) {
            k.Uhrtyp = Buchstabe(Uhrart::Horizontal);
        }
        k.Schirmuhr = true;
        return;
    }
    k.Uhrtyp = Buchstabe(art);
    k.Schirmuhr = false;
}

int FarbLegendenStartVon(char buchstabe) {
    const Buchstabenzeile* z = Zeile(buchstabe);
    return z ? z->legendenstart : -1;
}

namespace {

// Any byte comes back as the dial kind except a line end and "s", which the reader takes for the
// umbrella flag.
char Geschrieben(char c) {
    return c == '\r' || c == '\n' || c == 's' ? 'v' : c;
}

// Clamps to 0..max, so Ziffer(12) gives '9' and Ziffer(-3) gives '0'.
char Ziffer(int n, int max = 9) {
    return static_cast<char>('0' + std::clamp(n, 0, max));
}

} // namespace

void UhrzeileLesen(Konfig& k, const std::string& z) {
    if (z.empty()) {
        return;
    }
    if (z[0] == 's') {
        k.Schirmuhr = true;
        // A lone 's' keeps the previous letter; no sub-kind field is read from an umbrella line.
        if (z.size() > 1) {
            k.Uhrtyp = z[1];
        }
        return;
    }
    k.Schirmuhr = false;
    k.Uhrtyp = z[0];
    const char zweites = z.size() > 1 ? z[1] : '\0';
    // A missing or non-digit second character counts as 0, so a bare "q" resets Quadrantart to 0.
    const int ziffer = (zweites >= '0' && zweites <= '9') ? zweites - '0' : 0;
    switch (z[0]) {
    case 'f':
        k.BifilarArt = 0;
        break;
    case 'c':
        // The older mean-time form: only the letter becomes 'm', and HollanderArt keeps its value.
        if (zweites == '1') {
            k.Uhrtyp = 'm';
        }
        break;
    case 'm':
        k.HollanderArt = ziffer;
        break;
    case 'z':
        k.Zylinderart = ziffer;
        break;
    case 'q':
        k.Quadrantart = ziffer;
        break;
    default:
        break;
    }
}

std::string Uhrzeile(const Konfig& k) {
    std::string s;
    if (k.Schirmuhr) {
        s = "s";
        s += Geschrieben(k.Uhrtyp);
        return s;
    }
    s += Geschrieben(k.Uhrtyp);
    switch (s[0]) {
    case 'q':
        return s + Ziffer(k.Quadrantart);
    case 'c':
        // Always "c0", so the reader never takes a biazimuth line for the older "c1" mean-time
        // form.
        return "c0";
    case 'm':
        return s + Ziffer(k.HollanderArt, 8);
    case 'z':
        return s + Ziffer(k.Zylinderart);
    default:
        return s;
    }
}

} // namespace umbrix
