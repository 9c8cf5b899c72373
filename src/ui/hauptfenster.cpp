#include "ui/hauptfenster.h"

#include "config/einstellungen.h"
#include "config/farben_datum.h"
#include "lang/meldungen.h"
#include "lang/texttabellen.h"
#include "ui/bildergalerie.h"
#include "ui/farbpalette.h"
#include "ui/hilfefenster.h"
#include "ui/ortsdialog.h"
#include "ui/parameterdialog.h"
#include "ui/qtext.h"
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
#include <QStatusBar>

namespace umbrix {

namespace {

// The widget of the active child window, or of the one opened last, when it is a `T`.
template <class T>
T* AktivesKind(const QMdiArea* mdi) {
    QMdiSubWindow* w = mdi->activeSubWindow();
    if (!w) {
        const auto alle = mdi->subWindowList();
        w = alle.isEmpty() ? nullptr : alle.back();
    }
    return w ? qobject_cast<T*>(w->widget()) : nullptr;
}

// "Startkonfiguration (*.ini)|*.ini|..." as a Qt file filter "Startkonfiguration (*.ini);;...".
QString Dateifilter(std::string_view text) {
    const QStringList teile = Qs(text).split(QLatin1Char('|'));
    QStringList filter;
    for (int i = 0; i + 1 < teile.size(); i += 2) {
        filter << teile[i];
    }
    return filter.join(QStringLiteral(";;"));
}

// A font that shows the zodiac signs takes the place of the symbol font of old systems.
bool TierkreisschriftVorhanden() {
    const QChar widder(0x2648);
    for (const QString& familie : QFontDatabase::families()) {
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
      einstellungsdatei_(programmverzeichnis_ / kEinstellungsdatei), mdi_(new QMdiArea(this)),
      drucker_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    setObjectName(QStringLiteral("Hauptfenster"));
    setWindowTitle(QStringLiteral("  Umbrix  v. ") + QLatin1String(kVersion));
    mdi_->setBackground(QColor(0xe8, 0xe4, 0xd8));
    setCentralWidget(mdi_);
    statusBar()->showMessage(QString());
    eingabeFrei_ = true;
    const QDate heute = QDate::currentDate();
    k_.Jahr = heute.year();
    JahrestabellenSetzen(k_, k_.Jahr);
    rechenwerte_.RechenTag = heute.day();
    rechenwerte_.RechenMonat = heute.month();
    textdruck_ = std::make_unique<Textdruck>(*drucker_);
    MenueBauen();
    MenueBeschriften();
    connect(mdi_, &QMdiArea::subWindowActivated, this,
            [this](QMdiSubWindow* w) { drucken_->setEnabled(w != nullptr); });
    // The whole work area, from its top left corner: the drawing wants every pixel it can get.
    const QRect flaeche = screen() ? screen()->availableGeometry() : QRect(0, 0, 1200, 800);
    resize(flaeche.size() - (frameGeometry().size() - geometry().size()));
    move(flaeche.topLeft());
    // The start picture: the example pictures, waiting for the user to start the show.
    BilderZeigen();
    galerie_->Anhalten();
}

Hauptfenster::~Hauptfenster() = default;

void Hauptfenster::MenueBauen() {
    auto eintrag = [this](QMenu* menue, QKeySequence taste, auto&& wirkung) {
        QAction* a = menue->addAction(QString());
        a->setShortcut(taste);
        connect(a, &QAction::triggered, this, wirkung);
        menuefolge_.push_back(a);
        return a;
    };
    auto obermenue = [this](QMenu* eltern) {
        QMenu* m = eltern ? eltern->addMenu(QString()) : menuBar()->addMenu(QString());
        menuefolge_.push_back(m->menuAction());
        return m;
    };

    QMenu* datei = obermenue(nullptr);
    erstellenDatei_ = eintrag(datei, QKeySequence(Qt::ALT | Qt::Key_F1), &Hauptfenster::SonnenuhrErstellen);
    eintrag(datei, QKeySequence(Qt::ALT | Qt::Key_F3), &Hauptfenster::FensterSchliessen);
    datei->addSeparator();
    eintrag(datei, QKeySequence(), &Hauptfenster::DruckerEinrichten);
    drucken_ = eintrag(datei, QKeySequence(Qt::Key_F3), &Hauptfenster::Drucken);
    drucken_->setEnabled(false);
    eintrag(datei, QKeySequence(), &Hauptfenster::FensterAusdrucken);
    datei->addSeparator();
    eintrag(datei, QKeySequence(Qt::ALT | Qt::Key_X), &QWidget::close);

    optionen_ = obermenue(nullptr);
    eintrag(optionen_, QKeySequence(Qt::Key_F5), [this] { OrtOeffnen(); });
    eintrag(optionen_, QKeySequence(Qt::Key_F6), [this] { TypOeffnen(); });
    eintrag(optionen_, QKeySequence(Qt::Key_F7), &Hauptfenster::ParameterOeffnen);
    optionen_->addSeparator();
    eintrag(optionen_, QKeySequence(), &Hauptfenster::StandardwerteLaden);
    eintrag(optionen_, QKeySequence(Qt::ALT | Qt::Key_F2), [this] { IniSpeichern(false); });
    eintrag(optionen_, QKeySequence(Qt::ALT | Qt::Key_F4), &Hauptfenster::IniNochmalsLaden);
    eintrag(optionen_, QKeySequence(Qt::Key_F2), [this] { IniSpeichern(true); });
    eintrag(optionen_, QKeySequence(Qt::Key_F4), &Hauptfenster::SonnenuhrdatenLaden);

    QMenu* zeichnung = obermenue(nullptr);
    zeichnung_ = eintrag(zeichnung, QKeySequence(Qt::Key_F8), &Hauptfenster::ZeichnungErstellen);
    QMenu* format = obermenue(zeichnung);
    auto* formate = new QActionGroup(this);
    formatA4_ = eintrag(format, QKeySequence(), [this] {
        k_.FormatA3 = false;
        if (auto* z = AktivesZeichenfenster()) {
            z->Neuzeichnen();
        }
    });
    formatA3_ = eintrag(format, QKeySequence(), [this] {
        k_.FormatA3 = true;
        if (auto* z = AktivesZeichenfenster()) {
            z->Neuzeichnen();
        }
    });
    for (QAction* a : {formatA4_, formatA3_}) {
        a->setCheckable(true);
        formate->addAction(a);
    }
    connect(format, &QMenu::aboutToShow, this, [this] {
        formatA4_->setChecked(!k_.FormatA3);
        formatA3_->setChecked(k_.FormatA3);
    });
    zeichnung->addSeparator();
    eintrag(zeichnung, QKeySequence(Qt::ALT | Qt::Key_F8), &Hauptfenster::FarbpaletteZeigen);

    berechnungen_ = obermenue(nullptr);
    for (auto [taste, modus] : {std::pair{Qt::Key_F9, 1}, std::pair{Qt::Key_F10, 2},
                                std::pair{Qt::Key_F11, 4}, std::pair{Qt::Key_F12, 8}}) {
        eintrag(berechnungen_, QKeySequence(taste), [this, modus] { RechnenOeffnen(modus); });
    }
    berechnungen_->addSeparator();
    QMenu* tabellen = obermenue(berechnungen_);
    // The monthly rise-set table, then the yearly tables of the equation of time, declination, transit.
    for (auto [taste, modus, art] : {std::tuple{Qt::Key_F9, 1, 0}, std::tuple{Qt::Key_F12, 8, 0},
                                     std::tuple{Qt::Key_F10, 8, 2}, std::tuple{Qt::Key_F11, 8, 3}}) {
        eintrag(tabellen, QKeySequence(Qt::ALT | taste), [this, modus, art] { TabelleOeffnen(modus, art); });
    }
    eintrag(berechnungen_, QKeySequence(Qt::CTRL | Qt::Key_F12), &Hauptfenster::NichtVorhanden)
        ->setEnabled(false);
    QMenu* diagramme = obermenue(berechnungen_);
    for (Qt::Key taste : {Qt::Key_F10, Qt::Key_F11}) {
        eintrag(diagramme, QKeySequence(Qt::CTRL | taste), &Hauptfenster::NichtVorhanden)->setEnabled(false);
    }
    diagramme->setEnabled(false);

    QMenu* hilfe = obermenue(nullptr);
    eintrag(hilfe, QKeySequence(Qt::Key_F1), &Hauptfenster::HilfeZeigen);
    erstellenHilfe_ = eintrag(hilfe, QKeySequence(Qt::ALT | Qt::Key_F1), &Hauptfenster::SonnenuhrErstellen);
    hilfe->addSeparator();
    experte_ =
        eintrag(hilfe, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_X), &Hauptfenster::ExpertenmodusUmschalten);
    experte_->setCheckable(true);
    QMenu* sprache = obermenue(hilfe);
    auto* sprachen = new QActionGroup(this);
    deutsch_ = eintrag(sprache, QKeySequence(Qt::CTRL | Qt::Key_D), [this] { SpracheWaehlen(kDeutsch); });
    englisch_ = eintrag(sprache, QKeySequence(Qt::CTRL | Qt::Key_E), [this] { SpracheWaehlen(kEnglisch); });
    for (QAction* a : {deutsch_, englisch_}) {
        a->setCheckable(true);
        sprachen->addAction(a);
    }
    deutsch_->setChecked(true);
    hinweise_ = eintrag(hilfe, QKeySequence(), [this] {
        hinweiseAn_ = !hinweiseAn_;
        hinweise_->setChecked(hinweiseAn_);
    });
    hinweise_->setCheckable(true);
    hinweise_->setChecked(true);
    hilfe->addSeparator();
    eintrag(hilfe, QKeySequence(), &Hauptfenster::Ueber);

    // The popup of the main window repeats the commands used most.
    popup_ = new QMenu(this);
    for (QAction* a : {menuefolge_[13], menuefolge_[15], menuefolge_[17], menuefolge_[1], menuefolge_[43],
                       menuefolge_[2]}) {
        popup_->addAction(a);
    }
    // The own date lines to and from the date file, offered while they are chosen.
    QAction* datumSpeichern = popup_->addAction(QString(), this, [this] {
        DatumsdateiSpeichern(k_, programmverzeichnis_ / kDatumsdatei, rueckfragen_);
    });
    TagSetzen(datumSpeichern, 613);
    QAction* datumLaden = popup_->addAction(
        QString(), this, [this] { DatumsdateiLaden(k_, programmverzeichnis_ / kDatumsdatei, rueckfragen_); });
    TagSetzen(datumLaden, 614);
    connect(popup_, &QMenu::aboutToShow, this, [this, datumSpeichern, datumLaden] {
        datumSpeichern->setVisible(k_.Datumslinienwahl == '2');
        datumLaden->setVisible(k_.Datumslinienwahl == '2');
    });
    mdi_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(mdi_, &QMdiArea::customContextMenuRequested, this,
            [this](const QPoint& p) { popup_->exec(mdi_->mapToGlobal(p)); });
}

void Hauptfenster::MenueBeschriften() {
    const auto texte = Menuetexte(k_.Sprache);
    for (std::size_t i = 0; i < menuefolge_.size() && i < texte.size(); ++i) {
        menuefolge_[i]->setText(Qs(texte[i]));
    }
    deutsch_->setChecked(k_.Sprache != kEnglisch);
    englisch_->setChecked(k_.Sprache == kEnglisch);
}

void Hauptfenster::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (erstesMal_) {
        erstesMal_ = false;
        ErstesZeigen();
    }
}

void Hauptfenster::ErstesZeigen() {
    erstesMal_ = false;
    if (const QScreen* bildschirm = screen()) {
        const QSize g = bildschirm->size();
        const bool grosseSchrift = bildschirm->logicalDotsPerInch() >= 120;
        if (grosseSchrift && g.width() < 1000) {
            rueckfragen_.Hinweis(Titel::Information,
                                 std::string(Meldung(50, k_.Sprache)) + std::to_string(g.width()) + " x " +
                                     std::to_string(g.height()) + std::string(Meldung(51, k_.Sprache)) +
                                     "\r\n" + std::string(Meldung(19, k_.Sprache)),
                                 Symbol::Information);
        }
    }
    EinstellungenLesen(k_, einstellungsdatei_, true, true, rueckfragen_);
    rechenwerte_.Daemmerungsart = 2; // astronomical twilight
    if (k_.EigeneDatumslinien.empty()) {
        k_.EigeneDatumslinien = {"21/03    ( 21. März )", "21/06    ( 21. Juni )",
                                 "21/12    ( 21. Dezember )"};
    }
    experte_->setChecked(k_.Expertenmodus);
    TexteUeberall();
    if (!TierkreisschriftVorhanden()) {
        rueckfragen_.Hinweis(Titel::Warnung, Meldungspaar(60, 61, k_.Sprache), Symbol::Warnung);
    }
}

void Hauptfenster::TexteUeberall() {
    MenueBeschriften();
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
    TypdialogNeuOeffnen();
}

void Hauptfenster::TypdialogNeuOeffnen() {
    for (QMdiSubWindow* w : mdi_->subWindowList()) {
        if (auto* t = qobject_cast<Typdialog*>(w->widget())) {
            // Opened anew, so that the list shows the kinds of the current language and mode.
            t->Verwerfen();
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
        const auto alle = mdi_->subWindowList();
        w = alle.isEmpty() ? nullptr : alle.back();
    }
    return w ? qobject_cast<Zeichenfenster*>(w->widget()) : nullptr;
}

int Hauptfenster::Hilfekontext() const {
    if (const Zeichenfenster* z = AktivesZeichenfenster()) {
        return z->Hilfekontext();
    }
    if (const Rechenfenster* r = AktivesKind<Rechenfenster>(mdi_)) {
        return r->Hilfekontext();
    }
    if (const Tabellenfenster* t = AktivesKind<Tabellenfenster>(mdi_)) {
        return t->Hilfekontext();
    }
    if (const Parameterdialog* p = AktivesKind<Parameterdialog>(mdi_)) {
        return p->Hilfekontext();
    }
    return 0;
}

void Hauptfenster::BefehleFreigeben(bool frei) {
    erstellenDatei_->setEnabled(frei);
    erstellenHilfe_->setEnabled(frei);
    optionen_->menuAction()->setEnabled(frei);
    berechnungen_->menuAction()->setEnabled(frei);
    zeichnung_->setEnabled(frei);
}

void Hauptfenster::FensterSchliessen() {
    if (assistent_ != 0) {
        AssistentAbbrechen();
        return;
    }
    mdi_->closeAllSubWindows();
    drucken_->setEnabled(false);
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
    DialogeVerwerfen();
    mdi_->closeAllSubWindows();
    assistent_ = 0;
    BefehleFreigeben(true);
}

void Hauptfenster::SonnenuhrErstellen() {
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
    }
    if (k_.KleinesFenster) {
        unter->adjustSize();
        unter->show();
    } else {
        unter->showMaximized();
    }
    return unter;
}

Ortsdialog* Hauptfenster::OrtOeffnen() {
    if (!eingabeFrei_) {
        return nullptr;
    }
    mdi_->closeAllSubWindows();
    auto* dialog = new Ortsdialog(k_, rueckfragen_, assistent_ != 0);
    QMdiSubWindow* unter = DialogOeffnen(dialog);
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
    if (assistent_ == 0) {
        mdi_->closeAllSubWindows();
        if (galeriedock_) {
            galeriedock_->hide();
        }
    }
    if (isMinimized() || isMaximized()) {
        showNormal();
    }
    auto* fenster = new Zeichenfenster(k_, rueckfragen_, *this);
    QMdiSubWindow* unter = mdi_->addSubWindow(fenster);
    unter->setAttribute(Qt::WA_DeleteOnClose);
    unter->showMaximized();
    drucken_->setEnabled(true);
    return fenster;
}

void Hauptfenster::ExpertenmodusUmschalten() {
    k_.Expertenmodus = experte_->isChecked();
    const std::string version = kVersion;
    if (k_.Expertenmodus) {
        rueckfragen_.Hinweis(Titel::Information, std::string(Meldung(68, k_.Sprache)) + " on!",
                             Symbol::Information);
    } else {
        k_.LochOffset = 0;
        k_.LochOffsetPlus = k_.Ekliptikschiefe / 2;
        k_.LochOffsetMinus = -k_.Ekliptikschiefe / 2;
        rueckfragen_.Hinweis(Titel::Information, std::string(Meldung(67, k_.Sprache)), Symbol::Information);
        if (k_.Uhrtyp == 'c' || k_.Uhrtyp == 'm') {
            k_.Uhrtyp = 'h';
        }
        k_.Zylinderart = 0;
    }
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
    if (!hilfe_) {
        hilfe_ = new Hilfefenster(this);
    }
    hilfe_->ThemaZeigen(Hilfekontext(), k_.Sprache);
}

void Hauptfenster::FarbpaletteZeigen() {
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
    farbpalette_->Auffrischen();
    farbdock_->show();
    farbdock_->raise();
}

void Hauptfenster::ParameterOeffnen() {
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
    galerie_->Starten();
}

void Hauptfenster::HinweisZeigen(const QString& text) {
    if (hinweiseAn_) {
        statusBar()->showMessage(text);
    }
}

void Hauptfenster::NichtVorhanden() {
    rueckfragen_.Hinweis(Titel::Information, Ss(Rtext(897, k_.Sprache)), Symbol::Information);
}

void Hauptfenster::DruckerEinrichten() {
    QPageSetupDialog dialog(drucker_.get(), this);
    dialog.exec();
}

void Hauptfenster::Drucken() {
    if (Zeichenfenster* z = AktivesZeichenfenster()) {
        z->BildDrucken();
    } else if (Rechenfenster* r = AktivesKind<Rechenfenster>(mdi_)) {
        r->MenueDrucken();
    } else if (Tabellenfenster* t = AktivesKind<Tabellenfenster>(mdi_)) {
        t->TabelleDrucken();
    }
}

void Hauptfenster::FensterAusdrucken() {
    QMdiSubWindow* w = mdi_->activeSubWindow();
    if (!w) {
        return;
    }
    textdruck_->Beenden();
    const QPixmap bild = w->widget()->grab();
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setPageOrientation(w->widget()->width() * 2 >= (screen() ? screen()->size().width() : 1024)
                                   ? QPageLayout::Landscape
                                   : QPageLayout::Portrait);
    QPrintDialog dialog(&drucker, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    QPainter maler;
    if (!maler.begin(&drucker)) {
        rueckfragen_.Hinweis(Titel::Fehler, std::string(Meldung(42, k_.Sprache)), Symbol::Fehler);
        return;
    }
    const QRect seite = maler.viewport();
    const QSize passend = bild.size().scaled(seite.size(), Qt::KeepAspectRatio);
    maler.fillRect(seite, Qt::white);
    maler.drawPixmap(QRect(QPoint(0, 0), passend), bild);
    maler.end();
}

void Hauptfenster::Ueber() {
    QMessageBox::about(
        this, Rtext(899, k_.Sprache).remove(QLatin1Char('&')),
        QStringLiteral("<h3>Umbrix v.%1</h3><p>%2</p>").arg(QLatin1String(kVersion), Rtext(893, k_.Sprache)));
}

void Hauptfenster::StandardwerteLaden() {
    FensterSchliessen();
    KonfigZuruecksetzen(k_);
}

void Hauptfenster::IniSpeichern(bool alsSonnenuhrdaten) {
    FensterSchliessen();
    const QString vorschlag =
        Qs((programmverzeichnis_ / (alsSonnenuhrdaten ? "myDial.umx" : kEinstellungsdatei)).string());
    QString datei = QFileDialog::getSaveFileName(this, Qs(Dateititel(1, k_.Sprache)), vorschlag,
                                                 Dateifilter(Titeltabelle(29, k_.Sprache)));
    if (datei.isEmpty()) {
        return;
    }
    if (QFileInfo(datei).suffix().isEmpty()) {
        datei += alsSonnenuhrdaten ? QStringLiteral(".umx") : QStringLiteral(".ini");
    }
    const auto zeilen = EinstellungenAufbauen(k_, !alsSonnenuhrdaten, einstellungsdatei_, rueckfragen_);
    ZeilenSpeichernMitMeldung(zeilen, Ss(datei), k_.Sprache, rueckfragen_);
}

void Hauptfenster::IniNochmalsLaden() {
    if (!eingabeFrei_) {
        return;
    }
    FensterSchliessen();
    const Leseresultat r = EinstellungenLesen(k_, einstellungsdatei_, true, true, rueckfragen_);
    if (r.ergebnis == Leseergebnis::Gelesen) {
        rueckfragen_.Hinweis(Titel::Information,
                             std::string(kEinstellungsdatei) + std::string(Meldung(56, k_.Sprache)),
                             Symbol::Information);
    } else {
        rueckfragen_.Hinweis(Titel::Fehler, std::string(Meldung(24, k_.Sprache)) + "3", Symbol::Fehler);
    }
    NachDemLaden();
}

void Hauptfenster::SonnenuhrdatenLaden() {
    if (!eingabeFrei_) {
        return;
    }
    FensterSchliessen();
    const QString datei =
        QFileDialog::getOpenFileName(this, Qs(Dateititel(2, k_.Sprache)), Qs(programmverzeichnis_.string()),
                                     Dateifilter(Titeltabelle(46, k_.Sprache)));
    if (datei.isEmpty()) {
        return;
    }
    const Leseresultat r = EinstellungenLesen(k_, Ss(datei), true, true, rueckfragen_);
    if (r.ergebnis != Leseergebnis::Gelesen) {
        rueckfragen_.Hinweis(Titel::Fehler, std::string(Meldung(24, k_.Sprache)) + "4", Symbol::Fehler);
    }
    NachDemLaden();
}

void Hauptfenster::NachDemLaden() {
    experte_->setChecked(k_.Expertenmodus);
    TexteUeberall();
}

void Hauptfenster::closeEvent(QCloseEvent* e) {
    assistent_ = 0;
    DialogeVerwerfen();
    mdi_->closeAllSubWindows();
    if (hilfe_) {
        hilfe_->close();
    }
    e->accept();
}

// The calculation and table windows take the place of every other child window.
bool Hauptfenster::KindfensterSchliessen() {
    mdi_->closeAllSubWindows();
    if (galeriedock_) {
        galeriedock_->hide();
    }
    const auto alle = mdi_->subWindowList();
    // A window that asked the user and was told to stay keeps its place.
    return std::none_of(alle.begin(), alle.end(), [](const QMdiSubWindow* w) { return w->isVisible(); });
}

void Hauptfenster::KindfensterZeigen(QWidget* fenster) {
    QMdiSubWindow* unter = mdi_->addSubWindow(fenster);
    unter->setAttribute(Qt::WA_DeleteOnClose);
    if (k_.KleinesFenster) {
        // The work area has just lost the picture panel; its new size is needed now.
        layout()->activate();
        unter->resize(unter->sizeHint().boundedTo(mdi_->viewport()->size()));
        unter->move(0, 0);
        unter->show();
    } else {
        unter->showMaximized();
    }
    drucken_->setEnabled(true);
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
    if (modus != 1) {
        rechenwerte_.Tabellenart = tabellenart;
    }
    auto* fenster = new Tabellenfenster(k_, rechenwerte_, rueckfragen_, modus);
    KindfensterZeigen(fenster);
    return fenster;
}

void Hauptfenster::TabellenfensterOeffnen(int modus) {
    TabelleOeffnen(modus, rechenwerte_.Tabellenart);
}

Textdruck& Hauptfenster::Druckauftrag() {
    return *textdruck_;
}

void Hauptfenster::SonnenuhrdatenSpeichern() {
    IniSpeichern(true);
}

} // namespace umbrix
