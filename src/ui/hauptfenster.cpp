/*
 * Runs the program's main window: a work area that mostly holds one child window at a time (site,
 * dial kind, parameters, drawing, calculations, tables or graphs), plus docks for the colour panel
 * and the picture gallery. The guided construction chains the site, kind and parameter dialogs
 * into a drawing. Its step is kept in assistent_: 0 when off, 1 while a step runs, and 3 for a
 * moment when a step has finished, until the next opener takes it back to 1. eingabeFrei_ blocks
 * new windows while parameters are entered. stand_ holds the settings as last saved; on close they
 * are compared with the current ones. The window's place and the recent files are kept in a
 * separate INI file.
 */
#include "ui/hauptfenster.h"

#include "config/einstellungen.h"
#include "config/farben_datum.h"
#include "dials/uhrarten.h"
#include "lang/meldungen.h"
#include "lang/sprache.h"
#include "lang/texttabellen.h"
#include "ui/bildergalerie.h"
#include "ui/druckerstelle.h"
#include "ui/farbpalette.h"
#include "ui/grafikfenster.h"
#include "ui/hilfefenster.h"
#include "ui/ortsdialog.h"
#include "ui/parameterdialog.h"
#include "ui/qt_uebersetzung.h"
#include "ui/qtext.h"
#include "ui/sicherungskopie.h"
#include "ui/tabellenfenster.h"
#include "ui/typdialog.h"
#include "ui/zeilendruck.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRawFont>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>

namespace umbrix {

namespace {

// A font that shows the zodiac signs takes the place of the symbol font of old systems.
bool TierkreisschriftVorhanden() {
    // The first zodiac sign, U+2648; a font with this glyph is taken to show the zodiac signs.
    const QChar widder(0x2648);
    // The usual faces first: asking every installed family is slow on systems with many fonts.
    QStringList familien = {QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans Symbols"),
                            QStringLiteral("Symbola"), QStringLiteral("FreeSerif")};
    // The usual faces may appear twice in the list; the search stops at the first face that has
    // the glyph, and false means none has.
    familien += QFontDatabase::families();
    for (const QString& familie : familien) {
        if (!QFontDatabase::hasFamily(familie)) {
            continue;
        }
        const QRawFont roh = QRawFont::fromFont(QFont(familie));
        if (roh.isValid() && roh.supportsCharacter(widder)) {
            return true;
        }
    }
    return false;
}

} // namespace

Hauptfenster::Hauptfenster(Konfig& k, Rueckfragen& rueckfragen, std::filesystem::path programmverzeichnis,
                           QWidget* eltern)
    : QMainWindow(eltern), k_(k), rueckfragen_(rueckfragen),
      programmverzeichnis_(std::move(programmverzeichnis)),
      einstellungsdatei_(programmverzeichnis_ / kEinstellungsdatei), mdi_(new QMdiArea(this)) {
    setObjectName(QStringLiteral("Hauptfenster"));
    setWindowTitle(QStringLiteral("  Umbrix  v. ") + QLatin1String(kVersion));
    mdi_->setBackground(QColor(0xe8, 0xe4, 0xd8));
    setCentralWidget(mdi_);
    statusBar()->showMessage(QString());
    eingabeFrei_ = true;
    // The year and the calculation day start at today; the year tables are set for that year.
    const QDate heute = QDate::currentDate();
    k_.Jahr = heute.year();
    JahrestabellenSetzen(k_, k_.Jahr);
    rechenwerte_.RechenTag = heute.day();
    rechenwerte_.RechenMonat = heute.month();
    textdruck_ = std::make_unique<Textdruck>(Programmdrucker());
    // The program starts in German, also for the questions asked before the settings are read.
    QtSpracheSetzen(qtTexte_, k_.Sprache);
    MenueBauen();
    MenueBeschriften();
    // Print and preview are available only while some child window is active.
    connect(mdi_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
        drucken_->setEnabled(w != nullptr);
        vorschau_->setEnabled(w != nullptr);
    });
    // Restored from the maximised state (see Zeigen), the window keeps room for a usual frame.
    const QRect flaeche = screen() ? screen()->availableGeometry() : QRect(0, 0, 1200, 800);
    // Leaves 16 x 48 pixels for the frame; for example, an area of 1920 x 1040 gives a window of
    // 1904 x 992.
    resize(flaeche.size() - QSize(16, 48));
    move(flaeche.topLeft());
    // The start picture: the example pictures, waiting for the user to start the show.
    BilderZeigen();
    // Shown but paused, so the show starts only when the user asks.
    galerie_->Anhalten();
}

Hauptfenster::~Hauptfenster() {
    // The child windows outlive this part of the window: they must not call back into it, also those
    // closed but not yet deleted.
    for (QMdiSubWindow* w : mdi_->findChildren<QMdiSubWindow*>()) {
        if (w->widget()) {
            w->widget()->disconnect(this);
        }
    }
}

namespace {

// The window's place between runs, kept apart from the settings file, whose lines are the program's
// own format.
QSettings Fensterstand(const std::filesystem::path& ordner) {
    // A new settings object on the file umbrix-fenster.ini in the program folder is made for each
    // read or write.
    return QSettings(Qs((ordner / "umbrix-fenster.ini").string()), QSettings::IniFormat);
}

} // namespace

QStringList Hauptfenster::Zuletzt() const {
    // Empty when nothing has been recorded yet.
    return Fensterstand(programmverzeichnis_).value(QStringLiteral("Zuletzt/Dateien")).toStringList();
}

// Keeps the list newest first, without duplicates by absolute path, and at most 8 long. A file
// already in the list moves to the front, and the oldest entry drops off.
void Hauptfenster::ZuletztMerken(const QString& datei) {
    constexpr int kHoechstens = 8;
    const QString pfad = QFileInfo(datei).absoluteFilePath();
    QStringList liste = Zuletzt();
    liste.removeAll(pfad);
    liste.prepend(pfad);
    while (liste.size() > kHoechstens) {
        liste.removeLast();
    }
    Fensterstand(programmverzeichnis_).setValue(QStringLiteral("Zuletzt/Dateien"), liste);
    ZuletztFuellen();
}

void Hauptfenster::Zeigen() {
    const QByteArray lage =
        Fensterstand(programmverzeichnis_).value(QStringLiteral("Hauptfenster/Lage")).toByteArray();
    // Restores the stored place when it exists and is usable; otherwise the window opens
    // maximised.
    if (!lage.isEmpty() && restoreGeometry(lage)) {
        show();
    } else {
        showMaximized();
    }
}

void Hauptfenster::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // ErstesZeigen runs once, after the window is first shown, so its messages appear over a
    // visible window.
    if (erstesMal_) {
        erstesMal_ = false;
        ErstesZeigen();
    }
}

void Hauptfenster::ErstesZeigen() {
    erstesMal_ = false;
    if (const QScreen* bildschirm = screen()) {
        const QSize g = bildschirm->size();
        // A screen with at least 120 logical dots per inch and less than 1000 pixels across gets a
        // notice that includes its size.
        const bool grosseSchrift = bildschirm->logicalDotsPerInch() >= 120;
        if (grosseSchrift && g.width() < 1000) {
            rueckfragen_.Hinweis(Titel::Information,
                                 std::string(Meldung(50, k_.Sprache)) + std::to_string(g.width()) + " x " +
                                     std::to_string(g.height()) + std::string(Meldung(51, k_.Sprache)) +
                                     "\r\n" + std::string(Meldung(19, k_.Sprache)),
                                 Symbol::Information);
        }
    }
    // The settings are read only here, after the window is visible.
    EinstellungenLesen(k_, einstellungsdatei_, true, true, rueckfragen_);
    rechenwerte_.Daemmerungsart = 2; // astronomical twilight
    // Default date lines are filled in before StandMerken, so they do not count as a change at
    // close.
    if (k_.EigeneDatumslinien.empty()) {
        k_.EigeneDatumslinien = {"21/03    ( 21. März )", "21/06    ( 21. Juni )",
                                 "21/12    ( 21. Dezember )"};
    }
    experte_->setChecked(k_.Expertenmodus);
    TexteUeberall();
    if (!TierkreisschriftVorhanden()) {
        rueckfragen_.Hinweis(Titel::Warnung, Meldungspaar(60, 61, k_.Sprache), Symbol::Warnung);
    }
    // The reference for AenderungenSichern is taken after the settings and defaults are applied,
    // and before the history starts.
    StandMerken();
    verlauf_.Neu(k_);
    SicherungskopieAnbieten();
}

void Hauptfenster::StandMerken() {
    // Builds the settings lines without asking the user, and marks the backup as up to date.
    StilleRueckfragen still;
    stand_ = EinstellungenAufbauen(k_, true, einstellungsdatei_, still);
    sicherung_->Gesichert();
}

bool Hauptfenster::AenderungenSichern() {
    // Before the first show there is no reference, so closing needs no question.
    if (stand_.empty()) {
        return true;
    }
    StilleRueckfragen still;
    const auto zeilen = EinstellungenAufbauen(k_, true, einstellungsdatei_, still);
    if (zeilen == stand_) {
        return true;
    }
    // Yes saves, and returns false if saving failed, so the program stays open. No drops the
    // changes, and Cancel keeps the program open.
    switch (rueckfragen_.Frage(Titel::Frage, std::string(Meldung(72, k_.Sprache)), Symbol::Frage,
                               Knoepfe::JaNeinAbbrechen)) {
    case Antwort::Ja:
        if (!ZeilenSpeichernMitMeldung(zeilen, einstellungsdatei_, k_.Sprache, rueckfragen_)) {
            return false;
        }
        stand_ = zeilen;
        return true;
    case Antwort::Nein:
        return true;
    default:
        return false;
    }
}

void Hauptfenster::TexteUeberall() {
    QtSpracheSetzen(qtTexte_, k_.Sprache);
    MenueBeschriften();
    // Texts go to every visible top-level window and to the main window itself, even while it is
    // hidden.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() || w == this) {
            TexteSetzen(w, k_);
        }
    }
}

void Hauptfenster::SpracheAnwenden(const Konfig&) {
    statusBar()->showMessage(statusBar()->currentMessage());
}

void Hauptfenster::SpracheWaehlen(int sprache) {
    // Any value other than English selects German.
    k_.Sprache = sprache == kEnglisch ? kEnglisch : kDeutsch;
    if (!HilfeVorhanden(k_.Sprache)) {
        rueckfragen_.Hinweis(Titel::Information,
                             "Help file " + Ss(HilfeseitenOrdner(k_.Sprache)) +
                                 " not found!\r\nTherefore no help information included!",
                             Symbol::Frage);
    }
    TexteUeberall();
    if (hilfe_) {
        hilfe_->SpracheSetzen(k_.Sprache);
    }
    // The open type dialog is rebuilt, so its list is in the new language.
    TypdialogNeuOeffnen();
}

void Hauptfenster::TypdialogNeuOeffnen() {
    // Only the first type dialog found is replaced. Ersetzen runs before the close, and the
    // gallery is hidden before the new dialog opens.
    for (QMdiSubWindow* w : mdi_->subWindowList()) {
        if (auto* t = qobject_cast<Typdialog*>(w->widget())) {
            // Opened anew, so that the list shows the kinds of the current language and mode.
            t->Ersetzen();
            w->close();
            if (galeriedock_) {
                galeriedock_->hide();
            }
            TypOeffnen();
            return;
        }
    }
}

Zeichenfenster* Hauptfenster::AktivesZeichenfenster() const {
    QMdiSubWindow* w = mdi_->activeSubWindow();
    if (!w) {
        // When no child is active, for instance while a dock has the focus, the last child in the
        // list is used.
        const auto alle = mdi_->subWindowList();
        w = alle.isEmpty() ? nullptr : alle.back();
    }
    return w ? qobject_cast<Zeichenfenster*>(w->widget()) : nullptr;
}

// The first matching window kind decides the help topic. A graph window always gives topic 30, and
// no child window gives 0.
int Hauptfenster::Hilfekontext() const {
    if (const Zeichenfenster* z = AktivesZeichenfenster()) {
        return z->Hilfekontext();
    }
    if (const Rechenfenster* r = AktivesKind<Rechenfenster>()) {
        return r->Hilfekontext();
    }
    if (const Tabellenfenster* t = AktivesKind<Tabellenfenster>()) {
        return t->Hilfekontext();
    }
    if (AktivesKind<Grafikfenster>()) {
        return 30;
    }
    if (const Parameterdialog* p = AktivesKind<Parameterdialog>()) {
        return p->Hilfekontext();
    }
    if (const Typdialog* t = AktivesKind<Typdialog>()) {
        return t->Hilfekontext();
    }
    if (AktivesKind<Ortsdialog>()) {
        return Ortsdialog::Hilfekontext();
    }
    return 0;
}

// Blocks the commands that would open other windows during the guided construction.
void Hauptfenster::BefehleFreigeben(bool frei) {
    erstellenDatei_->setEnabled(frei);
    erstellenHilfe_->setEnabled(frei);
    optionen_->menuAction()->setEnabled(frei);
    berechnungen_->menuAction()->setEnabled(frei);
    zeichnung_->setEnabled(frei);
}

void Hauptfenster::PopupFreigeben() {
    for (QAction* a : {popupOrt_, popupTyp_, popupParameter_, popupZeichnung_}) {
        a->setEnabled(true);
    }
}

void Hauptfenster::FensterSchliessen() {
    // During the guided construction, closing the windows cancels the whole sequence.
    if (assistent_ != 0) {
        AssistentAbbrechen();
        return;
    }
    mdi_->closeAllSubWindows();
    PopupFreigeben();
    drucken_->setEnabled(false);
    vorschau_->setEnabled(false);
    if (farbdock_) {
        farbdock_->hide();
    }
    if (galeriedock_) {
        galeriedock_->hide();
    }
}

void Hauptfenster::DialogeVerwerfen() {
    for (QMdiSubWindow* w : mdi_->subWindowList()) {
        if (auto* d = qobject_cast<Eingabedialog*>(w->widget())) {
            d->Verwerfen();
        }
    }
}

void Hauptfenster::AssistentAbbrechen() {
    // assistent_ is cleared first, so the close handlers of the closing steps do not start a
    // second cancel. The dialogs drop their input before they close. The gallery comes back only
    // if it was visible when the sequence began.
    assistent_ = 0;
    DialogeVerwerfen();
    mdi_->closeAllSubWindows();
    BefehleFreigeben(true);
    if (galerieVorher_ && galeriedock_) {
        galeriedock_->show();
    }
    galerieVorher_ = false;
}

void Hauptfenster::SonnenuhrErstellen() {
    // Remembers whether the gallery was visible, so a cancel can bring it back.
    galerieVorher_ = galeriedock_ && galeriedock_->isVisible();
    mdi_->closeAllSubWindows();
    if (farbdock_) {
        farbdock_->hide();
    }
    if (galeriedock_) {
        galeriedock_->hide();
    }
    BefehleFreigeben(false);
    assistent_ = 1;
    OrtOeffnen();
}

QMdiSubWindow* Hauptfenster::DialogOeffnen(QWidget* dialog) {
    TexteSetzen(dialog, k_);
    QMdiSubWindow* unter = mdi_->addSubWindow(dialog);
    unter->setAttribute(Qt::WA_DeleteOnClose);
    // What a dialog applied is one step for undo, recorded when it closes.
    VerlaufMerken();
    connect(dialog, &QObject::destroyed, this, &Hauptfenster::VerlaufMerken);
    if (assistent_ != 0) {
        // The popup of the guided construction: next step, cancel, help.
        const std::pair<int, std::function<void()>> befehle[] = {
            {336, [dialog] { dialog->findChild<QPushButton*>(QStringLiteral("Weiter"))->click(); }},
            {337, [this] { AssistentAbbrechen(); }},
            {338, [this] { HilfeZeigen(); }}};
        for (const auto& [tag, wirkung] : befehle) {
            auto* a = new QAction(Rtext(tag, k_.Sprache), dialog);
            TagSetzen(a, tag);
            connect(a, &QAction::triggered, this, wirkung);
            dialog->addAction(a);
        }
        dialog->setContextMenuPolicy(Qt::ActionsContextMenu);
        if (auto* schritt = qobject_cast<Eingabedialog*>(dialog)) {
            // A step closed by its window's close button hands over to nothing: the sequence ends.
            // Cancelling closes windows, so it waits until this close has finished.
            connect(schritt, &Eingabedialog::geschlossen, this, [this, schritt] {
                if (assistent_ != 0 && !schritt->Weitergegeben()) {
                    QMetaObject::invokeMethod(
                        this,
                        [this] {
                            if (assistent_ != 0) {
                                AssistentAbbrechen();
                            }
                        },
                        Qt::QueuedConnection);
                }
            });
        }
    }
    UnterfensterZeigen(unter);
    return unter;
}

Ortsdialog* Hauptfenster::OrtOeffnen() {
    // Returns null while the parameters are being entered.
    if (!eingabeFrei_) {
        return nullptr;
    }
    mdi_->closeAllSubWindows();
    auto* dialog = new Ortsdialog(k_, rueckfragen_, assistent_ != 0);
    QMdiSubWindow* unter = DialogOeffnen(dialog);
    popupOrt_->setEnabled(false);
    popupTyp_->setEnabled(true);
    popupParameter_->setEnabled(true);
    // The popup entries come back once the site dialog is gone.
    connect(dialog, &QObject::destroyed, this, &Hauptfenster::PopupFreigeben);
    connect(dialog, &Ortsdialog::fertig, this, [this, unter] {
        unter->close();
        if (assistent_ != 0) {
            assistent_ = 3;
            TypOeffnen();
        }
    });
    connect(dialog, &Ortsdialog::abgebrochen, this, &Hauptfenster::AssistentAbbrechen);
    connect(dialog, &Ortsdialog::zonenmeridianVerlassen, this, [this] {
        // The calculation window asks once more before it computes for such a site.
        rechenwerte_.LaengenWarnung = std::fabs(k_.Laenge - k_.Zonenmeridian) > 14;
    });
    return dialog;
}

Typdialog* Hauptfenster::TypOeffnen() {
    if (!eingabeFrei_) {
        return nullptr;
    }
    mdi_->closeAllSubWindows();
    // Step 3 left by the site dialog goes back to 1 once the type dialog takes over.
    if (assistent_ == 3) {
        assistent_ = 1;
    }
    auto* dialog = new Typdialog(k_, rueckfragen_, assistent_ != 0);
    QMdiSubWindow* unter = DialogOeffnen(dialog);
    connect(dialog, &Typdialog::fertig, this, [this, unter] {
        unter->close();
        if (assistent_ != 0) {
            assistent_ = 3;
            ParameterOeffnen();
        }
    });
    connect(dialog, &Typdialog::abgebrochen, this, &Hauptfenster::AssistentAbbrechen);
    return dialog;
}

Zeichenfenster* Hauptfenster::ZeichnungErstellen() {
    if (!eingabeFrei_) {
        return nullptr;
    }
    // Outside the guided construction the drawing replaces every other child window. During it,
    // the parameter dialog has already closed itself.
    if (assistent_ == 0) {
        mdi_->closeAllSubWindows();
        if (galeriedock_) {
            galeriedock_->hide();
        }
    }
    if (isMinimized() || isMaximized()) {
        showNormal();
    }
    // Added without DialogOeffnen, so the drawing records no undo step and gets no popup of the
    // guided construction.
    auto* fenster = new Zeichenfenster(k_, rueckfragen_, *this);
    QMdiSubWindow* unter = mdi_->addSubWindow(fenster);
    unter->setAttribute(Qt::WA_DeleteOnClose);
    unter->showMaximized();
    drucken_->setEnabled(true);
    vorschau_->setEnabled(true);
    return fenster;
}

void Hauptfenster::ExpertenmodusUmschalten() {
    k_.Expertenmodus = experte_->isChecked();
    const std::string version = kVersion;
    // Switching on only reports it. Switching off sets the hole offsets back to 0 and to plus and
    // minus half the obliquity of the ecliptic, replaces a dial kind meant only for experts with
    // the horizontal dial, and sets the cylinder kind to 0.
    if (k_.Expertenmodus) {
        rueckfragen_.Hinweis(Titel::Information,
                             std::string(Meldung(68, k_.Sprache)) +
                                 (k_.Sprache == kEnglisch ? " on!" : " ein!"),
                             Symbol::Information);
    } else {
        k_.LochOffset = 0;
        k_.LochOffsetPlus = k_.Ekliptikschiefe / 2;
        k_.LochOffsetMinus = -k_.Ekliptikschiefe / 2;
        rueckfragen_.Hinweis(Titel::Information, std::string(Meldung(67, k_.Sprache)), Symbol::Information);
        if (const Uhrartbeschreibung* art = BeschreibungVon(k_); art && art->nurExperten) {
            UhrartSetzen(k_, Uhrart::Horizontal);
        }
        k_.Zylinderart = 0;
    }
    // Drawings of the old mode are closed in either case.
    for (QMdiSubWindow* w : mdi_->subWindowList()) {
        if (qobject_cast<Zeichenfenster*>(w->widget())) {
            w->close();
        }
    }
    k_.KartenOverlay = k_.Expertenmodus;
    TypdialogNeuOeffnen();
}

void Hauptfenster::HilfeZeigen() {
    if (!HilfeVorhanden(k_.Sprache)) {
        rueckfragen_.Hinweis(Titel::Information,
                             "Help file " + Ss(HilfeseitenOrdner(k_.Sprache)) + " not found!", Symbol::Frage);
        return;
    }
    // The help window is made on first use and kept; its topic follows the active child window.
    if (!hilfe_) {
        hilfe_ = new Hilfefenster(this);
    }
    hilfe_->ThemaZeigen(Hilfekontext(), k_.Sprache);
}

void Hauptfenster::FarbpaletteZeigen() {
    // The colour dock is built once. Its title follows the panel, and a colour change redraws the
    // active drawing.
    if (!farbdock_) {
        farbpalette_ = new Farbpalette(k_, rueckfragen_, einstellungsdatei_);
        farbdock_ = new QDockWidget(this);
        farbdock_->setObjectName(QStringLiteral("Farbdock"));
        farbdock_->setWidget(farbpalette_);
        farbdock_->setWindowTitle(farbpalette_->windowTitle());
        connect(farbpalette_, &QWidget::windowTitleChanged, farbdock_, &QWidget::setWindowTitle);
        connect(farbpalette_, &Farbpalette::farbenGeaendert, this, [this] {
            if (auto* z = AktivesZeichenfenster()) {
                z->Neuzeichnen();
            }
        });
        addDockWidget(Qt::LeftDockWidgetArea, farbdock_);
    }
    // Refreshed on every show, since the record may have changed while the dock was hidden.
    farbpalette_->Auffrischen();
    farbdock_->show();
    farbdock_->raise();
}

void Hauptfenster::ParameterOeffnen() {
    // Opens nothing if a child window refused to close.
    if (!eingabeFrei_ || !KindfensterSchliessen()) {
        return;
    }
    if (assistent_ == 3) {
        assistent_ = 1;
    }
    auto* dialog = new Parameterdialog(k_, rueckfragen_, einstellungsdatei_,
                                       programmverzeichnis_ / kDatumsdatei, assistent_ != 0);
    // No other window opens while the parameters are being entered.
    eingabeFrei_ = false;
    QMdiSubWindow* unter = DialogOeffnen(dialog);
    connect(dialog, &Parameterdialog::geschlossen, this, [this] { eingabeFrei_ = true; });
    connect(dialog, &Parameterdialog::fertig, this, [this, unter] {
        unter->close();
        if (assistent_ != 0) {
            // The drawing ends the sequence.
            assistent_ = 3;
            ZeichnungErstellen();
            assistent_ = 0;
            BefehleFreigeben(true);
        }
    });
    connect(dialog, &Parameterdialog::abgebrochen, this, &Hauptfenster::AssistentAbbrechen);
}

void Hauptfenster::BilderZeigen() {
    if (!galeriedock_) {
        galerie_ = new Bildergalerie(k_);
        galeriedock_ = new QDockWidget(this);
        galeriedock_->setObjectName(QStringLiteral("Galeriedock"));
        galeriedock_->setWidget(galerie_);
        galeriedock_->setWindowTitle(galerie_->windowTitle());
        connect(galerie_, &QWidget::windowTitleChanged, galeriedock_, &QWidget::setWindowTitle);
        // A hidden panel shows nothing, so its slide show rests.
        connect(galeriedock_, &QDockWidget::visibilityChanged, galerie_, [this](bool sichtbar) {
            if (!sichtbar) {
                galerie_->Anhalten();
            }
        });
        addDockWidget(Qt::RightDockWidgetArea, galeriedock_);
    } else {
        // The site, colours or line systems may have changed since the pictures were drawn.
        galerie_->Erneuern();
    }
    galeriedock_->show();
    // Each call starts the show, also when the dock was already visible.
    galerie_->Starten();
}

void Hauptfenster::TypbildZeigen() {
    BilderZeigen();
    galerie_->TypZeigen(UhrartVon(k_));
}

void Hauptfenster::HinweisZeigen(const QString& text) {
    // Status hints show only while hinweiseAn_ is set.
    if (hinweiseAn_) {
        statusBar()->showMessage(text);
    }
}

void Hauptfenster::NichtVorhanden() {
    rueckfragen_.Hinweis(Titel::Information, Ss(Rtext(897, k_.Sprache)), Symbol::Information);
}

void Hauptfenster::closeEvent(QCloseEvent* e) {
    // Changed settings are saved, dropped or the program stays open, as the user says.
    if (!AenderungenSichern()) {
        e->ignore();
        return;
    }
    // The place is stored only while the window is visible.
    if (isVisible()) {
        QSettings stand = Fensterstand(programmverzeichnis_);
        stand.setValue(QStringLiteral("Hauptfenster/Lage"), saveGeometry());
    }
    // Cleared before the windows close, so the queued cancel of the guided construction finds
    // nothing to do.
    assistent_ = 0;
    DialogeVerwerfen();
    mdi_->closeAllSubWindows();
    if (hilfe_) {
        hilfe_->close();
    }
    // Ended as the user wanted: nothing to restore at the next start.
    sicherung_->Beenden();
    e->accept();
}

// The calculation and table windows take the place of every other child window.
bool Hauptfenster::KindfensterSchliessen() {
    // Closing may be refused by a window that asks the user first.
    mdi_->closeAllSubWindows();
    if (galeriedock_) {
        galeriedock_->hide();
    }
    const auto alle = mdi_->subWindowList();
    // A window that asked the user and was told to stay keeps its place.
    return std::none_of(alle.begin(), alle.end(), [](const QMdiSubWindow* w) { return w->isVisible(); });
}

void Hauptfenster::KindfensterZeigen(QWidget* fenster) {
    // Deleted when closed; showing a calculation, table or graph window enables print and preview.
    QMdiSubWindow* unter = mdi_->addSubWindow(fenster);
    unter->setAttribute(Qt::WA_DeleteOnClose);
    UnterfensterZeigen(unter);
    drucken_->setEnabled(true);
    vorschau_->setEnabled(true);
}

void Hauptfenster::UnterfensterZeigen(QMdiSubWindow* unter) {
    // Children are maximised unless the small window layout is chosen.
    if (!k_.KleinesFenster) {
        unter->showMaximized();
        return;
    }
    // The size the content needs, as far as the work area allows; the work area may just have lost
    // the picture panel, so its new size is needed now.
    layout()->activate();
    // The child gets the size its content needs, cut to the work area: a hint of 900 x 700 in an
    // 800 x 600 area gives 800 x 600.
    unter->resize(unter->sizeHint().boundedTo(mdi_->viewport()->size()));
    unter->move(0, 0);
    unter->show();
    // A panel hidden just now gives its room back only once the main window has laid itself out
    // again; then the window may grow to what it needs.
    QTimer::singleShot(0, unter, [this, unter] {
        if (!unter->isMaximized()) {
            unter->resize(unter->sizeHint().boundedTo(mdi_->viewport()->size()));
        }
    });
}

Rechenfenster* Hauptfenster::RechnenOeffnen(int modus) {
    if (!eingabeFrei_ || !KindfensterSchliessen()) {
        return nullptr;
    }
    auto* fenster = new Rechenfenster(k_, rechenwerte_, rueckfragen_, *this, modus);
    KindfensterZeigen(fenster);
    return fenster;
}

Tabellenfenster* Hauptfenster::TabelleOeffnen(int modus, int tabellenart) {
    if (!eingabeFrei_ || !KindfensterSchliessen()) {
        return nullptr;
    }
    // Mode 1 keeps the current table kind.
    if (modus != 1) {
        rechenwerte_.Tabellenart = tabellenart;
    }
    auto* fenster = new Tabellenfenster(k_, rechenwerte_, rueckfragen_, modus);
    KindfensterZeigen(fenster);
    return fenster;
}

Grafikfenster* Hauptfenster::GrafikOeffnen(int modus, int form) {
    if (!eingabeFrei_ || !KindfensterSchliessen()) {
        return nullptr;
    }
    // A negative form keeps the current diagram form.
    if (form >= 0) {
        rechenwerte_.Diagrammform = form;
    }
    auto* fenster = new Grafikfenster(k_, rechenwerte_, rueckfragen_, modus);
    KindfensterZeigen(fenster);
    return fenster;
}

void Hauptfenster::TabellenfensterOeffnen(int modus) {
    // The equation-of-time and sun-path modes open a graph window; every other mode opens a table
    // with the current table kind.
    if (modus == kModusZeitgleichungsgraph || modus == kModusSonnenbahnen) {
        GrafikOeffnen(modus);
        return;
    }
    TabelleOeffnen(modus, rechenwerte_.Tabellenart);
}

} // namespace umbrix
