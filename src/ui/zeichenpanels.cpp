/*
 * Two framed panels that stay hidden until they are filled. Polstabpanel shows lines of text in a
 * read-only monospaced box: the pole-style data, or the cone data for `Uhrart::Hollander`. It
 * prints those lines between two rules. Winkelpanel computes the hour-line angle list into
 * `liste_`, spreads it over a grid of repeated column groups and prints it through `DruckListe`.
 * Each panel's print button goes through the printer dialog, and its preview button sends the same
 * output to the preview window. Winkelpanel's checkbox writes `WahreOrtszeit` into the shared
 * `Konfig`, refills the panel and emits `geaendert` so the owner can redraw.
 */
#include "ui/zeichenpanels.h"

#include "config/uhrart.h"
#include "dials/hollander/kegelmantel.h"
#include "lang/meldungen.h"
#include "lang/texttabellen.h"
#include "render/qt_flaeche.h"
#include "ui/druckerstelle.h"
#include "ui/qtext.h"
#include "ui/zeilendruck.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace umbrix {

namespace {

// Panels start hidden and appear only through `show()`. Auto-filled backgrounds paint their own
// face instead of letting the parent show through.
void Rahmen(QFrame* f) {
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Raised);
    f->setAutoFillBackground(true);
    f->hide();
}

// Fixed pitch keeps the text columns and table cells aligned. The style hint lets Qt substitute
// another monospace face when DejaVu Sans Mono is absent.
QFont Festbreite() {
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    return f;
}

// "Druckvorschau" beside a panel's print button: the same printout in the preview window.
QPushButton* VorschauKnopf(QFrame* panel, QPageLayout::Orientation ausrichtung,
                           std::function<void(QPrinter&)> ausgabe) {
    // The preview title is the button text without its accelerator and ellipsis, e.g.
    // "Druck&vorschau..." becomes "Druckvorschau". `ausgabe` is captured by value so it outlives
    // this call.
    auto* knopf = new QPushButton(panel);
    TagSetzen(knopf, 992);
    QObject::connect(knopf, &QPushButton::clicked, panel, [panel, knopf, ausrichtung, ausgabe] {
        Druckvorschau(panel, ausrichtung,
                      knopf->text().remove(QLatin1Char('&')).remove(QStringLiteral("...")).trimmed(),
                      ausgabe);
    });
    return knopf;
}

} // namespace

Polstabpanel::Polstabpanel(Konfig& k, Rueckfragen& rueckfragen, QWidget* eltern)
    : QFrame(eltern), k_(k), rueckfragen_(rueckfragen), titel_(new QLabel(this)),
      memo_(new QPlainTextEdit(this)), drucken_(new QPushButton(this)), schliessen_(new QPushButton(this)) {
    Rahmen(this);
    auto* spalte = new QVBoxLayout(this);
    titel_->setStyleSheet(QStringLiteral("font-weight: bold"));
    spalte->addWidget(titel_);
    memo_->setReadOnly(true);
    memo_->setFont(Festbreite());
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo_->setMinimumSize(640, 360);
    spalte->addWidget(memo_);
    auto* knoepfe = new QHBoxLayout;
    TagSetzen(drucken_, 881);
    TagSetzen(schliessen_, 882);
    knoepfe->addWidget(drucken_);
    // Preview and print share `Ausgeben`, so both show the same page.
    knoepfe->addWidget(VorschauKnopf(this, QPageLayout::Portrait, [this](QPrinter& p) { Ausgeben(p); }));
    knoepfe->addStretch();
    knoepfe->addWidget(schliessen_);
    spalte->addLayout(knoepfe);
    // Closing only emits `geschlossen`; hiding the panel is left to the receiver, unlike
    // Winkelpanel, which hides itself.
    connect(schliessen_, &QPushButton::clicked, this, &Polstabpanel::geschlossen);
    connect(drucken_, &QPushButton::clicked, this, [this] {
        // Output goes to the program printer only when the dialog was accepted.
        if (Druckdialog(this, QPageLayout::Portrait)) {
            Ausgeben(Programmdrucker());
        }
    });
}

void Polstabpanel::Fuellen() {
    if (UhrartVon(k_) == Uhrart::Hollander) {
        // The mean-time dial shows its cone data instead.
        titel_->setText(Qs(std::string(Titeltabelle(23, k_.Sprache))));
        Zeigen(KegelInformation(k_));
        return;
    }
    titel_->setText(Qs(PolstabInformationTitel(k_.Sprache)));
    Zeigen(PolstabInformation(k_));
}

// Every line gets a trailing newline, so `Zeilen()` later yields one extra empty string at the
// end.
void Polstabpanel::Zeigen(const std::vector<std::string>& zeilen) {
    QString text;
    for (const std::string& z : zeilen) {
        text += Qs(z) + QLatin1Char('\n');
    }
    memo_->setPlainText(text);
    // The panel is sized to its new text before it is shown and raised above its siblings.
    adjustSize();
    show();
    raise();
}

QStringList Polstabpanel::Zeilen() const {
    return memo_->toPlainText().split(QLatin1Char('\n'));
}

// Prints what the memo currently holds, not freshly computed data. The memo lines are framed by a
// rule of 2 spaces and 78 underscores above and below, with a single-space line after the top
// rule. On failure it shows message 42 and returns false.
bool Polstabpanel::Ausgeben(QPrinter& drucker) {
    const std::string regel = "  " + std::string(78, '_');
    std::vector<std::string> zeilen{regel, " "};
    for (const QString& z : Zeilen()) {
        zeilen.push_back(Ss(z));
    }
    zeilen.push_back(regel);
    drucker.setPageOrientation(QPageLayout::Portrait);
    if (!ZeilenDrucken(drucker, zeilen, "Courier", 11)) {
        rueckfragen_.Hinweis(Titel::Fehler, std::string(Meldung(42, k_.Sprache)), Symbol::Fehler);
        return false;
    }
    return true;
}

Winkelpanel::Winkelpanel(Konfig& k, Rueckfragen& rueckfragen, QWidget* eltern)
    : QFrame(eltern), k_(k), rueckfragen_(rueckfragen), titel_(new QLabel(this)),
      laenge_(new QCheckBox(this)), gitter_(new QTableWidget(this)), sonne_(new QLabel(this)),
      drucken_(new QPushButton(this)), schliessen_(new QPushButton(this)) {
    Rahmen(this);
    auto* spalte = new QVBoxLayout(this);
    titel_->setStyleSheet(QStringLiteral("font-weight: bold"));
    spalte->addWidget(titel_);
    TagSetzen(laenge_, 836);
    spalte->addWidget(laenge_);
    // Column count is groups × columns per group, and the header labels repeat once per group.
    gitter_->setColumnCount(kWinkelgruppen * static_cast<int>(kWinkelspalten.size()));
    QStringList koepfe;
    for (int g = 0; g < kWinkelgruppen; ++g) {
        for (std::string_view s : kWinkelspalten) {
            koepfe << Qs(s);
        }
    }
    gitter_->setHorizontalHeaderLabels(koepfe);
    gitter_->verticalHeader()->hide();
    gitter_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gitter_->setFont(Festbreite());
    gitter_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Row height is the font height plus 6 px; `Fuellen` reuses this value to size the grid.
    gitter_->verticalHeader()->setDefaultSectionSize(QFontMetrics(gitter_->font()).height() + 6);
    spalte->addWidget(gitter_);
    sonne_->setWordWrap(true);
    spalte->addWidget(sonne_);
    auto* knoepfe = new QHBoxLayout;
    TagSetzen(drucken_, 837);
    TagSetzen(schliessen_, 882);
    knoepfe->addWidget(drucken_);
    knoepfe->addWidget(VorschauKnopf(this, QPageLayout::Portrait, [this](QPrinter& p) { Drucken(p); }));
    knoepfe->addStretch();
    knoepfe->addWidget(schliessen_);
    spalte->addLayout(knoepfe);
    connect(schliessen_, &QPushButton::clicked, this, &QWidget::hide);
    connect(laenge_, &QCheckBox::toggled, this, [this](bool an) {
        // The drawn lines follow the table: with the correction they show apparent time at the zone
        // meridian.
        k_.WahreOrtszeit = !an;
        Fuellen();
        emit geaendert();
    });
    connect(drucken_, &QPushButton::clicked, this, [this] {
        if (Druckdialog(this, QPageLayout::Portrait)) {
            Drucken(Programmdrucker());
        }
    });
}

// The result stays in `liste_`, which both `Fuellen` and `Drucken` read. Returns false when there
// are no lines.
bool Winkelpanel::Berechnen(Stundenwinkeltabelle& tabelle) {
    liste_ = WinkelDerStundenlinien(k_, laenge_->isChecked());
    tabelle = liste_.winkel;
    return !liste_.linien.empty();
}

void Winkelpanel::Fuellen() {
    // The returned table is discarded; only `liste_` is needed here.
    Stundenwinkeltabelle unbenutzt;
    Berechnen(unbenutzt);
    titel_->setText(Qs(liste_.titel));
    const int zeilen = Gitterzeilen(liste_);
    gitter_->setRowCount(zeilen);
    // `clearContents` drops the old items but keeps the header labels.
    gitter_->clearContents();
    for (std::size_t i = 0; i < liste_.linien.size(); ++i) {
        const Stundenwinkelzeile& z = liste_.linien[i];
        // Entries fill across the groups first, then down the rows. With 3 groups, entry i=4 lands
        // in row 1, group 1.
        const int zeile = static_cast<int>(i) / kWinkelgruppen;
        const int gruppe = static_cast<int>(i) % kWinkelgruppen;
        const int spalte = gruppe * static_cast<int>(kWinkelspalten.size());
        gitter_->setItem(zeile, spalte, new QTableWidgetItem(Qs(z.zeitText)));
        gitter_->setItem(zeile, spalte + 1, new QTableWidgetItem(Qs(z.winkelText)));
        gitter_->setItem(zeile, spalte + 2, new QTableWidgetItem(Qs(z.tanText)));
    }
    sonne_->setText(Qs(liste_.sonnentext));
    // The whole table without scrolling where the window allows it.
    gitter_->resizeColumnsToContents();
    // Needed width is the sum of the column widths plus both frames. Needed height is the frames,
    // the header, all rows and 2 px of slack.
    int breite = 2 * gitter_->frameWidth();
    for (int i = 0; i < gitter_->columnCount(); ++i) {
        breite += gitter_->columnWidth(i);
    }
    const int hoehe = 2 * gitter_->frameWidth() + gitter_->horizontalHeader()->height() +
                      zeilen * gitter_->verticalHeader()->defaultSectionSize() + 2;
    // Available room is the parent's size less a 40×200 margin, or 1200×800 without a parent. The
    // height floor of 200 holds even in a small parent.
    const QSize platz = parentWidget() ? parentWidget()->size() - QSize(40, 200) : QSize(1200, 800);
    gitter_->setMinimumSize(std::min(breite, platz.width()), std::min(hoehe, std::max(200, platz.height())));
    adjustSize();
}

bool Winkelpanel::Drucken(QPrinter& drucker) {
    Stundenwinkeltabelle unbenutzt;
    // The list is recomputed so the printout follows the current settings even if the panel was
    // never filled.
    Berechnen(unbenutzt);
    QPainter maler;
    if (!DruckBeginnen(maler, drucker, rueckfragen_, k_.Sprache)) {
        return false;
    }
    bool gut = true;
    {
        const QSizeF seite =
            DruckseiteEinrichten(maler, drucker.pageLayout().paintRect(QPageLayout::Millimeter));
        QtFlaeche flaeche(maler, seite.width(), seite.height(), true);
        const auto datenblock = PolstabInformation(k_, GnomonMillimeter(k_.Gnomonhoehe, k_.Zoom));
        // Once one `newPage` fails, `gut` stays false and short-circuiting skips the later
        // `newPage` calls.
        DruckListe(k_, liste_, datenblock, flaeche, [&] { gut = gut && drucker.newPage(); });
        // `maler.end()` comes first so it runs even after a failure.
        gut = maler.end() && gut;
    }
    // This runs after the block closes, so `flaeche` has already been destroyed.
    AvxZustandBereinigen();
    if (!gut) {
        rueckfragen_.Hinweis(Titel::Fehler, std::string(Meldung(42, k_.Sprache)), Symbol::Fehler);
    }
    return gut;
}

} // namespace umbrix
