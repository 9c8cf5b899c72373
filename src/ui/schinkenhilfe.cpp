/*
 * Provides the ham dial construction aid. Schinkenschalter is a checkbox and a millimetre spin box
 * that write straight into the shared Konfig record (Schinkenmodus, HabermelZeiger) and reread it
 * whenever they are shown. Schinkenhilfe adds entries to the end of the drawing window's pop-up
 * menu; the entries are visible only while Schinkenmodus is set. Mouse clicks and menu picks both
 * go through Klick, where the modifier key chooses the action. The window must pass the menu
 * position with MenueOrt before the menu opens, or the marking entry stays disabled. Saving writes
 * the record as a .ham settings file; loading reads one back but keeps the aid's own fields and
 * then rebuilds everything through the neuAufbauen callback.
 */
#include "ui/schinkenhilfe.h"

#include "config/einstellungen.h"
#include "dials/bifilar/schinken.h"
#include "ui/qtext.h"

#include <utility>

#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>

namespace umbrix {

namespace {

// Texts of the aid's controls: German, English.
QString Text(const Konfig& k, const char* de, const char* en) {
    // Only language code 2 selects English; every other value, unknown ones included, falls back
    // to German.
    return QString::fromUtf8(k.Sprache == 2 ? en : de);
}

// Two Qt filter entries separated by ";;"; both the save dialog and the open dialog use them.
const char* kFilter = "Starteinstellungen (*.ham);;Alle Dateien (*)";

} // namespace

Schinkenschalter::Schinkenschalter(Konfig& k, QWidget* eltern)
    : QWidget(eltern), k_(k), schalter_(new QCheckBox(this)), groesseName_(new QLabel(this)),
      groesse_(new QDoubleSpinBox(this)) {
    setObjectName(QStringLiteral("Schinkenschalter"));
    schalter_->setObjectName(QStringLiteral("ChSchinken"));
    groesse_->setObjectName(QStringLiteral("EdSchinkenGroesse"));
    // When Anzeigen sets a record value outside 1 to 100, the spin box clamps the value it shows,
    // but the record keeps its own value until the user edits it.
    groesse_->setRange(1, 100);
    groesse_->setDecimals(1);
    groesse_->setSuffix(QStringLiteral(" mm"));
    auto* zeile = new QHBoxLayout(this);
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->addWidget(schalter_);
    zeile->addWidget(groesseName_);
    zeile->addWidget(groesse_);
    // A toggle writes through to the record at once, with no apply step, and the size can be
    // edited only while the aid is on.
    connect(schalter_, &QCheckBox::toggled, this, [this](bool an) {
        k_.Schinkenmodus = an;
        groesse_->setEnabled(an);
    });
    connect(groesse_, &QDoubleSpinBox::valueChanged, this, [this](double wert) { k_.HabermelZeiger = wert; });
    // Fills the texts and values so the widget is already correct before it is first shown.
    Anzeigen();
}

void Schinkenschalter::Anzeigen() {
    schalter_->setText(Text(k_, "Schinkensonnenuhr (Konstruktionshilfe)", "Ham dial (construction aid)"));
    groesseName_->setText(Text(k_, "Durchmesser", "Diameter"));
    // The blockers stop the toggled and valueChanged handlers from firing while the record's
    // values are loaded. Without them, a clamped spin box value would be written back into the
    // record.
    const QSignalBlocker sperre1(schalter_);
    const QSignalBlocker sperre2(groesse_);
    schalter_->setChecked(k_.Schinkenmodus);
    groesse_->setValue(k_.HabermelZeiger);
    groesse_->setEnabled(k_.Schinkenmodus);
}

// The widget refreshes on every show, so a new language or a record changed elsewhere (for example
// by a .ham load) appears.
void Schinkenschalter::showEvent(QShowEvent* e) {
    Anzeigen();
    QWidget::showEvent(e);
}

Schinkenhilfe::Schinkenhilfe(Konfig& k, Rueckfragen& rueckfragen, QWidget* fenster, QMenu* menue,
                             std::function<int()> bildBreite, std::function<int()> bildHoehe,
                             std::function<void()> neuzeichnen, std::function<void()> neuAufbauen)
    : QObject(fenster), k_(k), rueckfragen_(rueckfragen), fenster_(fenster),
      bildBreite_(std::move(bildBreite)), bildHoehe_(std::move(bildHoehe)),
      neuzeichnen_(std::move(neuzeichnen)), neuAufbauen_(std::move(neuAufbauen)) {
    // The separator is also a QAction, so MenueAuffrischen can hide it together with the entries.
    trenner_ = menue->addSeparator();
    // The marking entry stands for Ctrl plus a click at the point where the menu was opened.
    // Without a stored point it does nothing.
    merken_ = menue->addAction(QString(), this, [this] {
        if (menueOrt_) {
            Klick(*menueOrt_, Qt::ControlModifier);
        }
    });
    // Shift and Alt ignore the point, so an empty QPoint is passed.
    zeigen_ = menue->addAction(QString(), this, [this] { Klick({}, Qt::ShiftModifier); });
    loeschen_ = menue->addAction(QString(), this, [this] { Klick({}, Qt::AltModifier); });
    speichern_ = menue->addAction(QString(), this, &Schinkenhilfe::Speichern);
    laden_ = menue->addAction(QString(), this, &Schinkenhilfe::Laden);
    merken_->setObjectName(QStringLiteral("SchinkenMerken"));
    zeigen_->setObjectName(QStringLiteral("SchinkenZeigen"));
    loeschen_->setObjectName(QStringLiteral("SchinkenLoeschen"));
    speichern_->setObjectName(QStringLiteral("SchinkenSpeichern"));
    laden_->setObjectName(QStringLiteral("SchinkenLaden"));
    // The menu is refreshed each time it opens, so visibility follows Schinkenmodus, the marking
    // entry follows the latest MenueOrt, and the texts follow the current language.
    connect(menue, &QMenu::aboutToShow, this, &Schinkenhilfe::MenueAuffrischen);
    MenueAuffrischen();
}

void Schinkenhilfe::MenueAuffrischen() {
    const bool an = k_.Schinkenmodus;
    // While the aid is off, all six actions are hidden, the separator included, and the menu looks
    // as the window built it.
    for (QAction* a : {trenner_, merken_, zeigen_, loeschen_, speichern_, laden_}) {
        a->setVisible(an);
    }
    merken_->setEnabled(menueOrt_.has_value());
    merken_->setText(
        Text(k_, "Stundenpunkt hier markieren\t<Strg> + Klick", "Mark an hour point here\t<Ctrl> + click"));
    zeigen_->setText(Text(k_, "Markierte Stundenpunkte zeichnen\t<Shift> + Klick",
                          "Draw the marked hour points\t<Shift> + click"));
    loeschen_->setText(
        Text(k_, "Stundenpunkte löschen\t<Alt> + Klick", "Clear the hour points\t<Alt> + click"));
    speichern_->setText(Text(k_, "SU-Daten speichern (*.ham) ...", "Save dial data (*.ham) ..."));
    laden_->setText(Text(k_, "SU-Daten laden (*.ham) ...", "Load dial data (*.ham) ..."));
}

// Modifiers are tested in the order Ctrl, Shift, Alt, so Ctrl+Shift stores a point and draws
// nothing. The result is false when the aid is off or no tested key is held, so the caller can
// handle the click itself.
bool Schinkenhilfe::Klick(QPoint p, Qt::KeyboardModifiers tasten) {
    if (!k_.Schinkenmodus) {
        return false;
    }
    if (tasten & Qt::ControlModifier) {
        // The image width and height are read from the callbacks at the moment of the click. This
        // path does not redraw.
        SchinkenpunktMerken(k_, {double(p.x()), double(p.y())}, bildBreite_(), bildHoehe_(), rueckfragen_);
        return true;
    }
    if (tasten & Qt::ShiftModifier) {
        // Shift only switches the display of the points on; nothing here switches it off again.
        k_.HamPunkteZeigen = true;
        neuzeichnen_();
        return true;
    }
    if (tasten & Qt::AltModifier) {
        SchinkenpunkteLoeschen(k_);
        neuzeichnen_();
        return true;
    }
    return false;
}

void Schinkenhilfe::Speichern() {
    QString datei = QFileDialog::getSaveFileName(fenster_, Text(k_, "SchinkenSU speichern", "Save ham dial"),
                                                 QStringLiteral("schink.ham"), QString::fromUtf8(kFilter));
    if (datei.isEmpty()) {
        return;
    }
    // An extension is added only when none was typed: "plan" becomes "plan.ham", while "plan.txt"
    // stays as it is.
    if (QFileInfo(datei).suffix().isEmpty()) {
        datei += QStringLiteral(".ham");
    }
    SpeichernNach(datei);
}

bool Schinkenhilfe::SpeichernNach(const QString& datei) {
    const std::vector<std::string> zeilen = EinstellungenAufbauen(k_, false, {}, rueckfragen_);
    // ZeilenSpeichernMitMeldung reports problems to the user itself; its result is passed on.
    return ZeilenSpeichernMitMeldung(zeilen, Ss(datei), k_.Sprache, rueckfragen_);
}

void Schinkenhilfe::Laden() {
    const QString datei = QFileDialog::getOpenFileName(fenster_, QStringLiteral("SchinkenSU"), QString(),
                                                       QString::fromUtf8(kFilter));
    if (!datei.isEmpty()) {
        LadenVon(datei);
    }
}

bool Schinkenhilfe::LadenVon(const QString& datei) {
    // The file holds the dial's settings; the aid itself, its size and its marked points stay.
    const double groesse = k_.HabermelZeiger;
    // The aid's fields are saved before reading, because EinstellungenLesen writes into the same
    // record.
    const double streckung = k_.HamStreckung;
    const double aequinox = k_.HamAequinox;
    const bool zeigen = k_.HamPunkteZeigen;
    const auto punkte = k_.HamPunkte;
    const int anzahl = k_.HamPunktAnzahl;
    const Leseresultat r = EinstellungenLesen(k_, Ss(datei), true, true, rueckfragen_);
    // After a load, even a failed one, the aid is on and its size and points are the ones from
    // before.
    k_.Schinkenmodus = true;
    k_.HabermelZeiger = groesse;
    k_.HamStreckung = streckung;
    k_.HamAequinox = aequinox;
    k_.HamPunkteZeigen = zeigen;
    k_.HamPunkte = punkte;
    k_.HamPunktAnzahl = anzahl;
    // The restoring above happens before this check, so a failed read also leaves the aid's fields
    // unchanged.
    const bool gelesen = r.ergebnis == Leseergebnis::Gelesen;
    if (!gelesen) {
        rueckfragen_.Hinweis(
            Titel::Fehler,
            Ss(datei) + " :\r\n" +
                (k_.Sprache == 2 ? "Could not read the file!" : "Datei konnte nicht gelesen werden!") +
                (r.fehler.empty() ? std::string() : "\n" + r.fehler),
            Symbol::Fehler);
    }
    // The rebuild runs whether or not the read succeeded.
    neuAufbauen_();
    return gelesen;
}

} // namespace umbrix
