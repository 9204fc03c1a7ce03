#pragma once

#include <QAbstractListModel>
#include <cstddef>
#include <cstdint>

namespace vornix {
class Session;
}

namespace vornix::ui {

// ListBox1: the session's spin history, newest first, as a list model. The model keeps
// the row count its view has been told about; Sync() reports the spins added since as
// rows inserted at the top, so a new spin costs the view one small insert however long
// the list is, and a Clear all is a reset.
class HistoryModel : public QAbstractListModel {
  Q_OBJECT
 public:
  explicit HistoryModel(const vornix::Session& session, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  // Tells the view what changed; whether anything did.
  bool Sync();

 private:
  const vornix::Session& session_;
  std::size_t rows_ = 0;
  std::uint64_t generation_ = 0;
};

// ListBox2: the lines of the history file being opened, in file order.
class StagingModel : public QAbstractListModel {
  Q_OBJECT
 public:
  explicit StagingModel(const vornix::Session& session, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  bool Sync();

 private:
  const vornix::Session& session_;
  std::size_t rows_ = 0;
  std::uint64_t generation_ = 0;
};

}  // namespace vornix::ui
