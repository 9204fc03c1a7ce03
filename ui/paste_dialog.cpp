#include "ui/paste_dialog.hpp"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/preferences.hpp"

namespace vornix::ui {

namespace {

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString SpinName(SpinValue spin) {
  return QString::fromStdString(SpinText(spin));
}

}  // namespace

PasteSpinsDialog::PasteSpinsDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("PasteSpins");
  setWindowTitle(tr("Paste Spins"));

  count_ = new QLabel(this);
  count_->setObjectName("PasteCount");

  newestFirst_ = new QRadioButton(tr("&Newest first, as in a spin file"), this);
  newestFirst_->setObjectName("PasteNewestFirst");
  oldestFirst_ = new QRadioButton(tr("&Oldest first"), this);
  oldestFirst_->setObjectName("PasteOldestFirst");
  (Preferences().PasteNewestFirst() ? newestFirst_ : oldestFirst_)->setChecked(true);
  auto* order = new QHBoxLayout;
  order->addWidget(new QLabel(tr("The text lists its spins:"), this));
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

  preview_ = new QPlainTextEdit(this);
  preview_->setObjectName("PastePreview");
  preview_->setReadOnly(true);
  preview_->setAccessibleName(tr("Spins to enter, oldest first"));

  unreadCaption_ = new QLabel(this);
  unreadCaption_->setObjectName("PasteUnreadCaption");
  unread_ = new QPlainTextEdit(this);
  unread_->setObjectName("PasteUnread");
  unread_->setReadOnly(true);
  unread_->setAccessibleName(tr("Pieces of the text that are no spin"));
  unreadCaption_->setBuddy(unread_);

  refusal_ = new QLabel(this);
  refusal_->setObjectName("PasteRefusal");
  refusal_->setWordWrap(true);

  buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons_->setObjectName("PasteButtons");
  buttons_->button(QDialogButtonBox::Ok)->setObjectName("PasteOk");
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(count_);
  layout->addLayout(order);
  layout->addWidget(preview_, 2);
  layout->addWidget(unreadCaption_);
  layout->addWidget(unread_, 1);
  layout->addWidget(refusal_);
  layout->addWidget(buttons_);
  resize(520, 380);
}

void PasteSpinsDialog::SetText(const QString& text, Holds holds, std::size_t room) {
  const QByteArray bytes = text.toUtf8();
  list_ =
      ParseSpinList(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  holds_ = std::move(holds);
  room_ = room;
  Refresh();
}

std::vector<SpinValue> PasteSpinsDialog::SpinsToEnter() const {
  if (!acceptable_) return {};
  return OldestFirst(list_.spins, newestFirst_->isChecked() ? SpinListOrder::NewestFirst
                                                            : SpinListOrder::OldestFirst);
}

void PasteSpinsDialog::Refresh() {
  const SpinListOrder order =
      newestFirst_->isChecked() ? SpinListOrder::NewestFirst : SpinListOrder::OldestFirst;
  const std::vector<SpinValue> entering = OldestFirst(list_.spins, order);
  const std::size_t total = list_.spins.size() + list_.spinsNotKept;

  count_->setText(total == 0 ? tr("The text holds no spins.")
                             : tr("Spins to enter, oldest first: %1").arg(total));
  QString shown;
  shown.reserve(static_cast<qsizetype>(entering.size() * 4));
  for (std::size_t i = 0; i < entering.size(); ++i) {
    if (i > 0) shown += QLatin1String(", ");
    shown += SpinName(entering[i]);
  }
  preview_->setPlainText(shown);

  unreadCaption_->setText(tr("Not read: %1").arg(list_.unreadCount));
  QStringList lines;
  for (const UnreadToken& token : list_.unread) {
    lines << tr("piece %1, line %2, column %3: %4")
                 .arg(token.index)
                 .arg(token.line)
                 .arg(token.column)
                 .arg(FromUtf8(token.text));
  }
  if (list_.unreadCount > list_.unread.size()) {
    lines << tr("and %1 more").arg(list_.unreadCount - list_.unread.size());
  }
  unread_->setPlainText(lines.join(QLatin1Char('\n')));

  QString refusal;
  if (const auto refused = holds_ ? FirstRefused(list_.spins, holds_) : std::nullopt) {
    refusal = tr("The wheel in force has no %1 (spin %2 of the text): nothing is pasted.")
                  .arg(SpinName(list_.spins[*refused]))
                  .arg(*refused + 1);
  } else if (total > room_) {
    refusal = tr("The record has room for %1 more spins and the text holds %2: nothing is "
                 "pasted.")
                  .arg(room_)
                  .arg(total);
  }
  refusal_->setText(refusal);
  refusal_->setVisible(!refusal.isEmpty());
  acceptable_ = total > 0 && refusal.isEmpty();
  buttons_->button(QDialogButtonBox::Ok)->setEnabled(acceptable_);
}

}  // namespace vornix::ui
