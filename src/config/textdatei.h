// Text files of the Windows world: CP1252 bytes and CR LF line ends on disk, UTF-8 in the program.
#pragma once

#include <cstddef>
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

/// Largest text file the program reads (settings, date lines, colours): far above any real one.
inline constexpr std::size_t kTextdateiGrenze = 4 * 1024 * 1024;

/// The bytes of a file of at most `grenze` bytes. Nothing when it cannot be opened or read or is
/// larger; `fehler` then names the reason.
std::optional<std::string> DateiLesen(const std::filesystem::path& pfad, std::size_t grenze,
                                      std::string* fehler = nullptr);

/// Reads a CP1252 text file of at most kTextdateiGrenze bytes as UTF-8 lines; accepts CR LF, LF and a
/// last line without an end. Nothing when the file cannot be opened or read or is larger; `fehler`
/// then names the reason.
std::optional<std::vector<std::string>> ZeilenLesen(const std::filesystem::path& pfad,
                                                    std::string* fehler = nullptr);

/// Writes UTF-8 lines as CP1252 with CR LF after every line. The bytes go to a new file in the same
/// folder that then replaces `pfad`, so a failed write leaves the old file as it was.
bool ZeilenSchreiben(const std::filesystem::path& pfad, const std::vector<std::string>& zeilen,
                     std::string* fehler = nullptr);

/// "path: reason" for a failed file operation with `errno` value `fehlernummer`.
std::string Grund(const std::filesystem::path& pfad, int fehlernummer);

/// Writes all of `bytes` to the open descriptor `fd`, going on after interruptions; false on an error
/// (then `errno` says which).
bool AllesSchreiben(int fd, std::string_view bytes);

/// Replaces the file at `pfad` by `bytes` through a new file in the same folder, synced to the disk
/// before it takes the name; a link is followed, a missing file is created. A pipe, a terminal or the
/// null device (as /dev/stdout or /dev/null) is written into instead; a folder or any other device is
/// refused.
bool DateiErsetzen(const std::filesystem::path& pfad, std::string_view bytes, std::string* fehler = nullptr);

/// The new content of one file on its way to replace it, as `DateiErsetzen` does in one go:
/// `Vorbereiten` puts the bytes on the disk beside the file under a name of their own, `Einsetzen`
/// gives them the file's name. Files that belong together (a dial and its cone) are all prepared
/// before any is put in place, so that a full disk or a refused target leaves every old file as it
/// was. Whatever is not put in place is removed with the object.
class Dateiersatz {
public:
    Dateiersatz() = default;
    ~Dateiersatz();
    Dateiersatz(const Dateiersatz&) = delete;
    Dateiersatz& operator=(const Dateiersatz&) = delete;

    /// False with the reason when the bytes cannot be put beside the file; the file is untouched.
    bool Vorbereiten(const std::filesystem::path& pfad, std::string_view bytes,
                     std::string* fehler = nullptr);
    /// False with the reason when the prepared bytes cannot take the file's place.
    bool Einsetzen(std::string* fehler = nullptr);

private:
    std::filesystem::path ziel_;
    std::filesystem::path neu_;        ///< the prepared file; empty once it took its place
    std::optional<std::string> strom_; ///< the bytes for a pipe or a terminal, written on `Einsetzen`
};

/// Whether the two names lead to one and the same file (the same device and inode, links followed);
/// names of files that do not exist yet are the same when their absolute, normalised forms are.
bool DieselbeDatei(const std::filesystem::path& a, const std::filesystem::path& b);

/// Whether `pfad` names a regular file (links followed), checked before a reader opens it, so that a
/// pipe or a device never blocks or floods a reader; otherwise false with the reason.
bool RegulaereDatei(const std::filesystem::path& pfad, std::string* fehler = nullptr);

} // namespace umbrix
