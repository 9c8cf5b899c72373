#include "dials/hollander/hollander_konstruktion.h"

#include "dials/hollander/hollanderuhr.h"
#include "dials/hollander/kegelmantel.h"
#include "plot/plotdatei.h"

namespace umbrix {

namespace {

void Zeichnen(const Konfig& k, Zeichenflaeche& flaeche, Rueckfragen& rueckfragen,
              const Stundenwinkeltabelle* /*stundenwinkel*/) {
    KegeluhrZeichnen(k, flaeche, rueckfragen);
}

// The dial, then the cone beside it in a file of the same kind.
Plotergebnis Plotten(const Konfig& k, const std::filesystem::path& datei, bool hpgl, const Bildlage& lage,
                     Rueckfragen& rueckfragen) {
    Plotergebnis ergebnis;
    // A refused cone writes no file at all.
    if (const Kegelfehler fehler = HollanderVerfolgen(k).fehler; fehler != Kegelfehler::Keiner) {
        rueckfragen.Hinweis(Titel::Fehler, Kegelmeldung(k, fehler), Symbol::Fehler);
        return ergebnis;
    }
    bool gezeichnet = false;
    const Plotziel ziel{datei, hpgl, DxfEinheitsfaktor(k), k.Stiftbreite, k.Sprache};
    const bool gespeichert = PlotdateiSpeichern(
        ziel, [&](HpglStrom& strom) { gezeichnet = KegeluhrHPGL(k, strom, lage.bildBreite, lage.bildHoehe); },
        rueckfragen, ergebnis.infoliste);
    if (!(gespeichert && gezeichnet)) {
        return ergebnis;
    }
    Plotziel kegelziel = ziel;
    kegelziel.datei = datei.parent_path() / KegeldateiName(datei.filename().string());
    bool kegel = false;
    const bool kegelGespeichert = PlotdateiSpeichern(
        kegelziel, [&](HpglStrom& strom) { kegel = KegelDatei(k, strom); }, rueckfragen, ergebnis.infoliste);
    ergebnis.gespeichert = kegelGespeichert && kegel;
    if (ergebnis.gespeichert) {
        ergebnis.weitereDateien.push_back(kegelziel.datei);
        rueckfragen.Hinweis(Titel::Achtung,
                            std::string("\n") +
                                (k.Sprache == 2 ? "Cone cross section and unfolded cone in file "
                                                : "Kegelkonstruktion (Querschnitt, Mantel) in Datei ") +
                                " \"" + kegelziel.datei.filename().string() + "\" !!!",
                            Symbol::Warnung);
    }
    return ergebnis;
}

bool Punkte(const Konfig& k, const Bildlage& /*lage*/, Punktliste& liste, Rueckfragen& rueckfragen) {
    return KegeluhrPunkte(k, liste, rueckfragen);
}

constexpr int kHilfeHollander = 54;
constexpr int kTitelHollander = 23;

constexpr Konstruktion kHollander{Zeichnen, Plotten, Punkte,          false,
                                  true,     true,    kHilfeHollander, kTitelHollander};

} // namespace

const Konstruktion* HollanderKonstruktion() {
    return &kHollander;
}

} // namespace umbrix
