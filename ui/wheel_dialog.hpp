#pragma once

#include <QDialog>
#include <array>

#include "wheel/wheel_order.hpp"

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vornix {
class Session;
}

namespace vornix::ui {

class CommandRunner;

// "Roulette wheel" (Whell): four radio buttons with their wheel strings, and OK.
class WheelDialog : public QDialog {
  Q_OBJECT
 public:
  WheelDialog(vornix::Session& session, const CommandRunner& runner, QWidget* parent = nullptr);

  // Brings the custom edits and the radio marks in line with the session.
  void SyncFromSession();

 signals:
  // A radio button ran a wheel selection (whether it succeeded or not): the table's
  // layout and pocket texts may have changed.
  void wheelSelected();

 private:
  // The mark has just moved to `kind`: the wheel is selected.
  void OnWheelChosen(WheelKind kind);

  vornix::Session& session_;
  const CommandRunner& runner_;
  std::array<QRadioButton*, 4> radios_{};
  std::array<QLineEdit*, 4> edits_{};
  QButtonGroup* group_ = nullptr;
  QPushButton* ok_ = nullptr;
  bool syncing_ = false;
};

}  // namespace vornix::ui
