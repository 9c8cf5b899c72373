/*
 * Evaluates lines of the form "NAME arg..." against a compile-time table of sun routines. Each
 * entry is built by Eintrag, which takes the argument count from the routine's signature and
 * checks it against the help words while compiling. Aufruf<F>::Ausfuehren, stored as a plain
 * function pointer, reads the words into the parameter types, calls the routine and writes its
 * result through the Ausgeben overloads. Routines whose first parameter is a Kontext also get the
 * configuration and query handler. AstroBefehl reads bounded lines, passes each to AstroZeile and
 * batches the output. AstroHilfe lists the same table.
 */
#include "cli/astro_befehl.h"

#include "astro/sonnenlage.h"
#include "astro/zeitbasis.h"
#include "tables/sonnenrechnung.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <istream>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <system_error>
#include <tuple>
#include <type_traits>
#include <utility>

namespace umbrix {

namespace {

// Carries the configuration and query handler to routines whose first parameter is const Kontext&.
// It holds only references, so it must not outlive the AstroZeile call that creates it.
struct Kontext {
    const Konfig& konfig;
    Rueckfragen& rueckfragen;
};

// ---- Reading arguments ----

bool ArgumentLesen(std::string_view text, double& wert) {
    // Accepts the word only when from_chars reads all of it without error. "1.5" gives 1.5, but
    // "1.5x" stops before the 'x' and is rejected. Out-of-range values and a leading '+' are
    // rejected too.
    const char* ende = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), ende, wert);
    return ec == std::errc{} && p == ende;
}

// The same whole-word rule applies to integers, so "3.0" is rejected for an int parameter.
bool ArgumentLesen(std::string_view text, int& wert) {
    const char* ende = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), ende, wert);
    return ec == std::errc{} && p == ende;
}

// Only the exact words "0" and "1" count. "true" or "01" are rejected and leave wert unchanged.
bool ArgumentLesen(std::string_view text, bool& wert) {
    if (text == "0" || text == "1") {
        wert = text == "1";
        return true;
    }
    return false;
}

// Supplies the expected kind for the error text built by Aufruf::Falsch. For any parameter type
// other than double, int or bool, the static_assert stops compilation.
template <typename T>
constexpr std::string_view Erwartet() {
    if constexpr (std::is_same_v<T, double>) {
        return "a number";
    } else if constexpr (std::is_same_v<T, int>) {
        return "an integer";
    } else {
        static_assert(std::is_same_v<T, bool>);
        return "0 or 1";
    }
}

// ---- Writing results ----

class Ausgabe {
public:
    // Collects the fields of one output line in a string the caller owns. Feld puts one blank
    // before every field except the first, so fields "a" and "b" append "a b".
    explicit Ausgabe(std::string& s) : s_(s) {}

    void Feld(std::string_view text) {
        if (!leer_) {
            s_ += ' ';
        }
        s_ += text;
        leer_ = false;
    }

private:
    std::string& s_;
    bool leer_ = true;
};

void Ausgeben(Ausgabe& a, double x) {
    // Seventeen significant digits in general format let a double be read back exactly. Its
    // longest form, such as "-1.2345678901234567e-308", fits easily in 40 characters.
    std::array<char, 40> puffer{};
    const auto r =
        std::to_chars(puffer.data(), puffer.data() + puffer.size(), x, std::chars_format::general, 17);
    a.Feld(std::string_view(puffer.data(), static_cast<std::size_t>(r.ptr - puffer.data())));
}

void Ausgeben(Ausgabe& a, int x) {
    std::array<char, 16> puffer{};
    const auto r = std::to_chars(puffer.data(), puffer.data() + puffer.size(), x);
    a.Feld(std::string_view(puffer.data(), static_cast<std::size_t>(r.ptr - puffer.data())));
}

void Ausgeben(Ausgabe& a, bool x) {
    a.Feld(x ? "1" : "0");
}

void Ausgeben(Ausgabe& a, const std::string& text) {
    std::string q;
    q.reserve(text.size() + 2);
    q += '"';
    q += text;
    q += '"';
    a.Feld(q);
}

void Ausgeben(Ausgabe& a, const DeklZgl& x) {
    Ausgeben(a, x.deklination);
    Ausgeben(a, x.zeitgleichung);
}

// Writes the two obliquity values, the whole Deklinationstabelle and Tierkreisdeklination from
// index 1 on. Per the help text that is 2 + 37 + 7 = 46 numbers.
void Ausgeben(Ausgabe& a, const Jahrestabellen& x) {
    Ausgeben(a, x.schiefeUngerundet);
    Ausgeben(a, x.Ekliptikschiefe);
    for (double d : x.Deklinationstabelle) {
        Ausgeben(a, d);
    }
    // Element 0 is not written, which matches the [1..7] range named in the help text.
    for (std::size_t i = 1; i < x.Tierkreisdeklination.size(); ++i) {
        Ausgeben(a, x.Tierkreisdeklination[i]);
    }
}

void Ausgeben(Ausgabe& a, const HoeheAzimut& x) {
    Ausgeben(a, x.hoehe);
    Ausgeben(a, x.azimut);
}

void Ausgeben(Ausgabe& a, const Sonnenlage& x) {
    Ausgeben(a, x.hoehe);
    Ausgeben(a, x.azimut);
    Ausgeben(a, x.deklination);
    Ausgeben(a, x.zeitgleichung);
}

void Ausgeben(Ausgabe& a, const AufUntergangWahr& x) {
    Ausgeben(a, x.aufgang);
    Ausgeben(a, x.untergang);
    Ausgeben(a, x.azimutAufgang);
    Ausgeben(a, x.azimutUntergang);
    Ausgeben(a, x.deklination);
    // The two flags follow the numbers as 0/1 fields.
    Ausgeben(a, x.flags.kannAufgehen);
    Ausgeben(a, x.flags.kannUntergehen);
}

void Ausgeben(Ausgabe& a, const AufUntergangZone& x) {
    Ausgeben(a, x.aufgang);
    Ausgeben(a, x.untergang);
}

void Ausgeben(Ausgabe& a, const Ersatz& x) {
    Ausgeben(a, x.Ersatzbreite);
    Ausgeben(a, x.Normalenwinkel);
    Ausgeben(a, x.Drehwinkel);
    Ausgeben(a, x.Zeitverschiebung);
}

void Ausgeben(Ausgabe& a, const Drehung& x) {
    Ausgeben(a, x.breite);
    Ausgeben(a, x.winkel);
    Ausgeben(a, x.laenge);
}

// ---- Routines that need more than their arguments ----

std::string DatumTextAusKonfig(const Kontext& kx, int tagImJahr) {
    // The wrappers in this section take const Kontext& first, so the dispatcher passes in Jahr,
    // Sprache and the other configuration values that the input line does not carry.
    return DatumText(tagImJahr, kx.konfig.Jahr, kx.konfig.Sprache);
}

// Gives the table a function of exactly (double, double), whose address Aufruf can take and whose
// parameters it can deduce.
double HalbbogenStandard(double delta, double phi) {
    return Halbbogen(delta, phi);
}

std::string LichtZeitAusKonfig(const Kontext& kx, double inklination, double abweichung, double phi,
                               double versatz) {
    return LichtZeit(inklination, abweichung, phi, versatz, kx.konfig.Ekliptikschiefe);
}

// Builds the location from the configuration's Breite, Laenge and Zonenmeridian. rueckfragen is
// passed along for the routine's messages.
std::string ZeitZuAzimutAusKonfig(const Kontext& kx, double azimut, int tag, int monat) {
    const Konfig& k = kx.konfig;
    return AzimutzeitText(azimut, tag, monat, k.Jahr, Standort{k.Breite, k.Laenge, k.Zonenmeridian},
                          k.Sprache, kx.rueckfragen);
}

// ---- Dispatch ----

// The parameters to read from the line: those of the routine, without a leading context.
template <typename... P>
struct Parameter {
    // Primary case: every parameter is read from the line. Qualifiers and references are removed,
    // so the tuple holds plain values to parse into.
    static constexpr bool mitKontext = false;
    using Werte = std::tuple<std::remove_cvref_t<P>...>;
};

// Matches when the first parameter is const Kontext&. That parameter is left out of the values to
// read, and Ausfuehren supplies it instead.
template <typename... P>
struct Parameter<const Kontext&, P...> {
    static constexpr bool mitKontext = true;
    using Werte = std::tuple<std::remove_cvref_t<P>...>;
};

using Ausfuehrer = std::optional<std::string> (*)(std::string_view name,
                                                  std::span<const std::string_view> args, const Kontext& kx,
                                                  Ausgabe& aus);

// Only declared. The specialization below matches any free function pointer and splits its type
// into the result R and the parameters A.
template <auto F>
struct Aufruf;

template <typename R, typename... A, R (*F)(A...)>
struct Aufruf<F> {
    using P = Parameter<A...>;
    using Werte = typename P::Werte;
    // The number of words to read, not counting a leading Kontext. Eintrag stores it as the
    // routine's argument count.
    static constexpr std::size_t stellen = std::tuple_size_v<Werte>;

    static std::optional<std::string> Ausfuehren(std::string_view name,
                                                 std::span<const std::string_view> args, const Kontext& kx,
                                                 Ausgabe& aus) {
        // The values start value-initialised and are filled in index order.
        Werte werte{};
        std::optional<std::string> fehler;
        // The && fold runs ArgumentLesen for index 0, 1, ... and stops at the first failure, which
        // stores its message. If the second word does not read, the message names argument 2 and
        // later words are never read.
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            // Stops at the first argument that does not read.
            (void)((ArgumentLesen(args[I], std::get<I>(werte)) ||
                    (fehler = Falsch<std::tuple_element_t<I, Werte>>(name, I, args[I]), false)) &&
                   ...);
        }
        (std::make_index_sequence<stellen>{});
        // A failed read returns before F is called, so no field is written for the line.
        if (fehler) {
            return fehler;
        }
        // std::apply spreads the tuple into the call, and with a Kontext the lambda puts kx in
        // front. The result goes to the Ausgeben overload for R, so every routine's result type
        // needs an overload above.
        if constexpr (P::mitKontext) {
            Ausgeben(aus, std::apply([&](auto... w) { return F(kx, w...); }, werte));
        } else {
            Ausgeben(aus, std::apply(F, werte));
        }
        return std::nullopt;
    }

    // Produces, for example, argument 2 of TagImJahr is not an integer: "x". The index i is
    // zero-based, hence i + 1.
    template <typename T>
    static std::string Falsch(std::string_view name, std::size_t i, std::string_view text) {
        std::string s = "argument ";
        s += std::to_string(i + 1);
        s += " of ";
        s += name;
        s += " is not ";
        s += Erwartet<T>();
        s += ": \"";
        s += text;
        s += '"';
        return s;
    }
};

// One table row. stellen comes from the routine's signature, argumente and ergebnis only feed
// AstroHilfe, and ausfuehren is the Aufruf instance for that routine.
struct Funktion {
    std::string_view name;
    std::size_t stellen;
    std::string_view vorgabeLetztes; ///< default text of an optional last argument; empty when required
    std::string_view argumente;      ///< for the help text
    std::string_view ergebnis;       ///< for the help text
    Ausfuehrer ausfuehren;
};

// Counts words separated by ' ' at compile time. "Y N Z Lz L phi [mitZgl]" gives 7, and repeated
// blanks count once.
consteval std::size_t WortZahl(std::string_view s) {
    std::size_t n = 0;
    bool imWort = false;
    for (char c : s) {
        if (c == ' ') {
            imWort = false;
        } else if (!imWort) {
            imWort = true;
            ++n;
        }
    }
    return n;
}

template <auto F>
consteval Funktion Eintrag(std::string_view name, std::string_view argumente, std::string_view ergebnis,
                           std::string_view vorgabeLetztes = {}) {
    // A throw inside a consteval call makes the table's initialisation fail to compile. A help
    // text whose word count differs from the parameter count (without Kontext) therefore cannot be
    // built.
    if (WortZahl(argumente) != Aufruf<F>::stellen) {
        throw "the help text names a different number of arguments"; // fails the compilation
    }
    // An empty vorgabeLetztes, the default, marks the last argument as required.
    return {name, Aufruf<F>::stellen, vorgabeLetztes, argumente, ergebnis, &Aufruf<F>::Ausfuehren};
}

// clang-format off
constexpr std::array kFunktionen{
    Eintrag<&JulianischerTag>("JulianischerTag", "d m y", "JD (Julian day number at 12:00 UT)"),
    Eintrag<&TagImJahr>("TagImJahr", "y m d", "day of year"),
    Eintrag<&DeklinationUndZeitgleichung>("DeklinationUndZeitgleichung", "Y x",
        "declination equation_of_time (degrees); x = day value"),
    Eintrag<&Schiefentabelle>("Schiefentabelle", "Y",
        "obliquity_unrounded Ekliptikschiefe Deklinationstabelle[0..36] Tierkreisdeklination[1..7]"
        " (46 numbers)"),
    Eintrag<&DatumTextAusKonfig>("DatumText", "n", "\"text\" (day of year n of Jahr, in Sprache)"),
    Eintrag<&ZeitText>("ZeitText", "x", "\"text\" (4*x as m:ss)"),
    Eintrag<&Vorzeichen>("Vorzeichen", "x", "-1, 0 or 1"),
    Eintrag<&VorzeichenNichtNull>("VorzeichenNichtNull", "x", "-1 or 1"),
    Eintrag<&TanGrad>("TanGrad", "x", "tan(x degrees)"),
    Eintrag<&Winkel2>("Winkel2", "y x", "angle of (x, y) in degrees"),
    Eintrag<&HoeheUndAzimut>("HoeheUndAzimut", "H delta phi", "altitude azimuth"),
    Eintrag<&LageZonenzeit>("LageZonenzeit", "Y N Z Lz L phi mitZgl",
        "altitude azimuth declination equation_of_time"),
    Eintrag<&LageMittag>("LageMittag", "Y N Z Lz L phi [mitZgl]",
        "altitude azimuth declination equation_of_time; mitZgl defaults to 0", "0"),
    Eintrag<&LageStundenwinkel>("LageStundenwinkel", "delta Z Lz L phi", "altitude azimuth"),
    Eintrag<&HalbbogenStandard>("Halbbogen", "delta phi", "H0 (threshold 1e-12)"),
    Eintrag<&AufUntergang>("AufUntergang", "Y N L phi",
        "rise set azimuth_rise azimuth_set declination can_rise can_set (local apparent time)"),
    Eintrag<&AufUntergangZonenzeit>("AufUntergangZonenzeit", "Y N Lz L phi",
        "rise set (table variant of the hour-line tracers; 0 24: no set, -1 0: no rise)"),
    Eintrag<&TemporalLage>("TemporalLage", "Y N T L phi", "altitude azimuth declination equation_of_time"),
    Eintrag<&TemporalStundenwinkel>("TemporalStundenwinkel", "T delta phi", "altitude azimuth"),
    Eintrag<&BabylonItalienLage>("BabylonItalienLage", "Y N c babylonisch L phi",
        "altitude azimuth declination equation_of_time"),
    Eintrag<&Richtungskosinus>("Richtungskosinus", "a1 z1 a2 z2",
        "cosine of the angle between the directions"),
    Eintrag<&Ersatzuhr>("Ersatzuhr", "inclination declination phi",
        "Ersatzbreite Hn Drehwinkel Zeitverschiebung"),
    Eintrag<&LichtAufEbene>("LichtAufEbene", "t delta phi normal_altitude normal_azimuth", "0 or 1"),
    Eintrag<&LichtZeitAusKonfig>("LichtZeit", "inclination declination phi offset",
        "\"text\" (uses Ekliptikschiefe)"),
    Eintrag<&Kugeldrehung>("Kugeldrehung", "a b c", "c' q b'"),
    Eintrag<&ZeitZuAzimutAusKonfig>("ZeitZuAzimut", "azimuth day month",
        "\"text\" (uses Jahr, Breite, Laenge, Zonenmeridian, Sprache; messages on stderr)"),
};
// clang-format on

const Funktion* FunktionSuchen(std::string_view name) {
    // Searches the table in order for an exact, case-sensitive name and returns nullptr when none
    // matches.
    for (const Funktion& f : kFunktionen) {
        if (f.name == name) {
            return &f;
        }
    }
    return nullptr;
}

// '\n' is not in this set because lines arrive without it. '\r' is, so a CR LF line end leaves no
// stray character on the last word.
constexpr bool IstLeerraum(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// More words than any routine takes, so that an overlong line is still reported with its count.
constexpr std::size_t kMaxWoerter = 16;

// For example, LageMittag given 3 arguments yields "LageMittag expects 6 or 7 arguments, got 3".
// With a default value, the lower count is one less than stellen.
std::string Stellenfehler(const Funktion& f, std::size_t bekommen) {
    std::string s(f.name);
    s += " expects ";
    if (!f.vorgabeLetztes.empty()) {
        s += std::to_string(f.stellen - 1);
        s += " or ";
    }
    s += std::to_string(f.stellen);
    s += f.stellen == 1 ? " argument, got " : " arguments, got ";
    s += std::to_string(bekommen);
    return s;
}

std::optional<std::string> Auswerten(std::string_view zeile, const Kontext& kx, Ausgabe& aus) {
    // Words beyond kMaxWoerter are counted but not stored. A 20-word line therefore still fails
    // the count check and reports 19 arguments.
    std::array<std::string_view, kMaxWoerter> woerter;
    std::size_t anzahl = 0;
    std::size_t i = 0;
    while (i < zeile.size()) {
        while (i < zeile.size() && IstLeerraum(zeile[i])) {
            ++i;
        }
        const std::size_t anfang = i;
        while (i < zeile.size() && !IstLeerraum(zeile[i])) {
            ++i;
        }
        if (i > anfang) {
            if (anzahl < woerter.size()) {
                woerter[anzahl] = zeile.substr(anfang, i - anfang);
            }
            ++anzahl;
        }
    }
    if (anzahl == 0) {
        return "empty line";
    }
    const Funktion* f = FunktionSuchen(woerter[0]);
    if (f == nullptr) {
        return "unknown function: \"" + std::string(woerter[0]) + '"';
    }
    const std::size_t bekommen = anzahl - 1;
    // mitVorgabe holds only when a function with a default gets exactly one word too few, e.g.
    // LageMittag with 6 arguments.
    const bool mitVorgabe = !f->vorgabeLetztes.empty() && bekommen + 1 == f->stellen;
    if (bekommen != f->stellen && !mitVorgabe) {
        return Stellenfehler(*f, bekommen);
    }
    if (mitVorgabe) {
        // The default text goes into the slot after the last word read, so the span below covers
        // stellen words. Here anzahl equals stellen, which stays below kMaxWoerter.
        woerter[anzahl] = f->vorgabeLetztes;
    }
    // The span skips the name at index 0 and passes exactly stellen words.
    return f->ausfuehren(f->name, std::span(woerter).subspan(1, f->stellen), kx, aus);
}

} // namespace

bool AstroZeile(std::string_view zeile, const Konfig& konfig, Rueckfragen& rueckfragen, std::string& aus) {
    // Remembers where this line's output starts, so an error can drop anything already written and
    // leave only the error text.
    const std::size_t anfang = aus.size();
    Ausgabe ausgabe(aus);
    const auto fehler = Auswerten(zeile, Kontext{konfig, rueckfragen}, ausgabe);
    if (fehler) {
        aus.resize(anfang);
        aus += "error: ";
        aus += *fehler;
    }
    // Every input line produces exactly one output line, whether it succeeded or not. The result
    // is true only when there was no error.
    aus += '\n';
    return !fehler;
}

namespace {

// Longest input line that is evaluated; the rest of a longer line is skipped unread.
constexpr std::size_t kLaengsteZeile = 4096;

// Reads one line like std::getline but keeps at most `kLaengsteZeile` characters of it, so that an
// endless line (a device without line ends) cannot take all memory. `zuLang` tells whether characters
// were dropped.
bool ZeileLesen(std::istream& ein, std::string& zeile, bool& zuLang) {
    // Reads the stream buffer one character at a time instead of using std::getline. At the end it
    // sets eofbit itself so the stream still reports end of input.
    zeile.clear();
    zuLang = false;
    std::streambuf* quelle = ein.rdbuf();
    bool gelesen = false;
    for (;;) {
        const int z = quelle->sbumpc();
        if (z == std::char_traits<char>::eof()) {
            ein.setstate(std::ios::eofbit);
            // A last line without a line feed still counts as read. End of input right after a
            // line feed returns false and ends the caller's loop.
            return gelesen;
        }
        gelesen = true;
        if (z == '\n') {
            return true;
        }
        // Characters beyond the limit are consumed and dropped up to the line feed, so the next
        // call starts at the next line.
        if (zeile.size() < kLaengsteZeile) {
            zeile.push_back(static_cast<char>(z));
        } else {
            zuLang = true;
        }
    }
}

} // namespace

int AstroBefehl(std::istream& ein, std::ostream& aus, const Konfig& konfig, Rueckfragen& rueckfragen) {
    // Output collects in a 64 KiB buffer. The reserve adds headroom for the line that crosses the
    // limit before the buffer is written.
    constexpr std::size_t kPuffergroesse = std::size_t{1} << 16;
    std::string zeile;
    std::string puffer;
    puffer.reserve(kPuffergroesse + 1024);
    bool alleGut = true;
    bool zuLang = false;
    while (ZeileLesen(ein, zeile, zuLang)) {
        // An overlong line is reported and not evaluated, so its truncated text is never treated
        // as a complete line.
        if (zuLang) {
            puffer += "error: line longer than " + std::to_string(kLaengsteZeile) + " characters\n";
            alleGut = false;
        } else {
            // AstroZeile comes before && so every line is evaluated, even after an earlier
            // failure.
            alleGut = AstroZeile(zeile, konfig, rueckfragen, puffer) && alleGut;
        }
        // in_avail() <= 0 means no more input is buffered right now. Writing and flushing then
        // lets a caller that feeds lines through a pipe receive each answer before sending the
        // next line.
        const bool nichtsWartet = ein.rdbuf()->in_avail() <= 0;
        if (puffer.size() >= kPuffergroesse || nichtsWartet) {
            aus.write(puffer.data(), static_cast<std::streamsize>(puffer.size()));
            puffer.clear();
            if (nichtsWartet) {
                aus.flush();
            }
        }
    }
    // Writes and flushes whatever remains. The exit status is 1 if any line failed.
    aus.write(puffer.data(), static_cast<std::streamsize>(puffer.size()));
    aus.flush();
    return alleGut ? 0 : 1;
}

std::string AstroHilfe() {
    std::string s =
        "Usage: umbrix-cli [--set FIELD=VALUE]... astro < input\n"
        "\n"
        "Reads lines \"NAME arg1 arg2 ...\" from standard input and writes one line per input line:\n"
        "the results separated by blanks, floating-point numbers with 17 significant digits,\n"
        "integers as integers, booleans as 0/1, texts in double quotes. A line that cannot be\n"
        "evaluated (unknown name, wrong number of arguments, an argument that is not a number)\n"
        "gives \"error: \" and the reason; the exit status is then 1.\n"
        "\n"
        "Angles in degrees, times in hours; latitude north positive, longitudes and zone meridian\n"
        "west positive, azimuth from south and west positive. Y, N, d, m, y, n, day and month are\n"
        "integers, mitZgl and babylonisch are 0 or 1, all other arguments are numbers.\n"
        "\n"
        "Functions (arguments -> results):\n";
    // Lists the rows in table order from the same entries the dispatcher uses, so the help shows
    // exactly the names and argument words that are evaluated.
    for (const Funktion& f : kFunktionen) {
        s += "  ";
        s += f.name;
        s += ' ';
        s += f.argumente;
        s += "\n      -> ";
        s += f.ergebnis;
        s += '\n';
    }
    return s;
}

} // namespace umbrix
