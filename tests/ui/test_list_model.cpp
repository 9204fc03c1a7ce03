// The list models over the session: what a view sees between a change of the session
// and the model's Sync, and which signals a Sync sends.

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "record/generation_list.hpp"
#include "table/session.hpp"
#include "ui/list_model.hpp"

using vornix::Session;
using vornix::ui::HistoryListSource;
using vornix::ui::ListModel;
using vornix::ui::StagingListSource;

namespace {

QStringList Rows(const QAbstractItemModel& model) {
  QStringList rows;
  for (int r = 0; r < model.rowCount(); ++r) rows << model.index(r, 0).data().toString();
  return rows;
}

}  // namespace

class TestListModel : public QObject {
  Q_OBJECT

 private slots:
  void newSpinsAreInsertedAtTheTop() {
    Session session;
    ListModel model(HistoryListSource(session));
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    for (vornix::SpinValue s : {5, 0}) session.EnterSpin(s);
    model.Sync();
    QCOMPARE(Rows(model), QStringList({"0", "5"}));

    // Before the next Sync the view still sees the rows it was told about.
    session.EnterSpin(37);
    session.EnterSpin(12);
    QCOMPARE(Rows(model), QStringList({"0", "5"}));
    QVERIFY(model.Sync());
    QCOMPARE(Rows(model), QStringList({"12", "00", "0", "5"}));
    QCOMPARE(inserted.count(), 2);
    QCOMPARE(inserted.last().at(1).toInt(), 0);  // first new row
    QCOMPARE(inserted.last().at(2).toInt(), 1);  // last new row
    QCOMPARE(reset.count(), 0);

    // Nothing new: no signal at all.
    QVERIFY(!model.Sync());
    QCOMPARE(inserted.count(), 2);
    QCOMPARE(reset.count(), 0);
  }

  void clearAllResetsEvenWhenTheSizeComesBack() {
    Session session;
    ListModel model(HistoryListSource(session));
    session.EnterSpin(1);
    session.EnterSpin(2);
    model.Sync();
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    session.ClearAll();
    for (vornix::SpinValue s : {7, 8, 9}) session.EnterSpin(s);
    // The old rows are gone: the view gets nothing for them until the reset.
    QCOMPARE(model.index(0, 0).data(), QVariant());
    model.Sync();
    QCOMPARE(reset.count(), 1);
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(Rows(model), QStringList({"9", "8", "7"}));
  }

  void rowsHaveTheListsItemHeight() {
    Session session;
    ListModel model(HistoryListSource(session));
    session.EnterSpin(3);
    model.Sync();
    QCOMPARE(model.index(0, 0).data(Qt::SizeHintRole).toSize().height(), 20);
  }

  // A list that grows at its end (as a log would): new rows are inserted below the
  // old ones, and a replaced list is a reset even at the same size.
  void aListGrowingAtTheEndInsertsBelow() {
    vornix::GenerationList<std::string> lines;
    ListModel model({[&] { return lines.size(); },
                     [&] { return lines.generation(); },
                     [&](std::size_t row) { return QString::fromStdString(lines[row]); },
                     false,
                     {}});
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    lines.Push("a");
    lines.Push("b");
    QVERIFY(model.Sync());
    lines.Push("c");
    QCOMPARE(Rows(model), QStringList({"a", "b"}));  // not told yet
    QVERIFY(model.Sync());
    QCOMPARE(Rows(model), QStringList({"a", "b", "c"}));
    QCOMPARE(inserted.count(), 2);
    QCOMPARE(inserted.last().at(1).toInt(), 2);
    QCOMPARE(inserted.last().at(2).toInt(), 2);
    lines.Assign({"x", "y", "z"});
    QCOMPARE(model.index(0, 0).data(), QVariant());
    QVERIFY(model.Sync());
    QCOMPARE(reset.count(), 1);
    QCOMPARE(Rows(model), QStringList({"x", "y", "z"}));
  }

  void stagingListFollowsTheOpenedFile() {
    QTemporaryDir dir;
    const std::string path = dir.filePath("a.vns").toStdString();
    {
      QFile file(QString::fromStdString(path));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("3\r\n\r\n00\r\n");
    }
    Session session;
    ListModel model(StagingListSource(session));
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    session.Open(path);
    model.Sync();
    QCOMPARE(Rows(model), QStringList({"3", "", "00"}));
    QCOMPARE(reset.count(), 1);

    // The same file again: same lines, a new load.
    session.Open(path);
    model.Sync();
    QCOMPARE(reset.count(), 2);
    session.ClearAll();
    model.Sync();
    QVERIFY(Rows(model).isEmpty());
  }
};

QTEST_MAIN(TestListModel)
#include "test_list_model.moc"
