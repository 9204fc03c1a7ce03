#pragma once

#include <QObject>
#include <cstddef>

#include "record/scored_record.hpp"

namespace vornix::ui {

// The record's notices as a Qt signal: each view of the window connects to it and
// learns what changed after every change of the record, once, before the window renders.
class RecordNotifier : public QObject {
  Q_OBJECT
 public:
  RecordNotifier(const vornix::ScoredRecord& record, QObject* parent);
  ~RecordNotifier() override;

 signals:
  void changed(const vornix::RecordNotice& notice);

 private:
  const vornix::ScoredRecord& record_;
  std::size_t subscription_;
};

}  // namespace vornix::ui
