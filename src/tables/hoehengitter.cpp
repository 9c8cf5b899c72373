#include "tables/hoehengitter.h"

#include "lang/zahltext.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace umbrix {

namespace {

bool Leer(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

class Leser {
public:
    explicit Leser(std::string_view text) : p_(text.data()), ende_(text.data() + text.size()) {}

    // The next line of the header: its keyword and its value.
    bool Kopfzeile(double& wert) {
        const char* zeilenende = Zeilenende();
        const char* p = p_;
        while (p < zeilenende && !Leer(*p)) {
            ++p;
        }
        while (p < zeilenende && Leer(*p)) {
            ++p;
        }
        const auto r = std::from_chars(p, zeilenende, wert);
        p_ = zeilenende < ende_ ? zeilenende + 1 : ende_;
        return r.ec == std::errc() && std::isfinite(wert);
    }

    // The values of the next line into `ziel` (at most `anzahl`); the number of values found, or -1 at
    // the end of the text. A value that is no number counts as one without data.
    int Datenzeile(float* ziel, int anzahl, float keineDaten) {
        if (p_ >= ende_) {
            return -1;
        }
        const char* p = p_;
        int n = 0;
        while (true) {
            while (p < ende_ && (*p == ' ' || *p == '\t' || *p == '\r')) {
                ++p;
            }
            if (p >= ende_ || *p == '\n') {
                break;
            }
            // Whole numbers, as elevation grids hold them, without a detour; anything else through
            // the general conversion.
            const char* anfang = p;
            const bool minus = *p == '-';
            p += minus;
            int ganz = 0;
            const char* ziffern = p;
            while (p < ende_ && static_cast<unsigned>(*p - '0') < 10 && p - ziffern < 9) {
                ganz = ganz * 10 + (*p - '0');
                ++p;
            }
            float wert = static_cast<float>(minus ? -ganz : ganz);
            if (p == ziffern || (p < ende_ && !Leer(*p))) {
                double d = 0;
                const auto r = std::from_chars(anfang, ende_, d);
                wert = r.ec == std::errc() && std::isfinite(d) ? static_cast<float>(d) : keineDaten;
                p = r.ec == std::errc() ? r.ptr : anfang;
                while (p < ende_ && !Leer(*p)) {
                    ++p;
                }
            }
            if (n < anzahl) {
                ziel[n] = wert;
            }
            ++n;
        }
        p_ = p < ende_ ? p + 1 : ende_;
        return n;
    }

private:
    const char* Zeilenende() const {
        const void* nl = std::memchr(p_, '\n', static_cast<std::size_t>(ende_ - p_));
        return nl ? static_cast<const char*>(nl) : ende_;
    }

    const char* p_;
    const char* ende_;
};

double Einrasten(double zelle) {
    for (double s : {1.0 / 3600, 3.0 / 3600}) {
        if (std::fabs(zelle - s) < 1.0 / 3600 * 1e-3) {
            return s;
        }
    }
    return zelle;
}

} // namespace

bool Hoehengitter::Enthaelt(double breite, double laenge) const {
    return breite >= sued && breite <= Nord() && laenge >= west && laenge <= Ost();
}

std::optional<double> Hoehengitter::Hoehe(double breite, double laenge) const {
    if (!Enthaelt(breite, laenge)) {
        return std::nullopt;
    }
    const int s = std::min(spalten - 1, static_cast<int>((laenge - west) / zelle));
    const int z = std::min(zeilen - 1, static_cast<int>((Nord() - breite) / zelle));
    const float h =
        hoehen[static_cast<std::size_t>(z) * static_cast<std::size_t>(spalten) + static_cast<std::size_t>(s)];
    if (h == static_cast<float>(keineDaten)) {
        return std::nullopt;
    }
    return h;
}

Gitterlesen GitterLesen(std::string_view text) {
    Gitterlesen ergebnis;
    Leser leser(text);
    double kopf[6] = {};
    for (double& wert : kopf) {
        if (!leser.Kopfzeile(wert)) {
            ergebnis.fehler =
                "not an ASCII grid: the header needs ncols, nrows, xllcorner, yllcorner, cellsize "
                "and NODATA_value";
            return ergebnis;
        }
    }
    Hoehengitter g;
    if (kopf[0] < 1 || kopf[1] < 1 || kopf[0] * kopf[1] > 4.0e8 || !(kopf[4] > 0) || kopf[4] > 10) {
        ergebnis.fehler = "the grid header gives no usable size";
        return ergebnis;
    }
    g.spalten = static_cast<int>(kopf[0]);
    const int zeilenImKopf = static_cast<int>(kopf[1]);
    g.west = std::round(kopf[2] * 1000) / 1000;
    g.sued = std::round(kopf[3] * 1000) / 1000;
    g.zelle = Einrasten(kopf[4]);
    g.keineDaten = kopf[5];
    const bool ersteWeg = zeilenImKopf > 1 && zeilenImKopf % 100 == 1;
    g.zeilen = ersteWeg ? zeilenImKopf - 1 : zeilenImKopf;
    g.hoehen.resize(static_cast<std::size_t>(g.spalten) * static_cast<std::size_t>(g.zeilen));
    const float leer = static_cast<float>(g.keineDaten);
    std::vector<float> verworfen(static_cast<std::size_t>(g.spalten));
    for (int z = 0; z < zeilenImKopf; ++z) {
        float* ziel = ersteWeg && z == 0
                          ? verworfen.data()
                          : g.hoehen.data() + static_cast<std::size_t>(z - (ersteWeg ? 1 : 0)) *
                                                  static_cast<std::size_t>(g.spalten);
        const int n = leser.Datenzeile(ziel, g.spalten, leer);
        // Cells the line does not give hold no data; so do the rows after the end of the text.
        std::fill(ziel + std::clamp(n, 0, g.spalten), ziel + g.spalten, leer);
        if (n < 0) {
            if (!ergebnis.zeilenfehler) {
                ergebnis.zeilenfehler = Gitterzeilenfehler{z + 1, 0, g.spalten};
            }
            std::fill(ziel + g.spalten, g.hoehen.data() + g.hoehen.size(), leer);
            break;
        }
        if (n != g.spalten && !ergebnis.zeilenfehler) {
            ergebnis.zeilenfehler = Gitterzeilenfehler{z + 1, n, g.spalten};
        }
    }
    ergebnis.gitter = std::move(g);
    return ergebnis;
}

Gitterlesen GitterDateiLesen(const std::filesystem::path& pfad) {
    Gitterlesen ergebnis;
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ergebnis.fehler = pfad.string() + ": " + (fd < 0 ? std::strerror(errno) : "not a regular file");
        if (fd >= 0) {
            ::close(fd);
        }
        return ergebnis;
    }
    const auto groesse = static_cast<std::size_t>(st.st_size);
    if (groesse == 0) {
        ::close(fd);
        return GitterLesen({});
    }
    void* karte = ::mmap(nullptr, groesse, PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (karte == MAP_FAILED) {
        ergebnis.fehler = pfad.string() + ": " + std::strerror(errno);
        return ergebnis;
    }
    ::madvise(karte, groesse, MADV_SEQUENTIAL);
    ergebnis = GitterLesen({static_cast<const char*>(karte), groesse});
    ::munmap(karte, groesse);
    return ergebnis;
}

std::string GitterzeilenMeldung(const Gitterzeilenfehler& f, int sprache) {
    if (sprache == 2) {
        return "In data line " + std::to_string(f.zeile) + " there were " +
               Str(static_cast<long long>(f.gefunden), 6) + " heights instead of exactly " +
               Str(static_cast<long long>(f.erwartet), 4);
    }
    return "In der Datenzeile " + std::to_string(f.zeile) + " waren " +
           Str(static_cast<long long>(f.gefunden), 6) + " Höhendaten statt genau " +
           Str(static_cast<long long>(f.erwartet), 4);
}

} // namespace umbrix
