/*
 * Reads and writes each preference as one value in the per-user settings. The fallback is applied
 * on reading, so a missing entry needs no setup.
 */
#include "ui/preferences.hpp"

namespace vornix::ui {

// Organization and application are named here, so the store does not depend on QCoreApplication's
// names and short-lived Preferences objects all reach the same one.
Preferences::Preferences()
    : settings_(QSettings::NativeFormat, QSettings::UserScope, "Vornix", "Vornix") {}

HighlightLevel Preferences::Highlight() const {
  const QByteArray name = settings_.value(kHighlightKey).toString().toUtf8();
  return HighlightLevelFromName(
             std::string_view(name.constData(), static_cast<std::size_t>(name.size())))
      .value_or(HighlightLevel::Off);
}

void Preferences::SetHighlight(HighlightLevel level) {
  const std::string_view name = HighlightLevelName(level);
  settings_.setValue(kHighlightKey,
                     QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

int Preferences::ZoomPercent() const {
  bool ok = false;
  // A missing value or text such as "abc" leaves ok false and gives 100; a stored 0 is a number
  // and comes back as 0.
  const int percent = settings_.value(kZoomKey).toInt(&ok);
  return ok ? percent : 100;
}

void Preferences::SetZoomPercent(int percent) {
  settings_.setValue(kZoomKey, percent);
}

bool Preferences::SequentialMonitoring() const {
  return settings_.value(kSequentialMonitoringKey, false).toBool();
}

void Preferences::SetSequentialMonitoring(bool on) {
  settings_.setValue(kSequentialMonitoringKey, on);
}

bool Preferences::RestoreRecord() const {
  return settings_.value(kRestoreRecordKey, true).toBool();
}

void Preferences::SetRestoreRecord(bool on) {
  settings_.setValue(kRestoreRecordKey, on);
}

bool Preferences::PasteNewestFirst() const {
  // Only the exact text "OldestFirst" gives false.
  return settings_.value(kPasteOrderKey).toString() != QLatin1String("OldestFirst");
}

void Preferences::SetPasteNewestFirst(bool newestFirst) {
  settings_.setValue(kPasteOrderKey, newestFirst ? "NewestFirst" : "OldestFirst");
}

}  // namespace vornix::ui
