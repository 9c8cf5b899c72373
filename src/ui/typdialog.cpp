/*
 * Edits the sundial kind and its shape values directly in the shared Konfig. Radio groups write
 * their field at once and call Anzeigen, which shows only the groups and fields of the current
 * kind, refills them from k_ and redraws the preview. Number fields are checked when left, and the
 * preview is redrawn only when their value was taken. Schliesspruefung repeats those checks for
 * the kind's fields before the dialog may close, some of them with wider limits. The preview is
 * drawn from a copy of the record, so its drawing settings never reach k_.
 */
#include "ui/typdialog.h"

#include "config/eingabepruefung.h"
#include "config/uhrtypwahl.h"
#include "dials/uhrarten.h"
#include "lang/meldungen.h"
#include "lang/ressourcen.h"
#include "lang/texttabellen.h"
#include "lang/zahltext.h"
#include "render/konstruktion_malen.h"
#include "render/qt_flaeche.h"
#include "ui/qtext.h"
#include "ui/zahlenfeld.h"

#include <cmath>

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace umbrix {

namespace {

// The kind's picture: it takes the room the dialog has, down to a thumbnail, and scales the picture
// drawn for it to that room.
class Vorschau : public QLabel {
public:
    explicit Vorschau(QWidget* eltern) : QLabel(eltern) {
        setFrameShape(QFrame::StyledPanel);
        setAlignment(Qt::AlignCenter);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    // The full-size picture is kept and every resize scales from it, so repeated shrinking and
    // growing does not blur it.
    void BildSetzen(QImage bild) {
        bild_ = std::move(bild);
        Skalieren();
    }
    // It asks for 320×230 but can shrink to 140×100; the Expanding policy lets it take any spare
    // room.
    QSize sizeHint() const override { return {320, 230}; }
    QSize minimumSizeHint() const override { return {140, 100}; }

protected:
    void resizeEvent(QResizeEvent* e) override {
        QLabel::resizeEvent(e);
        Skalieren();
    }

private:
    void Skalieren() {
        // Before the first picture there is nothing to scale.
        if (!bild_.isNull()) {
            setPixmap(QPixmap::fromImage(
                bild_.scaled(contentsRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        }
    }
    QImage bild_;
};

// Row of the kind's name in the title table.
int Namenszeile(const Konfig& k) {
    // Without a description of the current kind, the horizontal dial's title row is used.
    const Uhrartbeschreibung* b = BeschreibungVon(k);
    return (b ? *b : Beschreibung(Uhrart::Horizontal)).titelzeile;
}

// The kind of the record's letter; an umbrella dial gives its face.
std::optional<Uhrart> Flaeche(const Konfig& k) {
    // The result may be empty; every comparison with it below is then false, and Planar is not
    // called.
    return UhrartVonBuchstabe(k.Uhrtyp);
}

// A whole number typed with decimals counts by its whole part ("25.7" is 25).
void BeimPunktAbschneiden(Eingabefeld& e) {
    // Cuts at the first '.': '-3.9' becomes '-3'. Text without a point is left unchanged.
    const auto punkt = e.text.find('.');
    if (punkt != std::string::npos) {
        e.text.resize(punkt);
    }
}

} // namespace

Typdialog::Typdialog(Konfig& k, Rueckfragen& rueckfragen, bool imAssistenten, QWidget* eltern)
    : Eingabedialog(imAssistenten, eltern), k_(k), rueckfragen_(rueckfragen), RG1_(new Radiogruppe(this)),
      rgSchirm_(new Radiogruppe(this)), rgAltitude_(new Radiogruppe(this)), rgAzMain_(new Radiogruppe(this)),
      rgZyl_(new Radiogruppe(this)), wandName_(new QLabel(this)),
      Edit1_(new Zahlenfeld(Zahlenfeld::Art::Dezimal, this)), inklName_(new QLabel(this)),
      Edit2_(new Zahlenfeld(Zahlenfeld::Art::Dezimal, this)), gnomonName_(new QLabel(this)),
      Edit3_(new Zahlenfeld(Zahlenfeld::Art::Dezimal, this)), radName_(new QLabel(this)),
      EdZylRad_(new Zahlenfeld(Zahlenfeld::Art::Dezimal, this)), langName_(new QLabel(this)),
      EdZylang_(new Zahlenfeld(Zahlenfeld::Art::Ganzzahl, this)), haberName_(new QLabel(this)),
      edHaber_(new Zahlenfeld(Zahlenfeld::Art::Dezimal, this)), ringName_(new QLabel(this)),
      rDurchEdit_(new Zahlenfeld(Zahlenfeld::Art::Dezimal, this)), experte_(new QLabel(this)),
      bild_(new Vorschau(this)) {
    setObjectName(QStringLiteral("Typdialog"));
    auto* ganz = new QVBoxLayout(this);
    auto* zeilen = new QHBoxLayout;
    ganz->addLayout(zeilen, 1);
    auto* links = new QVBoxLayout;
    TagSetzen(RG1_, 53);
    links->addWidget(RG1_);
    links->addStretch();
    zeilen->addLayout(links);

    auto* mitte = new QVBoxLayout;
    TagSetzen(rgSchirm_, 401);
    TagSetzen(rgAltitude_, 57);
    TagSetzen(rgZyl_, 605);
    // rgAzMain_ has no tag; its title and items are set in SpracheAnwenden.
    for (Radiogruppe* g : {rgSchirm_, rgAltitude_, rgAzMain_, rgZyl_}) {
        mitte->addWidget(g);
    }
    auto* felder = new QGridLayout;
    const std::pair<QLabel*, Zahlenfeld*> paare[] = {
        {wandName_, Edit1_},    {inklName_, Edit2_},    {gnomonName_, Edit3_},   {radName_, EdZylRad_},
        {langName_, EdZylang_}, {haberName_, edHaber_}, {ringName_, rDurchEdit_}};
    // Tag numbers in the order of paare, one per row; the index runs with zeile.
    const int tags[] = {319, 320, 321, 326, 323, 324, 324};
    int zeile = 0;
    for (const auto& [name, feld] : paare) {
        TagSetzen(name, tags[zeile]);
        name->setBuddy(feld);
        feld->WeiterAn(schliessen_);
        felder->addWidget(name, zeile, 0);
        felder->addWidget(feld, zeile, 1);
        ++zeile;
    }
    mitte->addLayout(felder);
    TagSetzen(experte_, 322);
    experte_->setStyleSheet(QStringLiteral("color: #a00000; font-weight: bold"));
    mitte->addWidget(experte_);
    // The picture sits under the fields so that the dialog fits beside the picture panel; it shrinks
    // before anything else does, and the buttons stay below everything.
    mitte->addWidget(bild_, 1);
    zeilen->addLayout(mitte);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(abbruch_);
    knoepfe->addStretch();
    knoepfe->addWidget(schliessen_);
    ganz->addLayout(knoepfe);

    connect(RG1_, &Radiogruppe::gewaehlt, this, &Typdialog::EintragWaehlen);
    connect(rgSchirm_, &Radiogruppe::gewaehlt, this, [this](int i) {
        // The umbrella dial's faces in the order of the kinds: horizontal, vertical, inclining.
        k_.Uhrtyp = Buchstabe(static_cast<Uhrart>(std::clamp(i, 0, 2)));
        Anzeigen();
    });
    connect(rgAltitude_, &Radiogruppe::gewaehlt, this, [this](int i) {
        // Changing the quadrant kind re-derives the Habermel gnomon before the fields are
        // refilled.
        k_.Quadrantart = i;
        HabermelZeigerAbleiten();
        Anzeigen();
    });
    // The azimuth kind only changes the record; the picture is not redrawn.
    connect(rgAzMain_, &Radiogruppe::gewaehlt, this, [this](int i) { k_.AzimutArt = i; });
    connect(rgZyl_, &Radiogruppe::gewaehlt, this, [this](int i) {
        k_.Zylinderart = i;
        Anzeigen();
    });
    // The picture follows every value taken.
    const auto dann = [this](bool genommen) {
        if (genommen) {
            BildZeigen();
        }
    };
    connect(Edit1_, &Zahlenfeld::verlassen, this, [this, dann] { dann(WandVerlassen()); });
    connect(Edit2_, &Zahlenfeld::verlassen, this, [this, dann] { dann(InklinationVerlassen()); });
    connect(Edit3_, &Zahlenfeld::verlassen, this, [this, dann] { dann(GnomonVerlassen(false)); });
    connect(edHaber_, &Zahlenfeld::verlassen, this, [this, dann] { dann(HaberVerlassen()); });
    connect(EdZylRad_, &Zahlenfeld::verlassen, this, [this, dann] {
        // This code treats a true result from Pruefen as a refusal, hence the negation.
        dann(!EdZylRad_->Pruefen([&](Eingabefeld& e) {
            return BereichPruefen(e, k_.Zylinderradius, Ss(Feldname(radName_)), 500, 4, k_.Sprache,
                                  rueckfragen_);
        }));
    });
    connect(EdZylang_, &Zahlenfeld::verlassen, this, [this, dann] {
        dann(!EdZylang_->Pruefen([&](Eingabefeld& e) {
            return GanzzahlPruefen(e, 3, 290, Ss(Feldname(langName_)), k_.ZylSkalenlaenge, k_.Sprache,
                                   rueckfragen_);
        }));
    });
    connect(rDurchEdit_, &Zahlenfeld::verlassen, this, [this, dann] {
        dann(!rDurchEdit_->Pruefen([&](Eingabefeld& e) {
            return BereichPruefen(e, k_.Ringdurchmesser, Ss(Feldname(ringName_)), 500, 10, k_.Sprache,
                                  rueckfragen_);
        }));
    });
    // Two empty buttons are made now, and SpracheAnwenden gives them their texts.
    rgAzMain_->EintraegeSetzen({QString(), QString()});
    hilfekontext_ = HilfethemaVon(k_);
    // Fills every control from k_ and draws the first picture.
    Anzeigen();
}

QString Typdialog::Feldname(const QLabel* l) const {
    return Qs(OhneZeichen(Ss(l->text())));
}

void Typdialog::EintragWaehlen(int eintrag) {
    if (eintrag == kSchinkenEintrag) {
        // The ham construction aid is no kind of its own: the entry switches it on and off, and the
        // drawing window draws the current kind over it.
        k_.Schinkenmodus = !k_.Schinkenmodus;
        Anzeigen();
        return;
    }
    // Any real kind turns the ham aid off.
    k_.Schinkenmodus = false;
    // Read before UhrtypWaehlen changes the kind. A dial that was already Habermel keeps its
    // gnomon instead of having it derived anew.
    const bool warHabermel = Flaeche(k_) == Uhrart::Quadrant && k_.Quadrantart > 0;
    hilfekontext_ = UhrtypWaehlen(k_, eintrag);
    if (!warHabermel) {
        HabermelZeigerAbleiten();
    }
    Anzeigen();
}

void Typdialog::HabermelZeigerAbleiten() {
    // The Habermel gnomon follows from the disc's diameter, and differs between the two dials.
    if (Flaeche(k_) == Uhrart::Quadrant && k_.Quadrantart > 0) {
        k_.HabermelZeiger = HabermelZeigerAusDurchmesser(k_.Scheibendurchmesser, k_.Quadrantart, k_.Breite,
                                                         k_.Ekliptikschiefe);
    }
}

void Typdialog::Anzeigen() {
    // The ham entry shows as chosen while the aid is on, whatever the kind.
    RG1_->IndexSetzen(k_.Schinkenmodus ? kSchinkenEintrag : EintragVon(k_));
    for (int i = 0; i < kUhrtypEintraege; ++i) {
        // Expert-only entries stay disabled unless expert mode is on.
        RG1_->EintragFreigeben(i, k_.Expertenmodus || !NurImExpertenmodus(i));
    }
    using enum Uhrart;
    const std::optional<Uhrart> t = Flaeche(k_);
    const bool planar = t && Planar(*t);
    rgSchirm_->setVisible(k_.Schirmuhr && planar);
    // Index 0 is horizontal, 1 vertical and anything else 2, the reverse of the rgSchirm_ mapping.
    rgSchirm_->IndexSetzen(t == Horizontal ? 0 : t == Vertikal ? 1 : 2);
    rgAltitude_->setVisible(t == Quadrant && k_.Expertenmodus);
    rgAltitude_->IndexSetzen(k_.Quadrantart);
    rgAzMain_->setVisible(t == Azimut);
    rgAzMain_->IndexSetzen(k_.AzimutArt);
    rgZyl_->setVisible(t == Zylinder);
    rgZyl_->IndexSetzen(k_.Zylinderart);
    const bool habermel = t == Quadrant && k_.Quadrantart > 0;
    wandName_->setVisible(t == Vertikal || t == Inklinierend);
    Edit1_->setVisible(t == Vertikal || t == Inklinierend);
    inklName_->setVisible(t == Inklinierend);
    Edit2_->setVisible(t == Inklinierend);
    for (QWidget* w : {static_cast<QWidget*>(radName_), static_cast<QWidget*>(EdZylRad_)}) {
        w->setVisible(t == Zylinder && k_.Zylinderart == 2);
    }
    for (QWidget* w : {static_cast<QWidget*>(langName_), static_cast<QWidget*>(EdZylang_)}) {
        w->setVisible(t == Zylinder && k_.Zylinderart != 2);
    }
    haberName_->setVisible(habermel);
    edHaber_->setVisible(habermel);
    ringName_->setVisible(t == Ring);
    rDurchEdit_->setVisible(t == Ring);
    // The Habermel gnomon is derived from the diameter, so its field can only be read.
    Edit3_->setReadOnly(habermel);
    experte_->setVisible(k_.Expertenmodus);

    Edit1_->Zeigen(k_.Wandabweichung, 7, 2);
    Edit2_->Zeigen(k_.Inklination, 7, 2);
    EdZylRad_->Zeigen(k_.Zylinderradius, 7, 2);
    EdZylang_->Zeigen(k_.ZylSkalenlaenge, 7, 0);
    edHaber_->Zeigen(k_.Scheibendurchmesser, 6, 1);
    rDurchEdit_->Zeigen(k_.Ringdurchmesser, 4, 0);
    // Edit3_ serves several kinds. Cylinder art 2 shows Zylinderzeiger and other cylinders
    // ZylZeigerlaenge as a whole number; Hoehenuhr shows HoehenZeigerhoehe as a whole number,
    // Habermel shows HabermelZeiger, and all others Gnomonhoehe. GnomonVerlassen reads it back
    // with the same case split.
    if (t == Zylinder) {
        if (k_.Zylinderart == 2) {
            Edit3_->Zeigen(k_.Zylinderzeiger, 6, 2);
        } else {
            Edit3_->setText(QString::number(k_.ZylZeigerlaenge));
        }
    } else if (t == Hoehenuhr) {
        Edit3_->setText(QString::number(k_.HoehenZeigerhoehe));
    } else if (habermel) {
        Edit3_->Zeigen(k_.HabermelZeiger, 6, 1);
    } else {
        Edit3_->Zeigen(k_.Gnomonhoehe, 6, 2);
    }
    BildZeigen();
}

void Typdialog::BildZeigen() {
    // Drawn large and scaled down, so that the legend keeps its place on the small picture.
    QImage bild(1000, 720, QImage::Format_RGB32);
    // Zoom and grid are changed on the copy only, so the preview never alters the record being
    // edited.
    Konfig kopie = k_;
    const Konstruktion* c = KonstruktionFuer(kopie);
    if (c) {
        // Messages raised while placing and drawing go to this local object, not to rueckfragen_.
        StilleRueckfragen still;
        const Bildlage lage{bild.width(), bild.height(), std::nullopt, std::nullopt};
        kopie.Zoom = 1;
        kopie.Gitter = false;
        KonstruktionAnsetzen(kopie, lage, still);
        KonstruktionInBild(bild, kopie, still);
        AvxZustandBereinigen();
    } else {
        // Kinds that cannot be drawn yet show their name.
        bild.fill(QColor(0xf4, 0xf1, 0xe8));
        QPainter maler(&bild);
        QFont f = maler.font();
        f.setPointSize(22);
        maler.setFont(f);
        maler.setPen(QColor(0x40, 0x40, 0x60));
        // The name is wrapped inside a 20-pixel border.
        maler.drawText(bild.rect().adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap,
                       Qs(Titeltabelle(Namenszeile(k_), k_.Sprache)).trimmed());
    }
    // bild_ is created as a Vorschau in the constructor, which makes this cast hold.
    static_cast<Vorschau*>(bild_)->BildSetzen(std::move(bild));
    // The tooltip names the kind in either case.
    bild_->setToolTip(Qs(Titeltabelle(Namenszeile(k_), k_.Sprache)).trimmed());
}

bool Typdialog::WandVerlassen() {
    double wert = k_.Wandabweichung;
    // A true result means the text was refused as a number, and k_ is left unchanged.
    if (Edit1_->Pruefen([&](Eingabefeld& e) { return ZahlPruefen(e, wert, k_.Sprache, rueckfragen_); })) {
        return false;
    }
    // Deviations beyond ±180 are refused: 200 is rejected and −180 taken. On refusal the field
    // shows the stored value again and keeps the focus.
    if (std::fabs(wert) > 180) {
        rueckfragen_.Hinweis(Titel::Problem, std::string(Meldung(0, k_.Sprache)), Symbol::Warnung);
        Edit1_->Zeigen(k_.Wandabweichung, 7, 2);
        Edit1_->setFocus();
        return false;
    }
    // The value goes through SetzeWandabweichung rather than straight into k_.
    SetzeWandabweichung(k_, wert);
    return true;
}

bool Typdialog::InklinationVerlassen() {
    double wert = k_.Inklination;
    if (Edit2_->Pruefen([&](Eingabefeld& e) { return ZahlPruefen(e, wert, k_.Sprache, rueckfragen_); })) {
        return false;
    }
    // Inclinations from 0 to 175 inclusive are taken.
    if (wert < 0 || wert > 175) {
        rueckfragen_.Hinweis(Titel::Problem, std::string(Meldung(3, k_.Sprache)), Symbol::Warnung);
        Edit2_->Zeigen(k_.Inklination, 7, 2);
        Edit2_->setFocus();
        return false;
    }
    k_.Inklination = wert;
    return true;
}

bool Typdialog::GnomonVerlassen(bool schliessen) {
    const std::string name = Ss(Feldname(gnomonName_));
    const int s = k_.Sprache;
    using enum Uhrart;
    const std::optional<Uhrart> t = Flaeche(k_);
    // The limits depend on the kind. A true result from the lambda means refused, and the method
    // returns true when the value was taken.
    return !Edit3_->Pruefen([&](Eingabefeld& e) {
        if (t && Planar(*t)) {
            return BereichPruefen(e, k_.Gnomonhoehe, name, 120, 3, s, rueckfragen_);
        }
        if (t == Sawyer) {
            return BereichPruefen(e, k_.Gnomonhoehe, name, 200, 5, s, rueckfragen_);
        }
        if (t == Zylinder && k_.Zylinderart == 2) {
            // On closing the limits are 220 and 3; while leaving the field they are 110 and 4. The
            // whole-number cylinder field follows the same pair.
            return BereichPruefen(e, k_.Zylinderzeiger, name, schliessen ? 220 : 110, schliessen ? 3 : 4, s,
                                  rueckfragen_);
        }
        if (t == Zylinder) {
            // The whole-number kinds drop any decimals before the check.
            BeimPunktAbschneiden(e);
            return GanzzahlPruefen(e, schliessen ? 3 : 4, schliessen ? 220 : 110, name, k_.ZylZeigerlaenge, s,
                                   rueckfragen_);
        }
        if (t == Hoehenuhr) {
            BeimPunktAbschneiden(e);
            return GanzzahlPruefen(e, 3, 220, name, k_.HoehenZeigerhoehe, s, rueckfragen_);
        }
        if (t == Quadrant && k_.Quadrantart > 0) {
            return false; // derived from the diameter
        }
        // Every other kind, a plain quadrant among them, uses the limits 500 and 3.
        return BereichPruefen(e, k_.Gnomonhoehe, name, 500, 3, s, rueckfragen_);
    });
}

bool Typdialog::HaberVerlassen() {
    double d = k_.Scheibendurchmesser;
    if (edHaber_->Pruefen([&](Eingabefeld& e) { return ZahlPruefen(e, d, k_.Sprache, rueckfragen_); })) {
        return false;
    }
    // Diameters from 30 to 200 inclusive are taken. The warning joins two resource texts with
    // CRLF.
    if (d < 30 || d > 200) {
        rueckfragen_.Hinweis(Titel::Warnung,
                             Ressourcentext(577, k_.Sprache) + "\r\n" + Ressourcentext(578, k_.Sprache),
                             Symbol::Warnung);
        edHaber_->Zeigen(k_.Scheibendurchmesser, 6, 1);
        edHaber_->setFocus();
        return false;
    }
    k_.Scheibendurchmesser = d;
    // A taken diameter re-derives the gnomon at once and shows it in the read-only gnomon field.
    k_.HabermelZeiger = HabermelZeigerAusDurchmesser(d, k_.Quadrantart, k_.Breite, k_.Ekliptikschiefe);
    Edit3_->Zeigen(k_.HabermelZeiger, 6, 1);
    return true;
}

bool Typdialog::Schliesspruefung() {
    using enum Uhrart;
    const std::optional<Uhrart> t = Flaeche(k_);
    // Only the fields of the current kind are checked, and the first refusal stops the close.
    if ((t == Vertikal || t == Inklinierend) && !WandVerlassen()) {
        return false;
    }
    if (t == Inklinierend && !InklinationVerlassen()) {
        return false;
    }
    // The Habermel diameter is checked before the gnomon, whose check then passes without reading
    // the field.
    if (t == Quadrant && k_.Quadrantart > 0 && !HaberVerlassen()) {
        return false;
    }
    // The gnomon check runs for every kind, with the wider closing limits.
    if (!GnomonVerlassen(true)) {
        return false;
    }
    // A horizontal dial leaves with wall deviation and inclination reset to 0.
    if (t == Horizontal) {
        k_.Wandabweichung = 0;
        k_.Inklination = 0;
    }
    return true;
}

void Typdialog::SpracheAnwenden(const Konfig& k) {
    // Inside the assistant the caption comes from another title row, with '2' appended.
    setWindowTitle(ImAssistenten() ? Qs(Titeltabelle(12, k.Sprache)) + QStringLiteral("2")
                                   : Qs(Titeltabelle(2, k.Sprache)));
    SchliessknopfBeschriften(k.Sprache);
    // The kind entries up to kSchinkenEintrag keep the texts the tagged walk gave RG1_ from tag 53
    // before calling this method. With at least that many entries present, the appended ham entry
    // lands at index kSchinkenEintrag.
    QStringList arten = RG1_->Eintraege().mid(0, kSchinkenEintrag);
    arten << Rtext(335, k.Sprache);
    RG1_->EintraegeSetzen(arten);
    // Titles set here override those from the tags.
    RG1_->setTitle(Rtext(318, k.Sprache));
    rgAzMain_->setTitle(Rtext(334, k.Sprache));
    rgAzMain_->EintraegeSetzen({Rtext(332, k.Sprache), Rtext(333, k.Sprache)});
    // Refills the controls, so the new button set shows the current choice.
    Anzeigen();
}

} // namespace umbrix
