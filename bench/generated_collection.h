// Collections made up for measuring: many mid-sized levels, or one large open level.
#pragma once

#include <fstream>
#include <string>

namespace boxhall::bench {

// Writes a collection of `levels` levels of about 1 KB each (20 x 16 squares, four crates).
inline void WriteLargeCollection(const std::string& path, int levels) {
  std::ofstream out(path, std::ios::binary);
  out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Collection>\n<Title>Generated</Title>\n"
         "<LevelCollection Copyright=\"Boxhall team\">\n";
  for (int n = 0; n < levels; ++n) {
    out << "<Level Id=\"" << n << "\" Width=\"20\" Height=\"16\">\n";
    for (int y = 0; y < 16; ++y) {
      std::string row(20, ' ');
      for (int x = 0; x < 20; ++x) {
        if (y == 0 || y == 15 || x == 0 || x == 19 ||
            ((x * 7 + y * 3 + n) % 11 == 0 && y % 4 == 2)) {
          row[x] = '#';
        }
      }
      if (y == 1) row[1] = '@';
      if (y == 5) row.replace(3, 4, "$$$$");
      if (y == 9) row.replace(3, 4, "....");
      out << "<L>" << row << "</L>\n";
    }
    out << "</Level>\n";
  }
  out << "</LevelCollection>\n</Collection>\n";
}

}  // namespace boxhall::bench
