/*
 * Lets the user set the simulation's pace in whole seconds and hands it to the session in
 * milliseconds. The edit starts with the text last confirmed; OK closes the dialog, converts the
 * text and, only if the conversion succeeds, sets the interval and keeps the text for the next
 * dialog. The command runner turns a refusal into an error box.
 */
#include "ui/delay_dialog.hpp"

#include <QLabel>
#include <QPushButton>

#include "errors/error.hpp"
#include "table/session.hpp"
#include "ui/accessibility.hpp"
#include "ui/command_runner.hpp"
#include "ui/control_names.hpp"
#include "ui/dialog_look.hpp"
#include "ui/qt_text.hpp"
#include "ui/spin_edit.hpp"
#include "ui/table_layout.hpp"
#include "wheel/integer_text.hpp"

namespace vornix::ui {

namespace {

// No layout places the label: its top left corner is fixed, and a longer translation extends it to
// the right. The parent owns it.
QLabel* MakeCaption(QWidget* parent, const char* name, const QString& text, int left, int top,
                    const QFont& font) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(font);
  label->move(left, top);
  label->adjustSize();  // sized to its text
  return label;
}

}  // namespace

Result<std::uint32_t> DelayIntervalMs(std::string_view secondsText) {
  const std::int64_t seconds = ParseIntegerText(secondsText).value_or(0);
  // Checked in 64 bits, before the narrowing cast below could wrap the value. 4294967 seconds give
  // 4294967000 ms and pass; 4294968 give 4294968000, above 4294967295, and are refused. 0 is
  // allowed.
  if (seconds < 0 || seconds * 1000 > 0xFFFFFFFFLL) return Failure{FailureCode::DelayOutOfRange};
  return static_cast<std::uint32_t>(seconds * 1000);
}

DelayDialog::DelayDialog(vornix::Session& session, std::string& keptText,
                         const CommandRunner& runner, QWidget* parent)
    : QDialog(parent), session_(session), keptText_(keptText), runner_(runner) {
  setObjectName(names::kSpeedDialog);
  setWindowTitle(tr("Delay"));
  setFont(TableFont(11, false));
  // The client area becomes 171 by 95 pixels, and the positions below are relative to it.
  SetOuterSize(this, 179, 122);
  move(377, 258);

  const QFont big = TableFont(16, true);
  MakeCaption(this, names::kSpeedCaption, tr("Delay"), 8, 24, big);

  seconds_ = new SpinEdit(this);
  seconds_->setObjectName(names::kSpeedSeconds);
  seconds_->setGeometry(64, 16, 49, 30);
  seconds_->setFont(big);
  seconds_->setText(FromUtf8(keptText_));

  MakeCaption(this, names::kSecondsCaption, tr("Sec."), 120, 24, big);

  ok_ = MakeOkButton(this, 48, 56);
  connect(ok_, &QPushButton::clicked, this, &DelayDialog::OnOk);

  setTabOrder(seconds_, ok_);
  seconds_->setFocus();
  DescribeDialog(this);
}

void DelayDialog::OnOk() {
  accept();
  // Closed first: a refused delay is reported over the window, not over the dialog.
  runner_.Run([this] {
    const std::string text = ToUtf8(seconds_->text());
    const Result<std::uint32_t> interval = DelayIntervalMs(text);
    // A refused delay leaves the interval and the kept text as they were.
    if (!interval) throw Error(interval.error());
    // The text is kept last, so that it stays unchanged if setting the interval throws.
    session_.SetIntervalMs(*interval);
    keptText_ = text;
  });
}

}  // namespace vornix::ui
