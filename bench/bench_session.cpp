// The session's heaviest commands: Open of a file of SpinLimit lines (read, check,
// replay and the refresh of all 163 labels the window reads afterwards), and one tick
// of the simulation.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "statistics/bet_catalogue.hpp"
#include "statistics/statistics_store.hpp"
#include "table/session.hpp"
#include "ui/table_view_state.hpp"

namespace vornix {
namespace {

// A private folder holding one history file of SpinLimit random spins.
class LongFile {
 public:
  LongFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vornix-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    dir_ = pattern;
    path_ = (dir_ / "long.vns").string();
    std::mt19937 rng(3);
    std::string bytes;
    for (int i = 0; i < StatisticsStore::SpinLimit; ++i) {
      bytes += SpinText(static_cast<int>(rng() % kSpinValueCount));
      bytes += "\r\n";
    }
    std::ofstream(path_, std::ios::binary) << bytes;
  }
  ~LongFile() {
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::filesystem::path dir_;
  std::string path_;
};

void BM_OpenLongFile(benchmark::State& state) {
  const LongFile file;
  if (file.path().empty()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  Session session;
  ui::TableViewState view;
  session.SelectWheel(WheelKind::American);
  std::size_t textBytes = 0;
  for (auto _ : state) {
    ui::Open(session, view, file.path());
    // What the window reads once the replay is done.
    for (int i = 0; i < kBetCount; ++i) textBytes += view.LabelText(session, i).size();
    textBytes += view.TotalText(session).size();
  }
  if (session.Scored().Store().TotalSpins() != StatisticsStore::SpinLimit) {
    state.SkipWithError("the file was not replayed whole");
  }
  benchmark::DoNotOptimize(textBytes);
  state.counters["spins"] = session.Scored().Store().TotalSpins();
}
BENCHMARK(BM_OpenLongFile)->Unit(benchmark::kMillisecond);

void BM_Tick(benchmark::State& state) {
  Session session;
  session.SelectWheel(WheelKind::American);
  session.NewSimulation();
  for (auto _ : state) {
    // At the limit ticks do nothing: start afresh (once every 32767 ticks).
    if (session.Scored().Store().TotalSpins() == StatisticsStore::SpinLimit)
      session.NewSimulation();
    session.Tick();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Tick);

// A tick and what the window then reads for its refresh: the total and every label.
void BM_TickAndLabels(benchmark::State& state) {
  Session session;
  ui::TableViewState view;
  session.SelectWheel(WheelKind::American);
  ui::NewSimulation(session, view);
  std::size_t textBytes = 0;
  for (auto _ : state) {
    if (session.Scored().Store().TotalSpins() == StatisticsStore::SpinLimit)
      ui::NewSimulation(session, view);
    session.Tick();
    textBytes += view.TotalText(session).size();
    for (int i = 0; i < kBetCount; ++i) textBytes += view.LabelText(session, i).size();
  }
  benchmark::DoNotOptimize(textBytes);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TickAndLabels);

}  // namespace
}  // namespace vornix
