// The help window: the program's own HTML pages, one per help topic, in German and English.
#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QToolButton;

namespace umbrix {

/// Resource folder of the help pages of a language: ":/help/en" for 2 (English), ":/help/de" for 1
/// (German) and for every other value.
QString HilfeseitenOrdner(int sprache);

/// True when the contents page of the language is built into the program.
bool HilfeVorhanden(int sprache);

/// Page of help topic `thema` in the language (a "qrc:" URL); the contents page when the topic has
/// no page of its own. The contents page also stands for the general "Menu" topic.
QUrl HilfeseiteFuer(int thema, int sprache);

/// Non-modal top-level window that shows the help pages in a text browser, with Back, Forward and
/// Contents buttons above it. Closing only hides it, so it keeps its history.
class Hilfefenster : public QWidget {
    Q_OBJECT

public:
    /// Creates the hidden window; `eltern` only owns it, the window stays a top-level window.
    explicit Hilfefenster(QWidget* eltern = nullptr);

    /// Shows the page of `thema` in `sprache` (1 German, 2 English), then shows and raises the window.
    void ThemaZeigen(int thema, int sprache);

    /// Changes title, buttons and the page shown to `sprache` without raising the window; the same
    /// topic (and place on the page) is shown in the other language.
    void SpracheSetzen(int sprache);

    /// Topic of the page shown: its number, 0 for the contents page.
    int Thema() const { return thema_; }

    /// Language of the page shown: 1 German, 2 English.
    int Sprache() const { return sprache_; }

    /// URL of the page shown.
    QUrl Seite() const;

private:
    void TexteSetzen();
    void SeiteGewechselt(const QUrl& seite);

    QTextBrowser* browser_;
    QToolButton* zurueck_;
    QToolButton* vor_;
    QToolButton* inhalt_;
    int thema_ = 0;
    int sprache_ = 1;
};

} // namespace umbrix
