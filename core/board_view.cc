/*
 * Converts between window pixels and board squares through a TBoardView, whose origin and pitch
 * are in device pixels, dividing or multiplying by devicePixelRatio. SquareWindowOrigin's result
 * always maps back through SquareAtWindowPoint to a point at or past that square's start.
 */
#include "core/board_view.h"

#include <cmath>

namespace boxhall {

TBoardView NaturalView(int originX, int originY, int pitchH, int pitchV, int tileH, int tileV) {
  TBoardView view;
  view.x = originX;
  view.y = originY;
  view.pitchH = pitchH;
  view.pitchV = pitchV;
  view.tileH = tileH;
  view.tileV = tileV;
  return view;
}

bool SquareAtWindowPoint(const TBoardView& view, int windowX, int windowY, int width, int height,
                         int& column, int& row) {
  // A zero or negative pitch or ratio would divide by zero or flip the grid, so the point counts
  // as off the board and column and row are left unchanged.
  if (view.pitchH <= 0 || view.pitchV <= 0 || view.devicePixelRatio <= 0) return false;
  // The device pixel under the window pixel's top-left corner.
  const double dx = std::floor(windowX * view.devicePixelRatio) - view.x;
  const double dy = std::floor(windowY * view.devicePixelRatio) - view.y;
  // Example: ratio 1.5, x 4, pitch 4, windowX 7 gives floor(10.5) - 4 = 6, so column floor(1.5) =
  // 1; windowX 1 gives -3, column -1, false.
  const double c = std::floor(dx / view.pitchH);
  const double r = std::floor(dy / view.pitchV);
  if (c < 0 || r < 0 || c >= width || r >= height) return false;
  column = static_cast<int>(c);
  row = static_cast<int>(r);
  return true;
}

void SquareWindowOrigin(const TBoardView& view, int column, int row, int& windowX, int& windowY) {
  const double ratio = view.devicePixelRatio > 0 ? view.devicePixelRatio : 1.0;
  // The first window pixel whose top-left corner lies in the square.
  windowX =
      static_cast<int>(std::ceil((view.x + static_cast<double>(column) * view.pitchH) / ratio));
  // Example: x 4, column 1, pitch 4, ratio 1.5 gives ceil(8 / 1.5) = 6, which SquareAtWindowPoint
  // maps back to column 1.
  windowY = static_cast<int>(std::ceil((view.y + static_cast<double>(row) * view.pitchV) / ratio));
}

}  // namespace boxhall
