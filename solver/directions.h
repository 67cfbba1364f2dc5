// The four directions as the solver writes and walks them, in the order up, right, down, left
// that the history numbers them in.
#pragma once

namespace boxhall::solver {

inline constexpr char kStepChars[4] = {'u', 'r', 'd', 'l'};
inline constexpr char kPushChars[4] = {'U', 'R', 'D', 'L'};
inline constexpr int kDx[4] = {0, 1, 0, -1};
inline constexpr int kDy[4] = {-1, 0, 1, 0};

}  // namespace boxhall::solver
