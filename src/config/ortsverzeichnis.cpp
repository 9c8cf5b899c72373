/*
 * Reads the gazetteer text line by line into time zones and places, then builds a sorted list of
 * folded search keys for every main and alternate name. Queries are folded the same way. A binary
 * search finds the run of keys that begin with the query. The hits are ranked by exactness and
 * population and reduced to distinct places. Clock-change dates come from the rules, worked out
 * with Julian day numbers.
 */
#include "config/ortsverzeichnis.h"

#include "astro/zeitbasis.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <tuple>

namespace umbrix {

namespace {

// Base letter of U+00C0 .. U+017F ('*' for the two signs among them).
constexpr std::string_view kGrundbuchstaben =
    "aaaaaaaceeeeiiiidnooooo*ouuuuytsaaaaaaaceeeeiiiidnooooo*ouuuuyty"
    "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiiiiijjkkkllllllllllnnnnnnnnnoooooooorrrrrrsssssssstttttt"
    "uuuuuuuuuuuuwwyyyzzzzzzs";
// There is one entry per code point from U+00C0 up to U+017F, so `c - 0xC0` indexes it directly.
static_assert(kGrundbuchstaben.size() == 0x180 - 0xC0);

// The code point at `i` of UTF-8 text, and the bytes it takes; a faulty byte counts as itself.
std::pair<char32_t, std::size_t> Zeichen(std::string_view t, std::size_t i) {
    const auto b = static_cast<unsigned char>(t[i]);
    // The lead byte's high bits give the length: 110xxxxx means two bytes, 1110xxxx three,
    // 11110xxx four; a continuation byte or other lead counts as one byte.
    const std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
    if (n == 1 || i + n > t.size()) {
        return {b, 1};
    }
    // 0x7F >> n keeps the payload bits of the lead byte, e.g. "é" is C3 A9: n is 2, c = 0xC3 &
    // 0x1F = 3, then (3 << 6) | 0x29 = 0xE9.
    char32_t c = b & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        c = (c << 6) | (static_cast<unsigned char>(t[i + k]) & 0x3F);
    }
    return {c, n};
}

std::string_view Getrennt(std::string_view& rest, char trenner) {
    const auto p = rest.find(trenner);
    const std::string_view feld = rest.substr(0, p);
    // Without the separator the whole rest is the field and `rest` becomes empty, which ends the
    // callers' loops.
    rest = p == std::string_view::npos ? std::string_view{} : rest.substr(p + 1);
    return feld;
}

template <typename T>
bool ZahlLesen(std::string_view t, T& wert) {
    const auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), wert);
    // The whole text must be the number, so empty text, trailing characters or a value out of
    // range for T fail.
    return fehler == std::errc{} && ende == t.data() + t.size();
}

// "MONAT TAG ZEIT" of the gazetteer text.
bool UmstellungLesen(std::string_view t, Umstellung& u) {
    const std::string_view monat = Getrennt(t, ' ');
    std::string_view tag = Getrennt(t, ' ');
    const std::string_view zeit = t;
    // The time field needs at least one digit plus the letter naming its clock.
    if (!ZahlLesen(monat, u.monat) || u.monat < 1 || u.monat > 12 || zeit.size() < 2) {
        return false;
    }
    u.bezug = zeit.back();
    if (!ZahlLesen(zeit.substr(0, zeit.size() - 1), u.minuten) ||
        std::string_view("wsu").find(u.bezug) == std::string_view::npos) {
        return false;
    }
    // Day forms: "L0" is the last Sunday, "0>=8" the first Sunday on or after the 8th, "0<=25" the
    // last Sunday on or before the 25th, and a bare number is that day.
    if (tag.starts_with('L')) {
        u.art = Umstellung::Art::Letzter;
        return ZahlLesen(tag.substr(1), u.wochentag);
    }
    const auto vergleich = tag.find_first_of("<>");
    if (vergleich == std::string_view::npos) {
        u.art = Umstellung::Art::Tag;
        return ZahlLesen(tag, u.tag);
    }
    u.art = tag[vergleich] == '>' ? Umstellung::Art::AmOderNach : Umstellung::Art::AmOderVor;
    return tag.size() > vergleich + 2 && tag[vergleich + 1] == '=' &&
           ZahlLesen(tag.substr(0, vergleich), u.wochentag) && ZahlLesen(tag.substr(vergleich + 2), u.tag);
}

bool ZoneLesen(std::string_view zeile, Zeitzone& z) {
    z.name = Getrennt(zeile, '\t');
    if (!ZahlLesen(Getrennt(zeile, '\t'), z.normalMinuten)) {
        return false;
    }
    // A zone line with only a name and a standard offset has no summer time; sommerMinuten stays
    // 0, which ZonenText reads as no clock changes.
    if (zeile.empty()) {
        return true;
    }
    return ZahlLesen(Getrennt(zeile, '\t'), z.sommerMinuten) &&
           UmstellungLesen(Getrennt(zeile, '\t'), z.beginn) && UmstellungLesen(zeile, z.ende);
}

int Wochentag(int jahr, int monat, int tag) {
    // Julian day numbers of noon: JD 0 fell on a Monday.
    return static_cast<int>(std::fmod(JulianischerTag(tag, monat, jahr) + 1, 7.0));
}

int Monatslaenge(int jahr, int monat) {
    // December is fixed because the next month would be 13; the other months are the difference
    // between the Julian days of two first days.
    return monat == 12
               ? 31
               : static_cast<int>(JulianischerTag(1, monat + 1, jahr) - JulianischerTag(1, monat, jahr));
}

// Country restriction of a query "NAME, CC": the name and the upper-case code (empty without one).
std::pair<std::string_view, std::string> Landteil(std::string_view anfrage) {
    // The last comma splits, e.g. "Paris, fr " gives "Paris" and "FR"; the name part is not
    // trimmed here but after folding in Treffer.
    const auto komma = anfrage.rfind(',');
    if (komma == std::string_view::npos) {
        return {anfrage, {}};
    }
    std::string_view land = anfrage.substr(komma + 1);
    while (!land.empty() && land.front() == ' ') {
        land.remove_prefix(1);
    }
    while (!land.empty() && land.back() == ' ') {
        land.remove_suffix(1);
    }
    std::string code(land);
    // Only ASCII letters are upper-cased.
    std::transform(code.begin(), code.end(), code.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return {anfrage.substr(0, komma), code};
}

// Marks the search keys of alternate names (the index of the place in the lower bits).
constexpr std::uint32_t kAndererName = 1U << 31;

} // namespace

std::string Suchform(std::string_view text, bool umlautE) {
    std::string s;
    s.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto [c, n] = Zeichen(text, i);
        // ASCII is lower-cased; every code point outside U+00C0..U+017F is copied as its original
        // bytes.
        if (c < 0x80) {
            s += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        } else if (c >= 0xC0 && c < 0x180) {
            const char32_t k = c | 0x20; // lower case of U+00C0 .. U+00DE
            const bool latin1 = c < 0x100;
            // An umlaut becomes the table's base letter followed by 'e'; `k` catches the upper-
            // and lower-case form of each.
            if (umlautE && latin1 && (k == 0xE4 || k == 0xF6 || k == 0xFC)) {
                s += kGrundbuchstaben[c - 0xC0];
                s += 'e';
            } else if (c == 0xDF) {
                s += "ss";
            } else if (latin1 && k == 0xE6) {
                s += "ae";
            } else if (c == 0x152 || c == 0x153) {
                s += "oe";
            } else if (latin1 && k == 0xFE) {
                s += "th";
            } else {
                s += kGrundbuchstaben[c - 0xC0];
            }
        } else {
            s.append(text.substr(i, n));
        }
        i += n;
    }
    return s;
}

double Zonenmeridian(const Zeitzone& z) {
    // Offsets are east positive and 4 minutes of time make one degree, so negating gives west
    // positive, e.g. +60 minutes gives -15, that is 15° east.
    return -z.normalMinuten / 4.0;
}

Umstellungszeit UmstellungIm(const Zeitzone& z, int jahr, bool beginn) {
    const Umstellung& u = beginn ? z.beginn : z.ende;
    int tag = u.tag;
    const int laenge = Monatslaenge(jahr, u.monat);
    switch (u.art) {
    case Umstellung::Art::Tag:
        break;
    case Umstellung::Art::Letzter:
        // Steps back from the month's last day to the wanted weekday, e.g. last day the 31st, a
        // Tuesday (2), Sunday wanted: 31 - (2 - 0 + 7) % 7 = 29.
        tag = laenge - (Wochentag(jahr, u.monat, laenge) - u.wochentag + 7) % 7;
        break;
    case Umstellung::Art::AmOderNach:
        // Steps forward to the first wanted weekday from `u.tag` on; the +7 keeps the left operand
        // of the modulo non-negative.
        tag = u.tag + (u.wochentag - Wochentag(jahr, u.monat, u.tag) + 7) % 7;
        break;
    case Umstellung::Art::AmOderVor:
        tag = u.tag - (Wochentag(jahr, u.monat, u.tag) - u.wochentag + 7) % 7;
        break;
    }
    // In standard time: a UTC time moves by the offset; the clock in force at the end is summer time.
    double minuten = u.minuten;
    // E.g. 120u in a zone with normalMinuten 60 gives 180 minutes, 3.0 hours of standard time. 's'
    // needs no change, nor does 'w' at the beginning, where standard time is still in force.
    if (u.bezug == 'u') {
        minuten += z.normalMinuten;
    } else if (u.bezug == 'w' && !beginn) {
        minuten -= z.sommerMinuten;
    }
    return {u.monat, tag, minuten / 60.0};
}

std::optional<Ortsverzeichnis> Ortsverzeichnis::Lesen(std::string_view text, std::string* fehler) {
    Ortsverzeichnis v;
    std::string land;
    int zone = -1;
    int zeilenNr = 0;
    // Every error leaves through this lambda, which reports the 1-based line number counted over
    // all lines, with blank and comment lines included.
    auto falsch = [&](std::string_view grund) -> std::optional<Ortsverzeichnis> {
        if (fehler != nullptr) {
            *fehler = "line " + std::to_string(zeilenNr) + ": " + std::string(grund);
        }
        return std::nullopt;
    };
    while (!text.empty()) {
        std::string_view zeile = Getrennt(text, '\n');
        ++zeilenNr;
        if (zeile.empty() || zeile.front() == ';') {
            continue;
        }
        if (zeile.front() == '*') {
            Zeitzone z;
            if (!ZoneLesen(zeile.substr(1), z)) {
                return falsch("bad time zone");
            }
            v.zonen_.push_back(std::move(z));
            continue;
        }
        if (zeile.front() == '=') {
            land = zeile.substr(1);
            // A country line resets the zone, so its first place must name a zone; later places
            // without a zone number reuse the previous place's zone.
            zone = -1;
            continue;
        }
        Ort o;
        // A place line holds names joined by '|' (main name first), then population, latitude and
        // longitude in thousandths of a degree, and optionally the zone index, all separated by
        // tabs.
        std::string_view namen = Getrennt(zeile, '\t');
        o.name = Getrennt(namen, '|');
        while (!namen.empty()) {
            o.andereNamen.emplace_back(Getrennt(namen, '|'));
        }
        int breite = 0;
        int laenge = 0;
        if (!ZahlLesen(Getrennt(zeile, '\t'), o.einwohner) || !ZahlLesen(Getrennt(zeile, '\t'), breite) ||
            !ZahlLesen(Getrennt(zeile, '\t'), laenge)) {
            return falsch("bad place");
        }
        if (!zeile.empty() && !ZahlLesen(zeile, zone)) {
            return falsch("bad time zone number");
        }
        // The zone index must point to a zone line already read, so zone lines must come before
        // the places that use them.
        if (zone < 0 || zone >= static_cast<int>(v.zonen_.size()) || land.empty() || o.name.empty()) {
            return falsch("place without name, country or time zone");
        }
        o.land = land;
        o.breite = breite / 1000.0;
        // The text's longitude is east positive; negating stores it west positive, e.g. 9600
        // becomes -9.6.
        o.laenge = -laenge / 1000.0;
        o.zone = zone;
        v.orte_.push_back(std::move(o));
    }
    for (std::uint32_t i = 0; i < v.orte_.size(); ++i) {
        const Ort& o = v.orte_[i];
        // Each name is added in both folded forms; the second form is skipped when it equals the
        // one just added, that is, when the name has no umlaut.
        auto hinzu = [&](const std::string& name, std::uint32_t markiert) {
            for (const bool umlautE : {false, true}) {
                std::string s = Suchform(name, umlautE);
                if (v.schluessel_.empty() || v.schluessel_.back().second != markiert ||
                    v.schluessel_.back().first != s) {
                    v.schluessel_.emplace_back(std::move(s), markiert);
                }
            }
        };
        hinzu(o.name, i);
        for (const std::string& n : o.andereNamen) {
            hinzu(n, i | kAndererName);
        }
    }
    // Sorting by key and then by index makes all keys that share a prefix contiguous for the
    // lower_bound in Treffer; unique drops pairs that repeat exactly.
    std::sort(v.schluessel_.begin(), v.schluessel_.end());
    v.schluessel_.erase(std::unique(v.schluessel_.begin(), v.schluessel_.end()), v.schluessel_.end());
    return v;
}

std::vector<const Ort*> Ortsverzeichnis::Treffer(std::string_view anfrage, Auswahl auswahl,
                                                 std::size_t hoechstens) const {
    const auto [name, land] = Landteil(anfrage);
    // The query is folded without umlautE, so a typed "ä" folds like the plain keys, while a typed
    // "ae" matches the umlautE keys.
    std::string form = Suchform(name);
    while (!form.empty() && form.back() == ' ') {
        form.pop_back();
    }
    while (!form.empty() && form.front() == ' ') {
        form.erase(form.begin());
    }
    // An empty query would match every key.
    if (form.empty() || hoechstens == 0) {
        return {};
    }
    std::vector<Fund> gefunden;
    auto it = std::lower_bound(schluessel_.begin(), schluessel_.end(), form,
                               [](const auto& s, const std::string& f) { return s.first < f; });
    // Keys that begin with `form` follow the lower bound without a gap, so the loop stops at the
    // first key that does not.
    for (; it != schluessel_.end() && it->first.starts_with(form); ++it) {
        const std::uint32_t nr = it->second & ~kAndererName;
        const Ort& o = orte_[nr];
        const bool gleich = it->first.size() == form.size();
        const bool haupt = (it->second & kAndererName) == 0;
        if ((auswahl != Auswahl::Anfang && !gleich) || (auswahl == Auswahl::Hauptname && !haupt) ||
            (!land.empty() && o.land != land)) {
            continue;
        }
        // Ascending order of (not exact, minus population, index) puts exact names first, then
        // larger places.
        gefunden.emplace_back(!gleich, -o.einwohner, nr);
    }
    // Only the first few count: sort those, and all only when names found twice leave too few.
    const std::size_t vorn = std::min(gefunden.size(), 4 * hoechstens);
    std::partial_sort(gefunden.begin(), gefunden.begin() + static_cast<std::ptrdiff_t>(vorn), gefunden.end());
    std::vector<const Ort*> orte = Verschieden(gefunden, vorn, hoechstens);
    if (orte.size() < hoechstens && vorn < gefunden.size()) {
        std::sort(gefunden.begin(), gefunden.end());
        orte = Verschieden(gefunden, gefunden.size(), hoechstens);
    }
    return orte;
}

std::vector<const Ort*> Ortsverzeichnis::Verschieden(const std::vector<Fund>& gefunden, std::size_t bis,
                                                     std::size_t hoechstens) const {
    std::vector<const Ort*> orte;
    std::vector<std::uint32_t> gesehen;
    for (std::size_t k = 0; k < bis; ++k) {
        const std::uint32_t i = std::get<2>(gefunden[k]);
        if (std::find(gesehen.begin(), gesehen.end(), i) != gesehen.end()) {
            continue; // a place found by two of its names
        }
        gesehen.push_back(i);
        orte.push_back(&orte_[i]);
        if (orte.size() == hoechstens) {
            break;
        }
    }
    return orte;
}

std::vector<const Ort*> Ortsverzeichnis::Suchen(std::string_view anfrage, std::size_t hoechstens) const {
    return Treffer(anfrage, Auswahl::Anfang, hoechstens);
}

Ortswahl Ortsverzeichnis::Bestimmen(std::string_view anfrage) const {
    constexpr std::size_t kListe = 20;
    Ortswahl w;
    // The first selection with any hit wins, so an exact main name hides places that match only by
    // an alternate name or a prefix.
    for (const Auswahl a : {Auswahl::Hauptname, Auswahl::Name, Auswahl::Anfang}) {
        w.kandidaten = Treffer(anfrage, a, kListe);
        if (!w.kandidaten.empty()) {
            break;
        }
    }
    // With several candidates `ort` stays null for the caller to choose; at most 20 candidates are
    // listed.
    if (w.kandidaten.size() == 1) {
        w.ort = w.kandidaten.front();
    }
    return w;
}

} // namespace umbrix
