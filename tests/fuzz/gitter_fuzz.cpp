// libFuzzer target for the reader of elevation grids (ESRI ASCII) and the horizon computed from them.
// The input is the grid's text, read as text and, from a file in a private temporary folder, by the
// file reader; both must agree. Whatever the input: a grid holds no more cells than twice what the
// text can hold, every cell holds no data or a height within the limits, and the horizon seen from the
// middle of the grid has 720 finite points.
#include "fuzz_ordner.h"
#include "fuzz_pruefen.h"
#include "tables/hoehengitter.h"
#include "tables/horizont.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace {

using namespace umbrix;
using fuzz::Pruefen;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::OrdnerAnlegen("umbrix-gitter-fuzz-XXXXXX");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    const int sprache = 1 + static_cast<int>(groesse % 2);
    const Gitterlesen r = GitterLesen(text, sprache);

    const std::filesystem::path datei = fuzz::Ordner() / "gitter.asc";
    fuzz::Schreiben(datei, daten, groesse);
    const Gitterlesen d = GitterDateiLesen(datei, sprache);
    Pruefen(r.gitter.has_value() == d.gitter.has_value() && r.fehler == d.fehler,
            "the file reader and the text reader disagree");
    Pruefen(r.gitter.has_value() != !r.fehler.empty(), "a grid with a reason, or no grid without one");
    if (!r.gitter) {
        return 0;
    }
    const Hoehengitter& g = *r.gitter;
    Pruefen(g.spalten >= 1 && g.zeilen >= 1, "a grid without cells");
    const std::size_t zellen = static_cast<std::size_t>(g.spalten) * static_cast<std::size_t>(g.zeilen);
    Pruefen(g.hoehen.size() == zellen, "the heights do not fill the grid");
    Pruefen(zellen <= groesse + 1, "more cells than twice what the text can hold");
    Pruefen(std::vector<float>(g.hoehen.begin(), g.hoehen.end()) ==
                std::vector<float>(d.gitter->hoehen.begin(), d.gitter->hoehen.end()),
            "the file reader read other heights");
    const float keine = static_cast<float>(g.keineDaten);
    for (const float h : g.hoehen) {
        Pruefen(h == keine || (std::isfinite(h) && std::fabs(h) <= kHoechsteHoehe),
                "a height beyond the limits");
    }
    Pruefen(std::isfinite(g.west) && std::isfinite(g.sued) && g.zelle > 0, "edges that are no numbers");

    // The site in the middle of the grid; the distance from the input, so that an input replays.
    Horizontauftrag a;
    a.breite = std::clamp(g.sued + g.zeilen * g.zelle / 2, -89.0, 89.0);
    a.laenge = -(g.west + g.spalten * g.zelle / 2);
    a.maximalabstand = static_cast<double>(groesse % 301);
    const Horizontergebnis e = HorizontBerechnen(a, {g});
    if (e.profil) {
        Pruefen(e.profil->punkte.size() == kProfilpunkte, "a computed profile without 720 points");
        Pruefen(std::isfinite(e.standorthoehe), "a ground height that is no number");
        for (const Profilpunkt& p : e.profil->punkte) {
            Pruefen(std::isfinite(p.hoehe) && std::fabs(p.hoehe) <= 90 && std::isfinite(p.abstand),
                    "a profile point off the sky");
        }
    }
    return 0;
}
