#include "tables/hoehengitter.h"

#include "config/textdatei.h"
#include "lang/zahltext.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <limits>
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

    // Whether the next line begins with a letter, as the lines of the header do.
    bool KopfzeileFolgt() const {
        const char* p = p_;
        while (p < ende_ && (*p == ' ' || *p == '\t')) {
            ++p;
        }
        return p < ende_ && ((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z'));
    }

    // The next line of the header: its keyword and the text of its value.
    void Kopfzeile(std::string_view& wort, std::string_view& wert) {
        const char* zeilenende = Zeilenende();
        const char* p = p_;
        while (p < zeilenende && Leer(*p)) {
            ++p;
        }
        const char* wortanfang = p;
        while (p < zeilenende && !Leer(*p)) {
            ++p;
        }
        wort = {wortanfang, static_cast<std::size_t>(p - wortanfang)};
        while (p < zeilenende && Leer(*p)) {
            ++p;
        }
        const char* wertanfang = p;
        while (p < zeilenende && !Leer(*p)) {
            ++p;
        }
        wert = {wertanfang, static_cast<std::size_t>(p - wertanfang)};
        p_ = zeilenende < ende_ ? zeilenende + 1 : ende_;
    }

    // Bytes not read yet.
    std::size_t Rest() const { return static_cast<std::size_t>(ende_ - p_); }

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
            double d = minus ? -ganz : ganz;
            if (p == ziffern || (p < ende_ && !Leer(*p))) {
                const auto r = std::from_chars(anfang, ende_, d);
                if (r.ec != std::errc() || (r.ptr < ende_ && !Leer(*r.ptr))) {
                    d = std::numeric_limits<double>::quiet_NaN(); // "7x" is no number either
                }
                p = r.ec == std::errc() ? r.ptr : anfang;
                while (p < ende_ && !Leer(*p)) {
                    ++p;
                }
            }
            // No place on earth lies beyond these heights: such a value holds no data (NaN neither).
            const float wert = std::fabs(d) <= kHoechsteHoehe ? static_cast<float>(d) : keineDaten;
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
        if (p_ >= ende_) {
            return ende_; // also for an empty text, which has no data to search
        }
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

namespace {

const char* Text(int sprache, const char* deutsch, const char* englisch) {
    return sprache == 2 ? englisch : deutsch;
}

// The values of the header by their keywords (any case); the corner or the centre of the lower
// left cell for each axis.
struct Gitterkopf {
    enum Wort { Spalten, Zeilen, X, Y, Zelle, KeineDaten, Anzahl };
    std::optional<double> werte[Anzahl];
    bool xMitte = false;
    bool yMitte = false;

    // The keyword's place, or Anzahl for an unknown one.
    static Wort Suchen(std::string_view wort, bool& mitte) {
        std::string klein(wort);
        for (char& c : klein) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        mitte = klein == "xllcenter" || klein == "yllcenter";
        const std::pair<const char*, Wort> woerter[] = {
            {"ncols", Spalten}, {"nrows", Zeilen}, {"xllcorner", X},    {"xllcenter", X},
            {"yllcorner", Y},   {"yllcenter", Y},  {"cellsize", Zelle}, {"nodata_value", KeineDaten},
        };
        for (const auto& [name, w] : woerter) {
            if (klein == name) {
                return w;
            }
        }
        return Anzahl;
    }
};

// The header up to the first line that does not begin with a letter; an empty text when it is
// sound, else why not.
std::string KopfLesen(Leser& leser, Gitterkopf& kopf, int sprache) {
    auto gekuerzt = [](std::string_view w) { return std::string(w.substr(0, 40)); };
    while (leser.KopfzeileFolgt()) {
        std::string_view wort, wert;
        leser.Kopfzeile(wort, wert);
        bool mitte = false;
        const Gitterkopf::Wort w = Gitterkopf::Suchen(wort, mitte);
        if (w == Gitterkopf::Anzahl) {
            return Text(sprache,
                        "unbekanntes Wort im Kopf des Rasters: ", "unknown word in the grid header: ") +
                   gekuerzt(wort);
        }
        if (kopf.werte[w]) {
            return gekuerzt(wort) +
                   Text(sprache, " steht zweimal im Kopf des Rasters", " appears twice in the grid header");
        }
        double x = 0;
        const auto r = std::from_chars(wert.data(), wert.data() + wert.size(), x);
        if (wert.empty() || r.ec != std::errc() || r.ptr != wert.data() + wert.size() || !std::isfinite(x)) {
            return Text(sprache, "der Kopf des Rasters gibt für ", "the grid header gives no number for ") +
                   gekuerzt(wort) + Text(sprache, " keine Zahl an", "");
        }
        kopf.werte[w] = x;
        if (w == Gitterkopf::X) {
            kopf.xMitte = mitte;
        } else if (w == Gitterkopf::Y) {
            kopf.yMitte = mitte;
        }
    }
    for (const Gitterkopf::Wort w :
         {Gitterkopf::Spalten, Gitterkopf::Zeilen, Gitterkopf::X, Gitterkopf::Y, Gitterkopf::Zelle}) {
        if (!kopf.werte[w]) {
            return Text(sprache,
                        "kein ASCII-Raster: der Kopf braucht ncols, nrows, xllcorner (oder xllcenter), "
                        "yllcorner (oder yllcenter) und cellsize",
                        "not an ASCII grid: the header needs ncols, nrows, xllcorner (or xllcenter), "
                        "yllcorner (or yllcenter) and cellsize");
        }
    }
    return {};
}

bool Ganz(double x) {
    return x >= 1 && x == std::floor(x);
}

} // namespace

Gitterlesen GitterLesen(std::string_view text, int sprache, const Lesefortschritt& weiter) {
    Gitterlesen ergebnis;
    Leser leser(text);
    Gitterkopf kopf;
    if (ergebnis.fehler = KopfLesen(leser, kopf, sprache); !ergebnis.fehler.empty()) {
        return ergebnis;
    }
    const double spalten = *kopf.werte[Gitterkopf::Spalten];
    const double zeilen = *kopf.werte[Gitterkopf::Zeilen];
    const double zelle = *kopf.werte[Gitterkopf::Zelle];
    if (!Ganz(spalten) || !Ganz(zeilen) || spalten * zeilen > 4.0e8 || !(zelle > 0) || zelle > 10) {
        ergebnis.fehler = Text(sprache, "der Kopf des Rasters gibt keine brauchbare Größe an",
                               "the grid header gives no usable size");
        return ergebnis;
    }
    // Every value takes a character and a blank or a line end. A short text still reads (its
    // missing cells hold no data), but no more than half of it may be missing: the cells never take
    // more than four bytes of memory per byte of text.
    if (spalten * zeilen > static_cast<double>(leser.Rest()) + 1) {
        ergebnis.fehler = Text(sprache, "der Kopf des Rasters kündigt ", "the grid header announces ") +
                          std::to_string(static_cast<long long>(spalten * zeilen)) +
                          Text(sprache, " Werte an, mehr als die Datei fassen kann",
                               " values, more than the file can hold");
        return ergebnis;
    }
    Hoehengitter g;
    g.spalten = static_cast<int>(spalten);
    const int zeilenImKopf = static_cast<int>(zeilen);
    g.zelle = Einrasten(zelle);
    // A centre lies half a cell inside the corner.
    const double west = *kopf.werte[Gitterkopf::X] - (kopf.xMitte ? g.zelle / 2 : 0);
    const double sued = *kopf.werte[Gitterkopf::Y] - (kopf.yMitte ? g.zelle / 2 : 0);
    g.west = std::round(west * 1000) / 1000;
    g.sued = std::round(sued * 1000) / 1000;
    g.keineDaten = kopf.werte[Gitterkopf::KeineDaten].value_or(g.keineDaten);
    const bool ersteWeg = zeilenImKopf > 1 && zeilenImKopf % 100 == 1;
    g.zeilen = ersteWeg ? zeilenImKopf - 1 : zeilenImKopf;
    const std::size_t breite = static_cast<std::size_t>(g.spalten);
    g.hoehen.resize(breite * static_cast<std::size_t>(g.zeilen));
    const float leer = static_cast<float>(g.keineDaten);
    std::vector<float> verworfen(ersteWeg ? breite : 0);
    for (int z = 0; z < zeilenImKopf; ++z) {
        if (weiter && z % 64 == 0 && !weiter(static_cast<double>(z) / zeilenImKopf)) {
            ergebnis.abgebrochen = true;
            return ergebnis;
        }
        const int zeile = z - (ersteWeg ? 1 : 0); // of the grid; -1 for the dropped row
        float* ziel =
            zeile < 0 ? verworfen.data() : g.hoehen.data() + static_cast<std::size_t>(zeile) * breite;
        const int n = leser.Datenzeile(ziel, g.spalten, leer);
        // Cells the line does not give hold no data; so do the rows after the end of the text.
        std::fill(ziel + std::clamp(n, 0, g.spalten), ziel + g.spalten, leer);
        if (n != g.spalten && !ergebnis.zeilenfehler) {
            ergebnis.zeilenfehler = Gitterzeilenfehler{z + 1, std::max(n, 0), g.spalten};
        }
        if (n < 0) {
            std::fill(g.hoehen.begin() +
                          static_cast<std::ptrdiff_t>(static_cast<std::size_t>(zeile + 1) * breite),
                      g.hoehen.end(), leer);
            break;
        }
    }
    ergebnis.gitter = std::move(g);
    return ergebnis;
}

Gitterlesen GitterDateiLesen(const std::filesystem::path& pfad, int sprache, const Lesefortschritt& weiter) {
    Gitterlesen ergebnis;
    // A pipe or a device is refused before it is opened, so that opening never waits for a writer.
    if (!RegulaereDatei(pfad, &ergebnis.fehler)) {
        return ergebnis;
    }
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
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
        return GitterLesen({}, sprache);
    }
    void* karte = ::mmap(nullptr, groesse, PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (karte == MAP_FAILED) {
        ergebnis.fehler = pfad.string() + ": " + std::strerror(errno);
        return ergebnis;
    }
    ::madvise(karte, groesse, MADV_SEQUENTIAL);
    ergebnis = GitterLesen({static_cast<const char*>(karte), groesse}, sprache, weiter);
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
