// Rooms for the solver's tests and benchmarks: shown in messages, made at random, and one
// large room packed with crates.
#pragma once

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace boxhall::test {

// The rows as one text, a line each, for failure messages.
inline std::string Show(const std::vector<std::string>& rows) {
  std::string text;
  for (const auto& row : rows) text += row + "\n";
  return text;
}

// A room of `width` x `height` squares walled round, about one inner square in `wallOneIn` a
// wall, with `minCrates` to `maxCrates` store squares and as many crates on random free squares
// (a crate may start on a store square) and the keeper on one left over. Empty when the room has
// too few free squares. The rows may still hold walled-off crates or store squares.
inline std::vector<std::string> RandomRoom(std::mt19937& random, int width, int height,
                                           int wallOneIn, int minCrates, int maxCrates) {
  std::vector<std::string> rows(height, std::string(width, ' '));
  std::vector<int> free;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool border = x == 0 || y == 0 || x == width - 1 || y == height - 1;
      if (border || random() % wallOneIn == 0) {
        rows[y][x] = '#';
      } else {
        free.push_back(y * width + x);
      }
    }
  }
  const int crates = minCrates + static_cast<int>(random() % (maxCrates - minCrates + 1));
  if (static_cast<int>(free.size()) < crates * 2 + 1) return {};
  std::shuffle(free.begin(), free.end(), random);
  auto put = [&](int square, char c) {
    char& at = rows[square / width][square % width];
    at = (at == '.' && c == '$') ? '*' : (at == '.' && c == '@') ? '+' : c;
  };
  for (int i = 0; i < crates; ++i) put(free[i], '.');
  std::shuffle(free.begin(), free.end(), random);
  for (int i = 0; i < crates; ++i) put(free[i], '$');
  put(free[crates], '@');
  return rows;
}

// A square room of `size` x `size` squares inside walls, packed with crates: on every other row
// from the third, a crate on every third square with its store square to its right, so that
// every crate is one push from home. The keeper stands at the top-left. At 253 squares a side
// the room holds 10,209 crates.
inline std::vector<std::string> CrateField(int size) {
  std::vector<std::string> rows(static_cast<std::size_t>(size), std::string(size, ' '));
  for (int x = 0; x < size; ++x) rows.front()[x] = rows.back()[x] = '#';
  for (auto& row : rows) row.front() = row.back() = '#';
  rows[1][1] = '@';
  for (int y = 2; y + 6 < size; y += 2) {
    for (int x = 2; x + 4 < size; x += 3) {
      rows[y][x] = '$';
      rows[y][x + 1] = '.';
    }
  }
  return rows;
}

}  // namespace boxhall::test
