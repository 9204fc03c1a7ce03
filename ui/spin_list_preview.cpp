/*
 * Shows what a list of spins would enter and decides whether it may. Show stores the list, the
 * wheel check and the room left, then Refresh works everything out again: the lines of spins, the
 * unread pieces, the refusal and acceptable_. Switching the order saves the choice and runs the
 * same Refresh on the stored list. SpinsToEnter depends on acceptable_, so its answer is that of
 * the last Refresh.
 */
#include "ui/spin_list_preview.hpp"

#include <QAbstractListModel>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>
#include <string>

#include "ui/preferences.hpp"
#include "ui/qt_text.hpp"

namespace vornix::ui {

namespace {

// A spin's text, made once for each of the 38 values: a full record's preview names 32767.
const std::string& SpinBytes(SpinValue spin) {
  // Made on the first call and kept, so the returned reference stays good; a value out of range
  // gets the static none, not a temporary.
  static const auto names = [] {
    std::array<std::string, kSpinValueCount> n;
    for (int v = 0; v < kSpinValueCount; ++v) n[v] = SpinText(v);
    return n;
  }();
  static const std::string none;
  return IsSpinValue(spin) ? names[static_cast<std::size_t>(spin)] : none;
}

QString SpinName(SpinValue spin) {
  return FromUtf8(SpinBytes(spin));
}

}  // namespace

// The spins to enter, a line of kSpinsPerLine each, each line made when the view asks for
// it: a full record's 32767 spins cost nothing until they are shown, where a text edit
// holding them all lays them out first.
class SpinListPreview::SpinLines : public QAbstractListModel {
 public:
  static constexpr std::size_t kSpinsPerLine = 20;

  using QAbstractListModel::QAbstractListModel;

  // The swap has to stand between the two reset calls, which make the view drop its old rows.
  void Set(std::vector<SpinValue> spins) {
    beginResetModel();
    spins_ = std::move(spins);
    endResetModel();
  }
  int rowCount(const QModelIndex& parent = {}) const override {
    if (parent.isValid()) return 0;
    // Rounded up, so a short last line still counts: 41 spins give (41 + 19) / 20 = 3 lines, and
    // an empty list gives 0.
    return static_cast<int>((spins_.size() + kSpinsPerLine - 1) / kSpinsPerLine);
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) return {};
    const std::size_t first = static_cast<std::size_t>(index.row()) * kSpinsPerLine;
    // The last line may be short: with 41 spins, row 2 runs from 40 to min(60, 41), a single spin.
    const std::size_t end = std::min(first + kSpinsPerLine, spins_.size());
    QString line;
    for (std::size_t i = first; i < end; ++i) {
      if (i > first) line += QLatin1String(", ");
      line += QLatin1String(SpinBytes(spins_[i]).c_str());
    }
    return line;
  }

 private:
  std::vector<SpinValue> spins_;
};

SpinListPreview::SpinListPreview(const QString& prefix, Places places, QWidget* parent)
    : QWidget(parent), places_(places) {
  auto named = [&prefix](QWidget* widget, const char* name) {
    widget->setObjectName(prefix + QLatin1String(name));
  };
  count_ = new QLabel(this);
  named(count_, "Count");

  newestFirst_ = new QRadioButton(tr("&Newest first, as in a spin file"), this);
  named(newestFirst_, "NewestFirst");
  oldestFirst_ = new QRadioButton(tr("&Oldest first"), this);
  named(oldestFirst_, "OldestFirst");
  (Preferences().PasteNewestFirst() ? newestFirst_ : oldestFirst_)->setChecked(true);
  auto* order = new QHBoxLayout;
  order->addWidget(new QLabel(tr("The spins are listed:"), this));
  order->addWidget(newestFirst_);
  order->addWidget(oldestFirst_);
  order->addStretch();
  // Connected after the saved choice is checked, so setting up neither saves it again nor runs
  // Refresh while lines_ and the labels below are still null.
  for (QRadioButton* radio : {newestFirst_, oldestFirst_}) {
    connect(radio, &QRadioButton::toggled, this, [this](bool checked) {
      // One switch toggles both buttons; acting on the one that becomes checked gives one save and
      // one Refresh.
      if (!checked) return;
      Preferences().SetPasteNewestFirst(newestFirst_->isChecked());
      Refresh();
    });
  }

  lines_ = new SpinLines(this);
  spins_ = new QListView(this);
  named(spins_, "Spins");
  spins_->setModel(lines_);
  // The view takes one line's size for the rest, so it need not ask the model for every line to
  // lay them out.
  spins_->setUniformItemSizes(true);
  spins_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  spins_->setAccessibleName(tr("Spins to enter, oldest first"));

  unreadCaption_ = new QLabel(this);
  named(unreadCaption_, "UnreadCaption");
  unread_ = new QPlainTextEdit(this);
  named(unread_, "Unread");
  unread_->setReadOnly(true);
  unread_->setAccessibleName(tr("Pieces that are no spin"));

  refusal_ = new QLabel(this);
  named(refusal_, "Refusal");
  refusal_->setWordWrap(true);
  refusal_->hide();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(count_);
  layout->addLayout(order);
  layout->addWidget(spins_, 2);
  layout->addWidget(unreadCaption_);
  layout->addWidget(unread_, 1);
  layout->addWidget(refusal_);
}

void SpinListPreview::Show(SpinList list, Holds holds, std::size_t room) {
  list_ = std::move(list);
  holds_ = std::move(holds);
  room_ = room;
  Refresh();
}

std::vector<SpinValue> SpinListPreview::SpinsToEnter() const {
  if (!acceptable_) return {};
  return OldestFirst(list_.spins, newestFirst_->isChecked() ? SpinListOrder::NewestFirst
                                                            : SpinListOrder::OldestFirst);
}

void SpinListPreview::Refresh() {
  const SpinListOrder order =
      newestFirst_->isChecked() ? SpinListOrder::NewestFirst : SpinListOrder::OldestFirst;
  std::vector<SpinValue> entering = OldestFirst(list_.spins, order);
  // Spins counted but not kept in the list still weigh against the room.
  const std::size_t total = list_.spins.size() + list_.spinsNotKept;

  count_->setText(total == 0 ? tr("No spins found.")
                             : tr("Spins to enter, oldest first: %1").arg(total));
  // A line of a few spins each: the edit lays out only the lines it shows, where one line of
  // a full record's spins would be laid out whole (30 ms).
  lines_->Set(std::move(entering));

  unreadCaption_->setText(tr("Not read: %1").arg(list_.unreadCount));
  QStringList lines;
  for (const UnreadToken& token : list_.unread) {
    // Each arg() fills the lowest marker left, so both patterns have two left for the column and
    // the text. The text goes in last, so a "%1" inside it is not taken for a marker.
    lines << (places_ == Places::RowColumn
                  ? tr("row %1, column %2: %3").arg(token.line)
                  : tr("piece %1, line %2, column %3: %4").arg(token.index).arg(token.line))
                 .arg(token.column)
                 .arg(FromUtf8(token.text));
  }
  if (list_.unreadCount > list_.unread.size()) {
    lines << tr("and %1 more").arg(list_.unreadCount - list_.unread.size());
  }
  unread_->setPlainText(lines.join(QLatin1Char('\n')));

  QString refusal;
  // The wheel asked once a number, not once a spin.
  std::array<bool, kSpinValueCount> held{};
  for (int v = 0; v < kSpinValueCount; ++v) held[v] = holds_ && holds_(static_cast<SpinValue>(v));
  const auto holds = [&held](SpinValue spin) {
    return IsSpinValue(spin) && held[static_cast<std::size_t>(spin)];
  };
  // Searched in the source's order, not the oldest-first order shown, so index 4 is reported as
  // spin 5 of the list as given.
  if (const auto refused = holds_ ? FirstRefused(list_.spins, holds) : std::nullopt) {
    refusal = tr("The wheel in force has no %1 (spin %2 of the list): nothing is entered.")
                  .arg(SpinName(list_.spins[*refused]))
                  .arg(*refused + 1);
  } else if (total > room_) {
    // A list that just fills the room, total equal to room_, is let in.
    refusal = room_ == 1 ? tr("The record has room for 1 more spin and the list holds %1: "
                              "nothing is entered.")
                               .arg(total)
                         : tr("The record has room for %1 more spins and the list holds %2: "
                              "nothing is entered.")
                               .arg(room_)
                               .arg(total);
  }
  refusal_->setText(refusal);
  refusal_->setVisible(!refusal.isEmpty());
  // An empty list is not acceptable though it has no refusal; the count label already says that no
  // spins were found.
  acceptable_ = total > 0 && refusal.isEmpty();
  // Sent last, so a listener that asks Acceptable or SpinsToEnter gets the new state.
  emit Changed();
}

}  // namespace vornix::ui
