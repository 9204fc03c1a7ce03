#pragma once

// Drives the modal windows a command opens: each step waits for a visible window of a
// given objectName and acts on it from inside that window's own event loop. A step that
// waits too long, or a window nobody expected, is recorded as a failure and closed, so a
// test fails quickly instead of hanging in exec().

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <utility>

namespace vornix::test {

class ModalDriver : public QObject {
 public:
  using Action = std::function<void(QWidget*)>;

  ModalDriver() {
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
    timer_.start();
    waiting_.start();
  }

  ModalDriver& Then(const QString& name, Action action) {
    return ThenWhen(name, {}, std::move(action));
  }
  // As Then, once `ready` also holds for the window (a dialog that fills itself in
  // the background, for example).
  ModalDriver& ThenWhen(const QString& name, std::function<bool(QWidget*)> ready, Action action) {
    steps_.push_back({name, std::move(ready), std::move(action)});
    waiting_.restart();
    return *this;
  }

  // How long a step waits for its window before it fails: long, since a loaded machine
  // can take seconds to show a box, and only a test that is failing anyway waits it out.
  static constexpr qint64 kPatienceMs = 20000;

  bool Done() const { return steps_.empty(); }
  const QString& Failure() const { return failure_; }

 private:
  struct Step {
    QString name;
    std::function<bool(QWidget*)> ready;
    Action action;
  };

  static QWidget* FindShown(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->isVisible() && w->objectName() == name) return w;
    }
    return nullptr;
  }

  void Fail(const QString& why) {
    if (failure_.isEmpty()) failure_ = why;
    steps_.clear();
    for (int guard = 0; guard < 10; ++guard) {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal) break;
      if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
      } else {
        modal->close();
      }
    }
  }

  void Poll() {
    if (steps_.empty()) {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        Fail("unexpected window " + modal->objectName() + ": " + modal->windowTitle());
      }
      return;
    }
    QWidget* w = FindShown(steps_.front().name);
    if (w && steps_.front().ready && !steps_.front().ready(w)) w = nullptr;
    if (w) {
      Step step = std::move(steps_.front());
      steps_.pop_front();
      waiting_.restart();
      // Acted on outside this tick, so that a window the action opens in turn finds
      // the poll running again inside its own event loop.
      QPointer<QWidget> target(w);
      QTimer::singleShot(0, this, [target, action = std::move(step.action)] {
        if (target) action(target);
      });
      return;
    }
    if (waiting_.elapsed() > kPatienceMs) Fail("no window " + steps_.front().name);
  }

  QTimer timer_;
  QElapsedTimer waiting_;
  std::deque<Step> steps_;
  QString failure_;
};

// Types a name into a non-native file dialog and presses Return, as a user would.
inline void ChooseFile(QWidget* dialog, const QString& name) {
  auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
  QVERIFY(edit);
  edit->setText(name);
  QTest::keyClick(edit, Qt::Key_Return);
}

inline void Press(QWidget* box, QMessageBox::StandardButton which) {
  auto* messageBox = qobject_cast<QMessageBox*>(box);
  QVERIFY(messageBox);
  QAbstractButton* button = messageBox->button(which);
  QVERIFY(button);
  button->click();
}

struct BoxSeen {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
};

inline BoxSeen ReadBox(QWidget* box) {
  auto* messageBox = qobject_cast<QMessageBox*>(box);
  if (!messageBox) return {};
  return {messageBox->windowTitle(), messageBox->text(), messageBox->icon()};
}

// A step that notes what the box said in `box`, then presses `which`.
inline ModalDriver::Action ReadThenPress(BoxSeen& box,
                                         QMessageBox::StandardButton which = QMessageBox::Ok) {
  return [&box, which](QWidget* w) {
    box = ReadBox(w);
    Press(w, which);
  };
}

}  // namespace vornix::test
