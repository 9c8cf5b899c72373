// The point list: every point a tracer computes, as a table for makers (CNC and laser work) and for
// checking a dial against the sun. It is one more sink of the tracers, never a second computation.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace umbrix {

/// One traced point. `familie` names the line family ("hour", "date", "temporal", "babylonian",
/// "italian", "altitude", ...), `beschriftung` the hour or date as the dial shows it. Day, declination
/// and time stay empty where a line has none (an altitude line has no day).
struct Listenpunkt {
    std::string_view familie;
    std::string beschriftung;
    std::optional<int> tag;            ///< day of the year
    std::optional<double> deklination; ///< the sun's declination, degrees
    std::optional<double> zeit;        ///< hours in the line's own time system
    double x = 0;                      ///< millimetres on the sheet
    double y = 0;                      ///< millimetres on the sheet
};

/// Collects points as CSV rows under the header `kKopf`. A maker cuts what the list says, so it
/// holds only the points on the plot sheet once the kind has said where the sheet lies; with
/// `AlleZeigen` it holds every traced point and says in a last column `on_sheet` (1 or 0) which.
class Punktliste {
public:
    static constexpr std::string_view kKopf = "family,label,day,declination_deg,time_h,x_mm,y_mm";
    static constexpr std::string_view kBlattspalte = ",on_sheet";

    /// Adds a row; a point with a coordinate that is not finite is left out, so the file never holds
    /// nan or inf.
    void Hinzufuegen(const Listenpunkt& p);
    /// Every row added, on the sheet or not.
    std::size_t Anzahl() const { return zeilen_.size(); }
    /// The plot sheet in the list's own millimetres (its border belongs to it) for the rows added
    /// from now on: a kind that draws parts of its list at different places of the sheet sets it
    /// before each part.
    void Blatt(double xmin, double ymin, double xmax, double ymax);
    /// Lists the points off the sheet too, marked in the column `on_sheet`.
    void AlleZeigen(bool alle) { alle_ = alle; }
    /// Whether the point (x, y) of the list lies on the sheet set last (always, before `Blatt`).
    bool AufBlatt(double x, double y) const;
    /// The header and every row to list, each ended by a line feed.
    std::string Text() const;
    /// Writes `Text()` to `datei` through a new file that replaces it; false (and the reason in
    /// `grund`) when that fails.
    bool Schreiben(const std::filesystem::path& datei, std::string* grund = nullptr) const;

private:
    struct Zeile {
        std::string text;
        bool aufBlatt = true;
    };
    std::vector<Zeile> zeilen_;
    std::optional<std::array<double, 4>> blatt_;
    bool alle_ = false;
};

/// A time of day as a label: "10" for a full hour, "10:20" between.
std::string Zeitbeschriftung(double stunden);

} // namespace umbrix
