/*
 * Runs the "graph" command: it reads the option words into a Graphauftrag, checks the kind and the
 * output ending, and, with --horizon, loads a horizon profile that the drawing then points to.
 * Files ending in .plt or .dxf go through PlotdateiSpeichern with GraphPlotten. The endings .png,
 * .svg and .pdf are drawn by GraphZeichnen through GrafikAlsBild. Usage errors return 2 and stop
 * before any file is read. Read or write failures return 1. On success the output path is printed
 * on `aus` and the result is 0.
 */
#include "cli/graph_befehl.h"

#include "cli/optionen.h"
#include "cli/qt_anwendung.h"
#include "config/textdatei.h"
#include "lang/meldungen.h"
#include "lang/zahltext.h"
#include "plot/plotdatei.h"
#include "render/grafik_bild.h"
#include "tables/graphen.h"

#include <cmath>
#include <optional>
#include <ostream>

namespace umbrix {

namespace {

// Every usage error goes through here, so they all share the prefix and exit status 2, while read
// or write failures return 1.
int Fehler(std::ostream& fehler, const std::string& text) {
    fehler << "umbrix-cli: graph: " << text << "\n";
    return 2;
}

// Gives the lowercased text from the last dot on, so "Sun.PDF" gives ".pdf"; a name without a dot
// gives "", which none of the accepted endings matches.
std::string Endung(const std::string& datei) {
    const auto punkt = datei.rfind('.');
    std::string e = punkt == std::string::npos ? "" : datei.substr(punkt);
    for (char& c : e) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return e;
}

} // namespace

std::string GraphHilfe() {
    return "Usage: umbrix-cli [options] graph --kind eot|polar|rect --out FILE.png|.svg|.pdf|.plt|.dxf\n"
           "                  [--mirror] [--y-factor F] [--horizon FILE.ele] [--with-eot] [--period 0|1|2]\n"
           "                  [--date-lines 1|2|3]\n"
           "The equation of time over the configured year (with the longitude correction when Zonenzeit is\n"
           "set), or the sun-path diagram of the configured site in polar or rectangular form.\n"
           "--mirror and --y-factor (0.05..20) shape the equation-of-time plot file; --horizon draws a\n"
           "horizon profile into the diagrams and the paths behind it in pen 11 (a profile of another\n"
           "place moves the site to it); --with-eot draws the hour lines as figure-eights of mean time over\n"
           "the --period (0 the whole year, 1 21 June - 21 December, 2 21 December - 21 June);\n"
           "--date-lines: date lines per month. The hour-line spacing is the field ZylStundenTakt.\n";
}

// `k` is taken by value because a horizon profile of another place changes its Breite and Laenge
// for this drawing only.
int GraphBefehl(std::span<const std::string> argumente, Konfig k, Rueckfragen& rueckfragen, std::ostream& aus,
                std::ostream& fehler) {
    Graphauftrag auftrag;
    std::string art;
    std::string ziel;
    std::string horizont;
    // The two flags take no value; every other word must be one of the six options with a value,
    // and a later repeat of an option overrides the earlier one.
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        if (a == "--mirror") {
            auftrag.spiegeln = true;
            continue;
        }
        if (a == "--with-eot") {
            auftrag.wahl.mitZeitgleichung = true;
            continue;
        }
        const bool mitWert = a == "--kind" || a == "--out" || a == "--y-factor" || a == "--horizon" ||
                             a == "--period" || a == "--date-lines";
        if (!mitWert) {
            return Fehler(fehler, "unknown word \"" + a + '"');
        }
        // Checked before the ++i below, so an option given as the last word never reads past the
        // end.
        if (i + 1 >= argumente.size()) {
            return Fehler(fehler, a + " needs a value");
        }
        const std::string& wert = argumente[++i];
        if (a == "--kind") {
            art = wert;
        } else if (a == "--out") {
            ziel = wert;
        } else if (a == "--horizon") {
            horizont = wert;
        } else if (a == "--y-factor") {
            const auto y = ZahlLesen(wert);
            if (!y || *y < 0.05 || *y > 20) {
                return Fehler(fehler, "--y-factor is a number from 0.05 to 20");
            }
            auftrag.yFaktor = *y;
        } else if (a == "--period") {
            const auto p = GanzzahlLesen(wert, 0, 2);
            if (!p) {
                return Fehler(fehler, "--period is 0, 1 or 2");
            }
            auftrag.wahl.zeitraum = *p;
        } else {
            const auto d = GanzzahlLesen(wert, 1, 3);
            if (!d) {
                return Fehler(fehler, "--date-lines is 1, 2 or 3");
            }
            auftrag.wahl.datumslinienProMonat = *d;
        }
    }
    if (art == "eot") {
        auftrag.art = Graphart::Zeitgleichung;
    } else if (art == "polar") {
        auftrag.art = Graphart::Polar;
    } else if (art == "rect") {
        auftrag.art = Graphart::Rechteck;
    } else {
        return Fehler(fehler, "--kind is eot, polar or rect");
    }
    // An empty --out also fails here, because Endung("") is "".
    const std::string endung = Endung(ziel);
    const bool plotdatei = endung == ".plt" || endung == ".dxf";
    if (!plotdatei && endung != ".png" && endung != ".svg" && endung != ".pdf") {
        return Fehler(fehler, "--out FILE ending in .png, .svg, .pdf, .plt or .dxf is needed");
    }
    // Input and output must differ before anything is read, so that writing the picture cannot
    // overwrite the profile it is drawn from.
    if (!horizont.empty()) {
        const Dateiwort ein{"--horizon", horizont};
        const Dateiwort ausgabe{"--out", ziel};
        if (const auto gleich = DateienGetrennt({&ein, 1}, {&ausgabe, 1})) {
            return Fehler(fehler, *gleich);
        }
    }
    // The profile lives in this scope because auftrag.wahl.profil keeps a pointer to it until
    // drawing ends.
    std::optional<Horizontprofil> profil;
    if (!horizont.empty()) {
        std::string grund;
        // DateiLesen runs only for a regular file; either failure leaves `grund` set and `profil`
        // empty, which leads to the message and exit status 1.
        if (const auto text = RegulaereDatei(horizont, &grund)
                                  ? DateiLesen(horizont, kTextdateiGrenze, &grund)
                                  : std::nullopt) {
            profil = ProfilLesen(*text, &grund, k.Sprache);
        }
        if (!profil) {
            rueckfragen.Hinweis(Titel::Fehler, std::string(Meldung(24, k.Sprache)) + "1\n" + grund,
                                Symbol::Fehler);
            return 1;
        }
        // The site is compared to within 1e-6 degrees; a profile made for another place moves the
        // site to that place and gives only an information notice.
        if (std::fabs(profil->breite - k.Breite) > 1e-6 || std::fabs(profil->laenge - k.Laenge) > 1e-6) {
            rueckfragen.Hinweis(Titel::Information, std::string(Meldung(70, k.Sprache)), Symbol::Information);
            k.Breite = profil->breite;
            k.Laenge = profil->laenge;
        }
        auftrag.wahl.profil = &*profil;
    }

    // Plot files need no Qt: the callback draws into the HPGL stream and always reports success,
    // so only PlotdateiSpeichern decides `gut`.
    if (plotdatei) {
        std::vector<std::string> infoliste;
        // The second field tells .plt from .dxf, and the configured line width is raised to at
        // least 1.
        const Plotziel plotziel{ziel, endung == ".plt", 1, std::max(1, k.Linienbreite), k.Sprache};
        const bool gut = PlotdateiSpeichern(
            plotziel,
            [&](HpglStrom& strom) {
                GraphPlotten(strom, k, auftrag);
                return true;
            },
            rueckfragen, infoliste);
        // The collected notes are written to `fehler` whether or not saving succeeded.
        for (const std::string& zeile : infoliste) {
            fehler << zeile << "\n";
        }
        if (!gut) {
            return 1;
        }
        aus << ziel << "\n";
        return 0;
    }
    // Held in a named variable so that it lives through the picture rendering below.
    const auto app = QtAnwendung();
    std::string grund;
    if (!GrafikAlsBild(
            QString::fromStdString(ziel), 1100, 750, [&](Zeichenflaeche& f) { GraphZeichnen(f, k, auftrag); },
            &grund, k.Sprache)) {
        // When GrafikAlsBild gives no reason, the target path is printed instead.
        fehler << "umbrix-cli: graph: cannot write " << (grund.empty() ? ziel : grund) << "\n";
        return 1;
    }
    aus << ziel << "\n";
    return 0;
}

} // namespace umbrix
