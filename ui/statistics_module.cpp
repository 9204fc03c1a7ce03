/*
 * Searches a list of folders for the statistics module, loads it through QPluginLoader and has it
 * make the window. The loaded module is kept in a static pointer, so later calls go straight to
 * CreateWindow, while a failed search leaves it null and the next call searches again.
 */
#include "ui/statistics_module.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

#include "vornix/version.hpp"

namespace vornix::ui {

QStringList StatisticsModuleFolders() {
  QStringList folders = {QCoreApplication::applicationDirPath(), QStringLiteral(VORNIX_MODULE_DIR)};
  folders += QCoreApplication::libraryPaths();
  return folders;
}

StatisticsWindow* NewStatisticsWindow(const vornix::Session& session, QWidget* parent,
                                      QString& problem) {
  // Loaded once; Qt keeps the module mapped for the rest of the run.
  static StatisticsModule* module = nullptr;
  if (!module) {
    QString reasons;
    for (const QString& folder : StatisticsModuleFolders()) {
      const QFileInfo file(QDir(folder).filePath(QLatin1String(kStatisticsModuleName)));
      // A folder without the file gives no reason, so "not installed" is reported only when no
      // folder has it.
      if (!file.isFile()) continue;
      QPluginLoader loader(file.absoluteFilePath());
      QObject* instance = loader.instance();
      module = qobject_cast<StatisticsModule*>(instance);
      if (module) break;
      // Each failure replaces the one before, so the caller sees the last.
      reasons = instance ? QStringLiteral("%1 is not the module of Vornix %2")
                               .arg(file.absoluteFilePath(), QLatin1String(vornix::kVersion))
                         : loader.errorString();
    }
    if (!module) {
      problem = reasons.isEmpty() ? QStringLiteral("%1 is not installed").arg(kStatisticsModuleName)
                                  : reasons;
      return nullptr;
    }
  }
  return module->CreateWindow(session, parent);
}

}  // namespace vornix::ui
