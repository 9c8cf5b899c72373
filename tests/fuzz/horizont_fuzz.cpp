// libFuzzer target for the reader of horizon profile files (".ele"). The input is the file's text.
// Whatever the input: a profile that is read has points on the sky only (azimuth within ±180,
// elevation within ±90 degrees) and a refused one says why; its raster answers every azimuth with a
// finite elevation; the file written for it reads back with as many points; and the sun-path
// diagram drawn with it (one input in eight, the drawing is slow) has finite coordinates only.
#include "config/konfig.h"
#include "fuzz_pruefen.h"
#include "plot/aufzeichnung.h"
#include "tables/graphen.h"
#include "tables/horizont.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace umbrix;
using fuzz::Pruefen;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    const int sprache = 1 + static_cast<int>(groesse % 2);
    std::string grund;
    const auto profil = ProfilLesen(text, &grund, sprache);
    Pruefen(profil.has_value() == grund.empty(), "a profile with a reason, or no profile without one");
    if (!profil) {
        return 0;
    }
    Pruefen(std::fabs(profil->breite) <= 90 && std::fabs(profil->laenge) <= 180, "a site off the globe");
    Pruefen(!profil->punkte.empty() && profil->punkte.front().azimut == -180,
            "a profile not starting at -180");
    for (const Profilpunkt& p : profil->punkte) {
        Pruefen(std::fabs(p.azimut) <= 180 && std::fabs(p.hoehe) <= 90, "a point off the sky");
        Pruefen(std::isfinite(p.abstand) && std::isfinite(p.gelaende), "a distance that is no number");
    }
    const Horizontraster raster(*profil);
    for (double azimut = -540; azimut <= 540; azimut += 7.25) {
        Pruefen(std::fabs(raster.HoeheBei(azimut)) <= 90, "a looked-up elevation off the sky");
    }

    Horizontauftrag auftrag;
    auftrag.breite = profil->breite;
    auftrag.laenge = profil->laenge;
    const auto wieder = ProfilLesen(ProfilText(*profil, 0, auftrag), &grund, sprache);
    Pruefen(wieder && wieder->punkte.size() == profil->punkte.size(),
            "the written profile reads back otherwise");

    if (groesse % 8 == 0) {
        Konfig k = KonfigStart();
        k.Breite = profil->breite;
        k.Laenge = profil->laenge;
        Graphauftrag a;
        a.art = groesse % 16 == 0 ? Graphart::Polar : Graphart::Rechteck;
        a.wahl.profil = &*profil;
        Aufzeichnung f(1100, 750);
        GraphZeichnen(f, k, a);
        Pruefen(!f.ErstesNichtEndliches(), "a drawing with a coordinate that is no number");
    }
    return 0;
}
