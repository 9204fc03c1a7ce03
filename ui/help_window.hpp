#pragma once

#include <QWidget>

namespace vornix::ui {

// The program's own help, shown in a window of its own.
class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Shows the window at the help's contents page.
  void ShowContents();
};

}  // namespace vornix::ui
