#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace vornix {
class Session;
}

namespace vornix::ui {

class SpinEdit;

// "Delay": the simulation's pace in seconds; OK sets the timer interval.
class DelayDialog : public QDialog {
  Q_OBJECT
 public:
  explicit DelayDialog(vornix::Session& session, QWidget* parent = nullptr);

 private:
  void BitBtn1Click();

  vornix::Session& session_;
  SpinEdit* spinEdit_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace vornix::ui
