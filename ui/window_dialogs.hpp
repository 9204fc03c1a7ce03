#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QMainWindow;

namespace vornix::ui {

class AboutDialog;
class CommandRunner;
class DelayDialog;
class HelpWindow;
class TableTabs;
class WheelDialog;
struct Menus;

// The window's dialogs and its help window, with the menu items that show them: Options >
// Roulette wheel and Delay and View > Statistics of the table in front (each table keeps
// its own, in its TablePane), Help > Contents and About of the whole window. Each is made
// the first time it is wanted and then kept, so that what it holds stays from one showing
// to the next; building them at start would cost the start a good part of its time.
class WindowDialogs : public QObject {
  Q_OBJECT
 public:
  // `render` brings the window in line with the session after a dialog closed.
  WindowDialogs(QMainWindow* window, TableTabs& tables, const CommandRunner& runner,
                const Menus& menus, std::function<void()> render);
  ~WindowDialogs() override;

  // The wheel dialog of the table in front, made the first time it is asked for.
  WheelDialog* Wheel();

 private:
  // The statistics window of the table in front, shown and raised; a module that cannot
  // be loaded is named in the error box.
  void ShowStatistics();
  DelayDialog* Delay();
  AboutDialog* About();
  HelpWindow* Help();

  QMainWindow* window_;
  TableTabs& tables_;
  const CommandRunner& runner_;
  std::function<void()> render_;
  AboutDialog* about_ = nullptr;
  std::unique_ptr<HelpWindow> help_;  // a window of its own, beside the main window
};

}  // namespace vornix::ui
