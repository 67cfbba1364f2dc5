#include "solver/grid.h"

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

}  // namespace boxhall::solver
