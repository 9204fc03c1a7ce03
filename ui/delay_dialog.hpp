#pragma once

#include <QDialog>

namespace vornix {
class Session;
}

namespace vornix::ui {

// "Delay": the simulation's pace in seconds; OK sets the timer interval.
class DelayDialog : public QDialog {
  Q_OBJECT
 public:
  explicit DelayDialog(vornix::Session& session, QWidget* parent = nullptr);

 private:
  vornix::Session& session_;
};

}  // namespace vornix::ui
