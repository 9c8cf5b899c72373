// The graph window: the equation-of-time graph (mode 16) or the sun-path diagrams (mode 32) of the
// configured site and year, with their choices, printing, saving as HP-GL or DXF and the horizon
// profile.
#pragma once

#include "config/konfig.h"
#include "lang/rueckfragen.h"
#include "tables/graphen.h"
#include "ui/rechenwerte.h"
#include "ui/texte_setzen.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QMenu;
class QPrinter;

namespace umbrix {

class Grafikbild;
class Horizontpanel;

inline constexpr int kModusZeitgleichungsgraph = 16;
inline constexpr int kModusSonnenbahnen = 32;

class Grafikfenster : public QWidget, public Sprachfaehig {
    Q_OBJECT
public:
    Grafikfenster(Konfig& k, Rechenwerte& werte, Rueckfragen& rueckfragen, int modus,
                  QWidget* eltern = nullptr);
    ~Grafikfenster() override;

    int Modus() const { return modus_; }
    /// The graph as the window draws, prints and saves it.
    Graphauftrag Auftrag() const;

    void DiagrammformSetzen(int form);
    /// Redraws after a change of the choices or the profile.
    void Aktualisieren();

    void Drucken();
    bool DruckenAuf(QPrinter& drucker);
    /// The save panel for HP-GL (`hpgl`) or DXF, then the file dialog.
    void Speichern(bool hpgl);
    /// Writes the plot file; false after the message.
    bool SpeichernUnter(const QString& pfad, bool hpgl);

    /// Reads a profile file (message 70 when it moves the site); false after the message.
    bool ProfilLaden(const QString& pfad);
    /// The open dialog for a profile file.
    void ProfilLadenDialog();
    /// Switches the profile display; without a profile the user is asked to load one.
    void ProfilAnzeigen(bool an);

    Horizontpanel* Horizont() const { return horizont_; }

    void SpracheAnwenden(const Konfig& k) override;
    /// The right-click menu: print and save, as the buttons beside the graph.
    QMenu* Kontextmenue() const { return kontext_; }

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void Schalter();
    void FensterZu();

    Konfig& k_;
    Rechenwerte& werte_;
    Rueckfragen& rueckfragen_;
    int modus_;
    Grafikbild* bild_ = nullptr;
    QComboBox* form_ = nullptr;
    QCheckBox* laenge_ = nullptr;
    QCheckBox* mitZgl_ = nullptr;
    QComboBox* zeitraum_ = nullptr;
    QComboBox* datumslinien_ = nullptr;
    QComboBox* takt_ = nullptr;
    QCheckBox* profilZeigen_ = nullptr;
    Horizontpanel* horizont_ = nullptr;
    QMenu* kontext_ = nullptr;
};

} // namespace umbrix
