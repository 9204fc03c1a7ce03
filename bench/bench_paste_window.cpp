// A paste of a full record's spins (32767) against an Open of the same spins, through the
// window, in the same run: the Open (the anchor) replays a spin file and renders the final
// state; the paste reads the clipboard's text into the preview dialog (the list shown
// whole), enters the spins as one change and renders the same final state. Each starts
// from an empty table, cleared and drawn before the clock runs.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <random>
#include <string>
#include <vector>

#include "bench/private_folders.hpp"
#include "files/history_file.hpp"
#include "files/spin_list.hpp"
#include "table/session.hpp"
#include "table/table_files.hpp"
#include "ui/main_window.hpp"
#include "ui/paste_dialog.hpp"

namespace {

using vornix::SpinValue;

// The full record's spins, newest first, as a spin file and the history list have them.
std::vector<SpinValue> NewestFirst() {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> pocket(0, 37);
  std::vector<SpinValue> spins(vornix::StatisticsStore::SpinLimit);
  for (auto& spin : spins) spin = static_cast<SpinValue>(pocket(random));
  return spins;
}

struct Table {
  vornix::Session session;
  vornix::ui::MainWindow window{session};
  Table() {
    session.SelectWheel(vornix::WheelKind::American);
    window.show();
    QApplication::processEvents();
  }
  bool Full() const {
    return session.Scored().Store().TotalSpins() == vornix::StatisticsStore::SpinLimit;
  }
};

// The anchor: File > Open of a spin file of the spins, until the window shows them.
void BM_OpenFullRecord(benchmark::State& state) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("full.vns").toStdString();
  {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    const std::string bytes = vornix::FormatHistory(NewestFirst());
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  Table t;
  for (auto _ : state) {
    state.PauseTiming();
    t.session.ClearAll();
    t.window.Render();
    QApplication::processEvents();
    state.ResumeTiming();
    vornix::OpenHistoryFile(t.session, path);
    t.window.Render();
    QApplication::processEvents();
  }
  if (!t.Full()) state.SkipWithError("the file was not replayed whole");
}
BENCHMARK(BM_OpenFullRecord)->Unit(benchmark::kMillisecond);

// Edit > Paste Spins of the same spins, copied as one line of numbers and commas: the
// preview, the change, the render. Each paste goes into an empty table (a paste adds to the
// record, and a full one has no room).
void BM_PasteFullRecord(benchmark::State& state) {
  const std::vector<SpinValue> spins = NewestFirst();
  QString text;
  for (const SpinValue spin : spins) {
    if (!text.isEmpty()) text += QStringLiteral(", ");
    text += QString::fromStdString(vornix::SpinText(spin));
  }
  Table t;
  vornix::ui::PasteSpinsDialog dialog(&t.window);
  const vornix::Session& s = t.session;
  for (auto _ : state) {
    state.PauseTiming();
    t.session.ClearAll();
    t.window.Render();
    QApplication::processEvents();
    state.ResumeTiming();
    dialog.SetText(
        text, [&s](SpinValue spin) { return s.Wheel().Holds(spin); }, SpinRoom(s));
    t.session.PasteSpins(dialog.SpinsToEnter());
    t.window.Render();
    QApplication::processEvents();
  }
  if (!t.Full()) state.SkipWithError("the spins were not entered whole");
}
BENCHMARK(BM_PasteFullRecord)->Unit(benchmark::kMillisecond);

}  // namespace

// The application lives in main, so that it goes before the statics Qt keeps: a static
// application outlives them and crashes at exit.
int main(int argc, char** argv) {
  const vornix::bench::PrivateFolders folders;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
