#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;

namespace vornix::ui {

// The program's own help, shown in a window of its own.
class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Shows the window at the help's contents page.
  void ShowContents();

  // Where the help's pages live (compiled into the program).
  static QUrl ContentsUrl();

 private:
  QTextBrowser* browser_ = nullptr;
};

}  // namespace vornix::ui
