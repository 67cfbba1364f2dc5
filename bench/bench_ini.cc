// Reading a hostile INI file: millions of sections, or millions of keys in one section, read from
// disk and then looked up as a skin file is (some forty keys). The cost should grow with the
// file's size alone, not with the number of look-ups times the size.
#include <benchmark/benchmark.h>

#include "platform/ini_file.h"
#include "test_util.h"

namespace boxhall {
namespace {

// The file, within the reader's size limit: `count` empty sections before the two a skin reads,
// or `count` short keys in the tiles section, none of them the keys looked up.
std::string LargeIni(long count, bool sections) {
  std::string text;
  text.reserve(static_cast<std::size_t>(count) * 4 + 64);
  if (!sections) text += "[tiles]\n";
  for (long i = 0; i < count; ++i) text += sections ? "[s]\n" : "k=\n";
  if (sections) text += "[tiles]\nkey0=0\n";
  return text + "[header]\nname=last\n";
}

void ReadLikeASkin(benchmark::State& state, bool sections) {
  test::TTempDir dir;
  const std::string path = dir.Write("large.ini", LargeIni(state.range(0), sections));
  for (auto _ : state) {
    const platform::TIniFile ini(path);
    int found = 0;
    for (int i = 0; i < 40; ++i) {
      found += ini.HasKey("tiles", "key" + std::to_string(i * 1000)) ? 1 : 0;
      found += ini.ReadString("header", "name", "").empty() ? 0 : 1;
    }
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_IniManySections(benchmark::State& state) {
  ReadLikeASkin(state, true);
}
void BM_IniManyKeys(benchmark::State& state) {
  ReadLikeASkin(state, false);
}
BENCHMARK(BM_IniManySections)->Arg(20'000)->Arg(2'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IniManyKeys)->Arg(40'000)->Arg(4'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace boxhall
