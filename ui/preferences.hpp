#pragma once

#include <QSettings>

#include "analysis/highlight.hpp"

namespace vornix::ui {

// The program's own preferences, kept apart from VNX.INI (whose format is fixed): the
// desktop's per-user settings store, through QSettings.
class Preferences {
 public:
  Preferences();

  // Options > Highlight unusual misses; Off when nothing, or nothing known, is stored.
  HighlightLevel Highlight() const;
  void SetHighlight(HighlightLevel level);

  // View > Zoom, in percent; 100 when nothing, or no number, is stored.
  int ZoomPercent() const;
  void SetZoomPercent(int percent);

  static constexpr const char* kHighlightKey = "Table/HighlightUnusualMisses";
  static constexpr const char* kZoomKey = "Window/ZoomPercent";

  // Options > Sequential monitoring; off when nothing is stored.
  bool SequentialMonitoring() const;
  void SetSequentialMonitoring(bool on);

  static constexpr const char* kSequentialMonitoringKey = "Table/SequentialMonitoring";

  // Options > Restore the record at start; on when nothing is stored.
  bool RestoreRecord() const;
  void SetRestoreRecord(bool on);

  static constexpr const char* kRestoreRecordKey = "Record/RestoreAtStart";

  // Edit > Paste Spins: whether a pasted list starts with its newest spin (as a spin file
  // does); true when nothing, or nothing known, is stored.
  bool PasteNewestFirst() const;
  void SetPasteNewestFirst(bool newestFirst);

  static constexpr const char* kPasteOrderKey = "Paste/Order";

 private:
  QSettings settings_;
};

}  // namespace vornix::ui
