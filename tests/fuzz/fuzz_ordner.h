// The private temporary folder of a fuzz target: made once at start, removed with everything in it
// when the run ends. Any failure here stops the run, since the target could not do its work.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace umbrix::fuzz {

inline std::filesystem::path& Ordner() {
    static std::filesystem::path ordner;
    return ordner;
}

/// Makes the folder from `muster` (its name ending in "XXXXXX") in the temporary directory.
inline void OrdnerAnlegen(const char* muster) {
    std::string pfad = (std::filesystem::temp_directory_path() / muster).string();
    if (mkdtemp(pfad.data()) == nullptr) {
        std::perror("mkdtemp");
        std::abort();
    }
    Ordner() = pfad;
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(Ordner(), ec);
    });
}

/// Writes `groesse` bytes to `pfad`.
inline void Schreiben(const std::filesystem::path& pfad, const void* daten, std::size_t groesse) {
    std::FILE* datei = std::fopen(pfad.c_str(), "wb");
    if (datei == nullptr || (groesse > 0 && std::fwrite(daten, 1, groesse, datei) != groesse) ||
        std::fclose(datei) != 0) {
        std::abort();
    }
}

} // namespace umbrix::fuzz
