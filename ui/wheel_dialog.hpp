#pragma once

#include <QDialog>

namespace vornix {
class Session;
}

namespace vornix::ui {

// "Roulette wheel" (Whell): four radio buttons with their wheel strings, and OK.
class WheelDialog : public QDialog {
  Q_OBJECT
 public:
  explicit WheelDialog(vornix::Session& session, QWidget* parent = nullptr);

  // Brings the custom edits and the radio marks in line with the session.
  void SyncFromSession();

 signals:
  // A radio button ran a wheel selection (whether it succeeded or not): the table's
  // layout and pocket texts may have changed.
  void wheelSelected();

 private:
  vornix::Session& session_;
};

}  // namespace vornix::ui
