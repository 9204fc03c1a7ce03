#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "statistics/bet_catalogue.hpp"
#include "wheel/spin_value.hpp"
#include "wheel/wheel_order.hpp"

class QAction;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace vornix {
class Session;
}

namespace vornix::ui {

class AboutDialog;
class DelayDialog;
class FileCommands;
class HelpWindow;
class HistoryModel;
class ListBox;
class StagingModel;
class WheelDialog;

// MainForm: the drawn betting table with its command strip, lists and menus. It holds
// no state of its own: every click, key and tick goes to the session, and Render()
// then brings the widgets in line with it.
class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(vornix::Session& session, QWidget* parent = nullptr);
  ~MainWindow() override;

  // Cheap when little changed: unchanged texts, visibilities and places are skipped.
  void Render();

  // One tick of Timer1: a simulated spin, and the window's update unless ticks come
  // faster than the window can follow, in which case the update comes a little later.
  void Timer1Timer();

  vornix::Session& session() const { return session_; }
  WheelDialog* wheelDialog() const { return wheelDialog_; }

 signals:
  // The window was closed, by Exit or by its own close command.
  void closed();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildTable(QWidget* client);
  void BuildCommandStrip(QWidget* client);
  void BuildLists(QWidget* client);
  void BuildMenus();
  void SetFocusOrder();

  // Runs a command; an error it raises is shown in the general error box.
  template <typename Command>
  void RunCommand(Command&& command);

  void FormShow();
  void BtnExitClick();
  void New1Click();
  void EscapePressed();
  void SyncTimer();
  void RenderPaced();

  vornix::Session& session_;

  std::array<QLabel*, kBetCount> labels_{};
  std::array<int, kBetCount> labelValues_{};  // what each label shows; kBlank when empty
  std::array<std::int8_t, kBetCount> labelShown_{};
  std::array<QPushButton*, kSpinValueCount> numberButtons_{};
  std::array<QLabel*, kSectorCount> pocketTexts_{};
  std::array<std::string, kSectorCount> pocketTextShown_;
  QFrame* shape13_ = nullptr;
  QFrame* shape14_ = nullptr;
  QLabel* lbr_ = nullptr;
  std::string lbrShown_;
  QLabel* textMiss_ = nullptr;
  QLabel* textMax_ = nullptr;
  QLabel* textCount_ = nullptr;
  QLabel* staticText1_ = nullptr;
  QPushButton* btnClear_ = nullptr;
  QPushButton* btnRun_ = nullptr;
  QPushButton* btnStop_ = nullptr;
  QPushButton* btnExit_ = nullptr;
  ListBox* listBox1_ = nullptr;
  ListBox* listBox2_ = nullptr;
  HistoryModel* historyModel_ = nullptr;
  StagingModel* stagingModel_ = nullptr;

  std::array<QAction*, 5> viewActions_{};     // F2..F6
  std::array<QAction*, 3> counterActions_{};  // F7..F9

  QTimer* timer1_ = nullptr;
  std::uint32_t timerIntervalMs_ = 0;
  // Pacing the window's updates behind a fast simulation: the deferred render, when
  // the last one was, and what it and the painting after it cost.
  QTimer* frameTimer_ = nullptr;
  QElapsedTimer sinceRender_;
  qint64 renderNs_ = 0;
  qint64 paintNs_ = 0;

  DelayDialog* delayDialog_ = nullptr;
  WheelDialog* wheelDialog_ = nullptr;
  AboutDialog* aboutDialog_ = nullptr;
  FileCommands* fileCommands_ = nullptr;
  std::unique_ptr<HelpWindow> helpWindow_;

  bool formShown_ = false;  // FormShow runs on the first showing only
};

}  // namespace vornix::ui
