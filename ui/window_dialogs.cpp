/*
 * Ties five menu actions to the dialogs and windows they open. Each is built by the first request
 * and reused afterwards; those for the wheel, delay and statistics are kept in the front table's
 * pane, so the same menu item opens a different object once another table is in front. Wheel,
 * delay and about block in exec() and the render callback runs when they return, while statistics
 * and help are only shown.
 */
#include "ui/window_dialogs.hpp"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>

#include "ui/about_dialog.hpp"
#include "ui/delay_dialog.hpp"
#include "ui/error_box.hpp"
#include "ui/help_window.hpp"
#include "ui/menu_builder.hpp"
#include "ui/statistics_module.hpp"
#include "ui/statistics_window.hpp"
#include "ui/table_pane.hpp"
#include "ui/table_tabs.hpp"
#include "ui/wheel_dialog.hpp"

namespace vornix::ui {

WindowDialogs::WindowDialogs(QMainWindow* window, TableTabs& tables, const CommandRunner& runner,
                             const Menus& menus, std::function<void()> render)
    : QObject(window),
      window_(window),
      tables_(tables),
      runner_(runner),
      render_(std::move(render)) {
  // The dialogs run their own commands; what they changed shows when they close.
  connect(menus.wheel, &QAction::triggered, this, [this] {
    Wheel()->exec();
    render_();
  });
  connect(menus.speed, &QAction::triggered, this, [this] {
    Delay()->exec();
    render_();
  });
  connect(menus.statistics, &QAction::triggered, this, &WindowDialogs::ShowStatistics);
  connect(menus.contents, &QAction::triggered, this, [this] { Help()->ShowContents(); });
  connect(menus.about, &QAction::triggered, this, [this] {
    About()->exec();
    render_();
  });
}

// Defined here, where HelpWindow is a complete type, because the unique_ptr member must be able to
// delete it.
WindowDialogs::~WindowDialogs() = default;

void WindowDialogs::ShowStatistics() {
  // A reference to the pane's own pointer, so the assignment below stores the new window there.
  // After a failure it stays null and the next request tries again.
  StatisticsWindow*& statistics = tables_.Front().statistics;
  if (!statistics) {
    QString problem;
    statistics = NewStatisticsWindow(tables_.Front().session, window_, problem);
    if (!statistics) {
      // The words were the main window's first, and keep its translations.
      ShowGeneralError(window_,
                       QCoreApplication::translate("vornix::ui::MainWindow",
                                                   "The statistics window cannot be opened: %1")
                           .arg(problem));
      return;
    }
  }
  statistics->show();  // its show renders it
  statistics->raise();
  statistics->activateWindow();
}

WheelDialog* WindowDialogs::Wheel() {
  // The connection captures this pane, not whichever is in front when the signal arrives, so the
  // pane must keep its address while the dialog can emit. Connecting inside the branch gives each
  // dialog one connection.
  TablePane* front = &tables_.Front();
  if (!front->wheelDialog) {
    front->wheelDialog = new WheelDialog(front->session, runner_, window_);
    // A wheel chosen in the dialog changes the table while the dialog is still open.
    connect(front->wheelDialog, &WheelDialog::wheelSelected, this, [this, front] {
      tables_.WheelChanged(*front);
      render_();
    });
  }
  return front->wheelDialog;
}

DelayDialog* WindowDialogs::Delay() {
  TablePane& front = tables_.Front();
  if (!front.delayDialog) {
    front.delayDialog = new DelayDialog(front.session, front.delayText, runner_, window_);
  }
  return front.delayDialog;
}

AboutDialog* WindowDialogs::About() {
  if (!about_) about_ = new AboutDialog(window_);
  return about_;
}

HelpWindow* WindowDialogs::Help() {
  if (!help_) help_ = std::make_unique<HelpWindow>();
  return help_.get();
}

}  // namespace vornix::ui
