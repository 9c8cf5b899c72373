// The reader of the HP-GL stream and the file around a conversion.
#include "plot/hpgl_dxf.h"

#include "config/textdatei.h"
#include "lang/meldungen.h"
#include "plot/hpgl.h"
#include "plot/hpgl_dxf_wandler.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace umbrix {

namespace hpgl_dxf {

namespace {

// A PD, PA or PU text longer than this is drawn nine pairs at a time while it is read, so that a
// long coordinate list never reaches the length limit.
constexpr std::size_t kScheibe = 230;
constexpr int kScheibenpaare = 9;
// Texts of other commands from this length on are cut to kGekuerzt characters.
constexpr std::size_t kZuLang = 253;
constexpr std::size_t kGekuerzt = 250;
constexpr int kPaarlimit = 255;

bool Befehlsanfang(char c) {
    return static_cast<unsigned char>(c) >= 'A';
}

bool Randzeichen(char c) {
    return c == kEtx || c == '\n' || c == '\r' || c == ' ' || c == ';';
}

} // namespace

bool Wandler::Umwandeln(std::string_view ein) {
    const std::size_t n = ein.size();
    std::size_t i = 0;
    while (i < n && !Befehlsanfang(ein[i])) {
        ++i;
    }
    if (i >= n || ein.find_first_not_of(" \r\n", i + 1) == std::string_view::npos) {
        return false;
    }
    // A long run writes about five bytes per byte read; beyond a few megabytes the string grows as
    // it needs, so that a large input of nothing drawable does not claim five times its size.
    dxf_.Reservieren(std::min<std::size_t>(ein.size(), std::size_t{1} << 20) * 5 + 16384);
    dxf_.Kopf();
    param_.reserve(kZuLang + 8);
    for (;;) {
        // Two characters name the command (i + 1 < n holds here); its text runs to its end mark.
        befehl_.assign(ein.substr(i, 2));
        i += 2;
        param_.clear();
        pos_ = 0;
        const bool beschriftung = befehl_ == "LB";
        const bool scheiben = befehl_ == "PD" || befehl_ == "PA" || befehl_ == "PU";
        // The text runs to its end mark (end of text; for all but labels also CR and ";"), which
        // belongs to it.
        std::size_t marke = i;
        while (marke < n &&
               !(ein[marke] == kEtx || (!beschriftung && (ein[marke] == '\r' || ein[marke] == ';')))) {
            ++marke;
        }
        while (i < marke) {
            // Whenever the text grows beyond the slice length, its first pairs are drawn at once.
            std::size_t nimm = marke - i;
            if (scheiben) {
                nimm = std::min(nimm, param_.size() <= kScheibe ? kScheibe + 1 - param_.size() : 1);
            }
            param_.append(ein.substr(i, nimm));
            i += nimm;
            if (scheiben && param_.size() > kScheibe) {
                Ausfuehren(kScheibenpaare);
                param_.erase(0, pos_);
                pos_ = 0;
            }
        }
        if (marke < n) {
            param_ += ein[marke];
            i = marke + 1;
        }
        const bool lang = param_.size() >= kZuLang;
        if (lang && !beschriftung) {
            rueckfragen_.Hinweis(Titel::Fehler, befehl_ + param_ + ": Befehl ist zu lang und wird gekürzt!",
                                 Symbol::Frage);
            param_.resize(kGekuerzt);
        }
        if (!(lang && beschriftung)) {
            std::size_t ende = param_.size();
            while (ende > 0 && Randzeichen(param_[ende - 1])) {
                --ende;
            }
            param_.resize(ende);
        }
        std::size_t anfang = 0;
        while (anfang < param_.size() && Randzeichen(param_[anfang])) {
            ++anfang;
        }
        param_.erase(0, anfang);
        Ausfuehren(kPaarlimit);

        while (i < n && !Befehlsanfang(ein[i])) {
            ++i;
        }
        fehler_ = false;
        if (i + 1 >= n) {
            break; // a letter at the very end starts nothing
        }
    }
    PolylinieBeenden();
    dxf_.Ende();
    return true;
}

} // namespace hpgl_dxf

namespace {

// Plot files of the dials are a few megabytes; anything far beyond is no plot file (a device, a
// disk image) and would only exhaust the memory.
constexpr std::size_t kHoechstensBytes = std::size_t{256} << 20;

bool DateiLesen(const std::filesystem::path& pfad, std::string& inhalt, std::string& fehler, int sprache) {
    std::FILE* datei = std::fopen(pfad.c_str(), "rb");
    if (datei == nullptr) {
        fehler = pfad.string() + ": " + std::strerror(errno);
        return false;
    }
    std::error_code ec;
    const bool gross =
        std::filesystem::is_regular_file(pfad, ec) && std::filesystem::file_size(pfad, ec) > kHoechstensBytes;
    char puffer[65536];
    std::size_t gelesen = 0;
    while (gross || (gelesen = std::fread(puffer, 1, sizeof puffer, datei)) > 0) {
        if (gross || inhalt.size() + gelesen > kHoechstensBytes) {
            std::fclose(datei);
            const std::string mb = std::to_string(kHoechstensBytes >> 20);
            fehler = pfad.string() + (sprache == 2 ? ": larger than " + mb + " MB, no plot file"
                                                   : ": größer als " + mb + " MB, keine Plotdatei");
            return false;
        }
        inhalt.append(puffer, gelesen);
    }
    const bool gut = std::ferror(datei) == 0;
    const int nummer = errno;
    std::fclose(datei);
    if (!gut) {
        fehler = pfad.string() + ": " + std::strerror(nummer);
    }
    return gut;
}

} // namespace

DxfZeichnung HpglInDxf(const std::filesystem::path& hpglPfad, int stiftbreite, double teiler, int sprache,
                       Rueckfragen& rueckfragen, std::vector<std::string>& infoliste) {
    infoliste.clear();
    DxfZeichnung z;
    std::string hpgl;
    std::string fehler;
    if (!RegulaereDatei(hpglPfad, &fehler) || !DateiLesen(hpglPfad, hpgl, fehler, sprache)) {
        rueckfragen.Hinweis(Titel::Fehler, fehler, Symbol::Fehler);
        return z;
    }
    const std::string hpglName = hpglPfad.filename().string();
    const std::string nichtKonvertiert(Meldung(45, sprache));

    hpgl_dxf::Wandler wandler(stiftbreite, teiler, rueckfragen, infoliste);
    if (!wandler.Umwandeln(hpgl)) {
        infoliste.push_back(hpglPfad.string() + " ist kein HPGL-File!");
        rueckfragen.Hinweis(Titel::Warnung, "   File " + hpglName + nichtKonvertiert, Symbol::Warnung);
        z.ergebnis = DxfErgebnis::KeinHpgl;
        return z;
    }
    hpgl.clear();
    hpgl.shrink_to_fit();
    z.bytes = wandler.Bytes();
    z.ergebnis = wandler.Gezeichnet() ? DxfErgebnis::Gespeichert : DxfErgebnis::NichtsGezeichnet;
    if (!wandler.Gezeichnet()) {
        rueckfragen.Hinweis(Titel::Fehler, "File " + hpglName + nichtKonvertiert, Symbol::Warnung);
    }
    return z;
}

void DxfGespeichertMelden(const std::filesystem::path& dxfPfad, int sprache, Rueckfragen& rueckfragen) {
    rueckfragen.Hinweis(Titel::Information,
                        "\r       File " + dxfPfad.filename().string() + std::string(Meldung(58, sprache)),
                        Symbol::Information);
}

DxfErgebnis HpglNachDxf(const std::filesystem::path& hpglPfad, const std::filesystem::path& dxfPfad,
                        int stiftbreite, double teiler, int sprache, Rueckfragen& rueckfragen,
                        std::vector<std::string>& infoliste) {
    const DxfZeichnung z = HpglInDxf(hpglPfad, stiftbreite, teiler, sprache, rueckfragen, infoliste);
    if (z.ergebnis == DxfErgebnis::Dateifehler || z.ergebnis == DxfErgebnis::KeinHpgl) {
        return z.ergebnis;
    }
    // The whole file replaces the target at once, so a failure never leaves half a drawing.
    std::string fehler;
    if (!DateiErsetzen(dxfPfad, z.bytes, &fehler)) {
        rueckfragen.Hinweis(Titel::Fehler, "Das war ein Datei-Öffnungsfehler!\n\r" + fehler, Symbol::Frage);
        return DxfErgebnis::Dateifehler;
    }
    if (z.ergebnis == DxfErgebnis::Gespeichert) {
        DxfGespeichertMelden(dxfPfad, sprache, rueckfragen);
    }
    return z.ergebnis;
}

} // namespace umbrix
