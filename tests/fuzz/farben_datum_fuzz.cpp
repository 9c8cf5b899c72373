// libFuzzer target for the readers of the colour and date-line sections and of the date file. Every
// line of the input goes through the line readers; the whole input becomes a settings file in a
// private temporary folder for the commands that load and store the sections. Whatever the input:
// an accepted date is a day of the calendar and reads back from its short form, a refused one is
// told once; loading tells the faults of all date lines in one message; and what the commands store
// loads back unchanged, without a message.
#include "config/einstellungen.h"
#include "config/farben_datum.h"
#include "config/konfig.h"
#include "fuzz_ordner.h"
#include "fuzz_pruefen.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace umbrix;
using fuzz::Pruefen;
using fuzz::Zaehler;

int Monatstage(int monat, int jahr) {
    constexpr int tage[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (monat == 2) {
        const bool schalt = jahr % 4 == 0 && !(jahr > 1590 && jahr % 100 == 0 && jahr % 400 != 0);
        return schalt ? 29 : 28;
    }
    return tage[monat - 1];
}

void ZeilePruefen(const std::string& zeile, int jahr, int sprache) {
    if (const auto farbe = FarbzeileLesen(zeile)) {
        Pruefen(FarbzeileLesen(std::to_string(*farbe)) == farbe, "a colour value that does not read back");
    }
    Zaehler z;
    const auto datum = DatumPruefen(zeile, jahr, sprache, z);
    Pruefen(z.meldungen == (datum || zeile.empty() ? 0 : 1), "a refused date not told exactly once");
    if (datum) {
        Pruefen(datum->monat >= 1 && datum->monat <= 12 && datum->tag >= 1 &&
                    datum->tag <= Monatstage(datum->monat, jahr),
                "a date off the calendar");
        Pruefen(datum->code == datum->tag + 100 * datum->monat, "a day code that is not day + 100 * month");
        const auto kurz = DatumPruefen(datum->kurz, jahr, sprache, z);
        Pruefen(kurz && kurz->code == datum->code, "the short form reads back as another day");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::OrdnerAnlegen("umbrix-farben-datum-fuzz-XXXXXX");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    const int jahr = 1500 + static_cast<int>(groesse % 1001);
    const int sprache = 1 + static_cast<int>(groesse / 2 % 2);
    for (std::size_t anfang = 0; anfang <= text.size();) {
        std::size_t ende = text.find('\n', anfang);
        ende = ende == std::string_view::npos ? text.size() : ende;
        std::string zeile(text.substr(anfang, ende - anfang));
        if (!zeile.empty() && zeile.back() == '\r') {
            zeile.pop_back();
        }
        ZeilePruefen(zeile, jahr, sprache);
        anfang = ende + 1;
    }

    const std::filesystem::path ini = fuzz::Ordner() / "umx.ini";
    const std::filesystem::path tage = fuzz::Ordner() / kDatumsdatei;
    fuzz::Schreiben(ini, daten, groesse);
    fuzz::Schreiben(tage, daten, groesse);
    Konfig k = KonfigStart();
    k.Jahr = jahr;
    k.Sprache = sprache;

    // Dates: at most the faults of the section and nothing found; stored, they load back silently.
    Zaehler laden;
    std::vector<std::string> liste;
    DatumswerteLaden(k, ini, tage, liste, laden);
    Pruefen(laden.meldungen <= 1, "the date lines of one file told in more than one message");
    Pruefen(liste == k.EigeneDatumslinien, "the dialog's list differs from the record's");
    if (!liste.empty()) {
        Zaehler speichern;
        Pruefen(DatumswerteSpeichern(k, ini, liste, speichern), "the date lines could not be stored");
        Konfig wieder = k;
        std::vector<std::string> wiederListe;
        Zaehler wiederLaden;
        DatumswerteLaden(wieder, ini, tage, wiederListe, wiederLaden);
        Pruefen(wiederListe == liste && wiederLaden.meldungen == 0, "stored date lines load back otherwise");
    }

    // Colours: at most one message a pen; stored, they load back silently.
    fuzz::Schreiben(ini, daten, groesse);
    Zaehler farben;
    FarbenLaden(k, ini, Farbquelle::Datei, farben);
    Pruefen(farben.meldungen <= 12, "more colour messages than pens");
    Zaehler speichern;
    Pruefen(FarbenSpeichern(k, ini, speichern), "the colours could not be stored");
    Konfig wieder = KonfigStart();
    Zaehler wiederLaden;
    FarbenLaden(wieder, ini, Farbquelle::Datei, wiederLaden);
    for (std::size_t n = 1; n <= 12; ++n) {
        Pruefen(FarbeAlsZahl(wieder.Stiftfarben[n]) == FarbeAlsZahl(k.Stiftfarben[n]),
                "stored colours load back otherwise");
    }
    Pruefen(wiederLaden.meldungen == 0, "stored colours load back with a message");
    return 0;
}
