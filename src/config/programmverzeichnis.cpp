#include "config/programmverzeichnis.h"

#include "config/einstellungen.h"

#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

namespace umbrix {

bool OrdnerBeschreibbar(const std::filesystem::path& ordner) {
    std::error_code ec;
    if (!std::filesystem::is_directory(ordner, ec)) {
        return false;
    }
    std::random_device zufall;
    for (int versuch = 0; versuch < 10; ++versuch) {
        const auto probe = ordner / (".umbrix-probe-" + std::to_string(zufall()) + ".tmp");
        // Exclusive: never touches an existing file or follows a link.
        if (std::FILE* datei = std::fopen(probe.c_str(), "wbx")) {
            std::fclose(datei);
            std::filesystem::remove(probe, ec);
            return true;
        }
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

std::filesystem::path
Programmverzeichnis(const std::filesystem::path& programmordner, const std::filesystem::path& benutzerordner,
                    std::string* fehler,
                    const std::function<bool(const std::filesystem::path&)>& beschreibbar) {
    std::error_code ec;
    // An installed program (its bin folder beside share/umbrix) keeps the settings of each user in the
    // user's folder, even where root may write into the system's bin folder.
    const bool installiert =
        programmordner.filename() == "bin" &&
        std::filesystem::is_directory(programmordner.parent_path() / "share" / "umbrix", ec);
    // An unknown program folder (empty) must not turn into the working directory.
    if (!programmordner.empty() && (std::filesystem::exists(programmordner / kEinstellungsdatei, ec) ||
                                    (!installiert && beschreibbar(programmordner)))) {
        return programmordner;
    }
    if (benutzerordner.empty()) {
        if (fehler) {
            *fehler = "no per-user configuration directory";
        }
        return programmordner;
    }
    std::filesystem::create_directories(benutzerordner, ec);
    if (ec && fehler) {
        *fehler = benutzerordner.string() + ": " + ec.message();
    }
    return benutzerordner;
}

} // namespace umbrix
