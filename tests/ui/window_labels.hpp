#pragma once

// Shared by the main window's test programs: the bet labels read against the session.

#include <QLabel>
#include <QTest>

#include "statistics/bet_catalogue.hpp"
#include "window_fixture.hpp"

namespace vornix::ui::testing {

inline QString LabelName(std::size_t i) {
  return QString::fromStdString(BetCatalogue()[i].label);
}

// Every one of the 163 bet labels against what the session says it shows.
inline void VerifyLabelsMatchSession(const Table& t) {
  for (std::size_t i = 0; i < BetCatalogue().size(); ++i) {
    const QLabel* label = t.Label(LabelName(i));
    QVERIFY2(label, qPrintable(LabelName(i)));
    QCOMPARE(label->text(), QString::fromStdString(
                                t.window.viewState().LabelText(t.session, static_cast<int>(i))));
  }
}

inline void VerifyEveryLabelReads(const Table& t, const QString& text) {
  for (std::size_t i = 0; i < BetCatalogue().size(); ++i) {
    QCOMPARE(t.Label(LabelName(i))->text(), text);
  }
}

inline int Total(const Table& t) {
  return t.Label("LBr")->text().toInt();
}

}  // namespace vornix::ui::testing
