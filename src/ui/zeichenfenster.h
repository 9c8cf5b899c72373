// The drawing window: shows the construction of the current dial kind, lets the user place the
// gnomon foot and the legend, zoom, print and save the plot file.
#pragma once

#include "config/konfig.h"
#include "dials/konstruktionen.h"
#include "dials/planar/planar_geometrie.h"
#include "lang/rueckfragen.h"
#include "ui/speicherpanel.h"
#include "ui/texte_setzen.h"

#include <array>
#include <filesystem>
#include <string>

#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QPrinter;
class QPushButton;
class QCheckBox;
class QGroupBox;
class QSlider;

namespace umbrix {

class Bildflaeche;
class Polstabpanel;
class Schinkenhilfe;
class Winkelpanel;

/// What the drawing window asks of the main window.
class Hauptfensterdienste {
public:
    virtual ~Hauptfensterdienste() = default;
    virtual void FarbpaletteZeigen() = 0;
    virtual void ParameterOeffnen() = 0;
    virtual void BilderZeigen() = 0;
    /// The example picture of the current dial kind, without the slide show.
    virtual void TypbildZeigen() = 0;
    virtual void HinweisZeigen(const QString& text) = 0;
};

class Zeichenfenster : public QWidget, public Sprachfaehig {
    Q_OBJECT
public:
    /// Zoom step of one click: the eighth root of 2.
    static constexpr double kZoomschritt = 1.0905077326652577;

    Zeichenfenster(Konfig& k, Rueckfragen& rueckfragen, Hauptfensterdienste& dienste,
                   QWidget* eltern = nullptr);
    ~Zeichenfenster() override;

    /// Places foot and text at their defaults for the image, shows the caption and draws.
    void Ursprung_zeigen();
    /// "&Zeichnen" (zoom 1, no grid) or " + &Netz" (grid).
    void Konstruiere(bool netz);
    /// Draws the construction again as it is set.
    void Neuzeichnen();
    void Verkleinern();  ///< zoom in: one step larger
    void Vergroessern(); ///< zoom out: one step smaller
    void FormMouseWheel(int delta);
    /// A mouse button pressed in the image at `p`.
    void BildAngeklickt(QPoint p, Qt::MouseButton knopf, Qt::KeyboardModifiers tasten);

    /// Printer setup dialog and printout of the construction.
    void BildDrucken();
    /// The printout on a printer that is set up already, made smaller by `faktor` (0: as much as the
    /// page needs); false (after the error message) on failure.
    bool BildDruckenAuf(QPrinter& drucker, double faktor = 0);
    /// Opens the save panel for HP-GL (`hpgl`) or DXF; `koordinaten` preselects the table text file.
    void SpeicherpanelOeffnen(bool hpgl, bool koordinaten = false);
    /// Saves with the choices of the save panel; true when the plot file was written.
    bool SpeichernAusfuehren();
    /// The construction as SVG, PDF or PNG, by the extension of `datei`.
    bool BildSpeichern(const QString& datei, std::string* grund = nullptr);
    /// Writes the point list of the dial beside its plot file; false (after a message) when it fails.
    bool PunktlisteSpeichern(const Konstruktion& c, const Bildlage& lage, const std::filesystem::path& datei);

    void PolstabInfoZeigen();
    void StundenwinkelZeigen();

    int Hilfekontext() const;
    Bildflaeche* Bild() const { return bild_; }
    Speicherpanel* Panel() const { return panel_; }
    QMenu* Kontextmenue() const { return popup_; }
    Polstabpanel* Polstab() const { return polstab_; }
    Winkelpanel* Winkel() const { return winkel_; }
    Schinkenhilfe* Schinken() const { return schinken_; }
    /// The HP-GL and DXF buttons.
    QPushButton* HpglKnopf() const { return hpglKnopf_; }
    QPushButton* DxfKnopf() const { return dxfKnopf_; }
    QPushButton* KorrekturKnopf() const { return korrekturKnopf_; }
    /// The track bar of the biazimuthal dial's scale, and the map panel's point-connection box.
    QSlider* Skalenregler() const { return skala_; }
    QCheckBox* VerbindenBox() const { return verbinden_; }

    void SpracheAnwenden(const Konfig& k) override;

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void Knopfleiste();
    void MenueBauen();
    void PunkteUebernehmen();
    bool FussAusserhalbAbbrechen();
    void Anzeigen();
    void BildVergroessert();
    /// Puts the track bar where `Skalierung` stands: 10 ln(Skalierung), rounded.
    void SkalaStellen();
    void MenueAuffrischen();
    /// Enables the save buttons and entries unless there is nothing to save (also the correction chart).
    void SpeichernFreigeben();
    void Hinweis();
    QString Titel() const;

    Konfig& k_;
    Rueckfragen& rueckfragen_;
    Hauptfensterdienste& dienste_;
    Bildflaeche* bild_;
    QLabel* pWarnung_;
    QWidget* leiste_;
    QGroupBox* experte_;
    QCheckBox* kueste_ = nullptr;
    QCheckBox* grenzen_ = nullptr;
    QCheckBox* verbinden_ = nullptr;
    QWidget* skalaTeil_ = nullptr;
    QSlider* skala_ = nullptr;
    QLabel* skalaWert_ = nullptr;
    Speicherpanel* panel_;
    Polstabpanel* polstab_;
    Winkelpanel* winkel_;
    QMenu* popup_;
    Schinkenhilfe* schinken_ = nullptr;
    QAction* bisFuss_ = nullptr;
    QAction* poldreieck_ = nullptr;
    QAction* polstabInfo_ = nullptr;
    QAction* formatA4_ = nullptr;
    QAction* formatA3_ = nullptr;
    std::array<QPushButton*, 2> zoomKnoepfe_{};
    std::array<QAction*, 2> zoomEintraege_{};
    QAction* speichernHpgl_ = nullptr;
    QAction* speichernDxf_ = nullptr;
    QPushButton* stabInfoKnopf_ = nullptr;
    QPushButton* winkelKnopf_ = nullptr;
    QPushButton* korrekturKnopf_ = nullptr; ///< the ring dial's correction chart instead of the dial
    QPushButton* koordinatenKnopf_ = nullptr;
    QPushButton* hpglKnopf_ = nullptr;
    QPushButton* dxfKnopf_ = nullptr;
    Stundenwinkeltabelle stundenwinkel_{};
    bool stundenwinkelGueltig_ = false;
    bool gezeigt_ = false;
    bool hinweisImBild_ = true;
};

} // namespace umbrix
