#pragma once

// Shared by the statistics window's test programs: a session on the single-zero wheel
// with its statistics window, the readers of its tables, charts and labels, the spins
// that make a given record, and a main() that keeps the file dialogs' state away from
// the user's configuration.

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QStandardPaths>
#include <QStringList>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "table/session.hpp"
#include "ui/statistics_window.hpp"

namespace vornix::ui::testing {

// Counts of the numbers 0..36 on the single-zero wheel over 925 spins (25 expected each):
// 17 came 41 times and the rest spread so that chi^2 = sum d^2 / 25 lands just either
// side of 50.998, the published 5% critical value for 36 degrees of freedom.
inline std::vector<int> CountsNearTheCriticalValue(bool above) {
  std::vector<int> counts(37, 25);
  counts[17] = 41;
  std::vector<int> others;
  for (int n = 0; n <= 36; ++n) {
    if (n != 17) others.push_back(n);
  }
  // above: 23 at 21, 8 at 34, 4 at 26, 1 at 25 -> sum d^2 = 256 + 368 + 648 + 4 = 1276
  // below: 22 at 21, 8 at 34, 1 at 22, 1 at 28, 4 at 25 -> 256 + 352 + 648 + 9 + 9 = 1274
  std::vector<int> pattern;
  if (above) {
    pattern.insert(pattern.end(), 23, 21);
    pattern.insert(pattern.end(), 8, 34);
    pattern.insert(pattern.end(), 4, 26);
    pattern.insert(pattern.end(), 1, 25);
  } else {
    pattern.insert(pattern.end(), 22, 21);
    pattern.insert(pattern.end(), 8, 34);
    pattern.insert(pattern.end(), 1, 22);
    pattern.insert(pattern.end(), 1, 28);
    pattern.insert(pattern.end(), 4, 25);
  }
  for (std::size_t i = 0; i < others.size(); ++i)
    counts[static_cast<std::size_t>(others[i])] = pattern[i];
  return counts;
}

// Spins in rounds, so that the counts come out as given whatever the order matters for.
inline void EnterCounts(Session& session, const std::vector<int>& counts) {
  std::vector<int> left = counts;
  bool any = true;
  while (any) {
    any = false;
    for (std::size_t n = 0; n < left.size(); ++n) {
      if (left[n] == 0) continue;
      --left[n];
      any = true;
      session.EnterSpin(static_cast<SpinValue>(n));
    }
  }
}

inline void EnterRun(Session& session, int count, SpinValue spin) {
  for (int i = 0; i < count; ++i) session.EnterSpin(spin);
}

inline QByteArray Bytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "<missing>";
  return file.readAll();
}

// A fresh working directory, a session on the single-zero wheel and its statistics
// window, made by Start() before each test and removed by Stop() after it.
class StatisticsWindowFixture {
 protected:
  void Start();
  void Stop();

  void Open();
  void ShowPage(int page);
  // Waits until the Bias test page shows its Monte Carlo figures, which a worker draws.
  void WaitForMonteCarlo();
  QString Cell(const QString& table, int row, int column) const;
  int Rows(const QString& table) const;
  // The bar values of a chart by category text.
  QMap<QString, double> Bars(const QString& chart) const;
  QStringList Categories(const QString& chart) const;
  QString LabelText(const QString& name) const;

  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<StatisticsWindow> window_;
};

inline void StatisticsWindowFixture::Start() {
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
  QVERIFY(QDir::setCurrent(dir_->path()));
  session_ = std::make_unique<Session>();
  session_->SelectWheel(WheelKind::European);
  window_ = std::make_unique<StatisticsWindow>(*session_);
}

inline void StatisticsWindowFixture::Stop() {
  window_.reset();
  session_.reset();
  QDir::setCurrent(QDir::tempPath());
  dir_.reset();
}

inline void StatisticsWindowFixture::Open() {
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

inline void StatisticsWindowFixture::ShowPage(int page) {
  window_->findChild<QTabWidget*>("StatisticsPages")->setCurrentIndex(page);
}

inline void StatisticsWindowFixture::WaitForMonteCarlo() {
  QTRY_VERIFY_WITH_TIMEOUT(!window_->MonteCarloPending(), 60000);
}

inline QString StatisticsWindowFixture::Cell(const QString& table, int row, int column) const {
  auto* view = window_->findChild<QTableView*>(table);
  if (!view) return "<no table>";
  return view->model()->index(row, column).data().toString();
}

inline int StatisticsWindowFixture::Rows(const QString& table) const {
  auto* view = window_->findChild<QTableView*>(table);
  return view ? view->model()->rowCount() : -1;
}

inline QStringList StatisticsWindowFixture::Categories(const QString& chart) const {
  auto* view = window_->findChild<QChartView*>(chart);
  if (!view) return {};
  for (QAbstractAxis* axis : view->chart()->axes(Qt::Horizontal)) {
    if (auto* categories = qobject_cast<QBarCategoryAxis*>(axis)) return categories->categories();
  }
  return {};
}

inline QMap<QString, double> StatisticsWindowFixture::Bars(const QString& chart) const {
  QMap<QString, double> bars;
  auto* view = window_->findChild<QChartView*>(chart);
  if (!view) return bars;
  const QStringList categories = Categories(chart);
  for (QAbstractSeries* series : view->chart()->series()) {
    auto* barSeries = qobject_cast<QBarSeries*>(series);
    if (!barSeries) continue;
    QBarSet* set = barSeries->barSets().first();
    for (int i = 0; i < set->count() && i < categories.size(); ++i)
      bars[categories[i]] = set->at(i);
  }
  return bars;
}

inline QString StatisticsWindowFixture::LabelText(const QString& name) const {
  auto* label = window_->findChild<QLabel*>(name);
  return label ? label->text() : "<no label " + name + ">";
}

// One test object's run.
template <typename Test>
int Run(int argc, char** argv) {
  Test test;
  return QTest::qExec(&test, argc, argv);
}

// Settings and standard folders point at a private folder before the application
// starts, so the file dialogs' state never reaches the user's own configuration. Runs
// each of Tests in turn, in their order, and returns the number of failures.
template <typename... Tests>
int RunInPrivateFolders(int argc, char** argv) {
  QTemporaryDir home;
  if (!home.isValid()) return 2;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
  qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("data")));
  qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath("cache")));
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  QApplication::setApplicationName("Vornix");
  int failures = 0;
  ((failures += Run<Tests>(argc, argv)), ...);
  return failures;
}

}  // namespace vornix::ui::testing
