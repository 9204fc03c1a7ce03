// The entry of the statistics module (vornix-statistics.so): what the program finds in it
// when the statistics window is first opened.

#include <QObject>

#include "ui/statistics_module.hpp"
#include "ui/statistics_window.hpp"

namespace vornix::ui {

class StatisticsPlugin : public QObject, public StatisticsModule {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID VORNIX_STATISTICS_MODULE_IID)
  Q_INTERFACES(vornix::ui::StatisticsModule)
 public:
  StatisticsWindow* CreateWindow(const vornix::Session& session, QWidget* parent) override {
    return new StatisticsWindow(session, parent);
  }
};

}  // namespace vornix::ui

#include "statistics_plugin.moc"
