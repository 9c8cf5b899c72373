// The horizon profile of a site: the elevation of the visible horizon over the azimuth, read from and
// written to profile files (".ele") or computed from elevation grids.
#pragma once

#include "tables/hoehengitter.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace umbrix {

struct Profilpunkt {
    double azimut = 0;   ///< degrees from south, west positive
    double hoehe = 0;    ///< elevation of the horizon, degrees
    double abstand = 0;  ///< distance of the horizon object, metres
    double gelaende = 0; ///< terrain height of the object, metres (computed profiles)
};

struct Horizontprofil {
    double breite = 0; ///< site latitude, degrees
    double laenge = 0; ///< site longitude, degrees, west positive
    std::string beschreibung;
    std::vector<Profilpunkt> punkte; ///< in order of azimuth from -180
};

/// Points of a computed profile: one every half degree.
inline constexpr int kProfilpunkte = 720;

/// The horizon elevation of a profile at every half degree of azimuth, each that of the point
/// nearest to it (points sorted once, each half degree found by bisection): a sun-path diagram looks
/// it up for every point of every path, whatever the number of points the profile has.
class Horizontraster {
public:
    explicit Horizontraster(const Horizontprofil& profil);
    /// The elevation at the half degree nearest to `azimut` (from south, west positive); 0 for a
    /// profile without points.
    double HoeheBei(double azimut) const;

private:
    std::array<double, kProfilpunkte> hoehen_{};
};

struct Horizontauftrag {
    double breite = 0;           ///< degrees
    double laenge = 0;           ///< degrees, west positive
    double podest = 0;           ///< height of the observer above the ground, metres (0..300)
    double mindestabstand = 180; ///< metres; below 180 it is raised to 180
    double maximalabstand = 60;  ///< kilometres (0..300)
};

/// Refraction coefficient of the standard atmosphere used with the earth's curvature.
inline constexpr double kRefraktion = 0.13;

struct Horizontergebnis {
    std::optional<Horizontprofil> profil;
    double standorthoehe = 0; ///< ground height of the centre, metres
    bool abgebrochen = false;
    bool zentrumFehlt = false; ///< the centre lies in no grid (or on a cell without data)
};

/// The profile seen from the site over all cells of `gitter` between the minimum and maximum
/// distance: distances on the local ellipsoid (WGS 84 radii of curvature at the site), heights
/// lowered by the earth's curvature with standard refraction, d²/(2R)·(1 - k); each of the 720 bins
/// keeps the highest elevation. `fortschritt` (0..1) is called now and then; returning false cancels.
Horizontergebnis HorizontBerechnen(const Horizontauftrag& auftrag, const std::vector<Hoehengitter>& gitter,
                                   const std::function<bool(double)>& fortschritt = {});

/// The directions (as "Norden", "Osten", ... / "north", ...) in which the circle of the maximum
/// distance leaves the grids; empty when they cover it.
std::vector<std::string> FehlendeRichtungen(const Horizontauftrag& auftrag,
                                            const std::vector<Hoehengitter>& gitter, int sprache);

/// The profile file: CR LF lines, decimal commas; `standorthoehe` and the request fill its third line.
std::string ProfilText(const Horizontprofil& profil, double standorthoehe, const Horizontauftrag& auftrag);

/// Reads a profile file. Nothing when it holds no latitude and longitude, no point at -180 whose
/// elevation can be read, or a point beyond ±180 degrees of azimuth or ±90 degrees of elevation;
/// `fehler` then says why, naming the line (German for `sprache` 1, English for 2).
std::optional<Horizontprofil> ProfilLesen(std::string_view text, std::string* fehler = nullptr,
                                          int sprache = 1);

} // namespace umbrix
