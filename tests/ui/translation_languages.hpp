#pragma once

// Shared by the translations' test programs: the languages the window is translated into.

#include <QStringList>

#include "ui/language.hpp"

namespace vornix::ui::testing {

inline QStringList Languages() {
  QStringList languages;
  for (const char* language : vornix::ui::kTranslatedLanguages) languages << language;
  return languages;
}

}  // namespace vornix::ui::testing
