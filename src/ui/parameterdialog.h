// The dial parameter dialog: one page per family of dial kinds, of which only the page of the current
// kind is shown. Every field is checked when the user leaves it and writes its value into the
// configuration at once; the whole page is checked again before the dialog closes.
#pragma once

#include "config/konfig.h"
#include "dials/uhrarten.h"
#include "lang/rueckfragen.h"
#include "ui/eingabedialog.h"
#include "ui/zahlenfeld.h"

#include <filesystem>
#include <functional>
#include <vector>

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace umbrix {

class Parameterdialog : public Eingabedialog {
    Q_OBJECT
public:
    /// The pages in their order on the page control.
    enum Seite {
        Planar,
        Bifilar,
        Quadrant,
        Zylinder,
        Hoehenuhr,
        Ring,
        Azimut,
        Biazimutal,
        Mittlere,
        Sawyer,
        kSeiten
    };
    static_assert(kSeiten == kParameterseiten && Sawyer == static_cast<int>(Parameterseite::Sawyer) &&
                  Bifilar == static_cast<int>(Parameterseite::Bifilar));

    /// `einstellungsdatei` and `datumsdatei` serve the date-line buttons of the planar page;
    /// `imAssistenten`: the third step of the guided construction.
    Parameterdialog(Konfig& k, Rueckfragen& rueckfragen, std::filesystem::path einstellungsdatei,
                    std::filesystem::path datumsdatei, bool imAssistenten, QWidget* eltern = nullptr);

    /// The page of the dial kind in `k`.
    static Seite SeiteVon(const Konfig& k);
    /// Help topic of the shown page and kind.
    int Hilfekontext() const;
    QTabWidget* Seiten() const { return seiten_; }
    /// The record's fields that the number fields of page `seite` bind through the range table, and the
    /// number fields that bind no table field (by object name).
    std::vector<std::string> Tabellenfelder(Seite seite) const;
    std::vector<QString> FelderOhneTabelle(Seite seite) const;

    /// Checks every field of the shown page again; on a failure the field shows the stored value,
    /// message 8 follows and false is returned.
    bool Uebertragen();
    /// The page check and the checks that only closing runs; true when the dialog may close.
    bool Schliesspruefung() override;

    /// The own date lines of the planar page: the typed date goes into the list in date order.
    void DatumUebernehmen();
    /// Removes the selected date from the list.
    void DatumEntfernen();
    /// Saves the record as a dial data file after the page check; true when it was written.
    bool ParameterSpeichernNach(const std::filesystem::path& datei);
    /// Reads a dial data file and shows its values.
    void ParameterLadenVon(const std::filesystem::path& datei);

    void SpracheAnwenden(const Konfig& k) override;

private:
    // A number field bound to the record: its check on leaving or in the page check (true when the
    // value was accepted) and its text from the record.
    struct Bindung {
        Zahlenfeld* feld = nullptr;
        QLabel* name = nullptr;
        QString festerName; // the name in messages when the field has no label of its own
        int seite = 0;
        std::function<bool(bool seitenpruefung)> pruefen;
        std::function<QString()> anzeige;
        std::function<double()> voll; // the value behind a rounded `anzeige`, where there is one
        std::string tabellenfeld;     // the record's field, where the range table binds it
    };
    /// Puts the record's value into the field of `b`.
    void Anzeigen(Bindung& b);

    void SeitePlanar(QWidget* seite);
    void SeiteBifilar(QWidget* seite);
    void SeiteQuadrant(QWidget* seite);
    void SeiteZylinder(QWidget* seite);
    void SeiteHoehenuhr(QWidget* seite);
    void SeiteRing(QWidget* seite);
    void SeiteAzimut(QWidget* seite);
    void SeiteZweiOrte(QWidget* seite, bool mittlere);
    void BiazimutWahl(QWidget* seite, QVBoxLayout* spalte);
    void SeiteSawyer(QWidget* seite);

    /// A labelled number field in row `zeile` of `gitter` (label in column `spalte`).
    Bindung& Feld(int seite, QGridLayout* gitter, int zeile, int spalte, const char* objekt, int tag,
                  Zahlenfeld::Art art = Zahlenfeld::Art::Dezimal);
    /// A decimal field for `wert` in [min, max] (page check [seiteMin, seiteMax]), shown with Str(w:d).
    /// The page check of field `index` asks only for a positive number (leaving it keeps its range).
    void SeitenpruefungPositiv(std::size_t index, std::function<double&()> wert);
    void Dezimal(Bindung& b, std::function<double&()> wert, double min, double max, int w, int d,
                 double seiteMin, double seiteMax, std::function<void()> danach = {});
    void Dezimal(Bindung& b, std::function<double&()> wert, double min, double max, int w, int d,
                 std::function<void()> danach = {}) {
        Dezimal(b, std::move(wert), min, max, w, d, min, max, std::move(danach));
    }
    /// An integer field for `wert` in [min, max] (page check [seiteMin, seiteMax]).
    void Ganz(Bindung& b, int Konfig::*wert, int min, int max, int seiteMin, int seiteMax,
              std::function<void()> danach = {});
    /// A number field for the record's field `feld` with the range, whole-number rule and correction
    /// that the range table gives the page of `art`, shown with Str(w:d); `danach` runs after a value
    /// was taken.
    void Tabellenfeld(Bindung& b, std::string_view feld, Uhrart art, int w, int d,
                      std::function<void()> danach = {});
    /// Checks the text of `b` against [min, max]; a failure restores the text from `wert`.
    bool BereichTesten(Bindung& b, double& wert, double min, double max, int w, int d);
    QCheckBox* Haken(QWidget* eltern, const char* objekt, int tag, bool Konfig::*wert);
    QComboBox* Liste(QWidget* eltern, const char* objekt, const QStringList& eintraege,
                     std::function<int()> lesen, std::function<void(int)> schreiben);
    Radiogruppe* Gruppe(QWidget* eltern, const char* objekt, int tag, std::function<int()> lesen,
                        std::function<void(int)> schreiben);
    /// A label with resource text `tag`.
    QLabel* Beschriftung(QWidget* eltern, int tag);
    /// Refreshes every control from the record (the same setting shown on several pages included).
    void Auffrischen();
    /// Shows the page of the current kind and the controls of its sub-kind.
    void SeiteZeigen();
    void DatumslisteFuellen();
    void DatumslisteUebernehmen();
    void DatumseintragEinfuegen(int stelle, const std::string& zeile);
    std::string Datumseintrag(int i) const;
    void SchirmradiusZeigen();
    void HabermelDurchmesser(bool nurBeiAenderung);
    bool PultneigungPruefen(bool seitenpruefung);
    bool BreiteBPruefen(Bindung& b, bool seitenpruefung);
    QString Name(const Bindung& b) const;

    Konfig& k_;
    Rueckfragen& rueckfragen_;
    std::filesystem::path einstellungsdatei_;
    std::filesystem::path datumsdatei_;
    bool fuellen_ = false;
    QTabWidget* seiten_;
    std::vector<Bindung> felder_;
    std::vector<std::function<void()>> anzeigen_;
    // Controls whose visibility or state depends on the kind or on other settings.
    std::vector<QWidget*> bifilarTeil_, schirmTeil_, wandTeil_, pultTeil_, quadrantTeil_, habermelTeil_,
        polstabTeil_, hirtenTeil_, sawyerTeil_, peauTeil_;
    QCheckBox* temporalVerlaengern_ = nullptr;
    QListWidget* datumsliste_ = nullptr;
    QLineEdit* datumsmaske_ = nullptr;
    Radiogruppe* zeitOhneZgl_ = nullptr;
    Radiogruppe* zeitMitZgl_ = nullptr;
    QLabel* schirmradius_ = nullptr;
    QLabel* umfang_ = nullptr;
    QComboBox* markierung_ = nullptr;
    Radiogruppe* quadrantZeit_ = nullptr;
    Radiogruppe* zylDatumslinien_ = nullptr;
    QCheckBox* quadrantZgl_ = nullptr;
    int bifilarHilfe_ = 12;
};

} // namespace umbrix
