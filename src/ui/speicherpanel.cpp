/*
 * Implements a save panel that starts hidden. Oeffnen fills it for HP-GL or DXF and shows it;
 * after the weiter, abbrechen or bildSpeichern signal, the window reads the choices back through
 * the getters. The table file and point file names come from the plot file name with its extension
 * swapped. SpracheAnwenden fills the radio entries and the width list, so it has to run before
 * Oeffnen for the chosen width to take effect.
 */
#include "ui/speicherpanel.h"

#include "config/konfig.h"
#include "lang/meldungen.h"
#include "lang/sprache.h"
#include "lang/texttabellen.h"
#include "ui/qtext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace umbrix {

namespace {

// Replaces only the last extension: "uhr.dxf" with "plt" gives "uhr.plt", "a.b.c" gives "a.b.plt",
// and "uhr" gives "uhr.plt".
QString MitEndung(const QString& datei, const QString& endung) {
    const QFileInfo info(datei);
    const QString stamm =
        info.suffix().isEmpty() ? datei : datei.left(datei.size() - info.suffix().size() - 1);
    return stamm + QLatin1Char('.') + endung;
}

} // namespace

Speicherpanel::Speicherpanel(QWidget* eltern)
    : QFrame(eltern), namehpg_(new QLineEdit(this)), suchen_(new QPushButton(QStringLiteral("…"), this)),
      RGKoordinaten_(new Radiogruppe(this)), lKoord_(new QLabel(this)), breiteText_(new QLabel(this)),
      dxfCombobox_(new QComboBox(this)), punkte_(new QCheckBox(this)), abbrechen_(new QPushButton(this)),
      weiter_(new QPushButton(this)), bild_(new QPushButton(this)) {
    setObjectName(QStringLiteral("HPGpanel"));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    auto* gitter = new QGridLayout(this);
    auto* nameText = new QLabel(this);
    TagSetzen(nameText, 875);
    nameText->setBuddy(namehpg_);
    gitter->addWidget(nameText, 0, 0, 1, 2);
    gitter->addWidget(namehpg_, 1, 0);
    gitter->addWidget(suchen_, 1, 1);
    TagSetzen(RGKoordinaten_, 877);
    gitter->addWidget(RGKoordinaten_, 2, 0, 1, 2);
    lKoord_->setWordWrap(true);
    gitter->addWidget(lKoord_, 3, 0, 1, 2);
    TagSetzen(breiteText_, 876);
    gitter->addWidget(breiteText_, 4, 0, 1, 2);
    gitter->addWidget(dxfCombobox_, 5, 0, 1, 2);
    punkte_->setObjectName(QStringLiteral("chPunktliste"));
    gitter->addWidget(punkte_, 6, 0, 1, 2);
    TagSetzen(bild_, 898);
    gitter->addWidget(bild_, 7, 0, 1, 2);
    auto* knoepfe = new QHBoxLayout;
    TagSetzen(abbrechen_, 873);
    TagSetzen(weiter_, 874);
    // As the default button, weiter responds to Enter.
    weiter_->setDefault(true);
    knoepfe->addWidget(abbrechen_);
    knoepfe->addStretch();
    knoepfe->addWidget(weiter_);
    gitter->addLayout(knoepfe, 8, 0, 1, 2);
    namehpg_->setMinimumWidth(320);

    connect(namehpg_, &QLineEdit::textChanged, this, &Speicherpanel::Auffrischen);
    // Enter in the name moves on to the button that saves.
    connect(namehpg_, &QLineEdit::returnPressed, weiter_, qOverload<>(&QWidget::setFocus));
    connect(RGKoordinaten_, &Radiogruppe::gewaehlt, this, &Speicherpanel::Auffrischen);
    connect(suchen_, &QPushButton::clicked, this, &Speicherpanel::Waehlen);
    connect(weiter_, &QPushButton::clicked, this, &Speicherpanel::weiter);
    connect(abbrechen_, &QPushButton::clicked, this, &Speicherpanel::abbrechen);
    // Escape acts only while the focus is inside the panel. It clicks cancel, so the same
    // abbrechen signal fires.
    auto* esc =
        new QShortcut(QKeySequence(Qt::Key_Escape), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, abbrechen_, &QPushButton::click);
    connect(bild_, &QPushButton::clicked, this, &Speicherpanel::bildSpeichern);
    // The panel stays hidden until Oeffnen.
    hide();
}

void Speicherpanel::Oeffnen(bool hpgl, const QString& datei, Koordinatenziel ziel, bool planar,
                            int stiftbreite, bool hatPunktliste) {
    // Unchecking the box when no point list exists stops an old check from coming back once the
    // box is enabled again.
    punkte_->setEnabled(hatPunktliste);
    if (!hatPunktliste) {
        punkte_->setChecked(false);
    }
    hpgl_ = hpgl;
    namehpg_->setText(MitEndung(datei, hpgl ? QStringLiteral("plt") : QStringLiteral("dxf")));
    RGKoordinaten_->setEnabled(planar);
    // Non-planar dials force Keine, so Ziel() returns Keine and the table file label stays hidden.
    ZielSetzen(planar ? ziel : Koordinatenziel::Keine);
    // Maps widths 1 to 3 onto indices 0 to 2; values outside that range are clamped, so 0 selects
    // fine and 7 selects thick.
    dxfCombobox_->setCurrentIndex(std::clamp(stiftbreite, 1, 3) - 1);
    breiteText_->setEnabled(!hpgl);
    dxfCombobox_->setEnabled(!hpgl);
    Auffrischen();
    // The table label may have appeared or changed its text, so the panel is resized before it is
    // shown.
    adjustSize();
    show();
    raise();
    namehpg_->setFocus();
}

QString Speicherpanel::Dateiname() const {
    return namehpg_->text().trimmed();
}

void Speicherpanel::DateinameSetzen(const QString& datei) {
    namehpg_->setText(datei);
}

Koordinatenziel Speicherpanel::Ziel() const {
    // A negative index from the radio group becomes 0, that is Keine.
    return static_cast<Koordinatenziel>(std::max(0, RGKoordinaten_->Index()));
}

void Speicherpanel::ZielSetzen(Koordinatenziel ziel) {
    RGKoordinaten_->IndexSetzen(static_cast<int>(ziel));
    Auffrischen();
}

int Speicherpanel::Stiftbreite() const {
    return dxfCombobox_->currentIndex() + 1;
}

QString Speicherpanel::Tabellendatei() const {
    return MitEndung(Dateiname(), QStringLiteral("txt"));
}

bool Speicherpanel::Punktliste() const {
    // The point list counts only when the box is both enabled and checked.
    return punkte_->isEnabled() && punkte_->isChecked();
}

QString Speicherpanel::Punktdatei() const {
    return MitEndung(Dateiname(), QStringLiteral("csv"));
}

void Speicherpanel::Auffrischen() {
    lKoord_->setVisible(Ziel() == Koordinatenziel::Textdatei);
    // The derived .txt name is kept current while the file name is being edited.
    lKoord_->setText(Tabellendatei());
}

void Speicherpanel::Waehlen() {
    const QString filter =
        hpgl_ ? QStringLiteral("HPGL (*.plt);;* (*)") : QStringLiteral("DXF (*.dxf);;* (*)");
    // The dialog only picks a name. The extension is then forced, so choosing "x.txt" gives
    // "x.plt".
    const QString datei = QFileDialog::getSaveFileName(this, Qs(Dateititel(0, sprache_)), Dateiname(), filter,
                                                       nullptr, QFileDialog::DontConfirmOverwrite);
    if (!datei.isEmpty()) {
        namehpg_->setText(MitEndung(datei, hpgl_ ? QStringLiteral("plt") : QStringLiteral("dxf")));
    }
}

void Speicherpanel::SpracheAnwenden(const Konfig& k) {
    sprache_ = k.Sprache;
    RGKoordinaten_->EintraegeSetzen({Rtext(870, k.Sprache), Rtext(871, k.Sprache), Rtext(872, k.Sprache)});
    punkte_->setText(k.Sprache == kEnglisch ? QStringLiteral("  &point list (CSV) for CNC and laser work")
                                            : QStringLiteral("  &Punktliste (CSV) für CNC und Laser"));
    // Keeps the chosen width across the refill. An index of -1 from an empty list becomes 0.
    const int wahl = dxfCombobox_->currentIndex();
    dxfCombobox_->clear();
    // Three rows give three entries, in the order that Stiftbreite counts 1 to 3.
    for (int zeile = 39; zeile <= 41; ++zeile) {
        dxfCombobox_->addItem(QLatin1Char(' ') + Qs(Texttabelle(zeile, k.Sprache)));
    }
    dxfCombobox_->setCurrentIndex(std::max(0, wahl));
}

} // namespace umbrix
