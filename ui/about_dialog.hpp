#pragma once

#include <QDialog>

namespace vornix::ui {

// "About" (Form3).
class AboutDialog : public QDialog {
  Q_OBJECT
 public:
  explicit AboutDialog(QWidget* parent = nullptr);
};

}  // namespace vornix::ui
