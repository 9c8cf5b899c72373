/*
 * Holds the cylinder-dial texts in German and English and builds the dial's text lines. Wort picks
 * from a local table indexed by the Text enum. The other functions put together rows of the shared
 * text table and message table, found by fixed row numbers, with the settings in Konfig.
 */
#include "dials/zylinder/zylinder_texte.h"

#include "lang/meldungen.h"
#include "lang/sprache.h"
#include "lang/texttabellen.h"
#include "lang/zahltext.h"

#include <array>

namespace umbrix::zylindertext {

namespace {

struct Paar {
    std::string_view de;
    std::string_view en;
};

// Wort indexes this table by the enum's value, so the 17 entries must stay in the order of the 17
// enumerators of Text.
constexpr std::array<Paar, 17> kTexte{{
    {"ZYLINDER - SONNENUHR ", "CYLINDER - SUNDIAL"},
    {"horizontale Monatsachse zu groß, wurde verkleinert",
     "Horizontal month axis too long, therefore reduced"},
    {"Zylindersonnenuhr", " Cylinder Sundial"},
    {" (Hirtensonnenuhr)", " (Shepherds´ Dial)"},
    {"Ortszeit", "local time"},
    {"Zonenzeit", "time at zone meridian"},
    {"Zeigerlänge = ", "Gnomon height ="},
    {"Stunden", "hours"},
    {"Die Skala sollte besser \r\nin 2 Teilen für Vormittag und Nachmittag gedruckt werden !",
     "The scale should rather be \r\nplotted in 2 parts for forenoon and afternoon !"},
    {"Höhensonnenuhr (horiz.)", "Altitude Sundial (horiz.)"},
    {"Höhe der Schattenkante =", "Shadow casting edge (height ="},
    {" (Hutsonnenuhr)", " (Hat Dial)"},
    {" (Polstab)", " (Polar Style)"},
    {"Umfang des Zylinders ", "Cylinder Circumference "},
    {"Zylinderradius", "Cylinder Radius"},
    {"Südabweichung = ", "Deviation = "},
    {"Zeiger ist zu lang! Bitte verkleinern.", "Horizontal Gnomon too long! Please change it."},
}};

// Rows of the text table.
constexpr int kWozZonenmeridian = 17;
constexpr int kGeogrBreite = 131;
constexpr int kGeogrLaenge = 132;
constexpr int kMitZeitgleichung = 141;
constexpr int kOhneZeitgleichung = 142;
constexpr int kNichtMoeglich = 77;
constexpr int kItalBabylon = 78;

} // namespace

std::string_view Wort(Text t, int sprache) {
    const Paar& p = kTexte[static_cast<std::size_t>(t)];
    // Any language other than English gets the German text.
    return sprache == kEnglisch ? p.en : p.de;
}

std::string Ortszeile(const Konfig& k, int breiteStellen, int laengeStellen, std::string_view einheit) {
    std::string s(Texttabelle(kGeogrBreite, k.Sprache));
    s += Str(k.Breite, breiteStellen, 2);
    s += einheit;
    s += Texttabelle(kGeogrLaenge, k.Sprache);
    s += Str(k.Laenge, laengeStellen, 2);
    s += einheit;
    return s;
}

std::string_view Zeitgleichungswort(const Konfig& k) {
    return Texttabelle(k.MitZeitgleichung ? kMitZeitgleichung : kOhneZeitgleichung, k.Sprache);
}

Zweizeiler Meldungszeilen(int zeile, int sprache) {
    const std::string_view m = Meldung(zeile, sprache);
    // Messages separate their lines with LF CR. The text is split at the first LF, and the CR that
    // follows it is skipped.
    const std::size_t lf = m.find('\n');
    if (lf == std::string_view::npos) {
        // A message without a line break is returned whole as the first line, with an empty second
        // line.
        return {std::string(m), {}};
    }
    std::size_t weiter = lf + 1;
    // The size check covers a message that ends in its LF.
    if (weiter < m.size() && m[weiter] == '\r') {
        ++weiter;
    }
    return {std::string(m.substr(0, lf)), std::string(m.substr(weiter))};
}

std::string BabylonItalienUnmoeglich(int sprache) {
    // The two table rows are joined by a bare CR.
    return std::string(Texttabelle(kItalBabylon, sprache)) + "\r" +
           std::string(Texttabelle(kNichtMoeglich, sprache));
}

std::string Zeitsystem(const Konfig& k) {
    std::string zeile;
    // The hours part ends in ", " so that the temporal text can follow it. With StundenAn off only
    // the temporal text remains, and with both settings off the line is empty.
    if (k.StundenAn) {
        zeile = k.Ortszeitanzeige ? std::string(Wort(Text::Ortszeit, k.Sprache))
                                  : std::string(WozZonenmeridian(k.Sprache));
        zeile += " ";
        zeile += Zeitgleichungswort(k);
        zeile += ", ";
    }
    if (k.TemporalAn) {
        zeile += Texttabelle(18, k.Sprache);
    }
    return zeile;
}

std::string_view WozZonenmeridian(int sprache) {
    return Texttabelle(kWozZonenmeridian, sprache);
}

} // namespace umbrix::zylindertext
