/*
 * Lets the player take one column of a delimited file as a list of spins. SetFile keeps the file's
 * bytes, fills the table with the first rows and guesses a starting column and header setting;
 * ReadColumn then reads the chosen column from the kept bytes and hands it to the preview. Later
 * changes to the column or header box go through ReadColumn again. OK starts disabled and then
 * follows the preview's Changed signal.
 */
#include "ui/import_dialog.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "files/spin_import.hpp"
#include "ui/qt_text.hpp"

namespace vornix::ui {

ImportSpinsDialog::ImportSpinsDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("ImportDialog");
  setWindowTitle(tr("Import Spins"));

  rows_ = new QTableWidget(this);
  rows_->setObjectName("ImportRows");
  rows_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  rows_->setSelectionMode(QAbstractItemView::NoSelection);
  rows_->setAccessibleName(tr("The first rows of the file"));

  column_ = new QComboBox(this);
  column_->setObjectName("ImportColumn");
  auto* columnCaption = new QLabel(tr("&Column:"), this);
  columnCaption->setBuddy(column_);
  header_ = new QCheckBox(tr("First row is a &header"), this);
  header_->setObjectName("ImportHeader");
  auto* choice = new QHBoxLayout;
  choice->addWidget(columnCaption);
  choice->addWidget(column_, 1);
  choice->addWidget(header_);

  preview_ = new SpinListPreview("Import", SpinListPreview::Places::RowColumn, this);

  buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons_->setObjectName("ImportButtons");
  QPushButton* ok = buttons_->button(QDialogButtonBox::Ok);
  ok->setObjectName("ImportOk");
  ok->setEnabled(false);
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(preview_, &SpinListPreview::Changed, this,
          [this, ok] { ok->setEnabled(preview_->Acceptable()); });
  connect(column_, &QComboBox::currentIndexChanged, this, [this] {
    rows_->selectColumn(column_->currentIndex());
    ReadColumn();
  });
  connect(header_, &QCheckBox::toggled, this, &ImportSpinsDialog::ReadColumn);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(rows_, 2);
  layout->addLayout(choice);
  layout->addWidget(preview_, 3);
  layout->addWidget(buttons_);
  resize(560, 560);
}

// A view into bytes_, good only until the next SetFile replaces them.
std::string_view ImportSpinsDialog::Text() const {
  return bytes_;
}

void ImportSpinsDialog::SetFile(std::string bytes, SpinListPreview::Holds holds, std::size_t room) {
  // Stored first, because the delimiter guess and the readings below look at these bytes through
  // Text().
  bytes_ = std::move(bytes);
  holds_ = std::move(holds);
  room_ = room;
  delimiter_ = GuessDelimiter(Text());
  const CsvPreview preview = PreviewCsv(Text(), delimiter_, kPreviewRows);

  rows_->clear();
  rows_->setRowCount(static_cast<int>(preview.rows.size()));
  rows_->setColumnCount(static_cast<int>(preview.columns));
  for (std::size_t r = 0; r < preview.rows.size(); ++r) {
    // Rows can differ in length; a cell past the end of a short row gets no item and stays blank.
    for (std::size_t c = 0; c < preview.rows[r].size(); ++c) {
      rows_->setItem(static_cast<int>(r), static_cast<int>(c),
                     new QTableWidgetItem(FromUtf8(preview.rows[r][c])));
    }
  }
  rows_->resizeColumnsToContents();

  // The column with the most spins among the rows shown (the whole file is read only for
  // the column chosen), and whether its first field is a header.
  std::size_t best = 0;
  std::size_t bestSpins = 0;
  for (std::size_t c = 0; c < preview.columns; ++c) {
    std::size_t spins = 0;
    for (const auto& row : preview.rows) {
      spins += c < row.size() && SpinListValue(row[c]).has_value();
    }
    // Strictly more, so the leftmost column wins a tie: counts of 0, 18 and 18 choose index 1.
    // With no spins in any column, index 0 stands.
    if (spins > bestSpins) {
      best = c;
      bestSpins = spins;
    }
  }
  const bool header = !preview.rows.empty() && best < preview.rows[0].size() &&
                      !SpinListValue(preview.rows[0][best]).has_value();

  // Filling the boxes would otherwise run ReadColumn through their signals, first on a half-filled
  // list. With both blocked, the call at the end reads the column once, with both choices in
  // place.
  const QSignalBlocker columnBlocker(column_);
  const QSignalBlocker headerBlocker(header_);
  column_->clear();
  // At least one entry, so that an empty file still leaves a current column.
  for (std::size_t c = 0; c < std::max<std::size_t>(preview.columns, 1); ++c) {
    const QString first = preview.rows.empty() || c >= preview.rows[0].size()
                              ? QString()
                              : FromUtf8(preview.rows[0][c]);
    column_->addItem(tr("%1 (%2)").arg(c + 1).arg(first));
  }
  column_->setCurrentIndex(static_cast<int>(best));
  header_->setChecked(header);
  ReadColumn();
}

void ImportSpinsDialog::ReadColumn() {
  // A box without a current entry reports -1, which would turn into a huge index as a size_t.
  const int column = std::max(column_->currentIndex(), 0);
  preview_->Show(
      ColumnSpins(Text(), delimiter_, static_cast<std::size_t>(column), header_->isChecked()),
      holds_, room_);
}

}  // namespace vornix::ui
