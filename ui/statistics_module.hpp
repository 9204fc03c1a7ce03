#pragma once

#include <QString>
#include <QStringList>
#include <QtPlugin>

class QWidget;

namespace vornix {
class Session;
}

namespace vornix::ui {

class StatisticsWindow;

// The statistics window and its charts live in a module of their own
// (vornix-statistics.so), loaded when the window is first opened: a start that never opens
// it maps neither Qt Charts nor the OpenGL libraries that Qt Charts needs.
class StatisticsModule {
 public:
  virtual ~StatisticsModule() = default;
  virtual StatisticsWindow* CreateWindow(const vornix::Session& session, QWidget* parent) = 0;
};

// The module's file name, and where it is looked for: beside the program (the build
// tree), in the program's library folder (an installed program), then in Qt's library
// paths (QT_PLUGIN_PATH).
inline constexpr const char* kStatisticsModuleName = "vornix-statistics.so";
QStringList StatisticsModuleFolders();

// The statistics window made by the module, loaded on the first call; nullptr when the
// module cannot be loaded, with the reason in `problem`.
StatisticsWindow* NewStatisticsWindow(const vornix::Session& session, QWidget* parent,
                                      QString& problem);

}  // namespace vornix::ui

// The interface's name carries the program's version (VORNIX_STATISTICS_MODULE_IID, set by
// the build): the module reads the session the program hands it as this build lays it out,
// so a module of another version, say one a package upgrade put in place while an older
// program runs, is refused rather than loaded.
Q_DECLARE_INTERFACE(vornix::ui::StatisticsModule, VORNIX_STATISTICS_MODULE_IID)
