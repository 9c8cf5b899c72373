/*
 * Runs the declinometer dialog. The date, time and angle fields feed Hinzufuegen, which evaluates
 * the candidate list through WandabweichungMessen before accepting it. Auswerten then runs the
 * same evaluation over the kept observations to refill the table and the result line.
 * beobachtungen_ and ergebnisWerte_ are the shared state: every change to the list is followed by
 * Auswerten, so ergebnisWerte_ matches the list whose mean Uebernehmen hands to
 * SetzeWandabweichung. The template button writes an angle board as SVG or PDF, and the close
 * button rejects the dialog without touching Konfig.
 */
#include "ui/wanddialog.h"

#include "config/textdatei.h"
#include "lang/meldungen.h"
#include "lang/ressourcen.h"
#include "plot/winkelschablone.h"
#include "render/svg_pdf.h"
#include "ui/qtext.h"
#include "ui/texte_setzen.h"

#include <cmath>

#include <QDate>
#include <QDateEdit>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace umbrix {

namespace {

// Fixed notation with `nachkomma` decimals, for example Zahl(3.14159, 2) gives "3.14".
QString Zahl(double x, int nachkomma) {
    return QString::number(x, 'f', nachkomma);
}

// A resource text in language `sprache`, converted to a QString.
QString Text(int nr, int sprache) {
    return Qs(Ressourcentext(nr, sprache));
}

} // namespace

// The date starts at today and the time at 12:00:00. The table starts with five columns and no
// rows.
Wanddialog::Wanddialog(Konfig& k, Rueckfragen& rueckfragen, QWidget* eltern)
    : QDialog(eltern), k_(k), rueckfragen_(rueckfragen), datum_(new QDateEdit(QDate::currentDate(), this)),
      zeit_(new QTimeEdit(QTime(12, 0), this)), winkel_(new QLineEdit(this)),
      tabelle_(new QTableWidget(0, 5, this)), ergebnis_(new QLabel(this)) {
    setObjectName(QStringLiteral("Wanddialog"));
    const int s = k_.Sprache;
    setWindowTitle(Text(964, s));
    auto* spalte = new QVBoxLayout(this);
    auto* erklaerung = new QLabel(Text(979, s), this);
    erklaerung->setWordWrap(true);
    spalte->addWidget(erklaerung);

    datum_->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    datum_->setCalendarPopup(true);
    // The date edit refuses any date outside these bounds, so every stored observation has a year
    // between 1300 and 2500.
    datum_->setDateRange(QDate(1300, 1, 1), QDate(2500, 12, 31));
    zeit_->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    auto* eingabe = new QGridLayout;
    // Headings and fields pair up by index. setBuddy ties each label's mnemonic to the field below
    // it.
    const int koepfe[3] = {965, 966, 967};
    QWidget* felder[3] = {datum_, zeit_, winkel_};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(Text(koepfe[i], s), this);
        l->setBuddy(felder[i]);
        eingabe->addWidget(l, 0, i);
        eingabe->addWidget(felder[i], 1, i);
    }
    auto* hinzu = new QPushButton(Rtext(970, s), this);
    eingabe->addWidget(hinzu, 1, 3);
    spalte->addLayout(eingabe);

    // The first three headings reuse the input headings, so the columns line up with the order of
    // `zellen` in Auswerten.
    tabelle_->setHorizontalHeaderLabels(
        {Text(965, s), Text(966, s), Text(967, s), Text(968, s), Text(969, s)});
    tabelle_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tabelle_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    spalte->addWidget(tabelle_);
    ergebnis_->setWordWrap(true);
    spalte->addWidget(ergebnis_);

    auto* knoepfe = new QHBoxLayout;
    auto* entfernen = new QPushButton(Rtext(971, s), this);
    auto* uebernehmen = new QPushButton(Rtext(972, s), this);
    auto* schliessen = new QPushButton(Rtext(980, s), this);
    auto* schablone = new QPushButton(Rtext(991, s), this);
    knoepfe->addWidget(entfernen);
    knoepfe->addWidget(schablone);
    knoepfe->addStretch();
    knoepfe->addWidget(uebernehmen);
    knoepfe->addWidget(schliessen);
    spalte->addLayout(knoepfe);

    // Both the button and Enter in the angle field add an observation.
    connect(hinzu, &QPushButton::clicked, this, [this] { Hinzufuegen(); });
    connect(winkel_, &QLineEdit::returnPressed, this, [this] { Hinzufuegen(); });
    // currentRow is -1 when no row is current; Entfernen ignores it.
    connect(entfernen, &QPushButton::clicked, this, [this] { Entfernen(tabelle_->currentRow()); });
    connect(schablone, &QPushButton::clicked, this, [this] {
        // The '&' mnemonic marker of the button text is stripped for the file dialog's caption.
        const QString datei = QFileDialog::getSaveFileName(
            this, Rtext(991, k_.Sprache).remove(QLatin1Char('&')), QStringLiteral("schablone.pdf"),
            QStringLiteral("PDF (*.pdf);;SVG (*.svg)"));
        // An empty name means the file dialog was cancelled.
        if (!datei.isEmpty()) {
            SchabloneSpeichern(datei);
        }
    });
    connect(uebernehmen, &QPushButton::clicked, this, [this] { Uebernehmen(); });
    // Closing rejects the dialog and leaves Wandabweichung as it was.
    connect(schliessen, &QPushButton::clicked, this, &QDialog::reject);
    resize(720, 480);
    // Runs once with the empty list, so the result line shows the configured Wandabweichung from
    // the start.
    Auswerten();
}

bool Wanddialog::Hinzufuegen() {
    QString text = winkel_->text().trimmed();
    // A comma is accepted as the decimal separator: "12,5" becomes "12.5" and reads as 12.5.
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool gut = false;
    const double winkel = text.toDouble(&gut);
    // isfinite also rejects infinite or NaN values that would parse as numbers.
    if (!gut || !std::isfinite(winkel)) {
        rueckfragen_.Hinweis(Titel::Problem, std::string(Meldung(4, k_.Sprache)), Symbol::Warnung);
        winkel_->setFocus();
        return false;
    }
    const QDate d = datum_->date();
    const QTime t = zeit_->time();
    // The time becomes decimal hours: 14:30:36 gives 14 + 30/60 + 36/3600 = 14.51.
    const Wandbeobachtung b{d.year(), d.month(), d.day(), t.hour() + t.minute() / 60.0 + t.second() / 3600.0,
                            winkel};
    // The evaluation runs on a copy, so a refused observation leaves beobachtungen_ and the table
    // as they were.
    std::vector<Wandbeobachtung> neu = beobachtungen_;
    neu.push_back(b);
    const Wandergebnis e = WandabweichungMessen(neu, k_.Breite, k_.Laenge, k_.Zonenmeridian);
    if (e.fehler != Beobachtungsfehler::Keiner) {
        // The message depends on the kind of error: an angle error gets one text, any other error
        // gets another.
        rueckfragen_.Hinweis(Titel::Problem,
                             Ressourcentext(e.fehler == Beobachtungsfehler::Winkel ? 976 : 977, k_.Sprache),
                             Symbol::Warnung);
        return false;
    }
    beobachtungen_ = std::move(neu);
    Auswerten();
    // Only the angle is cleared on success; the date and time stay for the next reading.
    winkel_->clear();
    return true;
}

void Wanddialog::Entfernen(int zeile) {
    // The bounds check also covers the -1 of "no current row".
    if (zeile < 0 || zeile >= static_cast<int>(beobachtungen_.size())) {
        return;
    }
    beobachtungen_.erase(beobachtungen_.begin() + zeile);
    Auswerten();
}

bool Wanddialog::SchabloneSpeichern(const QString& datei) {
    const std::string svg = WinkelschabloneSvg(k_.Sprache);
    // The extension test ignores case. Any other name gets the SVG converted by SvgAlsPdf.
    const std::string inhalt =
        datei.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive) ? svg : SvgAlsPdf(svg);
    std::string grund;
    // An empty result counts as a failure before any file is touched. `grund` may then be empty,
    // and the message is just the file name and ": ".
    if (inhalt.empty() || !DateiErsetzen(Ss(datei).c_str(), inhalt, &grund)) {
        rueckfragen_.Hinweis(Titel::Fehler, Ss(datei) + ": " + grund, Symbol::Fehler);
        return false;
    }
    return true;
}

void Wanddialog::Uebernehmen() {
    // Without observations the dialog stays open and Wandabweichung is unchanged.
    if (beobachtungen_.empty()) {
        return;
    }
    // Uses the mean from the last Auswerten, which always ran after the latest change to the list.
    SetzeWandabweichung(k_, ergebnisWerte_.abweichung);
    accept();
}

void Wanddialog::Auswerten() {
    const int s = k_.Sprache;
    ergebnisWerte_ = WandabweichungMessen(beobachtungen_, k_.Breite, k_.Laenge, k_.Zonenmeridian);
    const Wandergebnis& e = ergebnisWerte_;
    // Setting the row count drops rows left over from a removed observation; every remaining cell
    // is replaced below.
    tabelle_->setRowCount(static_cast<int>(beobachtungen_.size()));
    for (int i = 0; i < static_cast<int>(beobachtungen_.size()); ++i) {
        const Wandbeobachtung& b = beobachtungen_[static_cast<std::size_t>(i)];
        // Decimal hours go back to whole seconds: 14.51 × 3600 = 52236 s, shown as 14:30:36.
        const int sekunden = static_cast<int>(std::lround(b.stunden * 3600));
        const QString zellen[5] = {
            QDate(b.jahr, b.monat, b.tag).toString(QStringLiteral("yyyy-MM-dd")),
            QTime(0, 0).addSecs(sekunden).toString(QStringLiteral("HH:mm:ss")),
            Zahl(b.winkel, 2),
            Zahl(e.einzeln[static_cast<std::size_t>(i)], 2),
            Zahl(e.rest[static_cast<std::size_t>(i)], 2) +
                (e.abweichler[static_cast<std::size_t>(i)] ? QStringLiteral("  ") + Text(975, s) : QString()),
        };
        for (int j = 0; j < 5; ++j) {
            auto* zelle = new QTableWidgetItem(zellen[j]);
            // Date and time are centred; the three number columns are right-aligned.
            zelle->setTextAlignment(j < 2 ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter));
            tabelle_->setItem(i, j, zelle);
        }
    }
    // With no observations the line shows the value currently stored in Konfig instead of a mean.
    if (beobachtungen_.empty()) {
        ergebnis_->setText(Text(973, s) + QStringLiteral(": ") + Zahl(k_.Wandabweichung, 2) +
                           QStringLiteral("°"));
        return;
    }
    // The mean is in bold, followed by the spread and how many observations were used out of all,
    // for example "(3/4 …)".
    ergebnis_->setText(QStringLiteral("<b>") + Text(973, s) + QStringLiteral(": ") + Zahl(e.abweichung, 2) +
                       QStringLiteral("°</b>   ") + Text(974, s) + QStringLiteral(": ") +
                       Zahl(e.streuung, 2) + QStringLiteral("° (") + QString::number(e.genutzt) +
                       QStringLiteral("/") + QString::number(beobachtungen_.size()) + QStringLiteral(" ") +
                       Text(981, s) + QStringLiteral(")"));
}

} // namespace umbrix
