#pragma once

// Shared by the window's test programs: a session with its window, shown as at
// start-up, and a catcher for the modal boxes a command opens.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "folder_fixture.hpp"
#include "table/session.hpp"
#include "ui/main_window.hpp"
#include "ui/wheel_dialog.hpp"

namespace vornix::ui::testing {

// The window reads and writes the user's preferences (QSettings) and data folders: every
// test program that includes this file points them at private folders before main()
// runs, so no test sees or changes the user's own files or another program's.
class PrivateUserFolders {
 public:
  PrivateUserFolders() {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root_.filePath("config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root_.filePath("data")));
  }
  QString config() const { return root_.filePath("config"); }

 private:
  QTemporaryDir root_;
};
inline const PrivateUserFolders kPrivateUserFolders;

// A session and its main window, shown (so FormShow has run) and active, so that
// shortcuts reach it.
struct Table {
  vornix::Session session;
  MainWindow window{session};

  template <typename T = QWidget>
  T* Find(const QString& name) const {
    return window.findChild<T*>(name);
  }
  QLabel* Label(const QString& name) const { return Find<QLabel>(name); }
  QPushButton* Button(const QString& name) const { return Find<QPushButton>(name); }
  QAction* Action(const QString& name) const { return Find<QAction>(name); }
  QListView* List(const QString& name) const { return Find<QListView>(name); }
  QTimer* Timer1() const { return Find<QTimer>("Timer1"); }

  void Click(const QString& button) const { QTest::mouseClick(Button(button), Qt::LeftButton); }
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&window, static_cast<Qt::Key>(key), modifiers);
  }
  // A wheel chosen as the wheel dialog does it: the selection, then its signal.
  void ChooseWheel(vornix::WheelKind kind) {
    session.ClickWheel(kind);
    emit window.wheelDialog()->wheelSelected();
  }

  // The history list's rows from the top.
  QStringList Rows(const QString& list = "ListBox1") const {
    QStringList rows;
    const QAbstractItemModel* model = List(list)->model();
    for (int r = 0; r < model->rowCount(); ++r) rows << model->index(r, 0).data().toString();
    return rows;
  }
};

inline std::unique_ptr<Table> ShowTable() {
  auto table = std::make_unique<Table>();
  table->window.show();
  table->window.activateWindow();
  if (!QTest::qWaitForWindowActive(&table->window)) return nullptr;
  return table;
}

// What a modal box said, once it has been closed.
struct SeenBox {
  int count = 0;
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttons = 0;
};

// Watches for modal windows while it lives: message boxes are recorded and closed with
// their button; any other modal dialog is closed after `dialogDelayMs`, with `onDialog`
// run just before.
class ModalCatcher : public QObject {
 public:
  explicit ModalCatcher(int dialogDelayMs = 0, std::function<void()> onDialog = {})
      : dialogDelayMs_(dialogDelayMs), onDialog_(std::move(onDialog)) {
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, &ModalCatcher::Poll);
    timer_.start();
  }

  SeenBox box;
  int dialogs = 0;

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* message = qobject_cast<QMessageBox*>(modal)) {
      ++box.count;
      box.title = message->windowTitle();
      box.text = message->text();
      box.icon = message->icon();
      box.buttons = static_cast<int>(message->buttons().size());
      if (QAbstractButton* ok = message->button(QMessageBox::Ok)) {
        ok->click();
      } else {
        message->reject();
      }
      return;
    }
    auto* dialog = qobject_cast<QDialog*>(modal);
    if (!dialog) {
      seenSince_ = nullptr;
      return;
    }
    if (dialog != seenSince_) {
      seenSince_ = dialog;
      opened_.start();
      return;
    }
    if (opened_.elapsed() < dialogDelayMs_) return;
    ++dialogs;
    if (onDialog_) onDialog_();
    seenSince_ = nullptr;
    if (dialog->isVisible()) dialog->reject();
  }

  QTimer timer_;
  int dialogDelayMs_;
  std::function<void()> onDialog_;
  QDialog* seenSince_ = nullptr;
  QElapsedTimer opened_;
};

}  // namespace vornix::ui::testing
