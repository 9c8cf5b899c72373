#include "ui/zeichenpanels.h"

#include "lang/meldungen.h"
#include "ui/qtext.h"
#include "ui/zeilendruck.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace umbrix {

namespace {

void Rahmen(QFrame* f) {
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Raised);
    f->setAutoFillBackground(true);
    f->hide();
}

QFont Festbreite() {
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    return f;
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
    knoepfe->addStretch();
    knoepfe->addWidget(schliessen_);
    spalte->addLayout(knoepfe);
    connect(schliessen_, &QPushButton::clicked, this, &Polstabpanel::geschlossen);
    connect(drucken_, &QPushButton::clicked, this, [this] {
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setPageOrientation(QPageLayout::Portrait);
        QPrintDialog dialog(&drucker, this);
        if (dialog.exec() == QDialog::Accepted) {
            Ausgeben(drucker);
        }
    });
}

void Polstabpanel::Fuellen() {
    titel_->setText(Rtext(883, k_.Sprache));
    Zeigen({});
}

void Polstabpanel::Zeigen(const std::vector<std::string>& zeilen) {
    QString text;
    for (const std::string& z : zeilen) {
        text += Qs(z) + QLatin1Char('\n');
    }
    memo_->setPlainText(text);
    adjustSize();
    show();
    raise();
}

QStringList Polstabpanel::Zeilen() const {
    return memo_->toPlainText().split(QLatin1Char('\n'));
}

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
    : QFrame(eltern), k_(k), rueckfragen_(rueckfragen), laenge_(new QCheckBox(this)),
      gitter_(new QTableWidget(this)), sonne_(new QLabel(this)), drucken_(new QPushButton(this)),
      schliessen_(new QPushButton(this)) {
    Rahmen(this);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(laenge_);
    gitter_->setColumnCount(3);
    gitter_->verticalHeader()->hide();
    gitter_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gitter_->setFont(Festbreite());
    gitter_->setMinimumSize(360, 380);
    spalte->addWidget(gitter_);
    spalte->addWidget(sonne_);
    auto* knoepfe = new QHBoxLayout;
    TagSetzen(schliessen_, 882);
    knoepfe->addWidget(drucken_);
    knoepfe->addStretch();
    knoepfe->addWidget(schliessen_);
    spalte->addLayout(knoepfe);
    connect(schliessen_, &QPushButton::clicked, this, &QWidget::hide);
}

bool Winkelpanel::Berechnen(Stundenwinkeltabelle&) {
    return false;
}

void Winkelpanel::Fuellen() {
    adjustSize();
}

} // namespace umbrix
