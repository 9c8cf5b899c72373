#include "config/textdatei.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace umbrix {

namespace {

// Code points of the bytes 0x80..0x9F; the five bytes CP1252 leaves undefined map to the C1 controls,
// so that every byte survives a round trip.
constexpr std::array<char32_t, 32> kC1 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void Utf8Anhaengen(std::string& s, char32_t c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char NachCp1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<char>(c);
    }
    for (std::size_t i = 0; i < kC1.size(); ++i) {
        if (kC1[i] == c) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

// Whether an open character device is one a user writes a file into: a terminal or the null device.
bool StromGeraet(int fd, const struct stat& st) {
    struct stat null {};
    return ::isatty(fd) == 1 ||
           (::stat("/dev/null", &null) == 0 && S_ISCHR(null.st_mode) && st.st_rdev == null.st_rdev);
}

// Writes into a pipe, a terminal or the null device that already exists (such as /dev/stdout);
// nothing is created or truncated. A pipe nobody reads from is an error rather than a wait.
bool Durchschreiben(const std::filesystem::path& pfad, std::string_view bytes, std::string* fehler) {
    const int fd = ::open(pfad.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (fehler) {
            *fehler =
                errno == ENXIO ? pfad.string() + ": no process reads from this pipe" : Grund(pfad, errno);
        }
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !(S_ISFIFO(st.st_mode) || (S_ISCHR(st.st_mode) && StromGeraet(fd, st)))) {
        ::close(fd);
        if (fehler) {
            *fehler = pfad.string() + ": not a regular file";
        }
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) {
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    }
    bool geschrieben = AllesSchreiben(fd, bytes);
    int nummer = errno;
    if (::close(fd) != 0 && geschrieben) {
        geschrieben = false;
        nummer = errno;
    }
    if (!geschrieben && fehler) {
        *fehler = Grund(pfad, nummer);
    }
    return geschrieben;
}

// Makes a rename in `ordner` durable; a folder that cannot be opened is left as it is.
void OrdnerSichern(const std::filesystem::path& ordner) {
    const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::string Grund(const std::filesystem::path& pfad, int fehlernummer) {
    return pfad.string() + ": " + std::strerror(fehlernummer);
}

bool AllesSchreiben(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string Cp1252NachUtf8(std::string_view bytes) {
    std::string s;
    s.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            s += ch;
        } else if (b < 0xA0) {
            Utf8Anhaengen(s, kC1[b - 0x80]);
        } else {
            Utf8Anhaengen(s, b);
        }
    }
    return s;
}

std::string Utf8NachCp1252(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        int laenge = 1;
        char32_t c = b;
        if (b >= 0xF0 && b < 0xF8) {
            laenge = 4, c = b & 0x07;
        } else if (b >= 0xE0) {
            laenge = 3, c = b & 0x0F;
        } else if (b >= 0xC0) {
            laenge = 2, c = b & 0x1F;
        } else if (b >= 0x80) {
            s += '?'; // stray continuation byte
            ++i;
            continue;
        }
        if (i + static_cast<std::size_t>(laenge) > text.size()) {
            s += '?';
            break;
        }
        bool gut = true;
        for (int k = 1; k < laenge; ++k) {
            const auto f = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            gut = gut && (f & 0xC0) == 0x80;
            c = (c << 6) | (f & 0x3F);
        }
        s += gut ? NachCp1252(c) : '?';
        i += gut ? static_cast<std::size_t>(laenge) : 1;
    }
    return s;
}

std::optional<std::string> DateiLesen(const std::filesystem::path& pfad, std::size_t grenze,
                                      std::string* fehler) {
    std::ifstream ein(pfad, std::ios::binary);
    if (!ein) {
        if (fehler) {
            *fehler = Grund(pfad, errno);
        }
        return std::nullopt;
    }
    // Read in pieces up to one byte beyond the limit, so that an endless source (a device, a pipe)
    // ends the read instead of the memory.
    std::string bytes;
    std::error_code fehlerCode;
    if (const auto groesse = std::filesystem::file_size(pfad, fehlerCode); !fehlerCode && groesse > 0) {
        // A regular file: straight into place, then on in pieces in case it grew meanwhile.
        bytes.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(groesse, grenze + 1)));
        ein.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        bytes.resize(static_cast<std::size_t>(ein.gcount()));
    }
    std::array<char, 65536> stueck{};
    while (ein && bytes.size() <= grenze) {
        const std::size_t wunsch = std::min(stueck.size(), grenze + 1 - bytes.size());
        ein.read(stueck.data(), static_cast<std::streamsize>(wunsch));
        bytes.append(stueck.data(), static_cast<std::size_t>(ein.gcount()));
        if (!ein) {
            break;
        }
    }
    if (ein.bad()) {
        if (fehler) {
            *fehler = Grund(pfad, errno);
        }
        return std::nullopt;
    }
    if (bytes.size() > grenze) {
        if (fehler) {
            *fehler = pfad.string() + ": larger than " + std::to_string(grenze / (1024 * 1024)) + " MB";
        }
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::vector<std::string>> ZeilenLesen(const std::filesystem::path& pfad, std::string* fehler) {
    const auto gelesen = DateiLesen(pfad, kTextdateiGrenze, fehler);
    if (!gelesen) {
        return std::nullopt;
    }
    const std::string& bytes = *gelesen;
    std::vector<std::string> zeilen;
    std::size_t anfang = 0;
    while (anfang < bytes.size()) {
        std::size_t ende = bytes.find('\n', anfang);
        const std::size_t naechste = ende == std::string::npos ? bytes.size() : ende + 1;
        if (ende == std::string::npos) {
            ende = bytes.size();
        }
        if (ende > anfang && bytes[ende - 1] == '\r') {
            --ende;
        }
        zeilen.push_back(Cp1252NachUtf8(std::string_view(bytes).substr(anfang, ende - anfang)));
        anfang = naechste;
    }
    return zeilen;
}

bool DateiErsetzen(const std::filesystem::path& pfad, std::string_view bytes, std::string* fehler) {
    Dateiersatz ersatz;
    return ersatz.Vorbereiten(pfad, bytes, fehler) && ersatz.Einsetzen(fehler);
}

Dateiersatz::~Dateiersatz() {
    if (!neu_.empty()) {
        std::error_code ec;
        std::filesystem::remove(neu_, ec);
    }
}

bool Dateiersatz::Vorbereiten(const std::filesystem::path& pfad, std::string_view bytes,
                              std::string* fehler) {
    std::error_code ec;
    const std::filesystem::file_type art = std::filesystem::status(pfad, ec).type();
    if (art != std::filesystem::file_type::regular && art != std::filesystem::file_type::not_found &&
        art != std::filesystem::file_type::none) {
        // Never replace a folder, a device or a pipe by a file: a stream the user names is written
        // into, anything else is refused.
        if (art == std::filesystem::file_type::fifo || art == std::filesystem::file_type::character) {
            ziel_ = pfad;
            strom_ = std::string(bytes);
            return true;
        }
        if (fehler) {
            *fehler = pfad.string() + ": not a regular file";
        }
        return false;
    }
    ziel_ = pfad;
    // Replace what a link points to, not the link.
    if (std::filesystem::is_symlink(ziel_, ec)) {
        const auto echt = std::filesystem::canonical(ziel_, ec);
        if (!ec) {
            ziel_ = echt;
        }
    }
    // A write-protected file stays protected even though its folder would allow the replacement.
    if (std::filesystem::exists(ziel_, ec) && ::access(ziel_.c_str(), W_OK) != 0) {
        if (fehler) {
            *fehler = Grund(ziel_, errno);
        }
        return false;
    }
    const std::filesystem::path ordner =
        ziel_.has_parent_path() ? ziel_.parent_path() : std::filesystem::path(".");
    std::random_device zufall;
    std::FILE* datei = nullptr;
    std::filesystem::path neu;
    for (int versuch = 0; versuch < 100 && datei == nullptr; ++versuch) {
        neu = ordner / ("." + ziel_.filename().string() + "." + std::to_string(zufall()) + ".tmp");
        datei = std::fopen(neu.c_str(), "wbx"); // exclusive: never an existing file or a link
        if (datei == nullptr && errno != EEXIST) {
            break;
        }
    }
    if (datei == nullptr) {
        if (fehler) {
            *fehler = Grund(ziel_, errno);
        }
        return false;
    }
    neu_ = neu;
    // The new bytes are on the disk before the name points to them, so that a crash leaves either
    // the old file or the new one.
    bool geschrieben = std::fwrite(bytes.data(), 1, bytes.size(), datei) == bytes.size() &&
                       std::fflush(datei) == 0 && ::fsync(::fileno(datei)) == 0;
    int nummer = errno;
    if (std::fclose(datei) != 0 && geschrieben) {
        geschrieben = false;
        nummer = errno;
    }
    if (!geschrieben) {
        if (fehler) {
            *fehler = Grund(ziel_, nummer);
        }
        return false; // the destructor removes the fragment
    }
    // Keep the permissions of the file being replaced.
    const auto status = std::filesystem::status(ziel_, ec);
    if (!ec && std::filesystem::exists(status)) {
        std::filesystem::permissions(neu_, status.permissions(), ec);
    }
    return true;
}

bool Dateiersatz::Einsetzen(std::string* fehler) {
    if (strom_) {
        const std::string bytes = std::move(*strom_);
        strom_.reset();
        return Durchschreiben(ziel_, bytes, fehler);
    }
    if (neu_.empty()) {
        if (fehler) {
            *fehler = ziel_.string() + ": nothing prepared";
        }
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(neu_, ziel_, ec);
    if (ec) {
        if (fehler) {
            *fehler = ziel_.string() + ": " + ec.message();
        }
        return false;
    }
    neu_.clear();
    OrdnerSichern(ziel_.has_parent_path() ? ziel_.parent_path() : std::filesystem::path("."));
    return true;
}

bool DieselbeDatei(const std::filesystem::path& a, const std::filesystem::path& b) {
    struct stat sa {};
    struct stat sb {};
    const bool da = ::stat(a.c_str(), &sa) == 0;
    const bool db = ::stat(b.c_str(), &sb) == 0;
    if (da && db) {
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    }
    if (da != db) {
        return false;
    }
    std::error_code ec;
    const auto na = std::filesystem::weakly_canonical(std::filesystem::absolute(a, ec), ec);
    const auto nb = std::filesystem::weakly_canonical(std::filesystem::absolute(b, ec), ec);
    return na.lexically_normal() == nb.lexically_normal();
}

bool RegulaereDatei(const std::filesystem::path& pfad, std::string* fehler) {
    struct stat st {};
    if (::stat(pfad.c_str(), &st) != 0) {
        if (fehler) {
            *fehler = Grund(pfad, errno);
        }
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        if (fehler) {
            *fehler = pfad.string() + ": not a regular file";
        }
        return false;
    }
    return true;
}

bool ZeilenSchreiben(const std::filesystem::path& pfad, const std::vector<std::string>& zeilen,
                     std::string* fehler) {
    std::string bytes;
    for (const std::string& z : zeilen) {
        bytes += Utf8NachCp1252(z);
        bytes += "\r\n";
    }
    return DateiErsetzen(pfad, bytes, fehler);
}

} // namespace umbrix
