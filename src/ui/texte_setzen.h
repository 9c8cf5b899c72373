// Window texts in the current language: every control carries the number of its text as a tag, and
// one walk over the open windows gives each control its text.
#pragma once

#include <QGroupBox>
#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QVBoxLayout;

namespace umbrix {

struct Konfig;

/// Gives `o` (a widget or an action) the text number `tag`; 0 keeps the text it was given.
void TagSetzen(QObject* o, int tag);

/// The text number of `o`, 0 when it has none.
int Tag(const QObject* o);

/// Windows with texts beyond their tagged controls (captions built from several texts, lists, tables)
/// apply the language here; the walk calls it after the tagged controls.
class Sprachfaehig {
public:
    virtual ~Sprachfaehig() = default;
    virtual void SpracheAnwenden(const Konfig& k) = 0;
};

/// A titled group of radio buttons whose items are set as a list.
class Radiogruppe : public QGroupBox {
    Q_OBJECT
public:
    explicit Radiogruppe(QWidget* eltern = nullptr);
    /// Replaces the item texts; the number of buttons follows the list, the choice is kept.
    void EintraegeSetzen(const QStringList& eintraege);
    int Index() const;
    void IndexSetzen(int i);
    QStringList Eintraege() const;
    /// Enables or disables the button of item `i`.
    void EintragFreigeben(int i, bool frei);

signals:
    void gewaehlt(int index);

private:
    QButtonGroup* gruppe_;
    QVBoxLayout* spalte_;
    int anzahl_ = 0;
};

/// Applies the language of `k` to `fenster` and every widget and action inside it.
void TexteSetzen(QWidget* fenster, const Konfig& k);

/// The text of resource `tag` in language `sprache` as Qt text (with its "&" marks).
QString Rtext(int tag, int sprache);

} // namespace umbrix
