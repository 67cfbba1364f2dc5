// Loading one level of a large collection, as the game does on every level change.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/game.h"
#include "core/recording_window.h"
#include "generated_collection.h"
#include "levels/level_selection.h"

namespace boxhall {
namespace {

void BM_LoadLevelOfLargeCollection(benchmark::State& state) {
  const std::string path =
      (std::filesystem::temp_directory_path() / "boxhall-bench-5000.xml").string();
  bench::WriteLargeCollection(path, 5000);
  TProgramValues values;
  TRecordingWindow window(/*record=*/false);
  TGame game(values, window);
  TLevelSelection selection(game);
  values.ActiveLevelSet = path;
  for (auto _ : state) {
    window.levelList.clear();  // load as a collection being opened
    values.ActiveLevel = static_cast<int>(state.range(0));
    std::string err;
    if (!selection.LoadPuzzle(path, &err)) state.SkipWithError(err.c_str());
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_LoadLevelOfLargeCollection)->Arg(1)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace boxhall
