// The HP-GL commands of the converter: numbers of the parameter text, pen moves with clipping,
// rectangles, circles, arcs, labels and the text and line settings.
#include "lang/zahltext.h"
#include "plot/hpgl_dxf.h"
#include "plot/hpgl_dxf_wandler.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace umbrix {

// An empty list also counts as notes only, since all_of holds for no elements; any line other than
// the pen width note makes the result false.
bool NurHinweise(const std::vector<std::string>& infoliste) {
    return std::all_of(infoliste.begin(), infoliste.end(),
                       [](const std::string& z) { return z == hpgl_dxf::kStiftbreitenHinweis; });
}

} // namespace umbrix

namespace umbrix::hpgl_dxf {

namespace {

// Degrees per radian as the arcs and text directions have always been converted.
constexpr double kGrad = 0.0174532925;

bool Ziffer(char c) {
    return c >= '0' && c <= '9';
}

// The characters a number token may hold; there is no 'e', so an exponent form such as "1e3" ends
// the token after "1".
bool Zahlzeichen(char c) {
    return Ziffer(c) || c == '+' || c == '-' || c == '.';
}

// A text of nothing but spaces becomes empty.
std::string OhneFuehrendeLeerzeichen(std::string s) {
    const std::size_t i = s.find_first_not_of(' ');
    s.erase(0, i == std::string::npos ? s.size() : i);
    return s;
}

// Packs the two command letters into one int so that the command switch can branch on them;
// Kennung('P', 'D') is 'P' * 256 + 'D'.
constexpr int Kennung(char a, char b) {
    return (static_cast<unsigned char>(a) << 8) | static_cast<unsigned char>(b);
}

// The start width: sign place, one digit, point, one digit, "E", the exponent's sign and four
// digits, as in " 1.5E-0001".
std::string Exponentialform(double x) {
    // Infinity and NaN have no exponent part to rearrange, so they take the plain field form.
    if (!std::isfinite(x)) {
        return Str(x, 10, 1);
    }
    char puffer[32];
    const auto [ende, fehler] =
        std::to_chars(puffer, puffer + sizeof puffer, x, std::chars_format::scientific, 1);
    if (fehler != std::errc{}) {
        return Str(x, 10, 1);
    }
    std::string_view t(puffer, static_cast<std::size_t>(ende - puffer)); // "-1.5e-01"
    // A positive value gets a space in the sign place, so every result starts with one sign
    // character.
    std::string s = t.front() == '-' ? "-" : " ";
    if (t.front() == '-') {
        t.remove_prefix(1);
    }
    const std::size_t e = t.find('e');
    s += t.substr(0, e);
    s += 'E';
    // The exponent's sign, which to_chars always writes after "e".
    s += t[e + 1];
    std::string_view exponent = t.substr(e + 2);
    // Pads the exponent digits to four: 0.15 gives "1.5e-01", then " " + "1.5" + "E" + "-" + "00"
    // + "01" = " 1.5E-0001".
    s.append(exponent.size() < 4 ? 4 - exponent.size() : 0, '0');
    s += exponent;
    return s;
}

} // namespace

// Accepts an optional sign, then digits with at most one point and at least one digit: "1.", ".5"
// and "-3" pass; "", "+", "." and "1e3" fail, and so do spaces anywhere.
bool IstZahl(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        ++i;
    }
    bool ziffern = false;
    bool punkt = false;
    for (; i < t.size(); ++i) {
        if (Ziffer(t[i])) {
            ziffern = true;
        } else if (t[i] == '.' && !punkt) {
            punkt = true;
        } else {
            return false;
        }
    }
    return ziffern;
}

// Leading spaces are skipped but trailing ones make IstZahl fail; on failure `wert` is left
// untouched.
bool Zahlwert(std::string_view t, double& wert) {
    const std::size_t i = t.find_first_not_of(' ');
    t.remove_prefix(i == std::string_view::npos ? t.size() : i);
    if (!IstZahl(t)) {
        return false;
    }
    // IstZahl has proved t non-empty; the plus sign is dropped because from_chars does not accept
    // a leading '+'.
    if (t.front() == '+') {
        t.remove_prefix(1);
    }
    double w = 0;
    const auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), w);
    if (fehler != std::errc{} || ende != t.data() + t.size()) {
        return false;
    }
    wert = w;
    return true;
}

// A text that is no number keeps wert 0 and zahl false; Code and Summe report such coordinates
// when they use them.
void Koordinate::Setzen(std::string t) {
    text = std::move(t);
    wert = 0;
    zahl = Zahlwert(text, wert);
}

// A divisor that is zero, negative or NaN fails `teiler > 0` and becomes 1.
Wandler::Wandler(int stiftbreite, double teiler, Rueckfragen& rueckfragen,
                 std::vector<std::string>& infoliste)
    : teiler_(teiler > 0 ? teiler : 1.0), rueckfragen_(rueckfragen), info_(infoliste) {
    // Whole-number coordinates divided by 40 or 1000 have an exact four-decimal text.
    if (teiler_ >= 1 && teiler_ <= 10000 && teiler_ == std::floor(teiler_) &&
        10000 % static_cast<long>(teiler_) == 0) {
        // Only whole divisors of 10000 set the fast factor: 40 gives 250 and 1000 gives 10.
        teilerFaktor_ = 10000 / static_cast<long>(teiler_);
    }
    // Pen width 1 gives 0, 2 gives 6 / teiler and 3 gives 12 / teiler; with teiler 40, width 2 is
    // 0.15 and is written as " 1.5E-0001".
    const double breite = 6.0 * (stiftbreite - 1) / teiler_;
    breite_ = Exponentialform(std::isfinite(breite) ? breite : 0);
    // The default character height of 2.7 mm at 40 units per millimetre: 2.7 for teiler 40 and
    // 0.108 for teiler 1000.
    textHoehe_ = Feld(2.7 * 40 / teiler_, 10, 4);
}

// ---- Numbers of the parameter text ----

std::string Wandler::Feld(double x, int w, int d) {
    // Every number this converter writes into the DXF passes through here.
    if (!std::isfinite(x)) {
        // Overflowing input (a huge relative move, a tiny divisor) must not reach a group value:
        // DXF readers refuse "+Inf" and "Nan".
        Melden("Fehler in: " + befehl_ + " " + Auszug() + "; Wert ist nicht endlich und wird 0 gesetzt.");
        x = 0;
    }
    return Str(x, w, d);
}

// The list grows to at most kMeldungenHoechstens lines plus one line saying that further messages
// were left out; after that, messages are dropped.
void Wandler::Melden(std::string zeile) {
    if (info_.size() > kMeldungenHoechstens) {
        return;
    }
    if (info_.size() == kMeldungenHoechstens) {
        info_.push_back("... weitere Meldungen ausgelassen.");
        return;
    }
    // An overlong message is cut to kMeldungslaenge characters and "..." is added.
    if (zeile.size() > kMeldungslaenge) {
        zeile.resize(kMeldungslaenge);
        zeile += "...";
    }
    info_.push_back(std::move(zeile));
}

// Skips spaces, commas and semicolons, then takes the longest run of number characters. The view
// points into param_ and stays valid only while param_ is unchanged.
bool Wandler::Nehmen(std::string_view& text) {
    std::size_t p = pos_;
    while (p < param_.size() && (param_[p] == ' ' || param_[p] == ',' || param_[p] == ';')) {
        ++p;
    }
    std::size_t q = p;
    while (q < param_.size() && Zahlzeichen(param_[q])) {
        ++q;
    }
    // No number character at the token start (as in "PA 10,x"), or an error already met in this
    // command: the error is reported only once, and fehler_ stays set until Umwandeln clears it
    // for the next command.
    if (q == p || fehler_) {
        pos_ = p;
        if (!fehler_) {
            Melden("Error in HPGL-command:" + befehl_ + " " + Auszug() + ";");
        }
        // Moves pos_ on to the next character that can start a number; '+' is not one of them.
        while (pos_ < param_.size() &&
               !(Ziffer(param_[pos_]) || param_[pos_] == '-' || param_[pos_] == '.')) {
            ++pos_;
        }
        fehler_ = true;
        return false;
    }
    text = std::string_view(param_).substr(p, q - p);
    pos_ = q;
    return true;
}

bool Wandler::Nehmen(std::string& text) {
    std::string_view t;
    if (!Nehmen(t)) {
        return false;
    }
    text.assign(t);
    return true;
}

// Only spaces and semicolons; commas are left to the separator skip in Nehmen.
void Wandler::Abstreifen() {
    while (pos_ < param_.size() && (param_[pos_] == ' ' || param_[pos_] == ';')) {
        ++pos_;
    }
}

bool Wandler::Lesen(std::string& text) {
    if (!Nehmen(text)) {
        return false;
    }
    Abstreifen();
    return true;
}

// Fast path: an optional sign followed by 1 to 11 digits. Then v < 1e11 and v * 250 < 2.5e13, so
// the product fits in int64.
bool Wandler::Skalieren(std::string_view roh, Koordinate& k) {
    if (teilerFaktor_ != 0) {
        // Fast and exact for whole numbers: value * (10000 / divisor) is the text without its point.
        const bool minus = roh[0] == '-';
        std::size_t i = minus || roh[0] == '+' ? 1 : 0;
        std::int64_t v = 0;
        bool ganz = roh.size() > i && roh.size() - i <= 11;
        for (; ganz && i < roh.size(); ++i) {
            ganz = Ziffer(roh[i]);
            // A non-digit ends the loop with ganz false; the v built so far is then discarded, and
            // the slow path below reads the text.
            v = v * 10 + (roh[i] - '0');
        }
        if (ganz) {
            // With teiler 40 (factor 250), "-1234" gives q = 308500, so 30 before the point and
            // 8500 after it: "-30.8500", which is 1234 / 40.
            const std::int64_t q = v * teilerFaktor_;
            const auto nachkomma = static_cast<int>(q % 10000);
            char puffer[32];
            char* z = puffer;
            // A "-0" carries no minus sign and is written as "0.0000".
            if (minus && v != 0) {
                *z++ = '-';
            }
            // The bound keeps five bytes free for the point and the four decimals.
            z = std::to_chars(z, puffer + sizeof puffer - 5, q / 10000).ptr;
            *z++ = '.';
            const int hoch = nachkomma / 100;
            const int tief = nachkomma % 100;
            *z++ = static_cast<char>('0' + hoch / 10);
            *z++ = static_cast<char>('0' + hoch % 10);
            *z++ = static_cast<char>('0' + tief / 10);
            *z++ = static_cast<char>('0' + tief % 10);
            // The value is computed from the integer and the divisor, not parsed back from the
            // text.
            k.Setzen(std::string(puffer, z), static_cast<double>(minus ? -v : v) / teiler_);
            return true;
        }
    }
    double v = 0;
    if (!Zahlwert(roh, v)) {
        return false;
    }
    // Slow path for decimals, signs with spaces and divisors without a fast factor: four decimals,
    // with the field's leading padding removed.
    k.Setzen(OhneFuehrendeLeerzeichen(Feld(v / teiler_, 10, 4)));
    return true;
}

bool Wandler::LesenSkaliert(Koordinate& k) {
    // The number's text stays in the parameter text until it has been scaled.
    std::string_view roh;
    // Returns false only when there is no token at all. A token that is not a number, such as
    // "1-2", is reported and becomes -1 while the read still succeeds.
    if (!Nehmen(roh)) {
        return false;
    }
    if (!Skalieren(roh, k)) {
        const std::string text(roh);
        Melden("Fehler in: " + befehl_ + " " + text + Auszug() + "; weil:" + text + " keine Zahl ist.");
        k.Setzen("-1.0000", -1);
    }
    Abstreifen();
    return true;
}

// Used for relative moves. A side that is no number adds its value of 0 after being reported; the
// sum is written with five decimals.
Koordinate Wandler::Summe(const Koordinate& c, const Koordinate& n, char achse) {
    for (const Koordinate* k : {&c, &n}) {
        if (!k->zahl) {
            Melden(k->text + "=" + achse + " hat keinen Zahlenwert");
        }
    }
    Koordinate s;
    s.Setzen(Feld(c.wert + n.wert, 11, 5));
    return s;
}

bool Wandler::PaarLesen(Punkt& n) {
    if (!LesenSkaliert(n.x) || !LesenSkaliert(n.y)) {
        return false;
    }
    // In relative mode the pair is an offset from the current point c_; c_ itself is moved only by
    // the caller.
    if (!absolut_) {
        n.x = Summe(c_.x, n.x, 'x');
        n.y = Summe(c_.y, n.y, 'y');
    }
    return true;
}

// ---- Window and clipping ----

int Wandler::Code(const Punkt& p) {
    // Non-numbers are reported on every classification, so one bad point can give several lines.
    if (!p.x.zahl) {
        Melden(p.x.text + " : kein reeller x-Wert!");
    }
    if (!p.y.zahl) {
        Melden(p.y.text + " : kein reeller y-Wert!");
    }
    if (!FensterAktiv()) {
        return 0;
    }
    // Only one code is returned: the first edge violated in the order left, right, bottom, top. A
    // point beyond a corner is first pulled to an x edge, which is why Zug calls Klippschritt
    // twice.
    if (p.x.wert < xmin_) {
        return 1;
    }
    if (p.x.wert > xmax_) {
        return 2;
    }
    if (p.y.wert < ymin_) {
        return 3;
    }
    if (p.y.wert > ymax_) {
        return 4;
    }
    return 0;
}

void Wandler::Klippschritt(Punkt& a, Punkt& b) {
    const int ca = Code(a);
    const int cb = Code(b);
    // Acts only when exactly one end is outside; segments with both ends inside or both ends
    // outside are left as they are.
    if ((ca != 0) == (cb != 0)) {
        return;
    }
    Punkt& p = ca != 0 ? a : b; // the end outside
    const Punkt& q = ca != 0 ? b : a;
    const int code = ca != 0 ? ca : cb;
    if (code <= 2) {
        const double x = code == 1 ? xmin_ : xmax_;
        if (p.x.wert != q.x.wert) {
            // Linear interpolation on the edge: with q = (0, 0), p = (20, 10) and xmax 10, y
            // becomes 10 * 10 / 20 = 5, so p moves to (10, 5).
            p.y.Setzen(
                Feld(q.y.wert + (p.y.wert - q.y.wert) * (x - q.x.wert) / (p.x.wert - q.x.wert), 11, 4));
        }
        // The edge's own text is used, so the clipped end matches the window value exactly.
        p.x.Setzen(code == 1 ? xminText_ : xmaxText_, x);
    } else {
        const double y = code == 3 ? ymin_ : ymax_;
        if (p.y.wert != q.y.wert) {
            p.x.Setzen(
                Feld(q.x.wert + (p.x.wert - q.x.wert) * (y - q.y.wert) / (p.y.wert - q.y.wert), 11, 4));
        }
        p.y.Setzen(code == 3 ? yminText_ : ymaxText_, y);
    }
}

// ---- Commands ----

void Wandler::PolylinieBeenden() {
    if (offen_) {
        dxf_.Seqend(stift_);
        offen_ = false;
    }
}

// Called for slices of a long PD, PA or PU with a limit of nine pairs, and once more with 255 for
// the rest of the text.
void Wandler::Ausfuehren(int paarlimit) {
    switch (befehl_.size() == 2 ? Kennung(befehl_[0], befehl_[1]) : 0) {
    case Kennung('I', 'N'):
        // IN resets only the coordinate mode, the current point and the character set; pen, line
        // type, width and window are kept.
        absolut_ = true;
        c_.x.Setzen("0.00", 0);
        c_.y.Setzen("0.00", 0);
        zweitschrift_ = false;
        break;
    case Kennung('V', 'S'):
        break;
    case Kennung('P', 'A'):
    case Kennung('P', 'R'):
        absolut_ = befehl_[1] == 'A';
        // A PR marks the drawing as drawn even with the pen up; a PA alone does not change the
        // flag.
        gezeichnet_ = gezeichnet_ || !absolut_;
        if (stiftUnten_) {
            Zug(paarlimit);
        } else {
            Hochfahren(paarlimit);
        }
        break;
    case Kennung('P', 'U'):
        PolylinieBeenden();
        stiftUnten_ = false;
        gezeichnet_ = true;
        Hochfahren(paarlimit);
        break;
    case Kennung('P', 'D'):
        stiftUnten_ = true;
        gezeichnet_ = true;
        Zug(paarlimit);
        break;
    case Kennung('S', 'P'): {
        gezeichnet_ = true;
        std::string t;
        // SP with no number selects pen "0"; a failed read keeps the old pen.
        if (RestLeer()) {
            stift_ = "0";
        } else if (Lesen(t)) {
            stift_ = std::move(t);
        }
        PolylinieBeenden(); // the SEQEND already carries the new pen
        break;
    }
    case Kennung('L', 'T'):
        Linientyp();
        break;
    case Kennung('P', 'W'):
        Stiftbreite();
        break;
    case Kennung('E', 'A'):
    case Kennung('E', 'R'):
        Rechteck(befehl_[1] == 'R');
        break;
    case Kennung('C', 'I'):
        gezeichnet_ = true;
        Kreis();
        break;
    case Kennung('A', 'A'):
    case Kennung('A', 'R'):
        gezeichnet_ = true;
        Kreisbogen(befehl_[1] == 'R');
        break;
    case Kennung('S', 'I'):
        gezeichnet_ = true;
        Zeichengroesse();
        break;
    case Kennung('D', 'I'):
        Schriftrichtung();
        break;
    case Kennung('S', 'L'):
        Schriftneigung();
        break;
    case Kennung('L', 'B'):
        gezeichnet_ = true;
        Beschriften();
        break;
    case Kennung('S', 'A'):
        zweitschrift_ = true;
        break;
    case Kennung('S', 'S'):
        zweitschrift_ = false;
        break;
    case Kennung('I', 'W'):
        Fenster();
        break;
    default:
        // An unknown command is reported and ends any open pen-down run.
        Melden("Command: " + befehl_ + "; not supported!");
        PolylinieBeenden();
        break;
    }
}

// Pen-up moves only move the current point. Reading stops at the pair limit, at the end of the
// text or at the first error, and the limit counts down for the caller.
void Wandler::Hochfahren(int& paarlimit) {
    while (paarlimit > 0 && !RestLeer() && !fehler_) {
        Punkt n;
        if (!PaarLesen(n)) {
            break;
        }
        --paarlimit;
        c_ = std::move(n);
    }
}

void Wandler::Zug(int& paarlimit) {
    static const std::string kStandardbreite = "0.8";
    while (paarlimit > 0 && !RestLeer() && !fehler_) {
        Punkt n;
        if (!PaarLesen(n)) {
            break;
        }
        --paarlimit;
        const int cc = Code(c_);
        const int nc = Code(n);
        // No run is open: a new POLYLINE starts with both ends of the segment. It stays open only
        // if the new point is inside the window.
        if (!offen_) {
            if (cc != 0 && nc != 0) {
                // Both ends outside: nothing is drawn, even where the segment crosses the window.
                c_ = std::move(n);
                continue;
            }
            Punkt a = c_;
            Punkt b = n;
            // Only absolute moves are clipped; a relative segment is written with its ends as they
            // are.
            if (absolut_) {
                Klippschritt(a, b);
                Klippschritt(a, b); // an end beyond a corner needs the second step
            }
            // An empty width, left by a bare PW, is written as 0.8.
            const DxfStift s{stift_, linientyp_, breite_.empty() ? kStandardbreite : breite_};
            dxf_.Polylinie(s, false);
            dxf_.Vertex(s, a.x.text, a.y.text);
            dxf_.Vertex(s, b.x.text, b.y.text);
            if (nc != 0) {
                dxf_.Seqend(stift_);
            } else {
                offen_ = true;
            }
        } else if (nc != 0) {
            Punkt a = c_;
            Punkt b = n;
            if (absolut_) {
                Klippschritt(a, b);
                Klippschritt(a, b);
            }
            if (cc == 0) {
                dxf_.Vertex(Stift(), b.x.text, b.y.text);
            }
            dxf_.Seqend(stift_);
            offen_ = false;
        } else {
            dxf_.Vertex(Stift(), n.x.text, n.y.text);
        }
        c_ = std::move(n);
    }
}

void Wandler::Rechteck(bool relativ) {
    PolylinieBeenden();
    // With no current point yet, the corner starts at 0, 0.
    if (c_.x.text.empty()) {
        c_.x.Setzen("0.0", 0);
    }
    if (c_.y.text.empty()) {
        c_.y.Setzen("0.0", 0);
    }
    if (RestLeer()) {
        return;
    }
    Punkt k;
    if (!LesenSkaliert(k.x) || !LesenSkaliert(k.y)) {
        return;
    }
    // ER gives the far corner as an offset from the current point; EA gives it as an absolute
    // position.
    if (relativ) {
        k.x = Summe(c_.x, k.x, 'x');
        k.y = Summe(c_.y, k.y, 'y');
    }
    // A width cleared by a bare PW would leave the entity without its value; runs use 0.8 then.
    static const std::string kStandardbreite = "0.8";
    const DxfStift s{stift_, linientyp_, breite_.empty() ? kStandardbreite : breite_};
    // Five vertices trace the rectangle and return to the start. It is not clipped, and the
    // current point does not move.
    dxf_.Polylinie(s, true);
    dxf_.Vertex(s, c_.x.text, c_.y.text);
    dxf_.Vertex(s, k.x.text, c_.y.text);
    dxf_.Vertex(s, k.x.text, k.y.text);
    dxf_.Vertex(s, c_.x.text, k.y.text);
    dxf_.Vertex(s, c_.x.text, c_.y.text);
    dxf_.Seqend(stift_);
}

void Wandler::Kreis() {
    PolylinieBeenden();
    Koordinate r;
    if (!LesenSkaliert(r)) {
        return;
    }
    // With no window set, the whole circle is written with its radius text, which may carry the
    // sign the stream gave.
    if (!FensterAktiv()) {
        dxf_.Kreis(stift_, c_.x.text, c_.y.text, r.text);
        return;
    }
    // A plotter draws only the part of the circle inside the input window: the arcs between the points
    // where the circle crosses the window's edges, those whose middle lies inside.
    const double cx = c_.x.wert;
    const double cy = c_.y.wert;
    const double rr = std::fabs(r.wert);
    const auto innen = [&](double w) {
        const double x = cx + rr * std::cos(w * kGrad);
        const double y = cy + rr * std::sin(w * kGrad);
        return x >= xmin_ && x <= xmax_ && y >= ymin_ && y <= ymax_;
    };
    std::vector<double> winkel;
    for (const auto& [kante, waagrecht] :
         {std::pair{xmin_, false}, std::pair{xmax_, false}, std::pair{ymin_, true}, std::pair{ymax_, true}}) {
        // Edge crossings: on a vertical edge cos w = q, so the angles are ±acos q; on a horizontal
        // edge sin w = q, so they are asin q and 180 - asin q. A tangent edge (|q| = 1) or a zero
        // radius adds no angle.
        const double q = (kante - (waagrecht ? cy : cx)) / rr;
        if (rr > 0 && std::fabs(q) < 1) {
            const double w = (waagrecht ? std::asin(q) : std::acos(q)) / kGrad;
            for (double v : waagrecht ? std::array{w, 180 - w} : std::array{w, -w}) {
                winkel.push_back(v < 0 ? v + 360 : v);
            }
        }
    }
    // With no crossings, the circle lies wholly inside or wholly outside the window (or has zero
    // radius); the point at 0 degrees decides which.
    if (winkel.empty()) {
        if (innen(0)) {
            dxf_.Kreis(stift_, c_.x.text, c_.y.text, r.text);
        }
        return;
    }
    std::sort(winkel.begin(), winkel.end());
    for (std::size_t i = 0; i < winkel.size(); ++i) {
        const double anfang = winkel[i];
        // The last arc wraps past 360 degrees. For centre (0, 0), r 10 and xmin 5, the crossings
        // are 60 and 300; arc 60..300 has its middle at 180 (x = -10) and is dropped, while
        // 300..420 is drawn.
        const double ende = i + 1 < winkel.size() ? winkel[i + 1] : winkel.front() + 360;
        // The tolerance skips the empty arc between equal angles, as when the circle passes
        // through a window corner.
        if (ende - anfang > 1e-9 && innen((anfang + ende) / 2)) {
            dxf_.Kreisbogen(stift_,
                            {c_.x.text, c_.y.text, Feld(rr, 10, 4), Feld(anfang, 7, 2), Feld(ende, 7, 2)});
        }
    }
}

void Wandler::Kreisbogen(bool relativ) {
    PolylinieBeenden();
    Punkt m;
    if (!LesenSkaliert(m.x) || !LesenSkaliert(m.y)) {
        return;
    }
    if (relativ) {
        m.x = Summe(c_.x, m.x, 'x');
        m.y = Summe(c_.y, m.y, 'y');
    }
    std::string winkeltext;
    if (!Lesen(winkeltext)) {
        return;
    }
    double winkel = 0;
    if (!Zahlwert(winkeltext, winkel)) {
        Melden("Fehler bei der Konvertierung des Bogenwinkels.");
        winkel = 0;
    }
    const double dx = m.x.wert - c_.x.wert;
    const double dy = m.y.wert - c_.y.wert;
    // The radius is the distance from the current point to the centre.
    const double r = std::sqrt(dx * dx + dy * dy);
    // Direction from the centre to the current point.
    double a = 0;
    if (std::fabs(dx) < 0.0001) {
        // When the centre lies straight above the current point (dy > 0), the point is at 270
        // degrees from the centre; when it lies below, at 90.
        a = dy > 0 ? 270 : 90;
    } else {
        a = std::atan(dy / dx) / kGrad;
        if (dx < 0) {
            a += 180;
        }
        // The atan step gives the direction from the current point to the centre; a half turn
        // reverses it, which leaves a between 0 and 360. From (10, 0) around (0, 0): atan gives 0,
        // plus 180 for dx < 0, plus 180 again, so a = 360.
        a += a > 180 ? -180 : 180;
    }
    const double e = a + winkel;
    // DXF arcs run counter-clockwise, so a negative sweep starts at its end angle.
    const double anfang = winkel > 0 ? a : e;
    const double ende = winkel > 0 ? e : a;
    dxf_.Kreisbogen(stift_, {m.x.text, m.y.text, Feld(r, 10, 4), Feld(anfang, 7, 2), Feld(ende, 7, 2)});
    // The current point moves to the arc's end: from (10, 0) with a sweep of 90, e = 450 and the
    // new point is (0, 10). Arcs are not clipped.
    c_.x.Setzen(Feld(m.x.wert + r * std::cos(e * kGrad), 11, 5));
    c_.y.Setzen(Feld(m.y.wert + r * std::sin(e * kGrad), 11, 5));
}

void Wandler::Zeichengroesse() {
    // A bare SI restores the width factor 0.7 and the 2.7 mm height.
    if (RestLeer()) {
        breitenfaktor_ = "0.7";
        textHoehe_ = Feld(2.7 * 40 / teiler_, 10, 4);
        return;
    }
    std::string b;
    std::string h;
    if (!Lesen(b) || !Lesen(h)) {
        return;
    }
    double breite = 0;
    double hoehe = 0;
    // A pair that is not numeric leaves both settings unchanged.
    if (!Zahlwert(b, breite) || !Zahlwert(h, hoehe)) {
        return;
    }
    // Centimetres of the plotter: 400 units each.
    const double texthoehe = hoehe * 400 / teiler_;
    textHoehe_ = Feld(texthoehe, 6, 2);
    // Characters of no height keep the width factor they had: it is a ratio to the height.
    if (texthoehe != 0) {
        // This reduces to 1.4 * width / height: SI 0.19,0.27 gives 0.27 * 400 / 40 = 2.7 mm and a
        // factor of about 0.985.
        breitenfaktor_ = Feld(breite * 400 * 1.4 / teiler_ / texthoehe, 6, 2);
    }
}

void Wandler::Schriftrichtung() {
    std::string lauf;
    std::string anstieg;
    if (RestLeer()) {
        drehung_ = "0.0";
        return;
    }
    if (!Lesen(lauf)) {
        return;
    }
    // A run without a rise resets the direction to 0.
    if (RestLeer()) {
        drehung_ = "0.0";
        return;
    }
    if (!Lesen(anstieg)) {
        return;
    }
    double x = 0;
    double y = 0;
    if (!Zahlwert(lauf, x) || !Zahlwert(anstieg, y)) {
        Melden("Fehler bei der Angabe der Schriftrichtung: " + lauf + ";" + anstieg);
        drehung_ = "0.0";
        return;
    }
    // A run of 0 is a vertical direction, +-90 degrees, as HP-GL means it; with no rise either it
    // is no direction at all.
    drehung_ = x == 0 && y == 0 ? "0.0" : Feld(std::atan2(y + 0.0, x + 0.0) / kGrad, 5, 1);
}

void Wandler::Schriftneigung() {
    if (RestLeer()) {
        neigung_ = "0.0";
        return;
    }
    std::string t;
    if (!Lesen(t)) {
        return;
    }
    double v = 0;
    if (!Zahlwert(t, v)) {
        Melden("Fehler im Befehl SL :" + t + "!");
        neigung_ = "0.0";
        return;
    }
    // SL takes the tangent of the slant, so SL 1 gives 45 degrees.
    neigung_ = Feld(std::atan(v) / kGrad, 5, 1);
}

void Wandler::Linientyp() {
    std::string t;
    double v = 0;
    // A missing, unreadable or non-numeric type, like any value not in the list (2.5, for
    // instance), becomes CONTINUOUS.
    if (RestLeer() || !Lesen(t) || !Zahlwert(t, v)) {
        linientyp_ = "CONTINUOUS";
    } else if (v == 1) {
        linientyp_ = "DOT";
    } else if (v == 2 || v == 3) {
        linientyp_ = "DASHED";
    } else if (v == 4) {
        linientyp_ = "DASHDOT";
    } else {
        linientyp_ = "CONTINUOUS";
    }
}

void Wandler::Stiftbreite() {
    // Every PW adds the same note, the only line that NurHinweise lets pass.
    Melden(std::string(kStiftbreitenHinweis));
    if (RestLeer()) {
        breite_.clear();
        return;
    }
    std::string t;
    if (!Lesen(t)) {
        return;
    }
    // A literal "0" is kept as it stands, not reformatted.
    if (t == "0") {
        breite_ = "0";
        return;
    }
    double v = 0;
    if (!Zahlwert(t, v)) {
        Melden("Fehler in: " + befehl_ + " " + t + Auszug() + "; weil:" + t + " keine Zahl ist.");
        return;
    }
    // With teiler 40, PW 0.35 gives 0.035; a value that is no number is reported and leaves the
    // width unchanged.
    breite_ = Feld(v * 4 / teiler_, 6, 2);
}

void Wandler::Fenster() {
    Koordinate a;
    Koordinate b;
    Koordinate c;
    Koordinate d;
    // A bare IW, or any of the four values missing, sets the whole page, 16400 x 11480 units
    // divided by teiler; a token that is no number still counts as read, with the value -1.
    if (RestLeer() || !LesenSkaliert(a) || !LesenSkaliert(b) || !LesenSkaliert(c) || !LesenSkaliert(d)) {
        a.Setzen("0", 0);
        b.Setzen("0", 0);
        c.Setzen(Feld(16400 / teiler_, 10, 4));
        d.Setzen(Feld(11480 / teiler_, 10, 4));
    }
    // Swapping makes the window valid whichever corners the stream named first.
    if (a.wert > c.wert) {
        std::swap(a, c);
    }
    if (b.wert > d.wert) {
        std::swap(b, d);
    }
    xminText_ = std::move(a.text);
    yminText_ = std::move(b.text);
    xmaxText_ = std::move(c.text);
    ymaxText_ = std::move(d.text);
    xmin_ = a.wert;
    ymin_ = b.wert;
    xmax_ = c.wert;
    ymax_ = d.wert;
}

void Wandler::Beschriften() {
    PolylinieBeenden();
    // The label is the rest of the parameter text; a lone "^" is written as "^ ". The current
    // point does not move.
    const std::string_view text = Rest() == "^" ? std::string_view("^ ") : Rest();
    dxf_.Beschriftung(stift_, {c_.x.text, c_.y.text, textHoehe_, breitenfaktor_, text, drehung_, neigung_,
                               zweitschrift_ ? "symbols" : "STANDARD"});
}

} // namespace umbrix::hpgl_dxf
