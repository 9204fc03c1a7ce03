#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace vornix {
class Session;
}

namespace vornix::ui {

class CommandRunner;
class SpinEdit;

// "Delay": the simulation's pace in seconds; OK sets the timer interval.
class DelayDialog : public QDialog {
  Q_OBJECT
 public:
  DelayDialog(vornix::Session& session, const CommandRunner& runner, QWidget* parent = nullptr);

 private:
  // OK: the dialog closes, then the seconds typed set the interval.
  void OnOk();

  vornix::Session& session_;
  const CommandRunner& runner_;
  SpinEdit* seconds_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace vornix::ui
