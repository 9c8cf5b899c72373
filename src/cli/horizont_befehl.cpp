/*
 * Runs the "horizon" command. It reads the options into a Horizontauftrag placed at the configured
 * site and checks that no grid file is also the output. It then loads every grid, warns on
 * `fehler` about directions where the grids end too soon, and computes the profile with a progress
 * callback. The profile is written with DateiErsetzen. Usage errors return 2, failures while
 * reading, computing or writing return 1, and success prints the site elevation and returns 0.
 */
#include "cli/horizont_befehl.h"

#include "cli/optionen.h"
#include "config/textdatei.h"
#include "lang/ressourcen.h"
#include "lang/zahltext.h"
#include "tables/horizont.h"

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <vector>

namespace umbrix {

namespace {

// Shared by the option errors, so that all of them give exit status 2 with the same prefix.
int Fehler(std::ostream& fehler, const std::string& text) {
    fehler << "umbrix-cli: horizon: " << text << "\n";
    return 2;
}

} // namespace

std::string HorizontHilfe() {
    return "Usage: umbrix-cli [options] horizon --grid FILE.asc [--grid FILE.asc]...\n"
           "                  [--observer-height M] [--min-distance M] [--max-distance KM] --out FILE.ele\n"
           "The horizon profile of the configured site (Breite, Laenge) from elevation grids in the ESRI\n"
           "ASCII format (SRTM tiles), written as a profile file: 720 directions, every half degree of\n"
           "azimuth, each with the highest elevation angle of the terrain between the minimum and the\n"
           "maximum distance, the earth's curvature and standard refraction (k = 0.13) taken into account.\n"
           "Neighbouring tiles are joined by giving each with --grid.\n"
           "--observer-height: metres above the ground, 0..300 (default 0); --min-distance: metres,\n"
           "100..500, below 180 taken as 180 (default 180); --max-distance: kilometres, 0..300 (default "
           "60).\n";
}

int HorizontBefehl(std::span<const std::string> argumente, const Konfig& k, Rueckfragen& rueckfragen,
                   std::ostream& aus, std::ostream& fehler, bool fortschritt) {
    std::vector<std::string> gitterdateien;
    std::string ziel;
    Horizontauftrag auftrag;
    auftrag.breite = k.Breite;
    auftrag.laenge = k.Laenge;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        // Every accepted option takes a value; any other word, a flag included, stops with a usage
        // error.
        const bool mitWert = a == "--grid" || a == "--out" || a == "--observer-height" ||
                             a == "--min-distance" || a == "--max-distance";
        if (!mitWert) {
            return Fehler(fehler, "unknown word \"" + a + '"');
        }
        if (i + 1 >= argumente.size()) {
            return Fehler(fehler, a + " needs a value");
        }
        const std::string& wert = argumente[++i];
        if (a == "--grid") {
            // --grid can be given again and again, and the files are kept in order so that
            // neighbouring tiles are joined.
            gitterdateien.push_back(wert);
        } else if (a == "--out") {
            ziel = wert;
        } else if (a == "--observer-height") {
            const auto m = GanzzahlLesen(wert, 0, 300);
            if (!m) {
                return Fehler(fehler, "--observer-height is a whole number of metres from 0 to 300");
            }
            auftrag.podest = *m;
        } else if (a == "--min-distance") {
            const auto m = GanzzahlLesen(wert, 100, 500);
            if (!m) {
                return Fehler(fehler, "--min-distance is a whole number of metres from 100 to 500");
            }
            // Values from 100 to 179 are accepted but raised to 180, so 150 becomes 180.
            auftrag.mindestabstand = std::max(180, *m);
        } else if (a == "--max-distance") {
            const auto km = GanzzahlLesen(wert, 0, 300);
            if (!km) {
                return Fehler(fehler, "--max-distance is a whole number of kilometres from 0 to 300");
            }
            auftrag.maximalabstand = *km;
        }
    }
    // Both are checked only after all words are read, so the options may come in any order.
    if (gitterdateien.empty() || ziel.empty()) {
        return Fehler(fehler, "--grid FILE.asc and --out FILE.ele are needed");
    }
    std::vector<Dateiwort> eingaben;
    for (const std::string& datei : gitterdateien) {
        eingaben.push_back({"--grid", datei});
    }
    const Dateiwort ausgabe{"--out", ziel};
    // Each grid is checked against the output, so that the profile cannot overwrite one of its own
    // inputs.
    if (const auto gleich = DateienGetrennt(eingaben, {&ausgabe, 1})) {
        return Fehler(fehler, *gleich);
    }

    std::vector<Hoehengitter> gitter;
    for (const std::string& datei : gitterdateien) {
        std::error_code ec;
        // The error_code form keeps a failing filesystem query from throwing; such a query fails
        // the test and is reported as a missing file.
        if (!std::filesystem::exists(datei, ec)) {
            rueckfragen.Hinweis(Titel::Fehler, datei + " : File not found!", Symbol::Fehler);
            return 1;
        }
        auto gelesen = GitterDateiLesen(datei, k.Sprache);
        if (!gelesen.gitter) {
            rueckfragen.Hinweis(Titel::Fehler, datei + ": " + gelesen.fehler, Symbol::Fehler);
            return 1;
        }
        // Faulty lines in a grid give only a notice; the grid is still used.
        if (gelesen.zeilenfehler) {
            rueckfragen.Hinweis(Titel::Information, GitterzeilenMeldung(*gelesen.zeilenfehler, k.Sprache),
                                Symbol::Information);
        }
        gitter.push_back(std::move(*gelesen.gitter));
    }
    const bool zentrumImGitter = std::any_of(gitter.begin(), gitter.end(), [&](const Hoehengitter& g) {
        // The configured longitude is negated before the test, which turns the west-positive value
        // into the sign used for the grid test.
        return g.Enthaelt(auftrag.breite, -auftrag.laenge);
    });
    // The gap warning is printed only when the site lies in one of the grids, and it does not stop
    // the calculation.
    if (const auto fehlt = FehlendeRichtungen(auftrag, gitter, k.Sprache);
        zentrumImGitter && !fehlt.empty()) {
        std::string richtungen;
        for (const std::string& r : fehlt) {
            richtungen += (richtungen.empty() ? "" : ", ") + r;
        }
        fehler << "umbrix-cli: horizon: the grids end within --max-distance towards: " << richtungen
               << " (give the neighbouring tiles with more --grid)\n";
    }
    int zuletzt = -1;
    const auto e = HorizontBerechnen(auftrag, gitter, [&](double anteil) {
        if (fortschritt) {
            // Progress is printed only when the whole percent changes, and "\r" keeps it on one
            // line.
            const int prozent = static_cast<int>(anteil * 100);
            if (prozent != zuletzt) {
                zuletzt = prozent;
                fehler << "\r" << Ressourcentext(482, k.Sprache) << " " << prozent << " %" << std::flush;
            }
        }
        // The callback returns true every time.
        return true;
    });
    // Ends the progress line so that later output starts on a fresh line.
    if (fortschritt) {
        fehler << "\n";
    }
    // A site outside every grid, or a missing profile, is reported as an error with exit status 1,
    // and nothing is written.
    if (e.zentrumFehlt || !e.profil) {
        rueckfragen.Hinweis(Titel::Fehler, Ressourcentext(480, k.Sprache), Symbol::Fehler);
        return 1;
    }
    std::string grund;
    if (!DateiErsetzen(ziel, ProfilText(*e.profil, e.standorthoehe, auftrag), &grund)) {
        rueckfragen.Hinweis(Titel::Fehler, "Save error: File  " + ziel + "\n" + grund, Symbol::Fehler);
        return 1;
    }
    aus << Ressourcentext(488, k.Sprache) << Ressourcentext(489, k.Sprache) << Str(e.standorthoehe, 0, 1)
        << " m\n";
    return 0;
}

} // namespace umbrix
