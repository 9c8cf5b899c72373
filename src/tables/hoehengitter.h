// Elevation grids in the ESRI ASCII format (".asc", SRTM tiles): reading and looking up heights.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace umbrix {

/// An allocator that leaves new elements of a trivial type uninitialised: a grid of many millions of
/// cells is written once by the reader, not first cleared.
template <typename T>
struct OhneNullung : std::allocator<T> {
    template <typename U>
    struct rebind {
        using other = OhneNullung<U>;
    };
    OhneNullung() = default;
    template <typename U>
    OhneNullung(const OhneNullung<U>&) noexcept {}
    template <typename U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... A>
    void construct(U* p, A&&... a) {
        ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
};

struct Hoehengitter {
    int spalten = 0;
    int zeilen = 0;
    double west = 0;  ///< west edge, degrees east positive
    double sued = 0;  ///< south edge, degrees
    double zelle = 0; ///< cell size, degrees
    double keineDaten = -9999;
    /// Heights in metres, row by row from the north; cells without data hold `keineDaten`.
    std::vector<float, OhneNullung<float>> hoehen;

    double Nord() const { return sued + zeilen * zelle; }
    double Ost() const { return west + spalten * zelle; }
    /// Whether the point (degrees, east positive) lies inside the grid.
    bool Enthaelt(double breite, double laenge) const;
    /// The height of the cell that holds the point; nothing outside or without data.
    std::optional<double> Hoehe(double breite, double laenge) const;
};

/// A data line with another number of values than the header announces.
struct Gitterzeilenfehler {
    int zeile = 0; ///< counted from 1, the first data line after the header
    int gefunden = 0;
    int erwartet = 0;
};

struct Gitterlesen {
    std::optional<Hoehengitter> gitter;
    std::string fehler; ///< why there is no grid
    /// The first data line with a wrong number of values (its missing cells hold no data).
    std::optional<Gitterzeilenfehler> zeilenfehler;
    bool abgebrochen = false; ///< the reader's `weiter` said stop: no grid
};

/// Told the share of the grid read (0..1) now and then; false stops the reading.
using Lesefortschritt = std::function<bool(double anteil)>;

/// Heights beyond this many metres above or below sea level hold no data.
inline constexpr double kHoechsteHoehe = 12000;

/// Reads the text of an ASCII grid. The header's lines (keywords in any case and order) are ncols,
/// nrows, xllcorner or xllcenter, yllcorner or yllcenter, cellsize and, optionally, NODATA_value
/// (else -9999); an unknown or repeated keyword, a missing one or a header announcing more values
/// than twice what the rest of the text can hold (a value and a blank: two bytes) is refused with
/// the reason in `fehler` (German for `sprache` 1, English for 2); missing values hold no data. A centre is
/// taken half a cell inside the corner; the edges are then rounded to 0.001 degree; a cell size within 1/3600
/// degree of one or three arc seconds is taken as exactly that; a grid of 100·n + 1 rows (a tile that repeats
/// its neighbour's edge) loses its first data row. A value that is no number or lies beyond ±kHoechsteHoehe
/// holds no data.
Gitterlesen GitterLesen(std::string_view text, int sprache = 1, const Lesefortschritt& weiter = {});

/// Reads an ASCII grid file as `GitterLesen` does, mapping the file instead of copying it; `fehler`
/// names the reason when the file cannot be read. Anything but a regular file is refused unopened.
Gitterlesen GitterDateiLesen(const std::filesystem::path& pfad, int sprache = 1,
                             const Lesefortschritt& weiter = {});

/// "In der Datenzeile ..." / the same message in English for a data line of the wrong length.
std::string GitterzeilenMeldung(const Gitterzeilenfehler& f, int sprache);

} // namespace umbrix
