#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "analysis/cusum.hpp"
#include "wheel/wheel_order.hpp"

class QAction;

namespace vornix {
class Session;
struct RecordNotice;
}  // namespace vornix

namespace vornix::ui {

struct TableWidgets;
class RecordNotifier;

// Options > Sequential monitoring: while it is on, each number of the wheel in force whose
// CUSUM (the report's, see analysis/cusum.hpp) is in alarm carries the alarm's corner on
// its button, and says so to a screen reader. Kept in the preferences; off at first.
//
// The monitor follows the record's notices: a new spin is fed to it (O(1), and a render
// then asks each of the 38 buttons once); any other change, or another wheel, has it fed
// the whole record again, once, at the next render. While off it costs nothing.
class SequentialAlarms : public QObject {
  Q_OBJECT
 public:
  // `render` brings the window in line after the menu item is toggled.
  SequentialAlarms(const TableWidgets& table, QAction* item, const RecordNotifier* notifier,
                   std::function<void()> render, QObject* parent);

  bool On() const { return on_; }
  void SetOn(bool on);  // and keeps it for the next start

  void Render(const vornix::Session& session);

 private:
  void OnRecordChanged(const vornix::RecordNotice& notice);

  const TableWidgets& table_;
  QAction* item_;
  std::function<void()> render_;
  bool on_ = false;
  // The monitor of the record's spins on the wheel it was made for; none while off, or
  // when a change other than a new spin has yet to be fed.
  std::optional<CusumMonitor> monitor_;
  WheelOrder order_;
  int pockets_ = 0;
  bool marksShown_ = false;
};

}  // namespace vornix::ui
