/*
 * Gives every input dialog a close-or-next button and a cancel button, the cancel button shown
 * only in the guided construction, and both end in signals. geprueft_ records that the inputs need
 * no further check, so closeEvent lets a later close through; weiter_ records a hand-over to the
 * next step.
 */
#include "ui/eingabedialog.h"

#include "lang/texttabellen.h"
#include "ui/qtext.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QShortcut>

namespace umbrix {

Eingabedialog::Eingabedialog(bool imAssistenten, QWidget* eltern)
    : QWidget(eltern), schliessen_(new QPushButton(this)), abbruch_(new QPushButton(this)),
      imAssistenten_(imAssistenten) {
    schliessen_->setObjectName(QStringLiteral("Weiter"));
    schliessen_->setDefault(true);
    TagSetzen(abbruch_, 313);
    abbruch_->setVisible(imAssistenten_);
    // A failed check only beeps; the dialog stays open and geprueft_ stays false.
    connect(schliessen_, &QPushButton::clicked, this, [this] {
        if (Schliesspruefung()) {
            geprueft_ = true;
            weiter_ = true;
            emit fertig();
        } else {
            QApplication::beep();
        }
    });
    connect(abbruch_, &QPushButton::clicked, this, [this] {
        // weiter_ stays false, so Weitergegeben tells a cancel from a hand-over.
        geprueft_ = true;
        emit abgebrochen();
    });
    // Esc cancels the guided construction, or closes the dialog on its own as its close button does.
    auto* esc =
        new QShortcut(QKeySequence(Qt::Key_Escape), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, [this] { (imAssistenten_ ? abbruch_ : schliessen_)->click(); });
}

void Eingabedialog::SchliessknopfBeschriften(int sprache) {
    schliessen_->setText(imAssistenten_ ? Qs(Titeltabelle(27, sprache)) : Rtext(312, sprache));
}

void Eingabedialog::closeEvent(QCloseEvent* e) {
    // geprueft_ lets a close after a passed check, a cancel, Verwerfen or Ersetzen through without
    // running the checks again.
    if (geprueft_ || Schliesspruefung()) {
        geprueft_ = true;
        e->accept();
        emit geschlossen();
    } else {
        QApplication::beep();
        e->ignore();
    }
}

} // namespace umbrix
