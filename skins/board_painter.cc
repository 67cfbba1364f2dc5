#include "skins/board_painter.h"

#include <new>

#include "core/file_dialogs.h"

namespace boxhall {

void BoardOrigin(const TClientArea& area, const TSkinData& skin, int columns, int rows, int& x,
                 int& y) {
  const int freeHeight =
      area.height + area.toolbarHeight - (area.statusBarVisible ? area.statusBarHeight : 0);
  x = area.width / 2 - columns * skin.FMinHSize / 2;
  y = freeHeight / 2 - rows * skin.FSizeV / 2 + 70;
}

bool FillScene(QImage& scene, const TSkinData& skin, const QImage& background) {
  const QRgb color = SkinColorToPixel(skin.FBackgroundColor);
  if (!skin.FHasBackgroundImage) {
    scene.fill(color);
    return true;
  }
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

const QImage& WallPicture(const TSkinPictures& pictures, const TPuzzleField& field, int x, int y) {
  const TSkinType type = field.at(x, y).FSkinType;
  return pictures.SkinTiles[type >= stWall && type <= stWallUpDownLeftRight ? type : stWall];
}

bool BuildBoardLayer(const TPuzzleField& field, TSkinData& skin, TSkinPictures& pictures,
                     std::string* err) {
  skin.FMustRedrawLayer = false;
  const long long width = static_cast<long long>(field.Width()) * skin.FSizeH;
  const long long height = static_cast<long long>(field.Height()) * skin.FSizeV;
  if (width * height > kMaxBoardPixels) {
    if (err != nullptr) {
      *err = "the board of " + std::to_string(width) + " x " + std::to_string(height) +
             " pixels is too large to draw";
    }
    return false;
  }
  const QRgb key = SkinColorToPixel(skin.FTransparentColor);
  const auto makeLayer = [&](QImage& layer) {
    layer = QImage(static_cast<int>(width), static_cast<int>(height), platform::kPictureFormat);
    if (width > 0 && height > 0 && layer.isNull()) throw std::bad_alloc();
    layer.fill(key);
  };
  makeLayer(pictures.BoardBitmap);
  if (skin.FMustUseLayers) makeLayer(pictures.OverhangBitmap);

  QImage& board = pictures.BoardBitmap;
  QImage& overhang = pictures.OverhangBitmap;
  TKeyedPicture ground;
  TKeyedPicture store;
  const int dx = skin.FSizeH - skin.FMinHSize;
  const int dy = skin.FSizeV - skin.FMinVSize;
  for (int y = 0; y < field.Height(); ++y) {
    for (int x = 0; x < field.Width(); ++x) {
      const TPuzzlePart& part = field.at(x, y);
      const int left = x * skin.FMinHSize;
      const int top = y * skin.FMinVSize;
      if (part.FPartType == ptWall) {
        const QImage& wall = WallPicture(pictures, field, x, y);
        if (!skin.FMustUseLayers) {
          CopyOpaque(board, left, top, wall);
        } else {
          // The wall's own square goes to the board layer; what reaches over the squares above
          // and to the left stays in the overhang layer, drawn above the pieces.
          CopyOpaque(overhang, left, top, wall);
          CopyOpaque(board, left + dx, top + dy, overhang, left + dx, top + dy, skin.FSizeH,
                     skin.FSizeV);
          FillRect(overhang, left + dx, top + dy, skin.FSizeH, skin.FSizeV, key);
        }
      } else if (part.FPartType == ptNone || part.FPartType == ptPlayer ||
                 part.FPartType == ptCrate) {
        if (part.FIsCrateTarget) {
          store.Draw(board, pictures.SkinTiles[stStore], left, top, key);
        } else {
          ground.Draw(board, pictures.SkinTiles[stEmpty], left, top, key);
        }
      }
    }
  }
  return true;
}

void TBoardPainter::FormResize() {
  FGame.FMustDrawLevel = true;
  FGame.Window().Invalidate();
}

void TBoardPainter::DrawKeeper(QImage& target) {
  const TGameData& data = FGame.FGameData;
  const TPuzzleField& field = FGame.FPuzzleField;
  if (!field.Contains(data.FPlayerPosX, data.FPlayerPosY)) return;
  const TSkinType type = field.at(data.FPlayerPosX, data.FPlayerPosY).FSkinType;
  if (type < stPlayerUp || type > stPlayerLeftStore) return;
  const TSkinData& skin = FGame.Values().SkinData;
  FTileRuns[type].Draw(
      target, FPictures.SkinTiles[type], FGame.FNewXPos + data.FPlayerPosX * skin.FMinHSize,
      FGame.FNewYPos + data.FPlayerPosY * skin.FMinVSize, SkinColorToPixel(skin.FTransparentColor));
}

void TBoardPainter::UpdateSceneWithBoard() {
  const QImage& scene = FPictures.SceneBitmap;
  const QImage& board = FPictures.BoardBitmap;
  const QRgb key = SkinColorToPixel(FGame.Values().SkinData.FTransparentColor);
  if (!FSceneWithBoard.isNull() && FSceneKey == scene.cacheKey() && FBoardKey == board.cacheKey() &&
      FBoardTransparent == key && FBoardX == FGame.FNewXPos && FBoardY == FGame.FNewYPos) {
    return;
  }
  FSceneWithBoard = scene.copy();
  if (!scene.isNull() && FSceneWithBoard.isNull()) throw std::bad_alloc();
  FBoardRuns.Draw(FSceneWithBoard, board, FGame.FNewXPos, FGame.FNewYPos, key);
  FSceneKey = scene.cacheKey();
  FBoardKey = board.cacheKey();
  FBoardTransparent = key;
  FBoardX = FGame.FNewXPos;
  FBoardY = FGame.FNewYPos;
}

bool TBoardPainter::Paint(QImage& target, const TClientArea& area, std::string* err) {
  TSkinData& skin = FGame.Values().SkinData;
  if (FGame.FMustDrawLevel) {
    FGame.FMustDrawLevel = false;
    QImage& scene = FPictures.SceneBitmap;
    scene = QImage(std::max(area.width, 0), std::max(area.height, 0), platform::kPictureFormat);
    if (area.width > 0 && area.height > 0 && scene.isNull()) throw std::bad_alloc();
    if (!FillScene(scene, skin, FPictures.SkinBackground)) {
      if (err != nullptr) {
        *err = "the background picture cannot be repeated at a tile size of " +
               std::to_string(skin.FSizeH) + " x " + std::to_string(skin.FSizeV);
      }
      return false;
    }
    if (skin.FMustRedrawLayer && !BuildBoardLayer(FGame.FPuzzleField, skin, FPictures, err)) {
      return false;
    }
  }
  BoardOrigin(area, skin, FGame.FPuzzleField.Width(), FGame.FPuzzleField.Height(), FGame.FNewXPos,
              FGame.FNewYPos);
  if (!FGame.FIsPlaying) {
    CopyOpaque(target, 0, 0, FPictures.SceneBitmap);
    return true;
  }
  // The cached scene already carries the board layer at this origin.
  UpdateSceneWithBoard();
  CopyOpaque(target, 0, 0, FSceneWithBoard);
  DrawKeeper(target);

  const QRgb key = SkinColorToPixel(skin.FTransparentColor);
  const TGameData& data = FGame.FGameData;
  const TPuzzleField& field = FGame.FPuzzleField;
  const std::size_t crates = std::min(data.FCratesPosX.size(), data.FCratesPosY.size());
  for (std::size_t i = 0; i < crates; ++i) {
    const int cx = data.FCratesPosX[i];
    const int cy = data.FCratesPosY[i];
    const bool onStore = field.Contains(cx, cy) && field.at(cx, cy).FIsCrateTarget;
    const TSkinType type = onStore ? stCrateStore : stCrate;
    FTileRuns[type].Draw(target, FPictures.SkinTiles[type], FGame.FNewXPos + cx * skin.FMinHSize,
                         FGame.FNewYPos + cy * skin.FMinVSize, key);
  }
  if (skin.FMustUseLayers) {
    FOverhangRuns.Draw(target, FPictures.OverhangBitmap, FGame.FNewXPos, FGame.FNewYPos, key);
  }

  FGame.ShowCounters();
  if (RefreshGameDetails) RefreshGameDetails();
  return true;
}

void TBoardPainter::FormPaint(QImage& target, const TClientArea& area) {
  if (FGame.FDrawError || FGame.Values().ActiveLevelSet.empty()) return;
  std::string err;
  bool ok = false;
  try {
    ok = Paint(target, area, &err);
  } catch (const std::bad_alloc&) {
    err = "out of memory while drawing the board";
  } catch (const std::exception& e) {
    err = e.what();
  }
  if (!ok) {
    FLastError = err;
    ReportPaintError();
  }
}

void TBoardPainter::ReportPaintError() {
  const TProgramValues& values = FGame.Values();
  IMainWindow& window = FGame.Window();
  FGame.FDrawError = true;
  TMessageBox box;
  box.title = values.Msg(26);
  box.text = values.Msg(14) + "\n\n" + values.Msg(1);
  box.sound = TSound::Oooh;
  window.ShowMessage(box);
  // Offer another collection; one chosen here is opened as the open-collection command would.
  if (std::optional<std::string> path = window.ChooseFileToOpen(OpenCollectionDialog(values))) {
    FSelection.OpenCollection(*path);
  }
}

}  // namespace boxhall
