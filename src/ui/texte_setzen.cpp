#include "ui/texte_setzen.h"

#include "config/konfig.h"
#include "lang/ressourcen.h"
#include "lang/sprache.h"
#include "lang/texttabellen.h"
#include "ui/qtext.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace umbrix {

namespace {

constexpr const char* kTagEigenschaft = "umxTag";

QString OhneMarken(QString s) {
    s.remove(QLatin1Char('&'));
    s.remove(QLatin1Char(':'));
    return s.trimmed();
}

void Anwenden(QObject* o, int sprache) {
    const int tag = Tag(o);
    if (tag == 0) {
        return;
    }
    const QString text = Rtext(tag, sprache);
    if (auto* g = qobject_cast<Radiogruppe*>(o)) {
        g->setTitle(text);
    } else if (auto* g = qobject_cast<QGroupBox*>(o)) {
        g->setTitle(tag >= 202 && tag <= 204 ? Qs(Texttabelle(tag, sprache)) : text);
    } else if (auto* b = qobject_cast<QAbstractButton*>(o)) {
        b->setText(text);
    } else if (auto* l = qobject_cast<QLabel*>(o)) {
        l->setText(text);
    } else if (auto* e = qobject_cast<QLineEdit*>(o)) {
        e->setText(text);
    } else if (auto* a = qobject_cast<QAction*>(o)) {
        a->setText(text);
    } else if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow()) {
        w->setWindowTitle(OhneMarken(text));
    }
}

} // namespace

void TagSetzen(QObject* o, int tag) {
    o->setProperty(kTagEigenschaft, tag);
}

int Tag(const QObject* o) {
    return o->property(kTagEigenschaft).toInt();
}

QString Rtext(int tag, int sprache) {
    return Qs(Ressource(tag + Textversatz(sprache)));
}

Radiogruppe::Radiogruppe(QWidget* eltern)
    : QGroupBox(eltern), gruppe_(new QButtonGroup(this)), spalte_(new QVBoxLayout(this)) {
    connect(gruppe_, &QButtonGroup::idClicked, this, &Radiogruppe::gewaehlt);
}

void Radiogruppe::EintraegeSetzen(const QStringList& eintraege) {
    const int alt = Index();
    const auto knoepfe = gruppe_->buttons();
    for (int i = static_cast<int>(knoepfe.size()); i < eintraege.size(); ++i) {
        auto* r = new QRadioButton(this);
        gruppe_->addButton(r, i);
        spalte_->addWidget(r);
    }
    for (int i = static_cast<int>(eintraege.size()); i < knoepfe.size(); ++i) {
        QAbstractButton* b = gruppe_->button(i);
        gruppe_->removeButton(b);
        delete b;
    }
    for (int i = 0; i < eintraege.size(); ++i) {
        gruppe_->button(i)->setText(eintraege[i]);
    }
    IndexSetzen(alt < 0 ? 0 : alt);
}

int Radiogruppe::Index() const {
    return gruppe_->checkedId();
}

void Radiogruppe::IndexSetzen(int i) {
    if (QAbstractButton* b = gruppe_->button(i)) {
        b->setChecked(true);
    }
}

QStringList Radiogruppe::Eintraege() const {
    QStringList s;
    for (int i = 0; gruppe_->button(i); ++i) {
        s << gruppe_->button(i)->text();
    }
    return s;
}

void TexteSetzen(QWidget* fenster, const Konfig& k) {
    Anwenden(fenster, k.Sprache);
    for (QObject* o : fenster->findChildren<QObject*>()) {
        Anwenden(o, k.Sprache);
    }
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (auto* s = dynamic_cast<Sprachfaehig*>(w)) {
            s->SpracheAnwenden(k);
        }
    }
    if (auto* s = dynamic_cast<Sprachfaehig*>(fenster)) {
        s->SpracheAnwenden(k);
    }
}

} // namespace umbrix
