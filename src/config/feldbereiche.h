// The range of every number field as the parameter dialog's pages accept it, by dial kind, with the
// corrections a page makes when it takes a value. The pages and `umbrix-cli --set` read this table,
// so that the command line refuses what the dialog refuses.
#pragma once

#include "config/konfig.h"
#include "config/uhrart.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace umbrix {

/// What a page does with a value it took.
enum class Korrektur {
    Keine,
    Wand,                 ///< a declination of +-180 becomes 179.99999999
    Aequator005,          ///< a latitude nearer the equator than 0.005 becomes +-0.0049 (0 counts as north)
    Aequator0049,         ///< likewise from 0.0049
    Halbkreis,            ///< a negative value gets 180 added (an axis given from the other side)
    BetragEinHundertstel, ///< a magnitude below 0.01 becomes +-0.01, told to the user
};

struct Bereich {
    double min = 0;
    double max = 0;
};

/// A set of dial kinds.
using Artenmenge = std::uint32_t;
constexpr Artenmenge Arten(std::initializer_list<Uhrart> arten) {
    Artenmenge m = 0;
    for (Uhrart a : arten) {
        m |= Artenmenge{1} << static_cast<unsigned>(a);
    }
    return m;
}

struct Feldbereich {
    std::string_view feld; ///< the field's name as `KonfigFelder` knows it
    Artenmenge arten;      ///< the kinds whose page holds the field
    double min;            ///< range when the user leaves the field
    double max;
    double seiteMin; ///< range when the page is checked as a whole (values that came from a file)
    double seiteMax;
    bool ganz = false; ///< whole numbers
    Korrektur korrektur = Korrektur::Keine;
    /// Whether the page shows the field for the record's sub-kind; nothing: always.
    bool (*gilt)(const Konfig& k) = nullptr;
    /// A range that follows other fields (replaces min..max and the page range); nothing: fixed.
    Bereich (*bereich)(const Konfig& k) = nullptr;

    Bereich Verlassen(const Konfig& k) const { return bereich ? bereich(k) : Bereich{min, max}; }
    Bereich Seite(const Konfig& k) const { return bereich ? bereich(k) : Bereich{seiteMin, seiteMax}; }
};

/// The whole table.
std::span<const Feldbereich> Feldbereiche();

/// The range of field `feld` on the page of kind `art`; nothing when that page has no such field.
const Feldbereich* FeldbereichFuer(std::string_view feld, Uhrart art);

/// The value after the page's correction `korrektur`; `gemeldet` tells whether the user is told.
double Korrigiert(Korrektur korrektur, double wert, bool* gemeldet = nullptr);

/// The text a page would take for `wert` of field `feld` before it is set: a negative cone axis is the
/// axis from the other side (180 added); nothing where no page corrects the value first.
std::optional<std::string> VorSetzenKorrigiert(std::string_view feld, std::string_view wert);

/// Checks the fields `felder` (names as given to --set) of the record against the page of its kind,
/// corrects them as the page would and, for the Habermel dials, derives the gnomon from the diameter or
/// the diameter from the gnomon when only one of them is given. Returns why a value is refused, or
/// nothing; `hinweise` receives what a page would have told the user about a correction.
std::optional<std::string> FeldbereichePruefen(Konfig& k, std::span<const std::string> felder,
                                               std::string* hinweise = nullptr);

} // namespace umbrix
