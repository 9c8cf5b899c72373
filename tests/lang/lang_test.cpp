/*
 * Tests of the language tables. Each lookup, reached through one dispatcher by table and number,
 * must give the quoted German and English texts byte for byte. Every number the program uses must
 * have text in both languages. English rows must show no German word or umlaut, and numbers
 * outside a table must give empty text. Further checks cover the 2000 offset of English resources,
 * the cutting of long resources at a UTF-8 character boundary, the dropping of accelerator marks,
 * lists, joined message pairs, pen legends, month heads and file filters. The data arrays
 * `kZitate` and `kBenutzteNummern` drive the loops, so adding a case needs only a new row.
 */
#include "lang/meldungen.h"
#include "lang/monate.h"
#include "lang/ressourcen.h"
#include "lang/sprache.h"
#include "lang/texttabellen.h"

#include <array>
#include <cstddef>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace umbrix {
namespace {

using namespace std::string_view_literals;

// Names each lookup table so that one array of test cases can address all of them through
// `Nachschlagen`. Every value except `Ressource` passes the language straight to its function.
enum class Quelle {
    Meldung,
    Meldungstitel,
    Dateititel,
    Menue,
    Titel,
    Text,
    Uhrdaten,
    Erklaerung,
    Farblegende,
    Monat,
    Monatskopf,
    Ressource, // number of the German text; English is looked up under number + 2000
};

// Maps a table, a number and a language to one text by calling that table's lookup. Each branch
// returns the lookup's view unchanged, so the tests compare exactly what the program would show.
std::string_view Nachschlagen(Quelle quelle, int nummer, int sprache) {
    switch (quelle) {
    case Quelle::Meldung:
        return Meldung(nummer, sprache);
    case Quelle::Meldungstitel:
        // Caption numbers 0 to 5 in the quoted cases become values of the `Titel` enum by a plain
        // cast, so the number must match the enum's order.
        return Meldungstitel(static_cast<umbrix::Titel>(nummer), sprache);
    case Quelle::Dateititel:
        return Dateititel(nummer, sprache);
    case Quelle::Menue:
        // `Menuetexte` returns a whole list that is indexed directly, so both ends are checked
        // here. Menu 45, one past the last, then gives an empty view instead of reading past the
        // list, which the missing-number test relies on.
        return nummer >= 0 && nummer < static_cast<int>(kMenuetexteAnzahl)
                   ? Menuetexte(sprache)[static_cast<std::size_t>(nummer)]
                   : std::string_view{};
    case Quelle::Titel:
        return Titeltabelle(nummer, sprache);
    case Quelle::Text:
        return Texttabelle(nummer, sprache);
    case Quelle::Uhrdaten:
        return Uhrdatentexte(nummer, sprache);
    case Quelle::Erklaerung:
        return Erklaerungstexte(nummer, sprache);
    case Quelle::Farblegende:
        return Farblegendentext(nummer, sprache);
    case Quelle::Monat:
        return Monatskuerzel(nummer, sprache);
    case Quelle::Monatskopf:
        return Monatskopf(nummer, sprache);
    case Quelle::Ressource:
        // `Textversatz` is 0 for German and 2000 for English, as a test below asserts. German 584
        // stays 584, and English 584 becomes 2584.
        return umbrix::Ressource(nummer + Textversatz(sprache));
    }
    // Every enumerator returns inside the switch, so this is reached only for a `Quelle` value
    // that holds no named case.
    return {};
}

// A text quoted for a number; no English text where only the German one is given.
struct Zitat {
    // Case label streamed into each failure message so that a failing row can be found in the
    // array.
    const char* fall;
    Quelle quelle;
    int nummer;
    // Expected German text, compared with `==` on the views, so every blank, break and byte
    // counts.
    std::string_view deutsch;
    // When empty, the test only asks that some English text exists, not which one.
    std::optional<std::string_view> englisch;
};

// The quoted texts keep their irregular blanks, the order "\n\r" rather than "\r\n", lone carriage
// returns, padded ends and exact spellings. The byte-for-byte comparison pins all of these, and
// each case label names the detail that row guards.
const Zitat kZitate[] = {
    {"message 0 wall declination", Quelle::Meldung, 0,
     "Wandabweichung muss im Bereich [-180 ° ... +180 °] liegen!",
     "Deviation of wall must be in between [-180 ° ... +180 °] !"},
    {"message 3 two lines with inner quotes", Quelle::Meldung, 3,
     "Die Inklination muss im Bereich [0 ° ... +175 °] liegen!\n\rFür Inklination 0° \"horizontale "
     "Sonnenuhr\" "
     "wählen!",
     "The inclination has to be in between [0 ° ... +175 °]. \n\rFor inclination 0 degrees select "
     "\"horizontal "
     "sundial\""},
    {"message 11 leading blanks", Quelle::Meldung, 11, "  Ausdruck mit nachfolgendem Seitenvorschub?",
     "    Print Data with Formfeed ?"},
    {"message 14 trailing blank before the break", Quelle::Meldung, 14,
     "Die Datei ist fehlerhaft und muss korrigiert \n\rwerden. Korrektur jetzt durchführen ?",
     "File contains errors and will be corrected now.\n\rCan that be done now?"},
    {"message 15 empty line before the last", Quelle::Meldung, 15,
     "Der Fußpunkt des Gnomon liegt\n\raußerhalb des abgebildeten Bereiches!\n\r\rAbbrechen?",
     "Foot of gnomon is outside the displayed area!\n\rDo you wish to cancel?"},
    {"message 21 double blank", Quelle::Meldung, 21, "Kreisradius = 0 ist nicht zulässig !",
     "Circle radius = 0  is not allowed"},
    {"message 26 typo is is", Quelle::Meldung, 26,
     "Dieses Kalenderdatum existiert nicht. 1582/10/15 ist der korrigierte Wert für die Berechnung!",
     "This date does not exist. Correction to 15/10/1582 is is done for calculation!"},
    {"message 28", Quelle::Meldung, 28, "Überschreibe jetzt die Datei ", " overwriting file "},
    {"message 31 double blank", Quelle::Meldung, 31, "Ein Fehler ist  aufgetreten. Das",
     "Error! The result is probably false."},
    {"message 32 English single blank", Quelle::Meldung, 32, "Ergebnis ist eventuell falsch!", " "},
    {"message 33 carriage return only", Quelle::Meldung, 33,
     " fehlt. (Weitere Information im Menü \r\"Hilfe / Hilfe Index\" unter dem Stichwort INI-Datei!",
     "File missing. For generating it have a look\rat menu \"Help / HelpIndex\"!"},
    {"message 34 double blank", Quelle::Meldung, 34, "Die Datei fehlt. Soll sie erstellt werden?",
     "File  not found. Create File?"},
    {"message 38 padded", Quelle::Meldung, 38, " (bürgerlich) ", "  ( civil )   "},
    {"message 44 three lines", Quelle::Meldung, 44,
     "Die Aufgabe ist unter Umständen nicht lösbar,weil\n\r( |geogr.Breite|-|Sonnendeklination| )< 0 ist\n\r"
     "und manche Azimutwerte nie erreicht werden.",
     "There does not always exist a solution, because\n\r    ( |latitude|-|sun declination| )< 0\n\rand the "
     "sun does not reach all azimuth values."},
    {"message 46", Quelle::Meldung, 46, "     Fehler bei Conversion von ", "      Error in converting "},
    {"message 47 starts with a break", Quelle::Meldung, 47, "!\n\rdxf-Datei ist womöglich defekt!",
     "!\n\rProbably the dxf-file is corrupted!"},
    {"message 55 acute accents", Quelle::Meldung, 55, "    Wechsel des Experten-Modus im Menü \"Hilfe\".",
     "    Change of Expert mode in menu ´Help´."},
    {"message 63 trailing blank", Quelle::Meldung, 63, "Keine \"eigenen Datumslinien\" eingetragen.",
     "List contains no date lines of \"Personal Choice\". "},
    {"message 71 last row", Quelle::Meldung, 71, "Farben in umx.ini gespeichert!",
     "Colors saved in INI-File umx.ini!"},

    {"caption attention", Quelle::Meldungstitel, 0, "UMBRIX.EXE - Achtung!", "UMBRIX.EXE - Attention!"},
    {"caption warning", Quelle::Meldungstitel, 1, "UMBRIX.EXE - Warnung!", "UMBRIX.EXE - Warning!"},
    {"caption error", Quelle::Meldungstitel, 2, "UMBRIX.EXE - Fehler!", "UMBRIX.EXE - Error!"},
    {"caption information", Quelle::Meldungstitel, 3, "UMBRIX.EXE - Information!",
     "UMBRIX.EXE - Information!"},
    {"caption problem", Quelle::Meldungstitel, 4, "UMBRIX.EXE - Problem!", "UMBRIX.EXE - Problem!"},
    {"caption question", Quelle::Meldungstitel, 5, "UMBRIX.EXE - Was nun?", "UMBRIX.EXE - Question"},

    {"file title drawing", Quelle::Dateititel, 0, "UMBRIX.EXE - Zeichnung als Datei speichern",
     "UMBRIX.EXE - Save as Graphics File"},
    {"file title save data", Quelle::Dateititel, 1, "UMBRIX.EXE - Konstruktionsdaten speichern",
     "UMBRIX.EXE - Save Construction Data"},
    {"file title load data", Quelle::Dateititel, 2, "UMBRIX.EXE - Konstruktionsdaten laden",
     "UMBRIX.EXE - Load Construction Data"},
    {"file title table", Quelle::Dateititel, 3, "UMBRIX.EXE - Tabelle speichern", "UMBRIX.EXE - Save Table"},

    {"menu files", Quelle::Menue, 0, "  &Datei  ", "  &Files  "},
    {"menu quit", Quelle::Menue, 6, "&Beenden", "&Quit"},
    {"menu options", Quelle::Menue, 7, "  &Optionen ", "   &Options "},
    {"menu display", Quelle::Menue, 16, "  &Zeichnung  ", "   &Display  "},
    {"menu A3 sub-item", Quelle::Menue, 20, "Format DIN-A&3 (Datei)", "Format DIN-A&3 (saved file)"},
    {"menu calculations", Quelle::Menue, 22, " &Berechnungen ", " &Calculations "},
    {"menu equation of time", Quelle::Menue, 26, "Z&eitgleichung und Sonnendeklination",
     "Sun:  &Equation of Time (EoT) and Declination"},
    {"menu circular diagram", Quelle::Menue, 35, "kreisförmige Darstellung", "Circular Diagram"},
    {"menu help", Quelle::Menue, 36, "   &Hilfe", "   &Help"},
    {"menu English", Quelle::Menue, 42, "&Englisch", "&English"},
    {"menu about", Quelle::Menue, 44, "&About", "&About"},

    {"title construction of", Quelle::Titel, 3, " Konstruktion einer ", "Construction of a"},
    {"title wizard part", Quelle::Titel, 12, "Sonnenuhr erstellen, Teil ", "Generate Sundial, part "},
    {"title next button", Quelle::Titel, 27, " &Nächstes... >", " &Next ... >"},
    {"title page planar", Quelle::Titel, 31, "horizontale/vertikale/inklinierende Uhr", std::nullopt},
    {"title page bifilar", Quelle::Titel, 32, "Bifilare Sonnenuhr", "Bifilar Sundial"},
    {"title page quadrant", Quelle::Titel, 33, "vertikale Höhensonnenuhr", std::nullopt},
    {"title page ring", Quelle::Titel, 36, "Ringsonnenuhr (Bauernring)", std::nullopt},
    {"title page mean time", Quelle::Titel, 39, "SU für mittlere Zeit", std::nullopt},
    {"title page Sawyer", Quelle::Titel, 40, "Sawyer-Sonnenuhren", std::nullopt},
    {"title input for", Quelle::Titel, 45, "Eingabe für ", "Input for "},

    {"text north", Quelle::Text, 0, " &Nord", " &North"},
    {"text south", Quelle::Text, 1, " &Süd", std::nullopt},
    {"text east", Quelle::Text, 2, " &Ost", std::nullopt},
    {"text west", Quelle::Text, 3, " &West", std::nullopt},
    {"text apparent time", Quelle::Text, 16, " Wahre Ortszeit", " Local Apparent Time"},
    {"text zone meridian time", Quelle::Text, 17, " WOZ am Zonenmeridian", " Apparent Time at zone meridian"},
    {"text civil twilight", Quelle::Text, 34, "bürgerl. (0.83°-6°)", "civil (0.83°-6°)"},
    {"text nautical twilight", Quelle::Text, 35, "nautisch (6°-12°)", std::nullopt},
    {"text astronomical twilight", Quelle::Text, 36, "astronom.(12°-18°)", std::nullopt},
    {"text yearly table for", Quelle::Text, 37, "Jahrestabelle für ", std::nullopt},
    {"text pen thin", Quelle::Text, 39, " fein", std::nullopt},
    {"text pen thick", Quelle::Text, 41, " dick", std::nullopt},
    {"text calculations done", Quelle::Text, 59, "Die Berechnungen erfolgen ", std::nullopt},
    {"text for the year", Quelle::Text, 60, "für das Jahr ", std::nullopt},
    {"text zone meridian", Quelle::Text, 82, " (Zonenmeridian = ", std::nullopt},
    {"text degrees", Quelle::Text, 105, " Grad", " deg "},
    {"text small window", Quelle::Text, 109, "  kleines Fenster", std::nullopt},
    {"text umbrella radius", Quelle::Text, 120, "Schirmradius = ", "Radius of \"Umbrella\" = "},
    {"text mean time", Quelle::Text, 123, "Mittlere Ortszeit", "Local Mean Time"},
    {"text zone time", Quelle::Text, 124, "Standard (Zonen)- Zeit", "Civil Time"},
    {"text latitude", Quelle::Text, 131, "Geogr. Breite = ", "Latitude = "},
    {"text longitude", Quelle::Text, 132, ", Geogr. Länge = ", ", Longitude = "},
    {"text with EoT", Quelle::Text, 141, "mit Zeitgl.", "with EoT"},
    {"text without EoT", Quelle::Text, 142, "ohne Zeitgl.", "without EoT"},
    {"text zone time rule", Quelle::Text, 164, "Zonenzeit= wahre Ortszeit - Tabellenwert", std::nullopt},
    {"text sun fast", Quelle::Text, 166, "Sonne \"geht vor\"!", std::nullopt},
    {"text sun slow", Quelle::Text, 167, "Sonne \"geht nach\"!", std::nullopt},
    {"text and longitude", Quelle::Text, 168, " und geogr. Länge ", std::nullopt},
    {"text equation of time", Quelle::Text, 169, "Zeitgleichung =(wahre Ortszeit)-(Mittlere Ortszeit) ",
     std::nullopt},
    {"text difference", Quelle::Text, 170, "Differenz (mittlere Ortszeit-wahre Ortszeit) ", std::nullopt},
    {"text mirrored rule", Quelle::Text, 171, "Zonenzeit = WOZ+Tabellenwert", std::nullopt},
    {"text symmetric table", Quelle::Text, 185, "EoT und \"symmetrisierte Approximation\" für das Jahr ",
     std::nullopt},
    {"text true longitude", Quelle::Text, 186, "berechnet für gegebene wahre Sonnenlänge L ", std::nullopt},
    {"text meridian transits", Quelle::Text, 201, "Durchgangszeiten", std::nullopt},

    {"dial data latitude", Quelle::Uhrdaten, 0, " Geogr. Breite:", " Latitude :"},

    {"drawing window hint", Quelle::Erklaerung, 0,
     "Zeiger mit (linkem) Mausklick positionieren  -  <Strg>/<Alt>+linker Mausklick positioniert den Text!",
     "Left mouseclick fixes the gnomon position - <Ctrl>/<Alt>+left mouseclick marks text position!"},
    {"substyle note", Quelle::Erklaerung, 1,
     "*  Die Substilare schneidet die y-Achse im Gnomonfußpunkt P(0/0). Ihr",
     "*  The angle of the sub-style is measured in P(0/0). It is the rotation-"},
    {"hour angle note", Quelle::Erklaerung, 5,
     "   Stundenlinien gemessen. Winkel im Gegenuhrzeigersinn sind positiv.",
     "   Positive angles are counterclockwise."},
    {"table continues", Quelle::Erklaerung, 6, "Tabelle auf nächster Seite!", "Table on the following page!"},

    {"colour heading", Quelle::Farblegende, 0, "Farben für ", "Colors for "},
    {"colour declination lines", Quelle::Farblegende, 1, "= Deklinationslinien", "= declination lines"},
    {"colour text", Quelle::Farblegende, 4, "= Text", "= text"},
    {"colour coast lines", Quelle::Farblegende, 11, "= Küstenlinien", "= coast lines"},

    {"month January", Quelle::Monat, 1, "Jan", "Jan"},
    {"month May", Quelle::Monat, 5, "Mai", "May"},
    {"month October", Quelle::Monat, 10, "Okt", "Oct"},
    {"month December", Quelle::Monat, 12, "Dez", "Dec"},
    {"month head seven", Quelle::Monatskopf, 7,
     "      Jan    Feb    Mar    Apr    Mai    Jun    Jul    Aug    Sep    Okt    Nov    Dez ",
     "      Jan    Feb    Mar    Apr    May    Jun    Jul    Aug    Sep    Oct    Nov    Dec "},
    {"month head nine", Quelle::Monatskopf, 9,
     "      Jan      Feb      Mar      Apr      Mai      Jun      Jul      Aug      Sep      Okt      Nov    "
     "  "
     "Dez ",
     "      Jan      Feb      Mar      Apr      May      Jun      Jul      Aug      Sep      Oct      Nov    "
     "  "
     "Dec "},

    {"resource per month 1", Quelle::Ressource, 46, " 1 pro Monat", std::nullopt},
    {"resource per month 3", Quelle::Ressource, 48, " 3 pro Monat", std::nullopt},
    {"resource mornings", Quelle::Ressource, 56, "nur vormittags", std::nullopt},
    {"resource afternoons", Quelle::Ressource, 57, "nur nachmittags", std::nullopt},
    {"resource all day", Quelle::Ressource, 58, "ganztägig", std::nullopt},
    {"resource rise-set table", Quelle::Ressource, 65, "Tabelle der Auf-/Untergangszeiten", std::nullopt},
    {"resource EoT table", Quelle::Ressource, 66, "Tabelle der Zeitgleichung", std::nullopt},
    {"resource declination table", Quelle::Ressource, 67, "Tabelle der Sonnendeklination", std::nullopt},
    {"resource transit table", Quelle::Ressource, 68, "Tabelle der Meridiandurchgänge", std::nullopt},
    {"resource polar diagram", Quelle::Ressource, 69, "polares Sonnenstandsdiagramm", std::nullopt},
    {"resource EoT graph", Quelle::Ressource, 70, "Graph der Zeitgleichung", std::nullopt},
    {"resource 72 values", Quelle::Ressource, 73, "  72 Werte/Jahr ", std::nullopt},
    {"resource 360 values", Quelle::Ressource, 79, " 360 Werte/Jahr ", std::nullopt},
    {"resource cartesian", Quelle::Ressource, 86, "in kartesischen Koordinaten", std::nullopt},
    {"resource polar", Quelle::Ressource, 87, "in Polarkoordinaten", std::nullopt},
    {"resource single month", Quelle::Ressource, 160, "Einzelmonat", std::nullopt},
    {"resource second half", Quelle::Ressource, 162, "2. Halbjahr", std::nullopt},
    {"resource table for", Quelle::Ressource, 163, " Tabelle für ", std::nullopt},
    {"resource first dial kind", Quelle::Ressource, 183, "  &horizontale Sonnenuhr", std::nullopt},
    {"resource value 0 not allowed", Quelle::Ressource, 204,
     " Der Wert 0 ist nicht erlaubt. Daher Korrektur auf ", std::nullopt},
    {"resource latitude label", Quelle::Ressource, 301, "Geogr. &Breite", std::nullopt},
    {"resource zone time", Quelle::Ressource, 307, "Zonenzeit", std::nullopt},
    {"resource local time", Quelle::Ressource, 308, "Ortszeit", std::nullopt},
    {"resource horizontal", Quelle::Ressource, 328, " horizontal", std::nullopt},
    {"resource inclining", Quelle::Ressource, 330, " inklinierend", std::nullopt},
    {"resource sun quadrant", Quelle::Ressource, 340, " Sonnenquadrant ", std::nullopt},
    {"resource Habermel 2", Quelle::Ressource, 342, " Habermel - HoehenSU 2", std::nullopt},
    {"resource decimal", Quelle::Ressource, 357, " als Dezimalzahl", std::nullopt},
    {"resource deg min sec", Quelle::Ressource, 358, " in Grad, Min., Sek.", std::nullopt},
    {"resource profile filter", Quelle::Ressource, 448, "Horizontprofil (*.ele)|*.ele", std::nullopt},
    {"resource save profile", Quelle::Ressource, 449, "Berechnetes Horizontprofil speichern", std::nullopt},
    {"resource load question", Quelle::Ressource, 454, "Soll ein vorhandenes Horizontprofil geladen werden?",
     std::nullopt},
    {"resource no profile", Quelle::Ressource, 455, "Es wurde kein Horizontprofil geladen!", std::nullopt},
    {"resource profile computed", Quelle::Ressource, 456, "Horizontprofil berechnet !", std::nullopt},
    {"resource read profile", Quelle::Ressource, 457, "Horizontprofil einlesen ", std::nullopt},
    {"resource profile filter all", Quelle::Ressource, 458,
     "Horizontprofil (*.ele)|*.ele|Alle Dateien (*.*)|*.*", std::nullopt},
    {"resource minimum distance", Quelle::Ressource, 460, "Mindestabstand der Objekte", std::nullopt},
    {"resource observer height", Quelle::Ressource, 463, "Beobachter-Standort  Höhe: ", std::nullopt},
    {"resource start computation", Quelle::Ressource, 467, "Start Berechnung", std::nullopt},
    {"resource show profile", Quelle::Ressource, 469, "Horizontprofil anzei&gen", std::nullopt},
    {"resource load profile", Quelle::Ressource, 470, "&neues Horizontprofil laden", std::nullopt},
    {"resource compute profile", Quelle::Ressource, 471, "Horizontprofil be&rechnen ... ", std::nullopt},
    {"resource centre outside", Quelle::Ressource, 480,
     "Zentralpunkt liegt nicht im Bereich des geladenen Datenfeldes!", std::nullopt},
    {"resource missing data", Quelle::Ressource, 484, "Sollen fehlende Höhendaten im ", std::nullopt},
    {"resource load now", Quelle::Ressource, 485, " jetzt nachgeladen werden?", std::nullopt},
    {"resource SRTM title", Quelle::Ressource, 486, "  SRTM-Höhendaten laden  ", std::nullopt},
    {"resource SRTM filter", Quelle::Ressource, 487,
     "Hoehendaten (SRTM) (*.asc)|*.asc|Alle Dateien (*.*)|*.*", std::nullopt},
    {"resource profile created", Quelle::Ressource, 488, "Horizontprofil erstellt! ", std::nullopt},
    {"resource site height", Quelle::Ressource, 489, "Standorthöhe=", std::nullopt},
    {"resource apparent time", Quelle::Ressource, 497, "&Wahre Ortszeit", std::nullopt},
    {"resource mean time", Quelle::Ressource, 498, "Mittlere Ortszeit", std::nullopt},
    {"resource zone time no DST", Quelle::Ressource, 499, "Zonenzeit (keine SoZt.)", std::nullopt},
    {"resource local meridian", Quelle::Ressource, 513, "am Lokalmeridian", std::nullopt},
    {"resource zone meridian", Quelle::Ressource, 514, "am Zonenmeridian", std::nullopt},
    {"resource gnomon length", Quelle::Ressource, 570, "&Zeigerlänge der Sonnenuhr ", std::nullopt},
    {"resource gnomon too long", Quelle::Ressource, 577, " Zeiger der Sonnenuhr zu groß!  Höchstwert für  ",
     std::nullopt},
    {"resource diameter typo", Quelle::Ressource, 578, " den reslutierenden Kreisdurchmesser ist 190 mm. ",
     std::nullopt},
    {"resource hole offset", Quelle::Ressource, 584, "Lochgnomon Offset [-23.44 .. +23.44]",
     "Gnomon Hole Offset [-23.44 .. +23.44]"},
    {"resource whole year", Quelle::Ressource, 591, "  ganzjährige Anzeige", std::nullopt},
    {"resource June to December", Quelle::Ressource, 592, "  vom 21. Jun. - 21. Dez.", std::nullopt},
    {"resource December to June", Quelle::Ressource, 593, "  vom 21. Dez. - 21. Jun.", std::nullopt},
    {"resource twilight", Quelle::Ressource, 812, "Dämmerung", std::nullopt},
    {"resource grazing light", Quelle::Ressource, 913,
     "Frühestes/spätestes Streiflicht auf ebener Sonnenuhr ", std::nullopt},
};

// Runs every quoted case in both languages. German must match exactly, and English must match
// exactly when a text is quoted.
TEST(Sprachtabellen, QuotedTextsAreStoredByteForByte) {
    for (const Zitat& z : kZitate) {
        EXPECT_EQ(Nachschlagen(z.quelle, z.nummer, kDeutsch), z.deutsch) << z.fall << " (German)";
        const std::string_view englisch = Nachschlagen(z.quelle, z.nummer, kEnglisch);
        if (z.englisch) {
            EXPECT_EQ(englisch, *z.englisch) << z.fall << " (English)";
        } else {
            // No English text is quoted for this row, so only its presence is required: an empty
            // view means the row is missing.
            EXPECT_FALSE(englisch.empty()) << z.fall << ": no English text";
        }
    }
}

// Zodiac signs sit in the dial data table at rows 11 to 22, in the order of the twelve signs, in
// both languages.
TEST(Sprachtabellen, ZodiacNamesFollowTheDataBlockLabels) {
    const std::array<std::string_view, 12> deutsch{"Widder",  "Stier",     "Zwilling",   "Krebs",
                                                   "Löwe",    "Jungfrau",  "Waage",      "Skorpion",
                                                   "Schütze", "Steinbock", "Wassermann", "Fische"};
    const std::array<std::string_view, 12> englisch{"Ram",    "Bull",   "Twins",        "Crab",
                                                    "Lion",   "Virgin", "Balance",      "Scorpion",
                                                    "Archer", "Goat",   "Water-Bearer", "Fishes"};
    for (int i = 0; i < 12; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Sign i + 1 is row 11 + i, so i = 0 reads row 11, "Widder" or "Ram", and i = 11 reads row
        // 22, "Fische" or "Fishes".
        EXPECT_EQ(Uhrdatentexte(11 + i, kDeutsch), deutsch[k]) << "sign " << i + 1;
        EXPECT_EQ(Uhrdatentexte(11 + i, kEnglisch), englisch[k]) << "sign " << i + 1;
    }
}

// An inclusive range of row numbers in one table, with a label for failure messages.
struct Bereich {
    const char* fall;
    Quelle quelle;
    // First row checked, included.
    int erste;
    // Last row checked, also included, so `{.., 3, 3}` checks row 3 alone.
    int letzte;
};

// Numbers that some part of the program looks up, by the role it gives them.
const Bereich kBenutzteNummern[] = {
    {"all messages", Quelle::Meldung, 0, 71},
    {"captions", Quelle::Meldungstitel, 0, 5},
    {"file titles", Quelle::Dateititel, 0, 3},
    {"menu captions", Quelle::Menue, 0, 44},
    {"construction of", Quelle::Titel, 3, 3},
    {"wizard part and dial kind names", Quelle::Titel, 12, 27},
    {"file filter settings", Quelle::Titel, 29, 29},
    {"parameter pages", Quelle::Titel, 31, 40},
    {"input for and file filter dial data", Quelle::Titel, 45, 46},
    {"cardinal points and ring hour lines", Quelle::Text, 0, 5},
    {"time systems and radio items", Quelle::Text, 16, 30},
    {"twilights and yearly table", Quelle::Text, 34, 37},
    {"line widths", Quelle::Text, 39, 41},
    {"own date lines and year memo", Quelle::Text, 52, 62},
    {"zone meridian", Quelle::Text, 82, 82},
    {"degrees", Quelle::Text, 105, 105},
    {"window size and table kinds", Quelle::Text, 109, 116},
    {"umbrella radius", Quelle::Text, 120, 120},
    {"time scales", Quelle::Text, 123, 124},
    {"site line", Quelle::Text, 131, 132},
    {"EoT switch", Quelle::Text, 141, 142},
    {"EoT graph texts", Quelle::Text, 164, 171},
    {"symmetric table", Quelle::Text, 185, 186},
    {"zone hemisphere, transits, group boxes, expert items", Quelle::Text, 199, 208},
    {"graph time reference", Quelle::Text, 211, 212},
    {"azimuth dial circles", Quelle::Text, 220, 221},
    {"ring deflection", Quelle::Text, 229, 231},
    {"dial data block and zodiac", Quelle::Uhrdaten, 0, 26},
    {"drawing window explanations", Quelle::Erklaerung, 0, 13},
    {"colour legends up to the biazimuthal dial", Quelle::Farblegende, 0, 72},
    {"colour legends mean-time and Sawyer dials", Quelle::Farblegende, 75, 96},
    {"months", Quelle::Monat, 1, 12},
    {"month head seven", Quelle::Monatskopf, 7, 7},
    {"month head nine", Quelle::Monatskopf, 9, 9},
    {"date lines per month", Quelle::Ressource, 46, 48},
    {"Babylonian and Italian filter", Quelle::Ressource, 56, 58},
    {"table window titles", Quelle::Ressource, 65, 70},
    {"values per year", Quelle::Ressource, 73, 79},
    {"diagram form", Quelle::Ressource, 86, 87},
    {"Sawyer kinds", Quelle::Ressource, 148, 149},
    {"date scales", Quelle::Ressource, 151, 153},
    {"half-year tables", Quelle::Ressource, 160, 163},
    {"dial kinds", Quelle::Ressource, 183, 196},
    {"zero correction", Quelle::Ressource, 204, 204},
    {"altitude circle laws", Quelle::Ressource, 210, 212},
    {"latitude label", Quelle::Ressource, 301, 301},
    {"zone and local time", Quelle::Ressource, 307, 308},
    {"dial planes", Quelle::Ressource, 328, 331},
    {"altitude dial kinds", Quelle::Ressource, 339, 342},
    {"cylinder dial kinds", Quelle::Ressource, 350, 353},
    {"time kinds and coordinate forms", Quelle::Ressource, 355, 358},
    {"horizon profile files", Quelle::Ressource, 448, 449},
    {"horizon profile questions", Quelle::Ressource, 454, 458},
    {"minimum distance", Quelle::Ressource, 460, 460},
    {"observer height", Quelle::Ressource, 463, 463},
    {"start computation", Quelle::Ressource, 467, 467},
    {"horizon profile commands", Quelle::Ressource, 469, 471},
    {"elevation grid texts", Quelle::Ressource, 480, 489},
    {"apparent time prefix", Quelle::Ressource, 494, 494},
    {"time kinds", Quelle::Ressource, 497, 499},
    {"time display caption", Quelle::Ressource, 501, 501},
    {"meridians", Quelle::Ressource, 512, 514},
    {"date line choices", Quelle::Ressource, 524, 527},
    {"hour lines caption", Quelle::Ressource, 553, 553},
    {"gnomon length", Quelle::Ressource, 570, 570},
    {"Habermel warning", Quelle::Ressource, 577, 578},
    {"hole offset", Quelle::Ressource, 584, 584},
    {"diagram periods", Quelle::Ressource, 591, 593},
    {"Sawyer time modes", Quelle::Ressource, 630, 633},
    {"save buttons HPGL", Quelle::Ressource, 711, 711},
    {"save buttons DXF", Quelle::Ressource, 716, 716},
    {"twilight caption", Quelle::Ressource, 812, 812},
    {"grazing light", Quelle::Ressource, 913, 913},
};

// Every row inside every listed range must give non-empty text in both languages. Rows between
// ranges, such as titles 4 to 11, are not covered by this test.
TEST(Sprachtabellen, EveryUsedNumberHasBothLanguages) {
    for (const Bereich& b : kBenutzteNummern) {
        for (int n = b.erste; n <= b.letzte; ++n) {
            EXPECT_FALSE(Nachschlagen(b.quelle, n, kDeutsch).empty())
                << b.fall << ": no German text for " << n;
            EXPECT_FALSE(Nachschlagen(b.quelle, n, kEnglisch).empty())
                << b.fall << ": no English text for " << n;
        }
    }
}

// Counts ASCII letters and every byte of 0x80 or above as part of a word, so a multi-byte UTF-8
// letter such as "ä" never splits a word. Signs such as "°" therefore also join the letters next
// to them.
bool IstBuchstabe(char c) {
    // `char` may be signed, so without this cast a byte of 0x80 or above would compare as negative
    // and fail the last test.
    const auto u = static_cast<unsigned char>(c);
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || u >= 0x80;
}

// The first German word or letter found in an English text, or nothing.
std::optional<std::string> DeutschesIn(std::string_view text) {
    // An umlaut or "ß" counts anywhere, even in the middle of a word, and is reported before any
    // word check.
    for (const std::string_view umlaut : {"ä"sv, "ö"sv, "ü"sv, "Ä"sv, "Ö"sv, "Ü"sv, "ß"sv}) {
        if (text.find(umlaut) != std::string_view::npos) {
            return std::string(umlaut);
        }
    }
    // Matched only as whole words and case-sensitively, so "Die" or "Uhrzeit" do not match, while
    // "die" and "Uhr" do.
    constexpr std::array<std::string_view, 16> kWoerter{
        "und",  "der",   "die",  "das", "nicht", "ist",       "mit",     "oder",
        "wird", "Datei", "Grad", "Uhr", "Zeit",  "Sonnenuhr", "Stunden", "Breite"};
    // Walks the text as alternating runs of non-letters and letters, checking each run of letters
    // against the list.
    std::size_t i = 0;
    while (i < text.size()) {
        // Skips to the next letter. If only non-letters remain, `i` reaches the end and the word
        // below is empty, which matches no list entry.
        while (i < text.size() && !IstBuchstabe(text[i])) {
            ++i;
        }
        std::size_t ende = i;
        // Extends the word to its last letter byte. For " &North", the skip stops at 'N' and the
        // word is "North".
        while (ende < text.size() && IstBuchstabe(text[ende])) {
            ++ende;
        }
        // When `i` equals the size, `substr` returns an empty view rather than throwing, so a
        // trailing run of non-letters is harmless.
        const std::string_view wort = text.substr(i, ende - i);
        for (const std::string_view w : kWoerter) {
            if (wort == w) {
                return std::string(wort);
            }
        }
        // Continuing from the end of the word guarantees progress, because a letter run was
        // consumed or `i` already equals the size.
        i = ende;
    }
    return std::nullopt;
}

// The ranges span whole tables, wider than the used numbers. Rows without an entry give empty text
// and pass, and the English resources 2001 to 2991 are all scanned.
TEST(Sprachtabellen, EnglishColumnsHoldNoGerman) {
    const Bereich tabellen[] = {
        {"messages", Quelle::Meldung, 0, 71},
        {"captions", Quelle::Meldungstitel, 0, 5},
        {"file titles", Quelle::Dateititel, 0, 3},
        {"menu", Quelle::Menue, 0, 44},
        {"titles", Quelle::Titel, 1, 48},
        {"texts", Quelle::Text, 0, 234},
        {"dial data", Quelle::Uhrdaten, 0, 26},
        {"explanations", Quelle::Erklaerung, 0, 16},
        {"colour legends", Quelle::Farblegende, 0, 96},
        {"months", Quelle::Monat, 1, 12},
        {"month heads", Quelle::Monatskopf, 7, 9},
        {"string resource", Quelle::Ressource, 1, 991},
    };
    for (const Bereich& b : tabellen) {
        for (int n = b.erste; n <= b.letzte; ++n) {
            const std::string_view englisch = Nachschlagen(b.quelle, n, kEnglisch);
            // On failure the optional shows the German word or umlaut that was found, next to the
            // full English row.
            EXPECT_EQ(DeutschesIn(englisch), std::nullopt)
                << b.fall << " row " << n << ": \"" << englisch << '"';
        }
    }
}

// Numbers below, above or between entries must give empty text in both languages rather than a
// neighbouring row.
TEST(Sprachtabellen, MissingNumbersGiveEmptyTexts) {
    const struct {
        const char* fall;
        Quelle quelle;
        int nummer;
    } faelle[] = {
        {"message below the table", Quelle::Meldung, -1},
        {"message above the table", Quelle::Meldung, 73},
        {"file title above the table", Quelle::Dateititel, 4},
        {"menu above the list", Quelle::Menue, 45},
        {"title row 0", Quelle::Titel, 0},
        {"title row without entry", Quelle::Titel, 6},
        {"title above the table", Quelle::Titel, 49},
        {"text row without entry", Quelle::Text, 6},
        {"text above the table", Quelle::Text, 235},
        {"dial data above the table", Quelle::Uhrdaten, 27},
        {"explanation without entry", Quelle::Erklaerung, 16},
        {"explanation above the table", Quelle::Erklaerung, 17},
        {"colour legend without entry", Quelle::Farblegende, 73},
        {"colour legend above the table", Quelle::Farblegende, 97},
        {"month 0", Quelle::Monat, 0},
        {"month 13", Quelle::Monat, 13},
        {"month head of width 8", Quelle::Monatskopf, 8},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Nachschlagen(f.quelle, f.nummer, kDeutsch), "") << f.fall;
        EXPECT_EQ(Nachschlagen(f.quelle, f.nummer, kEnglisch), "") << f.fall;
    }
    // Resource numbers at and around both ends of the German and the English ranges, including 0,
    // negatives and numbers past 2991, must give empty text.
    for (const int nummer : {-1, 0, 1, 1000, 1999, 2000, 2001, 3000, 4183}) {
        EXPECT_EQ(Ressource(nummer), "") << "resource " << nummer;
    }
    // A colour legend row past the table also gives an empty pen label, not only empty texts.
    EXPECT_EQ(Farblegende(97).stift, "");
}

// The offset for a language that is neither German nor English is 0, so such a language reads the
// German resources.
TEST(Sprachtabellen, EnglishResourcesLieTwoThousandAbove) {
    EXPECT_EQ(Textversatz(kDeutsch), 0);
    EXPECT_EQ(Textversatz(kEnglisch), 2000);
    EXPECT_EQ(Textversatz(0), 0) << "an unknown language counts as German";
    // The same row 584 read directly at both numbers shows that the English text is stored exactly
    // 2000 above the German one.
    EXPECT_EQ(Ressource(2584), "Gnomon Hole Offset [-23.44 .. +23.44]");
    EXPECT_EQ(Ressource(584), "Lochgnomon Offset [-23.44 .. +23.44]");
}

// Checks the UTF-8 structure. The lead byte gives the length: below 0x80 gives 1, 110xxxxx gives
// 2, 1110xxxx gives 3 and 11110xxx gives 4. Any other lead byte, such as a stray continuation
// byte, is invalid.
bool IstGueltigesUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        // Shifting isolates the lead bits. For 0xC3, the first byte of "ä", 0xC3 >> 5 is 6, so its
        // length is 2.
        const std::size_t laenge = c < 0x80           ? 1
                                   : (c >> 5) == 0x6  ? 2
                                   : (c >> 4) == 0xE  ? 3
                                   : (c >> 3) == 0x1E ? 4
                                                      : 0;
        // A sequence that runs past the end means a character was cut in half, which is exactly
        // what the cutting test must never produce.
        if (laenge == 0 || i + laenge > s.size()) {
            return false;
        }
        for (std::size_t k = 1; k < laenge; ++k) {
            // Every byte after the lead must have the form 10xxxxxx, that is, the mask 0xC0 must
            // give 0x80.
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0U) != 0x80U) {
                return false;
            }
        }
        i += laenge;
    }
    return true;
}

// The cases assume a limit of 255 bytes. "Dämmerung" is 10 bytes because "ä" takes two. 254 'a'
// plus "ä" is 256 bytes, so the cut drops the whole "ä" and keeps 254. With 253 'a' plus "äb", the
// "ä" ends at byte 255 and only "b" goes.
TEST(Sprachtabellen, LongTextsAreCutAtACharacterBoundary) {
    const std::string a300(300, 'a');
    const std::string a255(255, 'a');
    const struct {
        const char* fall;
        std::string text;
        std::size_t erwartet;
    } faelle[] = {
        {"short text stays", "Dämmerung", 10},
        {"exactly 255 bytes stay", a255, 255},
        {"ASCII is cut at 255", a300, 255},
        {"two-byte letter across the limit goes", std::string(254, 'a') + "ä", 254},
        {"two-byte letter before the limit stays", std::string(253, 'a') + "äb", 255},
        {"three-byte sign across the limit goes", std::string(253, 'a') + "€", 253},
        {"four-byte sign across the limit goes", std::string(252, 'a') + "\xF0\x9F\x8C\x9E", 252},
    };
    for (const auto& f : faelle) {
        // Cuts the text to at most the resource limit, backing off to the start of any character
        // that would cross it.
        const std::string_view gekuerzt = AufZeichengrenzeGekuerzt(f.text, kRessourceHoechstlaenge);
        EXPECT_EQ(gekuerzt.size(), f.erwartet) << f.fall;
        // The result must be a prefix of the input, so nothing is replaced or padded, only removed
        // at the end.
        EXPECT_EQ(gekuerzt, std::string_view(f.text).substr(0, f.erwartet)) << f.fall;
        EXPECT_TRUE(IstGueltigesUtf8(gekuerzt)) << f.fall;
    }
    // Scans every German and English resource number: none may exceed the limit or hold broken
    // UTF-8.
    for (int nummer = 1; nummer <= 2991; ++nummer) {
        const std::string_view text = Ressource(nummer);
        EXPECT_LE(text.size(), kRessourceHoechstlaenge) << "resource " << nummer;
        EXPECT_TRUE(IstGueltigesUtf8(text)) << "resource " << nummer;
    }
}

// `Ressourcentext` removes '&' accelerator marks but keeps everything else. "anzei&gen" becomes
// "anzeigen", and the two leading blanks of row 183 stay.
TEST(Sprachtabellen, ResourceTextDropsTheAccelerators) {
    EXPECT_EQ(Ressourcentext(469, kDeutsch), "Horizontprofil anzeigen");
    EXPECT_EQ(Ressourcentext(183, kDeutsch), "  horizontale Sonnenuhr");
    EXPECT_EQ(Ressourcentext(301, kDeutsch), "Geogr. Breite");
    EXPECT_EQ(Ressourcentext(584, kEnglisch), "Gnomon Hole Offset [-23.44 .. +23.44]");
    // The raw English rows must contain '&', so that an empty search result below proves the mark
    // was removed rather than never there.
    for (const int id : {183, 301, 469, 470, 471, 497}) {
        EXPECT_NE(Ressource(id + 2000).find('&'), std::string_view::npos)
            << "English " << id << " has a mark";
        EXPECT_EQ(Ressourcentext(id, kEnglisch).find('&'), std::string::npos) << "English " << id;
    }
    // A resource row without text stays empty after the marks are removed.
    EXPECT_EQ(Ressourcentext(1, kDeutsch), "");
}

// `Ressourcenzeilen` takes a first number and a count and reads that many consecutive resources,
// adding the language offset. `Textzeilen` takes first and last row, both included.
TEST(Sprachtabellen, ListsFollowTheLanguageOffset) {
    EXPECT_EQ(Ressourcenzeilen(160, 3, kDeutsch),
              (std::vector<std::string_view>{"Einzelmonat", "1. Halbjahr", "2. Halbjahr"}));
    EXPECT_EQ(Ressourcenzeilen(340, 3, kDeutsch),
              (std::vector<std::string_view>{" Sonnenquadrant ", " Habermel - HoehenSU 1",
                                             " Habermel - HoehenSU 2"}));
    // English list from 591 must equal the raw resources 2591 to 2593, which ties the list to the
    // 2000 offset.
    EXPECT_EQ(Ressourcenzeilen(591, 3, kEnglisch),
              (std::vector<std::string_view>{Ressource(2591), Ressource(2592), Ressource(2593)}));
    // A count of 0 gives an empty list.
    EXPECT_TRUE(Ressourcenzeilen(591, 0, kDeutsch).empty());
    EXPECT_EQ(
        Textzeilen(34, 36, kDeutsch),
        (std::vector<std::string_view>{"bürgerl. (0.83°-6°)", "nautisch (6°-12°)", "astronom.(12°-18°)"}));
    // `Textzeilen` returns the raw rows, so the '&' mark stays, unlike in `Ressourcentext`.
    EXPECT_EQ(Textzeilen(0, 0, kEnglisch), (std::vector<std::string_view>{" &North"}));
    // A last row below the first gives an empty list instead of reading backwards.
    EXPECT_TRUE(Textzeilen(5, 4, kDeutsch).empty());
}

// `Meldungspaar(a, b, ..)` gives message a, then "\n\r", then message b, in that order.
TEST(Sprachtabellen, MessagePairsAreJoinedByLineFeedCarriageReturn) {
    EXPECT_EQ(Meldungspaar(2, 1, kDeutsch), "Der Wert muss positiv sein!\n\rAktion abgebrochen!");
    EXPECT_EQ(Meldungspaar(2, 1, kEnglisch), "The value must be positive !\n\rAction cancelled!");
    // English message 32 is a single blank, so the joined text ends with "\n\r ".
    EXPECT_EQ(Meldungspaar(31, 32, kEnglisch), "Error! The result is probably false.\n\r ");
}

// Pen p of a dial kind sits at row start + p, so the planar pens are rows 1 to 12 and the
// biazimuthal pens are rows 61 to 72. Row 73 is left without entry, as the missing-number test
// shows.
TEST(Sprachtabellen, EachDialKindHasTwelveNumberedPens) {
    // Start rows `FarbLegendenStart` of the dial kinds; the mean-time dial's last two pens share rows
    // with the Sawyer dials, so only its first ten are its own.
    const struct {
        const char* fall;
        int start;
        int stifte;
    } arten[] = {
        {"planar", 0, 12}, {"quadrant", 12, 12},    {"azimuth", 24, 12},   {"cylinder", 36, 12},
        {"ring", 48, 12},  {"biazimuthal", 60, 12}, {"mean time", 74, 10}, {"Sawyer", 84, 12},
    };
    for (const auto& a : arten) {
        for (int stift = 1; stift <= a.stifte; ++stift) {
            // The mean-time dial's first pen is row 75, and Sawyer pen 1 is row 85, which is that
            // dial's eleventh pen.
            const Farblegendenzeile z = Farblegende(a.start + stift);
            // Pen labels are two characters wide, right-aligned: pen 9 gives " 9", and pen 10
            // gives "10".
            const std::string etikett = (stift < 10 ? " " : "") + std::to_string(stift);
            EXPECT_EQ(z.stift, etikett) << a.fall << " pen " << stift;
            // Both legend texts start with "= ", the form the colour legend shows after the pen
            // label.
            EXPECT_TRUE(z.deutsch.starts_with("= ")) << a.fall << " pen " << stift << ": " << z.deutsch;
            EXPECT_TRUE(z.englisch.starts_with("= ")) << a.fall << " pen " << stift << ": " << z.englisch;
        }
    }
}

// The month heads for column widths 7 and 9 must place each month's three-letter abbreviation in
// its column, in both languages.
TEST(Sprachtabellen, MonthHeadsShowTheAbbreviationsInTheirColumns) {
    for (const int sprache : {kDeutsch, kEnglisch}) {
        for (const int breite : {7, 9}) {
            const std::string_view kopf = Monatskopf(breite, sprache);
            // The head is 6 leading blanks, 11 full columns and the last abbreviation with one
            // trailing blank. Width 7 gives 6 + 77 + 4 = 87 bytes. The ASSERT ends the test before
            // `substr` could be asked for a column past the end.
            ASSERT_EQ(kopf.size(), static_cast<std::size_t>(6 + 11 * breite + 4)) << breite;
            for (int monat = 1; monat <= 12; ++monat) {
                // Month m starts at 6 + (m − 1) × width. December at width 7 starts at 83, which
                // leaves exactly "Dec " up to byte 87.
                const std::size_t spalte = static_cast<std::size_t>(6 + (monat - 1) * breite);
                // The head must agree with `Monatskuerzel`, so a changed abbreviation must be
                // changed in both places.
                EXPECT_EQ(kopf.substr(spalte, 3), Monatskuerzel(monat, sprache))
                    << "language " << sprache << ", width " << breite << ", month " << monat;
            }
        }
    }
}

// Title rows 29 and 46, the file filters for settings and dial data, must name the "*.umx"
// extension in both languages.
TEST(Sprachtabellen, FileFiltersNameTheDialDataExtension) {
    for (const int zeile : {29, 46}) {
        EXPECT_NE(Titeltabelle(zeile, kDeutsch).find("*.umx"), std::string_view::npos) << zeile;
        EXPECT_NE(Titeltabelle(zeile, kEnglisch).find("*.umx"), std::string_view::npos) << zeile;
    }
}

} // namespace
} // namespace umbrix
