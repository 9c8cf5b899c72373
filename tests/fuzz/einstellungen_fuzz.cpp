// libFuzzer target for the reader of settings and dial data files. Every input becomes the file
// "umx.ini" in a private temporary folder; questions are answered Yes and No in turn, so that the
// backup and rewrite paths of a faulty file run as well. The colour and date-line commands read the
// same bytes. Whatever configuration results must survive writing and reading again: the
// file written for it reads back without a message and gives the same file.
#include "config/einstellungen.h"
#include "config/farben_datum.h"
#include "config/konfig.h"
#include "config/textdatei.h"
#include "fuzz_ordner.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace {

using namespace umbrix;

class WechselndeAntworten : public Rueckfragen {
public:
    explicit WechselndeAntworten(bool zuerstJa) : ja_(zuerstJa) {}

    Antwort Frage(Titel, const std::string& text, Symbol, Knoepfe knoepfe) override {
        laenge_ += text.size(); // touch the text, so that a bad one is noticed
        if (knoepfe == Knoepfe::Ok) {
            return Antwort::Ok;
        }
        const bool ja = ja_;
        ja_ = !ja_;
        return ja ? Antwort::Ja : Antwort::Nein;
    }

    std::optional<std::string> Eingabe(const std::string&, const std::string&,
                                       const std::string& vorgabe) override {
        return vorgabe;
    }

private:
    bool ja_;
    std::size_t laenge_ = 0;
};

// Answers No and keeps every text, for the check of the round trip.
class Mitschrift : public Rueckfragen {
public:
    std::string texte;

    Antwort Frage(Titel, const std::string& text, Symbol, Knoepfe knoepfe) override {
        texte += text + "\n";
        return knoepfe == Knoepfe::Ok ? Antwort::Ok : Antwort::Nein;
    }

    std::optional<std::string> Eingabe(const std::string&, const std::string&,
                                       const std::string& vorgabe) override {
        return vorgabe;
    }
};

void RundreiseFehler(const std::vector<std::string>& vorher, const std::vector<std::string>& nachher,
                     Leseergebnis ergebnis, const std::string& meldungen) {
    std::fprintf(stderr, "written file does not read back: result %d\n%s", static_cast<int>(ergebnis),
                 meldungen.c_str());
    for (std::size_t i = 0; i < vorher.size() || i < nachher.size(); ++i) {
        const std::string a = i < vorher.size() ? vorher[i] : "<none>";
        const std::string b = i < nachher.size() ? nachher[i] : "<none>";
        if (a != b) {
            std::fprintf(stderr, "line %zu: \"%s\" -> \"%s\"\n", i, a.c_str(), b.c_str());
        }
    }
    std::abort();
}

void Rundreise(const Konfig& k) {
    // The reader's fallbacks may lie outside what it accepts (the cone angles from Breite, the
    // bifilar points 999); the writer keeps them within it, so the file must read back as it is.
    Mitschrift leise;
    const std::vector<std::string> vorher = EinstellungenAufbauen(k, false, {}, leise);
    const std::filesystem::path pfad = fuzz::Ordner() / "rundreise.umx";
    if (!ZeilenSchreiben(pfad, vorher)) {
        std::abort();
    }
    Mitschrift mitschrift;
    Konfig wieder = KonfigStart();
    const Leseergebnis ergebnis = EinstellungenLesen(wieder, pfad, true, true, mitschrift).ergebnis;
    const std::vector<std::string> nachher = EinstellungenAufbauen(wieder, false, {}, mitschrift);
    if (ergebnis != Leseergebnis::Gelesen || !mitschrift.texte.empty() || nachher != vorher) {
        RundreiseFehler(vorher, nachher, ergebnis, mitschrift.texte);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::OrdnerAnlegen("umbrix-fuzz-XXXXXX");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    // The reader may move or rewrite "umx.ini"; the colour and date-line commands get their own copy.
    const std::filesystem::path pfad = fuzz::Ordner() / kEinstellungsdatei;
    const std::filesystem::path kopie = fuzz::Ordner() / "eingabe.umx";
    fuzz::Schreiben(pfad, daten, groesse);
    fuzz::Schreiben(kopie, daten, groesse);

    // The first answer follows the input's length, so that an input replays exactly.
    WechselndeAntworten rueckfragen(groesse % 2 == 0);
    Konfig k = KonfigStart();
    EinstellungenLesen(k, pfad, true, true, rueckfragen);

    // The stored colours of a settings file, as saving with "keep the stored colours" takes them.
    EinstellungenAufbauen(k, true, kopie, rueckfragen);

    // The same bytes once more as the date file, for a settings file without date lines.
    std::vector<std::string> datumsliste;
    DatumswerteLaden(k, kopie, kopie, datumsliste, rueckfragen);
    FarbenLaden(k, kopie, Farbquelle::Datei, rueckfragen);

    Rundreise(k);

    std::error_code ec;
    std::filesystem::remove(fuzz::Ordner() / kSicherungsdatei, ec);
    return 0;
}
