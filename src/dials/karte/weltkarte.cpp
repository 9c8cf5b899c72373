/*
 * Reads the map's text format: it splits the text into lines, divides them at the "Grenze" line
 * into coast and border sections, and converts each row into a longitude, a latitude and a pen
 * flag. The built-in map is parsed once and cached per section. It also lists the folders to
 * search for map files and finds the first one that holds a given file.
 */
#include "dials/karte/weltkarte.h"

#include "lang/sammelmeldung.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace umbrix {

namespace {

// Characters that may belong to a number.
bool Zahlzeichen(char c) {
    return c == '+' || c == '-' || c == '.' || (c >= '0' && c <= '9');
}

// A leading '+' is removed because std::from_chars does not accept it. The whole text must be used
// up and the value must be finite, so "12a", "inf" and an empty text all give nothing.
std::optional<double> Zahl(std::string_view s) {
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
    }
    double x = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), x);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(x)) {
        return std::nullopt;
    }
    return x;
}

} // namespace

// A trailing newline adds no empty final line, so "a\nb\n" gives "a" and "b". The views point into
// text, which must outlive them.
std::vector<std::string_view> KartenZeilen(std::string_view text) {
    std::vector<std::string_view> zeilen;
    zeilen.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        std::string_view z = text.substr(0, nl);
        if (!z.empty() && z.back() == '\r') {
            z.remove_suffix(1);
        }
        zeilen.push_back(z);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    }
    return zeilen;
}

std::span<const std::string_view> Kartenabschnitt(const std::vector<std::string_view>& zeilen,
                                                  Kartenteil teil) {
    const auto grenze = std::find(zeilen.begin(), zeilen.end(), std::string_view("Grenze"));
    const std::span<const std::string_view> alle(zeilen);
    const auto i = static_cast<std::size_t>(grenze - zeilen.begin());
    if (teil == Kartenteil::Kueste) {
        return alle.first(grenze == zeilen.end() ? zeilen.size() : (i > 0 ? i - 1 : 0));
    }
    return grenze == zeilen.end() ? alle.last(0) : alle.subspan(i);
}

// A row no longer than mindestlaenge, or one starting with '<', gives a default Kartenzeile with
// no error. The first run of number characters is the longitude. The second number starts after
// the separating characters, is at most 40 characters long and has trailing blanks removed; it is
// the latitude. For example, "  12.5  47.25" gives a longitude of 12.5 and a latitude of 47.25.
// Values outside ±90° latitude or ±180° longitude clear punkt, which lifts the pen there.
Kartenzeile KartenzeileLesen(std::string_view zeile, std::size_t mindestlaenge, int sprache) {
    Kartenzeile k;
    if (zeile.size() <= mindestlaenge || zeile.front() == '<') {
        return k;
    }
    while (!zeile.empty() && zeile.front() == ' ') {
        zeile.remove_prefix(1);
    }
    std::size_t n = 0;
    while (n < zeile.size() && Zahlzeichen(zeile[n])) {
        ++n;
    }
    const std::string_view erste = zeile.substr(0, n);
    std::size_t m = n;
    while (m < zeile.size() && !Zahlzeichen(zeile[m])) {
        ++m;
    }
    std::string_view zweite = zeile.substr(m, 40);
    while (!zweite.empty() && (zweite.back() == ' ' || zweite.back() == '\t')) {
        zweite.remove_suffix(1);
    }
    const auto laenge = Zahl(erste);
    const auto breite = Zahl(zweite);
    if (!laenge || !breite) {
        k.fehler = std::string(zweite) + " / " + Gekuerzt(erste, 40) + " : " +
                   (sprache == 2 ? "This is not a real number !" : "Das ist keine reelle Zahl.");
    }
    k.laenge = laenge.value_or(0);
    k.breite = breite.value_or(0);
    k.punkt = std::fabs(k.breite) <= 90 && std::fabs(k.laenge) <= 180;
    return k;
}

std::span<const Kartenzeile> WeltkartenPunkte(Kartenteil teil) {
    // Read once from the constant text: the same for every caller, never changed afterwards.
    static const std::array<std::vector<Kartenzeile>, 2> teile = [] {
        const std::vector<std::string_view> zeilen = KartenZeilen(WeltkarteText());
        std::array<std::vector<Kartenzeile>, 2> t;
        for (const Kartenteil k : {Kartenteil::Kueste, Kartenteil::Grenzen}) {
            for (const std::string_view z : Kartenabschnitt(zeilen, k)) {
                t[static_cast<std::size_t>(k)].push_back(KartenzeileLesen(z, 7, 1));
            }
        }
        return t;
    }();
    return teile[static_cast<std::size_t>(teil)];
}

// The program folder comes first, then share/umbrix next to it; an empty program folder gives no
// folders.
std::vector<std::filesystem::path> Kartenordner(const std::filesystem::path& programmordner) {
    if (programmordner.empty()) {
        return {};
    }
    return {programmordner, programmordner.parent_path() / "share" / "umbrix"};
}

// The first folder holding a regular file of that name wins. Empty folder entries are skipped, and
// the error_code form reports failures instead of throwing.
std::optional<std::filesystem::path> KartendateiSuchen(std::string_view name,
                                                       std::span<const std::filesystem::path> ordner) {
    for (const std::filesystem::path& o : ordner) {
        std::error_code fehler;
        const std::filesystem::path p = o / name;
        if (!o.empty() && std::filesystem::is_regular_file(p, fehler)) {
            return p;
        }
    }
    return std::nullopt;
}

} // namespace umbrix
