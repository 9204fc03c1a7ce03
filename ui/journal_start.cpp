/*
 * Starts the tables' journals and tells the user how it went. SetFolder must come before Start,
 * because an empty folder ends Start before any journal is opened. Start brings the menu item into
 * line with the saved preference, starts the journals through the runner, and then reports: a
 * passing notice, at once or when the tables restored in the background are in, and an error box
 * for each message that has text.
 */
#include "ui/journal_start.hpp"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QSignalBlocker>
#include <QTimer>

#include "table/table_set.hpp"
#include "ui/command_runner.hpp"
#include "ui/error_box.hpp"
#include "ui/preferences.hpp"
#include "ui/qt_text.hpp"
#include "ui/table_tabs.hpp"
#include "ui/translated_text.hpp"

namespace vornix::ui {
NoticeLine::NoticeLine(QLabel* label, QObject* parent)
    : QObject(parent), label_(label), hide_(new QTimer(this)) {
  hide_->setSingleShot(true);
  connect(hide_, &QTimer::timeout, label_, &QWidget::hide);
}

// Starting a running timer begins its 5 seconds anew, so a note shown 3 seconds after another
// stays until second 8.
void NoticeLine::Show(const QString& text) {
  label_->setText(text);
  label_->setAccessibleName(text);
  label_->show();
  hide_->start(5000);
}

JournalStart::JournalStart(QWidget* window, TableTabs& tables, const CommandRunner& runner,
                           QAction* restoreRecord, QLabel* noticeLabel, NoticeLine& notice)
    : QObject(window),
      window_(window),
      tables_(tables),
      runner_(runner),
      restoreRecord_(restoreRecord),
      noticeLabel_(noticeLabel),
      notice_(notice) {
  connect(restoreRecord_, &QAction::toggled, this, [this](bool on) {
    if (folder_.isEmpty()) return;
    Preferences().SetRestoreRecord(on);
  });
}

void JournalStart::Start() {
  if (folder_.isEmpty()) {
    if (!noFolder_.isEmpty()) {
      ShowGeneralError(window_,
                       TranslatedText(noFolder_ + " This copy of Vornix runs without autosave."));
    }
    return;
  }
  const bool restore = Preferences().RestoreRecord();
  {
    // The item only takes over the saved preference here; its toggled signal would write the same
    // value back.
    const QSignalBlocker quiet(restoreRecord_);
    restoreRecord_->setChecked(restore);
  }
  std::vector<std::string> messages;
  // messages is filled by reference and read further down, so the command must have finished when
  // Run returns.
  runner_.Run([&] { messages = tables_.StartJournals(ToFileName(folder_), restore); });

  // The notice line holds a few words; a lock replaced says the whole of it in the tip.
  const QString replaced = TranslatedText(FromUtf8(tables_.Set().JournalNotice()));
  noticeLabel_->setToolTip(replaced);
  // The notes were the main window's first, and keep its translations.
  // The tables the start left for after its first paint count too, once they are in.
  const auto tell = [this, replaced] {
    const std::size_t n = tables_.Set().RestoredSpins();
    if (n > 0) {
      notice_.Show(
          n == 1
              ? QCoreApplication::translate("vornix::ui::MainWindow", "Restored 1 spin")
              : QCoreApplication::translate("vornix::ui::MainWindow", "Restored %1 spins").arg(n));
    } else if (!replaced.isEmpty()) {
      notice_.Show(QCoreApplication::translate("vornix::ui::MainWindow", "Old lock replaced"));
    }
  };
  if (tables_.RestoringInBack()) {
    // tell can run after Start has returned, hence its own copy of replaced; it asks for the
    // number of spins only when it runs.
    connect(&tables_, &TableTabs::restoredInBack, this, tell, Qt::SingleShotConnection);
  } else {
    tell();
  }
  for (const std::string& message : messages) {
    if (!message.empty()) ShowGeneralError(window_, TranslatedText(ErrorText(message.c_str())));
  }
}

}  // namespace vornix::ui
