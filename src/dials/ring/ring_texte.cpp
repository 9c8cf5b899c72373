/*
 * Maps each Text of the ring dial to its German or English wording. Most texts come from a local
 * table of pairs kept in the order of the Text enumeration, so an enumerator's position indexes
 * the table directly. The two texts shared with other dials are fetched by number from the common
 * message table instead.
 */
#include "dials/ring/ring_texte.h"

#include "lang/meldungen.h"

#include <array>
#include <cstddef>

namespace umbrix::ringtext {

namespace {

// One text in both languages; the views refer to string literals, which live for the whole
// program, so returning them is always valid.
struct Paar {
    std::string_view de;
    std::string_view en;
};

// Entry i belongs to the Text whose underlying value is i, so the table has exactly as many
// entries as the enumeration. The empty pairs sit at the positions of TemporalBereich and
// TemporalHoch, and Wort returns before ever reading them.
constexpr std::array<Paar, 36> kTexte{{
    {"Ring-Sonnenuhr (Bauernring):", "Ring Dial (Farmers\u00b4 Ring):"},
    {"Durchmesser =", "Diameter ="},
    {" Halber Ringumfang", " Half circumference of the ring"},
    {"Geogr. Breite = ", "Latitude = "},
    {", Ringbreite =", ", Ring Width ="},
    {", Lochgnomon bei ", ", Pin Hole at "},
    {" Grad", " deg "},
    {"horiz. Offset des Lochgnomons", "Offset of Pin Hole"},
    {"Stundenlinien zeigen ", "Hour lines show "},
    {" Wahre Ortszeit", " Local Apparent Time"},
    {" Temporalstunden", " Temporal hours"},
    {"Italische Stunde", "Italian hour"},
    {"Babylonische Stunde", "Babylonian hour"},
    {"Durchmesser ist zu gro\u00df. Alles verkeinern?", "Ring diameter is to big. Reducing all?"},
    {"", ""},
    {"Italische und Babylonische Stunden\rsind nicht m\u00f6glich (zu hohe geogr. Breite)!",
     "Italian and Babylonian hours\rnot possible. Latitude to high!"},
    {"Datum markiert Ringlochposition ", "Position of gnomon hole"},
    {"(auf der Gegenseite des Rings)", " (on the opposite ring part)"},
    {"f\u00fcr Sommerhalbjahr", "for Sun declinations > 0"},
    {"f\u00fcr Winterhalbjahr", "for Sun declinations < 0"},
    {" Grad Skalenl\u00e4nge", " deg of total scale length"},
    {" Grad Gesamtl\u00e4nge der beiden Skalen ", " deg overall length of both scales "},
    {"f\u00fchrt zu \u00dcberschneidungen!", "causes overlapping scales!"},
    {"", ""},
    {"= Italische Stunden", "= Italian hours"},
    {"= Babylonische Stunden", "= Babylonian hours"},
    {"Korrektur der Anzeige bei seitlich versetzter Ablesung (Lochgnomon bei",
     "Correction for Sun altitude if light mark is offset (gnomon hole at"},
    {"). ", "). "},
    {"Die Korrekturwerte sind von der Sonnenh\u00f6he abh\u00e4ngig!",
     "The corrected values depend on the height of Sun."},
    {"\"relative\" Versetzung des Lichtflecks [=seitliche Versetzung/Ringradius]",
     "\"relative\" offset of light mark [= offset of lightmark/ring radius]"},
    {"L\u00e4nge der Stundenlinie [Grad]", "Scale inner ring [deg]"},
    {"Sonnenh\u00f6he [Grad]", "Solar altitude [deg]"},
    {"Lichtfleck im tiefsten Punkt des Rings", "Light mark at the lowest point of the ring"},
    {"Der Durchmesser ist zu gro\u00df.\n\rSoll der Druck abgebrochen werden?",
     "Ring diameter too big.\n\rDo you wish to abort printing?"},
    {"Der Halbring ist l\u00e4nger als der Druckbereich!",
     "The half ring is longer than the printable area!"},
    {"Korrekturtabelle...", "Correction chart..."},
}};

} // namespace

// Any language other than 2 yields the German text, so 1 and any unknown value behave alike.
std::string_view Wort(Text t, int sprache) {
    // The messages shared with other dials come from the message table.
    if (t == Text::TemporalBereich) {
        return Meldung(41, sprache);
    }
    if (t == Text::TemporalHoch) {
        return Meldung(64, sprache);
    }
    // The cast turns the enumerator into its table position, e.g. Text::Titel is 0 and
    // Text::Umschalter is 35, the last entry.
    const Paar& p = kTexte[static_cast<std::size_t>(t)];
    return sprache == 2 ? p.en : p.de;
}

} // namespace umbrix::ringtext
