#pragma once

// Shared by the dialogs' test programs: a parent window, a session and the command
// runner a dialog reports through, in a working folder of their own, and a typist that
// knows every character.

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>

#include "folder_fixture.hpp"
#include "table/session.hpp"
#include "ui/about_dialog.hpp"
#include "ui/command_runner.hpp"
#include "ui/delay_dialog.hpp"
#include "ui/wheel_dialog.hpp"

namespace vornix::ui::testing {

// Types text a character at a time, any character (QTest's own typing knows ASCII only).
inline void Type(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &release);
  }
}

template <typename T>
T* Child(QWidget* parent, const char* name) {
  T* child = parent->findChild<T*>(name);
  if (!child) qFatal("no control %s", name);
  return child;
}

// StartAll() once before the tests, Start() before each and Stop() after it.
class DialogFixture {
 protected:
  void StartAll();
  void Start();
  void Stop();

  QDialog* MakeDialog(const QString& name);

  WorkingFolder dir_;
  std::unique_ptr<QWidget> window_;
  std::unique_ptr<Session> session_;
  std::string delayText_;  // the window's kept Delay text
  std::unique_ptr<vornix::ui::CommandRunner> runner_;
};

inline void DialogFixture::StartAll() {
  QStandardPaths::setTestModeEnabled(true);
  QApplication::setApplicationName("Vornix");
  QVERIFY(dir_.Enter());
}

inline void DialogFixture::Start() {
  window_ = std::make_unique<QWidget>();
  session_ = std::make_unique<Session>();
  delayText_ = "1";
  runner_ = std::make_unique<vornix::ui::CommandRunner>(window_.get(), [] {});
}

inline void DialogFixture::Stop() {
  runner_.reset();
  window_.reset();
  session_.reset();
}

inline QDialog* DialogFixture::MakeDialog(const QString& name) {
  if (name == "Whell") return new WheelDialog(*session_, *runner_, window_.get());
  if (name == "Delay") return new DelayDialog(*session_, delayText_, *runner_, window_.get());
  return new AboutDialog(window_.get());
}

}  // namespace vornix::ui::testing
