// The main window's menu and the commands behind its file, print and settings entries.
#include "config/einstellungen.h"
#include "config/farben_datum.h"
#include "config/textdatei.h"
#include "lang/meldungen.h"
#include "lang/texttabellen.h"
#include "ui/druckerstelle.h"
#include "ui/grafikfenster.h"
#include "ui/hauptfenster.h"
#include "ui/qtext.h"
#include "ui/rechenfenster.h"
#include "ui/tabellenfenster.h"
#include "ui/zeilendruck.h"

#include <tuple>

#include <QAction>
#include <QActionGroup>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>

namespace umbrix {

namespace {

// "Startkonfiguration (*.ini)|*.ini|..." as a Qt file filter "Startkonfiguration (*.ini);;...".
QString Dateifilter(std::string_view text) {
    // Splits the pipe-separated text and keeps only the even-indexed parts. Qt reads the patterns
    // from the parentheses in each description. Example: "A (*.ini)|*.ini|B (*.umx)|*.umx" gives
    // "A (*.ini);;B (*.umx)". Because the loop requires i + 1 < size, a trailing description
    // without a pattern is dropped.
    const QStringList teile = Qs(text).split(QLatin1Char('|'));
    QStringList filter;
    for (int i = 0; i + 1 < teile.size(); i += 2) {
        filter << teile[i];
    }
    return filter.join(QStringLiteral(";;"));
}

} // namespace

void Hauptfenster::MenueBauen() {
    // Each entry starts with empty text and is labelled later by MenueBeschriften in the order it
    // is pushed here. An empty QKeySequence means no key. `wirkung` may be a member function or a
    // lambda, and `this` as the context object ends the connection with the window.
    auto eintrag = [this](QMenu* menue, QKeySequence taste, auto&& wirkung) {
        QAction* a = menue->addAction(QString());
        a->setShortcut(taste);
        connect(a, &QAction::triggered, this, wirkung);
        menuefolge_.push_back(a);
        return a;
    };
    // A null parent puts the menu on the menu bar. Its menuAction joins menuefolge_ so that the
    // submenu's title also gets a caption from the list.
    auto obermenue = [this](QMenu* eltern) {
        QMenu* m = eltern ? eltern->addMenu(QString()) : menuBar()->addMenu(QString());
        menuefolge_.push_back(m->menuAction());
        return m;
    };

    // The menuefolge_ indices follow the order of the eintrag and obermenue calls below. The file
    // menu is 0, its entries 1 to 6, the options menu 7, site 8, type 9, parameters 10, save
    // settings 12, load dial data 15 and drawing 17. Inserting an entry shifts every later caption
    // and the popup's fixed indices.
    QMenu* datei = obermenue(nullptr);
    erstellenDatei_ = eintrag(datei, QKeySequence(Qt::ALT | Qt::Key_F1), &Hauptfenster::SonnenuhrErstellen);
    eintrag(datei, QKeySequence(Qt::ALT | Qt::Key_F3), &Hauptfenster::FensterSchliessen);
    datei->addSeparator();
    eintrag(datei, QKeySequence(), &Hauptfenster::DruckerEinrichten);
    drucken_ = eintrag(datei, QKeySequence(Qt::Key_F3), &Hauptfenster::Drucken);
    drucken_->setEnabled(false);
    // Not in the caption list: the entries after it keep their places there.
    vorschau_ = datei->addAction(QString(), this, &Hauptfenster::Vorschau);
    vorschau_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F3));
    vorschau_->setEnabled(false);
    eintrag(datei, QKeySequence(), &Hauptfenster::FensterAusdrucken);
    datei->addSeparator();
    // Not in menuefolge_: MenueBeschriften sets its title itself. Its entries are rebuilt each
    // time it opens, so files remembered meanwhile appear.
    zuletzt_ = datei->addMenu(QString());
    connect(zuletzt_, &QMenu::aboutToShow, this, &Hauptfenster::ZuletztFuellen);
    datei->addSeparator();
    // Calling close on the main window goes through closeEvent like any other way of closing.
    eintrag(datei, QKeySequence(Qt::ALT | Qt::Key_X), &QWidget::close);

    optionen_ = obermenue(nullptr);
    eintrag(optionen_, QKeySequence(Qt::Key_F5), [this] { OrtOeffnen(); });
    eintrag(optionen_, QKeySequence(Qt::Key_F6), [this] { TypOeffnen(); });
    eintrag(optionen_, QKeySequence(Qt::Key_F7), &Hauptfenster::ParameterOeffnen);
    optionen_->addSeparator();
    eintrag(optionen_, QKeySequence(), &Hauptfenster::StandardwerteLaden);
    eintrag(optionen_, QKeySequence(Qt::ALT | Qt::Key_F2), [this] { IniSpeichern(false); });
    // Window managers take Alt+F4 to close the window: the menu shows Ctrl+Shift+R, and Alt+F4 still
    // reloads where the desktop lets it through.
    eintrag(optionen_, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R), &Hauptfenster::IniNochmalsLaden)
        ->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R), QKeySequence(Qt::ALT | Qt::Key_F4)});
    eintrag(optionen_, QKeySequence(Qt::Key_F2), [this] { IniSpeichern(true); });
    eintrag(optionen_, QKeySequence(Qt::Key_F4), &Hauptfenster::SonnenuhrdatenLaden);

    QMenu* zeichnung = obermenue(nullptr);
    zeichnung_ = eintrag(zeichnung, QKeySequence(Qt::Key_F8), &Hauptfenster::ZeichnungErstellen);
    QMenu* format = obermenue(zeichnung);
    // An exclusive action group, so A4 and A3 act as radio choices.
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
    // The checkmarks are set from k_.FormatA3 on every opening, because loading or resetting the
    // settings changes the flag without touching these actions.
    connect(format, &QMenu::aboutToShow, this, [this] {
        formatA4_->setChecked(!k_.FormatA3);
        formatA3_->setChecked(k_.FormatA3);
    });
    zeichnung->addSeparator();
    eintrag(zeichnung, QKeySequence(Qt::ALT | Qt::Key_F8), &Hauptfenster::FarbpaletteZeigen);

    berechnungen_ = obermenue(nullptr);
    // Modes 1, 2, 4 and 8 go to F9 to F12. The init-capture copies each binding into its own
    // lambda.
    for (auto [taste, modus] : {std::pair{Qt::Key_F9, 1}, std::pair{Qt::Key_F10, 2},
                                std::pair{Qt::Key_F11, 4}, std::pair{Qt::Key_F12, 8}}) {
        eintrag(berechnungen_, QKeySequence(taste), [this, modus = modus] { RechnenOeffnen(modus); });
    }
    berechnungen_->addSeparator();
    QMenu* tabellen = obermenue(berechnungen_);
    // The monthly rise-set table, then the yearly tables of the equation of time, declination, transit.
    for (auto [taste, modus, art] : {std::tuple{Qt::Key_F9, 1, 0}, std::tuple{Qt::Key_F12, 8, 0},
                                     std::tuple{Qt::Key_F10, 8, 2}, std::tuple{Qt::Key_F11, 8, 3}}) {
        // These use the same F keys as the calculation entries, with Alt added, so they do not
        // clash.
        eintrag(tabellen, QKeySequence(Qt::ALT | taste),
                [this, modus = modus, art = art] { TabelleOeffnen(modus, art); });
    }
    eintrag(berechnungen_, QKeySequence(Qt::CTRL | Qt::Key_F12),
            [this] { GrafikOeffnen(kModusZeitgleichungsgraph); });
    QMenu* diagramme = obermenue(berechnungen_);
    // Rectangular, then polar.
    for (auto [taste, form] : {std::pair{Qt::Key_F10, 0}, std::pair{Qt::Key_F11, 1}}) {
        // form 0 is rectangular and 1 is polar. Both open the sun-path mode.
        eintrag(diagramme, QKeySequence(Qt::CTRL | taste),
                [this, form = form] { GrafikOeffnen(kModusSonnenbahnen, form); });
    }

    BearbeitenBauen();

    QMenu* hilfe = obermenue(nullptr);
    eintrag(hilfe, QKeySequence(Qt::Key_F1), &Hauptfenster::HilfeZeigen);
    // Alt+F1 belongs to the file menu's entry: two owners would make Qt ignore the key.
    erstellenHilfe_ = eintrag(hilfe, QKeySequence(), &Hauptfenster::SonnenuhrErstellen);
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
    // German is checked only at first. MenueBeschriften sets both checkmarks from k_.Sprache on
    // every labelling.
    deutsch_->setChecked(true);
    // A checkable action flips its own mark when triggered, so the flag is re-applied to keep the
    // mark and hinweiseAn_ equal.
    hinweise_ = eintrag(hilfe, QKeySequence(), [this] {
        hinweiseAn_ = !hinweiseAn_;
        hinweise_->setChecked(hinweiseAn_);
    });
    hinweise_->setCheckable(true);
    // This matches the initial hinweiseAn_ of true.
    hinweise_->setChecked(true);
    hilfe->addSeparator();
    eintrag(hilfe, QKeySequence(), &Hauptfenster::Ueber);

    // The popup of the main window: save the settings, load dial data, the own date lines, the three
    // dialogs and the drawing, hints and closing.
    popup_ = new QMenu(this);
    // Existing entries are shared: 12 saves the settings, 15 loads dial data and 2 closes the
    // windows. Their text and state follow the main menu.
    popup_->addAction(menuefolge_[12]);
    popup_->addAction(menuefolge_[15]);
    // The own date lines to and from the date file, offered while they are chosen.
    QAction* datumSpeichern = popup_->addAction(QString(), this, [this] {
        DatumsdateiSpeichern(k_, programmverzeichnis_ / kDatumsdatei, rueckfragen_);
    });
    TagSetzen(datumSpeichern, 613);
    QAction* datumLaden = popup_->addAction(
        QString(), this, [this] { DatumsdateiLaden(k_, programmverzeichnis_ / kDatumsdatei, rueckfragen_); });
    TagSetzen(datumLaden, 614);
    popup_->addSeparator();
    // Entries of their own: the open site dialog disables its entry here, not in the main menu.
    popupOrt_ = popup_->addAction(QString(), this, [this] { OrtOeffnen(); });
    popupTyp_ = popup_->addAction(QString(), this, [this] { TypOeffnen(); });
    popupParameter_ = popup_->addAction(QString(), this, &Hauptfenster::ParameterOeffnen);
    popupZeichnung_ = popup_->addAction(QString(), this, &Hauptfenster::ZeichnungErstellen);
    popup_->addSeparator();
    popup_->addAction(menuefolge_[43]);
    popup_->addAction(menuefolge_[2]);
    // Visibility is decided only when the popup opens, from the current Datumslinienwahl.
    connect(popup_, &QMenu::aboutToShow, this, [this, datumSpeichern, datumLaden] {
        datumSpeichern->setVisible(k_.Datumslinienwahl == '2');
        datumLaden->setVisible(k_.Datumslinienwahl == '2');
    });
    // With the custom policy, a right click on the work area emits its position in mdi_'s
    // coordinates. That position is mapped to the screen before the popup runs.
    mdi_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(mdi_, &QMdiArea::customContextMenuRequested, this,
            [this](const QPoint& p) { popup_->exec(mdi_->mapToGlobal(p)); });
}

void Hauptfenster::MenueBeschriften() {
    const auto texte = Menuetexte(k_.Sprache);
    // Captions and entries are paired by position, stopping at the shorter list. Entries past the
    // end of the text list keep their old text.
    for (std::size_t i = 0; i < menuefolge_.size() && i < texte.size(); ++i) {
        menuefolge_[i]->setText(Qs(texte[i]));
    }
    // The popup twins copy the main entries' text, so this must follow the loop above.
    const std::pair<QAction*, QAction*> popupEintraege[] = {{popupOrt_, menuefolge_[8]},
                                                            {popupTyp_, menuefolge_[9]},
                                                            {popupParameter_, menuefolge_[10]},
                                                            {popupZeichnung_, menuefolge_[17]}};
    for (const auto& [eintrag, vorbild] : popupEintraege) {
        eintrag->setText(vorbild->text());
    }
    // The help menu's entry shows the key of the file menu's entry, which starts the same command.
    erstellenHilfe_->setText(erstellenHilfe_->text() + QLatin1Char('\t') +
                             erstellenDatei_->shortcut().toString(QKeySequence::NativeText));
    deutsch_->setChecked(k_.Sprache != kEnglisch);
    englisch_->setChecked(k_.Sprache == kEnglisch);
    zuletzt_->setTitle(Rtext(955, k_.Sprache));
    BearbeitenBeschriften();
    ZuletztFuellen();
}

void Hauptfenster::ZuletztFuellen() {
    // Each opening drops the old entries and builds them anew, so a removed file leaves no stale
    // entry.
    zuletzt_->clear();
    const QStringList dateien = Zuletzt();
    for (int i = 0; i < dateien.size(); ++i) {
        const QString datei = dateien[i];
        // The number after & gives entries 1 to 8 their mnemonic keys. The file name is captured
        // by value for the slot.
        QAction* a = zuletzt_->addAction(QStringLiteral("&%1  %2").arg(i + 1).arg(datei));
        connect(a, &QAction::triggered, this, [this, datei] { SonnenuhrdatenOeffnen(datei); });
    }
    zuletzt_->setEnabled(!dateien.isEmpty());
}

void Hauptfenster::DruckerEinrichten() {
    // The setup changes the program's one printer, so later printouts use the chosen page.
    QPageSetupDialog dialog(&Programmdrucker(), this);
    dialog.exec();
}

void Hauptfenster::Drucken() {
    // A drawing window is checked first. The others are found through AktivesKind, which falls
    // back to the window opened last when none is active. With no matching window nothing is
    // printed.
    if (Zeichenfenster* z = AktivesZeichenfenster()) {
        z->BildDrucken();
    } else if (Rechenfenster* r = AktivesKind<Rechenfenster>()) {
        r->MenueDrucken();
    } else if (Tabellenfenster* t = AktivesKind<Tabellenfenster>()) {
        t->TabelleDrucken();
    }
}

void Hauptfenster::FensterAusdrucken() {
    QMdiSubWindow* w = mdi_->activeSubWindow();
    if (!w) {
        return;
    }
    textdruck_->Beenden();
    // The picture is taken before the print dialog opens.
    const QPixmap bild = w->widget()->grab();
    // A cancelled dialog prints nothing.
    if (!Druckdialog(this, FensterAusrichtung(w->widget()))) {
        return;
    }
    FensterbildDrucken(Programmdrucker(), bild);
    // The orientation is set back so that later printouts start in portrait.
    Programmdrucker().setPageOrientation(QPageLayout::Portrait);
}

void Hauptfenster::Ueber() {
    // The menu caption's & mnemonic marker is removed for the title.
    QMessageBox::about(this, Rtext(899, k_.Sprache).remove(QLatin1Char('&')),
                       QStringLiteral("<h3>Umbrix v.%1</h3><p>%2</p><p>%3</p>")
                           .arg(QLatin1String(kVersion), Rtext(893, k_.Sprache), Rtext(982, k_.Sprache)));
}

void Hauptfenster::StandardwerteLaden() {
    // Windows are closed first so none keeps showing values the reset replaces.
    FensterSchliessen();
    KonfigZuruecksetzen(k_);
}

void Hauptfenster::IniSpeichern(bool alsSonnenuhrdaten) {
    FensterSchliessen();
    const QString vorschlag =
        Qs((programmverzeichnis_ / (alsSonnenuhrdaten ? "myDial.umx" : kEinstellungsdatei)).string());
    QString datei = QFileDialog::getSaveFileName(this, Qs(Dateititel(1, k_.Sprache)), vorschlag,
                                                 Dateifilter(Titeltabelle(29, k_.Sprache)));
    // An empty name means the user cancelled.
    if (datei.isEmpty()) {
        return;
    }
    // The extension is added only when none was typed: "abc" becomes "abc.umx", while "abc.txt"
    // stays as it is.
    if (QFileInfo(datei).suffix().isEmpty()) {
        datei += alsSonnenuhrdaten ? QStringLiteral(".umx") : QStringLiteral(".ini");
    }
    const auto zeilen = EinstellungenAufbauen(k_, !alsSonnenuhrdaten, einstellungsdatei_, rueckfragen_);
    if (!ZeilenSpeichernMitMeldung(zeilen, Ss(datei), k_.Sprache, rueckfragen_)) {
        return;
    }
    // Dial data joins the recent list. Saving over the settings file itself records its lines as
    // the saved state. Saving settings elsewhere leaves that state alone.
    if (alsSonnenuhrdaten) {
        ZuletztMerken(datei);
    } else if (DieselbeDatei(Ss(datei), einstellungsdatei_)) {
        StandMerken();
    }
}

void Hauptfenster::IniNochmalsLaden() {
    if (!eingabeFrei_) {
        return;
    }
    FensterSchliessen();
    // The settings file is read again in place of the current values.
    const Leseresultat r = EinstellungenLesen(k_, einstellungsdatei_, true, true, rueckfragen_);
    if (r.ergebnis == Leseergebnis::Gelesen) {
        StandMerken();
        rueckfragen_.Hinweis(Titel::Information,
                             std::string(kEinstellungsdatei) + std::string(Meldung(56, k_.Sprache)),
                             Symbol::Information);
    } else {
        // The same message is used with suffix "3" here and "4" when opening dial data, so the two
        // failures can be told apart.
        rueckfragen_.Hinweis(Titel::Fehler, std::string(Meldung(24, k_.Sprache)) + "3", Symbol::Fehler);
    }
    // This runs after success and failure alike.
    NachDemLaden();
}

void Hauptfenster::SonnenuhrdatenLaden() {
    // This guard and closing both repeat in SonnenuhrdatenOeffnen. That method is also reached
    // directly from the recent-files menu, which needs its own checks.
    if (!eingabeFrei_) {
        return;
    }
    FensterSchliessen();
    const QString datei =
        QFileDialog::getOpenFileName(this, Qs(Dateititel(2, k_.Sprache)), Qs(programmverzeichnis_.string()),
                                     Dateifilter(Titeltabelle(46, k_.Sprache)));
    if (!datei.isEmpty()) {
        SonnenuhrdatenOeffnen(datei);
    }
}

void Hauptfenster::SonnenuhrdatenOeffnen(const QString& datei) {
    if (!eingabeFrei_) {
        return;
    }
    FensterSchliessen();
    const Leseresultat r = EinstellungenLesen(k_, Ss(datei), true, true, rueckfragen_);
    // Only a file that was read joins the recent list. Loading dial data never changes the
    // recorded settings state.
    if (r.ergebnis != Leseergebnis::Gelesen) {
        rueckfragen_.Hinweis(Titel::Fehler, std::string(Meldung(24, k_.Sprache)) + "4", Symbol::Fehler);
    } else {
        ZuletztMerken(datei);
    }
    NachDemLaden();
}

void Hauptfenster::NachDemLaden() {
    // The expert checkmark and every text are refreshed from the record just read, which may have
    // switched the mode or the language.
    experte_->setChecked(k_.Expertenmodus);
    TexteUeberall();
    // What was read is a step that can be taken back.
    VerlaufMerken();
}

Textdruck& Hauptfenster::Druckauftrag() {
    // Hands out the one print job the main window owns to the calculation windows.
    return *textdruck_;
}

void Hauptfenster::SonnenuhrdatenSpeichern() {
    // The calculation windows save through the same dialog and recent list as the options menu.
    IniSpeichern(true);
}

} // namespace umbrix
