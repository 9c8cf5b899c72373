// The program directory: where "umx.ini", the date file and the map files are kept.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace umbrix {

/// Whether a new file can be created in `ordner` now. Tries it with a file of a fresh name that is
/// removed at once, so that read-only mounts, permissions and access rules all count.
bool OrdnerBeschreibbar(const std::filesystem::path& ordner);

/// The directory for "umx.ini" and the other files of the program: `programmordner` (the directory
/// of the executable) when "umx.ini" is already there or `beschreibbar` says files can be created
/// there; otherwise, and when `programmordner` is unknown (empty), `benutzerordner` (the per-user
/// configuration directory), created when it does not exist. When it cannot be created, `fehler` (if
/// given) receives the reason and the per-user directory is returned all the same, so that a later
/// write reports the failure. Without a per-user directory (empty) the result is `programmordner`,
/// with a reason in `fehler`.
std::filesystem::path Programmverzeichnis(
    const std::filesystem::path& programmordner, const std::filesystem::path& benutzerordner,
    std::string* fehler = nullptr,
    const std::function<bool(const std::filesystem::path&)>& beschreibbar = OrdnerBeschreibbar);

} // namespace umbrix
