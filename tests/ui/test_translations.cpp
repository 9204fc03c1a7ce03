// The window in every language it speaks: every visible text translated, none cut off or
// running into its neighbour, no access key taken twice where English has it once; the
// lower layers' English words translated with their parts; the language chosen from the
// desktop or from --lang, in a child started as the program starts.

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
using vornix::ui::testing::ShowTable;
using vornix::ui::testing::Table;

namespace {

// One language's catalogue: every English source text with its translations.
struct Catalogue {
  std::map<QString, std::set<QString>> translations;
  int unfinished = 0;
  // The shapes of the sources with places that the language words its own way, made once:
  // every text of every window is matched against them.
  std::vector<QRegularExpression> shapes;

  // Whether `text` is an English source text left as it is where the language has words
  // of its own for it. A source with places ("Last %1 of %2") matches any text of its
  // shape.
  bool Untranslated(const QString& text) const {
    if (text.isEmpty()) return false;
    const auto found = translations.find(text);
    if (found != translations.end() && !found->second.count(text)) return true;
    for (const QRegularExpression& shape : shapes) {
      if (shape.match(text).hasMatch()) return true;
    }
    return false;
  }

  void MakeShapes() {
    shapes.clear();
    for (const auto& [source, words] : translations) {
      if (source.contains('%') && !words.count(source)) shapes.push_back(Shape(source));
    }
  }

  static QRegularExpression Shape(const QString& source) {
    QStringList pieces;
    for (const QString& piece : source.split(QRegularExpression(QStringLiteral("%[1-9]")))) {
      pieces << QRegularExpression::escape(piece);
    }
    return QRegularExpression(
        QStringLiteral("^") + pieces.join(QStringLiteral(".+")) + QStringLiteral("$"),
        QRegularExpression::DotMatchesEverythingOption);
  }
};

Catalogue ReadCatalogue(const QString& language) {
  Catalogue catalogue;
  QFile file(QStringLiteral(VORNIX_TRANSLATIONS_DIR "/vornix_%1.ts").arg(language));
  if (!file.open(QIODevice::ReadOnly)) return catalogue;
  QXmlStreamReader xml(&file);
  QString source;
  while (!xml.atEnd()) {
    if (!xml.readNextStartElement()) continue;
    if (xml.name() == QStringLiteral("source")) {
      source = xml.readElementText();
    } else if (xml.name() == QStringLiteral("translation")) {
      if (xml.attributes().value(QStringLiteral("type")) == QStringLiteral("unfinished")) {
        ++catalogue.unfinished;
      }
      catalogue.translations[source].insert(xml.readElementText());
    }
  }
  catalogue.MakeShapes();
  return catalogue;
}

// Every text a widget shows or tells a screen reader: captions, titles, tooltips,
// accessible names and descriptions, placeholders, tabs, list and table entries,
// header sections, chart titles and series names, and the menus' titles and items.
void CollectTexts(QWidget* root, QStringList& texts) {
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  auto add = [&texts](const QString& text) {
    for (const QString& line : text.split('\n')) {
      if (!line.isEmpty()) texts << line;
    }
  };
  auto addModel = [&](const QAbstractItemModel* model) {
    if (!model) return;
    for (int c = 0; c < model->columnCount(); ++c) {
      add(model->headerData(c, Qt::Horizontal).toString());
    }
    for (int r = 0; r < model->rowCount(); ++r) {
      for (int c = 0; c < model->columnCount(); ++c) add(model->index(r, c).data().toString());
    }
  };
  for (QWidget* widget : widgets) {
    if (widget->isWindow()) add(widget->windowTitle());
    add(widget->toolTip());
    add(widget->accessibleName());
    add(widget->accessibleDescription());
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) add(edit->placeholderText());
    if (auto* label = qobject_cast<QLabel*>(widget)) add(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) add(button->text());
    if (auto* box = qobject_cast<QGroupBox*>(widget)) add(box->title());
    if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
      for (int i = 0; i < tabs->count(); ++i) add(tabs->tabText(i));
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      for (int i = 0; i < combo->count(); ++i) add(combo->itemText(i));
    }
    if (auto* table = qobject_cast<QTableView*>(widget)) addModel(table->model());
    if (auto* view = qobject_cast<QChartView*>(widget)) {
      QChart* chart = view->chart();
      add(chart->title());
      for (QAbstractAxis* axis : chart->axes()) add(axis->titleText());
      for (QAbstractSeries* series : chart->series()) add(series->name());
    }
    if (auto* menu = qobject_cast<QMenu*>(widget)) add(menu->title());
    for (QAction* action : widget->actions()) {
      add(action->text());
      if (action->toolTip() != QString(action->text()).remove('&')) add(action->toolTip());
    }
  }
}

QString Untranslated(const Catalogue& catalogue, const QStringList& texts) {
  QStringList left;
  for (const QString& text : texts) {
    if (catalogue.Untranslated(text) && !left.contains(text)) left << text;
  }
  return left.join(QStringLiteral(" | "));
}

// Opens the modal dialog that `action` starts, runs `whileOpen` on it and closes it.
void WithDialog(QAction* action, const std::function<void(QWidget*)>& whileOpen) {
  bool seen = false;
  QTimer::singleShot(0, action, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return;
    seen = true;
    whileOpen(dialog);
    dialog->close();
  });
  action->trigger();
  QVERIFY2(seen, qPrintable(action->objectName() + " opened no dialog"));
}

// A table with a spin recorded and selected, so that Correct spin has a row to ask for.
std::unique_ptr<Table> TableWithSpin() {
  auto table = ShowTable();
  if (!table) return table;
  table->session.EnterSpin(17);
  table->window.Render();
  QListView* list = table->List("ListBox1");
  list->setCurrentIndex(list->model()->index(0, 0));
  table->window.Render();
  return table;
}

// Every text of the main window, each dialog, the help window and the statistics window,
// in the language installed now.
QStringList AllTexts(Table& table) {
  QStringList texts;
  CollectTexts(&table.window, texts);
  // The tooltip of every bet label, as it shows when the pointer rests on the label.
  for (QLabel* label : table.window.findChildren<QLabel*>()) {
    if (!label->property("betIndex").isValid()) continue;
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), label->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(label, &help);
    texts << QToolTip::text().split('\n', Qt::SkipEmptyParts);
    QToolTip::hideText();
  }
  for (const char* name :
       {"Roulettewhell1", "Delay1", "About1", "CorrectSpin1", "Open1", "Save1", "Delete1"}) {
    WithDialog(table.Action(name), [&texts](QWidget* dialog) { CollectTexts(dialog, texts); });
  }
  table.Action("Contents1")->trigger();
  table.Action("Statistics1")->trigger();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* help = qobject_cast<vornix::ui::HelpWindow*>(window)) CollectTexts(help, texts);
  }
  vornix::ui::StatisticsWindow* statistics = table.window.statisticsWindow();
  if (statistics) {
    auto* pages = statistics->findChild<QTabWidget*>("StatisticsPages");
    for (int page = 0; page < pages->count(); ++page) {
      pages->setCurrentIndex(page);
      CollectTexts(statistics, texts);
    }
  }
  return texts;
}

// The widgets of a window that sit at fixed places (their parent has no layout).
QList<QWidget*> PlacedWidgets(QWidget* window) {
  QList<QWidget*> placed;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    QWidget* parent = widget->parentWidget();
    if (parent && !parent->layout() && !widget->isWindow() && widget->window() == window) {
      placed << widget;
    }
  }
  return placed;
}

bool SizedToText(const QWidget* widget) {
  return widget->property("vornixSizedToText").toBool();
}

// What of a fixed-size control's text does not fit its width, or which caption sized to
// its text runs into a neighbour or out of its window.
QStringList FitProblems(QWidget* window) {
  QStringList problems;
  const QList<QWidget*> placed = PlacedWidgets(window);
  for (QWidget* widget : placed) {
    if (widget->isHidden() && SizedToText(widget)) continue;
    QString text;
    int room = 0;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      if (label->wordWrap() || SizedToText(label)) continue;
      text = label->text();
      room = label->contentsRect().width() - 2 * label->margin();
    } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
      text = radio->text();
      room = radio->width() - radio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) -
             radio->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
      text = button->text();
      room = button->width() - 2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
      if (!button->icon().isNull()) room -= button->iconSize().width() + 4;
    } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
      text = box->title();
      room = box->width();
    } else {
      continue;
    }
    if (text.isEmpty()) continue;
    const QString shown = QString(text).remove('&');
    // A table label draws a text too wide for it in a smaller size: measure that one.
    const auto* tableLabel = qobject_cast<vornix::ui::TableLabel*>(widget);
    const int needed = (tableLabel ? QFontMetrics(tableLabel->DrawnFont()) : widget->fontMetrics())
                           .horizontalAdvance(shown);
    if (needed > room) {
      problems << QStringLiteral("%1 '%2' needs %3 px, has %4")
                      .arg(widget->objectName(), shown)
                      .arg(needed)
                      .arg(room);
    }
  }
  // Captions sized to their text: inside their window, and over no other control.
  for (QWidget* caption : placed) {
    if (!SizedToText(caption) || caption->isHidden()) continue;
    const QRect place = caption->geometry();
    if (!caption->parentWidget()->rect().contains(place)) {
      problems << caption->objectName() + " runs out of its window";
    }
    for (QWidget* other : placed) {
      if (other == caption || other->isHidden() || other->parentWidget() != caption->parentWidget())
        continue;
      const bool control = qobject_cast<QLabel*>(other) || qobject_cast<QAbstractButton*>(other) ||
                           qobject_cast<QAbstractSpinBox*>(other) ||
                           qobject_cast<QLineEdit*>(other) || qobject_cast<QListView*>(other);
      if (control && place.intersects(other->geometry())) {
        problems << QStringLiteral("%1 '%2' runs into %3")
                        .arg(caption->objectName(), static_cast<QLabel*>(caption)->text(),
                             other->objectName());
      }
    }
  }
  return problems;
}

// The access keys that clash: the menu bar's titles with the command strip's buttons
// (Alt+letter reaches both), and each menu's items among themselves. "File1: x" names
// a letter taken twice.
std::set<QString> KeyClashes(Table& table) {
  std::set<QString> clashes;
  auto check = [&clashes](const QString& where, const QStringList& captions) {
    std::map<QString, int> seen;
    for (const QString& caption : captions) {
      const QKeySequence key = QKeySequence::mnemonic(caption);
      if (!key.isEmpty() && ++seen[key.toString()] == 2) {
        clashes.insert(where + ": " + key.toString());
      }
    }
  };
  QStringList top;
  for (QAction* action : table.window.menuBar()->actions()) {
    top << action->text();
    if (QMenu* menu = action->menu()) {
      QStringList items;
      for (QAction* item : menu->actions()) items << item->text();
      check(menu->objectName(), items);
      for (QAction* item : menu->actions()) {
        if (QMenu* sub = item->menu()) {
          QStringList subItems;
          for (QAction* subItem : sub->actions()) subItems << subItem->text();
          check(sub->objectName(), subItems);
        }
      }
    }
  }
  for (const char* name : {"BtnClear", "BtnRun", "BtnStop", "BtnExit"}) {
    top << table.Button(name)->text();
  }
  check(QStringLiteral("menu bar and buttons"), top);
  return clashes;
}

// The same for a window of buttons, labels with a buddy and tabs: one scope, as Alt+letter
// reaches any of them.
std::set<QString> KeyClashesIn(QWidget* window) {
  QStringList captions;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (widget->window() != window) continue;  // a dialog of its own is a scope of its own
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) captions << button->text();
    if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy()) {
      captions << label->text();
    }
    if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
      for (int i = 0; i < tabs->count(); ++i) captions << tabs->tabText(i);
    }
  }
  std::set<QString> clashes;
  std::map<QString, int> seen;
  for (const QString& caption : captions) {
    const QKeySequence key = QKeySequence::mnemonic(caption);
    if (!key.isEmpty() && ++seen[key.toString()] == 2) {
      clashes.insert(window->objectName() + ": " + key.toString());
    }
  }
  return clashes;
}

// Every scope of access keys the program has: the main window's, the statistics window's
// and the help window's.
std::set<QString> AllKeyClashes(Table& table) {
  std::set<QString> clashes = KeyClashes(table);
  table.Action("Statistics1")->trigger();
  table.Action("Contents1")->trigger();
  std::set<QString> more = KeyClashesIn(table.window.statisticsWindow());
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* help = qobject_cast<vornix::ui::HelpWindow*>(window)) {
      more.merge(KeyClashesIn(help));
      help->close();
    }
  }
  clashes.merge(more);
  return clashes;
}

QStringList Languages() {
  QStringList languages;
  for (const char* language : vornix::ui::kTranslatedLanguages) languages << language;
  return languages;
}

}  // namespace

class TranslationsTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { ApplyLanguage(QStringLiteral("en")); }

  void languageFromPreferences_data() {
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
    QTest::newRow("Swiss French") << QStringList{"fr-CH"} << "fr";
    QTest::newRow("Brazilian") << QStringList{"pt-BR"} << "pt";
    QTest::newRow("Italian with underscore") << QStringList{"it_IT"} << "it";
    QTest::newRow("Spanish of Mexico") << QStringList{"es-MX", "es"} << "es";
    QTest::newRow("English first") << QStringList{"en-GB", "de"} << "en";
    QTest::newRow("unknown, then Italian") << QStringList{"ja", "it"} << "it";
    QTest::newRow("only unknown") << QStringList{"ja", "ko"} << "en";
    QTest::newRow("C") << QStringList{"C"} << "en";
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
    QTest::newRow("--lang=CODE") << QStringList{"vornix", "--lang=pt_BR", "a.vns"} << "pt_BR"
                                 << "a.vns" << false;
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
    if (usage) return;
    QCOMPARE(line.language.value_or(QString()), language);
    QCOMPARE(line.file.value_or(QString()), file);
  }

  // No language has an unfinished entry; lupdate's own check (translations_complete)
  // also catches a text that none of them has yet.
  void catalogueComplete_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : Languages()) QTest::newRow(qPrintable(language)) << language;
  }
  void catalogueComplete() {
    QFETCH(QString, language);
    const Catalogue catalogue = ReadCatalogue(language);
    QVERIFY(catalogue.translations.size() > 100);
    QCOMPARE(catalogue.unfinished, 0);
    for (const QString& pattern : vornix::ui::TranslatedTextPatterns()) {
      QVERIFY2(catalogue.translations.count(pattern), qPrintable(pattern));
    }
  }

  // Every window in every language: no visible text is an English source text that the
  // language translates; the File menu, a dialog of Qt's own and a figure show the
  // language.
  void everyTextTranslated_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("fileMenu");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("de") << "de"
                        << "&Datei"
                        << "&Abbrechen";
    QTest::newRow("fr") << "fr"
                        << "&Fichier"
                        << "&Annuler";
    QTest::newRow("es") << "es"
                        << "&Archivo"
                        << "&Cancelar";
    QTest::newRow("it") << "it"
                        << "&File"
                        << "&Annulla";
    QTest::newRow("pt") << "pt"
                        << "&Arquivo"
                        << "&Cancelar";
  }
  void everyTextTranslated() {
    QFETCH(QString, language);
    QFETCH(QString, fileMenu);
    QFETCH(QString, cancel);
    QCOMPARE(ApplyLanguage(language), language);
    const Catalogue catalogue = ReadCatalogue(language);
    auto table = TableWithSpin();
    QVERIFY(table);
    QCOMPARE(table->Find<QMenu>("File1")->title(), fileMenu);

    const QStringList texts = AllTexts(*table);
    QVERIFY(texts.size() > 300);
    const QString left = Untranslated(catalogue, texts);
    QVERIFY2(left.isEmpty(), qPrintable("shown in English: " + left));

    // The standard buttons come from Qt's own translations.
    QString cancelShown;
    WithDialog(table->Action("CorrectSpin1"), [&cancelShown](QWidget* dialog) {
      for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (QString(button->text()).remove('&') != QStringLiteral("OK")) {
          cancelShown = button->text();
        }
      }
    });
    QCOMPARE(QString(cancelShown).remove('&'), QString(cancel).remove('&'));
  }

  // English as it was: no text of the catalogue is changed by the window, the figures
  // keep their points.
  void englishUnchanged() {
    QCOMPARE(ApplyLanguage(QStringLiteral("en")), QStringLiteral("en"));
    auto table = TableWithSpin();
    QVERIFY(table);
    QCOMPARE(table->Find<QMenu>("File1")->title(), QStringLiteral("&File"));
    QCOMPARE(table->Action("Undo1")->text(), QStringLiteral("&Undo spin 17"));
    QCOMPARE(LocaleFigures(QStringLiteral("53.1%")), QStringLiteral("53.1%"));
    for (const QString& pattern : vornix::ui::TranslatedTextPatterns()) {
      QCOMPARE(TranslatedText(pattern), pattern);
    }
  }

  // No text cut off and no caption over its neighbour, in English and in every language,
  // in each of the three counter modes (each shows its own caption).
  void everyTextFits_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "en";
    for (const QString& language : Languages()) QTest::newRow(qPrintable(language)) << language;
  }
  void everyTextFits() {
    QFETCH(QString, language);
    ApplyLanguage(language);
    auto table = ShowTable();
    QVERIFY(table);
    QStringList problems;
    for (const char* mode : {"ShowMiss", "ShowMaxMiss", "ShowCount"}) {
      table->Action(mode)->trigger();
      problems << FitProblems(&table->window);
    }
    // The notices the line above the table shows for a while, with figures as long as the
    // English still fits.
    QLabel* notice = table->Label("RestoreNotice");
    QVERIFY(notice);
    for (const QString& text :
         {QCoreApplication::translate("vornix::ui::MainWindow", "Restored 1 spin"),
          QCoreApplication::translate("vornix::ui::MainWindow", "Restored %1 spins").arg(32767),
          QCoreApplication::translate("vornix::ui::MainWindow", "Old lock replaced"),
          QCoreApplication::translate("vornix::ui::FileCommands", "Ignored %1 bytes after a NUL")
              .arg(9999)}) {
      notice->setText(text);
      problems << FitProblems(&table->window);
    }
    notice->clear();
    for (const char* name : {"Roulettewhell1", "Delay1", "About1"}) {
      WithDialog(table->Action(name),
                 [&problems](QWidget* dialog) { problems << FitProblems(dialog); });
    }
    problems.removeDuplicates();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
  }

  // An access key is never taken twice where English takes it once.
  void accessKeysDistinct_data() { everyTextFits_data(); }
  void accessKeysDistinct() {
    QFETCH(QString, language);
    ApplyLanguage(QStringLiteral("en"));
    std::set<QString> english;
    {
      auto table = ShowTable();
      QVERIFY(table);
      english = AllKeyClashes(*table);
    }
    ApplyLanguage(language);
    auto table = ShowTable();
    QVERIFY(table);
    QStringList added;
    for (const QString& clash : AllKeyClashes(*table)) {
      if (!english.count(clash)) added << clash;
    }
    QVERIFY2(added.isEmpty(), qPrintable(added.join("; ")));
  }

  // The lower layers' English, whole texts and with parts, in German and French; a line
  // the table does not know stays as it is.
  void lowerLayersTranslated_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("shown");
    QTest::newRow("file error") << "de"
                                << "Cannot open file /tmp/a b.vns"
                                << "Die Datei /tmp/a b.vns kann nicht geöffnet werden";
    QTest::newRow("bad line") << "fr"
                              << "Line 3 of /x.vns is not a spin: 'x'"
                              << "La ligne 3 de /x.vns n’est pas un coup : 'x'";
    QTest::newRow("undo with a phrase") << "de"
                                        << "Undo correction of 5 to 00"
                                        << "Rückgängig: Korrektur von 5 auf 00";
    QTest::newRow("redo of Clear all") << "fr"
                                       << "Redo Clear all"
                                       << "Rétablir « Effacer »";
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
    QTest::newRow("tooltip lines")
        << "it"
        << "Split 1 / 2\nNumbers: 1 2\nMiss 3, Max. Miss 9, Count 1"
        << "Cavallo 1 / 2\nNumeri: 1 2\nRitardo 3, ritardo max. 9, uscite 1";
    QTest::newRow("sector with its pockets") << "pt"
                                             << "Sector 2 of 3: 5 24 16"
                                             << "Setor 2 de 3: 5 24 16";
    QTest::newRow("bias with a sector")
        << "fr"
        << "Possible bias (p = 0.003): furthest from its expectation is sector 1 of 3, which came "
           "5 times, 12.3 expected; on its own not significant after correction for 3 sectors "
           "(p = 0.06)"
        << "Biais possible (p = 0.003) : le plus éloigné de son attente est le secteur 1 sur 3, "
           "qui est sorti 5 fois, 12.3 attendus ; seul, non significatif après correction pour 3 "
           "secteurs (p = 0.06)";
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
    QTest::newRow("lock file with the system's words")
        << "pt"
        << "The record cannot be kept in /d: the lock file record.vnj.lock cannot be made: "
           "Permission denied. This copy of Vornix runs without autosave."
        << "O registro não pode ser mantido em /d: o arquivo de bloqueio record.vnj.lock não "
           "pode ser criado: Permission denied. Esta instância do Vornix funciona sem "
           "salvamento automático.";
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
    QTest::newRow("a place in a part stays") << "de"
                                             << "Cannot open file %2.vns"
                                             << "Die Datei %2.vns kann nicht geöffnet werden";
    QTest::newRow("unknown line") << "de"
                                  << "Number 5\nSomething new"
                                  << "Plein 5\nSomething new";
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
    QTest::addColumn<QString>("language");
    for (const QString& language : Languages()) QTest::newRow(qPrintable(language)) << language;
  }
  void realMessagesTranslated() {
    QFETCH(QString, language);
    ApplyLanguage(QStringLiteral("en"));
    QTemporaryDir dir;
    QStringList messages;
    auto failure = [&messages](const char* what, const std::function<void()>& command) {
      try {
        command();
        messages << QStringLiteral("<%1 did not fail>").arg(what);
      } catch (const std::exception& error) {
        messages << vornix::ui::ErrorText(error.what());
      }
    };
    auto write = [&dir](const QString& name, const QByteArray& bytes) {
      QFile file(dir.filePath(name));
      if (file.open(QIODevice::WriteOnly)) file.write(bytes);
      return dir.filePath(name).toStdString();
    };

    vornix::Session session;
    failure("open of a missing file",
            [&] { OpenHistoryFile(session, dir.filePath("none.vns").toStdString()); });
    const std::string bad = write("bad.vns", "12\nabc\n");
    failure("open of a bad line", [&] { OpenHistoryFile(session, bad); });
    failure("a long delay",
            [&] { throw vornix::Error(vornix::ui::DelayIntervalMs("5000000").error()); });
    session.SetCustomA("1,x,3");
    failure("a bad wheel string", [&] { session.ClickWheel(vornix::WheelKind::CustomA); });
    session.ClickWheel(vornix::WheelKind::American);
    session.SetCustomA("1,99");
    failure("a bad pocket", [&] { session.ClickWheel(vornix::WheelKind::CustomA); });
    session.ClickWheel(vornix::WheelKind::American);
    session.EnterSpin(17);
    messages << vornix::ui::FromUtf8(UndoCaption(session));
    failure("a bad correction", [&] { session.CorrectSpin(0, "99"); });
    session.CorrectSpin(0, "5");
    messages << vornix::ui::FromUtf8(UndoCaption(session));
    session.RemoveSpin(0);
    messages << vornix::ui::FromUtf8(UndoCaption(session));
    session.Undo();
    messages << vornix::ui::FromUtf8(RedoCaption(session));
    session.ClearAll();
    messages << vornix::ui::FromUtf8(UndoCaption(session));

    // The journal at start: a folder that is a file, a journal that is not one, a folder
    // another copy keeps.
    const std::string notFolder = write("not-a-folder", "x");
    messages << vornix::ui::ErrorText(vornix::Session().StartJournal(notFolder, true).c_str());
    QVERIFY(QDir(dir.path()).mkdir("damaged"));
    write("damaged/record.vnj", "not a journal at all");
    messages << vornix::ui::ErrorText(
        vornix::Session().StartJournal(dir.filePath("damaged").toStdString(), true).c_str());
    vornix::Session keeper;
    QVERIFY(keeper.StartJournal(dir.filePath("kept").toStdString(), true).empty());
    messages << vornix::ui::ErrorText(
        vornix::Session().StartJournal(dir.filePath("kept").toStdString(), true).c_str());

    // Every bet's tooltip on both wheels, after a few spins.
    for (const vornix::WheelKind kind :
         {vornix::WheelKind::American, vornix::WheelKind::European}) {
      vornix::Session wheel;
      wheel.ClickWheel(kind);
      for (const int spin : {17, 0, 32, 17, 5})
        wheel.EnterSpin(static_cast<vornix::SpinValue>(spin));
      const vornix::StatisticsStore& store = wheel.Scored().Store();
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
        for (int cut : {2, 3, 4}) {
          messages << QString::fromStdString(vornix::Verdict(
              vornix::SectorBiasTest(tally, wheel.Wheel().order, wheel.Wheel().Pockets(), cut)));
        }
      }
    }
    QVERIFY(messages.size() > 300);

    // The English words of the patterns between their places, three words or more: none
    // of them may be left in a translated line.
    QStringList pieces;
    for (const QString& pattern : vornix::ui::TranslatedTextPatterns()) {
      for (const QString& piece : pattern.split(QRegularExpression(QStringLiteral("%[1-9]")))) {
        if (piece.trimmed().count(' ') >= 2 && !pieces.contains(piece.trimmed())) {
          pieces << piece.trimmed();
        }
      }
    }
    QVERIFY(pieces.size() > 40);

    ApplyLanguage(language);
    QStringList left;
    for (const QString& message : messages) {
      const QStringList english = message.split('\n');
      const QStringList shown = TranslatedText(message).split('\n');
      QCOMPARE(shown.size(), english.size());
      for (qsizetype i = 0; i < english.size(); ++i) {
        bool untranslated = shown[i] == english[i];
        for (const QString& piece : pieces) untranslated = untranslated || shown[i].contains(piece);
        if (untranslated && !left.contains(shown[i])) left << shown[i];
      }
    }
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
    QTest::newRow("no group separator") << "es"
                                        << "12345.25 expected"
                                        << "12345,25 expected";
    QTest::newRow("whole numbers stay") << "it"
                                        << "Line 32767 of 3"
                                        << "Line 32767 of 3";
    QTest::newRow("several") << "pt"
                             << "2.5 to 7.75"
                             << "2,5 to 7,75";
    QTest::newRow("English") << "en"
                             << "0.35%"
                             << "0.35%";
  }
  void figuresInTheLocale() {
    QFETCH(QString, language);
    QFETCH(QString, english);
    QFETCH(QString, shown);
    ApplyLanguage(language);
    QCOMPARE(LocaleFigures(english), shown);
  }

  // The tooltip of a bet label, as the window shows it, in German with decimal commas.
  void tooltipInTheLanguage() {
    ApplyLanguage(QStringLiteral("de"));
    auto table = ShowTable();
    QVERIFY(table);
    QLabel* label = table->Label("Lred");
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), label->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(label, &help);
    const QString tip = QToolTip::text();
    QVERIFY2(tip.startsWith(QStringLiteral("Rot\n")), qPrintable(tip));
    QVERIFY2(tip.contains(QStringLiteral("Erwarteter Abstand zwischen Treffern: 2,1 Coups")),
             qPrintable(tip));
    QVERIFY2(!tip.contains(QStringLiteral("Chance of")), qPrintable(tip));
  }

  // A child started as the program starts: the desktop's language from the environment,
  // or the one --lang names.
  void childFollowsDesktopAndOption_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("LANGUAGE=de") << QStringList{"LANGUAGE=de"} << QStringList{}
                                 << "de &Datei|&Bearbeiten|&Ansicht|&Zähler|&Optionen|&Hilfe";
    QTest::newRow("LANG=fr_FR.UTF-8") << QStringList{"LANG=fr_FR.UTF-8"} << QStringList{}
                                      << "fr &Fichier|É&dition|Affic&hage|&Compteur|&Options|A&ide";
    QTest::newRow("LC_MESSAGES=it_IT.UTF-8")
        << QStringList{"LC_MESSAGES=it_IT.UTF-8"} << QStringList{}
        << "it &File|&Modifica|&Visualizza|&Contatore|&Opzioni|&Aiuto";
    QTest::newRow("LANGUAGE=en:de") << QStringList{"LANGUAGE=en:de"} << QStringList{}
                                    << "en &File|E&dit|&View|&Counter|&Options|&Help";
    QTest::newRow("--lang fr over LANGUAGE=de")
        << QStringList{"LANGUAGE=de"} << QStringList{"--lang", "fr"}
        << "fr &Fichier|É&dition|Affic&hage|&Compteur|&Options|A&ide";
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
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) env.remove(name);
    for (const QString& setting : environment) {
      env.insert(setting.section('=', 0, 0), setting.section('=', 1));
    }
    env.insert("QT_QPA_PLATFORM", "offscreen");
    child.setProcessEnvironment(env);
    child.start(VORNIX_LANGUAGE_CHILD, args);
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).section('\n', 0, 0), firstLine);
  }

  // The program itself takes --lang before Qt starts and after, and refuses it without a
  // code.
  void programTakesLangOption() {
    QProcess program;
    program.start(VORNIX_EXE, {"--lang", "fr", "--version"});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(program.readAllStandardOutput().startsWith("vornix "));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(env);
    program.start(VORNIX_EXE, {"--lang"});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 2);
    QVERIFY(program.readAllStandardError().contains("--lang needs a CODE"));
  }
};

QTEST_MAIN(TranslationsTest)
#include "test_translations.moc"
