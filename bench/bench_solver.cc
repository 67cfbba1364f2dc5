// Solving every shipped level once: each must be solved within 10 seconds on one core. The
// benchmark reports each level's time, pushes and positions explored and fails a level the solver
// does not solve within that limit.
#include <benchmark/benchmark.h>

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
  int number = 0;
  for (const auto& node : TCollectionFile::ChildNodes(collection.LevelCollection())) {
    TShippedLevel level;
    level.name = file + "/" + std::to_string(++number);
    for (const auto& row : TCollectionFile::ChildNodes(node)) {
      level.rows.push_back(TCollectionFile::NodeText(row));
    }
    levels.push_back(std::move(level));
  }
  return levels;
}

void SolveLevel(benchmark::State& state, const TShippedLevel& level) {
  solver::TProblem problem;
  std::string err;
  if (!solver::ParseLevel(level.rows, problem, &err)) {
    state.SkipWithError(err.c_str());
    return;
  }
  solver::TSolveOptions options;
  options.timeLimitSeconds = 10.0;
  solver::TSolveResult result;
  for (auto _ : state) result = solver::Solve(problem, options);
  if (result.status != solver::TSolveStatus::Solved) {
    state.SkipWithError("not solved within 10 seconds");
    return;
  }
  state.counters["pushes"] = result.pushes;
  state.counters["moves"] = result.moves;
  state.counters["explored"] = static_cast<double>(result.statesExplored);
}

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
