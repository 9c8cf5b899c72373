/*
 * Runs the sun calculation window, which keeps one date, one site and, by mode, a time or an
 * azimuth in filtered Eingabezeile fields. Leaving a field runs Verlassen, which writes an
 * accepted value into Konfig or Rechenwerte and then rewrites the field from the stored value.
 * Berechnung checks every field again, asks the longitude question if one is pending, passes a
 * Rechenauftrag to Berechnen, and shows the Rechenergebnis in the labels of the mode's panel and
 * as the print list. Printing uses the shared text job from the services object, and the table
 * buttons hand over to the main window through the same object. Checks can open questions that
 * move focus, so pruefend_ stops a check from starting while another is running.
 */
#include "ui/rechenfenster.h"

#include "config/eingabepruefung.h"
#include "lang/meldungen.h"
#include "lang/steuertexte.h"
#include "lang/texttabellen.h"
#include "lang/zahltext.h"
#include "render/qt_flaeche.h"
#include "tables/aufuntergang.h"
#include "ui/grafikfenster.h"
#include "ui/qtext.h"
#include "ui/zeilendruck.h"

#include <charconv>
#include <cmath>
#include <optional>

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace umbrix {

namespace {

// Tag of the date group box; the other widgets pass their tags to TagSetzen as literals.
constexpr int kTagDatum = 922;

// Strips only blanks, not tabs. A text of blanks only gives an empty string, e.g. "  1.5 " gives
// "1.5". Once a non-blank is found, find_last_not_of always finds one too.
std::string Getrimmt(std::string_view s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) {
        return {};
    }
    return std::string(s.substr(a, s.find_last_not_of(' ') - a + 1));
}

// A decimal number as the fields take it: no exponent.
std::optional<double> Dezimal(const std::string& s) {
    // Any 'e' or 'E' refuses the text before ZahlLesen sees it, so "1e2" gives no value even if
    // ZahlLesen would read it.
    return s.find_first_of("eE") == std::string::npos ? ZahlLesen(s) : std::nullopt;
}

// "h", "h:m" or "h:m:s" as hours of a day.
std::optional<double> Tageszeit(const std::string& s) {
    // Each part between colons goes to GanzzahlLesen: the hour must be 0..23, minutes and seconds
    // 0..59. For example "7:30" gives 7 + 30/60 = 7.5, and "23:59:59" gives about 23.9997.
    int teile[3] = {0, 0, 0};
    std::size_t n = 0;
    std::size_t anfang = 0;
    while (true) {
        // Only reached after three parts were read and yet another colon followed, so "1:2:3:4" is
        // refused.
        if (n == 3) {
            return std::nullopt;
        }
        const std::size_t ende = s.find(':', anfang);
        // For the last part `ende` is npos, and substr with npos takes the rest of the text.
        const auto wert = GanzzahlLesen(s.substr(anfang, ende == std::string::npos ? ende : ende - anfang), 0,
                                        n == 0 ? 23 : 59);
        if (!wert) {
            return std::nullopt;
        }
        teile[n++] = *wert;
        if (ende == std::string::npos) {
            break;
        }
        anfang = ende + 1;
    }
    return teile[0] + teile[1] / 60.0 + teile[2] / 3600.0;
}

// A fixed-pitch font at the size of `basis`, so digits in result labels and list lines line up in
// columns.
QFont Festbreitenschrift(const QFont& basis) {
    QFont f(QtFlaeche::Schriftfamilie("Courier New"));
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    f.setPointSizeF(basis.pointSizeF());
    return f;
}

} // namespace

Eingabezeile::Eingabezeile(QString erlaubt, QWidget* eltern)
    : QLineEdit(eltern), erlaubt_(std::move(erlaubt)) {}

// Enter goes to beiEingabetaste only when one is set; otherwise QLineEdit handles it. Only single
// printable characters typed without Ctrl or Alt are filtered, so shortcuts still pass through.
void Eingabezeile::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && beiEingabetaste) {
        beiEingabetaste();
        return;
    }
    const QString t = e->text();
    if (t.size() == 1 && t[0].isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // A typed blank is replaced by blankWird when that is set; the replacement must itself be
        // in `erlaubt_`.
        const QChar c = t[0] == QLatin1Char(' ') && !blankWird.isNull() ? blankWird : t[0];
        if (!erlaubt_.contains(c)) {
            return;
        }
        // The replaced character is inserted by hand, because the base class would insert the
        // blank. In the time field, typing "12 30" gives "12:30".
        if (c != t[0]) {
            insert(QString(c));
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

// Runs after the base class has changed the text. The window uses it to clear the results, so no
// shown result disagrees with an edited input. Arrow keys trigger it as well.
void Eingabezeile::keyReleaseEvent(QKeyEvent* e) {
    QLineEdit::keyReleaseEvent(e);
    if (beiTaste) {
        beiTaste();
    }
}

void Eingabezeile::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    // A popup or another window taking over is no leaving of the field.
    if (beimVerlassen && e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason) {
        beimVerlassen();
    }
}

// Aufbauen must come first: FelderFuellen and the two IndexSetzen calls use the fields and radio
// groups it creates.
Rechenfenster::Rechenfenster(Konfig& k, Rechenwerte& werte, Rueckfragen& rueckfragen,
                             Rechenfensterdienste& dienste, int modus, QWidget* eltern)
    : QWidget(eltern), k_(k), werte_(werte), rueckfragen_(rueckfragen), dienste_(dienste), modus_(modus) {
    setObjectName(QStringLiteral("Rechenfenster"));
    TagSetzen(this, 800);
    Aufbauen();
    MenueBauen();
    FelderFuellen();
    TexteSetzen(this, k_);
    rgDaemmerung_->IndexSetzen(werte_.Daemmerungsart);
    rgZeitart_->IndexSetzen(static_cast<int>(werte_.Zeitbezug));
}

Rechenfenster::~Rechenfenster() = default;

// A sunken, selectable, fixed-font label at least 16 digits wide. Registering it in ergebnisse_
// lets ErgebnisseLoeschen clear it.
QLabel* Rechenfenster::Ergebnisfeld(QWidget* eltern) {
    auto* l = new QLabel(eltern);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setFont(Festbreitenschrift(font()));
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 16);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ergebnisse_.push_back(l);
    return l;
}

// Records the label with its row number; SpracheAnwenden later sets its text from Tabellentext for
// that row.
QLabel* Rechenfenster::Tabellenlabel(int zeile, QWidget* eltern) {
    auto* l = new QLabel(eltern);
    tabellenlabels_.emplace_back(l, zeile);
    return l;
}

void Rechenfenster::Aufbauen() {
    // Each field clears the results when a key is released in it and is checked on leaving. It is
    // stored at the index of its Feld, which Eingabe relies on.
    auto feld = [this](Feld f, const char* erlaubt, int laenge) {
        auto* e = new Eingabezeile(QString::fromLatin1(erlaubt), this);
        e->setMaxLength(laenge);
        e->beiTaste = [this] { ErgebnisseLoeschen(); };
        e->beimVerlassen = [this, f] { Verlassen(f); };
        felder_[static_cast<std::size_t>(f)] = e;
        return e;
    };
    constexpr const char* kZiffern = "0123456789";
    constexpr const char* kZahl = "0123456789-.";
    feld(Feld::Jahr, kZiffern, 4);
    feld(Feld::Monat, kZiffern, 2);
    feld(Feld::Tag, kZiffern, 2);
    feld(Feld::Breite, kZahl, 16);
    feld(Feld::Laenge, kZahl, 16);
    feld(Feld::Zone, kZahl, 16);
    // Eight characters hold "hh:mm:ss"; a blank typed in the time field becomes a colon.
    feld(Feld::Uhrzeit, "0123456789:", 8)->blankWird = QLatin1Char(':');
    feld(Feld::Azimut, kZahl, 10);
    Eingabe(Feld::Jahr)
        ->setMaximumWidth(Eingabe(Feld::Jahr)->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 7);
    for (Feld f : {Feld::Monat, Feld::Tag}) {
        Eingabe(f)->setMaximumWidth(Eingabe(f)->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 5);
    }
    // Enter walks from the year over month and day on.
    felder_[0]->beiEingabetaste = [this] { Eingabe(Feld::Monat)->setFocus(); };
    felder_[1]->beiEingabetaste = [this] { Eingabe(Feld::Tag)->setFocus(); };
    felder_[2]->beiEingabetaste = [this] { Eingabe(Feld::Breite)->setFocus(); };

    auto* haupt = new QVBoxLayout(this);
    auto* oben = new QHBoxLayout;
    auto* datum = new QGroupBox(this);
    TagSetzen(datum, kTagDatum);
    auto* datumszeile = new QHBoxLayout(datum);
    // setBuddy lets each label's mnemonic move focus into its field.
    for (auto [tag, f] :
         {std::pair{900, Feld::Jahr}, std::pair{901, Feld::Monat}, std::pair{902, Feld::Tag}}) {
        auto* l = new QLabel(datum);
        TagSetzen(l, tag);
        l->setBuddy(Eingabe(f));
        datumszeile->addWidget(l);
        datumszeile->addWidget(Eingabe(f));
    }
    oben->addWidget(datum);
    for (auto [tag, f] :
         {std::pair{202, Feld::Breite}, std::pair{203, Feld::Laenge}, std::pair{204, Feld::Zone}}) {
        auto* g = new QGroupBox(this);
        TagSetzen(g, tag);
        auto* z = new QHBoxLayout(g);
        z->addWidget(Eingabe(f));
        Eingabe(f)->setAlignment(Qt::AlignRight);
        oben->addWidget(g);
    }
    oben->addStretch();
    haupt->addLayout(oben);

    auto* mitte = new QHBoxLayout;
    // All four panels are built whatever the mode, so every result label pointer is set.
    // Berechnung can therefore write into a hidden panel after WeitereTabellen has changed modus_.
    const std::array<QWidget*, 4> panels = {PanelAufUntergang(), PanelSonnenstand(), PanelAzimut(),
                                            PanelZeitgleichung()};
    const std::array<int, 4> modi = {kModusAufUntergang, kModusSonnenstand, kModusAzimutzeit,
                                     kModusZeitgleichung};
    for (std::size_t i = 0; i < panels.size(); ++i) {
        // Only the panel of the window's mode is shown.
        panels[i]->setVisible(modi[i] == modus_);
        mitte->addWidget(panels[i], 1);
    }
    auto* knoepfe = new QVBoxLayout;
    // `wirkung` is either a lambda or a member function pointer; connect accepts both with `this`
    // as context.
    auto knopf = [&](int tag, auto&& wirkung) {
        auto* b = new QPushButton(this);
        TagSetzen(b, tag);
        connect(b, &QPushButton::clicked, this, wirkung);
        knoepfe->addWidget(b);
        return b;
    };
    berechnen_ = knopf(909, [this] { Berechnung(); });
    // With auto-default on, Enter on the focused compute button clicks it.
    berechnen_->setAutoDefault(true);
    tabellen_ = knopf(911, &Rechenfenster::TabellenZeigen);
    grafik_ = knopf(912, [this] { dienste_.TabellenfensterOeffnen(kModusZeitgleichungsgraph); });
    grafikHoehe_ = knopf(914, [this] { dienste_.TabellenfensterOeffnen(kModusSonnenbahnen); });
    knopf(843, &Rechenfenster::RechnungDrucken);
    knoepfe->addStretch();
    knopf(915, &Rechenfenster::FensterZu);
    // The graphs are not part of this window yet.
    tabellen_->setVisible(modus_ == kModusAufUntergang || modus_ == kModusZeitgleichung);
    grafik_->setVisible(modus_ == kModusZeitgleichung);
    grafikHoehe_->setVisible(modus_ == kModusSonnenstand);
    mitte->addLayout(knoepfe);
    haupt->addLayout(mitte);

    liste_ = new QPlainTextEdit(this);
    liste_->setReadOnly(true);
    liste_->setLineWrapMode(QPlainTextEdit::NoWrap);
    liste_->setFont(Festbreitenschrift(font()));
    liste_->setContextMenuPolicy(Qt::NoContextMenu);
    // A whole result without scrolling: the rise-set lines are the most.
    liste_->setMinimumHeight(liste_->fontMetrics().lineSpacing() * 16);
    haupt->addWidget(liste_, 1);

    // The lambda reads berechnen_ only when Enter is pressed, so Enter in the time field moves
    // focus to the compute button. The focus change runs the time field's check first.
    felder_[static_cast<std::size_t>(Feld::Uhrzeit)]->beiEingabetaste = [this] { berechnen_->setFocus(); };
}

// Three rows for sun, twilight and moon, each laid out as body, rise label, result, set label,
// result. Zeile holds the addresses of the member pointers so that the loop can fill them.
QWidget* Rechenfenster::PanelAufUntergang() {
    auto* p = new QGroupBox(this);
    auto* g = new QGridLayout(p);
    auto beschriftung = [p](int tag) {
        auto* l = new QLabel(p);
        TagSetzen(l, tag);
        return l;
    };
    struct Zeile {
        int koerper, auf, unter;
        QLabel** a;
        QLabel** u;
    };
    const Zeile zeilen[] = {
        {903, 905, 906, &lAufgang_, &lUntergang_},
        {812, 907, 908, &lDaemmerungAnfang_, &lDaemmerungEnde_},
        {904, 905, 906, &lMondauf_, &lMondunter_},
    };
    int r = 0;
    for (const Zeile& z : zeilen) {
        g->addWidget(beschriftung(z.koerper), r, 0);
        g->addWidget(beschriftung(z.auf), r, 1, Qt::AlignRight);
        *z.a = Ergebnisfeld(p);
        g->addWidget(*z.a, r, 2);
        g->addWidget(beschriftung(z.unter), r, 3, Qt::AlignRight);
        *z.u = Ergebnisfeld(p);
        g->addWidget(*z.u, r, 4);
        ++r;
    }
    // The declination and equation-of-time row comes under the three body rows; its first label
    // spans two columns.
    g->addWidget(Tabellenlabel(22, p), r, 0, 1, 2);
    lDeklination1_ = Ergebnisfeld(p);
    g->addWidget(lDeklination1_, r, 2);
    g->addWidget(Tabellenlabel(23, p), r, 3, Qt::AlignRight);
    lZeitgleichung1_ = Ergebnisfeld(p);
    g->addWidget(lZeitgleichung1_, r, 4);
    rgDaemmerung_ = new Radiogruppe(p);
    TagSetzen(rgDaemmerung_, 50);
    // A new twilight kind is stored in werte_ and calculated with at once.
    connect(rgDaemmerung_, &Radiogruppe::gewaehlt, this, [this](int i) {
        werte_.Daemmerungsart = i;
        Berechnung();
    });
    // The radio group spans rows 0 to 3 in column 5; stretching column 6 keeps the grid to the
    // left.
    g->addWidget(rgDaemmerung_, 0, 5, 4, 1, Qt::AlignTop);
    g->setColumnStretch(6, 1);
    return p;
}

// The time field lives in this panel, so it is shown only in the sun position mode.
QWidget* Rechenfenster::PanelSonnenstand() {
    auto* p = new QGroupBox(this);
    auto* g = new QGridLayout(p);
    g->addWidget(Tabellenlabel(30, p), 0, 0);
    g->addWidget(Eingabe(Feld::Uhrzeit), 0, 1);
    lHoehe2_ = Ergebnisfeld(p);
    lAzimut2_ = Ergebnisfeld(p);
    lZeitgleichung2_ = Ergebnisfeld(p);
    lDeklination2_ = Ergebnisfeld(p);
    g->addWidget(Tabellenlabel(28, p), 1, 0);
    g->addWidget(lHoehe2_, 1, 1);
    g->addWidget(Tabellenlabel(25, p), 1, 2, Qt::AlignRight);
    g->addWidget(lAzimut2_, 1, 3);
    g->addWidget(Tabellenlabel(23, p), 2, 0);
    g->addWidget(lZeitgleichung2_, 2, 1);
    g->addWidget(Tabellenlabel(22, p), 2, 2, Qt::AlignRight);
    g->addWidget(lDeklination2_, 2, 3);
    g->addWidget(Tabellenlabel(26, p), 3, 2, 1, 2);
    rgZeitart_ = new Radiogruppe(p);
    TagSetzen(rgZeitart_, 497);
    // The button index is cast straight to Zeitart, so the order of the buttons must match that
    // enum.
    connect(rgZeitart_, &Radiogruppe::gewaehlt, this, [this](int i) {
        werte_.Zeitbezug = static_cast<Zeitart>(i);
        Berechnung();
    });
    g->addWidget(rgZeitart_, 0, 4, 4, 1, Qt::AlignTop);
    g->setColumnStretch(5, 1);
    return p;
}

// The azimuth field lives in this panel and is shown only in the azimuth mode.
QWidget* Rechenfenster::PanelAzimut() {
    auto* p = new QGroupBox(this);
    auto* g = new QGridLayout(p);
    g->addWidget(Tabellenlabel(25, p), 0, 0);
    Eingabe(Feld::Azimut)->setAlignment(Qt::AlignRight);
    g->addWidget(Eingabe(Feld::Azimut), 0, 1);
    g->addWidget(Tabellenlabel(14, p), 0, 2);
    g->addWidget(Tabellenlabel(26, p), 1, 0, 1, 3);
    lZeit4_ = Ergebnisfeld(p);
    lHoehe4_ = Ergebnisfeld(p);
    g->addWidget(Tabellenlabel(27, p), 2, 0);
    g->addWidget(lZeit4_, 2, 1, 1, 2);
    g->addWidget(Tabellenlabel(28, p), 3, 0);
    g->addWidget(lHoehe4_, 3, 1, 1, 2);
    g->setColumnStretch(3, 1);
    g->setRowStretch(4, 1);
    return p;
}

QWidget* Rechenfenster::PanelZeitgleichung() {
    auto* p = new QGroupBox(this);
    auto* g = new QGridLayout(p);
    lDeklination8_ = Ergebnisfeld(p);
    lZeitgleichung8_ = Ergebnisfeld(p);
    g->addWidget(Tabellenlabel(22, p), 0, 0);
    g->addWidget(lDeklination8_, 0, 1);
    g->addWidget(Tabellenlabel(23, p), 1, 0);
    g->addWidget(lZeitgleichung8_, 1, 1);
    g->addWidget(Tabellenlabel(24, p), 2, 0, 1, 2);
    g->setColumnStretch(2, 1);
    g->setRowStretch(3, 1);
    return p;
}

// Entry 916 prints with a form feed, 917 prints without one, and 918 only ends the job.
void Rechenfenster::MenueBauen() {
    popup_ = new QMenu(this);
    auto eintrag = [this](QMenu* m, int tag, auto&& wirkung) {
        QAction* a = m->addAction(QString());
        TagSetzen(a, tag);
        connect(a, &QAction::triggered, this, wirkung);
        return a;
    };
    eintrag(popup_, 910, [this] { Berechnung(); });
    popup_->addSeparator();
    eintrag(popup_, 916, [this] { Drucken(true); });
    eintrag(popup_, 917, [this] { Drucken(false); });
    eintrag(popup_, 918, &Rechenfenster::DruckSeite);
    popup_->addSeparator();
    eintrag(popup_, 919, [this] { dienste_.SonnenuhrdatenSpeichern(); });
    eintrag(popup_, 920, [this] { dienste_.SonnenuhrdatenLaden(); });
    popup_->addSeparator();
    weitere_ = popup_->addMenu(QString());
    TagSetzen(weitere_->menuAction(), 921);
    // Rise and set, then the yearly tables of the equation of time, the declination and the transit.
    for (auto [modus, art] : {std::pair{kModusAufUntergang, 0}, std::pair{kModusZeitgleichung, 0},
                              std::pair{kModusZeitgleichung, 2}, std::pair{kModusZeitgleichung, 3}}) {
        // The actions start without text; SpracheAnwenden fills them from Menuetexte entries 28
        // onward in this order, so the order here must match that list.
        QAction* a = weitere_->addAction(QString());
        connect(a, &QAction::triggered, this,
                [this, modus = modus, art = art] { WeitereTabellen(modus, art); });
    }
}

// Breite and Laenge are shown with Str(…, 13, 6) and the zone with Str(…, 7, 2). Verlassen
// compares field text against the same formats to tell whether the user changed anything.
void Rechenfenster::FelderFuellen() {
    Eingabe(Feld::Breite)->setText(Qs(Str(k_.Breite, 13, 6)));
    Eingabe(Feld::Laenge)->setText(Qs(Str(k_.Laenge, 13, 6)));
    Eingabe(Feld::Jahr)->setText(QString::number(k_.Jahr));
    Eingabe(Feld::Zone)->setText(Qs(Str(k_.Zonenmeridian, 7, 2)));
    Eingabe(Feld::Monat)->setText(QString::number(werte_.RechenMonat));
    Eingabe(Feld::Tag)->setText(QString::number(werte_.RechenTag));
    Eingabe(Feld::Uhrzeit)->setText(Qs(Uhrzeittext(werte_.RechenZeit)));
    Eingabe(Feld::Azimut)->setText(Qs(Str(werte_.RechenAzimut, 7, 2)));
}

int Rechenfenster::Hilfekontext() const {
    switch (modus_) {
    case kModusSonnenstand:
        return 29;
    case kModusAzimutzeit:
        return 49;
    case kModusZeitgleichung:
        return 30;
    default:
        return 28;
    }
}

// The title includes the mode, the yearly table kind and the year. With four actions in weitere_,
// menu entries 28 to 31 are used.
void Rechenfenster::SpracheAnwenden(const Konfig& k) {
    setWindowTitle(Qs(FensterTitel(800, k.Sprache, modus_, werte_.Tabellenart, k.Jahr)));
    for (auto [l, zeile] : tabellenlabels_) {
        l->setText(Qs(Getrimmt(Tabellentext(zeile, k.Sprache))));
    }
    const auto menue = Menuetexte(k.Sprache);
    const auto aktionen = weitere_->actions();
    for (int i = 0; i < aktionen.size(); ++i) {
        aktionen[i]->setText(Qs(menue[static_cast<std::size_t>(28 + i)]));
    }
}

void Rechenfenster::FokusZurueck(QLineEdit* feld) {
    // A zero timer runs after the current focus change has finished; setting the focus directly
    // inside focusOutEvent would be undone by the move still in progress. With the field as
    // context, the call is dropped if the field is destroyed first.
    QTimer::singleShot(0, feld, [feld] {
        feld->setFocus();
        feld->selectAll();
    });
}

// A check can open a question or move focus, and the focus move runs another field's check. Nested
// calls return true and change nothing. The guard struct resets pruefend_ on every return path.
bool Rechenfenster::Verlassen(Feld f) {
    if (pruefend_) {
        return true;
    }
    pruefend_ = true;
    struct Zuruecksetzen {
        bool& b;
        ~Zuruecksetzen() { b = false; }
    } zuruecksetzen{pruefend_};
    QLineEdit* e = Eingabe(f);
    std::string text = Ss(e->text().trimmed());
    const int s = k_.Sprache;
    // Longitude and zone meridian: a site far from its meridian is questioned before calculating.
    auto laengeGeaendert = [this] {
        if (LaengenWarnungNoetig(k_.Laenge, k_.Zonenmeridian)) {
            werte_.LaengenWarnung = true;
        }
    };
    switch (f) {
    case Feld::Jahr:
        // Only years from 1300 to 2500 are taken. Only a changed year reloads the year's tables; a
        // refused or unchanged text just shows the stored year again.
        if (const auto j = GanzzahlLesen(text, 1300, 2500); j && *j != k_.Jahr) {
            k_.Jahr = *j;
            JahrestabellenSetzen(k_, k_.Jahr);
        }
        e->setText(QString::number(k_.Jahr));
        break;
    case Feld::Monat:
        // Month and day are checked separately, so a day of 31 passes in any month. If Berechnen
        // returns another day, Berechnung writes that day back.
        if (const auto m = GanzzahlLesen(text, 1, 12)) {
            werte_.RechenMonat = *m;
        }
        e->setText(QString::number(werte_.RechenMonat));
        break;
    case Feld::Tag:
        if (const auto t = GanzzahlLesen(text, 1, 31)) {
            werte_.RechenTag = *t;
        }
        e->setText(QString::number(werte_.RechenTag));
        break;
    case Feld::Breite:
        // The field shows six decimals; the same text keeps the value with all of its digits.
        if (text != Getrimmt(Str(k_.Breite, 13, 6))) {
            // BereichPruefen gets k_.Breite, the field's label text, the limits 90 and -90 and the
            // question service. The field is then rewritten from k_.Breite whatever it decided.
            Eingabefeld ef{text, false};
            BereichPruefen(ef, k_.Breite, OhneZeichen(Getrimmt(Texttabelle(202, s))), 90, -90, s,
                           rueckfragen_);
        }
        e->setText(Qs(Str(k_.Breite, 13, 6)));
        break;
    case Feld::Laenge:
        // A new longitude needs a decimal number without exponent, an absolute value of at most
        // 180 and text that differs from the shown value. Anything else leaves k_.Laenge as it
        // was.
        if (const auto x = Dezimal(text);
            x && std::fabs(*x) <= 180 && text != Getrimmt(Str(k_.Laenge, 13, 6))) {
            k_.Laenge = *x;
            // Only sets the warning flag. LaengeGeprueft and closeEvent ask the question and clear
            // the flag.
            laengeGeaendert();
        }
        e->setText(Qs(Str(k_.Laenge, 13, 6)));
        break;
    case Feld::Zone:
        if (const auto x = Dezimal(text);
            x && std::fabs(*x) <= 180 && text != Getrimmt(Str(k_.Zonenmeridian, 7, 2))) {
            k_.Zonenmeridian = *x;
            laengeGeaendert();
        }
        e->setText(Qs(Str(k_.Zonenmeridian, 7, 2)));
        break;
    case Feld::Uhrzeit: {
        // An empty time field means noon.
        if (text.empty()) {
            text = "12:00:00";
        }
        const auto t = Tageszeit(text);
        if (!t) {
            // The field shows the error text in place of the input and takes the focus back; the
            // stored time is unchanged.
            e->setText(Qs(Tabellentext(36, s)));
            FokusZurueck(e);
            return false;
        }
        werte_.RechenZeit = *t;
        e->setText(Qs(Uhrzeittext(*t)));
        break;
    }
    case Feld::Azimut: {
        const auto x = Dezimal(text);
        // A refused azimuth restores the stored value in the field before the focus returns,
        // unlike the time field.
        if (!x || std::fabs(*x) > 180) {
            e->setText(Qs(Str(werte_.RechenAzimut, 7, 2)));
            FokusZurueck(e);
            return false;
        }
        werte_.RechenAzimut = *x;
        e->setText(Qs(Str(*x, 7, 2)));
        break;
    }
    }
    return true;
}

void Rechenfenster::ErgebnisseLoeschen() {
    for (QLabel* l : ergebnisse_) {
        l->clear();
    }
}

void Rechenfenster::ListeZeigen() {
    QStringList zeilen;
    for (const std::string& z : druckliste_) {
        zeilen << Qs(z);
    }
    liste_->setPlainText(zeilen.join(QLatin1Char('\n')));
}

// Any answer but Yes cancels the calculation and keeps the flag, so the question comes again next
// time. Yes clears the flag.
bool Rechenfenster::LaengeGeprueft() {
    if (!werte_.LaengenWarnung) {
        return true;
    }
    if (rueckfragen_.Frage(umbrix::Titel::Warnung, LaengenWarnungText(k_.Sprache), Symbol::Warnung,
                           Knoepfe::JaNein) != Antwort::Ja) {
        return false;
    }
    werte_.LaengenWarnung = false;
    return true;
}

bool Rechenfenster::Berechnung() {
    // A field the user has not left yet is taken as if it had been left.
    for (Feld f : {Feld::Jahr, Feld::Monat, Feld::Tag, Feld::Breite, Feld::Laenge, Feld::Zone}) {
        // The time and azimuth fields are not in this list; they are checked below, and only in
        // the modes that use them.
        Verlassen(f);
    }
    ErgebnisseLoeschen();
    const int s = k_.Sprache;
    if (modus_ == kModusAzimutzeit || modus_ == kModusSonnenstand) {
        const Feld f = modus_ == kModusAzimutzeit ? Feld::Azimut : Feld::Uhrzeit;
        // An empty required field gets the text of row 32 and stops the calculation before it is
        // checked.
        if (Eingabe(f)->text().trimmed().isEmpty()) {
            Eingabe(f)->setText(Qs(Tabellentext(32, s)));
            return false;
        }
        if (!Verlassen(f)) {
            return false;
        }
    }
    if (!LaengeGeprueft()) {
        return false;
    }
    Rechenauftrag a;
    a.modus = modus_;
    a.jahr = k_.Jahr;
    a.monat = werte_.RechenMonat;
    a.tag = werte_.RechenTag;
    a.breite = k_.Breite;
    a.laenge = k_.Laenge;
    a.zonenmeridian = k_.Zonenmeridian;
    a.zeit = werte_.RechenZeit;
    a.zeitart = werte_.Zeitbezug;
    a.azimut = werte_.RechenAzimut;
    a.daemmerungsart = werte_.Daemmerungsart;
    a.sprache = s;
    const Rechenergebnis r = Berechnen(a, rueckfragen_);
    // When Berechnen returns another day than asked, the stored day and its field follow it.
    if (r.tag != werte_.RechenTag) {
        werte_.RechenTag = r.tag;
        Eingabe(Feld::Tag)->setText(QString::number(r.tag));
    }
    switch (modus_) {
    case kModusAufUntergang:
        lAufgang_->setText(Qs(r.sonneAuf));
        lUntergang_->setText(Qs(r.sonneUnter));
        lDaemmerungAnfang_->setText(Qs(r.daemmerungAnfang));
        lDaemmerungEnde_->setText(Qs(r.daemmerungEnde));
        lMondauf_->setText(Qs(r.mondAuf));
        lMondunter_->setText(Qs(r.mondUnter));
        lDeklination1_->setText(Qs(r.deklination));
        lZeitgleichung1_->setText(Qs(r.zeitgleichung));
        break;
    case kModusSonnenstand:
        // In the sun position mode the time field is overwritten with the time text from the
        // result.
        Eingabe(Feld::Uhrzeit)->setText(Qs(r.uhrzeit));
        lHoehe2_->setText(Qs(r.hoehe));
        lAzimut2_->setText(Qs(r.azimut));
        lZeitgleichung2_->setText(Qs(r.zeitgleichung));
        lDeklination2_->setText(Qs(r.deklination));
        break;
    case kModusAzimutzeit:
        lZeit4_->setText(Qs(r.uhrzeit));
        lHoehe4_->setText(Qs(r.hoehe));
        break;
    default:
        lDeklination8_->setText(Qs(r.deklination));
        lZeitgleichung8_->setText(Qs(r.zeitgleichung));
        break;
    }
    // The print list is replaced, not appended, so it always holds the last result.
    druckliste_ = r.druckliste;
    ListeZeigen();
    return true;
}

bool Rechenfenster::TabellenZeigen() {
    if (!Berechnung()) {
        return false;
    }
    // The rise-set table does not take nautical twilight; it switches to astronomical before the
    // table opens.
    if (modus_ == kModusAufUntergang && werte_.Daemmerungsart == kNautisch) {
        werte_.Daemmerungsart = kAstronomisch;
    }
    // Mode 1 opens the rise-set table; every other mode opens the yearly table window in mode 8.
    dienste_.TabellenfensterOeffnen(modus_ == kModusAufUntergang ? kModusAufUntergang : kModusZeitgleichung);
    return true;
}

void Rechenfenster::WeitereTabellen(int modus, int tabellenart) {
    const int bisher = modus_;
    // Switching modus_ makes Berechnung work for the table's mode. It is set back only when
    // nothing was calculated.
    modus_ = modus == kModusAufUntergang ? kModusAufUntergang : kModusZeitgleichung;
    werte_.Tabellenart = tabellenart;
    // The window shows the panel of its own mode for as long as it stays.
    if (!TabellenZeigen()) {
        modus_ = bisher;
    }
}

bool Rechenfenster::DruckAusgabe(bool seitenvorschub, bool leeren) {
    Textdruck& druck = dienste_.Druckauftrag();
    // An empty print list counts as success without writing. The job is ended only after the lines
    // were written, and any failure shows message 42.
    bool gut = druckliste_.empty() || druck.Schreiben(druckliste_);
    if (gut && seitenvorschub) {
        gut = druck.Beenden();
    }
    if (!gut) {
        rueckfragen_.Hinweis(umbrix::Titel::Fehler, std::string(Meldung(42, k_.Sprache)), Symbol::Fehler);
        return false;
    }
    if (leeren) {
        druckliste_.clear();
        ListeZeigen();
    }
    return true;
}

bool Rechenfenster::Drucken(bool seitenvorschub) {
    // A form feed also empties the list, so a printed and ejected page is not printed twice.
    return DruckAusgabe(seitenvorschub, seitenvorschub);
}

void Rechenfenster::DruckSeite() {
    if (!dienste_.Druckauftrag().Beenden()) {
        rueckfragen_.Hinweis(umbrix::Titel::Fehler, std::string(Meldung(42, k_.Sprache)), Symbol::Fehler);
    }
}

// Yes prints with a form feed, No prints without one, and Cancel prints nothing.
void Rechenfenster::RechnungDrucken() {
    if (!Berechnung()) {
        return;
    }
    const Antwort a = rueckfragen_.Frage(umbrix::Titel::Frage, std::string(Meldung(54, k_.Sprache)),
                                         Symbol::Frage, Knoepfe::JaNeinAbbrechen);
    if (a == Antwort::Ja || a == Antwort::Nein) {
        Drucken(a == Antwort::Ja);
    }
}

// Prints the last result without calculating first, and keeps the list whatever the answer.
void Rechenfenster::MenueDrucken() {
    const Antwort a = rueckfragen_.Frage(umbrix::Titel::Frage, std::string(Meldung(11, k_.Sprache)),
                                         Symbol::Frage, Knoepfe::JaNeinAbbrechen);
    if (a == Antwort::Ja || a == Antwort::Nein) {
        DruckAusgabe(a == Antwort::Ja, false);
    }
}

void Rechenfenster::FensterZu() {
    // Inside an MDI subwindow, closing the subwindow removes its frame as well; otherwise the
    // widget closes itself.
    if (auto* unter = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        unter->close();
    } else {
        close();
    }
}

void Rechenfenster::closeEvent(QCloseEvent* e) {
    // A pending longitude warning is asked about; No keeps the window open with the flag still
    // set.
    if (werte_.LaengenWarnung) {
        if (rueckfragen_.Frage(umbrix::Titel::Warnung, LaengenWarnungText(k_.Sprache), Symbol::Warnung,
                               Knoepfe::JaNein) != Antwort::Ja) {
            e->ignore();
            return;
        }
        werte_.LaengenWarnung = false;
    }
    e->accept();
}

void Rechenfenster::contextMenuEvent(QContextMenuEvent* e) {
    // Shows the popup at the mouse position; exec blocks until an entry is chosen or the menu is
    // dismissed.
    popup_->exec(e->globalPos());
}

} // namespace umbrix
