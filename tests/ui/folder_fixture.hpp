#pragma once

// Files for the window's test programs: a fresh working directory, so that no VNX.INI from
// wherever the tests run leaks in and none a test writes lands there, and whole-file
// writes in the settings file's line format.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

namespace vornix::ui::testing {

// A temporary folder made the working directory by Enter(). The working directory is
// moved out again before the folder is removed with it.
class WorkingFolder {
 public:
  WorkingFolder() = default;
  ~WorkingFolder() {
    if (entered_) QDir::setCurrent(QDir::tempPath());
  }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

  // False when the folder could not be made or entered.
  [[nodiscard]] bool Enter() {
    if (!dir_.isValid()) return false;
    entered_ = QDir::setCurrent(dir_.path());
    return entered_;
  }

  QString path() const { return dir_.path(); }
  QString filePath(const QString& name) const { return dir_.filePath(name); }

 private:
  QTemporaryDir dir_;
  bool entered_ = false;
};

// Lines as VNX.INI holds them, each ended by CR LF.
inline QByteArray Lines(const QList<QByteArray>& lines) {
  QByteArray bytes;
  for (const QByteArray& line : lines) bytes += line + "\r\n";
  return bytes;
}

// European wheel, Fours hidden, no custom strings: what Exit writes after that choice.
inline const QByteArray kEuropeanFoursHidden =
    Lines({"TRUE", "TRUE", "FALSE", "TRUE", "TRUE", "", "", "FALSE", "TRUE", "FALSE", "FALSE"});

// Writes the whole file, replacing what was there; false when it could not.
[[nodiscard]] inline bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The same as a check of the test that calls it.
inline void Write(const QString& path, const QByteArray& bytes) {
  QVERIFY2(WriteFile(path, bytes), qPrintable("cannot write " + path));
}

}  // namespace vornix::ui::testing
