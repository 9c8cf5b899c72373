/*
 * Checks the built-in help pages and the help window that shows them. HilfeseiteFuer and
 * HilfeseitenOrdner are tested for both languages: language 1 maps to :/help/de, language 2 to
 * :/help/en, and unknown values fall back. Every href in every page under :/help is resolved
 * against that page's own qrc URL and must point to an existing resource, and to a matching anchor
 * where it has a fragment. The window tests drive Hilfefenster through ThemaZeigen, SpracheSetzen,
 * its QTextBrowser child and its tool buttons, and read the state back through Seite, Thema and
 * Sprache.
 */
#include "ui/hilfefenster.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

namespace umbrix {
namespace {

// Every topic number that a window of the program hands to the help.
const int kThemen[] = {1, 10, 12, 13, 17, 18, 19, 20, 28, 29, 30, 49, 53, 54, 55, 57, 64, 212};

// Reads a resource or file as UTF-8. A file that cannot be opened gives an empty string, so a
// missing page fails the later contains checks instead of stopping the test.
QString Text(const QString& ressource) {
    QFile datei(ressource);
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(datei.readAll());
}

// ":/help/de/x.html" for "qrc:/help/de/x.html".
QString Ressource(const QUrl& url) {
    // Prefixes ':' to the URL path to get the resource path that QFile and QDir accept. Only
    // path() is used, so any fragment such as "#ini" is dropped and the file itself is checked.
    return QLatin1Char(':') + url.path();
}

// Each of the 18 topics in kThemen is tried in both languages, 36 cases in all. For example, topic
// 28 in language 2 must give qrc:/help/en/thema-28.html, and that page must contain an h1 and a
// link back to index.html.
TEST(Hilfeseiten, JedesThemaHatSeineSeiteInBeidenSprachen) {
    for (int sprache : {1, 2}) {
        const QString ordner = sprache == 1 ? QStringLiteral(":/help/de") : QStringLiteral(":/help/en");
        EXPECT_EQ(HilfeseitenOrdner(sprache), ordner);
        EXPECT_TRUE(HilfeVorhanden(sprache));
        for (int thema : kThemen) {
            // Labels each failure with its language and topic, because every case in the loop
            // reports from the same lines.
            SCOPED_TRACE(QStringLiteral("Sprache %1, Thema %2").arg(sprache).arg(thema).toStdString());
            const QUrl seite = HilfeseiteFuer(thema, sprache);
            EXPECT_EQ(seite, QUrl(QStringLiteral("qrc%1/thema-%2.html").arg(ordner).arg(thema)));
            const QString html = Text(Ressource(seite));
            EXPECT_TRUE(html.contains(QLatin1String("<h1>"))) << "page missing or without a heading";
            EXPECT_TRUE(html.contains(QLatin1String("href=\"index.html\""))) << "no way back to the contents";
        }
    }
}

TEST(Hilfeseiten, BeideSprachenHabenDieselbenSeiten) {
    // Both lists are sorted by name, so the comparison depends only on which files exist, and the
    // two folders must match file for file.
    const QStringList deutsch = QDir(QStringLiteral(":/help/de")).entryList(QDir::Files, QDir::Name);
    const QStringList englisch = QDir(QStringLiteral(":/help/en")).entryList(QDir::Files, QDir::Name);
    // Without this check, two empty folders (resources not built in) would compare equal and pass.
    EXPECT_FALSE(deutsch.isEmpty());
    EXPECT_EQ(deutsch, englisch);
}

TEST(Hilfeseiten, JederVerweisFuehrtZuEinerVorhandenenSeiteUndMarke) {
    // Captures the double-quoted value of each href and allows spaces around '='. Single-quoted or
    // unquoted hrefs are not matched and so are not checked.
    static const QRegularExpression verweis(QStringLiteral("href\\s*=\\s*\"([^\"]*)\""));
    int geprueft = 0;
    QDirIterator seiten(QStringLiteral(":/help"), {QStringLiteral("*.html")}, QDir::Files,
                        QDirIterator::Subdirectories);
    while (seiten.hasNext()) {
        const QString pfad = seiten.next();
        // The page's own qrc URL is the base, so a relative link like "index.html#ini" resolves
        // inside the same language folder.
        const QUrl basis(QStringLiteral("qrc") + pfad);
        const QString html = Text(pfad);
        for (auto it = verweis.globalMatch(html); it.hasNext();) {
            const QString ziel = it.next().captured(1);
            SCOPED_TRACE((pfad + QStringLiteral(" -> ") + ziel).toStdString());
            const QUrl url = basis.resolved(QUrl(ziel));
            // ASSERT returns from the whole test, so the first link that leaves qrc or names a
            // missing file ends the check of all pages.
            ASSERT_EQ(url.scheme(), QLatin1String("qrc")) << "links stay inside the help";
            ASSERT_TRUE(QFile::exists(Ressource(url)));
            if (url.hasFragment()) {
                const QString marke = url.fragment();
                const QString zielhtml = Text(Ressource(url));
                // The anchor counts as present if the target page text contains name="…" or id="…"
                // with the fragment. This is a plain text search, not HTML parsing.
                EXPECT_TRUE(zielhtml.contains(QStringLiteral("name=\"%1\"").arg(marke)) ||
                            zielhtml.contains(QStringLiteral("id=\"%1\"").arg(marke)))
                    << "anchor missing";
            }
            ++geprueft;
        }
    }
    // Guards against the loop running zero times, which would otherwise pass silently.
    EXPECT_GT(geprueft, 0) << "no links found: the pages are not built in";
}

TEST(Hilfeseiten, UnbekanntesThemaUndUnbekannteSpracheFallenZurueck) {
    // Topics 999, 0 and -10 fall back to the contents page of the requested language. Languages 0
    // and 7 fall back to the German folder, and in the last case topic 10 is kept.
    EXPECT_EQ(HilfeseiteFuer(999, 1), QUrl(QStringLiteral("qrc:/help/de/index.html")));
    EXPECT_EQ(HilfeseiteFuer(0, 2), QUrl(QStringLiteral("qrc:/help/en/index.html")));
    EXPECT_EQ(HilfeseiteFuer(-10, 2), QUrl(QStringLiteral("qrc:/help/en/index.html")));
    EXPECT_EQ(HilfeseitenOrdner(0), QStringLiteral(":/help/de"));
    EXPECT_EQ(HilfeseiteFuer(10, 7), QUrl(QStringLiteral("qrc:/help/de/thema-10.html")));
}

TEST(Hilfefenster, ZeigtDasThemaUndWechseltDieSprache) {
    Hilfefenster fenster;
    // The page text is read through the QTextBrowser child, found by type.
    auto* browser = fenster.findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    EXPECT_FALSE(fenster.isVisible());

    // Showing a topic also makes the window visible, after it was hidden on construction.
    fenster.ThemaZeigen(10, 1);
    EXPECT_TRUE(fenster.isVisible());
    EXPECT_EQ(fenster.Seite(), HilfeseiteFuer(10, 1));
    EXPECT_EQ(fenster.Thema(), 10);
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Umbrix - Hilfe"));
    // The page is read as UTF-8: its umlauts survive.
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("waagerechten Fläche")));

    fenster.ThemaZeigen(10, 2);
    EXPECT_EQ(fenster.Seite(), HilfeseiteFuer(10, 2));
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Umbrix - Help"));
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Horizontal, vertical and inclining dials")));
    // Switching the language starts the browser history anew, so Back is off even though topic 10
    // was shown before.
    EXPECT_FALSE(browser->isBackwardAvailable()) << "history of the other language is dropped";

    // A topic without a page of its own shows the contents, which counts as topic 0.
    fenster.ThemaZeigen(999, 2);
    EXPECT_EQ(fenster.Seite(), HilfeseiteFuer(0, 2));
    EXPECT_EQ(fenster.Thema(), 0);
    // The fallback to the contents page is a new history entry after the English topic 10, so Back
    // is available again.
    EXPECT_TRUE(browser->isBackwardAvailable());

    // Following a link changes the topic; a language switch keeps it and the anchor.
    browser->setSource(QUrl(QStringLiteral("qrc:/help/en/thema-28.html")));
    EXPECT_EQ(fenster.Thema(), 28);
    // The anchor is part of the source. SpracheSetzen is then expected to swap only the language
    // folder and keep both file and fragment.
    browser->setSource(QUrl(QStringLiteral("qrc:/help/en/index.html#ini")));
    fenster.SpracheSetzen(1);
    EXPECT_EQ(fenster.Seite(), QUrl(QStringLiteral("qrc:/help/de/index.html#ini")));
    EXPECT_EQ(fenster.Sprache(), 1);
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Umbrix - Hilfe"));
}

TEST(Hilfefenster, KnoepfeBlaetternUndFuehrenZumInhalt) {
    Hilfefenster fenster;
    fenster.ThemaZeigen(20, 1);
    fenster.ThemaZeigen(64, 1);
    // Since the repeat is not stacked, one Back click from 64 lands on 20, as checked below.
    fenster.ThemaZeigen(64, 1); // the page on show is not stacked twice
    QToolButton* zurueck = nullptr;
    QToolButton* vor = nullptr;
    QToolButton* inhalt = nullptr;
    // Buttons are found by their German texts, which holds because every page here was shown in
    // language 1.
    for (auto* knopf : fenster.findChildren<QToolButton*>()) {
        if (knopf->text() == QStringLiteral("Zurück"))
            zurueck = knopf;
        else if (knopf->text() == QStringLiteral("Vorwärts"))
            vor = knopf;
        else if (knopf->text() == QStringLiteral("Inhalt"))
            inhalt = knopf;
    }
    ASSERT_TRUE(zurueck && vor && inhalt);
    EXPECT_FALSE(vor->isEnabled());
    ASSERT_TRUE(zurueck->isEnabled());

    zurueck->click();
    EXPECT_EQ(fenster.Thema(), 20);
    EXPECT_TRUE(vor->isEnabled());
    vor->click();
    EXPECT_EQ(fenster.Thema(), 64);
    inhalt->click();
    EXPECT_EQ(fenster.Seite(), HilfeseiteFuer(0, 1));
}

TEST(Hilfefenster, EscapeAndCtrlWClose) {
    // Each key combination gets a fresh window, so the window closed in the first round does not
    // affect the second.
    for (const QKeyCombination taste : {QKeyCombination(Qt::Key_Escape), Qt::CTRL | Qt::Key_W}) {
        Hilfefenster fenster;
        fenster.ThemaZeigen(20, 1);
        // The shortcut reaches the window only once it is active, so the key press waits for
        // activation.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
        QWidget* browser = fenster.findChild<QTextBrowser*>();
        browser->setFocus();
        QTest::keyClick(browser, taste.key(), taste.keyboardModifiers());
        // toCombined puts the key code into the failure message to show which combination failed.
        EXPECT_FALSE(fenster.isVisible()) << taste.toCombined();
    }
}

} // namespace
} // namespace umbrix
