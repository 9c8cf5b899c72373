// The panel of the graph window that computes a horizon profile from elevation grids, off the GUI
// thread, with a progress bar and a working cancel button.
#pragma once

#include "config/konfig.h"
#include "lang/rueckfragen.h"
#include "tables/horizont.h"
#include "ui/rechenwerte.h"

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include <QGroupBox>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace umbrix {

class Zahlenfeld;

class Horizontpanel : public QGroupBox {
    Q_OBJECT
public:
    Horizontpanel(Konfig& k, Rechenwerte& werte, Rueckfragen& rueckfragen, QWidget* eltern = nullptr);
    ~Horizontpanel() override;

    /// Fills the fields from the site and the record.
    void Fuellen();
    /// Takes the fields; false after a message about a wrong entry.
    bool Uebernehmen();
    /// "Start Berechnung": asks for the grid files, then computes in the background.
    void Starten();
    /// Computes from grid files already chosen (the first, and those the user adds when asked).
    void StartenMit(const std::vector<QString>& dateien);
    /// Shows the last message again in the record's language.
    void SpracheAnwenden();
    /// Whether a computation is running.
    bool Laeuft() const { return laeuft_; }
    /// Waits for a running computation (tests).
    void Warten();

signals:
    /// A profile was computed and became the window's profile.
    void berechnet();

private:
    void Abbrechen();
    /// The computing thread's progress (0..1); false once the user cancelled.
    bool Fortschritt(double anteil);
    /// The window after a computation: the buttons and the cursor as before.
    void Beendet();
    void Fertig(Horizontergebnis ergebnis, std::vector<Hoehengitter> gitter, std::vector<QString> dateien,
                bool zentrum);
    QString GitterWaehlen();
    void Hintergrund(std::function<void()> arbeit);
    void MeldungSetzen(std::function<QString(int)> text);

    Konfig& k_;
    Rechenwerte& werte_;
    Rueckfragen& rueckfragen_;
    Zahlenfeld* breite_;
    QComboBox* ns_;
    Zahlenfeld* laenge_;
    QComboBox* ow_;
    Zahlenfeld* podest_;
    Zahlenfeld* minimum_;
    Zahlenfeld* maximum_;
    QPushButton* start_;
    QPushButton* abbruch_;
    QProgressBar* fortschritt_;
    QLabel* meldung_;
    /// The message under the bar in a given language: it follows a change of language.
    std::function<QString(int)> meldungstext_;
    std::thread faden_;
    std::atomic<bool> abbrechen_{false};
    bool laeuft_ = false;
    /// Further grids the user is asked for when the circle leaves the loaded ones (tests answer it).
    std::vector<QString> weitere_;

public:
    /// Files that answer the open dialogs of further grids in order (for tests, which cannot answer a
    /// modal dialog); empty shows the dialog.
    void WeitereGitter(std::vector<QString> dateien) { weitere_ = std::move(dateien); }
};

} // namespace umbrix
