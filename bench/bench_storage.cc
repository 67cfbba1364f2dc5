// What storing one solved level costs now that every result reaches the protected file at once:
// the records and the score row written, each followed by a snapshot enciphered and renamed
// over the protected file, with the folder synced. The player waits for this before the
// celebration starts.
#include <benchmark/benchmark.h>

#include <QDateTime>

#include "core/recording_window.h"
#include "storage/completion.h"
#include "test_util.h"

namespace boxhall {
namespace {

void BM_StoreOneSolvedLevel(benchmark::State& state) {
  test::TTempDir dir;
  const std::string path = dir.File("stowbox.mdb");
  std::string err;
  if (!CreateGameDatabase(path, {"1st", "2nd"}, &err)) state.SkipWithError(err.c_str());
  TGameDatabase database;
  if (!database.Open(path, &err)) state.SkipWithError(err.c_str());
  // A player who has solved many levels: the records table the solve rewrites.
  const auto recordCount = static_cast<std::size_t>(state.range(0));
  std::vector<TLevelsPlayed> records(recordCount);
  for (std::size_t i = 0; i < recordCount; ++i) {
    records[i].FLevelNumberPlayed = static_cast<std::int32_t>(i + 1);
    records[i].FDataFileName = "Davudevov.xml";
  }
  database.ProtectWith(dir.File("stowbox.dll"));
  TProgramValues values;
  TRecordingWindow window;
  TGame game{values, window};
  game.Session().iScores = 203;
  const QDateTime when = QDateTime::currentDateTime();
  for (auto _ : state) {
    if (!StorePlayerScore(game, database, when, &err) ||
        !database.SaveLevelsPlayed(records, &err)) {
      state.SkipWithError(err.c_str());
      break;
    }
  }
}
BENCHMARK(BM_StoreOneSolvedLevel)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace boxhall
