/*
 * Supplies the names and descriptions that assistive technology reads for the main window and its
 * dialogs. DescribeTable and DescribeDialog write fixed texts onto the widgets once they exist,
 * while bet labels get theirs on request from BetLabelAccessible, which Qt creates through an
 * installed factory. That object reads two dynamic properties: the bet's index on the label and
 * the shown counter on the label's parent. SetAccessibleMode keeps the second one current and
 * announces the changed names.
 */
#include "ui/accessibility.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "analysis/bet_chances.hpp"
#include "analysis/bet_words.hpp"
#include "statistics/bet_catalogue.hpp"
#include "ui/control_names.hpp"
#include "ui/own_property.hpp"
#include "ui/qt_text.hpp"
#include "ui/table_layout.hpp"
#include "ui/translated_text.hpp"

namespace vornix::ui {
namespace {

// Set on every bet label by the window (its catalogue index), and on the labels' parent
// (the counter shown).
constexpr const char* kBetIndex = "betIndex";
constexpr const char* kAccessibleMode = "vornixAccessibleMode";

// A value outside the three counters gives an empty word. A new counter needs its case here, or
// the bet names would lack it.
QString ModeWord(DisplayMode mode) {
  switch (mode) {
    case DisplayMode::Miss:
      return QCoreApplication::translate("Accessibility", "Miss");
    case DisplayMode::MaxMiss:
      return QCoreApplication::translate("Accessibility", "Max. Miss");
    case DisplayMode::Count:
      return QCoreApplication::translate("Accessibility", "Count");
  }
  return {};
}

// A bet label as a screen reader sees it: its name made from its text when asked.
class BetLabelAccessible : public QAccessibleWidget {
 public:
  explicit BetLabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    // The cast holds because the constructor takes nothing but a QLabel.
    const auto* label = static_cast<const QLabel*>(widget());
    if (t == QAccessible::Description) {
      // Made when asked: a start describes none of the 163 labels. The highlight sets
      // the description of a label it turns red, and of one it puts back.
      const QString set = QAccessibleWidget::text(t);
      // A description set on the widget wins. An empty one means that nothing was set, so the
      // plain text is made here, without the sentence about an unusual miss; clearing the
      // description therefore brings the plain text back.
      return set.isEmpty() ? BetLabelDescription(label->property(kBetIndex).toInt(), false) : set;
    }
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    const QWidget* parent = label->parentWidget();
    // The counter is the same for all bet labels, so it is kept once on their parent. Until it has
    // been set, the name uses the counter with value 0.
    const QVariant mode = parent ? parent->property(kAccessibleMode) : QVariant();
    return BetLabelName(label->property(kBetIndex).toInt(),
                        static_cast<DisplayMode>(mode.isValid() ? mode.toInt() : 0), label->text());
  }
};

// Qt calls this for objects of other classes too. Null means that this factory does not serve the
// object, and Qt goes on to its other interfaces; that is how a QLabel without a bet index keeps
// the usual one. Qt caches the interface it finds, so the index must be on the label before the
// first request. A returned object belongs to Qt.
QAccessibleInterface* BetLabelFactory(const QString&, QObject* object) {
  auto* label = qobject_cast<QLabel*>(object);
  if (!label || !HasOwnProperty(label, kBetIndex)) return nullptr;
  return new BetLabelAccessible(label);
}

void Describe(QWidget* widget, const QString& name, const QString& description) {
  // An empty name leaves the widget's name alone, so a label or button goes on being read by its
  // own text. The description is written even when empty.
  if (!name.isEmpty()) widget->setAccessibleName(name);
  widget->setAccessibleDescription(description);
}

// The bet whose label lies inside `box` on the designed table.
int BetInside(const TableWidgets& table, const QRect& box) {
  for (std::size_t i = 0; i < table.labels.size(); ++i) {
    // The whole label must lie in the box, and both rectangles must be in the coordinates of the
    // labels' parent. The position in `labels` is the bet's catalogue index, which callers pass on
    // to BetWords; -1 means that no label fits.
    if (box.contains(table.labels[i]->geometry())) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

QString BetLabelName(int bet, DisplayMode mode, const QString& shown) {
  const QString words = TranslatedUtf8(BetWords(bet));
  // A label that shows no figure is named by its bet alone, without the counter's word or a
  // dangling colon.
  if (shown.isEmpty()) return words;
  return words + ": " + ModeWord(mode) + " " + shown;
}

QString BetLabelDescription(int bet, bool unusual) {
  QString text;
  if (bet < kTableBetCount) {
    // A bet of the table wins on the same numbers on every wheel: one order serves them
    // all, built once rather than for each of the 154 labels.
    static const WheelOrder kAnyOrder;
    text = QCoreApplication::translate("Accessibility", "Wins on %1.")
               .arg(FromUtf8(NumbersText(BetMembers(bet, kAnyOrder))));
  } else {
    // These bets depend on the wheel order, which is not known here, so the text points to the
    // list of pockets instead of naming numbers.
    text = QCoreApplication::translate("Accessibility", "Wins on the pockets listed below it.");
  }
  if (unusual)
    text += " " + QCoreApplication::translate("Accessibility",
                                              "Highlighted in red: an unusually long miss.");
  return text;
}

// Picks one of four ready texts for the number. `number` is used as an index without a check, so
// it must lie from 0 to kSpinValueCount - 1.
QString NumberButtonDescription(int number, bool last, bool alarm) {
  // They change with every spin: made once, in the language of the start.
  static const auto kDescriptions = [] {
    std::array<std::array<QString, 4>, kSpinValueCount> texts;
    const QString lastSpin = " " + QCoreApplication::translate("Accessibility", "The last spin.");
    const QString monitoring =
        " " +
        QCoreApplication::translate(
            "Accessibility", "Monitoring alarm: this number has come unusually often lately.");
    for (int n = 0; n < kSpinValueCount; ++n) {
      QString colour;
      if (n == 0 || n == kDoubleZero) {
        colour = QCoreApplication::translate("Accessibility", "Green");
      } else {
        colour = IsRedNumber(n) ? QCoreApplication::translate("Accessibility", "Red")
                                : QCoreApplication::translate("Accessibility", "Black");
      }
      // Both values go into one arg call, so a translation may put %1 and %2 in either order and
      // the inserted colour is not searched for markers.
      const QString text =
          QCoreApplication::translate("Accessibility", "%1 number: enters the spin %2.")
              .arg(colour, FromUtf8(SpinText(static_cast<SpinValue>(n))));
      // The order must match the index in the return below: 0 plain, 1 last spin, 2 alarm, 3 both.
      // A last spin that also carries the alarm gives 1 + 2 = 3.
      texts[static_cast<std::size_t>(n)] = {text, text + lastSpin, text + monitoring,
                                            text + lastSpin + monitoring};
    }
    return texts;
  }();
  return kDescriptions[static_cast<std::size_t>(number)][(last ? 1 : 0) + (alarm ? 2 : 0)];
}

QString TotalName(const QString& shown) {
  // Translated on the first call and kept, so a later change of language does not reach it. An
  // empty figure is read as 0.
  static const QString kFormat = QCoreApplication::translate("Accessibility", "Spins: %1");
  return kFormat.arg(shown.isEmpty() ? QStringLiteral("0") : shown);
}

QString TotalDescription(bool atLimit) {
  if (atLimit) {
    // The reason for the limit is looked up in the "Table" context, where its text is filed, and
    // put into the sentence from this context.
    return QCoreApplication::translate(
               "Accessibility",
               "The spins counted since Clear all. Spin limit reached, shown in red: %1.")
        .arg(QCoreApplication::translate("Table", kSpinLimitTip));
  }
  return QCoreApplication::translate("Accessibility", "The spins counted since Clear all.");
}

QString PendingName(const QString& digit) {
  return QCoreApplication::translate("Accessibility", "Waiting digit: %1").arg(digit);
}

void SetAccessibleMode(const TableWidgets& table, DisplayMode mode) {
  // This must be the parent of the bet labels as well, because BetLabelAccessible reads the
  // counter from each label's own parent.
  QWidget* parent = table.spinsLabel->parentWidget();
  const QVariant value(static_cast<int>(mode));
  // Setting the same counter again ends here, so the labels do not announce names that have not
  // changed.
  if (parent->property(kAccessibleMode) == value) return;
  parent->setProperty(kAccessibleMode, value);
  // Every label's name changed, whether its figure did or not.
  if (!QAccessible::isActive()) return;
  for (QLabel* label : table.labels) {
    QAccessibleEvent event(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }
}

void DescribeTable(const TableWidgets& table, const CommandStrip& strip, const Lists& lists) {
  // The factory serves the whole process, so the static installs it on the first call only,
  // however many windows are built.
  static const bool installed = [] {
    QAccessible::installFactory(&BetLabelFactory);
    return true;
  }();
  (void)installed;

  // The bet labels' descriptions are made when a screen reader asks (BetLabelAccessible).
  for (std::size_t n = 0; n < table.numberButtons.size(); ++n) {
    // The button's position in the array is its spin value, which gives both its name and its
    // description.
    const int number = static_cast<int>(n);
    Describe(table.numberButtons[n], FromUtf8(SpinText(static_cast<SpinValue>(number))),
             NumberButtonDescription(number, false));
  }
  for (std::size_t i = 0; i < table.pocketTexts.size(); ++i) {
    // Text i belongs to bet kTableBetCount + i: the bets that depend on the wheel follow those of
    // the table in the catalogue.
    Describe(table.pocketTexts[i], {},
             QCoreApplication::translate("Accessibility", "The pockets of %1.")
                 .arg(TranslatedUtf8(BetWords(kTableBetCount + static_cast<int>(i)))));
  }
  // Starting values for an empty record: with no figure the name reads "Spins: 0".
  Describe(table.spinsLabel, TotalName({}), TotalDescription(false));
  Describe(
      table.spinLimitNote, {},
      QCoreApplication::translate("Accessibility", "Shown while no more spins can be counted."));
  for (QLabel* caption : {table.missCaption, table.maxMissCaption, table.countCaption}) {
    Describe(caption, {},
             QCoreApplication::translate("Accessibility", "The counter every bet label shows."));
  }

  QWidget* client = table.spinsLabel->parentWidget();
  for (const OutsideBox& box : kOutsideBoxes) {
    auto* caption = client->findChild<QLabel*>(box.caption, Qt::FindDirectChildrenOnly);
    // The caption's bet is found by geometry, as the one whose label lies in the same box. This
    // works only while the labels stand where the design puts them, so it has to run before any of
    // them is moved. A box without a caption or a matching label is skipped.
    const int bet = BetInside(table, box.rect);
    if (!caption || bet < 0) continue;
    Describe(caption, {},
             QCoreApplication::translate("Accessibility", "Caption of the box of %1.")
                 .arg(TranslatedUtf8(BetWords(bet))));
  }
  for (const SectorLineCaption& line : kSectorLineCaptions) {
    if (auto* caption = client->findChild<QLabel*>(line.name, Qt::FindDirectChildrenOnly)) {
      Describe(caption, {},
               QCoreApplication::translate(
                   "Accessibility", "Caption of the line of wheel sectors beside and below it."));
    }
  }
  if (auto* spinsCaption =
          client->findChild<QLabel*>(names::kSpinsCaption, Qt::FindDirectChildrenOnly)) {
    Describe(spinsCaption, {},
             QCoreApplication::translate("Accessibility", "Caption of the spin total below it."));
  }

  Describe(
      strip.clearAll, QCoreApplication::translate("Accessibility", "Clear all"),
      QCoreApplication::translate("Accessibility", "Clears the record: every counter back to 0."));
  Describe(
      strip.run, QCoreApplication::translate("Accessibility", "Run"),
      QCoreApplication::translate("Accessibility", "Starts the simulation, or goes on with it."));
  Describe(
      strip.stop, QCoreApplication::translate("Accessibility", "Stop"),
      QCoreApplication::translate("Accessibility", "Stops the simulation. Esc does the same."));
  Describe(strip.exit, QCoreApplication::translate("Accessibility", "Exit"),
           QCoreApplication::translate("Accessibility", "Saves the settings and ends Vornix."));
  Describe(strip.simulationIndicator, {},
           QCoreApplication::translate("Accessibility", "Shown while the simulation runs."));
  // No digit waits yet, so the name ends after its colon until PendingName is used with a real
  // one.
  Describe(strip.typedPending, PendingName({}),
           QCoreApplication::translate(
               "Accessibility",
               "A typed digit that waits for its second. Enter enters it alone, Backspace "
               "drops it."));
  Describe(
      strip.notice, QCoreApplication::translate("Accessibility", "Note"),
      QCoreApplication::translate("Accessibility", "A note about the record restored at start."));

  Describe(lists.history, QCoreApplication::translate("Accessibility", "History"),
           QCoreApplication::translate(
               "Accessibility",
               "The spins entered, newest first. Del removes the selected spin, Enter "
               "corrects it."));
  Describe(
      lists.staging, QCoreApplication::translate("Accessibility", "File being opened"),
      QCoreApplication::translate("Accessibility", "The lines of the spin file being opened."));
}

// The dialog must already have its object name and its controls, since rows are matched by name. A
// row whose control is not found is passed over in silence, so renaming a control loses its
// description without an error.
void DescribeDialog(QWidget* dialog) {
  struct Control {
    const char* dialog;
    const char* name;
    const char* accessibleName;  // null: the control's own text
    const char* description;
  };
  // QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves it as it is; the
  // translation happens in the loop below. Both names are needed to find a control, because
  // BitBtn1 occurs in all three dialogs with a different description.
  static constexpr Control kControls[] = {
      {"Whell", "RadioButton1", nullptr,
       QT_TRANSLATE_NOOP("Accessibility", "Chooses the American wheel at once.")},
      {"Whell", "RadioButton2", nullptr,
       QT_TRANSLATE_NOOP("Accessibility", "Chooses the European wheel at once.")},
      {"Whell", "RadioButton3", nullptr,
       QT_TRANSLATE_NOOP("Accessibility", "Chooses the wheel order typed beside it, with 00.")},
      {"Whell", "RadioButton4", nullptr,
       QT_TRANSLATE_NOOP("Accessibility", "Chooses the wheel order typed beside it, without 00.")},
      {"Whell", "American", QT_TRANSLATE_NOOP("Accessibility", "American wheel order"),
       QT_TRANSLATE_NOOP("Accessibility", "The American wheel's pockets in order.")},
      {"Whell", "European", QT_TRANSLATE_NOOP("Accessibility", "European wheel order"),
       QT_TRANSLATE_NOOP("Accessibility", "The European wheel's pockets in order.")},
      {"Whell", "ACustom", QT_TRANSLATE_NOOP("Accessibility", "Custom A wheel order"),
       QT_TRANSLATE_NOOP("Accessibility",
                         "38 pockets in wheel order, 0 to 36 and 00, separated by commas.")},
      {"Whell", "ECustom", QT_TRANSLATE_NOOP("Accessibility", "Custom E wheel order"),
       QT_TRANSLATE_NOOP("Accessibility",
                         "37 pockets in wheel order, 0 to 36, separated by commas.")},
      {"Whell", "BitBtn1", nullptr,
       QT_TRANSLATE_NOOP("Accessibility", "Closes the dialog; a wheel chosen stays chosen.")},
      {"Delay", "StaticText1", nullptr,
       QT_TRANSLATE_NOOP("Accessibility", "Caption of the delay beside it.")},
      {"Delay", "SpinEdit1", QT_TRANSLATE_NOOP("Accessibility", "Delay in seconds"),
       QT_TRANSLATE_NOOP("Accessibility", "The time between two simulated spins.")},
      {"Delay", "StaticText2", nullptr,
       QT_TRANSLATE_NOOP("Accessibility", "The delay is in seconds.")},
      {"Delay", "BitBtn1", nullptr,
       QT_TRANSLATE_NOOP("Accessibility", "Sets the delay and closes the dialog.")},
      {"Form3", "ProductName", nullptr,
       QT_TRANSLATE_NOOP("Accessibility", "The program's name and version.")},
      {"Form3", "BitBtn1", nullptr, QT_TRANSLATE_NOOP("Accessibility", "Closes the box.")},
  };
  for (const Control& c : kControls) {
    if (dialog->objectName() != QLatin1String(c.dialog)) continue;
    // Only direct children are searched, so a control placed inside a group or another container
    // would not be found.
    auto* widget = dialog->findChild<QWidget*>(c.name, Qt::FindDirectChildrenOnly);
    if (!widget) continue;
    // A null name becomes an empty QString, which Describe takes as a sign to keep the control's
    // own text as its name.
    Describe(widget,
             c.accessibleName ? QCoreApplication::translate("Accessibility", c.accessibleName)
                              : QString(),
             QCoreApplication::translate("Accessibility", c.description));
  }
}

}  // namespace vornix::ui
