// The language chosen from the desktop or from --lang, in a child started as the program
// starts and in the program itself.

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

// The choice is tested in layers: the pure function that picks a language from a list, the parser
// that takes --lang from the arguments, a child process whose menu titles show what was applied,
// and last the program itself. The child and the program are separate executables whose paths come
// in as macros, so both must be built before this test runs.
class LanguageChoiceTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs after each test and each data row, failed ones too, so a language applied in this process
  // can't leak into the next.
  void cleanup() { ApplyLanguage(QStringLiteral("en")); }

  void languageFromPreferences_data() {
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
    QTest::newRow("Swiss French") << QStringList{"fr-CH"} << "fr";
    QTest::newRow("Brazilian") << QStringList{"pt-BR"} << "pt";
    QTest::newRow("Italian with underscore") << QStringList{"it_IT"} << "it";
    QTest::newRow("Spanish of Mexico") << QStringList{"es-MX", "es"} << "es";
    // The order of the list decides: German is on offer too, but English stands first.
    QTest::newRow("English first") << QStringList{"en-GB", "de"} << "en";
    QTest::newRow("unknown, then Italian") << QStringList{"ja", "it"} << "it";
    QTest::newRow("only unknown") << QStringList{"ja", "ko"} << "en";
    QTest::newRow("C") << QStringList{"C"} << "en";
    // The C locale counts as a wish for English and ends the search, so the German after it is not
    // reached. An unknown code such as xx, in the next row, is passed over instead.
    QTest::newRow("C.UTF-8, then German") << QStringList{"C.UTF-8", "de"} << "en";
    QTest::newRow("a code nobody knows, then German") << QStringList{"xx", "de"} << "de";
    QTest::newRow("none") << QStringList{} << "en";
  }

  void languageFromPreferences() {
    QFETCH(QStringList, preferred);
    QFETCH(QString, chosen);
    QCOMPARE(ChooseLanguage(preferred), chosen);
  }

  void langOption_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("usage");
    QTest::newRow("--lang CODE") << QStringList{"vornix", "--lang", "fr"} << "fr"
                                 << "" << false;
    // The parser hands the code on as typed: pt_BR stays pt_BR here, and shortening a region to
    // its language is left to ChooseLanguage.
    QTest::newRow("--lang=CODE") << QStringList{"vornix", "--lang=pt_BR", "a.vns"} << "pt_BR"
                                 << "a.vns" << false;
    // The word after --lang belongs to the option, so the first file is b.vns and not de.
    QTest::newRow("the code is not the file")
        << QStringList{"vornix", "--lang", "de", "b.vns"} << "de"
        << "b.vns" << false;
    QTest::newRow("no code") << QStringList{"vornix", "--lang"} << ""
                             << "" << true;
  }

  void langOption() {
    QFETCH(QStringList, args);
    QFETCH(QString, language);
    QFETCH(QString, file);
    QFETCH(bool, usage);
    const vornix::ui::CommandLine line = vornix::ui::ParseCommandLine(args);
    QCOMPARE(line.action == vornix::ui::CommandLine::Action::Usage, usage);
    // For a usage error the language and file columns are only fillers, so they aren't compared.
    if (usage) return;
    // A missing language or file reads as an empty string here, so a row without a file can expect
    // "".
    QCOMPARE(line.language.value_or(QString()), language);
    QCOMPARE(line.files.value(0), file);
  }

  // A child started as the program starts: the desktop's language from the environment,
  // or the one --lang names.
  void childFollowsDesktopAndOption_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("firstLine");
    // The child's first line is the language code, a space, and the menu titles joined by bars,
    // with their & marks. It shows both which language was chosen and that its texts were loaded.
    QTest::newRow("LANGUAGE=de") << QStringList{"LANGUAGE=de"} << QStringList{}
                                 << "de &Datei|&Bearbeiten|&Ansicht|&Zähler|&Optionen|&Hilfe";
    QTest::newRow("LANG=fr_FR.UTF-8") << QStringList{"LANG=fr_FR.UTF-8"} << QStringList{}
                                      << "fr &Fichier|É&dition|Affic&hage|&Compteur|&Options|A&ide";
    // The first Italian title equals the English one; the code and the other titles tell the two
    // apart.
    QTest::newRow("LC_MESSAGES=it_IT.UTF-8")
        << QStringList{"LC_MESSAGES=it_IT.UTF-8"} << QStringList{}
        << "it &File|&Modifica|&Visualizza|&Contatore|&Opzioni|&Aiuto";
    // LANGUAGE may hold a list parted by colons, tried in order, so en wins over de.
    QTest::newRow("LANGUAGE=en:de") << QStringList{"LANGUAGE=en:de"} << QStringList{}
                                    << "en &File|E&dit|&View|&Counter|&Options|&Help";
    QTest::newRow("--lang fr over LANGUAGE=de")
        << QStringList{"LANGUAGE=de"} << QStringList{"--lang", "fr"}
        << "fr &Fichier|É&dition|Affic&hage|&Compteur|&Options|A&ide";
    // English must win as an explicit choice too, and not only as the fallback when nothing else
    // fits.
    QTest::newRow("--lang en over LANGUAGE=es")
        << QStringList{"LANGUAGE=es"} << QStringList{"--lang=en"}
        << "en &File|E&dit|&View|&Counter|&Options|&Help";
  }

  void childFollowsDesktopAndOption() {
    QFETCH(QStringList, environment);
    QFETCH(QStringList, args);
    QFETCH(QString, firstLine);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The machine running the test may set any of these, and they would compete with the row's own
    // setting. All four go first, then only the row's are put back.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) env.remove(name);
    for (const QString& setting : environment) {
      // Splits at the first equals sign: "LANGUAGE=en:de" gives the name LANGUAGE and the value
      // en:de.
      env.insert(setting.section('=', 0, 0), setting.section('=', 1));
    }
    // Lets the child build its menus on a machine without a display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    child.setProcessEnvironment(env);
    child.start(VORNIX_LANGUAGE_CHILD, args);
    // Also false if the child could not be started, so the exit code below is read only from a run
    // that ended.
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    // The titles hold letters outside ASCII, such as the ä in Zähler, so the bytes are decoded as
    // UTF-8 before comparing.
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).section('\n', 0, 0), firstLine);
  }

  // The program itself takes --lang before Qt starts and after, and refuses it without a
  // code.
  void programTakesLangOption() {
    QProcess program;
    // --lang and its code stand before --version, so both must be stepped over for the version to
    // be printed.
    program.start(VORNIX_EXE, {"--lang", "fr", "--version"});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(program.readAllStandardOutput().startsWith("vornix "));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // The same QProcess serves twice. A new environment counts only from the next start, so it is
    // set between the two runs.
    program.setProcessEnvironment(env);
    program.start(VORNIX_EXE, {"--lang"});
    QVERIFY(program.waitForFinished(30000));
    // The refusal must show in the exit code as well as on the error stream, so that a calling
    // script can notice it.
    QCOMPARE(program.exitCode(), 2);
    QVERIFY(program.readAllStandardError().contains("--lang needs a CODE"));
  }
};

QTEST_MAIN(LanguageChoiceTest)
#include "test_language_choice.moc"
