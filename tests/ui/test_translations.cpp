// The window in every language it speaks: every visible text translated, none cut off or
// running into its neighbour, no access key taken twice where English has it once.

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

}  // namespace

class TranslationsTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { ApplyLanguage(QStringLiteral("en")); }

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
};

QTEST_MAIN(TranslationsTest)
#include "test_translations.moc"
