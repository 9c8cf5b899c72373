// libFuzzer target for the reader of map texts (the built-in map's format, also read from the map
// files a user may put beside the program). The first byte picks the dial face and the language;
// the rest is the map text, given to the overlay of a planar dial and, as a map file in a private
// temporary folder, to the file reader. Whatever the input: every data line read lies on the globe,
// the lines of the overlay stay inside the clip window with finite coordinates, and however many
// lines do not convert, the user sees at most one message.
#include "config/konfig.h"
#include "dials/karte/biazimutuhr.h"
#include "dials/karte/kartenueberlagerung.h"
#include "dials/karte/weltkarte.h"
#include "fuzz_ordner.h"
#include "fuzz_pruefen.h"
#include "lang/rueckfragen.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace umbrix;
using fuzz::Pruefen;
using fuzz::Zaehler;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::OrdnerAnlegen("umbrix-karte-fuzz-XXXXXX");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse == 0) {
        return 0;
    }
    const unsigned wahl = daten[0];
    const std::string_view text(reinterpret_cast<const char*>(daten + 1), groesse - 1);
    const int sprache = static_cast<int>(wahl & 1);
    const auto zeilen = KartenZeilen(text);

    for (const std::size_t mindestlaenge : {std::size_t{6}, std::size_t{7}}) {
        for (const std::string_view zeile : zeilen) {
            const Kartenzeile z = KartenzeileLesen(zeile, mindestlaenge, sprache);
            if (z.punkt) {
                Pruefen(z.laenge >= -180 && z.laenge <= 180 && z.breite >= -90 && z.breite <= 90,
                        "a point off the globe");
            }
        }
    }

    Konfig k = KonfigStart();
    k.Sprache = sprache;
    k.Uhrtyp = "hvi"[(wahl >> 1) % 3];
    k.Breite = static_cast<double>(static_cast<int>(wahl >> 3) - 16) * 5.6; // -89.6 .. 84
    k.Wandabweichung = static_cast<double>(wahl) * 1.4 - 180;
    k.Inklination = static_cast<double>(wahl % 91);
    const double breite = 1600, hoehe = 1100;
    const Planargeometrie g = PlanargeometrieBilden(k, 200, {breite / 2, hoehe / 2}, {0, 0, breite, hoehe});
    Zaehler zaehler;
    const auto linien = Kartenlinien(g, zeilen, 7, breite, hoehe, sprache, zaehler);
    Pruefen(zaehler.meldungen <= 1, "more than one message");
    for (const auto& linie : linien) {
        Pruefen(!linie.empty(), "an empty line");
        for (const Punkt& p : linie) {
            Pruefen(std::isfinite(p.x) && std::isfinite(p.y), "a coordinate that is no number");
            Pruefen(std::fabs(p.x - breite / 2) <= 0.6 * breite && std::fabs(p.y - hoehe / 2) <= 0.6 * hoehe,
                    "a point outside the clip window");
        }
    }

    // The same text as a map file.
    const std::filesystem::path datei = fuzz::Ordner() / "coastUmx.dat";
    fuzz::Schreiben(datei, text.data(), text.size());
    Zaehler dateiZaehler;
    for (const Kartenzeile& z : KartendateiLesen(datei, sprache, dateiZaehler)) {
        Pruefen(!z.punkt || (z.laenge >= -180 && z.laenge <= 180 && z.breite >= -90 && z.breite <= 90),
                "a point of the file off the globe");
    }
    Pruefen(dateiZaehler.meldungen <= 1, "more than one message for the file");
    return 0;
}
