/*
 * Holds one constant description row per dial kind and answers the program's questions about a
 * record's kind through that table. `BeschreibungVon` maps a record to its row via `UhrartVon`.
 * `DxfEinheitsfaktor` and `KonstruktionFuer` call the row's function pointers with the record, and
 * fall back to 1 or nullptr when the record names no kind. `UhrtypWaehlen` writes a chosen list
 * entry back into the record and adjusts the fields that depend on the kind. A compile-time check
 * keeps the row order equal to the enum order, which every index lookup relies on.
 */
#include "dials/uhrarten.h"

#include "config/einstellungen.h"
#include "dials/azimut/azimut_konstruktion.h"
#include "dials/bifilar/bifilar_konstruktion.h"
#include "dials/hollander/hollander_konstruktion.h"
#include "dials/hollander/kegelmantel.h"
#include "dials/karte/biazimut_konstruktion.h"
#include "dials/planar/planar_konstruktion.h"
#include "dials/quadrant/quadrant_konstruktion.h"
#include "dials/ring/ring_konstruktion.h"
#include "dials/zylinder/zylinder_konstruktionen.h"

#include <array>

namespace umbrix {

namespace {

// Plan and map dials are plotted in 1/25 mm; the others in whole millimetres.
int Fein(const Konfig& /*k*/) {
    return 25;
}
int Grob(const Konfig& /*k*/) {
    return 1;
}
// Only azimuth sub-kind 1 is plotted in the fine unit (25 per millimetre). Every other value,
// including 0 or an unknown one, gives whole millimetres.
int AzimutFaktor(const Konfig& k) {
    return k.AzimutArt == 1 ? 25 : 1;
}
// Quadrant sub-kinds 1 and 2 take 25 units per millimetre; any other sub-kind, e.g. 0 or 3, takes
// 1.
int QuadrantFaktor(const Konfig& k) {
    return k.Quadrantart == 1 || k.Quadrantart == 2 ? 25 : 1;
}

// The construction of a kind without sub-kinds, whatever the record.
template <const Konstruktion* (*Bau)()>
const Konstruktion* Immer(const Konfig& /*k*/) {
    // The template argument is the construction getter itself, so each instantiation is a distinct
    // plain function that fits the `konstruktion` pointer type of a row.
    return Bau();
}

std::filesystem::path Kegeldatei(const std::filesystem::path& datei) {
    // Keeps the plot file's folder and replaces only the file name with the one `KegeldateiName`
    // derives from it. For example, a plot at dir/x.dxf yields a file in dir/.
    return datei.parent_path() / KegeldateiName(datei.filename().string());
}

using enum Uhrart;
using S = Parameterseite;

// In the order of `Uhrart`, which is the order of the kind list.
constexpr std::array<Uhrartbeschreibung, kUhrarten> kArten{{
    {.art = Horizontal,
     .titelzeile = 13,
     .hilfethema = 10,
     .farbsatzzeile = 31,
     .planar = true,
     .nurExperten = false,
     .seite = S::Planar,
     .anfang = anfang::NachBreite,
     .dxfEinheitsfaktor = Fein,
     .konstruktion = Immer<PlanarKonstruktion>,
     .fusspruefung = true,
     .polstabInfo = true,
     .bisPolstabfuss = true},
    {.art = Vertikal,
     .titelzeile = 14,
     .hilfethema = 10,
     .farbsatzzeile = 31,
     .planar = true,
     .nurExperten = false,
     .seite = S::Planar,
     .anfang = anfang::Vertikal,
     .dxfEinheitsfaktor = Fein,
     .konstruktion = Immer<PlanarKonstruktion>,
     .fusspruefung = true,
     .textblock = 0.3,
     .polstabInfo = true,
     .bisPolstabfuss = true},
    {.art = Inklinierend,
     .titelzeile = 15,
     .hilfethema = 10,
     .farbsatzzeile = 31,
     .planar = true,
     .nurExperten = false,
     .seite = S::Planar,
     .anfang = anfang::NachBreite,
     .dxfEinheitsfaktor = Fein,
     .konstruktion = Immer<PlanarKonstruktion>,
     .fusspruefung = true,
     .polstabInfo = true,
     .bisPolstabfuss = true},
    {.art = Schirm,
     .titelzeile = 16,
     .hilfethema = 12,
     .farbsatzzeile = 32,
     .planar = true,
     .nurExperten = false,
     .seite = S::Bifilar,
     .anfang = anfang::Schirm,
     .dxfEinheitsfaktor = Fein,
     .konstruktion = Immer<PlanarKonstruktion>,
     .fusspruefung = true},
    {.art = Quadrant,
     .titelzeile = 17,
     .hilfethema = 13,
     .farbsatzzeile = 33,
     .planar = false,
     .nurExperten = false,
     .seite = S::Quadrant,
     .anfang = anfang::NachBreite,
     .dxfEinheitsfaktor = QuadrantFaktor,
     .konstruktion = QuadrantKonstruktion},
    {.art = Azimut,
     .titelzeile = 18,
     .hilfethema = 18,
     .farbsatzzeile = 37,
     .planar = false,
     .nurExperten = false,
     .seite = S::Azimut,
     .anfang = anfang::NachBreite,
     .dxfEinheitsfaktor = AzimutFaktor,
     .konstruktion = Immer<AzimutKonstruktion>},
    {.art = Zylinder,
     .titelzeile = 19,
     .hilfethema = 17,
     .farbsatzzeile = 34,
     .planar = false,
     .nurExperten = false,
     .seite = S::Zylinder,
     .anfang = anfang::Zylinder,
     .dxfEinheitsfaktor = Fein,
     .konstruktion = ZylinderKonstruktion},
    {.art = Hoehenuhr,
     .titelzeile = 20,
     .hilfethema = 19,
     .farbsatzzeile = 35,
     .planar = false,
     .nurExperten = false,
     .seite = S::Hoehenuhr,
     .anfang = anfang::NachBreite,
     .dxfEinheitsfaktor = Grob,
     .konstruktion = ZylinderKonstruktion,
     .temporal = Temporalschalter::Hoehenlinien},
    {.art = Ring,
     .titelzeile = 21,
     .hilfethema = 20,
     .farbsatzzeile = 36,
     .planar = false,
     .nurExperten = false,
     .seite = S::Ring,
     .anfang = anfang::NachBreite,
     .dxfEinheitsfaktor = Grob,
     .konstruktion = Immer<RingKonstruktion>,
     .korrekturtabelle = true},
    {.art = Biazimut,
     .titelzeile = 22,
     .hilfethema = 212,
     .farbsatzzeile = 38,
     .planar = false,
     .nurExperten = true,
     .seite = S::Biazimutal,
     .anfang = anfang::Unten,
     .dxfEinheitsfaktor = Fein,
     .konstruktion = Immer<BiazimutKonstruktion>,
     .fusspruefung = true,
     .textblock = 0.29,
     .kartenskala = true},
    {.art = Hollander,
     .titelzeile = 23,
     .hilfethema = 54,
     .farbsatzzeile = 39,
     .planar = false,
     .nurExperten = true,
     .seite = S::Mittlere,
     .anfang = anfang::Unten,
     .dxfEinheitsfaktor = Grob,
     .konstruktion = Immer<HollanderKonstruktion>,
     .nebendatei = Kegeldatei,
     .nebendateiname = "the cone file",
     .textblock = 0.29,
     .polstabInfo = true},
    {.art = Sawyer,
     .titelzeile = 24,
     .hilfethema = 55,
     .farbsatzzeile = 40,
     .planar = false,
     .nurExperten = false,
     .seite = S::Sawyer,
     .anfang = anfang::Sawyer,
     .dxfEinheitsfaktor = Grob,
     .konstruktion = Immer<SawyerKonstruktion>},
    {.art = Peaucellier,
     .titelzeile = 25,
     .hilfethema = 57,
     .farbsatzzeile = 40,
     .planar = false,
     .nurExperten = false,
     .seite = S::Sawyer,
     .anfang = anfang::Peaucellier,
     .dxfEinheitsfaktor = Grob,
     .konstruktion = Immer<PeaucellierKonstruktion>},
    {.art = Bifilar,
     .titelzeile = 26,
     .hilfethema = 64,
     .farbsatzzeile = 32,
     .planar = false,
     .nurExperten = false,
     .seite = S::Bifilar,
     .anfang = anfang::NachBreite,
     .dxfEinheitsfaktor = Grob,
     .konstruktion = Immer<BifilarKonstruktion>,
     .bisPolstabfuss = true,
     .temporal = Temporalschalter::Keiner},
}};

// `Beschreibung` indexes kArten directly by the enum value, so row i must describe the kind whose
// value is i. This check runs at compile time, so a row put out of place stops the build instead
// of handing back another kind's facts.
constexpr bool InReihe() {
    for (std::size_t i = 0; i < kArten.size(); ++i) {
        if (static_cast<std::size_t>(kArten[i].art) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InReihe(), "the descriptions follow the order of Uhrart");

// The colour legends of the umbrella dials follow the ten of the planar dials.
constexpr int kSchirmLegendenStart = 10;

} // namespace

// There is no range check: `art` must be a valid `Uhrart`, because its numeric value is the array
// index.
const Uhrartbeschreibung& Beschreibung(Uhrart art) {
    return kArten[static_cast<std::size_t>(art)];
}

// Returns nullptr when `UhrartVon` finds no kind for the record. Otherwise it returns a pointer
// into the static table, which stays valid for the whole run.
const Uhrartbeschreibung* BeschreibungVon(const Konfig& k) {
    const std::optional<Uhrart> art = UhrartVon(k);
    return art ? &Beschreibung(*art) : nullptr;
}

int DxfEinheitsfaktor(const Konfig& k) {
    const Uhrartbeschreibung* b = BeschreibungVon(k);
    // A record of no kind gets factor 1, i.e. whole millimetres.
    return b ? b->dxfEinheitsfaktor(k) : 1;
}

const Konstruktion* KonstruktionFuer(const Konfig& k) {
    const Uhrartbeschreibung* b = BeschreibungVon(k);
    // Yields nullptr for a record of no kind; otherwise it returns whatever the row's function
    // gives for the record's sub-kind.
    return b ? b->konstruktion(k) : nullptr;
}

bool NurImExpertenmodus(int eintrag) {
    // The bounds are tested before indexing. So negative entries and the ham entry (index
    // kUhrarten) report false instead of reading past the table.
    return eintrag >= 0 && eintrag < kUhrarten && kArten[static_cast<std::size_t>(eintrag)].nurExperten;
}

int UhrtypWaehlen(Konfig& k, int eintrag) {
    // Out-of-range entries, including the ham entry kUhrarten, leave the record untouched and
    // return help topic 0.
    if (eintrag < 0 || eintrag >= kUhrarten) {
        return 0;
    }
    const Uhrart art = static_cast<Uhrart>(eintrag);
    // The kind is written before the expert check below. Outside expert mode, an expert kind is
    // therefore first set and then replaced by Horizontal.
    UhrartSetzen(k, art);
    if (art == Vertikal) {
        // The vertical dial shares the planar construction; its face inclination is forced to 90
        // whatever was entered.
        k.Inklination = 90;
    }
    // The topic comes from the chosen kind and is replaced only when the fallback to Horizontal
    // happens. This way the caller shows help for the kind actually set.
    int thema = Beschreibung(art).hilfethema;
    if (!k.Expertenmodus) {
        if (Beschreibung(art).nurExperten) {
            UhrartSetzen(k, Horizontal);
            thema = Beschreibung(Horizontal).hilfethema;
        }
        // Outside expert mode the quadrant and cylinder sub-kinds are reset to 0, whatever the
        // record held.
        if (art == Quadrant) {
            k.Quadrantart = 0;
        }
        if (art == Zylinder) {
            k.Zylinderart = 0;
        }
    }
    // The bifilar dial shares the legends of the planar dials; the umbrella dials follow them.
    const int start = FarbLegendenStartVon(k.Uhrtyp);
    // The start is looked up from k.Uhrtyp after UhrartSetzen, so it follows the kind finally set.
    // A negative start from FarbLegendenStartVon becomes 0, and an umbrella dial overrides both
    // with 10.
    k.FarbLegendenStart = k.Schirmuhr ? kSchirmLegendenStart : start >= 0 ? start : 0;
    return thema;
}

// A record of no kind maps to entry 0, the first row. Every returned value is therefore a valid
// table index.
int EintragVon(const Konfig& k) {
    const std::optional<Uhrart> art = UhrartVon(k);
    return art ? static_cast<int>(*art) : 0;
}

int HilfethemaVon(const Konfig& k) {
    // This is safe without a range check because EintragVon returns only 0 or the value of a real
    // `Uhrart`.
    return Beschreibung(static_cast<Uhrart>(EintragVon(k))).hilfethema;
}

} // namespace umbrix
