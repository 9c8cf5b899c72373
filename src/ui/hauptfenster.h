// The main window: the menu, the child windows, program start and the guided construction.
#pragma once

#include "config/konfig.h"
#include "config/verlauf.h"
#include "lang/rueckfragen.h"
#include "ui/rechenfenster.h"
#include "ui/texte_setzen.h"
#include "ui/zeichenfenster.h"

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPageLayout>
#include <QTranslator>

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPrinter;
class QDockWidget;

namespace umbrix {

class Hilfefenster;
class Ortsdialog;
class Typdialog;
class Farbpalette;
class Bildergalerie;
class Grafikfenster;
class Tabellenfenster;
class Textdruck;
class Sicherungskopie;

/// Version shown in the caption and the About panel.
inline constexpr const char* kVersion = " 8.7a";

class Hauptfenster : public QMainWindow,
                     public Hauptfensterdienste,
                     public Rechenfensterdienste,
                     public Sprachfaehig {
    Q_OBJECT
public:
    /// `rueckfragen` shows every message; `programmverzeichnis` holds "umx.ini" and the date file.
    Hauptfenster(Konfig& k, Rueckfragen& rueckfragen, std::filesystem::path programmverzeichnis,
                 QWidget* eltern = nullptr);
    ~Hauptfenster() override;

    /// Shows the window over the whole work area of its screen, its frame included (maximised: the
    /// window manager fits the frame, whose size is not known before the window is shown).
    void Zeigen();

    /// The first showing: reads the settings file, sets the language and checks the fonts.
    void ErstesZeigen();

    /// The guided construction: 0 none, 1 running, 3 the user chose "next" in a dialog.
    int Assistent() const { return assistent_; }
    void SonnenuhrErstellen();
    /// Closes every child window (during the guided construction: cancels it).
    void FensterSchliessen();
    void AssistentAbbrechen();
    /// The site and year dialog (in the guided construction its first step).
    Ortsdialog* OrtOeffnen();
    /// The dial type dialog (in the guided construction its second step).
    Typdialog* TypOeffnen();
    /// "&Zeichnung erstellen": the drawing window of the current dial kind.
    Zeichenfenster* ZeichnungErstellen();
    void SpracheWaehlen(int sprache);
    void ExpertenmodusUmschalten();
    void HilfeZeigen();
    /// The calculation window in `modus` 1, 2, 4 or 8 (other windows close).
    Rechenfenster* RechnenOeffnen(int modus);
    /// The table window: `modus` 1 the rise-set table, 8 the yearly table of kind `tabellenart`.
    Tabellenfenster* TabelleOeffnen(int modus, int tabellenart);
    /// The equation-of-time graph (mode 16) or the sun-path diagram (mode 32; `form` 0 rectangular,
    /// 1 polar, -1 as last chosen).
    Grafikfenster* GrafikOeffnen(int modus, int form = -1);
    /// The inputs of the calculation and table windows.
    Rechenwerte& Werte() { return rechenwerte_; }

    Zeichenfenster* AktivesZeichenfenster() const;
    QMdiArea* Mdi() const { return mdi_; }
    /// Every menu entry in the order of the caption list.
    const std::vector<QAction*>& Menuefolge() const { return menuefolge_; }
    /// The popup menu of the work area.
    QMenu* Popup() const { return popup_; }
    /// Reads the dial data file `datei` as the menu's "load" does, and remembers it among the recent ones.
    void SonnenuhrdatenOeffnen(const QString& datei);
    /// The dial data files last opened or saved, the newest first (at most eight).
    QStringList Zuletzt() const;
    QMenu* Zuletztmenue() const { return zuletzt_; }
    int Hilfekontext() const;
    Hilfefenster* Hilfe() const { return hilfe_; }
    /// Edit menu: the record before the last applied change of site, kind or parameters, and again
    /// after it; the drawing follows.
    void Rueckgaengig();
    void Wiederholen();
    /// Records the record as a step when it changed since the last one.
    void VerlaufMerken();
    /// The print preview of the active window's printout.
    void Vorschau();
    QMenu* Bearbeitenmenue() const { return bearbeiten_; }
    Sicherungskopie* Sicherung() const { return sicherung_; }
    const std::filesystem::path& Einstellungsdatei() const { return einstellungsdatei_; }

    // Hauptfensterdienste
    void FarbpaletteZeigen() override;
    void ParameterOeffnen() override;
    void BilderZeigen() override;
    void TypbildZeigen() override;
    void HinweisZeigen(const QString& text) override;

    // Rechenfensterdienste
    void TabellenfensterOeffnen(int modus) override;
    Textdruck& Druckauftrag() override;
    void SonnenuhrdatenSpeichern() override;

    void SpracheAnwenden(const Konfig& k) override;

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    /// The widget of the active child window, or of the one opened last, when it is a `T`.
    template <class T>
    T* AktivesKind() const {
        QMdiSubWindow* w = mdi_->activeSubWindow();
        if (!w) {
            const auto alle = mdi_->subWindowList();
            w = alle.isEmpty() ? nullptr : alle.back();
        }
        return w ? qobject_cast<T*>(w->widget()) : nullptr;
    }
    void MenueBauen();
    QMdiSubWindow* DialogOeffnen(QWidget* dialog);
    void DialogeVerwerfen();
    void TypdialogNeuOeffnen();
    void MenueBeschriften();
    void TexteUeberall();
    void BefehleFreigeben(bool frei);
    /// The popup's entries of the dialogs and the drawing, all offered again.
    void PopupFreigeben();
    void Drucken();
    void FensterAusdrucken();
    QPageLayout::Orientation FensterAusrichtung(const QWidget* w) const;
    /// The picture of a window on a page of `drucker`, as large as the page allows.
    void FensterbildDrucken(QPrinter& drucker, const QPixmap& bild);
    void BearbeitenBauen();
    void BearbeitenBeschriften();
    void BearbeitenFreigeben();
    /// Whether an input dialog is open: its entries are not applied yet.
    bool EingabeOffen() const;
    void VerlaufZeigen(const Konfig& vorher);
    /// After a crash or a kill: offers the settings copy, which the user may take or drop.
    void SicherungskopieAnbieten();
    void DruckerEinrichten();
    void Ueber();
    void StandardwerteLaden();
    void IniSpeichern(bool alsSonnenuhrdaten);
    void IniNochmalsLaden();
    void SonnenuhrdatenLaden() override;
    void NachDemLaden();
    void NichtVorhanden();
    bool KindfensterSchliessen();
    void KindfensterZeigen(QWidget* fenster);
    /// Shows a child window maximised or (small windows) at the size its content needs.
    void UnterfensterZeigen(QMdiSubWindow* unter);
    bool EingabeFrei() const { return eingabeFrei_; }

    Konfig& k_;
    Rueckfragen& rueckfragen_;
    std::filesystem::path programmverzeichnis_;
    std::filesystem::path einstellungsdatei_;
    QMdiArea* mdi_;
    std::vector<QAction*> menuefolge_;
    QMenu* optionen_ = nullptr;
    QMenu* berechnungen_ = nullptr;
    QMenu* popup_ = nullptr;
    QMenu* zuletzt_ = nullptr;
    void ZuletztMerken(const QString& datei);
    void ZuletztFuellen();
    QAction* popupOrt_ = nullptr;
    QAction* popupTyp_ = nullptr;
    QAction* popupParameter_ = nullptr;
    QAction* popupZeichnung_ = nullptr;
    QAction* erstellenDatei_ = nullptr;
    QAction* erstellenHilfe_ = nullptr;
    QAction* zeichnung_ = nullptr;
    QAction* drucken_ = nullptr;
    QAction* vorschau_ = nullptr;
    QMenu* bearbeiten_ = nullptr;
    QAction* zurueck_ = nullptr;
    QAction* vor_ = nullptr;
    Verlauf verlauf_;
    Sicherungskopie* sicherung_ = nullptr;
    QAction* experte_ = nullptr;
    QAction* deutsch_ = nullptr;
    QAction* englisch_ = nullptr;
    QAction* hinweise_ = nullptr;
    QAction* formatA4_ = nullptr;
    QAction* formatA3_ = nullptr;
    Hilfefenster* hilfe_ = nullptr;
    QDockWidget* farbdock_ = nullptr;
    Farbpalette* farbpalette_ = nullptr;
    QDockWidget* galeriedock_ = nullptr;
    Bildergalerie* galerie_ = nullptr;
    std::unique_ptr<Textdruck> textdruck_; // prints on the program's printer
    Rechenwerte rechenwerte_;
    QTranslator qtTexte_; // Qt's own texts in the program's language
    int assistent_ = 0;
    bool galerieVorher_ = false; // the picture panel was shown when the guided construction began
    bool eingabeFrei_ = true;
    bool hinweiseAn_ = true;
    bool erstesMal_ = true;
    /// The settings file's lines as last read or saved; empty before the first reading.
    std::vector<std::string> stand_;
    void StandMerken();
    /// Asks whether changed settings are to be saved before closing; false keeps the program open.
    bool AenderungenSichern();
};

} // namespace umbrix
