#include "solver/grid.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

namespace boxhall::solver {

void TPaddedGrid::Reset(int levelWidth, int levelHeight) {
  width = levelWidth + 2;
  height = levelHeight + 2;
  const int dx[4] = {0, 1, 0, -1};
  const int dy[4] = {-1, 0, 1, 0};
  for (int d = 0; d < 4; ++d) delta[d] = dy[d] * width + dx[d];
  const std::size_t size = static_cast<std::size_t>(width) * height;
  wall.assign(size, 1);
  store.assign(size, 0);
  stores.clear();
}

void TPaddedGrid::Set(int x, int y, bool isWall, bool isStore) {
  const int square = Square(x, y);
  wall[square] = isWall;
  store[square] = isStore;
  if (isStore) stores.push_back(square);
}

std::vector<int> TPaddedGrid::PushDistances(const std::vector<int>& targets) const {
  std::vector<int> distance(wall.size(), kNoPushes);
  std::vector<int> queue(targets.begin(), targets.end());
  for (int s : targets) distance[s] = 0;
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const int p = queue[head];
    for (int d = 0; d < 4; ++d) {
      const int q = p - delta[d];
      const int keeperSquare = q - delta[d];
      if (wall[q] || wall[keeperSquare] || distance[q] != kNoPushes) continue;
      distance[q] = distance[p] + 1;
      queue.push_back(q);
    }
  }
  return distance;
}

void TPaddedGrid::PushDistances(int target, std::uint16_t* distance,
                                std::vector<int>& queue) const {
  std::fill(distance, distance + Size(), kFarSquare);
  queue.clear();
  queue.push_back(target);
  distance[target] = 0;
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const int p = queue[head];
    for (int d = 0; d < 4; ++d) {
      const int q = p - delta[d];
      if (wall[q] || wall[q - delta[d]] || distance[q] != kFarSquare) continue;
      distance[q] = static_cast<std::uint16_t>(distance[p] + 1);
      queue.push_back(q);
    }
  }
}

TPushSides TPaddedGrid::PushSides() const {
  const auto size = static_cast<std::size_t>(Size());
  TPushSides sides;
  std::copy(std::begin(delta), std::end(delta), std::begin(sides.delta));
  // part[s * 4 + d] names the part of the floor, cut up by a crate on s, that holds the
  // neighbour of s in direction d: the part round s's parent in a depth-first walk (4), or the
  // branch below the child in direction e that nothing joins to the rest (e); -1 for a wall.
  // One walk finds every cut: a child's branch is cut off when no edge of it leads above s.
  std::vector<int>& order = sides.order;
  std::vector<int>& low = sides.low;
  std::vector<int>& last = sides.last;
  std::vector<int>& parent = sides.parent;
  std::vector<int>& walk = sides.walk;
  walk.assign(size, -1);
  order.assign(size, -1);
  low.assign(size, 0);
  last.assign(size, 0);
  parent.assign(size, -1);
  std::vector<std::pair<int, int>> stack;  // square, next direction to look at
  int step = 0;
  for (std::size_t root = 0; root < size; ++root) {
    if (wall[root] || order[root] >= 0) continue;
    const int started = step;
    order[root] = low[root] = step++;
    stack.emplace_back(static_cast<int>(root), 0);
    while (!stack.empty()) {
      const int v = stack.back().first;
      const int d = stack.back().second;
      if (d < 4) {
        ++stack.back().second;
        const int w = v + delta[d];
        if (wall[w]) continue;
        if (order[w] < 0) {
          parent[w] = v;
          order[w] = low[w] = step++;
          stack.emplace_back(w, 0);
        } else if (w != parent[v]) {
          low[v] = std::min(low[v], order[w]);
        }
        continue;
      }
      stack.pop_back();
      last[v] = step - 1;
      walk[v] = started;
      if (parent[v] >= 0) low[parent[v]] = std::min(low[parent[v]], low[v]);
    }
  }
  std::vector<std::int8_t>& part = sides.part;
  part.assign(size * 4, -1);
  for (std::size_t s = 0; s < size; ++s) {
    if (wall[s]) continue;
    const int square = static_cast<int>(s);
    for (int d = 0; d < 4; ++d) {
      const int w = square + delta[d];
      if (wall[w]) continue;
      std::int8_t label = 4;
      if (order[w] > order[s]) {
        // Below s: in the branch of one child.
        for (int e = 0; e < 4; ++e) {
          const int c = square + delta[e];
          if (wall[c] || parent[c] != square || order[w] < order[c] || order[w] > last[c]) continue;
          if (low[c] >= order[s]) label = static_cast<std::int8_t>(e);
          break;
        }
      }
      part[s * 4 + d] = label;
    }
  }
  // Backwards from the store squares: a crate pushed from p onto t with the keeper ending on p is
  // live on p for every side the keeper can reach from the side it pushed from.
  std::vector<std::uint8_t>& live = sides.live;
  live.assign(size * 4, 0);
  std::vector<int> open;
  auto mark = [&](int square, int side) {
    const auto base = static_cast<std::size_t>(square) * 4;
    for (int e = 0; e < 4; ++e) {
      if (part[base + e] != part[base + side] || live[base + e]) continue;
      live[base + e] = 1;
      open.push_back(static_cast<int>(base) + e);
    }
  };
  for (int s : stores) {
    for (int d = 0; d < 4; ++d) {
      if (part[static_cast<std::size_t>(s) * 4 + d] >= 0) mark(s, d);
    }
  }
  for (std::size_t head = 0; head < open.size(); ++head) {
    const int t = open[head] / 4;
    const int side = open[head] % 4;
    const int p = t + delta[side];
    if (!wall[p + delta[side]]) mark(p, side);
  }
  return sides;
}

bool TPushSides::Stranded(int crate, int keeper) const {
  if (keeper == crate || order[crate] < 0 || walk[keeper] != walk[crate]) return false;
  // The part that holds the keeper: the branch of one child when the keeper lies below the crate
  // in the walk and nothing joins that branch to the rest, else the part round the crate's parent.
  int label = 4;
  if (order[keeper] > order[crate] && order[keeper] <= last[crate]) {
    for (int e = 0; e < 4; ++e) {
      const int c = crate + delta[e];
      if (order[c] < 0 || parent[c] != crate || order[keeper] < order[c] ||
          order[keeper] > last[c]) {
        continue;
      }
      if (low[c] >= order[crate]) label = e;
      break;
    }
  }
  const auto base = static_cast<std::size_t>(crate) * 4;
  for (int d = 0; d < 4; ++d) {
    if (part[base + d] == label) return live[base + d] == 0;
  }
  return false;
}

}  // namespace boxhall::solver
