// libFuzzer target for the HP-GL to DXF converter. Every input is the HP-GL file in a private
// temporary folder; the input's length picks the divisor, the pen width and the language, so that
// an input replays exactly. Whatever the input, a written drawing must be complete, with CR LF line
// ends, and no temporary file may stay behind.
#include "fuzz_ordner.h"
#include "fuzz_pruefen.h"
#include "plot/hpgl_dxf.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace umbrix;

bool ZeilenendenGut(const std::string& b) {
    for (std::size_t i = 0; i < b.size(); ++i) {
        if (b[i] == '\r' && (i + 1 == b.size() || b[i + 1] != '\n')) {
            return false;
        }
        if (b[i] == '\n' && (i == 0 || b[i - 1] != '\r')) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::OrdnerAnlegen("umbrix-hpgl-fuzz-XXXXXX");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::filesystem::path ein = fuzz::Ordner() / "umbrix.$$$";
    const std::filesystem::path aus = fuzz::Ordner() / "dial.dxf";
    fuzz::Schreiben(ein, daten, groesse);

    fuzz::Zaehler rueckfragen;
    std::vector<std::string> info;
    const double teiler = groesse % 2 == 0 ? 40 : 1000;
    const int stiftbreite = 1 + static_cast<int>(groesse % 3);
    const DxfErgebnis e =
        HpglNachDxf(ein, aus, stiftbreite, teiler, 1 + static_cast<int>(groesse / 2 % 2), rueckfragen, info);

    std::error_code ec;
    switch (e) {
    case DxfErgebnis::Gespeichert:
    case DxfErgebnis::NichtsGezeichnet: {
        std::ifstream datei(aus, std::ios::binary);
        std::ostringstream s;
        s << datei.rdbuf();
        const std::string b = s.str();
        if (!b.starts_with("0\r\nSECTION\r\n  2\r\nHEADER\r\n") ||
            !b.ends_with("\r\nENDSEC\r\n  0\r\nEOF\r\n") || !ZeilenendenGut(b)) {
            std::fprintf(stderr, "incomplete drawing or a line end that is not CR LF\n");
            std::abort();
        }
        break;
    }
    case DxfErgebnis::KeinHpgl:
        if (std::filesystem::exists(aus, ec)) {
            std::fprintf(stderr, "a file that is no HP-GL left a drawing\n");
            std::abort();
        }
        break;
    case DxfErgebnis::Dateifehler:
        std::fprintf(stderr, "the private folder could not be written\n");
        std::abort();
    }
    std::filesystem::remove(aus, ec);
    std::string namen;
    for (const auto& eintrag : std::filesystem::directory_iterator(fuzz::Ordner(), ec)) {
        if (eintrag.path() != ein) {
            namen += " " + eintrag.path().filename().string();
        }
    }
    if (!namen.empty() || !std::filesystem::exists(ein, ec)) {
        std::fprintf(stderr, "the folder should hold the input alone, but holds%s\n",
                     namen.empty() ? " nothing" : namen.c_str());
        std::abort();
    }
    return 0;
}
