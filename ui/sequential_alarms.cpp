/*
 * Marks the number buttons whose running CUSUM is in alarm. Record notices feed or discard the
 * monitor; Render builds it when it is missing or the wheel has changed, then touches only the
 * buttons whose state differs. The table and the menu item are not owned and must outlive their
 * use here.
 */
#include "ui/sequential_alarms.hpp"

#include <QAction>

#include "table/session.hpp"
#include "ui/accessibility.hpp"
#include "ui/number_button.hpp"
#include "ui/preferences.hpp"
#include "ui/record_notifier.hpp"
#include "ui/table_builder.hpp"

namespace vornix::ui {

SequentialAlarms::SequentialAlarms(const TableWidgets& table, QAction* item,
                                   const RecordNotifier* notifier, std::function<void()> render,
                                   QObject* parent)
    : QObject(parent),
      table_(table),
      item_(item),
      render_(std::move(render)),
      on_(Preferences().SequentialMonitoring()) {
  item_->setChecked(on_);
  connect(item_, &QAction::toggled, this, [this](bool on) {
    if (on == on_) return;
    SetOn(on);
    render_();
  });
  connect(notifier, &RecordNotifier::changed, this, &SequentialAlarms::OnRecordChanged);
}

void SequentialAlarms::SetOn(bool on) {
  on_ = on;
  // on_ is already set, so the toggled signal this raises returns at once and does not render.
  if (item_->isChecked() != on) item_->setChecked(on);
  Preferences().SetSequentialMonitoring(on);
  if (!on) monitor_.reset();
}

void SequentialAlarms::OnRecordChanged(const vornix::RecordNotice& notice) {
  // Without a monitor there is nothing to feed: the next render while on replays the whole record,
  // this spin included.
  if (!monitor_) return;
  if (notice.everything) {
    monitor_.reset();
  } else {
    monitor_->Feed(notice.spin);
  }
}

void SequentialAlarms::Render(const vornix::Session& s) {
  // marksShown_ lets one more render run after switching off, which clears the corners; later ones
  // return here.
  if (!on_ && !marksShown_) return;
  if (on_) {
    const WheelOrder& order = s.Wheel().order;
    const int pockets = s.Wheel().Pockets();
    if (!monitor_ || pockets != pockets_ || !(order == order_)) {
      order_ = order;
      pockets_ = pockets;
      monitor_.emplace(order_, pockets_);
      for (const RecordedSpin& spin : s.Scored().Record().Spins()) monitor_->Feed(spin.value);
    }
  }
  for (int n = 0; n < kSpinValueCount; ++n) {
    NumberButton* button = table_.numberButtons[static_cast<std::size_t>(n)];
    const bool alarm = on_ && monitor_->InAlarm(static_cast<SpinValue>(n));
    if (button->Alarmed() == alarm) continue;
    button->SetAlarmed(alarm);
    button->setAccessibleDescription(NumberButtonDescription(n, button->Marked(), alarm));
  }
  marksShown_ = on_;
}

}  // namespace vornix::ui
