/*
 * Builds the date-line table for a fixed choice or from the user's own dates, then copies it into
 * the configuration record. Entries go in through Anfuegen, which stops at kMaxDatumslinien and
 * labels each entry with Etikett unless it is given a label. Own dates are parsed by Zahlfeld,
 * checked against TageImMonat and reported through rueckfragen when faulty.
 */
#include "dials/datumslinien.h"

#include "astro/zeitbasis.h"
#include "lang/meldungen.h"

#include <cstddef>
#include <optional>

namespace umbrix {

namespace {

// " 7.06." from day and month.
std::string Etikett(int tag, int monat) {
    std::string s;
    // Days below 10 get a leading blank, while months get a leading zero.
    s += tag < 10 ? ' ' : static_cast<char>('0' + tag / 10);
    s += static_cast<char>('0' + tag % 10);
    s += '.';
    s += static_cast<char>('0' + monat / 10);
    s += static_cast<char>('0' + monat % 10);
    s += '.';
    return s;
}

// A two-character number field, blanks in front allowed.
std::optional<int> Zahlfeld(const std::string& text, std::size_t anfang) {
    if (text.size() < anfang + 2) {
        return std::nullopt;
    }
    int wert = 0;
    bool ziffer = false;
    for (std::size_t i = anfang; i < anfang + 2; ++i) {
        const char c = text[i];
        // Blanks count only before the first digit: " 7" gives 7, "7 " fails on the blank and "  "
        // gives nothing.
        if (c == ' ' && !ziffer) {
            continue;
        }
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        wert = wert * 10 + (c - '0');
        ziffer = true;
    }
    return ziffer ? std::optional<int>(wert) : std::nullopt;
}

bool IstLeer(const std::string& s) {
    return s.find_first_not_of(" \t") == std::string::npos;
}

int TageImMonat(int jahr, int monat) {
    // December is fixed at 31, which spares asking for a month 13; any other month is its 1st
    // subtracted from the next month's 1st.
    return monat == 12 ? 31 : TagImJahr(jahr, monat + 1, 1) - TagImJahr(jahr, monat, 1);
}

void Anfuegen(DatumslinienTabelle& t, int jahr, int tag, int monat, std::string etikett = {}) {
    if (t.anzahl >= kMaxDatumslinien) {
        return;
    }
    t.linien[static_cast<std::size_t>(t.anzahl)] = {
        TagImJahr(jahr, monat, tag), etikett.empty() ? Etikett(tag, monat) : std::move(etikett)};
    ++t.anzahl;
}

} // namespace

DatumslinienTabelle DatumslinienErmitteln(char wahl, const std::vector<std::string>& eigene, int jahr,
                                          int sprache, Rueckfragen& rueckfragen) {
    DatumslinienTabelle t;
    switch (wahl) {
    case '0':
        for (int m = 6; m <= 12; ++m) {
            // Seven lines: the 21st of June, the 23rd of August and October, and the 22nd of the
            // other months.
            Anfuegen(t, jahr, m == 6 ? 21 : (m == 8 || m == 10) ? 23 : 22, m);
        }
        break;
    case '1':
        for (int m = 6; m <= 12; ++m) {
            // June gets only its 22nd, so this choice gives 13 lines.
            if (m != 6) {
                Anfuegen(t, jahr, 7, m);
            }
            Anfuegen(t, jahr, 22, m);
        }
        break;
    case '2': {
        bool eintrag = false;
        for (const std::string& e : eigene) {
            if (t.anzahl >= kMaxDatumslinien) {
                break; // the table is full; further dates are ignored
            }
            if (IstLeer(e)) {
                continue;
            }
            eintrag = true;
            const std::optional<int> tag = Zahlfeld(e, 0);
            // The day is read from columns 0 and 1 and the month from columns 3 and 4; the
            // separator in column 2 is not checked.
            const std::optional<int> monat = Zahlfeld(e, 3);
            if (!tag || !monat || *monat < 1 || *monat > 12 || *tag < 1 || *tag > TageImMonat(jahr, *monat)) {
                rueckfragen.Hinweis(Titel::Fehler, e + ": " + std::string(Meldung(57, sprache)),
                                    Symbol::Fehler);
                continue;
            }
            // The label keeps the day and month as the user wrote them.
            Anfuegen(t, jahr, *tag, *monat, e.substr(0, 2) + "." + e.substr(3, 2) + ".");
        }
        // Any non-blank entry sets this, valid or not, so a list holding only faulty dates yields
        // an empty table rather than the three defaults.
        if (!eintrag) {
            Anfuegen(t, jahr, 21, 6);
            Anfuegen(t, jahr, 23, 9);
            Anfuegen(t, jahr, 21, 12);
        }
        break;
    }
    default:
        // Choice '3' and any other character leave the table empty.
        break;
    }
    return t;
}

void DatumslinienBilden(Konfig& k, Rueckfragen& rueckfragen) {
    const DatumslinienTabelle t =
        DatumslinienErmitteln(k.Datumslinienwahl, k.EigeneDatumslinien, k.Jahr, k.Sprache, rueckfragen);
    k.Datumslinien = t.linien;
    k.DatumslinienAnzahl = t.anzahl;
}

} // namespace umbrix
