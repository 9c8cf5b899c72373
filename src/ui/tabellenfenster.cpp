/*
 * Shows one sun table in an MDI child window and prints or saves it. Each choice in the side bar
 * writes into the shared Rechenwerte. TabelleAufbauen then rebuilds tabellenliste_ (what is
 * printed and saved) and anzeige_ (what Tabellenbild draws), brings the controls in line and
 * widens the subwindow when needed. Tabellenbild and the printout share the helpers of the
 * anonymous namespace: the first blank line ends the bold title block, the last line is italic,
 * and Einpassen shrinks the fonts step by step until the lines fit. In the yearly mode a check box
 * swaps the table for the Symmetriepanel and locks printing and saving meanwhile.
 */
#include "ui/tabellenfenster.h"

#include "config/textdatei.h"
#include "lang/meldungen.h"
#include "lang/steuertexte.h"
#include "lang/texttabellen.h"
#include "render/qt_flaeche.h"
#include "tables/sonnenrechnung.h"
#include "ui/druckerstelle.h"
#include "ui/qtext.h"
#include "ui/symmetriepanel.h"

#include <algorithm>
#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace umbrix {

namespace {

// Lines a table is laid out for, so that a short table does not come out in a huge font.
constexpr int kMindestzeilen = 44;

// The pixel size is truncated to an int and held at least 1, so a fractional or tiny size such as
// 0.6 still gives a 1-pixel font.
QFont Tabellenschrift(double pixel, bool fett, bool kursiv) {
    QFont f(QtFlaeche::Schriftfamilie("Courier New"));
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    f.setPixelSize(std::max(1, static_cast<int>(pixel)));
    f.setBold(fett);
    f.setItalic(kursiv);
    return f;
}

// The title lines: those before the first blank line.
std::size_t Titelzeilen(const std::vector<std::string>& zeilen) {
    // A line counts as blank when it is empty or holds only spaces. With no blank line at all,
    // every line counts as a title: 3 lines give 3.
    const auto leer = std::find_if(zeilen.begin(), zeilen.end(), [](const std::string& z) {
        return z.find_first_not_of(' ') == std::string::npos;
    });
    return static_cast<std::size_t>(leer - zeilen.begin());
}

// Fonts and line height of a table whose body text is `pixel` high and whose titles are `titelpixel`.
struct Satz {
    // titel is the bold font of the title lines, letzte the italic font of the table's last line,
    // normal the font of all others.
    QFont normal, titel, letzte;
    double zeilenhoehe = 0;
    double titelhoehe = 0;
};

Satz SatzFuer(double pixel, double titelpixel, const QPaintDevice* geraet) {
    Satz s{Tabellenschrift(pixel, false, false), Tabellenschrift(titelpixel, true, false),
           Tabellenschrift(pixel, false, true)};
    // Heights are measured against the target device, so screen and printer each get metrics for
    // their own resolution.
    s.zeilenhoehe = QFontMetricsF(s.normal, geraet).height();
    s.titelhoehe = QFontMetricsF(s.titel, geraet).height();
    return s;
}

QSizeF Ausdehnung(const std::vector<std::string>& zeilen, const Satz& s, const QPaintDevice* geraet) {
    const std::size_t titel = Titelzeilen(zeilen);
    const QFontMetricsF mn(s.normal, geraet);
    const QFontMetricsF mt(s.titel, geraet);
    double breite = 0;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        // The width is that of the widest line, measured in the title font for title lines and in
        // the body font for the rest.
        breite = std::max(breite, (i < titel ? mt : mn).horizontalAdvance(Qs(zeilen[i])));
    }
    // The height always counts at least kMindestzeilen lines. For example, 10 lines with 3 titles
    // give 3 title heights plus 41 body heights, so a short table is sized as a 44-line one.
    const std::size_t rest = std::max<std::size_t>(zeilen.size(), kMindestzeilen) - titel;
    return {breite, titel * s.titelhoehe + rest * s.zeilenhoehe};
}

// The largest size from `pixel` downwards, one `schritt` at a time, at which the table fits `platz`.
Satz Einpassen(const std::vector<std::string>& zeilen, double pixel, double titelpixel, double schritt,
               QSizeF platz, const QPaintDevice* geraet) {
    Satz s = SatzFuer(pixel, titelpixel, geraet);
    // Shrinking continues until the body size reaches four steps (4 points on screen, 0.4 mm on
    // paper). The fit is tested before each shrink, so the size reached last is returned even when
    // it still does not fit.
    while (pixel - schritt >= 4 * schritt) {
        const QSizeF noetig = Ausdehnung(zeilen, s, geraet);
        if (noetig.width() <= platz.width() && noetig.height() <= platz.height()) {
            break;
        }
        pixel -= schritt;
        // Titles shrink by the same step, so their distance from the body size stays constant: in
        // print, 44 and 40 tenths of a millimetre stay 4 tenths apart.
        titelpixel -= schritt;
        s = SatzFuer(pixel, titelpixel, geraet);
    }
    return s;
}

// "Textdatei (*.TXT)|*.TXT|Excel-Datei (*.CSV)|*.CSV" as the two filters of a Qt file dialog.
QStringList Dateifilter(std::string_view text) {
    const QStringList teile = Qs(text).split(QLatin1Char('|'));
    QStringList filter;
    // Descriptions sit at even positions and patterns at odd ones. Only the descriptions are kept,
    // since Qt reads the pattern from the parentheses inside them. A trailing description without
    // its pattern is dropped.
    for (int i = 0; i + 1 < teile.size(); i += 2) {
        filter << teile[i];
    }
    return filter;
}

} // namespace

/// Draws the table lines in a fixed-pitch font as large as the window allows.
class Tabellenbild : public QWidget {
public:
    explicit Tabellenbild(QWidget* eltern) : QWidget(eltern) { setMinimumSize(320, 240); }

    // Room for the table in its full size; the window opening it bounds this by the work area.
    QSize sizeHint() const override {
        // Before the first Setzen there are no lines, and a fixed default size is reported.
        if (zeilen_.empty()) {
            return {860, 660};
        }
        // Points are turned into pixels: 12 points at 96 dpi give 16 pixels. Titles use the same
        // size here, as they do on screen.
        const double pixel = punkte_ * logicalDpiY() / 72.0;
        const QSizeF a = Ausdehnung(zeilen_, SatzFuer(pixel, pixel, this), this);
        // The hint is the unshrunk extent plus three margins, and Erweitern grows the subwindow
        // toward it.
        return {static_cast<int>(std::ceil(a.width() + 3 * kRand)),
                static_cast<int>(std::ceil(a.height() + 3 * kRand))};
    }

    void Setzen(const std::vector<std::string>& zeilen, double punkte) {
        zeilen_ = zeilen;
        punkte_ = punkte;
        // updateGeometry makes the new sizeHint known to the layout before Erweitern reads it;
        // update only schedules the repaint.
        updateGeometry();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter maler(this);
        maler.fillRect(rect(), Qt::white);
        if (zeilen_.empty()) {
            return;
        }
        const double proPunkt = logicalDpiY() / 72.0;
        // Title and body start at the same pixel size, with one point as the step, and must fit
        // the widget minus a margin on each side. The fit is redone on every paint, so resizing
        // the window resizes the text.
        const Satz s = Einpassen(zeilen_, punkte_ * proPunkt, punkte_ * proPunkt, proPunkt,
                                 QSizeF(width() - 2 * kRand, height() - 2 * kRand), this);
        const QSizeF ausdehnung = Ausdehnung(zeilen_, s, this);
        const std::size_t titel = Titelzeilen(zeilen_);
        maler.setPen(Qt::black);
        double y = kRand;
        for (std::size_t i = 0; i < zeilen_.size(); ++i) {
            // Title lines get the bold font, the very last line the italic one, and all others the
            // body font. A table that is all titles stays bold throughout.
            const QFont& f = i < titel ? s.titel : (i + 1 == zeilen_.size() ? s.letzte : s.normal);
            maler.setFont(f);
            const double h = i < titel ? s.titelhoehe : s.zeilenhoehe;
            // drawText takes a baseline, so the font's ascent is added to the top of the line.
            maler.drawText(QPointF(kRand, y + QFontMetricsF(f, this).ascent()), Qs(zeilen_[i]));
            y += h;
            // This holds once, after the last title line. When the first line is blank, titel is 0
            // and no rule is drawn.
            if (i + 1 == titel) {
                // The rule under the title.
                maler.drawLine(QPointF(kRand / 2, y + 1),
                               QPointF(kRand + ausdehnung.width() + kRand / 2, y + 1));
            }
        }
        // The frame's height is y, the drawn lines plus the top margin, not the padded height from
        // Ausdehnung. The frame therefore hugs the real lines, while the font size still allows
        // for 44.
        maler.drawRect(QRectF(kRand / 2, kRand / 2, ausdehnung.width() + kRand, y));
    }

private:
    static constexpr double kRand = 8;
    std::vector<std::string> zeilen_;
    double punkte_ = 12;
};

// Any modus other than kModusAufUntergang is taken as kModusZeitgleichung, so only those two
// values reach modus_.
Tabellenfenster::Tabellenfenster(Konfig& k, Rechenwerte& werte, Rueckfragen& rueckfragen, int modus,
                                 QWidget* eltern)
    : QWidget(eltern), k_(k), werte_(werte), rueckfragen_(rueckfragen),
      modus_(modus == kModusAufUntergang ? kModusAufUntergang : kModusZeitgleichung) {
    setObjectName(QStringLiteral("Tabellenfenster"));
    TagSetzen(this, 900);
    auto* zeilen = new QHBoxLayout(this);
    zeilen->setContentsMargins(2, 2, 2, 2);
    bild_ = new Tabellenbild(this);
    zeilen->addWidget(bild_, 1);
    auto* leiste = new QVBoxLayout;
    zeilen->addLayout(leiste);

    rgSonnauf_ = new Radiogruppe(this);
    TagSetzen(rgSonnauf_, 58);
    connect(rgSonnauf_, &Radiogruppe::gewaehlt, this, [this](int i) { MonatsauswahlSetzen(i); });
    chbMt_ = new QComboBox(this);
    // activated carries a 0-based row and fires only on a user's choice; the month is 1-based.
    connect(chbMt_, &QComboBox::activated, this, [this](int i) { MonatWaehlen(i + 1); });
    rgTabelle_ = new Radiogruppe(this);
    TagSetzen(rgTabelle_, 54);
    connect(rgTabelle_, &Radiogruppe::gewaehlt, this, [this](int i) { TabellenartSetzen(i); });
    leiste->addWidget(rgSonnauf_);
    leiste->addWidget(chbMt_);
    leiste->addWidget(rgTabelle_);
    // Only the controls of the current mode are shown: month choice and month list for rise-set,
    // table kind and symmetry check box for the yearly tables.
    rgSonnauf_->setVisible(modus_ == kModusAufUntergang);
    chbMt_->setVisible(modus_ == kModusAufUntergang);
    rgTabelle_->setVisible(modus_ == kModusZeitgleichung);
    symmetrisch_ = new QCheckBox(this);
    TagSetzen(symmetrisch_, 940);
    symmetrie_ = new Symmetriepanel(k_, rueckfragen_, this);
    symmetrie_->hide();
    leiste->addWidget(symmetrisch_);
    leiste->addWidget(symmetrie_);
    symmetrisch_->setVisible(modus_ == kModusZeitgleichung);
    connect(symmetrisch_, &QCheckBox::toggled, this, [this](bool an) { SymmetrieZeigen(an); });
    // Panel changes reach the picture only while the check box is ticked, and they are drawn at 11
    // points.
    connect(symmetrie_, &Symmetriepanel::geaendert, this, [this] {
        if (symmetrisch_->isChecked()) {
            anzeige_ = symmetrie_->Anzeigezeilen();
            bild_->Setzen(anzeige_, 11);
        }
    });
    // Cancelling the panel unticks the box. toggled then runs SymmetrieZeigen(false), which
    // restores the yearly table.
    connect(symmetrie_, &Symmetriepanel::abgebrochen, this, [this] { symmetrisch_->setChecked(false); });
    leiste->addSpacing(12);

    // Creates a tagged button wired to a member slot. It captures leiste by reference, so it is
    // used only within this constructor.
    auto knopf = [&](int tag, auto&& wirkung) {
        auto* b = new QPushButton(this);
        TagSetzen(b, tag);
        connect(b, &QPushButton::clicked, this, wirkung);
        leiste->addWidget(b);
        return b;
    };
    drucken_ = knopf(843, &Tabellenfenster::TabelleDrucken);
    speichern_ = knopf(923, &Tabellenfenster::TabelleSpeichern);
    leiste->addStretch();
    // The close button comes after the stretch, so it sits at the bottom of the side bar.
    knopf(915, &Tabellenfenster::FensterZu);

    // The context menu repeats print and save, each with its own text number.
    popup_ = new QMenu(this);
    QAction* drucken = popup_->addAction(QString());
    TagSetzen(drucken, 857);
    connect(drucken, &QAction::triggered, this, &Tabellenfenster::TabelleDrucken);
    QAction* speichern = popup_->addAction(QString());
    TagSetzen(speichern, 924);
    connect(speichern, &QAction::triggered, this, &Tabellenfenster::TabelleSpeichern);

    // Sets all tagged texts and then calls SpracheAnwenden, which fills the month list and builds
    // the first table. Until then bild_ has no lines.
    TexteSetzen(this, k_);
}

Tabellenfenster::~Tabellenfenster() = default;

int Tabellenfenster::Hilfekontext() const {
    return modus_ == kModusAufUntergang ? 28 : 30;
}

Tabellenort Tabellenfenster::Ort() const {
    // Bundles what a table depends on besides the choices, taken from both records. It is passed
    // to the table builders and to the CSV export.
    return Tabellenort{k_.Jahr, k_.Breite, k_.Laenge, k_.Zonenmeridian, werte_.Daemmerungsart, k_.Sprache};
}

Tabellenform Tabellenfenster::Form() const {
    if (modus_ == kModusAufUntergang) {
        // For the CSV export, Monatsauswahl 0 is the single month and 1 or 2 a half year. In the
        // yearly mode only kTabelleDurchgang gets a form of its own.
        return werte_.Monatsauswahl == 0 ? Tabellenform::Monat : Tabellenform::Halbjahr;
    }
    return werte_.Tabellenart == kTabelleDurchgang ? Tabellenform::Durchgang : Tabellenform::Jahr;
}

void Tabellenfenster::Schalter() {
    // Brings the controls in line with Rechenwerte. Checking a radio button from code does not
    // emit idClicked, so this starts no second rebuild.
    rgSonnauf_->IndexSetzen(werte_.Monatsauswahl);
    rgTabelle_->IndexSetzen(werte_.Tabellenart);
    // The list row is month − 1, so month 7 selects row 6. The list is usable only while a single
    // month is chosen.
    chbMt_->setCurrentIndex(werte_.RechenMonat - 1);
    chbMt_->setEnabled(werte_.Monatsauswahl == 0);
}

void Tabellenfenster::TabelleAufbauen() {
    const Tabellenort ort = Ort();
    // Screen font sizes in points: 12 for a single month, 10 for the wider half year, 11 for the
    // yearly tables.
    double punkte = 11;
    if (modus_ == kModusAufUntergang && werte_.Monatsauswahl == 0) {
        tabellenliste_ = Monatstabelle(ort, werte_.RechenMonat);
        // The month table is shown in a display form of its own but printed and saved from
        // tabellenliste_.
        anzeige_ = MonatstabelleAnzeige(tabellenliste_);
        punkte = 12;
    } else if (modus_ == kModusAufUntergang) {
        // Monatsauswahl 2 asks for the second half year.
        tabellenliste_ = Halbjahrestabelle(ort, werte_.Monatsauswahl == 2);
        anzeige_ = tabellenliste_;
        punkte = 10;
    } else {
        tabellenliste_ = Jahrestabelle(ort, werte_.Tabellenart);
        anzeige_ = tabellenliste_;
    }
    Schalter();
    setWindowTitle(Qs(FensterTitel(900, k_.Sprache, modus_, werte_.Tabellenart, k_.Jahr)));
    // While the symmetry panel is shown, only the panel is rebuilt. The picture keeps the panel's
    // lines and the window is not widened.
    if (SymmetrieGezeigt()) {
        symmetrie_->Aufbauen();
        return;
    }
    bild_->Setzen(anzeige_, punkte);
    Erweitern();
}

void Tabellenfenster::Erweitern() {
    // A wider table (the half year after the month) widens the window within the work area, so that
    // its font stays as large as the room allows.
    auto* unter = qobject_cast<QMdiSubWindow*>(parentWidget());
    QMdiArea* flaeche = unter ? unter->mdiArea() : nullptr;
    if (!flaeche || unter->isMaximized()) {
        return;
    }
    // Activating the layout first lets sizeHint reflect the lines just set.
    layout()->activate();
    // The subwindow's own frame and title bar, added back onto the wanted content size.
    const QSize rahmen = unter->size() - size();
    const QRect platz = flaeche->viewport()->rect();
    // The wanted size is capped by the work area's viewport but never drops below the current
    // size, so a narrower table does not shrink the window.
    const QSize ziel = (sizeHint() + rahmen).boundedTo(platz.size()).expandedTo(unter->size());
    if (ziel == unter->size()) {
        return;
    }
    unter->resize(ziel);
    // Kept on the work area: moved left and up as far as the new size needs.
    const QPoint ecke(std::min(unter->x(), platz.right() + 1 - ziel.width()),
                      std::min(unter->y(), platz.bottom() + 1 - ziel.height()));
    // A window already larger than the viewport would get a negative corner; the corner is held at
    // 0.
    unter->move(std::max(ecke.x(), 0), std::max(ecke.y(), 0));
}

bool Tabellenfenster::SymmetrieGezeigt() const {
    return symmetrisch_ != nullptr && symmetrisch_->isChecked();
}

void Tabellenfenster::SymmetrieZeigen(bool an) {
    // Only the yearly tables have the symmetry view; in rise-set mode the call does nothing.
    if (modus_ != kModusZeitgleichung) {
        return;
    }
    {
        // Blocked so that ticking the box here does not emit toggled and run this method a second
        // time. This matters when the call does not come from the box itself.
        const QSignalBlocker sperre(symmetrisch_);
        symmetrisch_->setChecked(an);
    }
    symmetrie_->setVisible(an);
    // Table kind, print and save are locked while the panel is shown, since they act on the yearly
    // table.
    rgTabelle_->setEnabled(!an);
    drucken_->setEnabled(!an);
    speichern_->setEnabled(!an);
    if (an) {
        symmetrie_->Aufbauen();
    } else {
        // Leaving the panel rebuilds the yearly table and puts it back into the picture.
        TabelleAufbauen();
    }
}

void Tabellenfenster::MonatWaehlen(int monat) {
    // Clamped so that Schalter's row (month − 1) stays within the twelve rows.
    werte_.RechenMonat = std::clamp(monat, 1, 12);
    TabelleAufbauen();
}

void Tabellenfenster::MonatsauswahlSetzen(int auswahl) {
    // Clamped to the single month and the two half years.
    werte_.Monatsauswahl = std::clamp(auswahl, 0, 2);
    TabelleAufbauen();
}

void Tabellenfenster::TabellenartSetzen(int art) {
    // Clamped to the four table kinds.
    werte_.Tabellenart = std::clamp(art, 0, 3);
    TabelleAufbauen();
}

void Tabellenfenster::SpracheAnwenden(const Konfig& k) {
    // Signals stay blocked while the list is cleared and refilled. Clearing also drops the current
    // row, which Schalter sets again inside TabelleAufbauen.
    const QSignalBlocker sperre(chbMt_);
    chbMt_->clear();
    for (int m = 0; m < 12; ++m) {
        // Month names are table texts 70 to 81.
        chbMt_->addItem(Qs(Tabellentext(70 + m, k.Sprache)));
    }
    // The tables carry their texts in them: they are built anew in the new language.
    TabelleAufbauen();
}

void Tabellenfenster::TabelleDrucken() {
    // The print button is disabled in the symmetry view, but the context menu still reaches this
    // slot, so the check is needed here.
    if (SymmetrieGezeigt()) {
        return;
    }
    if (Druckdialog(this, QPageLayout::Landscape)) {
        TabelleDruckenAuf(Programmdrucker());
    }
}

bool Tabellenfenster::TabelleDruckenAuf(QPrinter& drucker) {
    // Rebuilt first, so the printout follows the current choices and language.
    TabelleAufbauen();
    drucker.setPageOrientation(QPageLayout::Landscape);
    QPainter maler;
    if (!DruckBeginnen(maler, drucker, rueckfragen_, k_.Sprache)) {
        // Portrait is restored on this early return, as on the normal one.
        drucker.setPageOrientation(QPageLayout::Portrait);
        return false;
    }
    bool gut = true;
    {
        // Sizes in tenths of a millimetre: text 4 mm, titles 4.4 mm, smaller when the page asks for it.
        const double einheit = drucker.resolution() / 254.0;
        const QRectF seite = drucker.pageLayout().paintRectPixels(drucker.resolution());
        // The printout fits tabellenliste_, not the display lines, into the page's paint
        // rectangle, starting from 4 mm body text and 4.4 mm titles.
        const Satz s = Einpassen(tabellenliste_, 40 * einheit, 44 * einheit, einheit, seite.size(), &drucker);
        const std::size_t titel = Titelzeilen(tabellenliste_);
        maler.setPen(Qt::black);
        double y = 0;
        for (std::size_t i = 0; i < tabellenliste_.size() && gut; ++i) {
            const QFont& f = i < titel ? s.titel : (i + 1 == tabellenliste_.size() ? s.letzte : s.normal);
            const double h = i < titel ? s.titelhoehe : s.zeilenhoehe;
            // A new page starts when the next line would cross the bottom of the page. The y > 0
            // test keeps a line taller than a page from first opening an empty page. The loop
            // stops as soon as newPage fails.
            if (y + h > seite.height() && y > 0) {
                gut = drucker.newPage();
                y = 0;
            }
            maler.setFont(f);
            maler.drawText(QPointF(0, y + QFontMetricsF(f, &drucker).ascent()), Qs(tabellenliste_[i]));
            y += h;
        }
        // end() is called even after a failed page, and its result joins the outcome.
        gut = maler.end() && gut;
    }
    drucker.setPageOrientation(QPageLayout::Portrait);
    if (!gut) {
        // The failure message comes only for drawing errors; a failed DruckBeginnen returns above
        // without this message.
        rueckfragen_.Hinweis(umbrix::Titel::Fehler, std::string(Meldung(42, k_.Sprache)), Symbol::Fehler);
    }
    return gut;
}

void Tabellenfenster::TabelleSpeichern() {
    if (SymmetrieGezeigt()) {
        return;
    }
    // Text 83 holds description|pattern pairs. The text filter comes first and is the default
    // choice.
    const QStringList filter = Dateifilter(Tabellentext(83, k_.Sprache));
    QString gewaehlt = filter.value(0);
    QString pfad =
        QFileDialog::getSaveFileName(this, Qs(Dateititel(3, k_.Sprache)), Qs(Tabellentext(84, k_.Sprache)),
                                     filter.join(QStringLiteral(";;")), &gewaehlt);
    if (pfad.isEmpty()) {
        return;
    }
    // The CSV filter is the second one. A name without a suffix gets '.csv' or '.txt' from it, so
    // 'Tabelle' under the CSV filter becomes 'Tabelle.csv'.
    const bool csvFilter = filter.size() > 1 && gewaehlt == filter[1];
    if (QFileInfo(pfad).suffix().isEmpty()) {
        pfad += csvFilter ? QStringLiteral(".csv") : QStringLiteral(".txt");
    }
    // The format follows the final suffix, case-insensitively, so 'tab.CSV' typed under the text
    // filter is still written as CSV.
    TabelleSpeichernUnter(pfad,
                          QFileInfo(pfad).suffix().compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0);
}

bool Tabellenfenster::TabelleSpeichernUnter(const QString& pfad, bool csv) {
    std::string bytes;
    if (csv) {
        // A Yes answer picks ';' as separator; any other answer picks ','.
        const Antwort a = rueckfragen_.Frage(umbrix::Titel::Frage, std::string(Tabellentext(64, k_.Sprache)),
                                             Symbol::Frage, Knoepfe::JaNein);
        bytes = TabelleAlsCsv(tabellenliste_, Form(), a == Antwort::Ja ? ';' : ',', Ort());
    } else {
        bytes = TabelleAlsText(tabellenliste_);
    }
    std::string grund;
    // On failure the message shows text 65 followed by the path, and false is returned.
    if (!DateiErsetzen(Ss(pfad), bytes, &grund)) {
        rueckfragen_.Hinweis(umbrix::Titel::Fehler, std::string(Tabellentext(65, k_.Sprache)) + Ss(pfad),
                             Symbol::Fehler);
        return false;
    }
    return true;
}

void Tabellenfenster::FensterZu() {
    // Inside an MDI area the subwindow is closed; otherwise the widget closes itself.
    if (auto* unter = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        unter->close();
    } else {
        close();
    }
}

void Tabellenfenster::contextMenuEvent(QContextMenuEvent* e) {
    // exec blocks until the menu closes, and the chosen action runs its slot from inside it.
    popup_->exec(e->globalPos());
}

} // namespace umbrix
