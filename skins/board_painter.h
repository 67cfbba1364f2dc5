// Drawing the level in play into the window's client area: the scene (the window's background),
// the cached board layer of walls and floor, the keeper, the crates and the overhang layer, in
// that order from the bottom.
#pragma once

#include <QImage>
#include <array>
#include <functional>
#include <string>

#include "core/game.h"
#include "skins/picture_ops.h"
#include "skins/skin.h"

namespace boxhall {

// The window around the board: the client area's size and the bars that cover parts of it.
struct TClientArea {
  int width = 1018;
  int height = 759;
  int toolbarHeight = 56;  // the toolbar band at the top
  int statusBarHeight = 22;
  bool statusBarVisible = true;
  // Device pixels per window pixel: the target of a paint is this many times the size above.
  double devicePixelRatio = 1.0;
};

// Window position of the board's top-left corner: centred across, and down in the middle of the
// band between toolbar and status bar, then 70 pixels lower. Across uses the grid pitch, down the
// real tile height.
void BoardOrigin(const TClientArea& area, const TSkinData& skin, int columns, int rows, int& x,
                 int& y);

// Where and at what size the board is drawn, in device pixels. A board whose size fits the band
// between toolbar and status bar stands where BoardOrigin puts it, at the skin's size. A larger
// one, and with `zoomToFit` every board, is drawn as large as fits the band and centred in it
// (a larger board only ever shrinks). Squares and tiles keep whole device pixels; the tile size
// follows the device-pixel ratio either way.
TBoardView PlaceBoard(const TClientArea& area, const TSkinData& skin, int columns, int rows,
                      bool zoomToFit);

// Fills `scene` (already sized) with the skin's background: the top-left tile-sized part of the
// background picture repeated from the top-left corner, or the background colour. Where the
// background picture is smaller than a tile, the rest of each tile shows the background colour.
// False, with the scene untouched, when a background picture is to be repeated at a tile size
// of zero or less.
bool FillScene(QImage& scene, const TSkinData& skin, const QImage& background);

// Rebuilds the board layer (and with overhang, the overhang layer) from the grid and clears
// FMustRedrawLayer. False with a message when the layer is too large to hold.
bool BuildBoardLayer(const TPuzzleField& field, TSkinData& skin, TSkinPictures& pictures,
                     std::string* err);

// Board layers at the skin's size larger than this many pixels are not laid (the paint reports
// an error). Such a layer is laid only for a board that fits the window at the skin's size;
// every other board is drawn scaled, laid at the size it is drawn.
inline constexpr long long kMaxBoardPixels = 128LL * 1024 * 1024;

// The painter owns the view of the board: where the last paint placed it and at what scale, and
// whether the scene must be laid anew. Painting changes nothing but pixels and this view; a
// failure is handed to the window (PaintFailed), which tells the player.
class TBoardPainter {
 public:
  TBoardPainter(TGame& game, TSkinPictures& pictures) : FGame(game), FPictures(pictures) {}

  // Set by the window: called once when a paint fails, with the reason (LastPaintError). No
  // message box may be shown from inside a paint event, so the window reports it afterwards.
  std::function<void(const std::string& err)> PaintFailed;

  // The paint handler: draws into `target`, the window's client area (already showing the
  // window's plain colour). Does nothing while drawing is off (a load or paint error) or no
  // collection is chosen. A failure while drawing switches drawing off until the next level
  // load and calls PaintFailed. A board too large for the window is drawn scaled down,
  // whatever its size. True when the board of a level in play was drawn: the window then shows
  // the counters that go with it.
  bool FormPaint(QImage& target, const TClientArea& area);
  // The window changed size: the scene is rebuilt at the next paint.
  void FormResize();
  // The scene is laid anew at the next paint (the window's bars or pixel ratio changed).
  void RedrawAll() { FMustDrawLevel = true; }
  // Whether the next paint lays the scene anew.
  bool MustDrawLevel() const { return FMustDrawLevel || FGame.RedrawSerial() != FRedrawSeen; }
  // Whether drawing is off after a failed paint (until the next level load).
  bool DrawError() const { return FPaintFailed && FPaintFailedAt == FGame.LoadSerial(); }

  // The board as the last paint placed it; before any paint, at the window's origin at the
  // skin's own pitch. Clicks and the celebration find squares through it.
  TBoardView View() const;
  // The window position of square (0, 0) as the last paint placed it.
  int OriginX() const { return FOriginX; }
  int OriginY() const { return FOriginY; }

  // The keeper at its square, when the square carries one of the keeper pictures, at the size
  // the last paint placed the board.
  void DrawKeeper(QImage& target);

  // Why the last failed paint failed.
  const std::string& LastPaintError() const { return FLastError; }

 private:
  // False with the reason on a failure; `drewBoard` says whether a level in play was drawn.
  bool Paint(QImage& target, const TClientArea& area, std::string* err, bool& drewBoard);
  // Makes SceneBitmap the target's size and fills it.
  bool BuildScene(const TClientArea& area, std::string* err);
  // The scene with the board layer drawn on it at the origin, reused while neither changes.
  void UpdateSceneWithBoard(const TBoardView& view);
  // The tile set and the board layers at the view's size, remade only when that size, the
  // skin or the board changed.
  void UpdateScaledPictures(const TBoardView& view);
  // A crate or keeper tile at its square.
  void DrawPiece(QImage& target, const TBoardView& view, TSkinType type, int column, int row);

  TGame& FGame;
  TSkinPictures& FPictures;
  std::string FLastError;
  TBoardView FView;
  int FOriginX = 0;
  int FOriginY = 0;
  bool FMustDrawLevel = false;
  std::uint64_t FRedrawSeen = 0;
  bool FPaintFailed = false;
  std::uint64_t FPaintFailedAt = 0;

  std::array<TKeyedPicture, kSkinTypeCount> FTileRuns;
  TKeyedPicture FOverhangRuns;
  TKeyedPicture FBoardRuns;
  // Counts the changes of board or skin; each layer notes the one it was laid for.
  qint64 FLayerGeneration = 0;
  qint64 FNaturalGeneration = -1;
  QImage FSceneWithBoard;
  qint64 FSceneKey = 0;
  qint64 FBoardKey = 0;
  QRgb FBoardTransparent = 0;
  int FBoardX = 0;
  int FBoardY = 0;

  // The board at another size than the skin's: tiles with real transparency, scaled once per
  // size, and the board and overhang layers laid from them.
  std::array<QImage, kSkinTypeCount> FScaledTiles;
  std::array<qint64, kSkinTypeCount> FScaledFrom{};
  std::array<TBlendPicture, kSkinTypeCount> FScaledRuns;
  QRgb FScaledKey = 0;
  int FScaledH = 0;
  int FScaledV = 0;
  QImage FScaledBoard;
  QImage FScaledOverhang;
  TBlendPicture FScaledBoardRuns;
  TBlendPicture FScaledOverhangRuns;
  qint64 FScaledBoardFrom = 0;
  qint64 FScaledBoardTiles = 0;
  int FScaledPitchH = 0;
  int FScaledPitchV = 0;
};

}  // namespace boxhall
