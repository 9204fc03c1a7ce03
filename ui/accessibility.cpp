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
#include "ui/error_box.hpp"
#include "ui/table_layout.hpp"

namespace vornix::ui {
namespace {

// Set on every bet label by the window (its catalogue index), and on the labels' parent
// (the counter shown).
constexpr const char* kBetIndex = "betIndex";
constexpr const char* kAccessibleMode = "vornixAccessibleMode";

QString Tr(const char* text) {
  return QCoreApplication::translate("Accessibility", text);
}

QString ModeWord(DisplayMode mode) {
  switch (mode) {
    case DisplayMode::Miss:
      return Tr("Miss");
    case DisplayMode::MaxMiss:
      return Tr("Max. Miss");
    case DisplayMode::Count:
      return Tr("Count");
  }
  return {};
}

// A bet label as a screen reader sees it: its name made from its text when asked.
class BetLabelAccessible : public QAccessibleWidget {
 public:
  explicit BetLabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    const auto* label = static_cast<const QLabel*>(widget());
    const QWidget* parent = label->parentWidget();
    const QVariant mode = parent ? parent->property(kAccessibleMode) : QVariant();
    return BetLabelName(label->property(kBetIndex).toInt(),
                        static_cast<DisplayMode>(mode.isValid() ? mode.toInt() : 0), label->text());
  }
};

QAccessibleInterface* BetLabelFactory(const QString&, QObject* object) {
  auto* label = qobject_cast<QLabel*>(object);
  if (!label || !label->property(kBetIndex).isValid()) return nullptr;
  return new BetLabelAccessible(label);
}

void Describe(QWidget* widget, const QString& name, const QString& description) {
  if (!name.isEmpty()) widget->setAccessibleName(name);
  widget->setAccessibleDescription(description);
}

// The bet whose label lies inside `box` on the designed table.
int BetInside(const TableWidgets& table, const QRect& box) {
  for (std::size_t i = 0; i < table.labels.size(); ++i) {
    if (box.contains(table.labels[i]->geometry())) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

QString BetLabelName(int bet, DisplayMode mode, const QString& shown) {
  const QString words = QString::fromStdString(BetWords(bet));
  if (shown.isEmpty()) return words;
  return words + ": " + ModeWord(mode) + " " + shown;
}

QString BetLabelDescription(int bet, bool unusual) {
  QString text;
  if (bet < kTableBetCount) {
    text =
        Tr("Wins on %1.").arg(QString::fromStdString(NumbersText(BetMembers(bet, WheelOrder()))));
  } else {
    text = Tr("Wins on the pockets listed below it.");
  }
  if (unusual) text += " " + Tr("Highlighted in red: an unusually long miss.");
  return text;
}

QString NumberButtonDescription(int number, bool last) {
  // Two of them change with every spin: made once, in the language of the start.
  static const auto kDescriptions = [] {
    std::array<std::array<QString, 2>, kSpinValueCount> texts;
    for (int n = 0; n < kSpinValueCount; ++n) {
      QString colour;
      if (n == 0 || n == kDoubleZero) {
        colour = Tr("Green");
      } else {
        colour = IsRedNumber(n) ? Tr("Red") : Tr("Black");
      }
      const QString text = Tr("%1 number: enters the spin %2.")
                               .arg(colour, FromBytes(SpinText(static_cast<SpinValue>(n))));
      texts[static_cast<std::size_t>(n)] = {text, text + " " + Tr("The last spin.")};
    }
    return texts;
  }();
  return kDescriptions[static_cast<std::size_t>(number)][last ? 1 : 0];
}

QString TotalName(const QString& shown) {
  static const QString kFormat = Tr("Spins: %1");
  return kFormat.arg(shown.isEmpty() ? QStringLiteral("0") : shown);
}

QString TotalDescription(bool atLimit) {
  if (atLimit) {
    return Tr("The spins counted since Clear all. Spin limit reached, shown in red: %1.")
        .arg(QString::fromLatin1(kSpinLimitTip));
  }
  return Tr("The spins counted since Clear all.");
}

QString PendingName(const QString& digit) {
  return Tr("Waiting digit: %1").arg(digit);
}

void SetAccessibleMode(const TableWidgets& table, DisplayMode mode) {
  QWidget* parent = table.lbr->parentWidget();
  const QVariant value(static_cast<int>(mode));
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
  static const bool installed = [] {
    QAccessible::installFactory(&BetLabelFactory);
    return true;
  }();
  (void)installed;

  for (std::size_t i = 0; i < table.labels.size(); ++i) {
    table.labels[i]->setAccessibleDescription(BetLabelDescription(static_cast<int>(i), false));
  }
  for (std::size_t n = 0; n < table.numberButtons.size(); ++n) {
    const int number = static_cast<int>(n);
    Describe(table.numberButtons[n], FromBytes(SpinText(static_cast<SpinValue>(number))),
             NumberButtonDescription(number, false));
  }
  for (std::size_t i = 0; i < table.pocketTexts.size(); ++i) {
    Describe(table.pocketTexts[i], {},
             Tr("The pockets of %1.")
                 .arg(QString::fromStdString(BetWords(kTableBetCount + static_cast<int>(i)))));
  }
  Describe(table.lbr, TotalName({}), TotalDescription(false));
  Describe(table.limitNote, {}, Tr("Shown while no more spins can be counted."));
  for (QLabel* caption : {table.textMiss, table.textMax, table.textCount}) {
    Describe(caption, {}, Tr("The counter every bet label shows."));
  }

  QWidget* client = table.lbr->parentWidget();
  for (const OutsideBox& box : kOutsideBoxes) {
    auto* caption = client->findChild<QLabel*>(box.caption, Qt::FindDirectChildrenOnly);
    const int bet = BetInside(table, box.rect);
    if (!caption || bet < 0) continue;
    Describe(caption, {},
             Tr("Caption of the box of %1.").arg(QString::fromStdString(BetWords(bet))));
  }
  for (const SectorLineCaption& line : kSectorLineCaptions) {
    if (auto* caption = client->findChild<QLabel*>(line.name, Qt::FindDirectChildrenOnly)) {
      Describe(caption, {}, Tr("Caption of the line of wheel sectors beside and below it."));
    }
  }
  if (auto* label4 = client->findChild<QLabel*>("Label4", Qt::FindDirectChildrenOnly)) {
    Describe(label4, {}, Tr("Caption of the spin total below it."));
  }

  Describe(strip.btnClear, Tr("Clear all"), Tr("Clears the record: every counter back to 0."));
  Describe(strip.btnRun, Tr("Run"), Tr("Starts the simulation, or goes on with it."));
  Describe(strip.btnStop, Tr("Stop"), Tr("Stops the simulation. Esc does the same."));
  Describe(strip.btnExit, Tr("Exit"), Tr("Saves the settings and ends Vornix."));
  Describe(strip.staticText1, {}, Tr("Shown while the simulation runs."));
  Describe(strip.typedPending, PendingName({}),
           Tr("A typed digit that waits for its second. Enter enters it alone, Backspace "
              "drops it."));
  Describe(strip.notice, Tr("Note"), Tr("A note about the record restored at start."));

  Describe(lists.listBox1, Tr("History"),
           Tr("The spins entered, newest first. Del removes the selected spin, Enter "
              "corrects it."));
  Describe(lists.listBox2, Tr("File being opened"), Tr("The lines of the spin file being opened."));
}

void DescribeDialog(QWidget* dialog) {
  struct Control {
    const char* dialog;
    const char* name;
    const char* accessibleName;  // null: the control's own text
    const char* description;
  };
  static constexpr Control kControls[] = {
      {"Whell", "RadioButton1", nullptr, "Chooses the American wheel at once."},
      {"Whell", "RadioButton2", nullptr, "Chooses the European wheel at once."},
      {"Whell", "RadioButton3", nullptr, "Chooses the wheel order typed beside it, with 00."},
      {"Whell", "RadioButton4", nullptr, "Chooses the wheel order typed beside it, without 00."},
      {"Whell", "American", "American wheel order", "The American wheel's pockets in order."},
      {"Whell", "European", "European wheel order", "The European wheel's pockets in order."},
      {"Whell", "ACustom", "Custom A wheel order",
       "38 pockets in wheel order, 0 to 36 and 00, separated by commas."},
      {"Whell", "ECustom", "Custom E wheel order",
       "37 pockets in wheel order, 0 to 36, separated by commas."},
      {"Whell", "BitBtn1", nullptr, "Closes the dialog; a wheel chosen stays chosen."},
      {"Delay", "StaticText1", nullptr, "Caption of the delay beside it."},
      {"Delay", "SpinEdit1", "Delay in seconds", "The time between two simulated spins."},
      {"Delay", "StaticText2", nullptr, "The delay is in seconds."},
      {"Delay", "BitBtn1", nullptr, "Sets the delay and closes the dialog."},
      {"Form3", "ProductName", nullptr, "The program's name and version."},
      {"Form3", "BitBtn1", nullptr, "Closes the box."},
  };
  for (const Control& c : kControls) {
    if (dialog->objectName() != QLatin1String(c.dialog)) continue;
    auto* widget = dialog->findChild<QWidget*>(c.name, Qt::FindDirectChildrenOnly);
    if (!widget) continue;
    Describe(widget, c.accessibleName ? Tr(c.accessibleName) : QString(), Tr(c.description));
  }
}

}  // namespace vornix::ui
