/*
 * Gives controls their texts in the current language from a number stored on each QObject as a
 * dynamic property. TexteSetzen runs Anwenden on a window and every descendant, and Anwenden picks
 * the setter by the control's type. Afterwards it calls SpracheAnwenden on every Sprachfaehig
 * descendant and last on the window itself, so those handlers override the tagged texts.
 * Radiogruppe wraps a QButtonGroup whose button ids equal their positions, which its index, enable
 * and text methods rely on.
 */
#include "ui/texte_setzen.h"

#include "config/konfig.h"
#include "lang/ressourcen.h"
#include "lang/sprache.h"
#include "lang/steuertexte.h"
#include "lang/texttabellen.h"
#include "ui/qtext.h"

#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace umbrix {

namespace {

constexpr const char* kTagEigenschaft = "umxTag";

// Strips accelerator marks and colons for captions: '&Tabellen:' becomes 'Tabellen'.
QString OhneMarken(QString s) {
    s.remove(QLatin1Char('&'));
    s.remove(QLatin1Char(':'));
    return s.trimmed();
}

QStringList Liste(const std::vector<std::string>& zeilen) {
    QStringList l;
    for (const std::string& z : zeilen) {
        l << Qs(z);
    }
    return l;
}

void Eintragen(QComboBox* c, const Listentexte& t) {
    // A text table's own selection wins. Otherwise the previous row is kept, clamped to the new
    // list: row 5 in a 3-entry list becomes 2, and an empty list gives 0.
    const int alt = c->currentIndex();
    // Blocked so that refilling the combo does not report a change to its slots.
    const QSignalBlocker sperre(c);
    c->clear();
    c->addItems(Liste(t.eintraege));
    c->setCurrentIndex(t.auswahl ? *t.auswahl : std::max(0, std::min(alt, c->count() - 1)));
}

void Anwenden(QObject* o, const Konfig& k) {
    const int tag = Tag(o);
    // Untagged objects keep the texts they have.
    if (tag == 0) {
        return;
    }
    const int sprache = k.Sprache;
    const QString text = Rtext(tag, sprache);
    // Radiogruppe is tested before QGroupBox because it derives from it. The plain title from
    // Rtext is replaced when the text tables give a title of their own.
    if (auto* g = qobject_cast<Radiogruppe*>(o)) {
        g->setTitle(text);
        if (const auto t = RadiogruppenTexte(tag, sprache, k.Expertenmodus)) {
            g->EintraegeSetzen(Liste(t->eintraege));
            if (t->titel) {
                g->setTitle(Qs(*t->titel));
            }
        }
    } else if (auto* g = qobject_cast<QGroupBox*>(o)) {
        g->setTitle(Qs(GruppenrahmenText(tag, sprache)));
    } else if (auto* b = qobject_cast<QAbstractButton*>(o)) {
        b->setText(text);
    } else if (auto* l = qobject_cast<QLabel*>(o)) {
        l->setText(text);
    } else if (auto* e = qobject_cast<QLineEdit*>(o)) {
        e->setText(text);
    } else if (auto* a = qobject_cast<QAction*>(o)) {
        a->setText(text);
    } else if (auto* c = qobject_cast<QComboBox*>(o)) {
        // The combo lists depend on the WahreOrtszeit setting, which is passed inverted.
        if (const auto t = KombiboxTexte(tag, sprache, !k.WahreOrtszeit)) {
            Eintragen(c, *t);
        }
    } else if (auto* l = qobject_cast<QListWidget*>(o)) {
        if (const auto t = ListboxTexte(tag, sprache)) {
            const int alt = l->currentRow();
            l->clear();
            l->addItems(Liste(t->eintraege));
            // Without a table selection, the previous row is set again as it was, without
            // clamping.
            l->setCurrentRow(t->auswahl ? *t->auswahl : alt);
        }
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(o)) {
        if (const auto t = MemoTexte(tag, sprache, k.Jahr)) {
            m->setPlainText(Liste(*t).join(QLatin1Char('\n')));
        }
    } else if (auto* r = qobject_cast<QTabWidget*>(o)) {
        for (int i = 0; i < r->count(); ++i) {
            if (const auto t = RegisterseitenTitel(tag, i, sprache)) {
                r->setTabText(i, Qs(*t));
            }
        }
    } else if (auto* w = qobject_cast<QWidget*>(o);
               w && (w->isWindow() || qobject_cast<QMdiSubWindow*>(w->parentWidget()))) {
        // Windows with their own modes (calculation, tables) set their caption themselves.
        w->setWindowTitle(OhneMarken(text));
    }
}

} // namespace

void TagSetzen(QObject* o, int tag) {
    o->setProperty(kTagEigenschaft, tag);
}

int Tag(const QObject* o) {
    // An object without the property yields an invalid QVariant, whose toInt is 0.
    return o->property(kTagEigenschaft).toInt();
}

QString Rtext(int tag, int sprache) {
    // Each language reads the same tag shifted by its Textversatz.
    return Qs(Ressource(tag + Textversatz(sprache)));
}

Radiogruppe::Radiogruppe(QWidget* eltern)
    : QGroupBox(eltern), gruppe_(new QButtonGroup(this)), spalte_(new QVBoxLayout(this)) {
    // idClicked comes only from user clicks, so IndexSetzen never emits gewaehlt.
    connect(gruppe_, &QButtonGroup::idClicked, this, &Radiogruppe::gewaehlt);
}

void Radiogruppe::EintraegeSetzen(const QStringList& eintraege) {
    const int alt = Index();
    // New buttons get ids equal to their position, continuing from the existing count; buttons are
    // never removed.
    for (int i = static_cast<int>(gruppe_->buttons().size()); i < eintraege.size(); ++i) {
        auto* r = new QRadioButton(this);
        gruppe_->addButton(r, i);
        spalte_->addWidget(r);
    }
    // Buttons beyond the list are only hidden: a walk over the window's children may still hold them.
    anzahl_ = static_cast<int>(eintraege.size());
    // Ids are contiguous from 0, so the walk stops at the first missing id.
    for (int i = 0; gruppe_->button(i); ++i) {
        QAbstractButton* b = gruppe_->button(i);
        b->setVisible(i < anzahl_);
        if (i < anzahl_) {
            b->setText(eintraege[i]);
        }
    }
    // A choice outside the new list, or none at all (−1), falls back to item 0. With item 2 chosen
    // and a 2-item list, the result is 0.
    IndexSetzen(alt < 0 || alt >= anzahl_ ? 0 : alt);
}

int Radiogruppe::Index() const {
    return gruppe_->checkedId();
}

void Radiogruppe::IndexSetzen(int i) {
    // An unknown index is ignored, and the checked button stays as it is.
    if (QAbstractButton* b = gruppe_->button(i)) {
        b->setChecked(true);
    }
}

void Radiogruppe::EintragFreigeben(int i, bool frei) {
    if (QAbstractButton* b = gruppe_->button(i)) {
        b->setEnabled(frei);
    }
}

QStringList Radiogruppe::Eintraege() const {
    QStringList s;
    // Only the visible items count, not hidden buttons left over from a longer list.
    for (int i = 0; i < anzahl_; ++i) {
        s << gruppe_->button(i)->text();
    }
    return s;
}

void TexteSetzen(QWidget* fenster, const Konfig& k) {
    Anwenden(fenster, k);
    // A window may rebuild parts of itself while its texts change; guarded pointers skip what is gone.
    std::vector<QPointer<QObject>> kinder;
    for (QObject* o : fenster->findChildren<QObject*>()) {
        // The list is taken before any text is set, so objects created meanwhile are not visited.
        kinder.emplace_back(o);
    }
    for (const QPointer<QObject>& o : kinder) {
        if (o) {
            Anwenden(o, k);
        }
    }
    // The windows' own language handlers run after all tagged texts, children first and the window
    // last.
    for (const QPointer<QObject>& o : kinder) {
        if (auto* s = o ? dynamic_cast<Sprachfaehig*>(o.data()) : nullptr) {
            s->SpracheAnwenden(k);
        }
    }
    if (auto* s = dynamic_cast<Sprachfaehig*>(fenster)) {
        s->SpracheAnwenden(k);
    }
}

} // namespace umbrix
