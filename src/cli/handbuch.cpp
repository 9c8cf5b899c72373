/*
 * Turns --help texts into man pages in troff. HilfeGliedern cuts a help text into lines and sorts
 * them by indentation and gaps into blocks: usage, entry, running text, indented list or paragraph
 * break. BloeckeSetzen writes those blocks as man macros. HandbuchSeite writes the header and NAME
 * section. It then takes the first usage block out of the DESCRIPTION to make the SYNOPSIS and
 * adds subsections for the commands and a SEE ALSO list. TroffText escapes all help text before it
 * reaches the page.
 */
#include "cli/handbuch.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace umbrix {

namespace {

using Art = Hilfeblock::Art;

// The number of leading blanks; a line of blanks only, or an empty one, counts its whole length,
// which is what makes Leer true for it.
std::size_t Einzug(std::string_view z) {
    const std::size_t n = z.find_first_not_of(' ');
    return n == std::string_view::npos ? z.size() : n;
}

bool Leer(std::string_view z) {
    return Einzug(z) == z.size();
}

std::string_view Gestutzt(std::string_view z) {
    z.remove_prefix(Einzug(z));
    while (!z.empty() && z.back() == ' ') {
        z.remove_suffix(1);
    }
    return z;
}

// Where the text after a gap of two or more blanks begins, looking from `ab` on.
std::optional<std::size_t> NachLuecke(std::string_view z, std::size_t ab) {
    // For "--out FILE   where to write" from 0, the first double blank follows "FILE" and the
    // result is the index of "where"; a single blank never counts as a gap.
    const std::size_t luecke = z.find("  ", ab);
    if (luecke == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t text = z.find_first_not_of(' ', luecke);
    if (text == std::string_view::npos) {
        return std::nullopt;
    }
    return text;
}

// Splits at '\n' without keeping it. A final line end adds no empty line, but "a\n\nb" gives three
// lines with an empty one between.
std::vector<std::string_view> Zeilen(std::string_view text) {
    std::vector<std::string_view> z;
    while (!text.empty()) {
        const std::size_t ende = text.find('\n');
        z.push_back(text.substr(0, ende));
        text.remove_prefix(ende == std::string_view::npos ? text.size() : ende + 1);
    }
    return z;
}

// Joins trimmed lines with one blank, so that troff can refill the words.
void Anhaengen(std::string& text, std::string_view zeile) {
    if (!text.empty()) {
        text += ' ';
    }
    text += Gestutzt(zeile);
}

// The usages of a usage block, each with its continuation lines (those that begin with '[') joined to
// it, so that troff can fill them to the width of the page.
std::vector<std::string> Aufrufe(std::string_view block) {
    std::vector<std::string> a;
    for (const std::string_view z : Zeilen(block)) {
        // A new usage starts at every line that does not begin with '[' after trimming, so the
        // wrapped "[--mirror] ..." lines of the graph help join the usage above them.
        if (a.empty() || !Gestutzt(z).starts_with('[')) {
            a.emplace_back();
        }
        Anhaengen(a.back(), z);
    }
    return a;
}

void BloeckeSetzen(const std::vector<Hilfeblock>& bloecke, std::string& s) {
    for (const Hilfeblock& b : bloecke) {
        switch (b.art) {
        case Art::Aufruf:
            // Each usage gets a hanging indent: the block is indented by 4n and the first line of
            // each usage is pulled back by 4n, so wrapped words line up under the command.
            s += ".PP\n.in +4n\n";
            for (const std::string& a : Aufrufe(b.text)) {
                s += ".ti -4n\n" + TroffText(a) + '\n';
            }
            s += ".in\n";
            break;
        case Art::Eintrag:
            s += ".TP\n\\fB" + TroffText(b.marke) + "\\fR\n";
            // An entry without text still needs a body line after .TP; "\&" prints nothing and
            // fills it.
            s += b.text.empty() ? std::string("\\&") : TroffText(b.text);
            s += '\n';
            break;
        case Art::Text:
            s += ".PP\n" + TroffText(b.text) + '\n';
            break;
        case Art::Eingerueckt:
            s += ".PP\n.RS\n" + TroffText(b.text) + "\n.RE\n";
            break;
        // Writes nothing, since .PP and .TP already start a new paragraph.
        case Art::Absatz:
            break;
        }
    }
}

std::string Gross(std::string_view text) {
    std::string g(text);
    std::transform(g.begin(), g.end(), g.begin(), [](unsigned char c) { return std::toupper(c); });
    return g;
}

} // namespace

// The loop moves `i` itself in each branch, because usage blocks and entries also take in the
// lines that follow them.
std::vector<Hilfeblock> HilfeGliedern(std::string_view hilfe) {
    const std::vector<std::string_view> zeilen = Zeilen(hilfe);
    std::vector<Hilfeblock> bloecke;
    const auto neu = [&bloecke](Art art) -> Hilfeblock& {
        return bloecke.emplace_back(Hilfeblock{art, {}, {}});
    };
    for (std::size_t i = 0; i < zeilen.size();) {
        const std::string_view z = zeilen[i];
        const std::size_t einzug = Einzug(z);
        if (Leer(z)) {
            // A run of blank lines gives one Absatz only.
            if (bloecke.empty() || bloecke.back().art != Art::Absatz) {
                neu(Art::Absatz);
            }
            ++i;
            continue;
        }
        if (z.starts_with("Usage:")) {
            Hilfeblock& b = neu(Art::Aufruf);
            b.text = z;
            // A usage block takes the following non-blank lines indented by at least 4 and keeps
            // their line ends so that Aufrufe can split them again.
            for (++i; i < zeilen.size() && !Leer(zeilen[i]) && Einzug(zeilen[i]) >= 4; ++i) {
                b.text += '\n';
                b.text += zeilen[i];
            }
            continue;
        }
        const std::optional<std::size_t> luecke = NachLuecke(z, einzug);
        // Exactly two blanks of indentation make an entry even without a gap; an unindented line
        // counts only if it starts with '-' and has a gap, so ordinary sentences stay text.
        if (einzug == 2 || (einzug == 0 && z.starts_with('-') && luecke)) {
            Hilfeblock eintrag{Art::Eintrag, {}, {}};
            if (luecke) {
                eintrag.marke = Gestutzt(z.substr(0, *luecke));
                eintrag.text = Gestutzt(z.substr(*luecke));
            } else {
                eintrag.marke = Gestutzt(z);
            }
            bool fortgesetzt = false;
            // Continuation lines must be indented deeper than the entry line; the first blank or
            // shallower line ends the entry.
            for (++i; i < zeilen.size() && !Leer(zeilen[i]) && Einzug(zeilen[i]) > einzug; ++i) {
                Anhaengen(eintrag.text, zeilen[i]);
                fortgesetzt = true;
            }
            // A lone indented word with no description and no continuation is not an entry. It
            // joins the indented list directly before it or starts a new one.
            if (luecke || fortgesetzt) {
                bloecke.push_back(std::move(eintrag));
            } else if (!bloecke.empty() && bloecke.back().art == Art::Eingerueckt) {
                Anhaengen(bloecke.back().text, eintrag.marke);
            } else {
                neu(Art::Eingerueckt).text = eintrag.marke;
            }
            continue;
        }
        // Consecutive plain lines build up one Text block until a blank line or another block
        // comes between them.
        if (bloecke.empty() || bloecke.back().art != Art::Text) {
            neu(Art::Text);
        }
        Anhaengen(bloecke.back().text, z);
        ++i;
    }
    return bloecke;
}

std::string TroffText(std::string_view text) {
    std::string t;
    // A line that starts with '.' or '\'' would be read as a troff request; the zero-width "\&" in
    // front keeps it as text.
    if (text.starts_with('.') || text.starts_with('\'')) {
        t = "\\&";
    }
    for (const char c : text) {
        // "\e" prints a backslash, and "\-" gives a real minus, so option dashes are not set as
        // hyphens.
        if (c == '\\') {
            t += "\\e";
        } else if (c == '-') {
            t += "\\-";
        } else {
            t += c;
        }
    }
    return t;
}

std::string HandbuchSeite(const Handbuch& h) {
    // Hyphenation is turned off with .nh and lines are set flush left with .ad l, so option words
    // are not split or stretched.
    std::string s = ".TH " + Gross(TroffText(h.name)) + " 1 \"" + h.datum + "\" \"Umbrix " + h.version +
                    "\" \"User Commands\"\n.nh\n.ad l\n";
    s += ".SH NAME\n" + TroffText(h.name) + " \\- " + TroffText(h.kurz) + '\n';
    std::vector<Hilfeblock> bloecke = HilfeGliedern(h.hilfe);
    s += ".SH SYNOPSIS\n.in +4n\n";
    const auto aufruf = std::find_if(bloecke.begin(), bloecke.end(),
                                     [](const Hilfeblock& b) { return b.art == Art::Aufruf; });
    if (aufruf != bloecke.end()) {
        // Only the first usage block feeds the SYNOPSIS. Its "Usage:" (six characters) is cut off
        // and a leading program name is set in bold.
        for (std::string_view a : Aufrufe(aufruf->text)) {
            if (a.starts_with("Usage:")) {
                a = Gestutzt(a.substr(6));
            }
            s += ".ti -4n\n";
            if (a.starts_with(h.name)) {
                s += "\\fB" + TroffText(h.name) + "\\fR" + TroffText(a.substr(h.name.size())) + '\n';
            } else {
                s += TroffText(a) + '\n';
            }
        }
        // The block is removed so that the usage does not appear a second time under DESCRIPTION.
        bloecke.erase(aufruf);
    }
    s += ".in\n.SH DESCRIPTION\n";
    BloeckeSetzen(bloecke, s);
    if (!h.befehle.empty()) {
        s += ".SH " + Gross(TroffText(h.befehlskopf)) + '\n';
        for (const Handbuchabschnitt& a : h.befehle) {
            s += ".SS " + TroffText(a.titel) + '\n';
            BloeckeSetzen(HilfeGliedern(a.hilfe), s);
        }
    }
    if (!h.siehe.empty()) {
        s += ".SH SEE ALSO\n";
        for (std::size_t i = 0; i < h.siehe.size(); ++i) {
            const std::string& verweis = h.siehe[i];
            // For "umbrix(1)" the name before the parenthesis is bold and "(1)" follows in roman;
            // entries are separated by a comma and a line end.
            const std::size_t klammer = verweis.find('(');
            s += "\\fB" + TroffText(verweis.substr(0, klammer)) + "\\fR" +
                 (klammer == std::string::npos ? "" : verweis.substr(klammer)) +
                 (i + 1 < h.siehe.size() ? ",\n" : "\n");
        }
    }
    return s;
}

} // namespace umbrix
