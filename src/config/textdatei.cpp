#include "config/textdatei.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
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

std::string Grund(const std::filesystem::path& pfad, int fehlernummer) {
    return pfad.string() + ": " + std::strerror(fehlernummer);
}

} // namespace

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

std::optional<std::vector<std::string>> ZeilenLesen(const std::filesystem::path& pfad, std::string* fehler) {
    std::ifstream ein(pfad, std::ios::binary);
    if (!ein) {
        if (fehler) {
            *fehler = Grund(pfad, errno);
        }
        return std::nullopt;
    }
    std::ostringstream puffer;
    puffer << ein.rdbuf();
    if (ein.bad()) {
        if (fehler) {
            *fehler = Grund(pfad, errno);
        }
        return std::nullopt;
    }
    const std::string bytes = puffer.str();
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
    std::filesystem::path ziel = pfad;
    std::error_code ec;
    // Replace what a link points to, not the link.
    if (std::filesystem::is_symlink(ziel, ec)) {
        const auto echt = std::filesystem::canonical(ziel, ec);
        if (!ec) {
            ziel = echt;
        }
    }
    // A write-protected file stays protected even though its folder would allow the replacement.
    if (std::filesystem::exists(ziel, ec) && ::access(ziel.c_str(), W_OK) != 0) {
        if (fehler) {
            *fehler = Grund(ziel, errno);
        }
        return false;
    }
    const std::filesystem::path ordner =
        ziel.has_parent_path() ? ziel.parent_path() : std::filesystem::path(".");
    std::random_device zufall;
    std::FILE* datei = nullptr;
    std::filesystem::path neu;
    for (int versuch = 0; versuch < 100 && datei == nullptr; ++versuch) {
        neu = ordner / ("." + ziel.filename().string() + "." + std::to_string(zufall()) + ".tmp");
        datei = std::fopen(neu.c_str(), "wbx"); // exclusive: never an existing file or a link
        if (datei == nullptr && errno != EEXIST) {
            break;
        }
    }
    if (datei == nullptr) {
        if (fehler) {
            *fehler = Grund(ziel, errno);
        }
        return false;
    }
    const bool geschrieben = std::fwrite(bytes.data(), 1, bytes.size(), datei) == bytes.size();
    const int schreibfehler = errno;
    const bool geschlossen = std::fclose(datei) == 0;
    if (!geschrieben || !geschlossen) {
        if (fehler) {
            *fehler = Grund(ziel, geschrieben ? errno : schreibfehler);
        }
        std::filesystem::remove(neu, ec);
        return false;
    }
    // Keep the permissions of the file being replaced.
    const auto status = std::filesystem::status(ziel, ec);
    if (!ec && std::filesystem::exists(status)) {
        std::filesystem::permissions(neu, status.permissions(), ec);
    }
    std::filesystem::rename(neu, ziel, ec);
    if (ec) {
        if (fehler) {
            *fehler = ziel.string() + ": " + ec.message();
        }
        std::filesystem::remove(neu, ec);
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
