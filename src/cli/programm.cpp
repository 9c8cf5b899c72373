/*
 * Runs one invocation of umbrix-cli. UmbrixCli reads the global options, then builds the
 * configuration in a fixed order: defaults, the --config file, the --place site, the --set values
 * and --lang, and last a range check of the fields --set named. Only then does it look at the
 * command. "COMMAND --help" prints that command's help; otherwise the command runs with its own
 * words. Commands that may ask questions get a KonsolenRueckfragen writing to the error stream.
 * The exit status is the command's own, or 2 for a usage error found on the way.
 */
#include "cli/programm.h"

#include "cli/astro_befehl.h"
#include "cli/config_befehl.h"
#include "cli/graph_befehl.h"
#include "cli/heute_befehl.h"
#include "cli/horizont_befehl.h"
#include "cli/konsolen_rueckfragen.h"
#include "cli/optionen.h"
#include "cli/plot_befehl.h"
#include "cli/sonne_befehl.h"
#include "cli/wand_befehl.h"
#include "config/einstellungen.h"
#include "config/feldbereiche.h"
#include "config/konfig.h"
#include "config/ortstexte.h"
#include "lang/sprache.h"
#include "render/ortsdaten.h"

#include <iostream>
#include <optional>
#include <ostream>
#include <string>
#include <unistd.h>

namespace umbrix {

namespace {

constexpr int kOk = 0;
constexpr int kAufrufFehler = 2;

// Every usage error ends with a pointer to the general help and status 2.
int Aufruffehler(std::ostream& fehler, const std::string& text) {
    fehler << "umbrix-cli: " << text << "\n(see umbrix-cli --help)\n";
    return kAufrufFehler;
}

// --place: the site of the one place the name fits; else the candidates or a message, and exit 2.
std::optional<int> OrtSetzen(const std::string& name, Konfig& k, std::ostream& fehler) {
    const Ortsverzeichnis* orte = EingebauteOrte();
    if (orte == nullptr) {
        fehler << "umbrix-cli: --place: the built-in gazetteer cannot be read\n";
        return 1;
    }
    const Ortswahl wahl = orte->Bestimmen(name);
    if (wahl.ort == nullptr) {
        if (wahl.kandidaten.empty()) {
            return Aufruffehler(fehler, "--place \"" + name + "\": no place of that name");
        }
        fehler
            << "umbrix-cli: --place \"" << name << "\" is ambiguous"
            << (wahl.kandidaten.size() >= 20 ? " (the 20 largest places shown)" : "")
            << "; give \"NAME, CC\" with the country code, or the site with --set Breite=... Laenge=...:\n";
        for (const Ort* o : wahl.kandidaten) {
            fehler << "  " << OrtZeile(*o, kEnglisch) << "  " << orte->ZoneVon(*o).name << '\n';
        }
        return kAufrufFehler;
    }
    const Ort& o = *wahl.ort;
    k.Breite = o.breite;
    k.Laenge = o.laenge;
    // Only the zone's standard-time meridian is set. The zone text is worded for k.Jahr as it
    // stands now, from the defaults or --config, because --set Jahr is applied later.
    k.Zonenmeridian = Zonenmeridian(orte->ZoneVon(o));
    fehler << "umbrix-cli: place " << OrtZeile(o, kEnglisch) << "; "
           << ZonenText(orte->ZoneVon(o), k.Jahr, kEnglisch) << '\n';
    return std::nullopt;
}

} // namespace

std::span<const Befehlshilfe> Befehle() {
    // Each entry pairs a command name with its help function; the help lookup below walks them in
    // this order.
    static constexpr Befehlshilfe kBefehle[] = {
        {"astro", AstroHilfe},      {"today", HeuteHilfe},   {"config", ConfigHilfe},
        {"sun", SonneHilfe},        {"table", TabelleHilfe}, {"graph", GraphHilfe},
        {"horizon", HorizontHilfe}, {"plot", PlotHilfe},     {"convert", KonvertierenHilfe},
        {"wall", WandHilfe},
    };
    return kBefehle;
}

int UmbrixCli(std::span<const std::string_view> woerter, std::istream& ein, std::ostream& aus,
              std::ostream& fehler) {
    Optionen optionen;
    if (auto text = OptionenLesen(woerter, optionen)) {
        return Aufruffehler(fehler, *text);
    }
    if (optionen.hilfe) {
        aus << Hilfe();
        return kOk;
    }
    // Each later step overwrites what earlier ones set, so --set Breite beats --place, and --place
    // beats the file.
    Konfig k = KonfigStart();
    if (!optionen.konfigdatei.empty()) {
        // Captions in the language the program starts with; the file's own language line and --lang
        // take effect for what follows.
        KonsolenRueckfragen rueckfragen(fehler, k.Sprache, optionen.antworten);
        const Leseresultat gelesen = EinstellungenLesen(k, optionen.konfigdatei, true, true, rueckfragen);
        // Only an unreadable file stops the run; any other result continues with what the reader
        // put into k.
        if (gelesen.ergebnis == Leseergebnis::NichtLesbar) {
            return Aufruffehler(fehler, "--config: cannot read " + gelesen.fehler);
        }
    }
    if (!optionen.ort.empty()) {
        if (const auto status = OrtSetzen(optionen.ort, k, fehler)) {
            return *status;
        }
    }
    if (auto text = OptionenAnwenden(optionen, k)) {
        return Aufruffehler(fehler, *text);
    }
    // What --set gives must pass the page of the dial kind, as the dialog would take it.
    std::vector<std::string> gesetzt;
    for (const auto& [name, wert] : optionen.setzen) {
        gesetzt.push_back(name);
    }
    std::string hinweise;
    // Only the fields named by --set are checked. The hints from the check go to the error stream
    // when no error is returned.
    if (auto text = FeldbereichePruefen(k, gesetzt, &hinweise)) {
        return Aufruffehler(fehler, "--set " + *text);
    }
    fehler << hinweise;
    const auto& argumente = optionen.argumente;
    // A command's help is printed only when --help or -h is its sole word; "sun --date x --help"
    // reaches the command itself.
    const bool hilfeZumBefehl = argumente.size() == 1 && (argumente[0] == "--help" || argumente[0] == "-h");
    for (const Befehlshilfe& b : Befehle()) {
        if (hilfeZumBefehl && optionen.befehl == b.name) {
            aus << b.hilfe();
            return kOk;
        }
    }

    if (optionen.befehl == "astro") {
        if (!argumente.empty()) {
            return Aufruffehler(fehler, "astro takes no arguments, got \"" + argumente[0] + '"');
        }
        KonsolenRueckfragen rueckfragen(fehler, k.Sprache, optionen.antworten);
        return AstroBefehl(ein, aus, k, rueckfragen);
    }
    if (optionen.befehl == "wall") {
        return WandBefehl(argumente, k, aus, fehler);
    }
    if (optionen.befehl == "today") {
        return HeuteBefehl(argumente, k, aus, fehler);
    }
    if (optionen.befehl == "graph") {
        KonsolenRueckfragen rueckfragen(fehler, k.Sprache, optionen.antworten);
        return GraphBefehl(argumente, k, rueckfragen, aus, fehler);
    }
    if (optionen.befehl == "horizon") {
        KonsolenRueckfragen rueckfragen(fehler, k.Sprache, optionen.antworten);
        // The last argument is true only when the error stream is the real standard error and that
        // is a terminal.
        return HorizontBefehl(argumente, k, rueckfragen, aus, fehler,
                              &fehler == &std::cerr && isatty(2) == 1);
    }
    if (optionen.befehl == "config") {
        KonsolenRueckfragen rueckfragen(fehler, k.Sprache, optionen.antworten);
        return ConfigBefehl(argumente, k, rueckfragen, aus, fehler);
    }
    // The four commands share one setup: the body runs only for the matching name and builds a
    // KonsolenRueckfragen first.
    for (const std::string_view name : {"sun", "table", "plot", "convert"}) {
        if (optionen.befehl != name) {
            continue;
        }
        KonsolenRueckfragen rueckfragen(fehler, k.Sprache, optionen.antworten);
        if (optionen.befehl == "sun") {
            return SonneBefehl(argumente, k, rueckfragen, aus, fehler);
        }
        if (optionen.befehl == "table") {
            return TabelleBefehl(argumente, k, rueckfragen, aus, fehler);
        }
        if (optionen.befehl == "convert") {
            return KonvertierenBefehl(argumente, k.Sprache, rueckfragen, fehler);
        }
        return PlotBefehl(argumente, k, rueckfragen, aus, fehler);
    }
    // A run without a command reaches here only after the configuration was read, set and checked,
    // so "umbrix-cli --set Jahr=2000" still reports bad values first.
    if (optionen.befehl.empty()) {
        return Aufruffehler(fehler, "no command given");
    }
    return Aufruffehler(fehler, "unknown command \"" + optionen.befehl + '"');
}

} // namespace umbrix
