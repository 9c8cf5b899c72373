/*
 * Takes a site's coordinates and three whole-number distances, checks them into Konfig and
 * Rechenwerte, then reads one or more elevation grid files and computes a horizon profile on a
 * worker thread. The worker reports through Fortschritt, which queues bar updates and returns
 * whether to go on, and hands its results back to the window's thread by a queued call guarded by
 * a QPointer. Fertig then shows an error, asks for neighbouring grids and restarts with the longer
 * file list, computes a profile from the grids at hand, or stores the profile, emits berechnet and
 * offers to save it. File names waiting in weitere_ are taken in order before any file dialog
 * opens, and laeuft_, abbrechen_ and faden_ are shared with the worker.
 */
#include "ui/horizontpanel.h"

#include "config/eingabepruefung.h"
#include "config/textdatei.h"
#include "lang/meldungen.h"
#include "lang/ressourcen.h"
#include "lang/zahltext.h"
#include "ui/qtext.h"
#include "ui/texte_setzen.h"
#include "ui/zahlenfeld.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

namespace umbrix {

namespace {

// Keeps every even-indexed part of the '|'-separated resource text and drops an unpaired last
// part: "A|a|B|b" gives A and B, while "A|a|B" gives only A.
QStringList Filter(int nummer, int sprache) {
    const QStringList teile = Qs(Ressourcentext(nummer, sprache)).split(QLatin1Char('|'));
    QStringList filter;
    for (int i = 0; i + 1 < teile.size(); i += 2) {
        filter << teile[i];
    }
    return filter;
}

} // namespace

// Rows of the grid: latitude with N/S, longitude with E/W, platform, minimum with its hint,
// maximum, the two buttons, the bar and the message; the labels get their texts from the numbers
// passed to TagSetzen.
Horizontpanel::Horizontpanel(Konfig& k, Rechenwerte& werte, Rueckfragen& rueckfragen, QWidget* eltern)
    : QGroupBox(eltern), k_(k), werte_(werte), rueckfragen_(rueckfragen) {
    setObjectName(QStringLiteral("Horizontpanel"));
    TagSetzen(this, 954);
    auto* g = new QGridLayout(this);
    auto beschriftung = [&](int tag, int zeile) {
        auto* l = new QLabel(this);
        TagSetzen(l, tag);
        g->addWidget(l, zeile, 0);
        return l;
    };
    breite_ = new Zahlenfeld(Zahlenfeld::Art::Dezimal, this);
    ns_ = new QComboBox(this);
    ns_->addItems({QStringLiteral("N"), QStringLiteral("S")});
    laenge_ = new Zahlenfeld(Zahlenfeld::Art::Dezimal, this);
    ow_ = new QComboBox(this);
    ow_->addItems({QStringLiteral("E"), QStringLiteral("W")});
    auto* bl = new QLabel(this);
    TagSetzen(bl, 301);
    auto* ll = new QLabel(this);
    TagSetzen(ll, 302);
    bl->setBuddy(breite_);
    ll->setBuddy(laenge_);
    g->addWidget(bl, 0, 0);
    g->addWidget(breite_, 0, 1);
    g->addWidget(ns_, 0, 2);
    g->addWidget(ll, 1, 0);
    g->addWidget(laenge_, 1, 1);
    g->addWidget(ow_, 1, 2);
    beschriftung(952, 2);
    podest_ = new Zahlenfeld(Zahlenfeld::Art::Ganzzahl, this);
    g->addWidget(podest_, 2, 1);
    beschriftung(460, 3);
    minimum_ = new Zahlenfeld(Zahlenfeld::Art::Ganzzahl, this);
    g->addWidget(minimum_, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("m   ( Minimum 180 )  "), this), 3, 2);
    beschriftung(953, 4);
    maximum_ = new Zahlenfeld(Zahlenfeld::Art::Ganzzahl, this);
    g->addWidget(maximum_, 4, 1);
    start_ = new QPushButton(this);
    TagSetzen(start_, 467);
    abbruch_ = new QPushButton(this);
    abbruch_->setObjectName(QStringLiteral("HorizontAbbrechen"));
    TagSetzen(abbruch_, 313);
    // Cancel only becomes active while Hintergrund runs a worker.
    abbruch_->setEnabled(false);
    g->addWidget(start_, 5, 0);
    g->addWidget(abbruch_, 5, 1, 1, 2);
    fortschritt_ = new QProgressBar(this);
    fortschritt_->setRange(0, 100);
    g->addWidget(fortschritt_, 6, 0, 1, 3);
    meldung_ = new QLabel(this);
    meldung_->setObjectName(QStringLiteral("HorizontMeldung"));
    meldung_->setWordWrap(true);
    g->addWidget(meldung_, 7, 0, 1, 3);
    connect(start_, &QPushButton::clicked, this, &Horizontpanel::Starten);
    connect(abbruch_, &QPushButton::clicked, this, &Horizontpanel::Abbrechen);
}

// Raising the cancel flag lets the worker stop at its next Fortschritt call, and joining keeps the
// thread from outliving the panel it calls back into.
Horizontpanel::~Horizontpanel() {
    abbrechen_ = true;
    if (faden_.joinable()) {
        faden_.join();
    }
}

// Stores a function of the language rather than a text, so that SpracheAnwenden can write the
// message again after a change of language.
void Horizontpanel::MeldungSetzen(std::function<QString(int)> text) {
    meldungstext_ = std::move(text);
    SpracheAnwenden();
}

void Horizontpanel::SpracheAnwenden() {
    meldung_->setText(meldungstext_ ? meldungstext_(k_.Sprache) : QString());
}

// Fields show magnitudes and the combo boxes the sign: a Breite below zero selects S, and a Laenge
// above zero selects W, so -8.5 shows as 8.5 E.
void Horizontpanel::Fuellen() {
    breite_->Zeigen(std::fabs(k_.Breite), 13, 6);
    ns_->setCurrentIndex(k_.Breite < 0 ? 1 : 0);
    laenge_->Zeigen(std::fabs(k_.Laenge), 13, 6);
    ow_->setCurrentIndex(k_.Laenge > 0 ? 1 : 0); // west positive in the record
    podest_->setText(QString::number(werte_.Podesthoehe));
    minimum_->setText(QString::number(werte_.Mindestabstand));
    maximum_->setText(QString::number(werte_.Maximalabstand));
}

// Pruefen returning true means the field failed, and the || chain stops at the first failing
// field, so only one message appears; k_ and werte_ stay untouched until every field has passed.
bool Horizontpanel::Uebernehmen() {
    double breite = std::fabs(k_.Breite), laenge = std::fabs(k_.Laenge);
    const int sp = k_.Sprache;
    if (breite_->Pruefen(
            [&](Eingabefeld& e) { return BereichPruefen(e, breite, "Breite", 90, 0, sp, rueckfragen_); }) ||
        laenge_->Pruefen(
            [&](Eingabefeld& e) { return BereichPruefen(e, laenge, "Laenge", 180, 0, sp, rueckfragen_); })) {
        return false;
    }
    int podest = werte_.Podesthoehe, minimum = werte_.Mindestabstand, maximum = werte_.Maximalabstand;
    if (podest_->Pruefen([&](Eingabefeld& e) {
            return GanzzahlPruefen(e, 0, 300, Ressourcentext(952, sp), podest, sp, rueckfragen_);
        }) ||
        minimum_->Pruefen([&](Eingabefeld& e) {
            return GanzzahlPruefen(e, 100, 500, Ressourcentext(460, sp), minimum, sp, rueckfragen_);
        }) ||
        maximum_->Pruefen([&](Eingabefeld& e) {
            return GanzzahlPruefen(e, 0, 300, Ressourcentext(953, sp), maximum, sp, rueckfragen_);
        })) {
        return false;
    }
    // Values from 100 to 179 pass the check but are raised to 180, and the field shows the raised
    // value: 150 becomes 180.
    minimum = std::max(180, minimum);
    minimum_->setText(QString::number(minimum));
    k_.Breite = ns_->currentIndex() == 1 ? -breite : breite;
    // West is stored as positive, so E turns the magnitude negative.
    k_.Laenge = ow_->currentIndex() == 1 ? laenge : -laenge;
    werte_.Podesthoehe = podest;
    werte_.Mindestabstand = minimum;
    werte_.Maximalabstand = maximum;
    return true;
}

// Yields an empty string when the dialog is cancelled, and callers treat that as giving up.
QString Horizontpanel::GitterWaehlen() {
    if (!weitere_.empty()) {
        QString datei = weitere_.front();
        weitere_.erase(weitere_.begin());
        return datei;
    }
    return QFileDialog::getOpenFileName(this, Qs(Ressourcentext(486, k_.Sprache)).trimmed(), QString(),
                                        Filter(487, k_.Sprache).join(QStringLiteral(";;")));
}

// Ignored while a computation runs or while a field is invalid; a new run starts with a single
// grid file.
void Horizontpanel::Starten() {
    if (laeuft_ || !Uebernehmen()) {
        return;
    }
    const QString datei = GitterWaehlen();
    if (datei.isEmpty()) {
        return;
    }
    StartenMit({datei});
}

// Joins the previous worker first, because a std::thread that is still joinable must not be
// assigned over. The busy cursor pushed here is popped only by Beendet, so each start needs
// exactly one Beendet.
void Horizontpanel::Hintergrund(std::function<void()> arbeit) {
    if (faden_.joinable()) {
        faden_.join();
    }
    laeuft_ = true;
    abbrechen_ = false;
    start_->setEnabled(false);
    abbruch_->setEnabled(true);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    faden_ = std::thread(std::move(arbeit));
}

void Horizontpanel::StartenMit(const std::vector<QString>& dateien) {
    if (laeuft_) {
        return;
    }
    // The worker gets a copy of the site and the distances, so later edits in the fields do not
    // reach a running computation.
    Horizontauftrag auftrag;
    auftrag.breite = k_.Breite;
    auftrag.laenge = k_.Laenge;
    auftrag.podest = werte_.Podesthoehe;
    auftrag.mindestabstand = werte_.Mindestabstand;
    auftrag.maximalabstand = werte_.Maximalabstand;
    MeldungSetzen([](int sp) { return Qs(Ressourcentext(481, sp)); });
    fortschritt_->setValue(0);
    QPointer<Horizontpanel> selbst(this);
    Hintergrund([this, selbst, auftrag, dateien] {
        std::vector<Hoehengitter> gitter;
        Horizontergebnis ergebnis;
        std::string fehler;
        std::optional<Gitterzeilenfehler> zeilenfehler;
        // Reading takes the first half of the bar, computing the second; Cancel stops either.
        bool abgebrochen = false;
        // Stops at the first missing file, failed read or cancel, and keeps only the first line
        // error. File i of n at fraction a maps to (i + a) / n / 2: with 2 files and the second
        // half read, that is 1.5 / 2 / 2 = 0.375.
        for (std::size_t i = 0; i < dateien.size(); ++i) {
            const QString& d = dateien[i];
            std::error_code ec;
            if (!std::filesystem::exists(Ss(d), ec)) {
                fehler = Ss(d) + " : File not found!";
                break;
            }
            const double n = static_cast<double>(dateien.size());
            auto gelesen = GitterDateiLesen(
                Ss(d), k_.Sprache, [this, i, n](double anteil) { return Fortschritt((i + anteil) / n / 2); });
            if (gelesen.abgebrochen) {
                abgebrochen = true;
                break;
            }
            if (!gelesen.gitter) {
                fehler = Ss(d) + ": " + gelesen.fehler;
                break;
            }
            if (gelesen.zeilenfehler && !zeilenfehler) {
                zeilenfehler = gelesen.zeilenfehler;
            }
            gitter.push_back(std::move(*gelesen.gitter));
        }
        // The site counts as covered when any grid has a height at its latitude and negated
        // longitude.
        const bool zentrum = std::any_of(gitter.begin(), gitter.end(), [&](const Hoehengitter& g) {
            return g.Hoehe(auftrag.breite, -auftrag.laenge).has_value();
        });
        // The profile is computed only when nothing failed and no direction is missing; otherwise
        // ergebnis stays default-constructed and Fertig decides what to ask.
        const bool fehlt = abgebrochen || !fehler.empty() || !zentrum ||
                           !FehlendeRichtungen(auftrag, gitter, k_.Sprache).empty();
        if (!fehlt) {
            ergebnis = HorizontBerechnen(auftrag, gitter,
                                         [this](double anteil) { return Fortschritt(0.5 + anteil / 2); });
        }
        // Runs in the window's thread, and selbst drops the result if the panel is gone. Beendet
        // comes first so that Start works again before any message box opens.
        QMetaObject::invokeMethod(
            this,
            [this, selbst, ergebnis = std::move(ergebnis), gitter = std::move(gitter), dateien, fehler,
             zeilenfehler, zentrum, abgebrochen]() mutable {
                if (!selbst) {
                    return;
                }
                Beendet();
                if (abgebrochen) {
                    MeldungSetzen([](int sp) { return Qs(std::string(Meldung(1, sp))); });
                    return;
                }
                if (!fehler.empty()) {
                    MeldungSetzen({});
                    rueckfragen_.Hinweis(Titel::Frage, fehler, Symbol::Frage);
                    return;
                }
                if (zeilenfehler) {
                    rueckfragen_.Hinweis(Titel::Information, GitterzeilenMeldung(*zeilenfehler, k_.Sprache),
                                         Symbol::Information);
                }
                Fertig(std::move(ergebnis), std::move(gitter), dateien, zentrum);
            },
            Qt::QueuedConnection);
    });
}

// Builds the request again from the current values, because FehlendeRichtungen and ProfilText need
// it.
void Horizontpanel::Fertig(Horizontergebnis ergebnis, std::vector<Hoehengitter> gitter,
                           std::vector<QString> dateien, bool zentrum) {
    const int sp = k_.Sprache;
    Horizontauftrag auftrag;
    auftrag.breite = k_.Breite;
    auftrag.laenge = k_.Laenge;
    auftrag.podest = werte_.Podesthoehe;
    auftrag.mindestabstand = werte_.Mindestabstand;
    auftrag.maximalabstand = werte_.Maximalabstand;
    if (!zentrum || ergebnis.zentrumFehlt) {
        MeldungSetzen({});
        rueckfragen_.Hinweis(Titel::Fehler, Ressourcentext(480, sp), Symbol::Fehler);
        return;
    }
    // Missing directions are joined with ", ", so two names a and b become "a, b". On Yes with a
    // file chosen, reading starts over with all files, the new one last.
    if (!ergebnis.profil && !ergebnis.abgebrochen) {
        // The circle leaves the loaded grids: ask for the neighbours, one direction after the other.
        const auto fehlt = FehlendeRichtungen(auftrag, gitter, sp);
        std::string richtungen;
        for (const std::string& r : fehlt) {
            richtungen += (richtungen.empty() ? "" : ", ") + r;
        }
        if (rueckfragen_.Frage(Titel::Frage, Ressourcentext(484, sp) + richtungen + Ressourcentext(485, sp),
                               Symbol::Frage, Knoepfe::JaNein) == Antwort::Ja) {
            const QString weitere = GitterWaehlen();
            if (!weitere.isEmpty()) {
                dateien.push_back(weitere);
                StartenMit(dateien);
                return;
            }
        }
        // Without the neighbours: the profile of what there is.
        MeldungSetzen([](int sp) { return Qs(Ressourcentext(482, sp)); });
        // Computes from the grids at hand; its progress runs over the full bar, from 0 to 1.
        QPointer<Horizontpanel> selbst(this);
        Hintergrund([this, selbst, auftrag, gitter = std::move(gitter), dateien]() mutable {
            auto e =
                HorizontBerechnen(auftrag, gitter, [this](double anteil) { return Fortschritt(anteil); });
            QMetaObject::invokeMethod(
                this,
                [this, selbst, e = std::move(e), dateien]() mutable {
                    if (!selbst) {
                        return;
                    }
                    Beendet();
                    Fertig(std::move(e), {}, dateien, true);
                },
                Qt::QueuedConnection);
        });
        return;
    }
    // Reached when the computation was cancelled or produced no profile.
    if (ergebnis.abgebrochen || !ergebnis.profil) {
        MeldungSetzen([](int sp) { return Qs(std::string(Meldung(1, sp))); });
        return;
    }
    // The resource texts are HTML-escaped because the message label shows this as rich text, while
    // the height is built once and captured.
    fortschritt_->setValue(100);
    MeldungSetzen([hoehe = Qs(Str(ergebnis.standorthoehe, 0, 1))](int sp) {
        return QStringLiteral("<span style=\"color:blue\">%1</span><br>%2%3%4 m")
            .arg(Qs(Ressourcentext(456, sp)).toHtmlEscaped(), Qs(Ressourcentext(488, sp)).toHtmlEscaped(),
                 Qs(Ressourcentext(489, sp)).toHtmlEscaped(), hoehe);
    });
    // The profile is stored and announced before the save dialog, so it is shown whether or not it
    // is saved.
    werte_.Profil = *ergebnis.profil;
    werte_.ProfilAnzeigen = true;
    emit berechnet();
    // Offered for saving.
    QString pfad;
    if (!weitere_.empty()) {
        pfad = weitere_.front();
        weitere_.erase(weitere_.begin());
    } else {
        pfad = QFileDialog::getSaveFileName(this, Qs(Ressourcentext(449, sp)), QString(),
                                            Filter(448, sp).join(QStringLiteral(";;")));
    }
    if (pfad.isEmpty()) {
        return;
    }
    // A name without a suffix gets ".ele": "horizont" becomes "horizont.ele".
    if (QFileInfo(pfad).suffix().isEmpty()) {
        pfad += QStringLiteral(".ele");
    }
    // The profile never takes the place of the elevation data it comes from.
    for (const QString& d : dateien) {
        if (DieselbeDatei(Ss(pfad), Ss(d))) {
            rueckfragen_.Hinweis(Titel::Fehler,
                                 (sp == 2 ? "The profile would replace its elevation data: "
                                          : "Das Profil würde seine Höhendaten ersetzen: ") +
                                     Ss(pfad),
                                 Symbol::Fehler);
            return;
        }
    }
    std::string grund;
    // Writes the profile text; on failure, grund carries the reason into the message.
    if (!DateiErsetzen(Ss(pfad), ProfilText(*ergebnis.profil, ergebnis.standorthoehe, auftrag), &grund)) {
        rueckfragen_.Hinweis(Titel::Fehler, "Save error: File  " + Ss(pfad) + "\n" + grund, Symbol::Fehler);
        return;
    }
    rueckfragen_.Hinweis(Titel::Information, Ss(pfad) + std::string(Meldung(58, sp)), Symbol::Information);
}

// A 0.375 share sets the bar to 37, since the cast truncates. The queued call has the bar as
// context, so it is dropped if the bar is gone, and a false return tells the reading or computing
// code to stop.
bool Horizontpanel::Fortschritt(double anteil) {
    // Called by the computing thread: the bar is set in the window's own thread.
    QMetaObject::invokeMethod(
        fortschritt_, [p = fortschritt_, anteil] { p->setValue(static_cast<int>(anteil * 100)); },
        Qt::QueuedConnection);
    return !abbrechen_.load();
}

// Must run in the window's thread; it pops the cursor that Hintergrund pushed.
void Horizontpanel::Beendet() {
    QApplication::restoreOverrideCursor();
    laeuft_ = false;
    start_->setEnabled(true);
    abbruch_->setEnabled(false);
}

// Only raises the flag. The worker still ends through its queued call, which then shows the cancel
// message.
void Horizontpanel::Abbrechen() {
    abbrechen_ = true;
}

// Joining the worker is not enough on its own: laeuft_ becomes false only in the queued
// completion, so events are processed until it has run, and the loop goes on if that completion
// starts another worker.
void Horizontpanel::Warten() {
    while (laeuft_) {
        if (faden_.joinable()) {
            faden_.join();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}

} // namespace umbrix
