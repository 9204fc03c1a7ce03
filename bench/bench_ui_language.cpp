// What the window's language costs at start: installing a translation (the program's own,
// embedded, and Qt's for its dialogs), and building the main window with its words looked
// up in it, beside the same in English, where nothing is installed.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/private_folders.hpp"
#include "table/session.hpp"
#include "ui/language.hpp"
#include "ui/main_window.hpp"
#include "ui/translated_text.hpp"

namespace {

QApplication& App() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "bench_ui_language";
  static char* argv[] = {name, nullptr};
  // Never destroyed: a static application outlives the statics Qt keeps, and tearing it
  // down after them crashes at exit.
  static auto* const app = new QApplication(argc, argv);
  return *app;
}

const char* const kLanguages[] = {"en", "de", "fr"};

void BM_ApplyLanguage(benchmark::State& state) {
  App();
  const QString language = kLanguages[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(vornix::ui::ApplyLanguage(language));
  vornix::ui::ApplyLanguage("en");
  state.SetLabel(language.toStdString());
}
BENCHMARK(BM_ApplyLanguage)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_BuildWindow(benchmark::State& state) {
  App();
  const QString language = kLanguages[state.range(0)];
  vornix::ui::ApplyLanguage(language);
  for (auto _ : state) {
    vornix::Session session;
    vornix::ui::MainWindow window(session);
    benchmark::DoNotOptimize(&window);
  }
  vornix::ui::ApplyLanguage("en");
  state.SetLabel(language.toStdString());
}
BENCHMARK(BM_BuildWindow)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// One tooltip's worth of lines through the table of the lower layers' English words.
void BM_TranslateTooltip(benchmark::State& state) {
  App();
  const QString language = kLanguages[state.range(0)];
  vornix::ui::ApplyLanguage(language);
  const QString tooltip = QStringLiteral(
      "Corner 1-2-4-5\nNumbers: 1 2 4 5\nMiss 3, Max. Miss 9, Count 1\nExpected gap between "
      "wins: 9.3 spins\nCount 1 against 0.4 expected (95% band 0 to 2)\nChance of the current "
      "miss: 71.6%\nChance of the longest miss: 39.5%");
  for (auto _ : state) benchmark::DoNotOptimize(vornix::ui::TranslatedText(tooltip));
  vornix::ui::ApplyLanguage("en");
  state.SetLabel(language.toStdString());
}
BENCHMARK(BM_TranslateTooltip)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
