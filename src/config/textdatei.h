// Text files of the Windows world: CP1252 bytes and CR LF line ends on disk, UTF-8 in the program.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace umbrix {

/// CP1252 bytes to UTF-8.
std::string Cp1252NachUtf8(std::string_view bytes);

/// UTF-8 to CP1252 bytes; characters CP1252 cannot hold become "?".
std::string Utf8NachCp1252(std::string_view text);

/// Reads a CP1252 text file as UTF-8 lines; accepts CR LF, LF and a last line without an end.
/// Nothing when the file cannot be opened or read; `fehler` then names the reason.
std::optional<std::vector<std::string>> ZeilenLesen(const std::filesystem::path& pfad,
                                                    std::string* fehler = nullptr);

/// Writes UTF-8 lines as CP1252 with CR LF after every line. The bytes go to a new file in the same
/// folder that then replaces `pfad`, so a failed write leaves the old file as it was.
bool ZeilenSchreiben(const std::filesystem::path& pfad, const std::vector<std::string>& zeilen,
                     std::string* fehler = nullptr);

/// Replaces the file at `pfad` by `bytes` through a new file in the same folder.
bool DateiErsetzen(const std::filesystem::path& pfad, std::string_view bytes, std::string* fehler = nullptr);

} // namespace umbrix
