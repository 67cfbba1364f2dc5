// How the board stands in the window: its origin, square pitch and tile size in the screen's
// device pixels. The painter keeps it; clicks and the celebration read squares through it.
#pragma once

namespace boxhall {

struct TBoardView {
  // False until a paint has placed the board: then the board is taken to stand at the window's
  // origin at the skin's own pitch, one device pixel per window pixel.
  bool placed = false;
  double devicePixelRatio = 1.0;  // device pixels per window pixel
  int x = 0;                      // device-pixel position of square (0, 0)
  int y = 0;
  int pitchH = 0;  // device pixels from one square to the next
  int pitchV = 0;
  int tileH = 0;  // size of a drawn tile in device pixels
  int tileV = 0;
  // Tiles at the skin's own size, one device pixel per tile pixel.
  bool natural = true;
  // The tiles are each pixel repeated this many times (0 when the ratio is not whole).
  int wholeRatio = 1;
};

// The view of a board that stands at (originX, originY) at the skin's pitch, unscaled.
TBoardView NaturalView(int originX, int originY, int pitchH, int pitchV, int tileH, int tileV);

// The square under a window position (window pixels), rounded towards minus infinity. False
// when the position lies outside the width x height squares.
bool SquareAtWindowPoint(const TBoardView& view, int windowX, int windowY, int width, int height,
                         int& column, int& row);

// The window position (window pixels) of a square's top-left corner: the first window pixel
// that lies in the square.
void SquareWindowOrigin(const TBoardView& view, int column, int row, int& windowX, int& windowY);

}  // namespace boxhall
