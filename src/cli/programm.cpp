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
    const auto& argumente = optionen.argumente;
    const bool hilfeZumBefehl = argumente.size() == 1 && (argumente[0] == "--help" || argumente[0] == "-h");

    if (optionen.befehl == "astro") {
        if (hilfeZumBefehl) {
            aus << AstroHilfe();
            return kOk;
        }
        if (!argumente.empty()) {
            return Aufruffehler(fehler, "astro takes no arguments, got \"" + argumente[0] + '"');
        }
        KonsolenRueckfragen rueckfragen(fehler, k.Sprache, optionen.antworten);
        return AstroBefehl(ein, aus, k, rueckfragen);
    }
    if (optionen.befehl == "today") {
        if (hilfeZumBefehl) {
            aus << "Usage: umbrix-cli [--set FIELD=VALUE]... today [--date YYYY-MM-DD]\n"
                   "Sun data of the configured site (Breite, Laenge, Zonenmeridian) for today's local date "
                   "or\n"
                   "the given date.\n";
            return kOk;
        }
        return HeuteBefehl(argumente, k, aus, fehler);
    }
    if (optionen.befehl == "graph") {
        if (hilfeZumBefehl) {
            aus << GraphHilfe();
            return kOk;
        }
        KonsolenRueckfragen rueckfragen(fehler, k.Sprache, optionen.antworten);
        return GraphBefehl(argumente, k, rueckfragen, aus, fehler);
    }
    if (optionen.befehl == "horizon") {
        if (hilfeZumBefehl) {
            aus << HorizontHilfe();
            return kOk;
        }
        KonsolenRueckfragen rueckfragen(fehler, k.Sprache, optionen.antworten);
        return HorizontBefehl(argumente, k, rueckfragen, aus, fehler,
                              &fehler == &std::cerr && isatty(2) == 1);
    }
    if (optionen.befehl == "config") {
        if (hilfeZumBefehl) {
            aus << ConfigHilfe();
            return kOk;
        }
        KonsolenRueckfragen rueckfragen(fehler, k.Sprache, optionen.antworten);
        return ConfigBefehl(argumente, k, rueckfragen, aus, fehler);
    }
    struct Befehl {
        const char* name;
        std::string (*hilfe)();
    };
    for (const Befehl b : {Befehl{"sun", SonneHilfe}, Befehl{"table", TabelleHilfe},
                           Befehl{"plot", PlotHilfe}, Befehl{"convert", KonvertierenHilfe}}) {
        if (optionen.befehl != b.name) {
            continue;
        }
        if (hilfeZumBefehl) {
            aus << b.hilfe();
            return kOk;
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
