#include "ui/hilfefenster.h"

#include <QFile>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QRegularExpression>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

// The pages are compiled into the static library, where nothing would pull their object file in:
// register them when the program starts. Q_INIT_RESOURCE declares the registration function, so it
// must stand outside any namespace.
[[maybe_unused]] static const bool hilfeseitenRegistriert = [] {
    Q_INIT_RESOURCE(hilfeseiten);
    return true;
}();

namespace umbrix {

namespace {

int Sprachnummer(int sprache) {
    return sprache == 2 ? 2 : 1;
}

// Topic of a page: the number in "thema-N.html"; every other page is the contents page, topic 0.
int ThemaDerSeite(const QUrl& seite) {
    static const QRegularExpression muster(QStringLiteral("^thema-(\\d+)\\.html$"));
    const QRegularExpressionMatch treffer = muster.match(seite.fileName());
    return treffer.hasMatch() ? treffer.captured(1).toInt() : 0;
}

QToolButton* Knopf(QWidget* eltern, QStyle::StandardPixmap bild, const QKeySequence& taste) {
    auto* knopf = new QToolButton(eltern);
    knopf->setIcon(eltern->style()->standardIcon(bild));
    knopf->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    knopf->setAutoRaise(true);
    knopf->setShortcut(taste);
    return knopf;
}

} // namespace

QString HilfeseitenOrdner(int sprache) {
    return Sprachnummer(sprache) == 2 ? QStringLiteral(":/help/en") : QStringLiteral(":/help/de");
}

bool HilfeVorhanden(int sprache) {
    return QFile::exists(HilfeseitenOrdner(sprache) + QStringLiteral("/index.html"));
}

QUrl HilfeseiteFuer(int thema, int sprache) {
    const QString ordner = HilfeseitenOrdner(sprache);
    QString name = QStringLiteral("thema-%1.html").arg(thema);
    if (!QFile::exists(ordner + QLatin1Char('/') + name))
        name = QStringLiteral("index.html");
    // QTextBrowser resolves the relative links of a page against this URL.
    return QUrl(QStringLiteral("qrc") + ordner + QLatin1Char('/') + name);
}

Hilfefenster::Hilfefenster(QWidget* eltern) : QWidget(eltern, Qt::Window) {
    browser_ = new QTextBrowser(this);
    browser_->setOpenExternalLinks(true);

    zurueck_ = Knopf(this, QStyle::SP_ArrowBack, QKeySequence::Back);
    vor_ = Knopf(this, QStyle::SP_ArrowForward, QKeySequence::Forward);
    inhalt_ = Knopf(this, QStyle::SP_FileDialogContentsView, QKeySequence(Qt::ALT | Qt::Key_Home));
    zurueck_->setEnabled(false);
    vor_->setEnabled(false);
    connect(zurueck_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(vor_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, zurueck_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, vor_, &QToolButton::setEnabled);
    connect(inhalt_, &QToolButton::clicked, this,
            [this] { browser_->setSource(HilfeseiteFuer(0, sprache_)); });
    connect(browser_, &QTextBrowser::sourceChanged, this, &Hilfefenster::SeiteGewechselt);

    auto* leiste = new QHBoxLayout;
    leiste->setContentsMargins(0, 0, 0, 0);
    leiste->addWidget(zurueck_);
    leiste->addWidget(vor_);
    leiste->addWidget(inhalt_);
    leiste->addStretch(1);

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(6, 6, 6, 6);
    spalte->setSpacing(4);
    spalte->addLayout(leiste);
    spalte->addWidget(browser_, 1);

    // Esc and Ctrl+W close the help, as the desktop's other viewers do, and so does the platform's close key.
    QList<QKeySequence> schliessen{QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)};
    for (const QKeySequence& taste : QKeySequence::keyBindings(QKeySequence::Close)) {
        if (!schliessen.contains(taste)) {
            schliessen.append(taste);
        }
    }
    for (const QKeySequence& taste : schliessen) {
        connect(new QShortcut(taste, this), &QShortcut::activated, this, &QWidget::close);
    }

    resize(760, 620);
    TexteSetzen();
}

void Hilfefenster::ThemaZeigen(int thema, int sprache) {
    const int neu = Sprachnummer(sprache);
    const bool sprachwechsel = neu != sprache_;
    sprache_ = neu;
    TexteSetzen();
    const QUrl seite = HilfeseiteFuer(thema, sprache_);
    // Asking again for the page on show must not put a second copy of it into the history.
    if (browser_->source().adjusted(QUrl::RemoveFragment) != seite)
        browser_->setSource(seite);
    if (sprachwechsel)
        browser_->clearHistory();
    show();
    raise();
    activateWindow();
    browser_->setFocus();
}

void Hilfefenster::SpracheSetzen(int sprache) {
    const int neu = Sprachnummer(sprache);
    if (neu == sprache_)
        return;
    sprache_ = neu;
    TexteSetzen();
    if (browser_->source().isEmpty())
        return;
    QUrl seite = HilfeseiteFuer(thema_, sprache_);
    // Both languages carry the same anchors, so the reader stays at the same section.
    seite.setFragment(browser_->source().fragment());
    browser_->setSource(seite);
    // The history holds pages of the old language; going back to them would mix the languages.
    browser_->clearHistory();
}

QUrl Hilfefenster::Seite() const {
    return browser_->source();
}

void Hilfefenster::TexteSetzen() {
    const bool englisch = sprache_ == 2;
    setWindowTitle(englisch ? QStringLiteral("Umbrix - Help") : QStringLiteral("Umbrix - Hilfe"));
    zurueck_->setText(englisch ? QStringLiteral("Back") : QStringLiteral("Zurück"));
    vor_->setText(englisch ? QStringLiteral("Forward") : QStringLiteral("Vorwärts"));
    inhalt_->setText(englisch ? QStringLiteral("Contents") : QStringLiteral("Inhalt"));
}

void Hilfefenster::SeiteGewechselt(const QUrl& seite) {
    thema_ = ThemaDerSeite(seite);
}

} // namespace umbrix
