// The main window's undo and redo of applied changes, the settings copy against a crash, and the
// print preview of the active window's printout.
#include "config/einstellungen.h"
#include "config/textdatei.h"
#include "dials/uhrarten.h"
#include "lang/meldungen.h"
#include "lang/sprache.h"
#include "ui/druckerstelle.h"
#include "ui/eingabedialog.h"
#include "ui/grafikfenster.h"
#include "ui/hauptfenster.h"
#include "ui/qtext.h"
#include "ui/sicherungskopie.h"
#include "ui/tabellenfenster.h"

#include <algorithm>

#include <QDateTime>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QScreen>

namespace umbrix {

// The actions get their texts later from BearbeitenBeschriften. Their enabled state is worked out
// again each time the menu is about to open.
void Hauptfenster::BearbeitenBauen() {
    bearbeiten_ = new QMenu(this);
    menuBar()->insertMenu(optionen_->menuAction(), bearbeiten_);
    zurueck_ = bearbeiten_->addAction(QString(), this, &Hauptfenster::Rueckgaengig);
    zurueck_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    vor_ = bearbeiten_->addAction(QString(), this, &Hauptfenster::Wiederholen);
    // Ctrl+Y as well, the other usual key.
    vor_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(bearbeiten_, &QMenu::aboutToShow, this, &Hauptfenster::BearbeitenFreigeben);
    sicherung_ = new Sicherungskopie(k_, einstellungsdatei_, 60000, this);
}

// Needs the menu and its actions that BearbeitenBauen creates.
void Hauptfenster::BearbeitenBeschriften() {
    bearbeiten_->setTitle(Rtext(993, k_.Sprache));
    zurueck_->setText(Rtext(994, k_.Sprache));
    vor_->setText(Rtext(995, k_.Sprache));
    vorschau_->setText(Rtext(992, k_.Sprache));
}

// True while eingabeFrei_ is cleared or any MDI subwindow holds an Eingabedialog.
bool Hauptfenster::EingabeOffen() const {
    const auto alle = mdi_->subWindowList();
    return !eingabeFrei_ || std::any_of(alle.begin(), alle.end(), [](const QMdiSubWindow* w) {
        return qobject_cast<const Eingabedialog*>(w->widget()) != nullptr;
    });
}

// The state is refreshed only when the menu opens, so a shortcut can fire on an older state; for
// that reason the two step slots check EingabeOffen again.
void Hauptfenster::BearbeitenFreigeben() {
    // An open dialog holds its own entries: the steps wait until it has applied them.
    const bool frei = !EingabeOffen();
    zurueck_->setEnabled(frei && verlauf_.KannZurueck(k_));
    vor_->setEnabled(frei && verlauf_.KannVor());
}

// Records the current settings as one step of the history.
void Hauptfenster::VerlaufMerken() {
    verlauf_.Merken(k_);
}

void Hauptfenster::Rueckgaengig() {
    if (EingabeOffen()) {
        return;
    }
    // The copy taken before the step lets VerlaufZeigen compare old and new; nothing is redrawn
    // when the step did not change k_.
    const Konfig vorher = k_;
    if (verlauf_.Zurueck(k_)) {
        VerlaufZeigen(vorher);
    }
}

void Hauptfenster::Wiederholen() {
    if (EingabeOffen()) {
        return;
    }
    const Konfig vorher = k_;
    if (verlauf_.Vor(k_)) {
        VerlaufZeigen(vorher);
    }
}

// A change of description, Uhrtyp or Schirmuhr starts the active drawing from its origin, and any
// other change only redraws it.
void Hauptfenster::VerlaufZeigen(const Konfig& vorher) {
    experte_->setChecked(k_.Expertenmodus);
    if (Zeichenfenster* z = AktivesZeichenfenster()) {
        // Another kind has other buttons, another caption and other places for foot and text.
        if (BeschreibungVon(vorher) != BeschreibungVon(k_) || vorher.Uhrtyp != k_.Uhrtyp ||
            vorher.Schirmuhr != k_.Schirmuhr) {
            z->Ursprung_zeigen();
        } else {
            z->Neuzeichnen();
        }
    }
}

// An existing copy is offered only when its lines differ from what the current settings would
// write; the silent prompts keep that comparison from asking anything. An unreadable or equal copy
// is deleted.
void Hauptfenster::SicherungskopieAnbieten() {
    const std::filesystem::path kopie = sicherung_->Pfad();
    std::error_code ec;
    if (!std::filesystem::exists(kopie, ec)) {
        return;
    }
    // A copy equal to the settings file holds nothing that was lost.
    const auto zeilen = ZeilenLesen(kopie);
    StilleRueckfragen still;
    if (!zeilen || *zeilen == EinstellungenAufbauen(k_, false, einstellungsdatei_, still)) {
        std::filesystem::remove(kopie, ec);
        return;
    }
    // English shows year first, and every other language shows day first.
    const QDateTime zeit = QFileInfo(Qs(kopie.string())).lastModified();
    const QString wann = zeit.toString(k_.Sprache == kEnglisch ? QStringLiteral("yyyy-MM-dd HH:mm")
                                                               : QStringLiteral("dd.MM.yyyy HH:mm"));
    if (rueckfragen_.Frage(Titel::Frage, Ss(Rtext(996, k_.Sprache) + wann + Rtext(997, k_.Sprache)),
                           Symbol::Frage, Knoepfe::JaNein) == Antwort::Ja &&
        EinstellungenLesen(k_, kopie, true, true, rueckfragen_).ergebnis == Leseergebnis::Gelesen) {
        // The settings file stays as it was: closing asks whether to save what came back.
        NachDemLaden();
        // The restored settings become a history step, so undo starts from them.
        VerlaufMerken();
        sicherung_->Schreiben();
        return;
    }
    // A declined offer or a failed read deletes the copy, so it is not offered again.
    std::filesystem::remove(kopie, ec);
}

// The title is the menu text without its '&' and "...". Drawing, graphics and table windows print
// their own output, and any other active subwindow prints a picture grabbed now and captured by
// value; with no active subwindow, nothing happens.
void Hauptfenster::Vorschau() {
    const QString titel =
        Rtext(992, k_.Sprache).remove(QLatin1Char('&')).remove(QStringLiteral("...")).trimmed();
    if (Zeichenfenster* z = AktivesZeichenfenster()) {
        Druckvorschau(this, QPageLayout::Landscape, titel, [z](QPrinter& p) { z->BildDruckenAuf(p); });
    } else if (Grafikfenster* g = AktivesKind<Grafikfenster>()) {
        Druckvorschau(this, QPageLayout::Landscape, titel, [g](QPrinter& p) { g->DruckenAuf(p); });
    } else if (Tabellenfenster* t = AktivesKind<Tabellenfenster>()) {
        Druckvorschau(this, QPageLayout::Landscape, titel, [t](QPrinter& p) { t->TabelleDruckenAuf(p); });
    } else if (QMdiSubWindow* w = mdi_->activeSubWindow()) {
        // Any other window: its picture, as "Fenster ausdrucken" prints it.
        const QPixmap bild = w->widget()->grab();
        Druckvorschau(this, FensterAusrichtung(w->widget()), titel,
                      [this, bild](QPrinter& p) { FensterbildDrucken(p, bild); });
    }
}

// Landscape when the window is at least half the screen width, with 1024 used when there is no
// screen: on a 1920-wide screen, 960 gives landscape and 900 gives portrait.
QPageLayout::Orientation Hauptfenster::FensterAusrichtung(const QWidget* w) const {
    return w->width() * 2 >= (screen() ? screen()->size().width() : 1024) ? QPageLayout::Landscape
                                                                          : QPageLayout::Portrait;
}

// Scales the picture into the page while keeping its proportions and draws it at the top left on
// white: 1000×500 on a 4000×3000 page becomes 4000×2000. A failed end shows message 42.
void Hauptfenster::FensterbildDrucken(QPrinter& drucker, const QPixmap& bild) {
    QPainter maler;
    if (DruckBeginnen(maler, drucker, rueckfragen_, k_.Sprache)) {
        const QRect seite = maler.viewport();
        const QSize passend = bild.size().scaled(seite.size(), Qt::KeepAspectRatio);
        maler.fillRect(seite, Qt::white);
        maler.drawPixmap(QRect(QPoint(0, 0), passend), bild);
        if (!maler.end()) {
            rueckfragen_.Hinweis(Titel::Fehler, std::string(Meldung(42, k_.Sprache)), Symbol::Fehler);
        }
    }
}

} // namespace umbrix
