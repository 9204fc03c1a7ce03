// The window's list box lays its rows out by arithmetic instead of QListView's pass over
// every row. It must look and act exactly like a QListView set up the same way: the same
// pixels, the same rows under the mouse, the same keys and scroll bar.

#include <QListView>
#include <QScrollBar>
#include <QtTest>
#include <memory>
#include <vector>

#include "ui/list_model.hpp"
#include "ui/table_builder.hpp"
#include "ui/table_layout.hpp"

using vornix::ui::ListBox;
using vornix::ui::ListModel;
using vornix::ui::ListSource;

namespace {

// A list of numbered rows that grows at the top, as the history does.
struct Rows {
  std::vector<QString> items;  // oldest first
  ListSource Source() {
    return {[this] { return items.size(); },
            [this](std::size_t row) { return items[items.size() - 1 - row]; },
            true,
            {}};
  }
  void Add(int count) {
    for (int i = 0; i < count; ++i) items.push_back(QString::number(items.size() % 38));
  }
};

void SetUp(QListView* list, QAbstractItemModel* model, int left) {
  list->setGeometry(left, 8, 49, 425);
  list->setFont(vornix::ui::TableFont(vornix::ui::kListPx, true));
  list->setUniformItemSizes(true);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setModel(model);
}

}  // namespace

class TestListBox : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    rows_ = std::make_unique<Rows>();
    window_ = std::make_unique<QWidget>();
    window_->resize(140, 450);
    model_ = new ListModel(rows_->Source(), window_.get());
    box_ = new ListBox(window_.get());
    plain_ = new QListView(window_.get());
    SetUp(box_, model_, 8);
    SetUp(plain_, model_, 72);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  void cleanup() { window_.reset(); }

  void sameAsAListView_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("topRow");    // scrolled to, -1 for none
    QTest::addColumn<int>("selected");  // -1 for none
    QTest::newRow("empty") << 0 << -1 << -1;
    QTest::newRow("a few rows") << 5 << -1 << -1;
    QTest::newRow("exactly a screenful") << 21 << -1 << -1;
    QTest::newRow("long, at the top") << 500 << -1 << -1;
    QTest::newRow("long, a row selected") << 500 << -1 << 3;
    QTest::newRow("long, scrolled into the middle") << 500 << 250 << 251;
    QTest::newRow("long, scrolled to the end") << 500 << 499 << 499;
  }

  void sameAsAListView() {
    QFETCH(int, rows);
    QFETCH(int, topRow);
    QFETCH(int, selected);
    rows_->Add(rows);
    model_->Added();
    for (QListView* list : {static_cast<QListView*>(box_), plain_}) {
      if (topRow >= 0) list->scrollTo(model_->index(topRow), QAbstractItemView::PositionAtTop);
      if (selected >= 0) list->setCurrentIndex(model_->index(selected));
    }
    QApplication::processEvents();
    Compare();
  }

  // New rows at the top while scrolled: both keep the same rows in view.
  void rowsAddedAtTheTop() {
    rows_->Add(300);
    model_->Added();
    QApplication::processEvents();
    for (QListView* list : {static_cast<QListView*>(box_), plain_}) {
      list->scrollTo(model_->index(120), QAbstractItemView::PositionAtTop);
      list->setCurrentIndex(model_->index(125));
    }
    rows_->Add(7);
    model_->Added();
    box_->LayOutNow();
    QApplication::processEvents();
    Compare();
  }

  void keys() {
    rows_->Add(300);
    model_->Added();
    QApplication::processEvents();
    for (QListView* list : {static_cast<QListView*>(box_), plain_}) {
      list->setCurrentIndex(model_->index(0));
    }
    const Qt::Key keys[] = {Qt::Key_Down,     Qt::Key_Down, Qt::Key_PageDown,
                            Qt::Key_PageDown, Qt::Key_Up,   Qt::Key_End,
                            Qt::Key_PageUp,   Qt::Key_Home, Qt::Key_Up};
    for (const Qt::Key key : keys) {
      for (QListView* list : {static_cast<QListView*>(box_), plain_}) {
        list->setFocus();
        QTest::keyClick(list, key);
      }
      QApplication::processEvents();
      QCOMPARE(box_->currentIndex().row(), plain_->currentIndex().row());
      QCOMPARE(box_->verticalScrollBar()->value(), plain_->verticalScrollBar()->value());
    }
    Compare();
  }

  void clicksAndWheel() {
    rows_->Add(300);
    model_->Added();
    QApplication::processEvents();
    for (const QPoint point : {QPoint(10, 5), QPoint(30, 47), QPoint(20, 400)}) {
      for (QListView* list : {static_cast<QListView*>(box_), plain_}) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, point);
      }
      QCOMPARE(box_->currentIndex().row(), plain_->currentIndex().row());
      QCOMPARE(box_->selectionModel()->selectedRows(), plain_->selectionModel()->selectedRows());
    }
    for (QListView* list : {static_cast<QListView*>(box_), plain_}) {
      QWheelEvent wheel(QPointF(20, 100), list->viewport()->mapToGlobal(QPointF(20, 100)), QPoint(),
                        QPoint(0, -240), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(list->viewport(), &wheel);
    }
    QApplication::processEvents();
    Compare();
  }

  // The bar repaints when its handle moves, not for every row added.
  void scrollBarRepaintsWhenItsHandleMoves() {
    rows_->Add(3000);
    model_->Added();
    box_->LayOutNow();
    QApplication::processEvents();  // the bar shows an event after its range changed
    QApplication::processEvents();
    QScrollBar* bar = box_->verticalScrollBar();
    QVERIFY(bar->isVisible());
    PaintCounter paints;
    bar->installEventFilter(&paints);

    rows_->Add(7);  // at the top, a short handle at the top: nothing on the bar moves
    model_->Added();
    box_->LayOutNow();
    QApplication::processEvents();
    QCOMPARE(paints.count, 0);

    for (QListView* list : {static_cast<QListView*>(box_), plain_}) {
      list->scrollTo(model_->index(1500), QAbstractItemView::PositionAtTop);
    }
    QApplication::processEvents();
    QVERIFY(paints.count > 0);

    paints.count = 0;
    rows_->Add(3000);  // twice the rows: the handle halves its way down
    model_->Added();
    box_->LayOutNow();
    QApplication::processEvents();
    QVERIFY(paints.count > 0);
    Compare();
  }

 private:
  struct PaintCounter : QObject {
    int count = 0;
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::Paint) ++count;
      return QObject::eventFilter(watched, event);
    }
  };

  void Compare() {
    // A scroll bar shows or hides an event after its range changed.
    QApplication::processEvents();
    QCOMPARE(box_->verticalScrollBar()->isVisible(), plain_->verticalScrollBar()->isVisible());
    QCOMPARE(box_->verticalScrollBar()->minimum(), plain_->verticalScrollBar()->minimum());
    QCOMPARE(box_->verticalScrollBar()->maximum(), plain_->verticalScrollBar()->maximum());
    QCOMPARE(box_->verticalScrollBar()->pageStep(), plain_->verticalScrollBar()->pageStep());
    QCOMPARE(box_->verticalScrollBar()->value(), plain_->verticalScrollBar()->value());
    for (int y = 0; y < box_->viewport()->height(); y += 7) {
      for (int x : {0, 20, box_->viewport()->width() - 1}) {
        const QModelIndex a = box_->indexAt(QPoint(x, y));
        const QModelIndex b = plain_->indexAt(QPoint(x, y));
        QVERIFY2(a == b,
                 qPrintable(
                     QString("at %1,%2: row %3, not %4").arg(x).arg(y).arg(a.row()).arg(b.row())));
        if (a.isValid()) QCOMPARE(box_->visualRect(a), plain_->visualRect(b));
      }
    }
    // Each drawn while it holds the focus, as the focus changes how the current row looks.
    // Both take the focus through a focus-in event (which makes the first row current), so
    // neither may already hold it from the window's start; and the two are drawn in a fixed
    // order, not in the compiler's order of a call's arguments.
    const auto drawn = [](QListView* list) {
      list->clearFocus();
      QApplication::processEvents();
      list->setFocus();
      QApplication::processEvents();
      return list->grab().toImage();
    };
    const QImage boxDrawn = drawn(box_);
    const QImage plainDrawn = drawn(plain_);
    QCOMPARE(boxDrawn, plainDrawn);
  }

  std::unique_ptr<Rows> rows_;
  std::unique_ptr<QWidget> window_;
  ListModel* model_ = nullptr;
  ListBox* box_ = nullptr;
  QListView* plain_ = nullptr;
};

QTEST_MAIN(TestListBox)
#include "test_list_box.moc"
