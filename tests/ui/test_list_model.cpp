// The list models over the session: each change of the record reaches the history
// list's view as it happens (a new spin as a row inserted at the top, anything else as a
// reset), and the view never sees a row that is not the list's.

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "record/generation_list.hpp"
#include "table/session.hpp"
#include "table/table_files.hpp"
#include "ui/list_model.hpp"
#include "ui/record_notifier.hpp"
#include "window_fixture.hpp"

using vornix::Session;
using vornix::ui::FollowRecord;
using vornix::ui::HistoryListSource;
using vornix::ui::ListModel;
using vornix::ui::RecordNotifier;
using vornix::ui::StagingListSource;

namespace {

QStringList Rows(const QAbstractItemModel& model) {
  QStringList rows;
  for (int r = 0; r < model.rowCount(); ++r) rows << model.index(r, 0).data().toString();
  return rows;
}

// The history list's model as the window has it: following the record's notices.
struct History {
  Session session;
  RecordNotifier notifier{session.Scored(), nullptr};
  ListModel model{HistoryListSource(session)};
  History() { FollowRecord(&model, &notifier); }
};

}  // namespace

class TestListModel : public QObject {
  Q_OBJECT

 private slots:
  void newSpinsAreInsertedAtTheTop() {
    History h;
    QSignalSpy inserted(&h.model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&h.model, &QAbstractItemModel::modelReset);
    for (vornix::SpinValue s : {5, 0}) h.session.EnterSpin(s);
    QCOMPARE(Rows(h.model), QStringList({"0", "5"}));

    // Each spin is its own row inserted at the top, at once.
    h.session.EnterSpin(37);
    QCOMPARE(Rows(h.model), QStringList({"00", "0", "5"}));
    h.session.EnterSpin(12);
    QCOMPARE(Rows(h.model), QStringList({"12", "00", "0", "5"}));
    QCOMPARE(inserted.count(), 4);
    QCOMPARE(inserted.last().at(1).toInt(), 0);  // first new row
    QCOMPARE(inserted.last().at(2).toInt(), 0);  // last new row
    QCOMPARE(reset.count(), 0);
  }

  void aSpinCountedButNotListedInsertsNothing() {
    History h;
    h.session.EnterSpin(4);
    h.session.SetIntervalMs(4294967000u);  // a tick far away: the spins below are clicked
    h.session.Run();
    QSignalSpy inserted(&h.model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&h.model, &QAbstractItemModel::modelReset);
    h.session.EnterSpin(9);  // counted, not listed while the simulation runs
    QCOMPARE(h.session.Scored().Store().TotalSpins(), 2);
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(reset.count(), 0);
    QCOMPARE(Rows(h.model), QStringList({"4"}));
  }

  void everyOtherChangeResets() {
    History h;
    h.session.SelectWheel(vornix::WheelKind::European);
    for (vornix::SpinValue s : {1, 2, 3}) h.session.EnterSpin(s);
    QSignalSpy inserted(&h.model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&h.model, &QAbstractItemModel::modelReset);
    struct Step {
      const char* what;
      std::function<void()> change;
      QStringList rows;
    };
    const std::vector<Step> steps = {
        {"removal", [&] { h.session.RemoveSpin(1); }, {"3", "1"}},
        {"correction", [&] { h.session.CorrectSpin(0, "20"); }, {"20", "1"}},
        {"undo", [&] { h.session.Undo(); }, {"3", "1"}},
        {"redo", [&] { h.session.Redo(); }, {"20", "1"}},
        {"Clear all", [&] { h.session.ClearAll(); }, {}},
    };
    int resets = 0;
    for (const Step& step : steps) {
      step.change();
      QVERIFY2(reset.count() == ++resets, step.what);
      QVERIFY2(Rows(h.model) == step.rows, step.what);
    }
    QCOMPARE(inserted.count(), 0);
    // The same size after a reset: rows of the new list, never the old.
    for (vornix::SpinValue s : {7, 8}) h.session.EnterSpin(s);
    QCOMPARE(Rows(h.model), QStringList({"8", "7"}));
  }

  void rowsHaveTheListsItemHeight() {
    History h;
    h.session.EnterSpin(3);
    QCOMPARE(h.model.index(0, 0).data(Qt::SizeHintRole).toSize().height(), 20);
  }

  // A list that grows at its end (as a log would): new rows are inserted below the old
  // ones, and a replaced list is a reset even at the same size.
  void aListGrowingAtTheEndInsertsBelow() {
    vornix::GenerationList<std::string> lines;
    ListModel model({[&] { return lines.size(); },
                     [&](std::size_t row) { return QString::fromStdString(lines[row]); },
                     false,
                     {}});
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    lines.Push("a");
    lines.Push("b");
    model.Added();
    lines.Push("c");
    model.Added();
    QCOMPARE(Rows(model), QStringList({"a", "b", "c"}));
    QCOMPARE(inserted.count(), 2);
    QCOMPARE(inserted.last().at(1).toInt(), 2);
    QCOMPARE(inserted.last().at(2).toInt(), 2);
    lines.Assign({"x", "y", "z"});
    model.Replaced();
    QCOMPARE(reset.count(), 1);
    QCOMPARE(Rows(model), QStringList({"x", "y", "z"}));
    // Told of an addition that took items away, the model starts again.
    lines.Assign({"q"});
    model.Added();
    QCOMPARE(reset.count(), 2);
    QCOMPARE(Rows(model), QStringList({"q"}));
  }

  // The lines of the file opened last are no part of the record: the window's staging
  // list follows them after each command, a new load (the same file again) included.
  void stagingListFollowsTheOpenedFile() {
    QTemporaryDir dir;
    const std::string path = dir.filePath("a.vns").toStdString();
    {
      QFile file(QString::fromStdString(path));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("3\r\n\r\n00\r\n");
    }
    auto table = vornix::ui::testing::ShowTable();
    QVERIFY(table);
    const QAbstractItemModel* model = table->List("ListBox2")->model();
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    QVERIFY(table->window.Run([&] { OpenHistoryFile(table->session, path); }));
    QCOMPARE(table->Rows("ListBox2"), QStringList({"3", "", "00"}));
    QCOMPARE(reset.count(), 1);

    QVERIFY(table->window.Run([&] { OpenHistoryFile(table->session, path); }));
    QCOMPARE(reset.count(), 2);
    QVERIFY(table->window.Run([&] { table->session.ClearAll(); }));
    QVERIFY(table->Rows("ListBox2").isEmpty());
  }
};

QTEST_MAIN(TestListModel)
#include "test_list_model.moc"
