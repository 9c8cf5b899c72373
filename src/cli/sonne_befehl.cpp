/*
 * Implements the "sun" and "table" commands. Each command reads its words with Lesen into a
 * Woerter, checks every value's range, and stops through Fehler with status 2 before any
 * calculation. "sun" fills a Rechenauftrag from the Konfig site and the options, then prints
 * Berechnen's lines. "table" dispatches on --kind to a table builder, or to SymmetrieBefehl for
 * "symmetric", then formats the result as text or CSV and either prints it or writes a file.
 * Questions and save errors go through Rueckfragen; a declined question or a failed write gives 1.
 */
#include "cli/sonne_befehl.h"

#include "cli/heute_befehl.h"
#include "config/textdatei.h"
#include "lang/meldungen.h"
#include "lang/texttabellen.h"
#include "lang/zahltext.h"
#include "tables/sonnenrechnung.h"
#include "tables/sonnentabellen.h"
#include "tables/symmetrie.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>

namespace umbrix {

namespace {

// "--name value" pairs and single flags.
struct Woerter {
    // One entry per option name; a repeated option keeps only its last value.
    std::map<std::string, std::string> werte;
    std::map<std::string, bool> schalter;
    // Empty when every word was read; otherwise the first problem found, and reading stops there.
    std::string fehler;
};

// Each word must equal a name in one of the two lists. An option with a value takes the next word
// whatever it is, so "--date --mode" stores "--mode" as the date.
Woerter Lesen(std::span<const std::string> argumente, std::initializer_list<const char*> mitWert,
              std::initializer_list<const char*> flags) {
    Woerter w;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        bool bekannt = false;
        for (const char* n : mitWert) {
            if (a == n) {
                // An option given as the last word has no value and is refused.
                if (i + 1 >= argumente.size()) {
                    w.fehler = a + " needs a value";
                    return w;
                }
                // The pre-increment skips the value so it is not checked as a name on the next
                // pass.
                w.werte[a] = argumente[++i];
                bekannt = true;
            }
        }
        for (const char* n : flags) {
            if (a == n) {
                w.schalter[a] = true;
                bekannt = true;
            }
        }
        if (!bekannt) {
            w.fehler = "unknown word \"" + a + '"';
            return w;
        }
    }
    return w;
}

// "HH:MM" or "HH:MM:SS" as hours.
std::optional<double> Uhrzeit(const std::string& s) {
    // Unset parts stay 0, so "HH:MM" gets seconds 0. Every part is checked against 0..59, and the
    // hour bound is checked afterwards. Example: "07:30:36" gives 7 + 30/60 + 36/3600 = 7.51
    // hours.
    int teile[3] = {0, 0, 0};
    std::size_t n = 0;
    std::size_t anfang = 0;
    while (n < 3) {
        const std::size_t ende = s.find(':', anfang);
        const auto wert = GanzzahlLesen(
            s.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang), 0, 59);
        if (!wert) {
            return std::nullopt;
        }
        teile[n++] = *wert;
        if (ende == std::string::npos) {
            break;
        }
        anfang = ende + 1;
    }
    // A single number without a colon leaves n at 1 and is refused.
    if (n < 2 || teile[0] > 23) {
        return std::nullopt;
    }
    return teile[0] + teile[1] / 60.0 + teile[2] / 3600.0;
}

// Writes the message and returns the usage-error status 2, so callers can write "return
// Fehler(...)".
int Fehler(std::ostream& fehler, const std::string& text) {
    fehler << "umbrix-cli: " << text << "\n";
    return 2;
}

} // namespace

std::string SonneHilfe() {
    return "Usage: umbrix-cli [options] sun --date YYYY-MM-DD [--mode 1|2|4|8] [--time HH:MM[:SS]]\n"
           "                  [--time-kind apparent|mean|zone] [--azimuth A] [--twilight 0|1|2]\n"
           "The lines of the sun calculation for the configured site (Breite, Laenge, Zonenmeridian):\n"
           "  mode 1  rise and set of sun, twilight and moon (default)\n"
           "  mode 2  the sun's position at --time (default 12:00:00) of --time-kind (default zone)\n"
           "  mode 4  the zone time at which the sun reaches --azimuth (from south, west positive)\n"
           "  mode 8  declination and equation of time at 12:00 zone time\n"
           "--twilight: 0 civil, 1 nautical, 2 astronomical (default). A site more than 14 degrees from its\n"
           "zone meridian is questioned first (answer with --yes).\n";
}

std::string TabelleHilfe() {
    return "Usage: umbrix-cli [options] table --kind month|half1|half2|eot|eot-lon|decl|transit\n"
           "                  [--month M] [--twilight 0|1|2] [--csv] [--separator C] [--out FILE]\n"
           "       umbrix-cli [options] table --kind symmetric [--rows N] [--out FILE.txt|FILE.csv]\n"
           "A sun table of the configured year and site. Without --out it is printed (UTF-8); with --out "
           "the\n"
           "file holds exactly what the table window saves (Windows-1252, CR LF). --csv cuts the lines into\n"
           "fields; the separator is asked for (Yes ';', No ',') unless --separator gives it.\n"
           "symmetric: the equation of time of date pairs with equal declination (true solar longitudes L\n"
           "and 180 - L) for the configured year, N = --rows values a year (72 default, 120, 144, 180, 240,\n"
           "288, 360); printed as the printout shows it, or saved as the table window saves it ('/' between\n"
           "the fields, ';' for a .csv name).\n";
}

namespace {

// The symmetric equation-of-time table: the printout's lines, or with --out the saved file, its
// separator ';' for a .csv name and '/' otherwise.
int SymmetrieBefehl(const Woerter& w, const Konfig& k, Rueckfragen& rueckfragen, std::ostream& aus,
                    std::ostream& fehler) {
    // The default is 72. The 1..360 range only filters out non-numbers; the value must also be one
    // of kSymmetrieZeilen, so 100 is refused.
    int n = 72;
    if (auto r = w.werte.find("--rows"); r != w.werte.end()) {
        const auto wert = GanzzahlLesen(r->second, 1, 360);
        if (!wert || std::find(std::begin(kSymmetrieZeilen), std::end(kSymmetrieZeilen), *wert) ==
                         std::end(kSymmetrieZeilen)) {
            return Fehler(fehler, "table: --rows is 72, 120, 144, 180, 240, 288 or 360");
        }
        n = *wert;
    }
    // Options of the other table kinds are refused here rather than silently ignored.
    for (const char* fremd : {"--month", "--twilight", "--separator"}) {
        if (w.werte.count(fremd)) {
            return Fehler(fehler, std::string("table: ") + fremd + " does not belong to --kind symmetric");
        }
    }
    // The output format follows the --out file name, so an explicit --csv is refused.
    if (w.schalter.count("--csv")) {
        return Fehler(fehler, "table: --kind symmetric writes CSV when --out names a .csv file");
    }
    const auto tabelle = SymmetrieBerechnen(k.Jahr, n);
    auto ziel = w.werte.find("--out");
    if (ziel == w.werte.end()) {
        for (const std::string& zeile : SymmetrieDruckzeilen(tabelle)) {
            aus << zeile << "\n";
        }
        return 0;
    }
    const std::string& pfad = ziel->second;
    // This is a case-insensitive suffix test: only the file's characters are lowered and compared
    // with ".csv", so "T.CSV" counts. The cast to unsigned char keeps tolower defined for bytes
    // above 127.
    const bool csv = pfad.size() >= 4 && std::equal(pfad.end() - 4, pfad.end(), ".csv", [](char a, char b) {
                         return std::tolower(static_cast<unsigned char>(a)) == b;
                     });
    std::string grund;
    // On a failed write, the reason from DateiErsetzen is shown as a hint and the status is 1, not
    // 2.
    if (!DateiErsetzen(pfad, SymmetrieAlsText(tabelle, k.Jahr, csv ? ';' : '/', k.Sprache), &grund)) {
        rueckfragen.Hinweis(Titel::Fehler, "Save error: File  " + pfad + "\n" + grund, Symbol::Fehler);
        return 1;
    }
    return 0;
}

} // namespace

int SonneBefehl(std::span<const std::string> argumente, const Konfig& k, Rueckfragen& rueckfragen,
                std::ostream& aus, std::ostream& fehler) {
    // "sun" takes no flags, hence the empty second list.
    const Woerter w =
        Lesen(argumente, {"--date", "--mode", "--time", "--time-kind", "--azimuth", "--twilight"}, {});
    if (!w.fehler.empty()) {
        return Fehler(fehler, "sun: " + w.fehler);
    }
    Rechenauftrag a;
    a.breite = k.Breite, a.laenge = k.Laenge, a.zonenmeridian = k.Zonenmeridian, a.sprache = k.Sprache;
    // --date is required; a missing date and an unreadable one get the same message.
    const auto datum = w.werte.count("--date") ? DatumLesen(w.werte.at("--date")) : std::nullopt;
    if (!datum) {
        return Fehler(fehler,
                      "sun: --date YYYY-MM-DD is needed (a date that exists, in the years 1300 to 2500)");
    }
    a.jahr = datum->jahr, a.monat = datum->monat, a.tag = datum->tag;
    if (auto m = w.werte.find("--mode"); m != w.werte.end()) {
        const auto modus = GanzzahlLesen(m->second, 1, 8);
        // The range check admits 1..8, but only 1, 2, 4 and 8 pass; 3, for example, is refused.
        if (!modus || (*modus != 1 && *modus != 2 && *modus != 4 && *modus != 8)) {
            return Fehler(fehler, "sun: --mode is 1, 2, 4 or 8");
        }
        a.modus = *modus;
    }
    if (auto t = w.werte.find("--time"); t != w.werte.end()) {
        const auto zeit = Uhrzeit(t->second);
        if (!zeit) {
            return Fehler(fehler, "sun: --time is HH:MM or HH:MM:SS");
        }
        a.zeit = *zeit;
    }
    if (auto t = w.werte.find("--time-kind"); t != w.werte.end()) {
        if (t->second == "apparent") {
            a.zeitart = Zeitart::WahreOrtszeit;
        } else if (t->second == "mean") {
            a.zeitart = Zeitart::MittlereOrtszeit;
        } else if (t->second == "zone") {
            a.zeitart = Zeitart::Zonenzeit;
        } else {
            return Fehler(fehler, "sun: --time-kind is apparent, mean or zone");
        }
    }
    if (auto z = w.werte.find("--azimuth"); z != w.werte.end()) {
        const auto azimut = ZahlLesen(z->second);
        // Both -180 and 180 are accepted; only magnitudes above 180 fail.
        if (!azimut || std::fabs(*azimut) > 180) {
            return Fehler(fehler, "sun: --azimuth is a number from -180 to 180");
        }
        a.azimut = *azimut;
    }
    if (auto d = w.werte.find("--twilight"); d != w.werte.end()) {
        const auto art = GanzzahlLesen(d->second, 0, 2);
        if (!art) {
            return Fehler(fehler, "sun: --twilight is 0, 1 or 2");
        }
        a.daemmerungsart = *art;
    }
    // Because of short-circuiting, the question is asked only when LaengenWarnungNoetig holds. Any
    // answer other than Ja ends with 1 and prints nothing.
    if (LaengenWarnungNoetig(a.laenge, a.zonenmeridian) &&
        rueckfragen.Frage(Titel::Warnung, LaengenWarnungText(a.sprache), Symbol::Warnung, Knoepfe::JaNein) !=
            Antwort::Ja) {
        return 1;
    }
    for (const std::string& zeile : Berechnen(a, rueckfragen).druckliste) {
        aus << zeile << "\n";
    }
    return 0;
}

int TabelleBefehl(std::span<const std::string> argumente, const Konfig& k, Rueckfragen& rueckfragen,
                  std::ostream& aus, std::ostream& fehler) {
    const Woerter w =
        Lesen(argumente, {"--kind", "--month", "--twilight", "--separator", "--out", "--rows"}, {"--csv"});
    if (!w.fehler.empty()) {
        return Fehler(fehler, "table: " + w.fehler);
    }
    // The symmetric kind is handled before the --rows rule, so --rows is accepted only with it.
    if (w.werte.count("--kind") && w.werte.at("--kind") == "symmetric") {
        return SymmetrieBefehl(w, k, rueckfragen, aus, fehler);
    }
    if (w.werte.count("--rows")) {
        return Fehler(fehler, "table: --rows belongs to --kind symmetric");
    }
    // The twilight kind defaults to 2 (astronomical). ort stays unchanged and o is the copy that
    // --twilight adjusts.
    const Tabellenort ort{k.Jahr, k.Breite, k.Laenge, k.Zonenmeridian, 2, k.Sprache};
    Tabellenort o = ort;
    if (auto d = w.werte.find("--twilight"); d != w.werte.end()) {
        const auto art = GanzzahlLesen(d->second, 0, 2);
        if (!art) {
            return Fehler(fehler, "table: --twilight is 0, 1 or 2");
        }
        o.daemmerungsart = *art;
    }
    // Defaults to January. Only the month kind uses it; --month given with other kinds is accepted
    // and ignored.
    int monat = 1;
    if (auto m = w.werte.find("--month"); m != w.werte.end()) {
        const auto wert = GanzzahlLesen(m->second, 1, 12);
        if (!wert) {
            return Fehler(fehler, "table: --month is 1 to 12");
        }
        monat = *wert;
    }
    // A missing --kind becomes an empty string and reaches the error branch below.
    const std::string art = w.werte.count("--kind") ? w.werte.at("--kind") : "";
    std::vector<std::string> zeilen;
    // Stays Jahr for eot, eot-lon and decl; TabelleAlsCsv uses it to cut the lines into fields.
    Tabellenform form = Tabellenform::Jahr;
    if (art == "month") {
        zeilen = Monatstabelle(o, monat), form = Tabellenform::Monat;
    } else if (art == "half1" || art == "half2") {
        zeilen = Halbjahrestabelle(o, art == "half2"), form = Tabellenform::Halbjahr;
    } else if (art == "eot") {
        zeilen = Jahrestabelle(o, kTabelleZeitgleichung);
    } else if (art == "eot-lon") {
        zeilen = Jahrestabelle(o, kTabelleZeitgleichungLaenge);
    } else if (art == "decl") {
        zeilen = Jahrestabelle(o, kTabelleDeklination);
    } else if (art == "transit") {
        zeilen = Jahrestabelle(o, kTabelleDurchgang), form = Tabellenform::Durchgang;
    } else {
        return Fehler(fehler,
                      "table: --kind is month, half1, half2, eot, eot-lon, decl, transit or symmetric");
    }

    std::string bytes;
    if (w.schalter.count("--csv")) {
        // A given --separator skips the question entirely. Otherwise Yes gives ';' and No gives
        // ','.
        char trenner = ';';
        if (auto t = w.werte.find("--separator"); t != w.werte.end()) {
            if (t->second.size() != 1) {
                return Fehler(fehler, "table: --separator is one character");
            }
            trenner = t->second[0];
        } else {
            const Antwort antwort = rueckfragen.Frage(Titel::Frage, std::string(Tabellentext(64, o.sprache)),
                                                      Symbol::Frage, Knoepfe::JaNein);
            trenner = antwort == Antwort::Ja ? ';' : ',';
        }
        bytes = TabelleAlsCsv(zeilen, form, trenner, o);
    } else {
        bytes = TabelleAlsText(zeilen);
    }
    // With --out, the bytes are written unchanged, in the window's file format.
    if (auto ziel = w.werte.find("--out"); ziel != w.werte.end()) {
        std::string grund;
        if (!DateiErsetzen(ziel->second, bytes, &grund)) {
            rueckfragen.Hinweis(Titel::Fehler,
                                std::string(Tabellentext(65, o.sprache)) + ziel->second + "\n" + grund,
                                Symbol::Fehler);
            return 1;
        }
        return 0;
    }
    // On the terminal: UTF-8 with plain line ends.
    std::string text = Cp1252NachUtf8(bytes);
    // Removing every '\r' turns CR LF line ends into plain LF.
    std::erase(text, '\r');
    aus << text;
    return 0;
}

} // namespace umbrix
