/*
 * Implements a panel that computes the symmetric equation-of-time table for the record's year and
 * the chosen number of values, and keeps the result in tabelle_. Each recomputation emits
 * geaendert, so the window can redraw from Zeilen or Anzeigezeilen. JahrUebernehmen checks the
 * year field and writes it into k_.Jahr together with the year tables; the print and save buttons
 * run it first and stop when the entry is refused. Printing splits the lines into pages and
 * repeats the header line on each page. Saving writes plain text or CSV.
 */
#include "ui/symmetriepanel.h"

#include "astro/zeitbasis.h"
#include "config/eingabepruefung.h"
#include "config/textdatei.h"
#include "lang/meldungen.h"
#include "lang/texttabellen.h"
#include "render/qt_flaeche.h"
#include "ui/druckerstelle.h"
#include "ui/qtext.h"
#include "ui/texte_setzen.h"
#include "ui/zahlenfeld.h"

#include <algorithm>
#include <iterator>

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>

namespace umbrix {

namespace {

constexpr int kZeilenProSeite = 63;

// "Textfile(*.txt)|*.txt|Excel-Format (*.csv)|*.csv|alle Formate  (*.*)|*.*" as Qt filters.
QStringList Filter(int sprache) {
    // The table text alternates descriptions and patterns separated by '|'. Only the descriptions
    // are kept, because Qt reads the pattern inside their parentheses; an unpaired last part is
    // dropped.
    const QStringList teile = Qs(Titeltabelle(48, sprache)).split(QLatin1Char('|'));
    QStringList filter;
    for (int i = 0; i + 1 < teile.size(); i += 2) {
        filter << teile[i];
    }
    return filter;
}

} // namespace

Symmetriepanel::Symmetriepanel(Konfig& k, Rueckfragen& rueckfragen, QWidget* eltern)
    : QWidget(eltern), k_(k), rueckfragen_(rueckfragen) {
    setObjectName(QStringLiteral("Psymm"));
    auto* gitter = new QGridLayout(this);
    gitter->setContentsMargins(0, 0, 0, 0);
    jahrName_ = new QLabel(this);
    TagSetzen(jahrName_, 941);
    jahr_ = new Zahlenfeld(Zahlenfeld::Art::Ganzzahl, this);
    jahr_->setObjectName(QStringLiteral("EdJahr"));
    // The field is about seven digit widths wide.
    jahr_->setMaximumWidth(jahr_->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 7);
    jahrName_->setBuddy(jahr_);
    auto* zeilenName = new QLabel(this);
    TagSetzen(zeilenName, 944);
    zeilen_ = new QComboBox(this);
    zeilen_->setObjectName(QStringLiteral("CbZeilen"));
    for (int n : kSymmetrieZeilen) {
        zeilen_->addItem(QString::number(n));
    }
    zeilenName->setBuddy(zeilen_);
    gitter->addWidget(jahrName_, 0, 0);
    gitter->addWidget(jahr_, 0, 1);
    gitter->addWidget(zeilenName, 1, 0);
    gitter->addWidget(zeilen_, 1, 1);
    int zeile = 2;
    // Each button spans both columns in the next free row; zeile is captured by reference, so
    // every call moves one row further down.
    auto knopf = [&](int tag, auto&& wirkung) {
        auto* b = new QPushButton(this);
        TagSetzen(b, tag);
        connect(b, &QPushButton::clicked, this, wirkung);
        gitter->addWidget(b, zeile++, 0, 1, 2);
    };
    // Printing and saving run only after the year passes the check, so they never use a refused
    // year.
    knopf(942, [this] {
        if (JahrUebernehmen()) {
            DruckenAuf(Programmdrucker());
        }
    });
    knopf(943, [this] {
        if (JahrUebernehmen()) {
            Speichern();
        }
    });
    knopf(313, [this] { emit abgebrochen(); });

    jahr_->WeiterAn(zeilen_);
    // Leaving the field also checks it, so a changed year recomputes the table without pressing a
    // button.
    connect(jahr_, &Zahlenfeld::verlassen, this, [this] { JahrUebernehmen(); });
    // activated fires only on a pick by the user, so ZeilenzahlSetzen, which recomputes by itself,
    // does not set off a second computation.
    connect(zeilen_, &QComboBox::activated, this, [this] {
        tabelle_ = SymmetrieBerechnen(k_.Jahr, Zeilenzahl());
        emit geaendert();
    });
}

void Symmetriepanel::Aufbauen() {
    jahr_->setText(QString::number(k_.Jahr));
    tabelle_ = SymmetrieBerechnen(k_.Jahr, Zeilenzahl());
    emit geaendert();
}

std::vector<std::string> Symmetriepanel::Anzeigezeilen() const {
    const std::vector<std::string> druck = Zeilen();
    if (druck.size() < 2) {
        return druck;
    }
    const std::size_t zeilen = druck.size() - 1;
    // Row 0 is the header, repeated over both columns. The left column takes the first half,
    // rounded up. With 5 rows, links is 3, giving the pairs (1,4), (2,5) and (3, empty).
    const std::size_t links = (zeilen + 1) / 2;
    std::size_t breite = 0;
    for (const std::string& z : druck) {
        breite = std::max(breite, z.size());
    }
    const auto spalte = [&](const std::string& a, const std::string& b) {
        // Each left cell is padded to the widest line plus six spaces.
        return a + std::string(breite + 6 - a.size(), ' ') + b;
    };
    std::vector<std::string> anzeige{spalte(druck[0], druck[0]), ""};
    for (std::size_t i = 0; i < links; ++i) {
        anzeige.push_back(spalte(druck[1 + i], 1 + links + i < druck.size() ? druck[1 + links + i] : ""));
    }
    anzeige.emplace_back(); // the window sets its last line in italics, meant for a signature
    return anzeige;
}

int Symmetriepanel::Zeilenzahl() const {
    // The clamp keeps an index of -1 from an empty combo inside the array.
    return kSymmetrieZeilen[std::clamp(zeilen_->currentIndex(), 0,
                                       static_cast<int>(std::size(kSymmetrieZeilen)) - 1)];
}

void Symmetriepanel::ZeilenzahlSetzen(int n) {
    // Counts that are not in kSymmetrieZeilen are ignored; the selection, the table and the signal
    // stay unchanged.
    const auto* p = std::find(std::begin(kSymmetrieZeilen), std::end(kSymmetrieZeilen), n);
    if (p != std::end(kSymmetrieZeilen)) {
        zeilen_->setCurrentIndex(static_cast<int>(p - std::begin(kSymmetrieZeilen)));
        tabelle_ = SymmetrieBerechnen(k_.Jahr, n);
        emit geaendert();
    }
}

// The year field into `Jahr` (with its year tables); false when the entry was refused.
bool Symmetriepanel::JahrUebernehmen() {
    const int alt = k_.Jahr;
    // Here a true result from Pruefen means the entry was refused. GanzzahlPruefen limits the year
    // to 1300 to 2500 and writes it into k_.Jahr.
    if (jahr_->Pruefen([&](Eingabefeld& e) {
            return GanzzahlPruefen(e, 1300, 2500, OhneZeichen(Ss(jahrName_->text())), k_.Jahr, k_.Sprache,
                                   rueckfragen_);
        })) {
        return false;
    }
    if (k_.Jahr != alt) {
        JahrestabellenSetzen(k_, k_.Jahr);
    }
    // The table is also computed while it is still empty, even if the year is unchanged.
    if (k_.Jahr != alt || tabelle_.empty()) {
        tabelle_ = SymmetrieBerechnen(k_.Jahr, Zeilenzahl());
        emit geaendert();
    }
    return true;
}

bool Symmetriepanel::DruckenAuf(QPrinter& drucker) {
    drucker.setPageOrientation(QPageLayout::Portrait);
    QPainter maler;
    if (!DruckBeginnen(maler, drucker, rueckfragen_, k_.Sprache)) {
        return false;
    }
    const std::vector<std::string> zeilen = Zeilen();
    // Tenths of a millimetre: text 3.9 mm high, smaller when 65 lines do not fit the page.
    const double einheit = drucker.resolution() / 254.0;
    const QRectF seite = drucker.pageLayout().paintRectPixels(drucker.resolution());
    double hoehe = 39 * einheit;
    // Leaves an 8 mm top margin and room for 63 rows plus the header and a gap at 1.1 line
    // spacing. At 600 dpi, 39 units is about 92 px; on a 6600 px page, (6600 - 189) / 71.5 gives
    // about 89.7 px, so the text shrinks to 89 px.
    hoehe = std::min(hoehe, (seite.height() - 80 * einheit) / (1.1 * (kZeilenProSeite + 2)));
    QFont schrift(QtFlaeche::Schriftfamilie("MS Serif"));
    // The monospace hint keeps the columns aligned when the named family is not available.
    schrift.setStyleHint(QFont::Monospace);
    schrift.setFixedPitch(true);
    schrift.setBold(true);
    schrift.setPixelSize(std::max(1, static_cast<int>(hoehe)));
    maler.setFont(schrift);
    maler.setPen(Qt::black);
    const double zeilenhoehe = 1.1 * QFontMetricsF(schrift, &drucker).height();
    const double x = 120 * einheit;
    const double oben = 80 * einheit + QFontMetricsF(schrift, &drucker).ascent();
    bool gut = true;
    for (std::size_t r = 1; r < zeilen.size() && gut; ++r) {
        // Row r goes to slot z on its page: r = 64 gives z = 0 and starts the second page. Rows
        // begin two line heights below the header.
        const std::size_t z = (r - 1) % kZeilenProSeite;
        if (z == 0) {
            if (r > 1) {
                gut = drucker.newPage();
            }
            maler.drawText(QPointF(x, oben), Qs(zeilen[0]));
        }
        maler.drawText(QPointF(x, oben + zeilenhoehe * static_cast<double>(z + 2)), Qs(zeilen[r]));
    }
    // end() runs even after a failed page, so the painter is always closed.
    gut = maler.end() && gut;
    if (!gut) {
        rueckfragen_.Hinweis(umbrix::Titel::Fehler, std::string(Meldung(42, k_.Sprache)), Symbol::Fehler);
    }
    return gut;
}

void Symmetriepanel::Speichern() {
    const QStringList filter = Filter(k_.Sprache);
    QString gewaehlt = filter.value(0);
    QString pfad =
        QFileDialog::getSaveFileName(this, Qs(Dateititel(3, k_.Sprache)), QStringLiteral("EoT-Paare"),
                                     filter.join(QStringLiteral(";;")), &gewaehlt);
    // A cancelled dialog also produces an information message.
    if (pfad.isEmpty()) {
        rueckfragen_.Hinweis(umbrix::Titel::Information, std::string(Meldung(1, k_.Sprache)),
                             Symbol::Information);
        return;
    }
    // The .csv extension is added when the second filter was chosen and nothing was typed; in
    // every other case .txt is added.
    const bool csvFilter = filter.size() > 1 && gewaehlt == filter[1];
    if (QFileInfo(pfad).suffix().isEmpty()) {
        pfad += csvFilter ? QStringLiteral(".csv") : QStringLiteral(".txt");
    }
    // The actual extension decides the format, ignoring case: "x.CSV" is written as CSV even if
    // the text filter was chosen.
    SpeichernUnter(pfad, QFileInfo(pfad).suffix().compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0);
}

bool Symmetriepanel::SpeichernUnter(const QString& pfad, bool csv) {
    // Computes the table when it is still empty, so saving works even before any computation.
    if (tabelle_.empty()) {
        tabelle_ = SymmetrieBerechnen(k_.Jahr, Zeilenzahl());
    }
    std::string grund;
    if (!DateiErsetzen(Ss(pfad), SymmetrieAlsText(tabelle_, k_.Jahr, csv ? ';' : '/', k_.Sprache), &grund)) {
        rueckfragen_.Hinweis(umbrix::Titel::Fehler, "Save error: File  " + Ss(pfad), Symbol::Fehler);
        return false;
    }
    rueckfragen_.Hinweis(umbrix::Titel::Information, Ss(pfad) + std::string(Meldung(58, k_.Sprache)),
                         Symbol::Information);
    return true;
}

} // namespace umbrix
