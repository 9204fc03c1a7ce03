// The lower layers' English words translated with their parts, the real messages of the
// layers in every language, and figures written the locale's way.

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolTip>
#include <QXmlStreamReader>
#include <QtTest>
#include <map>
#include <set>
#include <span>
#include <vector>

#include "analysis/bet_words.hpp"
#include "analysis/bias_test.hpp"
#include "errors/error.hpp"
#include "table/table_files.hpp"
#include "table/table_set.hpp"
#include "translation_languages.hpp"
#include "ui/command_line.hpp"
#include "ui/delay_dialog.hpp"
#include "ui/error_box.hpp"
#include "ui/help_window.hpp"
#include "ui/language.hpp"
#include "ui/qt_text.hpp"
#include "ui/statistics_window.hpp"
#include "ui/table_label.hpp"
#include "ui/translated_text.hpp"
#include "window_fixture.hpp"

using vornix::ui::ApplyLanguage;
using vornix::ui::ChooseLanguage;
using vornix::ui::LocaleFigures;
using vornix::ui::TranslatedText;
using vornix::ui::testing::Languages;
using vornix::ui::testing::ShowTable;
using vornix::ui::testing::Table;

// Checks the step from the layers' English to the user's language in three data-driven tests. The
// first compares fixed lines with exact translations. The second provokes messages from sessions,
// table sets and bias tests, then looks for English left in their translations. The third covers
// the decimal sign alone, which LocaleFigures handles apart from the wording. The tests share the
// language that ApplyLanguage installs, so each installs its own before it translates.
class TranslatedMessagesTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this after every data row, failed ones too, so a language installed by one row
  // does not reach the next.
  void cleanup() { ApplyLanguage(QStringLiteral("en")); }

  // The lower layers' English, whole texts and with parts, in German and French; a line
  // the table does not know stays as it is.
  void lowerLayersTranslated_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("shown");
    // German puts its verb after the path, so the part moves from the end of the sentence into its
    // middle. The space in the path must not end the part early.
    QTest::newRow("file error") << "de"
                                << "Cannot open file /tmp/a b.vns"
                                << "Die Datei /tmp/a b.vns kann nicht geöffnet werden";
    QTest::newRow("damaged list of tables")
        << "de"
        << "The list of tables /d/tables.vni is damaged (line 5: the wheel is unknown). It was "
           "kept as /d/tables.damaged-20261221-091500.vni, and the other tables are listed as "
           "closed tables."
        << "Die Liste der Tische /d/tables.vni ist beschädigt (Zeile 5: der Kessel ist "
           "unbekannt). Sie wurde als /d/tables.damaged-20261221-091500.vni aufbewahrt, und die "
           "anderen Tische sind als geschlossene Tische aufgeführt.";
    // Only the program's own words change. "Input/output error" is the system's text and stays as
    // it came, inside a translated bracket.
    QTest::newRow("list of tables left as it is")
        << "fr"
        << "The list of tables /d/tables.vni is damaged (it cannot be read: Input/output error) "
           "and cannot be moved aside. Only the first table was opened."
        << "La liste des tables /d/tables.vni est endommagée (elle ne peut pas être lue : "
           "Input/output error) et ne peut pas être mise de côté. Seule la première table a été "
           "ouverte.";
    QTest::newRow("bad line") << "fr"
                              << "Line 3 of /x.vns is not a spin: 'x'"
                              << "La ligne 3 de /x.vns n’est pas un coup : 'x'";
    // What follows "Undo" is itself translated, with its two pockets put into the phrase:
    // "correction of 5 to 00" becomes "Korrektur von 5 auf 00".
    QTest::newRow("undo with a phrase") << "de"
                                        << "Undo correction of 5 to 00"
                                        << "Rückgängig: Korrektur von 5 auf 00";
    QTest::newRow("redo of Clear all") << "fr"
                                       << "Redo Clear all"
                                       << "Rétablir « Effacer »";
    // The sentence about autosave is a suffix that other messages in these rows carry too. It has
    // to be translated together with whatever stands before it.
    QTest::newRow("journal with its suffix")
        << "de"
        << "Another copy of Vornix keeps its record in /d. This copy of Vornix runs without "
           "autosave."
        << "Eine andere Instanz von Vornix hält ihre Aufzeichnung in /d. Diese Instanz von "
           "Vornix läuft ohne automatisches Sichern.";
    QTest::newRow("restored part")
        << "es"
        << "The record's journal /j is damaged. It was kept as /k. Its sound part was "
           "restored: 12 spins."
        << "El diario del registro /j está dañado. Se guardó como /k. Se restauró su parte "
           "intacta: 12 tiradas.";
    // A text of several lines is translated line by line and keeps its line breaks, so the three
    // lines here come back as three.
    QTest::newRow("tooltip lines")
        << "it"
        << "Split 1 / 2\nNumbers: 1 2\nMiss 3, Max. Miss 9, Count 1"
        << "Cavallo 1 / 2\nNumeri: 1 2\nRitardo 3, ritardo max. 9, uscite 1";
    QTest::newRow("sector with its pockets") << "pt"
                                             << "Sector 2 of 3: 5 24 16"
                                             << "Setor 2 de 3: 5 24 16";
    // The figures keep their decimal points here although the language is French: TranslatedText
    // changes words, and the comma is the work of LocaleFigures, tested further down.
    QTest::newRow("bias with a sector")
        << "fr"
        << "Possible bias (p = 0.003): furthest from its expectation is sector 1 of 3, which came "
           "5 times, 12.3 expected; on its own not significant after correction for 3 sectors "
           "(p = 0.06)"
        << "Biais possible (p = 0.003) : le plus éloigné de son attente est le secteur 1 sur 3, "
           "qui est sorti 5 fois, 12.3 attendus ; seul, non significatif après correction pour 3 "
           "secteurs (p = 0.06)";
    // Three messages in one line: the damaged journal, the folder that cannot be written and the
    // autosave suffix. Each must be found and translated, with the system's words in the brackets
    // left alone.
    QTest::newRow("journal left, its folder read-only")
        << "de"
        << "The record's journal /j is damaged and cannot be moved aside, so it is left as it "
           "is. Its sound part was restored: 12 spins. The folder /d cannot be written "
           "(Read-only file system), so the record is not kept there. This copy of Vornix runs "
           "without autosave."
        << "Das Journal der Aufzeichnung /j ist beschädigt und kann nicht beiseitegelegt "
           "werden; es bleibt, wie es ist. Sein intakter Teil wurde wiederhergestellt: 12 Coups. "
           "In den Ordner /d kann nicht geschrieben werden (Read-only file system), also wird "
           "die Aufzeichnung dort nicht gehalten. Diese Instanz von Vornix läuft ohne "
           "automatisches Sichern.";
    QTest::newRow("restored from a read-only folder")
        << "fr"
        << "The record was restored from /d/record.vnj. The folder /d cannot be written "
           "(Permission denied), so the record is not kept there. This copy of Vornix runs "
           "without autosave."
        << "L’enregistrement a été restauré depuis /d/record.vnj. Le dossier /d ne peut pas "
           "être écrit (Permission denied), l’enregistrement n’y est donc pas conservé. Cette "
           "instance de Vornix fonctionne sans sauvegarde automatique.";
    QTest::newRow("no HOME") << "es"
                             << "The record is not kept: HOME is not set, so there is no folder "
                                "for it. This copy of Vornix runs without autosave."
                             << "El registro no se guarda: HOME no está definido, así que no hay "
                                "carpeta para él. Esta instancia de Vornix funciona sin guardado "
                                "automático.";
    // The reason after the folder names the lock file and ends in the system's words. The sentence
    // around them is translated, the file name and "Permission denied" are not.
    QTest::newRow("lock file with the system's words")
        << "pt"
        << "The record cannot be kept in /d: the lock file record.vnj.lock cannot be made: "
           "Permission denied. This copy of Vornix runs without autosave."
        << "O registro não pode ser mantido em /d: o arquivo de bloqueio record.vnj.lock não "
           "pode ser criado: Permission denied. Esta instância do Vornix funciona sem "
           "salvamento automático.";
    // The reason holds a colon of its own, so a colon alone does not show where the path ends and
    // the reason begins.
    QTest::newRow("UTF-16 file") << "it"
                                 << "Cannot open file /a.vns: the file looks like UTF-16 text: "
                                    "save it as plain text"
                                 << "Impossibile aprire il file /a.vns: sembra testo UTF-16: "
                                    "salvarlo come testo semplice";
    QTest::newRow("no write through a link")
        << "de"
        << "Cannot create file /l.vns: it is a symbolic link, and Vornix does not write through "
           "links"
        << "Die Datei /l.vns kann nicht angelegt werden: sie ist ein symbolischer Link, und "
           "Vornix schreibt nicht durch Links";
    QTest::newRow("a full disk") << "fr"
                                 << "Stream write error: No space left on device"
                                 << "Erreur d’écriture : No space left on device";
    // The file name itself looks like a place in a pattern. It must come out as it went in:
    // filling the places one after another could take the "%2" of an inserted part for a place
    // still to be filled.
    QTest::newRow("a place in a part stays") << "de"
                                             << "Cannot open file %2.vns"
                                             << "Die Datei %2.vns kann nicht geöffnet werden";
    // One unknown line does not keep its neighbours from being translated: "Number 5" becomes
    // "Plein 5" and the second line stays.
    QTest::newRow("unknown line") << "de"
                                  << "Number 5\nSomething new"
                                  << "Plein 5\nSomething new";
    // "12 spins" is translated as a part of a longer message, as in "restored: 12 spins" above,
    // but on its own it is not a message and stays English.
    QTest::newRow("a part alone is no line") << "de"
                                             << "12 spins"
                                             << "12 spins";
  }

  void lowerLayersTranslated() {
    QFETCH(QString, language);
    QFETCH(QString, english);
    QFETCH(QString, shown);
    ApplyLanguage(language);
    QCOMPARE(TranslatedText(english), shown);
  }

  // What the lower layers really write (errors of commands, the Edit menu's captions, the
  // journal's messages at start, every bet's tooltip on both wheels, verdicts of the bias
  // test), each line changed by the translation: a text the layers word anew must be
  // worded anew in the table of ui/translated_text.cpp too.
  void realMessagesTranslated_data() {
    // One row for each language. English cannot be a row of this test, since its lines would come
    // back unchanged and be reported as untranslated.
    QTest::addColumn<QString>("language");
    for (const QString& language : Languages()) QTest::newRow(qPrintable(language)) << language;
  }

  // Works in two phases: with English installed it collects messages from the layers, then it
  // installs the row's language and compares each message with its translation. A new kind of
  // message belongs in the first phase, before the count is checked.
  void realMessagesTranslated() {
    QFETCH(QString, language);
    ApplyLanguage(QStringLiteral("en"));
    // Declared before the sessions below, so it is destroyed after them: the folder is removed
    // once no session of this test works in it.
    QTemporaryDir dir;
    QStringList messages;
    // Runs a command that must throw and keeps its error text. If nothing is thrown, a marker
    // naming the case goes into the list instead; the table does not know it, so it stays
    // unchanged and the last check reports it. A QVERIFY in here would only leave the lambda, not
    // the test.
    auto failure = [&messages](const char* what, const std::function<void()>& command) {
      try {
        command();
        messages << QStringLiteral("<%1 did not fail>").arg(what);
      } catch (const std::exception& error) {
        messages << vornix::ui::ErrorText(error.what());
      }
    };
    // Writes a file below the temporary folder and returns its full path. It makes no folders, so
    // a name with a subfolder needs that folder made first. The file is closed when the lambda
    // returns, before anyone reads it.
    auto write = [&dir](const QString& name, const QByteArray& bytes) {
      QFile file(dir.filePath(name));
      if (file.open(QIODevice::WriteOnly)) file.write(bytes);
      return dir.filePath(name).toStdString();
    };

    vornix::Session session;
    failure("open of a missing file",
            [&] { OpenHistoryFile(session, dir.filePath("none.vns").toStdString()); });
    // The first line is a good spin and the second is not, so the error has to name a line and its
    // text.
    const std::string bad = write("bad.vns", "12\nabc\n");
    failure("open of a bad line", [&] { OpenHistoryFile(session, bad); });
    // The delay check returns its error instead of throwing it, so the text is wrapped in an Error
    // to pass through the same helper. This relies on 5000000 being refused, as error() is read
    // without asking first.
    failure("a long delay",
            [&] { throw vornix::Error(vornix::ui::DelayIntervalMs("5000000").error()); });
    // Setting the string must not throw, as this call stands outside the helper. The error is
    // expected when the wheel is chosen.
    session.SetCustomWheel(vornix::WheelKind::CustomA, "1,x,3");
    failure("a bad wheel string", [&] { session.ClickWheel(vornix::WheelKind::CustomA); });
    session.ClickWheel(vornix::WheelKind::American);
    // Both entries are numbers this time, but 99 is no pocket, which is a different complaint from
    // the "x" above.
    session.SetCustomWheel(vornix::WheelKind::CustomA, "1,99");
    failure("a bad pocket", [&] { session.ClickWheel(vornix::WheelKind::CustomA); });
    session.ClickWheel(vornix::WheelKind::American);
    // The captions depend on the history, so the order of these steps matters: each caption names
    // the step just made. After entering 17 it is the spin, then its correction to 5, then its
    // removal.
    session.EnterSpin(17);
    messages << vornix::ui::FromUtf8(UndoCaption(session));
    failure("a bad correction", [&] { session.CorrectSpin(0, "99"); });
    session.CorrectSpin(0, "5");
    messages << vornix::ui::FromUtf8(UndoCaption(session));
    session.RemoveSpin(0);
    messages << vornix::ui::FromUtf8(UndoCaption(session));
    // Taking back the removal gives the Redo caption something to name, and leaves one spin in the
    // record for Clear all to remove.
    session.Undo();
    messages << vornix::ui::FromUtf8(RedoCaption(session));
    session.ClearAll();
    messages << vornix::ui::FromUtf8(UndoCaption(session));

    // The journal at start: a folder that is a file, a journal that is not one, a folder
    // another copy keeps.
    const std::string notFolder = write("not-a-folder", "x");
    // The session and the result it returns are temporaries that live until the end of the whole
    // statement, so the pointer from c_str() is still valid while ErrorText reads it.
    messages << vornix::ui::ErrorText(
        vornix::Session().StartJournal(notFolder, true).problem.c_str());
    QVERIFY(QDir(dir.path()).mkdir("damaged"));
    write("damaged/record.vnj", "not a journal at all");
    messages << vornix::ui::ErrorText(vornix::Session()
                                          .StartJournal(dir.filePath("damaged").toStdString(), true)
                                          .problem.c_str());
    // This session has to stay alive while the next one starts in the same folder; if it were
    // gone, the folder would be free and there would be no message to collect.
    vornix::Session keeper;
    QVERIFY(keeper.StartJournal(dir.filePath("kept").toStdString(), true).problem.empty());
    messages << vornix::ui::ErrorText(
        vornix::Session().StartJournal(dir.filePath("kept").toStdString(), true).problem.c_str());

    // The tables' index: damaged at a line, not a file, and one that cannot be written.
    const auto tablesStart = [&](const QString& folder) {
      vornix::Session first;
      vornix::TableSet tables(first, "", [] { return std::make_unique<vornix::Session>(); });
      for (const std::string& text : tables.StartJournals(folder.toStdString(), true)) {
        messages << vornix::ui::ErrorText(text.c_str());
      }
    };
    QVERIFY(QDir(dir.path()).mkpath("tables/line"));
    // The first four lines are meant to be accepted, and the fifth names the wheel "french", which
    // the index does not know. The message should therefore carry a line number and a reason.
    write("tables/line/tables.vni",
          "Vornix tables 1\nnext 2\nfront 0\nopen 0 - \\e \\e M\n"
          "open 1 french \\e \\e A\n");
    tablesStart(dir.filePath("tables/line"));
    // Here the index's own name is a folder, so it exists but cannot be read as a file.
    QVERIFY(QDir(dir.path()).mkpath("tables/folder/tables.vni"));
    tablesStart(dir.filePath("tables/folder"));
    // A full disk is not provoked here, so the message is written out. Unlike the others it does
    // not follow a change of wording in the layer and has to be kept in step by hand.
    messages << vornix::ui::ErrorText(
        "The list of tables /data/tables.vni cannot be written: "
        "No space left on device.");

    // Every bet's tooltip on both wheels, after a few spins.
    for (const vornix::WheelKind kind :
         {vornix::WheelKind::American, vornix::WheelKind::European}) {
      vornix::Session wheel;
      wheel.ClickWheel(kind);
      // Every number here is below 37, so the same five spins are valid on both wheels. With 17
      // drawn twice, the bets differ in their counts and misses.
      for (const int spin : {17, 0, 32, 17, 5})
        wheel.EnterSpin(static_cast<vornix::SpinValue>(spin));
      const vornix::StatisticsStore& store = wheel.Scored().Store();
      // Goes through every bet, as the tooltips word the kinds of bet differently and a kind left
      // out would go unchecked.
      for (int bet = 0; bet < vornix::kBetCount; ++bet) {
        messages << QString::fromStdString(
            vornix::BetTooltip(bet, store.Counter(bet), store.TotalSpins(), wheel.Wheel().order,
                               wheel.Wheel().Pockets()));
      }
      // The bias test's verdicts: too few spins, then a wheel that favours one number.
      std::vector<vornix::SpinValue> spins(500, static_cast<vornix::SpinValue>(17));
      for (int n = 0; n < 300; ++n) spins.push_back(static_cast<vornix::SpinValue>(n % 37));
      for (const auto& tally : {vornix::SpinTally::Of(store),
                                vornix::SpinTally::Of(std::span<const vornix::SpinValue>(spins))}) {
        messages << QString::fromStdString(vornix::Verdict(
            vornix::NumberBiasTest(tally, wheel.Wheel().order, wheel.Wheel().Pockets())));
        // With the number test this makes four verdicts for each tally, so 16 over two tallies and
        // two wheels.
        for (int cut : {2, 3, 4}) {
          messages << QString::fromStdString(vornix::Verdict(
              vornix::SectorBiasTest(tally, wheel.Wheel().order, wheel.Wheel().Pockets(), cut)));
        }
      }
    }
    // Guards against a loop that collected nothing: the verdicts and errors alone are far fewer,
    // so the tooltips must be among the messages.
    QVERIFY(messages.size() > 300);

    // The English words of the patterns between their places, three words or more: none
    // of them may be left in a translated line.
    QStringList pieces;
    // A pattern like "Undo correction of %1 to %2" splits into "Undo correction of", which has two
    // spaces and is kept, and "to", which is dropped. Pieces that short would also turn up inside
    // words of other languages and report good translations.
    for (const QString& pattern : vornix::ui::TranslatedTextPatterns()) {
      for (const QString& piece : pattern.split(QRegularExpression(QStringLiteral("%[1-9]")))) {
        if (piece.trimmed().count(' ') >= 2 && !pieces.contains(piece.trimmed())) {
          pieces << piece.trimmed();
        }
      }
    }
    // Without pieces the search below would find nothing and pass, whatever the translations look
    // like.
    QVERIFY(pieces.size() > 40);

    // The language changes only now, after the English messages are complete.
    ApplyLanguage(language);
    QStringList left;
    for (const QString& message : messages) {
      const QStringList english = message.split('\n');
      const QStringList shown = TranslatedText(message).split('\n');
      // The lines are compared by index below, so both texts must have the same number of them. A
      // difference ends the test here, before an index could run past the end.
      QCOMPARE(shown.size(), english.size());
      for (qsizetype i = 0; i < english.size(); ++i) {
        // A line counts as left in English if it came back unchanged, or if a piece of a pattern
        // survives in it, as when a sentence is translated but the reason inside it is not. An
        // empty line would equal itself and be reported, so the messages must not contain one.
        bool untranslated = shown[i] == english[i];
        for (const QString& piece : pieces) untranslated = untranslated || shown[i].contains(piece);
        if (untranslated && !left.contains(shown[i])) left << shown[i];
      }
    }
    // Reports every line found in one failure, so a reworded layer shows all the entries it needs
    // at once.
    QVERIFY2(left.isEmpty(), qPrintable("left in English: " + left.join(" | ")));
  }

  void figuresInTheLocale_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("shown");
    QTest::newRow("percent") << "de"
                             << "53.1%"
                             << "53,1%";
    QTest::newRow("p-value") << "fr"
                             << "p < 0.0001"
                             << "p < 0,0001";
    // The point becomes a comma, but no separator appears between the thousands, and the word
    // "expected" stays, since this function does not translate.
    QTest::newRow("no group separator") << "es"
                                        << "12345.25 expected"
                                        << "12345,25 expected";
    // Figures without a decimal point are left alone, even those long enough for a thousands
    // separator.
    QTest::newRow("whole numbers stay") << "it"
                                        << "Line 32767 of 3"
                                        << "Line 32767 of 3";
    // Every decimal figure in a line is changed, not just the first.
    QTest::newRow("several") << "pt"
                             << "2.5 to 7.75"
                             << "2,5 to 7,75";
    QTest::newRow("English") << "en"
                             << "0.35%"
                             << "0.35%";
  }

  // LocaleFigures is given no language; it follows the one installed, so ApplyLanguage has to come
  // first.
  void figuresInTheLocale() {
    QFETCH(QString, language);
    QFETCH(QString, english);
    QFETCH(QString, shown);
    ApplyLanguage(language);
    QCOMPARE(LocaleFigures(english), shown);
  }
};

// The test class is declared in this source file and uses Q_OBJECT, so the moc file has to be
// included after it, or its meta-object code would not be linked in.
QTEST_MAIN(TranslatedMessagesTest)
#include "test_translated_messages.moc"
