/*
 * Builds the one QGuiApplication the picture outputs need, or returns nothing when an application
 * object already exists, so that object keeps ownership. Before building it, the code selects the
 * offscreen platform when no display or platform is set, and creates a per-user runtime folder
 * when XDG_RUNTIME_DIR is missing.
 */
#include "cli/qt_anwendung.h"

#include "render/qt_flaeche.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace umbrix {

std::unique_ptr<QGuiApplication> QtAnwendung() {
    if (QGuiApplication::instance()) {
        return nullptr;
    }
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        // Qt wants a private runtime folder and complains on every start without one.
        const std::filesystem::path ordner =
            std::filesystem::temp_directory_path() / ("umbrix-runtime-" + std::to_string(::getuid()));
        std::error_code ec;
        std::filesystem::create_directory(ordner, ec);
        // Errors land in ec and are ignored, so a folder that cannot be made or restricted still
        // gets named in XDG_RUNTIME_DIR.
        std::filesystem::permissions(ordner, std::filesystem::perms::owner_all, ec);
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(ordner.string()));
    }
    // Static because QGuiApplication keeps references to argc and argv for its whole life; locals
    // would dangle after this function returns.
    static int argc = 1;
    static char name[] = "umbrix-cli";
    static char* argv[] = {name, nullptr};
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    AvxZustandBereinigen();
    return app;
}

} // namespace umbrix
