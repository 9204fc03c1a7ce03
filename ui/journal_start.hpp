#pragma once

#include <QObject>
#include <QString>

class QAction;
class QLabel;
class QTimer;
class QWidget;

namespace vornix {
class Session;
}

namespace vornix::ui {

class CommandRunner;
class TableTabs;

// The command strip's notice line: a short note such as "Restored 1234 spins", hidden
// again after a few seconds.
class NoticeLine : public QObject {
  Q_OBJECT
 public:
  NoticeLine(QLabel* label, QObject* parent);
  void Show(const QString& text);

 private:
  QLabel* label_;
  QTimer* hide_;
};

// The tables' journals, started when the window is first shown: in the user's data
// folder, restoring the tables there unless Options > "Restore the record at start" is
// off. Without a folder the window keeps no journal, and says why once.
class JournalStart : public QObject {
  Q_OBJECT
 public:
  JournalStart(QWidget* window, TableTabs& tables, const CommandRunner& runner,
               QAction* restoreRecord, QLabel* noticeLabel, NoticeLine& notice);

  // The folder that keeps the journal; `noFolder`, why there is none, for the user.
  void SetFolder(const QString& folder, const QString& noFolder) {
    folder_ = folder;
    noFolder_ = noFolder;
  }
  void Start();

 private:
  QWidget* window_;
  TableTabs& tables_;
  const CommandRunner& runner_;
  QAction* restoreRecord_;
  QLabel* noticeLabel_;
  NoticeLine& notice_;
  QString folder_;
  QString noFolder_;
};

}  // namespace vornix::ui
