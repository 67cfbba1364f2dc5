// Collections made up for measuring: many mid-sized levels, or one large open level.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "solver/rooms.h"

namespace boxhall::bench {

// The rows of level `n` of the large collection: 30 x 24 squares, four crates.
inline std::vector<std::string> LargeCollectionLevel(int n) {
  std::vector<std::string> rows;
  for (int y = 0; y < 24; ++y) {
    std::string row(30, ' ');
    for (int x = 0; x < 30; ++x) {
      if (y == 0 || y == 23 || x == 0 || x == 29 || ((x * 7 + y * 3 + n) % 11 == 0 && y % 4 == 2)) {
        row[x] = '#';
      }
    }
    if (y == 1) row[1] = '@';
    if (y == 5) row.replace(3, 4, "$$$$");
    if (y == 9) row.replace(3, 4, "....");
    rows.push_back(row);
  }
  return rows;
}

// Writes a collection of `levels` levels of about 1 KB each (LargeCollectionLevel).
inline void WriteLargeCollection(const std::string& path, int levels) {
  std::ofstream out(path, std::ios::binary);
  out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Collection>\n<Title>Generated</Title>\n"
         "<LevelCollection Copyright=\"Boxhall team\">\n";
  for (int n = 0; n < levels; ++n) {
    out << "<Level Id=\"" << n << "\" Width=\"30\" Height=\"24\">\n";
    for (const std::string& row : LargeCollectionLevel(n)) out << "<L>" << row << "</L>\n";
    out << "</Level>\n";
  }
  out << "</LevelCollection>\n</Collection>\n";
}

// The same levels as a plain-text collection.
inline void WriteLargeTextCollection(const std::string& path, int levels) {
  std::ofstream out(path, std::ios::binary);
  out << "Title: Generated\nCopyright: Boxhall team\n";
  for (int n = 0; n < levels; ++n) {
    out << "\n; " << n << "\n";
    for (const std::string& row : LargeCollectionLevel(n)) out << row << "\n";
  }
}

}  // namespace boxhall::bench

namespace boxhall::bench {

// An open room of `width` x `height` squares inside walls, the keeper at the top-left, a row of
// crates with their stores in the middle.
inline std::vector<std::string> OpenRoomRows(int width, int height) {
  std::vector<std::string> rows(static_cast<std::size_t>(height), std::string(width, ' '));
  for (int x = 0; x < width; ++x) rows.front()[x] = rows.back()[x] = '#';
  for (auto& row : rows) row.front() = row.back() = '#';
  rows[1][1] = '@';
  const int mid = height / 2;
  for (int x = 2; x + 2 < width && x < 12; x += 2) {
    rows[mid][x] = '$';
    rows[mid + 1][x] = '.';
  }
  return rows;
}

// `rows` as a one-level collection file.
inline void WriteOneLevelCollection(const std::string& path, const std::vector<std::string>& rows) {
  std::ofstream out(path, std::ios::binary);
  out << "<Collection><Title>Room</Title><LevelCollection Copyright=\"Boxhall team\">"
      << "<Level Width=\"" << (rows.empty() ? 0 : rows[0].size()) << "\" Height=\"" << rows.size()
      << "\">\n";
  for (const std::string& row : rows) out << "<L>" << row << "</L>\n";
  out << "</Level></LevelCollection></Collection>\n";
}

// The same room as a one-level collection file.
inline void WriteOpenRoomCollection(const std::string& path, int width, int height) {
  WriteOneLevelCollection(path, OpenRoomRows(width, height));
}

// A square room packed with crates, every crate one push from home (see test::CrateField).
inline std::vector<std::string> CrateFieldRows(int size) {
  return test::CrateField(size);
}

}  // namespace boxhall::bench
