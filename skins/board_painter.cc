/*
 * Works out where and at what size the board stands in the window and paints it, from the
 * background scene through floor and walls to the keeper, the crates and the overhanging parts of
 * walls. PlaceBoard turns the window area and the skin's sizes into a TBoardView in device pixels,
 * either scaled by a whole factor or rounded down. Paint rebuilds the scene when asked to, lays
 * the board either at the skin's own size (BuildBoardLayer) or at the view's size
 * (UpdateScaledPictures), and caches the scene with the board on it. It then copies that cached
 * scene to the target before drawing the moving pieces. FormPaint wraps Paint and turns any thrown
 * or returned failure into a recorded error.
 */
#include "skins/board_painter.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace boxhall {

// Placement at the skin's own size: centred across by the minimum pitch, down by the tile height,
// then moved a fixed 70 pixels lower; a window 800 wide with 10 columns at pitch 30 gives x = 400
// - 150 = 250.
void BoardOrigin(const TClientArea& area, const TSkinData& skin, int columns, int rows, int& x,
                 int& y) {
  const int freeHeight =
      area.height + area.toolbarHeight - (area.statusBarVisible ? area.statusBarHeight : 0);
  x = area.width / 2 - columns * skin.FMinHSize / 2;
  y = freeHeight / 2 - rows * skin.FSizeV / 2 + 70;
}

namespace {

// How far a board of `count` squares reaches: the last square's tile ends it.
int BoardExtent(int count, int pitch, int tile) {
  // Squares overlap by tile minus pitch, so only the last one adds its whole tile: 10 columns at
  // pitch 30 with 40-pixel tiles reach 9 * 30 + 40 = 310 pixels.
  return count > 0 ? (count - 1) * pitch + tile : 0;
}

int DeviceLength(int length, double ratio) {
  // The 1e-9 keeps a product that should be whole but lands just below it through rounding from
  // being floored one pixel short.
  return static_cast<int>(std::floor(length * ratio + 1e-9));
}

}  // namespace

TBoardView PlaceBoard(const TClientArea& area, const TSkinData& skin, int columns, int rows,
                      bool zoomToFit) {
  // A missing or non-positive ratio counts as 1.
  const double ratio = area.devicePixelRatio > 0 ? area.devicePixelRatio : 1.0;
  const int extentH = BoardExtent(columns, skin.FMinHSize, skin.FSizeH);
  const int extentV = BoardExtent(rows, skin.FMinVSize, skin.FSizeV);
  const int bandTop = area.toolbarHeight;
  const int bandWidth = area.width;
  const int bandHeight =
      area.height - area.toolbarHeight - (area.statusBarVisible ? area.statusBarHeight : 0);
  const bool fits = extentH <= bandWidth && extentV <= bandHeight;
  // Centred and scaled when zoom is on or the board does not fit; an empty board or a band with no
  // room keeps the BoardOrigin placement at scale 1.
  const bool centre =
      (zoomToFit || !fits) && extentH > 0 && extentV > 0 && bandWidth > 0 && bandHeight > 0;
  double scale = 1.0;
  if (centre) {
    scale = std::min(static_cast<double>(bandWidth) / extentH,
                     static_cast<double>(bandHeight) / extentV);
    // Without zoom the board is only ever shrunk: a 1200-pixel board in a 600-pixel band gets 0.5,
    // never more than 1.
    if (!zoomToFit) scale = std::min(scale, 1.0);
  }

  TBoardView view;
  view.placed = true;
  view.devicePixelRatio = ratio;
  const double tileScale = scale * ratio;
  const double whole = std::round(tileScale);
  // A whole factor (such as scale 1 on a screen of ratio 2, giving 2) multiplies every size
  // exactly; only factor 1 draws straight from the skin's own tiles.
  if (whole >= 1 && std::abs(tileScale - whole) < 1e-9) {
    const int factor = static_cast<int>(whole);
    view.natural = factor == 1;
    view.wholeRatio = factor;
    view.pitchH = skin.FMinHSize * factor;
    view.pitchV = skin.FMinVSize * factor;
    view.tileH = skin.FSizeH * factor;
    view.tileV = skin.FSizeV * factor;
  } else {
    // Rounded down, so that the scaled board never reaches past the band.
    auto scaled = [tileScale](int length) {
      return static_cast<int>(std::floor(length * tileScale + 1e-9));
    };
    view.natural = false;
    view.wholeRatio = 0;
    // Pitch and overhang are each scaled and floored separately, so neighbours keep their scaled
    // overlap: pitch 30 and tile 40 at 0.75 give pitch 22 and tile 22 + 7 = 29. Each is at least 1
    // pixel.
    view.pitchH = std::max(1, scaled(skin.FMinHSize));
    view.pitchV = std::max(1, scaled(skin.FMinVSize));
    view.tileH = std::max(1, view.pitchH + scaled(skin.FSizeH - skin.FMinHSize));
    view.tileV = std::max(1, view.pitchV + scaled(skin.FSizeV - skin.FMinVSize));
  }
  if (centre) {
    const int width = BoardExtent(columns, view.pitchH, view.tileH);
    const int height = BoardExtent(rows, view.pitchV, view.tileV);
    // The band is converted to device pixels before centring, because the view's coordinates are
    // device pixels.
    view.x = (DeviceLength(bandWidth, ratio) - width) / 2;
    view.y = DeviceLength(bandTop, ratio) + (DeviceLength(bandHeight, ratio) - height) / 2;
  } else {
    int x = 0;
    int y = 0;
    BoardOrigin(area, skin, columns, rows, x, y);
    // BoardOrigin works in window pixels; the result is converted to device pixels.
    view.x = static_cast<int>(std::floor(x * ratio));
    view.y = static_cast<int>(std::floor(y * ratio));
  }
  return view;
}

bool FillScene(QImage& scene, const TSkinData& skin, const QImage& background) {
  const QRgb color = SkinColorToPixel(skin.FBackgroundColor);
  if (!skin.FHasBackgroundImage) {
    scene.fill(color);
    return true;
  }
  // A tile size of zero or less cannot be repeated, and the caller reports that as an error.
  if (skin.FSizeH <= 0 || skin.FSizeV <= 0) return false;
  QImage tile(skin.FSizeH, skin.FSizeV, platform::kPictureFormat);
  tile.fill(color);
  CopyOpaque(tile, 0, 0, background, 0, 0, skin.FSizeH, skin.FSizeV);
  // One row of tiles, then that row copied down the scene.
  const int rowHeight = std::min(skin.FSizeV, scene.height());
  for (int x = 0; x < scene.width(); x += skin.FSizeH) CopyOpaque(scene, x, 0, tile);
  for (int y = skin.FSizeV; y < scene.height(); y += skin.FSizeV) {
    CopyOpaque(scene, 0, y, scene, 0, 0, scene.width(), rowHeight);
  }
  return true;
}

namespace {

const QImage& WallTile(const std::array<QImage, kSkinTypeCount>& tiles, TSkinType type) {
  // Any type outside the wall range falls back to the plain wall picture.
  return tiles[type >= stWall && type <= stWallUpDownLeftRight ? type : stWall];
}

// The sizes the board layers are laid out at.
struct TLayerSizes {
  int tileH;
  int tileV;
  int pitchH;
  int pitchV;
  bool overhang;
};

// Lays walls and floor of the grid into `board` (and `overhang`), both already filled with
// `clear`: walls copied opaque, floor drawn by `drawFloor`(layer, tile, left, top).
template <class DrawFloor>
void LayTiles(const TPuzzleField& field, const std::array<QImage, kSkinTypeCount>& tiles,
              const TLayerSizes& sizes, QImage& board, QImage& overhang, QRgb clear,
              DrawFloor drawFloor) {
  // How much wider and taller a tile is than its pitch: the strips of that size along a wall
  // tile's top and left are the parts that reach over neighbouring squares.
  const int dx = sizes.tileH - sizes.pitchH;
  const int dy = sizes.tileV - sizes.pitchV;
  for (int y = 0; y < field.Height(); ++y) {
    for (int x = 0; x < field.Width(); ++x) {
      const TPuzzlePart& part = field.at(x, y);
      const int left = x * sizes.pitchH;
      const int top = y * sizes.pitchV;
      if (part.FPartType == ptWall) {
        const QImage& wall = WallTile(tiles, part.FSkinType);
        if (!sizes.overhang) {
          CopyOpaque(board, left, top, wall);
        } else {
          // The wall's own square goes to the board layer; what reaches over the squares above
          // and to the left stays in the overhang layer, drawn above the pieces.
          CopyOpaque(overhang, left, top, wall);
          CopyOpaque(board, left + dx, top + dy, overhang, left + dx, top + dy, sizes.tileH,
                     sizes.tileV);
          // Cleared so the part moved to the board layer is not drawn a second time above the
          // pieces.
          FillRect(overhang, left + dx, top + dy, sizes.tileH, sizes.tileV, clear);
        }
      } else if (part.FPartType == ptNone || part.FPartType == ptPlayer ||
                 part.FPartType == ptCrate) {
        // Floor lies under empty squares and under the player and crates, which are drawn on top
        // later; a target square gets the store tile.
        drawFloor(board, part.FIsCrateTarget ? stStore : stEmpty, left, top);
      }
    }
  }
}

// A layer of w x h pixels filled with `clear`.
QImage MakeLayer(long long w, long long h, QImage::Format format, QRgb clear) {
  QImage layer(static_cast<int>(w), static_cast<int>(h), format);
  // A null image for a non-empty size means the allocation failed; it is raised as bad_alloc,
  // which FormPaint reports.
  if (w > 0 && h > 0 && layer.isNull()) throw std::bad_alloc();
  layer.fill(clear);
  return layer;
}

}  // namespace

bool BuildBoardLayer(const TPuzzleField& field, TSkinData& skin, TSkinPictures& pictures,
                     std::string* err) {
  // Cleared first, so this build settles the pending request even when it fails below.
  skin.FMustRedrawLayer = false;
  // Computed in long long so that width * height is not first reduced to int before it is compared
  // with kMaxBoardPixels.
  const long long width = static_cast<long long>(field.Width()) * skin.FSizeH;
  const long long height = static_cast<long long>(field.Height()) * skin.FSizeV;
  if (width * height > kMaxBoardPixels) {
    if (err != nullptr) {
      *err = "the board of " + std::to_string(width) + " x " + std::to_string(height) +
             " pixels is too large to draw";
    }
    return false;
  }
  // Both layers start in the transparent colour, so squares left untouched stay see-through when
  // the layer is drawn keyed on that colour.
  const QRgb key = SkinColorToPixel(skin.FTransparentColor);
  pictures.BoardBitmap = MakeLayer(width, height, platform::kPictureFormat, key);
  if (skin.FMustUseLayers) {
    pictures.OverhangBitmap = MakeLayer(width, height, platform::kPictureFormat, key);
  }
  TKeyedPicture ground;
  TKeyedPicture store;
  LayTiles(
      field, pictures.SkinTiles,
      {skin.FSizeH, skin.FSizeV, skin.FMinHSize, skin.FMinVSize, skin.FMustUseLayers},
      pictures.BoardBitmap, pictures.OverhangBitmap, key,
      [&](QImage& board, TSkinType type, int left, int top) {
        (type == stStore ? store : ground).Draw(board, pictures.SkinTiles[type], left, top, key);
      });
  return true;
}

void TBoardPainter::FormResize() {
  // A resize makes the next paint rebuild the scene; invalidating the window asks for that paint.
  FMustDrawLevel = true;
  FGame.Window().Invalidate();
}

TBoardView TBoardPainter::View() const {
  // Until Paint has placed the board, the view is made by NaturalView from the stored origin at
  // the skin's own sizes.
  if (FView.placed) return FView;
  const TSkinData& skin = FGame.Values().SkinData;
  return NaturalView(FOriginX, FOriginY, skin.FMinHSize, skin.FMinVSize, skin.FSizeH, skin.FSizeV);
}

void TBoardPainter::DrawPiece(QImage& target, const TBoardView& view, TSkinType type, int column,
                              int row) {
  const int x = view.x + column * view.pitchH;
  const int y = view.y + row * view.pitchV;
  // A natural view draws from the skin's tiles keyed on the transparent colour; any other view
  // draws from the scaled tiles, which must already match this view's sizes.
  if (view.natural) {
    FTileRuns[type].Draw(target, FPictures.SkinTiles[type], x, y,
                         SkinColorToPixel(FGame.Values().SkinData.FTransparentColor));
  } else {
    FScaledRuns[type].Draw(target, FScaledTiles[type], x, y);
  }
}

void TBoardPainter::DrawKeeper(QImage& target) {
  const TGameData& data = FGame.Data();
  const TPuzzleField& field = FGame.Field();
  if (!field.Contains(data.FPlayerPosX, data.FPlayerPosY)) return;
  const TSkinType type = field.at(data.FPlayerPosX, data.FPlayerPosY).FSkinType;
  // Only a square inside the grid whose skin type lies in the player range gets the keeper;
  // otherwise nothing is drawn.
  if (type < stPlayerUp || type > stPlayerLeftStore) return;
  const TBoardView view = View();
  if (!view.natural) UpdateScaledPictures(view);
  DrawPiece(target, view, type, data.FPlayerPosX, data.FPlayerPosY);
}

void TBoardPainter::UpdateScaledPictures(const TBoardView& view) {
  const TSkinData& skin = FGame.Values().SkinData;
  const QRgb key = SkinColorToPixel(skin.FTransparentColor);
  // Tiles are rescaled when the tile size, the transparent colour or any source picture has
  // changed; a QImage's cacheKey changes whenever its contents do.
  bool tilesChanged = FScaledH != view.tileH || FScaledV != view.tileV || FScaledKey != key;
  for (int type = 0; type < kSkinTypeCount && !tilesChanged; ++type) {
    tilesChanged = FScaledFrom[type] != FPictures.SkinTiles[type].cacheKey();
  }
  if (tilesChanged) {
    for (int type = 0; type < kSkinTypeCount; ++type) {
      const QImage& tile = FPictures.SkinTiles[type];
      FScaledTiles[type] = tile.isNull() ? QImage() : ScaleKeyed(tile, key, view.tileH, view.tileV);
      // A null result from a non-null tile is taken as a failed allocation.
      if (!tile.isNull() && FScaledTiles[type].isNull()) throw std::bad_alloc();
      FScaledFrom[type] = tile.cacheKey();
    }
    FScaledH = view.tileH;
    FScaledV = view.tileV;
    FScaledKey = key;
  }
  // One scaled tile's key stands for the whole set, because all of them are rebuilt together
  // above.
  const qint64 tiles = FScaledTiles[stEmpty].cacheKey();
  // The scaled board is reused unless the layers were marked stale (FLayerGeneration), the tiles
  // were rescaled or the pitch changed.
  if (!FScaledBoard.isNull() && FScaledBoardFrom == FLayerGeneration &&
      FScaledBoardTiles == tiles && FScaledPitchH == view.pitchH && FScaledPitchV == view.pitchV) {
    return;
  }
  const TPuzzleField& field = FGame.Field();
  const long long width = BoardExtent(field.Width(), view.pitchH, view.tileH);
  const long long height = BoardExtent(field.Height(), view.pitchV, view.tileV);
  // The scaled layers start as pixel value 0, and floor is blended over them instead of being
  // keyed on the transparent colour.
  FScaledBoard = MakeLayer(width, height, kScaledFormat, 0);
  FScaledOverhang = skin.FMustUseLayers ? MakeLayer(width, height, kScaledFormat, 0) : QImage();
  LayTiles(field, FScaledTiles,
           {view.tileH, view.tileV, view.pitchH, view.pitchV, skin.FMustUseLayers}, FScaledBoard,
           FScaledOverhang, 0, [this](QImage& layer, TSkinType type, int left, int top) {
             BlendOver(layer, FScaledTiles[type], left, top);
           });
  FScaledBoardFrom = FLayerGeneration;
  FScaledBoardTiles = tiles;
  FScaledPitchH = view.pitchH;
  FScaledPitchV = view.pitchV;
}

void TBoardPainter::UpdateSceneWithBoard(const TBoardView& view) {
  const QImage& scene = FPictures.SceneBitmap;
  const QImage& board = view.natural ? FPictures.BoardBitmap : FScaledBoard;
  const QRgb key = SkinColorToPixel(FGame.Values().SkinData.FTransparentColor);
  // The scene with the board is remade only when the scene, the board picture, the key or the
  // board's position changed; otherwise every paint reuses it.
  if (!FSceneWithBoard.isNull() && FSceneKey == scene.cacheKey() && FBoardKey == board.cacheKey() &&
      FBoardTransparent == key && FBoardX == view.x && FBoardY == view.y) {
    return;
  }
  // A copy, so the bare scene is kept for paints outside play.
  FSceneWithBoard = scene.copy();
  if (!scene.isNull() && FSceneWithBoard.isNull()) throw std::bad_alloc();
  if (view.natural) {
    FBoardRuns.Draw(FSceneWithBoard, board, view.x, view.y, key);
  } else {
    FScaledBoardRuns.Draw(FSceneWithBoard, board, view.x, view.y);
  }
  FSceneKey = scene.cacheKey();
  FBoardKey = board.cacheKey();
  FBoardTransparent = key;
  FBoardX = view.x;
  FBoardY = view.y;
}

bool TBoardPainter::BuildScene(const TClientArea& area, std::string* err) {
  const TSkinData& skin = FGame.Values().SkinData;
  QImage& scene = FPictures.SceneBitmap;
  scene = QImage(std::max(area.width, 0), std::max(area.height, 0), platform::kPictureFormat);
  // Negative sizes clamp to an empty scene; a null scene at a positive size means the allocation
  // failed.
  if (area.width > 0 && area.height > 0 && scene.isNull()) throw std::bad_alloc();
  if (!FillScene(scene, skin, FPictures.SkinBackground)) {
    if (err != nullptr) {
      *err = "the background picture cannot be repeated at a tile size of " +
             std::to_string(skin.FSizeH) + " x " + std::to_string(skin.FSizeV);
    }
    return false;
  }
  const double ratio = area.devicePixelRatio;
  // On a dense screen the scene, made in window pixels, is scaled to device pixels: plain pixel
  // repetition for a whole ratio such as 2, smooth scaling for one such as 1.5.
  if (ratio > 0 && ratio != 1.0 && !scene.isNull()) {
    // The scene at the screen's device pixels.
    const bool whole = std::abs(ratio - std::round(ratio)) < 1e-9;
    scene = scene
                .scaled(DeviceLength(area.width, ratio), DeviceLength(area.height, ratio),
                        Qt::IgnoreAspectRatio,
                        whole ? Qt::FastTransformation : Qt::SmoothTransformation)
                .convertToFormat(platform::kPictureFormat);
    if (scene.isNull()) throw std::bad_alloc();
  }
  return true;
}

bool TBoardPainter::Paint(QImage& target, const TClientArea& area, std::string* err,
                          bool& drewBoard) {
  TSkinData& skin = FGame.Values().SkinData;
  if (MustDrawLevel()) {
    FMustDrawLevel = false;
    FRedrawSeen = FGame.RedrawSerial();
    if (!BuildScene(area, err)) return false;
    if (skin.FMustRedrawLayer) {
      // The board or the skin changed: the layers are laid again, each when it is next drawn.
      skin.FMustRedrawLayer = false;
      // A higher generation marks both the natural and the scaled board layers as stale; each is
      // rebuilt when a view of its kind is next painted.
      ++FLayerGeneration;
      FPictures.BoardBitmap = QImage();
      FPictures.OverhangBitmap = QImage();
    }
  }
  const TBoardView view = PlaceBoard(area, skin, FGame.Field().Width(), FGame.Field().Height(),
                                     FGame.Values().ZoomToFit);
  // Stored so that View, and through it DrawKeeper, uses this same placement.
  FView = view;
  SquareWindowOrigin(view, 0, 0, FOriginX, FOriginY);
  if (!FGame.IsPlaying()) {
    // Outside play only the bare scene is shown, and drewBoard stays false.
    CopyOpaque(target, 0, 0, FPictures.SceneBitmap);
    return true;
  }
  // The layers at the skin's size are laid only for a board drawn at that size, which fits the
  // window; a board drawn at another size is laid at that size from the grid, so a board far
  // larger than the window costs no picture larger than the window.
  if (view.natural) {
    // Rebuilt when its generation is behind or when the layer was dropped above.
    if (FNaturalGeneration != FLayerGeneration || FPictures.BoardBitmap.isNull()) {
      if (!BuildBoardLayer(FGame.Field(), skin, FPictures, err)) return false;
      FNaturalGeneration = FLayerGeneration;
    }
  } else {
    UpdateScaledPictures(view);
  }
  // The cached scene already carries the board layer at this origin.
  UpdateSceneWithBoard(view);
  CopyOpaque(target, 0, 0, FSceneWithBoard);
  DrawKeeper(target);

  const TGameData& data = FGame.Data();
  const TPuzzleField& field = FGame.Field();
  // Only positions present in both lists are drawn, so lists of unequal length are never indexed
  // past their end.
  const std::size_t crates = std::min(data.FCratesPosX.size(), data.FCratesPosY.size());
  for (std::size_t i = 0; i < crates; ++i) {
    const int cx = data.FCratesPosX[i];
    const int cy = data.FCratesPosY[i];
    // A crate outside the grid is drawn as a plain crate, without looking up its square.
    const bool onStore = field.Contains(cx, cy) && field.at(cx, cy).FIsCrateTarget;
    DrawPiece(target, view, onStore ? stCrateStore : stCrate, cx, cy);
  }
  // Drawn last, over the keeper and the crates, so wall parts that reach over a square cover the
  // pieces in it.
  if (skin.FMustUseLayers) {
    if (view.natural) {
      FOverhangRuns.Draw(target, FPictures.OverhangBitmap, view.x, view.y,
                         SkinColorToPixel(skin.FTransparentColor));
    } else {
      FScaledOverhangRuns.Draw(target, FScaledOverhang, view.x, view.y);
    }
  }

  drewBoard = true;
  return true;
}

bool TBoardPainter::FormPaint(QImage& target, const TClientArea& area) {
  // Nothing is painted while the board is hidden, after a drawing error, or with no level set;
  // false tells the caller no board was drawn.
  if (FGame.BoardHidden() || DrawError() || FGame.Values().ActiveLevelSet.empty()) return false;
  std::string err;
  bool ok = false;
  bool drewBoard = false;
  try {
    ok = Paint(target, area, &err, drewBoard);
  } catch (const std::bad_alloc&) {
    err = "out of memory while drawing the board";
  } catch (const std::exception& e) {
    err = e.what();
  }
  if (!ok) {
    FLastError = err;
    // Nothing more is drawn until a level loads; the window tells the player.
    FPaintFailed = true;
    // The load serial at the time of failure is kept with the error.
    FPaintFailedAt = FGame.LoadSerial();
    if (PaintFailed) PaintFailed(FLastError);
  }
  // True only when Paint succeeded and also drew the board; outside play Paint succeeds without
  // drawing it.
  return ok && drewBoard;
}

}  // namespace boxhall
