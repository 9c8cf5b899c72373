// The gazetteer: places of the world by name with their coordinates and time zones, read from the
// text that tools/orte writes (its format is described there), and searched as the user types.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace umbrix {

/// One change of a time zone's clocks in a year.
struct Umstellung {
    enum class Art { Tag, Letzter, AmOderNach, AmOderVor };
    int monat = 1;
    Art art = Art::Tag;
    int wochentag = 0; ///< 0 Sunday .. 6 Saturday (not for Art::Tag)
    int tag = 1;       ///< day of the month (not for Art::Letzter)
    int minuten = 0;   ///< time of day of the change, minutes
    char bezug = 'w';  ///< the clock that time is read on: 'w' the one in force, 's' standard, 'u' UTC
};

/// A time zone with its standard offset and its present summer-time rule (none when `sommer` is 0).
struct Zeitzone {
    std::string name;      ///< IANA name, e.g. "Europe/Vienna"
    int normalMinuten = 0; ///< standard time minus UTC, minutes (east positive)
    int sommerMinuten = 0; ///< added in summer
    Umstellung beginn;
    Umstellung ende;
};

/// Meridian of the zone's standard time in degrees, west positive as `Zonenmeridian`.
double Zonenmeridian(const Zeitzone& z);

/// Day of month and time (hours of the zone's standard time) of a change of the clocks in `jahr`.
struct Umstellungszeit {
    int monat;
    int tag;
    double stunden;
};
/// When the clocks change in `jahr`: the beginning of summer time (`beginn` true) or its end.
Umstellungszeit UmstellungIm(const Zeitzone& z, int jahr, bool beginn);

struct Ort {
    std::string name;
    std::vector<std::string> andereNamen;
    std::string land; ///< ISO 3166 code, e.g. "AT"
    std::int64_t einwohner = 0;
    double breite = 0; ///< north positive
    double laenge = 0; ///< west positive, as `Laenge`
    int zone = 0;      ///< index into Ortsverzeichnis::Zonen()
};

/// The answer to a place given by name: the place when exactly one fits; else the candidates (none
/// when nothing fits, several when the name is ambiguous), largest first.
struct Ortswahl {
    const Ort* ort = nullptr;
    std::vector<const Ort*> kandidaten;
};

class Ortsverzeichnis {
public:
    /// Reads the gazetteer text; nothing, with the line and the reason in `fehler`, when it is faulty.
    static std::optional<Ortsverzeichnis> Lesen(std::string_view text, std::string* fehler = nullptr);

    const std::vector<Ort>& Orte() const { return orte_; }
    const std::vector<Zeitzone>& Zonen() const { return zonen_; }
    const Zeitzone& ZoneVon(const Ort& o) const { return zonen_[static_cast<std::size_t>(o.zone)]; }

    /// Type-ahead: the places one of whose names begins with `anfrage` (case, accents and "ae" for "ä"
    /// not counted), the exact names first, then by population; at most `hoechstens`. "NAME, CC"
    /// restricts the search to the country CC.
    std::vector<const Ort*> Suchen(std::string_view anfrage, std::size_t hoechstens) const;

    /// The place meant by `anfrage` ("NAME" or "NAME, CC"): the one place whose name is exactly that;
    /// when none is, the one place with exactly that alternate name; when none has, the one place one
    /// of whose names begins with it.
    Ortswahl Bestimmen(std::string_view anfrage) const;

private:
    /// Which names fit: exactly the main name, exactly any name, or any name that begins alike.
    enum class Auswahl { Hauptname, Name, Anfang };
    std::vector<const Ort*> Treffer(std::string_view anfrage, Auswahl auswahl, std::size_t hoechstens) const;
    /// A found key: (not the whole name, minus population, place); sorted, exact names and large
    /// places come first.
    using Fund = std::tuple<bool, std::int64_t, std::uint32_t>;
    /// The different places among the first `bis` of `gefunden`, at most `hoechstens`.
    std::vector<const Ort*> Verschieden(const std::vector<Fund>& gefunden, std::size_t bis,
                                        std::size_t hoechstens) const;

    std::vector<Ort> orte_;
    std::vector<Zeitzone> zonen_;
    /// Search keys (folded names) with the index of their place, marked for alternate names; sorted.
    std::vector<std::pair<std::string, std::uint32_t>> schluessel_;
};

/// `text` as the search compares it: lower case, accents and other marks of Latin letters removed
/// ("ß" as "ss"); with `umlautE` "ä", "ö" and "ü" become "ae", "oe" and "ue".
std::string Suchform(std::string_view text, bool umlautE = false);

} // namespace umbrix
