// Own date lines "dd/mm ...".
#include "config/einstellungen.h"
#include "lang/meldungen.h"
#include "lang/monate.h"
#include "lang/sammelmeldung.h"
#include "lang/sprache.h"

#include <charconv>
#include <cstdio>

namespace umbrix {

namespace {

// The whole text must be a number; empty text or trailing characters fail. A leading '-' parses,
// and the range checks later refuse it.
std::optional<int> Ganzzahl(const std::string& t) {
    int wert = 0;
    const auto [p, e] = std::from_chars(t.data(), t.data() + t.size(), wert);
    if (t.empty() || e != std::errc() || p != t.data() + t.size()) {
        return std::nullopt;
    }
    return wert;
}

// Example: 1500 is a leap year by the first rule; 1700 is not (after 1590, divisible by 100 but
// not by 400); 2000 is.
bool Schaltjahr(int jahr) {
    // Century years count as common years only after the calendar reform.
    return jahr % 4 == 0 && !(jahr > 1590 && jahr % 100 == 0 && jahr % 400 != 0);
}

} // namespace

std::optional<Datumsangabe> DatumPruefen(const std::string& text, int jahr, int sprache,
                                         Rueckfragen& rueckfragen) {
    // The day is read from the first two characters; "5/" or "5 " shrinks to "5", while "05" stays
    // as it is.
    std::string tagText = text.substr(0, 2);
    if (tagText.size() == 2 && (tagText[1] == ' ' || tagText[1] == '/')) {
        tagText.resize(1);
    }
    std::string monatText;
    // The month is up to two characters after the first '/', with a trailing space trimmed.
    // Without a '/', the month text stays empty and the date fails.
    const std::size_t strich = text.find('/');
    if (strich != std::string::npos) {
        monatText = text.substr(strich + 1, 2);
        if (monatText.size() == 2 && monatText[1] == ' ') {
            monatText.resize(1);
        }
    }
    const auto tag = Ganzzahl(tagText);
    const auto monat = Ganzzahl(monatText);
    // Example: "31/04" fails the 30-day rule; "29/02" passes only when jahr is a leap year.
    bool gueltig = tag && monat && *monat >= 1 && *monat <= 12 && *tag >= 1 && *tag <= 31;
    if (gueltig) {
        if (*monat == 4 || *monat == 6 || *monat == 9 || *monat == 11) {
            gueltig = *tag <= 30;
        } else if (*monat == 2) {
            gueltig = *tag <= 29 && (*tag < 29 || Schaltjahr(jahr));
        }
    }
    if (!gueltig) {
        // Empty text fails without any message.
        if (!text.empty()) {
            rueckfragen.Hinweis(Titel::Fehler, text + ": " + std::string(Meldung(57, sprache)),
                                Symbol::Fehler);
        }
        return std::nullopt;
    }
    Datumsangabe d;
    d.tag = *tag;
    d.monat = *monat;
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "%02d/%02d", d.tag, d.monat);
    d.kurz = puffer;
    std::snprintf(puffer, sizeof puffer, "%02d. ", d.tag);
    d.lang = std::string(puffer) + std::string(Monatskuerzel(d.monat, sprache));
    // Example: 24/12 gives code 1224, so ordering by code orders by month and then by day.
    d.code = d.tag + 100 * d.monat;
    return d;
}

// Only English lines are shown again, as "dd/mm    ( dd. Mon )"; a line that does not validate is
// returned unchanged. StilleRueckfragen keeps the check from showing messages.
std::string DatumszeileAnzeigen(const std::string& zeile, int jahr, int sprache) {
    if (sprache != kEnglisch) {
        return zeile;
    }
    StilleRueckfragen still;
    const auto d = DatumPruefen(zeile, jahr, sprache, still);
    return d ? d->kurz + "    ( " + d->lang + " )" : zeile;
}

std::vector<std::string> DatumszeilenPruefen(std::span<const std::string> zeilen, int jahr, int sprache,
                                             Rueckfragen& rueckfragen, const std::filesystem::path& datei) {
    std::vector<std::string> gueltig;
    StilleRueckfragen still; // the faults are told together below
    Sammelmeldung fehler;
    for (const std::string& z : zeilen) {
        // Empty lines are skipped without being counted as faults.
        if (z.empty()) {
            continue;
        }
        if (DatumPruefen(z, jahr, sprache, still)) {
            gueltig.push_back(z);
        } else {
            // With a file name, the message reads "Fehlerhaftes Datum" and the joint hint uses
            // Symbol::Frage; without one, it uses Meldung 57 and Symbol::Fehler.
            fehler.Merken(datei.empty() ? Gekuerzt(z, 60) + ": " + std::string(Meldung(57, sprache))
                                        : "Fehlerhaftes Datum " + Gekuerzt(z, 60));
        }
    }
    if (fehler.Anzahl() > 0) {
        rueckfragen.Hinweis(Titel::Fehler,
                            datei.empty() ? fehler.Text() : fehler.Text() + " in " + datei.string(),
                            datei.empty() ? Symbol::Fehler : Symbol::Frage);
    }
    return gueltig;
}

} // namespace umbrix
