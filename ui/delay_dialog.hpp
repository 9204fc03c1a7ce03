#pragma once

#include <QDialog>
#include <cstdint>
#include <string>
#include <string_view>

#include "errors/result.hpp"

class QLabel;
class QPushButton;

namespace vornix {
class Session;
}

namespace vornix::ui {

class CommandRunner;
class SpinEdit;

// The interval of the seconds typed in the Delay dialog: a text that is no whole number
// counts as 0 seconds. A negative delay, or one whose milliseconds do not fit 32 bits, is
// refused (DelayOutOfRange).
Result<std::uint32_t> DelayIntervalMs(std::string_view secondsText);

// "Delay": the simulation's pace in seconds; OK sets the timer interval. The seconds as
// last confirmed live in `keptText`, which the window holds for the run: a dialog made
// again shows them.
class DelayDialog : public QDialog {
  Q_OBJECT
 public:
  DelayDialog(vornix::Session& session, std::string& keptText, const CommandRunner& runner,
              QWidget* parent = nullptr);

 private:
  // OK: the dialog closes, then the seconds typed set the interval.
  void OnOk();

  vornix::Session& session_;
  std::string& keptText_;
  const CommandRunner& runner_;
  SpinEdit* seconds_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace vornix::ui
