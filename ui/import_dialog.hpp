#pragma once

#include <QDialog>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "ui/spin_list_preview.hpp"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QTableWidget;

namespace vornix::ui {

// The largest file Import Spins reads: a column of every spin of a full record, with a
// time and a few more fields on each row, is well below it.
inline constexpr std::size_t kImportFileLimit = std::size_t{8} << 20;

// File > Import Spins: one column of a text or CSV file. The dialog shows the file's first
// rows, lets the player pick the column, say whether the first row is a header and in which
// order the spins are listed, and shows what would enter (see SpinListPreview) before
// anything does.
class ImportSpinsDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ImportSpinsDialog(QWidget* parent = nullptr);

  // The file's bytes, the wheel in force, and how many spins the record can still take. The
  // column first offered is the one with the most spins; the header box is ticked when that
  // column's first field names no spin.
  void SetFile(std::string bytes, SpinListPreview::Holds holds, std::size_t room);

  std::vector<SpinValue> SpinsToEnter() const { return preview_->SpinsToEnter(); }
  bool Acceptable() const { return preview_->Acceptable(); }

  static constexpr int kPreviewRows = 20;

 private:
  std::string_view Text() const;
  void ReadColumn();

  std::string bytes_;
  char delimiter_ = ',';
  SpinListPreview::Holds holds_;
  std::size_t room_ = 0;

  QTableWidget* rows_ = nullptr;
  QComboBox* column_ = nullptr;
  QCheckBox* header_ = nullptr;
  SpinListPreview* preview_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
};

}  // namespace vornix::ui
