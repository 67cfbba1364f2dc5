// Whole-process memory and time of the thumbnails window on a large collection: writes a
// collection of N levels (default 100,000, about 1 KB each), opens it as the game does, shows
// the window and scrolls it from the first page to the last, drawing every level once.
// Run it under the offscreen platform and /usr/bin/time for the process's peak:
//   QT_QPA_PLATFORM=offscreen /usr/bin/time -v build/bench/thumbnails_window 100000
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QScrollBar>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/game.h"
#include "core/recording_window.h"
#include "generated_collection.h"
#include "levels/level_selection.h"
#include "skins/frm_thumbnails.h"

namespace {

// The resident memory now, in MB.
long ResidentMb() {
  std::ifstream statm("/proc/self/statm");
  long size = 0;
  long resident = 0;
  statm >> size >> resident;
  return resident * 4096 / (1024 * 1024);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace boxhall;
  QApplication application(argc, argv);
  const int levels = argc > 1 ? std::stoi(argv[1]) : 100000;
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("boxhall-thumbs-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "large.xml").string();
  bench::WriteLargeCollection(path, levels);

  TProgramValues values;
  values.ActiveLanguage = langEnglish;
  values.ProgramFolder = dir.string();
  TRecordingWindow window(false);
  TGame game(values, window);
  TLevelSelection selection(game);
  if (!selection.OpenCollection(path)) {
    std::fprintf(stderr, "cannot open %s\n", path.c_str());
    return 1;
  }
  std::printf("%d levels, collection open: %ld MB resident\n", levels, ResidentMb());

  QElapsedTimer timer;
  timer.start();
  long peak = 0;
  {
    TfrmThumbnails form(values, selection, [](const TMessageBox&) { return TMsgResult::Ok; });
    form.show();
    form.LoadThumbnails();
    QApplication::processEvents();
    std::printf("window open: %ld MB resident, %lld ms\n", ResidentMb(), timer.elapsed());
    QScrollBar& bar = *form.ListView().verticalScrollBar();
    int pages = 0;
    for (int value = 0; value <= bar.maximum(); value += bar.pageStep(), ++pages) {
      bar.setValue(value);
      form.ListView().viewport()->repaint();
      peak = std::max(peak, ResidentMb());
    }
    std::printf("scrolled through %d pages: at most %ld MB resident, %lld ms\n", pages, peak,
                timer.elapsed());
    form.reject();  // closed as the player closes it
  }
  QApplication::processEvents();
  std::printf("window closed: %ld MB resident\n", ResidentMb());
  std::filesystem::remove_all(dir);
  return 0;
}
