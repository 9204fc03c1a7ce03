#include "ui/spin_list_preview.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/preferences.hpp"
#include "ui/qt_text.hpp"

namespace vornix::ui {

namespace {

QString SpinName(SpinValue spin) {
  return FromUtf8(SpinText(spin));
}

}  // namespace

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
  for (QRadioButton* radio : {newestFirst_, oldestFirst_}) {
    connect(radio, &QRadioButton::toggled, this, [this](bool checked) {
      if (!checked) return;
      Preferences().SetPasteNewestFirst(newestFirst_->isChecked());
      Refresh();
    });
  }

  spins_ = new QPlainTextEdit(this);
  named(spins_, "Spins");
  spins_->setReadOnly(true);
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
  const std::vector<SpinValue> entering = OldestFirst(list_.spins, order);
  const std::size_t total = list_.spins.size() + list_.spinsNotKept;

  count_->setText(total == 0 ? tr("No spins found.")
                             : tr("Spins to enter, oldest first: %1").arg(total));
  QString shown;
  shown.reserve(static_cast<qsizetype>(entering.size() * 4));
  for (std::size_t i = 0; i < entering.size(); ++i) {
    if (i > 0) shown += QLatin1String(", ");
    shown += SpinName(entering[i]);
  }
  spins_->setPlainText(shown);

  unreadCaption_->setText(tr("Not read: %1").arg(list_.unreadCount));
  QStringList lines;
  for (const UnreadToken& token : list_.unread) {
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
  if (const auto refused = holds_ ? FirstRefused(list_.spins, holds_) : std::nullopt) {
    refusal = tr("The wheel in force has no %1 (spin %2 of the list): nothing is entered.")
                  .arg(SpinName(list_.spins[*refused]))
                  .arg(*refused + 1);
  } else if (total > room_) {
    refusal = tr("The record has room for %1 more spins and the list holds %2: nothing is "
                 "entered.")
                  .arg(room_)
                  .arg(total);
  }
  refusal_->setText(refusal);
  refusal_->setVisible(!refusal.isEmpty());
  acceptable_ = total > 0 && refusal.isEmpty();
  emit Changed();
}

}  // namespace vornix::ui
