// The sun calculation window: rise and set of sun, twilight and moon, the sun's position at a time,
// the time of a sun azimuth, declination and equation of time, for one date and the site.
#pragma once

#include "config/konfig.h"
#include "lang/rueckfragen.h"
#include "ui/rechenwerte.h"
#include "ui/texte_setzen.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <QLineEdit>
#include <QWidget>

class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace umbrix {

class Textdruck;

/// What the calculation window asks of the main window.
class Rechenfensterdienste {
public:
    virtual ~Rechenfensterdienste() = default;
    /// Closes the calculation window and shows the table window in `modus`: 1 the rise-set table,
    /// 8 the yearly table of `Rechenwerte::Tabellenart`.
    virtual void TabellenfensterOeffnen(int modus) = 0;
    /// The printer text job that all windows share.
    virtual Textdruck& Druckauftrag() = 0;
    virtual void SonnenuhrdatenSpeichern() = 0;
    virtual void SonnenuhrdatenLaden() = 0;
};

/// An input field that accepts only the characters `erlaubt` as they are typed and reports when the
/// user leaves it, presses Enter in it or releases a key in it.
class Eingabezeile : public QLineEdit {
public:
    Eingabezeile(QString erlaubt, QWidget* eltern);

    /// A typed blank becomes this character (none when it is the null character).
    QChar blankWird;
    std::function<void()> beimVerlassen;
    std::function<void()> beiEingabetaste;
    std::function<void()> beiTaste;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    QString erlaubt_;
};

class Rechenfenster : public QWidget, public Sprachfaehig {
    Q_OBJECT
public:
    enum class Feld { Jahr, Monat, Tag, Breite, Laenge, Zone, Uhrzeit, Azimut };

    /// `modus`: 1 rise and set, 2 sun position, 4 time of an azimuth, 8 declination and equation of
    /// time.
    Rechenfenster(Konfig& k, Rechenwerte& werte, Rueckfragen& rueckfragen, Rechenfensterdienste& dienste,
                  int modus, QWidget* eltern = nullptr);
    ~Rechenfenster() override;

    /// 1, 2, 4 or 8, as opened.
    int Modus() const { return modus_; }
    /// The help topic of the mode: 28 rise and set, 29 position, 49 azimuth, 30 equation of time.
    int Hilfekontext() const;

    /// The input field `f`.
    QLineEdit* Eingabe(Feld f) const { return felder_[static_cast<std::size_t>(f)]; }
    /// The check of field `f` as the user leaves it; false when its text was refused and it keeps the
    /// focus.
    bool Verlassen(Feld f);

    /// "Berechnung": calculates with the inputs and shows the result; false when nothing was
    /// calculated (an input is missing or the user declined the longitude question).
    bool Berechnung();
    /// " T&abellen": calculates, then the table window of this mode takes the place of this window;
    /// false when nothing was calculated and the window stays.
    bool TabellenZeigen();
    /// "Weitere Tabellen ...": mode 1 (rise and set) or 8 with the yearly table `tabellenart`, then as
    /// the table button.
    void WeitereTabellen(int modus, int tabellenart);

    /// "&Print": calculates, then asks whether to print with a form feed.
    void RechnungDrucken();
    /// "&Drucken..." of the main window: asks whether a form feed follows, then prints the result.
    void MenueDrucken();
    /// Writes the result to the printer text job; `seitenvorschub` ends the job (the page comes out)
    /// and empties the result. False after the error message when printing failed.
    bool Drucken(bool seitenvorschub);
    /// "Druck Seite": ends an open printer text job.
    void DruckSeite();

    /// The lines of the last result, as printed.
    const std::vector<std::string>& Druckliste() const { return druckliste_; }
    /// The popup menu of the window.
    QMenu* Kontextmenue() const { return popup_; }

    void SpracheAnwenden(const Konfig& k) override;

protected:
    void closeEvent(QCloseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void Aufbauen();
    QWidget* PanelAufUntergang();
    QWidget* PanelSonnenstand();
    QWidget* PanelAzimut();
    QWidget* PanelZeitgleichung();
    void MenueBauen();
    void FelderFuellen();
    void ErgebnisseLoeschen();
    void ListeZeigen();
    bool DruckAusgabe(bool seitenvorschub, bool leeren);
    bool LaengeGeprueft();
    void FensterZu();
    void FokusZurueck(QLineEdit* feld);
    QLabel* Ergebnisfeld(QWidget* eltern);
    QLabel* Tabellenlabel(int zeile, QWidget* eltern);

    Konfig& k_;
    Rechenwerte& werte_;
    Rueckfragen& rueckfragen_;
    Rechenfensterdienste& dienste_;
    int modus_;
    std::array<Eingabezeile*, 8> felder_{};
    Radiogruppe* rgDaemmerung_ = nullptr;
    Radiogruppe* rgZeitart_ = nullptr;
    std::vector<QLabel*> ergebnisse_;
    std::vector<std::pair<QLabel*, int>> tabellenlabels_;
    QLabel *lAufgang_ = nullptr, *lUntergang_ = nullptr, *lDaemmerungAnfang_ = nullptr,
           *lDaemmerungEnde_ = nullptr, *lMondauf_ = nullptr, *lMondunter_ = nullptr;
    QLabel *lZeitgleichung1_ = nullptr, *lDeklination1_ = nullptr;
    QLabel *lHoehe2_ = nullptr, *lAzimut2_ = nullptr, *lZeitgleichung2_ = nullptr, *lDeklination2_ = nullptr;
    QLabel *lZeit4_ = nullptr, *lHoehe4_ = nullptr;
    QLabel *lDeklination8_ = nullptr, *lZeitgleichung8_ = nullptr;
    QPushButton* berechnen_ = nullptr;
    QPushButton* tabellen_ = nullptr;
    QPushButton* grafik_ = nullptr;
    QPushButton* grafikHoehe_ = nullptr;
    QPlainTextEdit* liste_ = nullptr;
    QMenu* popup_ = nullptr;
    QMenu* weitere_ = nullptr;
    std::vector<std::string> druckliste_;
    bool pruefend_ = false;
};

} // namespace umbrix
