#include "lang/meldungen.h"

#include <array>

namespace umbrix {

namespace {

struct Paar {
    std::string_view deutsch;
    std::string_view englisch;
};

constexpr std::array<Paar, 6> kTitel{{
    {"UMBRIX.EXE - Achtung!", "UMBRIX.EXE - Attention!"},
    {"UMBRIX.EXE - Warnung!", "UMBRIX.EXE - Warning!"},
    {"UMBRIX.EXE - Fehler!", "UMBRIX.EXE - Error!"},
    {"UMBRIX.EXE - Information!", "UMBRIX.EXE - Information!"},
    {"UMBRIX.EXE - Problem!", "UMBRIX.EXE - Problem!"},
    {"UMBRIX.EXE - Was nun?", "UMBRIX.EXE - Question"},
}};

struct Zeile {
    int nummer;
    Paar text;
};

// Provisional: the rows the astronomy core needs until the full table is compiled from resources.
constexpr std::array<Zeile, 4> kMeldungen{{
    {24, {"Die Aufgabe kann nicht gelöst werden!", "Cannot find solution!"}},
    {31, {"Ein Fehler ist  aufgetreten. Das", "Error! The result is probably false."}},
    {32, {"Ergebnis ist eventuell falsch!", " "}},
    {44,
     {"Die Aufgabe ist unter Umständen nicht lösbar,weil\n\r( |geogr.Breite|-|Sonnendeklination| )< 0 ist\n\r"
      "und manche Azimutwerte nie erreicht werden.",
      "There does not always exist a solution, because\n\r    ( |latitude|-|sun declination| )< 0\n\r"
      "and the sun does not reach all azimuth values."}},
}};

std::string_view Waehle(const Paar& p, int sprache) {
    return sprache == kEnglisch ? p.englisch : p.deutsch;
}

} // namespace

std::string_view Meldungstitel(Titel titel, int sprache) {
    const auto i = static_cast<std::size_t>(titel);
    return i < kTitel.size() ? Waehle(kTitel[i], sprache) : std::string_view{};
}

std::string_view Meldung(int k, int sprache) {
    for (const auto& z : kMeldungen) {
        if (z.nummer == k) {
            return Waehle(z.text, sprache);
        }
    }
    return {};
}

std::string Meldungspaar(int a, int b, int sprache) {
    std::string s(Meldung(a, sprache));
    s += "\n\r";
    s += Meldung(b, sprache);
    return s;
}

} // namespace umbrix
