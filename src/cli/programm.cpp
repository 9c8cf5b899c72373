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
#include "config/einstellungen.h"
#include "config/feldbereiche.h"
#include "config/konfig.h"

#include <iostream>
#include <ostream>
#include <string>
#include <unistd.h>

namespace umbrix {

namespace {

constexpr int kOk = 0;
constexpr int kAufrufFehler = 2;

int Aufruffehler(std::ostream& fehler, const std::string& text) {
    fehler << "umbrix-cli: " << text << "\n(see umbrix-cli --help)\n";
    return kAufrufFehler;
}

} // namespace

std::span<const Befehlshilfe> Befehle() {
    static constexpr Befehlshilfe kBefehle[] = {
        {"astro", AstroHilfe},      {"today", HeuteHilfe},   {"config", ConfigHilfe},
        {"sun", SonneHilfe},        {"table", TabelleHilfe}, {"graph", GraphHilfe},
        {"horizon", HorizontHilfe}, {"plot", PlotHilfe},     {"convert", KonvertierenHilfe},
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
    Konfig k = KonfigStart();
    if (!optionen.konfigdatei.empty()) {
        // Captions in the language the program starts with; the file's own language line and --lang
        // take effect for what follows.
        KonsolenRueckfragen rueckfragen(fehler, k.Sprache, optionen.antworten);
        const Leseresultat gelesen = EinstellungenLesen(k, optionen.konfigdatei, true, true, rueckfragen);
        if (gelesen.ergebnis == Leseergebnis::NichtLesbar) {
            return Aufruffehler(fehler, "--config: cannot read " + gelesen.fehler);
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
    if (auto text = FeldbereichePruefen(k, gesetzt, &hinweise)) {
        return Aufruffehler(fehler, "--set " + *text);
    }
    fehler << hinweise;
    const auto& argumente = optionen.argumente;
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
    if (optionen.befehl == "today") {
        return HeuteBefehl(argumente, k, aus, fehler);
    }
    if (optionen.befehl == "graph") {
        KonsolenRueckfragen rueckfragen(fehler, k.Sprache, optionen.antworten);
        return GraphBefehl(argumente, k, rueckfragen, aus, fehler);
    }
    if (optionen.befehl == "horizon") {
        KonsolenRueckfragen rueckfragen(fehler, k.Sprache, optionen.antworten);
        return HorizontBefehl(argumente, k, rueckfragen, aus, fehler,
                              &fehler == &std::cerr && isatty(2) == 1);
    }
    if (optionen.befehl == "config") {
        KonsolenRueckfragen rueckfragen(fehler, k.Sprache, optionen.antworten);
        return ConfigBefehl(argumente, k, rueckfragen, aus, fehler);
    }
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
    if (optionen.befehl.empty()) {
        return Aufruffehler(fehler, "no command given");
    }
    return Aufruffehler(fehler, "unknown command \"" + optionen.befehl + '"');
}

} // namespace umbrix
