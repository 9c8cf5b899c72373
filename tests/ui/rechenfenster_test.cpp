// The sun calculation window and the table window: the lines of the command line, the input rules,
// the questions they ask, the table in the other language, saving and printing.
#include "cli/cli_lauf.h"
#include "lang/sprache.h"
#include "support/rueckfragen_attrappe.h"
#include "support/temp_ordner.h"
#include "ui/hauptfenster.h"
#include "ui/rechenfenster.h"
#include "ui/symmetriepanel.h"
#include "ui/tabellenfenster.h"
#include "ui/zeilendruck.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>

namespace umbrix {
namespace {

using Feld = Rechenfenster::Feld;

// Test double for the calculation window's services. It records the mode of every table window the
// window asks for, in call order, and hands out a Textdruck built over the fixture's PDF printer.
// Saving and loading dial data do nothing.
class Dienste : public Rechenfensterdienste {
public:
    // The reference is passed straight to the Textdruck member, so the printer must outlive this
    // object. The fixture meets this by declaring drucker before dienste.
    explicit Dienste(QPrinter& drucker) : druck(drucker) {}
    // Appends each mode in call order, so a test can compare the whole sequence, e.g. {1, 8} after
    // a rise-set table and then a yearly one.
    void TabellenfensterOeffnen(int modus) override { tabellen.push_back(modus); }
    // Every print job of the window goes through this one Textdruck. Tests read druck.Offen() to
    // see whether a page is still open.
    Textdruck& Druckauftrag() override { return druck; }
    void SonnenuhrdatenSpeichern() override {}
    void SonnenuhrdatenLaden() override {}

    Textdruck druck;
    std::vector<int> tabellen;
};

// Joins the lines and ends each one with "\n", so {"a", "b"} becomes "a\nb\n". This is the shape
// of the command line's standard output, which lets whole outputs be compared. An empty list gives
// an empty string.
std::string Zeilen(const std::vector<std::string>& zeilen) {
    std::string s;
    for (const std::string& z : zeilen) {
        s += z + "\n";
    }
    return s;
}

// Pages of a PDF file as Qt writes them.
int Seiten(const std::string& pdf) {
    // Counts each "/Type /Page" followed by a newline. The newline keeps "/Type /Pages" tree nodes
    // out of the count. Each search resumes one byte past the previous hit.
    int n = 0;
    for (std::size_t p = pdf.find("/Type /Page\n"); p != std::string::npos;
         p = pdf.find("/Type /Page\n", p + 1)) {
        ++n;
    }
    return n;
}

class RechenfensterTest : public ::testing::Test {
protected:
    // k is filled from KonfigStart() before the body runs. The body sends the printer to a PDF
    // file in the temporary folder, so a print leaves bytes the tests can read. Members are built
    // in declaration order: pdf needs ordner, and dienste needs drucker.
    RechenfensterTest() : k(KonfigStart()) {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(QString::fromStdString(pdf.string()));
    }

    // Every window opened here shares the fixture's k, werte, antworten and dienste, so tests read
    // its effects straight from these members. Events are processed after show() so pending
    // show-time events are handled before the test types into fields.
    std::unique_ptr<Rechenfenster> Oeffnen(int modus) {
        auto f = std::make_unique<Rechenfenster>(k, werte, antworten, dienste, modus);
        f->show();
        QApplication::processEvents();
        return f;
    }

    // Only sets the texts. It calls no Verlassen, so no field rule runs until a later Verlassen or
    // Berechnung.
    static void Datum(Rechenfenster& f, const char* jahr, const char* monat, const char* tag) {
        f.Eingabe(Feld::Jahr)->setText(QString::fromLatin1(jahr));
        f.Eingabe(Feld::Monat)->setText(QString::fromLatin1(monat));
        f.Eingabe(Feld::Tag)->setText(QString::fromLatin1(tag));
    }

    test::TempOrdner ordner;
    std::filesystem::path pdf = ordner / "druck.pdf";
    Konfig k;
    Rechenwerte werte;
    test::RueckfragenAttrappe antworten;
    QPrinter drucker{QPrinter::HighResolution};
    Dienste dienste{drucker};
};

// Each case checks that the window's print list equals, line for line, the stdout of the matching
// command. Default settings add no flags: German, twilight kind 2 and mode 1 leave out --lang,
// --twilight and --mode. Typed values come out normalised, as in "9:30" becoming "--time 09:30".
TEST_F(RechenfensterTest, EachModeGivesTheLinesOfTheCommandLine) {
    struct Fall {
        const char* name;
        int modus;
        const char* datum[3];
        int sprache;
        int daemmerung;
        Zeitart zeitart;
        const char* feld; // time or azimuth as typed
        std::vector<std::string> cli;
    };
    const Fall faelle[] = {
        {"rise and set",
         1,
         {"2020", "6", "21"},
         kDeutsch,
         2,
         Zeitart::Zonenzeit,
         "",
         {"sun", "--date", "2020-06-21"}},
        {"rise and set, nautical, English",
         1,
         {"2021", "12", "3"},
         kEnglisch,
         1,
         Zeitart::Zonenzeit,
         "",
         {"--lang", "en", "sun", "--date", "2021-12-03", "--twilight", "1"}},
        {"position at mean time",
         2,
         {"2020", "3", "15"},
         kDeutsch,
         2,
         Zeitart::MittlereOrtszeit,
         "9:30",
         {"sun", "--date", "2020-03-15", "--mode", "2", "--time", "09:30", "--time-kind", "mean"}},
        {"time of an azimuth",
         4,
         {"2020", "8", "1"},
         kDeutsch,
         2,
         Zeitart::Zonenzeit,
         "45.5",
         {"sun", "--date", "2020-08-01", "--mode", "4", "--azimuth", "45.5"}},
        {"equation of time",
         8,
         {"2020", "11", "3"},
         kEnglisch,
         2,
         Zeitart::Zonenzeit,
         "",
         {"--lang", "en", "sun", "--date", "2020-11-03", "--mode", "8"}},
    };
    // The fixture's k and werte carry over from one case to the next. Each case therefore sets
    // language, twilight kind and time reference itself, so it inherits nothing from the previous
    // case.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        k.Sprache = f.sprache;
        werte.Daemmerungsart = f.daemmerung;
        werte.Zeitbezug = f.zeitart;
        auto fenster = Oeffnen(f.modus);
        Datum(*fenster, f.datum[0], f.datum[1], f.datum[2]);
        // Mode 2 takes a time and mode 4 an azimuth. The other modes need only the date, so their
        // feld is empty.
        if (f.modus == 2) {
            fenster->Eingabe(Feld::Uhrzeit)->setText(QString::fromLatin1(f.feld));
        } else if (f.modus == 4) {
            fenster->Eingabe(Feld::Azimut)->setText(QString::fromLatin1(f.feld));
        }
        // On failure, the log of every question asked is printed so a refused input can be seen.
        ASSERT_TRUE(fenster->Berechnung()) << antworten.Protokoll();
        const auto lauf = test::Starte(f.cli);
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        EXPECT_EQ(Zeilen(fenster->Druckliste()), lauf.aus);
    }
    // Not a single message may appear over all the cases together.
    EXPECT_TRUE(antworten.meldungen.empty()) << antworten.Protokoll();
}

TEST_F(RechenfensterTest, InputRulesKeepOrRefuseWhatIsTyped) {
    // Mode 2 is opened because it is the one with a time field, which the second half of this test
    // needs.
    auto fenster = Oeffnen(2);
    // Refused values bring the previous ones back without a word.
    fenster->Eingabe(Feld::Jahr)->setText(QStringLiteral("1299"));
    // Verlassen runs the rule a field applies when focus leaves it. The test calls it directly
    // instead of moving focus.
    fenster->Verlassen(Feld::Jahr);
    EXPECT_EQ(fenster->Eingabe(Feld::Jahr)->text(), QStringLiteral("2020"));
    fenster->Eingabe(Feld::Monat)->setText(QStringLiteral("13"));
    fenster->Verlassen(Feld::Monat);
    // The month is checked through the stored value: after the refused 13 it is still 1.
    EXPECT_EQ(werte.RechenMonat, 1);
    fenster->Eingabe(Feld::Laenge)->setText(QStringLiteral("-181"));
    fenster->Verlassen(Feld::Laenge);
    // Trimmed because the shown longitude may carry padding. Here -181 is refused and the start
    // longitude returns.
    EXPECT_EQ(fenster->Eingabe(Feld::Laenge)->text().trimmed(), QStringLiteral("-9.590825"));
    EXPECT_TRUE(antworten.meldungen.empty());
    // The latitude goes through the range check, which tells the user.
    fenster->Eingabe(Feld::Breite)->setText(QStringLiteral("95"));
    fenster->Verlassen(Feld::Breite);
    EXPECT_TRUE(antworten.Enthaelt(Titel::Problem, "95")) << antworten.Protokoll();
    // The refused 95 leaves the stored latitude untouched.
    EXPECT_DOUBLE_EQ(k.Breite, 47.251315);

    // The time field: letters are not taken, a blank becomes a colon, a wrong time says so.
    QLineEdit* zeit = fenster->Eingabe(Feld::Uhrzeit);
    zeit->setText(QStringLiteral("9"));
    zeit->setFocus();
    // Each key is sent as a key press carrying only its text. "x" is dropped, the blank becomes
    // ':' and "4" is appended, so "9" grows to "9:4".
    for (const QString& t : {QStringLiteral("x"), QStringLiteral(" "), QStringLiteral("4")}) {
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, t);
        QApplication::sendEvent(zeit, &druck);
    }
    EXPECT_EQ(zeit->text(), QStringLiteral("9:4"));
    EXPECT_TRUE(fenster->Verlassen(Feld::Uhrzeit));
    // On leaving, the time is padded to hh:mm:ss, so 9:4 becomes 09:04:00.
    EXPECT_EQ(zeit->text(), QStringLiteral("09:04:00"));
    zeit->setText(QStringLiteral("25:00"));
    // 25:00 is rejected. The field then shows the error word, which Berechnung also refuses.
    EXPECT_FALSE(fenster->Verlassen(Feld::Uhrzeit));
    EXPECT_EQ(zeit->text(), QStringLiteral("Fehler!"));
    EXPECT_FALSE(fenster->Berechnung());
    // An empty field makes Berechnung put a prompt in the field and leave the print list empty.
    zeit->clear();
    EXPECT_FALSE(fenster->Berechnung());
    EXPECT_EQ(zeit->text(), QStringLiteral("Eingabe?"));
    EXPECT_TRUE(fenster->Druckliste().empty());
    // Leaving an empty field takes a different path from Berechnung: it fills in noon and accepts.
    zeit->clear();
    EXPECT_TRUE(fenster->Verlassen(Feld::Uhrzeit));
    EXPECT_EQ(zeit->text(), QStringLiteral("12:00:00"));
}

TEST_F(RechenfensterTest, AFarSiteIsQuestionedUntilTheUserAgrees) {
    // Mode 8 is used here. Setting longitude -30 is itself accepted without a question and stored
    // in k.
    auto fenster = Oeffnen(8);
    fenster->Eingabe(Feld::Laenge)->setText(QStringLiteral("-30"));
    fenster->Verlassen(Feld::Laenge);
    EXPECT_EQ(k.Laenge, -30);

    // Answers are consumed in order. The first Berechnung gets No and returns false with no
    // result. The second gets Yes and succeeds. The third asks nothing, since the warning count
    // stays at 2, so agreement holds until something changes.
    antworten.antworten = {Antwort::Nein, Antwort::Ja};
    EXPECT_FALSE(fenster->Berechnung());
    EXPECT_TRUE(fenster->Druckliste().empty());
    EXPECT_TRUE(fenster->Berechnung());
    EXPECT_TRUE(fenster->Berechnung());
    ASSERT_EQ(antworten.Anzahl(Titel::Warnung), 2u) << antworten.Protokoll();
    EXPECT_NE(antworten.meldungen[0].text.find("mehr als 15 Grad"), std::string::npos);
    EXPECT_EQ(antworten.meldungen[0].knoepfe, Knoepfe::JaNein);

    // Editing the zone meridian asks again, and so does closing; No keeps the window open.
    fenster->Eingabe(Feld::Zone)->setText(QStringLiteral("0"));
    fenster->Verlassen(Feld::Zone);
    antworten.antworten = {Antwort::Nein};
    EXPECT_FALSE(fenster->close());
    EXPECT_TRUE(fenster->isVisible());
    antworten.antworten = {Antwort::Ja};
    EXPECT_TRUE(fenster->close());
}

// 1582-10-10 falls in the days the Gregorian reform dropped (October 5 to 14). The window moves it
// to the 15th, reports this once, writes 15 into both the field and werte, and then matches the
// command line's output for the 15th.
TEST_F(RechenfensterTest, ADayDroppedByTheCalendarReformBecomesTheFifteenth) {
    auto fenster = Oeffnen(1);
    Datum(*fenster, "1582", "10", "10");
    ASSERT_TRUE(fenster->Berechnung());
    ASSERT_EQ(antworten.Anzahl(Titel::Problem), 1u);
    EXPECT_NE(antworten.meldungen[0].text.find("1582/10/15"), std::string::npos);
    EXPECT_EQ(fenster->Eingabe(Feld::Tag)->text(), QStringLiteral("15"));
    EXPECT_EQ(werte.RechenTag, 15);
    EXPECT_EQ(Zeilen(fenster->Druckliste()), test::Starte({"sun", "--date", "1582-10-15"}).aus);

    // The days around the gap are taken as they are.
    for (const char* tag : {"4", "15"}) {
        Datum(*fenster, "1582", "10", tag);
        ASSERT_TRUE(fenster->Berechnung());
        EXPECT_EQ(fenster->Eingabe(Feld::Tag)->text(), QString::fromLatin1(tag));
    }
    EXPECT_EQ(antworten.Anzahl(Titel::Problem), 1u);
}

TEST_F(RechenfensterTest, PrintingWithoutFormFeedKeepsThePageOpenForTheNextResult) {
    auto fenster = Oeffnen(8);
    ASSERT_TRUE(fenster->Berechnung());
    const std::size_t zeilen = fenster->Druckliste().size();
    // Drucken(false) prints without a form feed. The Textdruck stays open and the print list keeps
    // its lines for another print.
    ASSERT_TRUE(fenster->Drucken(false));
    EXPECT_TRUE(dienste.druck.Offen());
    EXPECT_EQ(fenster->Druckliste().size(), zeilen) << "the result stays";

    // "&Print" calculates and asks; Cancel prints nothing.
    antworten.antworten = {Antwort::Abbrechen};
    fenster->RechnungDrucken();
    EXPECT_EQ(antworten.meldungen.back().text, "Daten mit Seitenvorschub ausdrucken?");
    EXPECT_TRUE(dienste.druck.Offen());

    Datum(*fenster, "2020", "12", "24");
    // Yes prints the new result with a form feed. That closes the Textdruck and clears the print
    // list. Because the first print fed no page, both results land on one page of the PDF.
    antworten.antworten = {Antwort::Ja};
    fenster->RechnungDrucken();
    EXPECT_FALSE(dienste.druck.Offen());
    EXPECT_TRUE(fenster->Druckliste().empty()) << "the form feed empties the result";
    const std::string bytes = test::Bytes(pdf);
    EXPECT_EQ(bytes.substr(0, 4), "%PDF");
    EXPECT_EQ(Seiten(bytes), 1) << "both results on one page";
}

TEST_F(RechenfensterTest, TheTableButtonCalculatesAndHandsOverToTheTables) {
    werte.Daemmerungsart = 1;
    // TabellenZeigen first calculates, which leaves lines in the print list, and then asks the
    // services for a table window in the calculation's own mode, 1.
    auto fenster = Oeffnen(1);
    EXPECT_TRUE(fenster->TabellenZeigen());
    EXPECT_EQ(dienste.tabellen, std::vector<int>{1});
    EXPECT_EQ(werte.Daemmerungsart, 2) << "the tables show nautical twilight as astronomical";
    EXPECT_FALSE(fenster->Druckliste().empty());

    // Asks the services for a window of mode 8 and stores the wanted table kind, 3, in
    // werte.Tabellenart.
    fenster->WeitereTabellen(8, 3);
    EXPECT_EQ(dienste.tabellen, (std::vector<int>{1, 8}));
    EXPECT_EQ(werte.Tabellenart, 3);
}

TEST_F(RechenfensterTest, TheMonthlyTableSpeaksTheNewLanguageAfterASwitch) {
    // The window is built straight from werte, without a calculation window. Month 3 and the start
    // year give the "März 2020" heading.
    werte.RechenMonat = 3;
    Tabellenfenster fenster(k, werte, antworten, 1);
    ASSERT_FALSE(fenster.Anzeigezeilen().empty());
    EXPECT_NE(fenster.Anzeigezeilen()[0].find("März 2020"), std::string::npos);
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Tabelle der Auf-/Untergangszeiten"));

    k.Sprache = kEnglisch;
    // TexteSetzen rebuilds the shown lines, the title and the month box in the language now in k.
    TexteSetzen(&fenster, k);
    EXPECT_NE(fenster.Anzeigezeilen()[0].find("March 2020"), std::string::npos) << fenster.Anzeigezeilen()[0];
    EXPECT_EQ(fenster.Anzeigezeilen()[3], " Date     Sun        Twilight        Moon       EoT   Declin");
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Table of Rise and Set Times"));
    // Takes the first combo box child, which here is the month choice.
    const auto* monate = fenster.findChild<QComboBox*>();
    ASSERT_NE(monate, nullptr);
    EXPECT_EQ(monate->currentText(), QStringLiteral("March"));
}

// Each case saves through the window and then runs the matching command with --out, comparing the
// files byte for byte. CSV saves ask which separator to use: Yes gives ';', No gives ','. Text
// saves ask nothing, so no answer is queued for them.
TEST_F(RechenfensterTest, SavedTablesHoldWhatTheCommandLineWrites) {
    struct Fall {
        const char* name;
        int modus;
        int wahl; // yearly table kind, or the month choice of the rise-set tables
        bool csv;
        Antwort trenner;
        std::vector<std::string> cli;
    };
    const Fall faelle[] = {
        {"transit as text", 8, 3, false, Antwort::Ok, {"table", "--kind", "transit"}},
        {"equation of time with longitude", 8, 1, false, Antwort::Ok, {"table", "--kind", "eot-lon"}},
        {"June as CSV with semicolons",
         1,
         0,
         true,
         Antwort::Ja,
         {"table", "--kind", "month", "--month", "6", "--csv", "--separator", ";"}},
        {"second half-year with commas",
         1,
         2,
         true,
         Antwort::Nein,
         {"table", "--kind", "half2", "--csv", "--separator", ","}},
    };
    // Month choice 0 means the month in werte, so the June case matches "--month 6". Choice 2
    // matches the second half-year.
    werte.RechenMonat = 6;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Tabellenfenster fenster(k, werte, antworten, f.modus);
        // The meaning of wahl depends on the mode. In mode 8 it sets the yearly table kind (3
        // transit, 1 equation of time with longitude); otherwise it sets the month choice.
        if (f.modus == 8) {
            fenster.TabellenartSetzen(f.wahl);
        } else {
            fenster.MonatsauswahlSetzen(f.wahl);
        }
        const auto datei = ordner / (std::string(f.name) + (f.csv ? ".csv" : ".txt"));
        // cli.out is reused by every case; each run of the command overwrites it.
        const auto cli = ordner / "cli.out";
        if (f.csv) {
            antworten.antworten = {f.trenner};
        }
        ASSERT_TRUE(fenster.TabelleSpeichernUnter(QString::fromStdString(datei.string()), f.csv));
        auto argumente = f.cli;
        argumente.insert(argumente.end(), {"--out", cli.string()});
        const auto lauf = test::Starte(argumente);
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        EXPECT_EQ(test::Bytes(datei), test::Bytes(cli));
    }

    // A path inside a folder that does not exist makes the save fail. The failure is reported
    // under the error title with the text as written, double blank included.
    Tabellenfenster fenster(k, werte, antworten, 8);
    const auto nirgends = ordner / "fehlt" / "tabelle.txt";
    EXPECT_FALSE(fenster.TabelleSpeichernUnter(QString::fromStdString(nirgends.string()), false));
    EXPECT_TRUE(antworten.Enthaelt(Titel::Fehler, "Open error: File  ")) << antworten.Protokoll();
}

TEST_F(RechenfensterTest, TablesPrintToAPdfFile) {
    // Both the rise-set mode and the yearly mode must fit their table on a single PDF page.
    // Printing may turn the page to landscape but must hand the printer back in portrait.
    for (int modus : {1, 8}) {
        Tabellenfenster fenster(k, werte, antworten, modus);
        const auto datei = ordner / ("tabelle" + std::to_string(modus) + ".pdf");
        QPrinter p(QPrinter::HighResolution);
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString::fromStdString(datei.string()));
        ASSERT_TRUE(fenster.TabelleDruckenAuf(p));
        EXPECT_EQ(p.pageLayout().orientation(), QPageLayout::Portrait) << "portrait again afterwards";
        const std::string bytes = test::Bytes(datei);
        EXPECT_EQ(bytes.substr(0, 4), "%PDF");
        EXPECT_EQ(Seiten(bytes), 1);
    }
    EXPECT_TRUE(antworten.meldungen.empty()) << antworten.Protokoll();
}

TEST_F(RechenfensterTest, SymmetricTablePanelShowsPrintsAndSavesWhatTheCommandLineWrites) {
    Tabellenfenster fenster(k, werte, antworten, 8);
    // The yearly table is captured here so the end of the test can check that hiding the panel
    // restores it unchanged.
    const auto jahrestabelle = fenster.Anzeigezeilen();
    fenster.SymmetrieZeigen(true);
    ASSERT_TRUE(fenster.SymmetrieGezeigt());
    Symmetriepanel* panel = fenster.Symmetrie();
    ASSERT_TRUE(panel->isVisibleTo(&fenster));
    // 120 rows give 122 lines, with the header first. The header repeats the row count.
    panel->ZeilenzahlSetzen(120);
    EXPECT_EQ(panel->Zeilen().size(), 122U);
    EXPECT_EQ(panel->Zeilen()[0], " nr    lam   delta   EoT[s]  Eotsym   ( 120 Zeilen)");

    // The command has no --csv flag. Between the two rounds only the output name differs, and the
    // text and CSV saves are each compared with their own run.
    for (const bool csv : {false, true}) {
        const auto datei = ordner / (csv ? "paare.csv" : "paare.txt");
        const auto cli = ordner / (csv ? "cli.csv" : "cli.txt");
        ASSERT_TRUE(panel->SpeichernUnter(QString::fromStdString(datei.string()), csv));
        EXPECT_TRUE(antworten.Enthaelt(Titel::Information, " gespeichert!")) << antworten.Protokoll();
        const auto lauf =
            test::Starte({"table", "--kind", "symmetric", "--rows", "120", "--out", cli.string()});
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        EXPECT_EQ(test::Bytes(datei), test::Bytes(cli));
    }
    // A save into a missing folder returns false and reports an error naming the file.
    EXPECT_FALSE(panel->SpeichernUnter(QString::fromStdString((ordner / "fehlt" / "x.txt").string()), false));
    EXPECT_TRUE(antworten.Enthaelt(Titel::Fehler, "Save error: File  ")) << antworten.Protokoll();

    const auto pdf = ordner / "paare.pdf";
    QPrinter p(QPrinter::HighResolution);
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(QString::fromStdString(pdf.string()));
    ASSERT_TRUE(panel->DruckenAuf(p));
    EXPECT_EQ(Seiten(test::Bytes(pdf)), 2) << "121 rows at 63 a page";

    // Hiding the panel brings back exactly the yearly table captured before it was shown.
    fenster.SymmetrieZeigen(false);
    EXPECT_FALSE(panel->isVisibleTo(&fenster));
    EXPECT_EQ(fenster.Anzeigezeilen(), jahrestabelle);
}

TEST_F(RechenfensterTest, TheMainWindowOpensCalculationsAndTablesFromItsMenu) {
    // The main window is given the temporary folder as its working place.
    Hauptfenster haupt(k, antworten, ordner.pfad());
    haupt.show();
    QApplication::processEvents();
    const auto& menue = haupt.Menuefolge();
    struct Fall {
        std::size_t eintrag;
        bool tabelle;
        int modus;
        int hilfe;
    };
    // Each case gives a menu index, whether it opens a table window, the expected mode and the
    // expected help context. Entries 23 to 26 open calculation windows in modes 1, 2, 4 and 8.
    // Entries 28 and 31 open tables.
    for (const Fall f : {Fall{23, false, 1, 28}, Fall{24, false, 2, 29}, Fall{25, false, 4, 49},
                         Fall{26, false, 8, 30}, Fall{28, true, 1, 28}, Fall{31, true, 8, 30}}) {
        SCOPED_TRACE(f.eintrag);
        ASSERT_TRUE(menue[f.eintrag]->isEnabled());
        menue[f.eintrag]->trigger();
        // Events are processed twice so that work queued while handling the first round is done as
        // well. Only then are the sub-windows counted.
        QApplication::processEvents();
        QApplication::processEvents();
        const auto alle = haupt.Mdi()->subWindowList();
        ASSERT_EQ(alle.size(), 1) << "the other child windows close";
        QWidget* w = alle.front()->widget();
        if (f.tabelle) {
            auto* t = qobject_cast<Tabellenfenster*>(w);
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->Modus(), f.modus);
        } else {
            auto* r = qobject_cast<Rechenfenster*>(w);
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->Modus(), f.modus);
        }
        EXPECT_EQ(haupt.Hilfekontext(), f.hilfe);
    }
    // The last entry opened the mode-8 table. It left kind 3 in the main window's values and gave
    // the window the meridian transit title.
    EXPECT_EQ(haupt.Werte().Tabellenart, 3);
    EXPECT_EQ(haupt.Mdi()->subWindowList().front()->windowTitle(),
              QStringLiteral("Tabelle der Meridiandurchgänge"));

    // The table button of a calculation window hands over to the table window.
    Rechenfenster* r = haupt.RechnenOeffnen(8);
    ASSERT_NE(r, nullptr);
    // The handover closes the calculation window. After two rounds of events the only sub-window
    // left is a table window.
    r->TabellenZeigen();
    QApplication::processEvents();
    QApplication::processEvents();
    const auto alle = haupt.Mdi()->subWindowList();
    ASSERT_EQ(alle.size(), 1);
    EXPECT_NE(qobject_cast<Tabellenfenster*>(alle.front()->widget()), nullptr);
}

} // namespace
} // namespace umbrix
