// Solving every shipped level once: each must be solved within 10 seconds on one core. The
// benchmark reports each level's time, pushes and positions explored and fails a level the solver
// does not solve within that limit. BM_StopOnTime gives large open rooms with many crates, where
// one expansion is slow, a second and fails when the search overruns it by more than a tenth.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "levels/collection.h"
#include "solver/solver.h"

namespace boxhall {
namespace {

struct TShippedLevel {
  std::string name;
  std::vector<std::string> rows;
};

std::vector<TShippedLevel> ReadLevels(const std::string& file) {
  TCollectionFile collection;
  std::string err;
  std::vector<TShippedLevel> levels;
  if (!collection.Load(std::string(BOXHALL_SOURCE_DIR) + "/data/Sets/" + file, &err)) return levels;
  for (std::size_t i = 0; i < collection.LevelCount(); ++i) {
    levels.push_back({file + "/" + std::to_string(i + 1), collection.LevelRows(i)});
  }
  return levels;
}

// Times the solver on `rows` with the time limit; false, with the benchmark failed, when the rows
// are no level.
bool TimeSolve(benchmark::State& state, const std::vector<std::string>& rows, double limit,
               solver::TSolveResult& result) {
  solver::TProblem problem;
  std::string err;
  if (!solver::ParseLevel(rows, problem, &err)) {
    state.SkipWithError(err.c_str());
    return false;
  }
  solver::TSolveOptions options;
  options.timeLimitSeconds = limit;
  for (auto _ : state) result = solver::Solve(problem, options);
  return true;
}

void SolveLevel(benchmark::State& state, const TShippedLevel& level) {
  solver::TSolveResult result;
  if (!TimeSolve(state, level.rows, 10.0, result)) return;
  if (result.status != solver::TSolveStatus::Solved) {
    state.SkipWithError("not solved within 10 seconds");
    return;
  }
  state.counters["pushes"] = result.pushes;
  state.counters["moves"] = result.moves;
  state.counters["explored"] = static_cast<double>(result.statesExplored);
}

// A room of `size` x `size` squares walled round, `crates` crates and as many store squares on
// random squares, and the keeper.
std::vector<std::string> OpenRoom(int size, int crates) {
  std::mt19937 random(77);
  std::vector<std::string> rows(size, std::string(size, ' '));
  for (int i = 0; i < size; ++i) {
    rows[0][i] = rows[size - 1][i] = rows[i][0] = rows[i][size - 1] = '#';
  }
  auto place = [&](char c) {
    for (;;) {
      std::string& row = rows[2 + random() % (size - 4)];
      char& at = row[2 + random() % (size - 4)];
      if (at != ' ') continue;
      at = c;
      return;
    }
  };
  for (int i = 0; i < crates; ++i) place('.');
  for (int i = 0; i < crates; ++i) place('$');
  place('@');
  return rows;
}

void BM_StopOnTime(benchmark::State& state) {
  const auto rows = OpenRoom(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  solver::TSolveResult result;
  if (!TimeSolve(state, rows, 1.0, result)) return;
  state.counters["seconds"] = result.seconds;
  state.counters["explored"] = static_cast<double>(result.statesExplored);
  if (result.status == solver::TSolveStatus::GaveUp && result.seconds > 1.1) {
    state.SkipWithError("the search overran its time limit");
  }
}
BENCHMARK(BM_StopOnTime)
    ->Args({30, 20})
    ->Args({60, 60})
    ->Args({100, 150})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

const bool kRegistered = [] {
  for (const char* file : {"Davudevov.xml", "Boxhall Expert.xml"}) {
    for (const TShippedLevel& level : ReadLevels(file)) {
      benchmark::RegisterBenchmark(("BM_Solve/" + level.name).c_str(), SolveLevel, level)
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

}  // namespace
}  // namespace boxhall
