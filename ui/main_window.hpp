#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPalette>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "analysis/highlight.hpp"
#include "ui/command_runner.hpp"
#include "ui/frame_pacer.hpp"
#include "ui/table_builder.hpp"
#include "ui/zoom.hpp"

class QKeyEvent;
class QScreen;
class QTimer;

namespace vornix {
class Session;
}

namespace vornix::ui {

class AboutDialog;
class DelayDialog;
class FileCommands;
class HelpWindow;
class ListModel;
class StatisticsWindow;
class WheelDialog;

// MainForm: the drawn betting table with its command strip, lists and menus. It holds
// no state of its own: every click, key and tick goes to the session through Run(), and
// Render() then brings the widgets in line with it.
class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(vornix::Session& session, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The command boundary: runs `command` on the session, shows whatever it throws in the
  // error box, and renders. See CommandRunner; hand Runner() to anything that runs
  // commands from its own widgets.
  bool Run(const std::function<void()>& command) const { return runner_.Run(command); }
  const CommandRunner& Runner() const { return runner_; }

  // Cheap when little changed: unchanged texts, visibilities and places are skipped.
  void Render();

  // One tick of Timer1: a simulated spin, and the window's update unless ticks come
  // faster than the window can follow, in which case the update comes a little later.
  void Timer1Timer();

  // Opens a spin file named on the command line or dropped on the window, as File > Open
  // opens the file chosen in its dialog.
  void OpenFile(const QString& path);

  vornix::Session& session() const { return session_; }
  // Options > Highlight unusual misses, as chosen (and stored) last.
  HighlightLevel Highlight() const { return highlight_; }
  void SetHighlight(HighlightLevel level);

  // The folder that keeps the record's journal (the user's data folder); the journal
  // starts, and the record is restored, when the window is first shown. Without one
  // the window keeps no journal.
  void SetJournalFolder(const QString& folder, const QString& noFolder = {}) {
    journalFolder_ = folder;
    noJournalFolder_ = noFolder;
  }
  // The room the window may take on its screen, in device-independent pixels: the
  // screen's available geometry unless set here (tests mock a screen with it). The
  // largest zoom offered is the largest at which the window fits it, and a zoom that
  // no longer fits gives way to that one.
  void SetScreenSpace(std::function<QRect()> space);
  // The wheel dialog, made the first time it is asked for.
  WheelDialog* wheelDialog();
  // View > "&Statistics...": created on first use and kept alive; null until then.
  StatisticsWindow* statisticsWindow() const { return statisticsWindow_; }

 signals:
  // The window was closed, by Exit or by its own close command.
  void closed();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // One local file dragged onto the window is accepted, and opened when dropped.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void ConnectCommands();
  void SetFocusOrder();

  void FormShow();
  void BtnExitClick();
  void New1Click();
  void EscapePressed();
  // A key of the typed entry; whether it was taken.
  bool TypedKeyPressed(QObject* watched, QKeyEvent* key);
  void TypedPause();
  void AfterTypedKey(bool refused);
  void UpdateEditActions();
  // Activates the window again after one of the program's dialogs or windows that had
  // the focus is hidden.
  void ReturnFocusAfter(QObject* watched);
  // The selected row of the history list, -1 when none.
  int SelectedHistoryRow() const;
  void CorrectSpinPrompt();
  void StartJournal();
  void ShowNotice(const QString& text);
  void SyncTimer();
  void RenderHighlight();
  bool ShowBetTooltip(QObject* watched, QEvent* event);
  void RenderPaced();
  void ShowStatistics();
  // The other dialogs and the help window, each made the first time it is shown.
  DelayDialog* delayDialog();
  AboutDialog* aboutDialog();
  HelpWindow* helpWindow();
  // Places the table at `zoom` and sizes the window to it.
  void ApplyZoom(const Zoom& zoom);
  // A zoom chosen in the View menu, kept for the next start.
  void ZoomTo(const Zoom& zoom);
  QRect ScreenSpace() const;
  // The window with its frame, or with a usual frame while its own is not known.
  QRect FrameRect() const;
  // The largest zoom at which the window, frame and menu bar included, fits its screen.
  Zoom LargestZoom() const;
  // Takes the zoom down to the largest that fits, if it no longer fits, and moves the
  // window into its screen's room; the stored zoom stays as the user chose it.
  void FitToScreen();
  void WatchScreen(QScreen* screen);
  std::int64_t NowMs() const { return clock_.elapsed(); }

  vornix::Session& session_;
  CommandRunner runner_;

  TableWidgets table_;
  CommandStrip strip_;
  Lists lists_;
  Menus menus_;
  ListModel* historyModel_ = nullptr;
  ListModel* stagingModel_ = nullptr;

  // What the widgets show, so that Render touches only what changed.
  std::array<int, kBetCount> labelValues_{};
  std::array<std::int8_t, kBetCount> labelShown_{};
  std::array<std::string, kSectorCount> pocketTextShown_;
  std::string lbrShown_;
  std::int8_t limitShown_ = -1;
  int markedButton_ = -1;  // the number whose button carries the last-spin mark

  ZoomPlacer placer_;
  Zoom zoom_;
  std::function<QRect()> screenSpace_;  // empty: the screen's available geometry
  QMetaObject::Connection screenWatch_;

  // Highlight unusual misses: the least Miss at which each label turns red, for the level
  // and the wheel they were worked out for, and which labels are red now. A label that is
  // not red has exactly the palette it was built with.
  HighlightLevel highlight_ = HighlightLevel::Off;
  std::array<int, kBetCount> unusualFrom_{};
  std::optional<HighlightLevel> unusualLevel_;
  WheelOrder unusualOrder_;
  int unusualPockets_ = 0;
  std::array<std::int8_t, kBetCount> redShown_{};
  std::array<QPalette, kBetCount> builtPalettes_;

  QTimer* timer1_ = nullptr;
  std::uint32_t timerIntervalMs_ = 0;
  // Pacing the window's updates behind a fast simulation: the deferred render, and what
  // the painting after the last render cost.
  QTimer* frameTimer_ = nullptr;
  FramePacer pacer_;
  QElapsedTimer clock_;
  std::int64_t paintNs_ = 0;

  DelayDialog* delayDialog_ = nullptr;
  WheelDialog* wheelDialog_ = nullptr;
  AboutDialog* aboutDialog_ = nullptr;
  FileCommands* fileCommands_ = nullptr;
  std::unique_ptr<HelpWindow> helpWindow_;
  StatisticsWindow* statisticsWindow_ = nullptr;

  bool formShown_ = false;  // FormShow runs on the first showing only

  QTimer* typedTimer_ = nullptr;   // the pause that commits a waiting typed digit
  QTimer* noticeTimer_ = nullptr;  // hides the notice again
  QString journalFolder_;
  QString noJournalFolder_;  // why there is no journal folder, for the user
};

}  // namespace vornix::ui
