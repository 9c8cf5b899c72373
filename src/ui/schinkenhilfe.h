// The ham dial construction aid in the windows: its switch and size on the parameter dialog, and in
// the drawing window the marking of hour points with the mouse (also from the pop-up menu) and the
// "*.ham" settings files.
#pragma once

#include "config/konfig.h"
#include "lang/rueckfragen.h"

#include <functional>
#include <optional>

#include <QPoint>
#include <QWidget>

class QAction;
class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QMenu;

namespace umbrix {

/// The parameter dialog's switch of the aid (`Schinkenmodus`) with its size (`HabermelZeiger`, mm).
class Schinkenschalter : public QWidget {
    Q_OBJECT
public:
    Schinkenschalter(Konfig& k, QWidget* eltern = nullptr);
    /// Shows the record's state in the current language.
    void Anzeigen();

protected:
    void showEvent(QShowEvent* e) override;

private:
    Konfig& k_;
    QCheckBox* schalter_;
    QLabel* groesseName_;
    QDoubleSpinBox* groesse_;
};

/// The drawing window's part of the aid.
class Schinkenhilfe : public QObject {
    Q_OBJECT
public:
    /// `neuzeichnen` draws the window again; `neuAufbauen` places and draws everything anew after a
    /// load. The menu entries go to the end of `menue`.
    Schinkenhilfe(Konfig& k, Rueckfragen& rueckfragen, QWidget* fenster, QMenu* menue,
                  std::function<int()> bildBreite, std::function<int()> bildHoehe,
                  std::function<void()> neuzeichnen, std::function<void()> neuAufbauen);

    /// A left click at image point `p` with the keys `tasten` while the aid is on: Ctrl stores an hour
    /// point, Shift draws the marked points, Alt clears them. True when the click was the aid's.
    bool Klick(QPoint p, Qt::KeyboardModifiers tasten);
    /// Where the pop-up menu was opened, in image pixels (nothing outside the image).
    void MenueOrt(std::optional<QPoint> p) { menueOrt_ = p; }

    /// "Save": the settings text of the record as a "*.ham" file.
    void Speichern();
    /// "Load": a "*.ham" file into the record; the aid and its marked points stay.
    void Laden();
    /// The same without the file dialogs, for `datei`.
    bool SpeichernNach(const QString& datei);
    bool LadenVon(const QString& datei);

private:
    void MenueAuffrischen();

    Konfig& k_;
    Rueckfragen& rueckfragen_;
    QWidget* fenster_;
    std::function<int()> bildBreite_;
    std::function<int()> bildHoehe_;
    std::function<void()> neuzeichnen_;
    std::function<void()> neuAufbauen_;
    std::optional<QPoint> menueOrt_;
    QAction* trenner_;
    QAction* merken_;
    QAction* zeigen_;
    QAction* loeschen_;
    QAction* speichern_;
    QAction* laden_;
};

} // namespace umbrix
