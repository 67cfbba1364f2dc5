// Skins: the skin file with its tile picture, the pictures cut from it, and the open-skin
// command. The record of a skin (names, colours, sizes, flags) is TSkinData in the program-wide
// values; the pictures live here, all in the one pixel format the window paints.
#pragma once

#include <QImage>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/game.h"
#include "core/puzzle.h"
#include "platform/bmp_file.h"

namespace boxhall {

// Every picture of the active skin and the drawing caches built from it.
struct TSkinPictures {
  // One tile per skin type; the stBackground entry is never cut from a tile picture.
  std::array<QImage, kSkinTypeCount> SkinTiles;
  QImage SkinBackground;
  // The window's background, the size of its client area.
  QImage SceneBitmap;
  // Walls and floor of the level in play on a field of the transparent colour, and the wall
  // parts that reach over the squares above and to the left (drawn above the pieces).
  QImage BoardBitmap;
  QImage OverhangBitmap;
};

// Tile sizes (real and grid) are refused outside 1..kMaxTileSize pixels.
inline constexpr int kMaxTileSize = 1024;

// The background and the tile picture of a skin hold at most this many pixels together (each
// one at most platform::kMaxBmpPixels): 64 Mi pixels, 256 MiB decoded. The settings bring the
// skin back at every start, so what one skin may take, every start takes; the sizes the files
// declare are checked against it before either is decoded.
inline constexpr std::int64_t kMaxSkinPixels = std::int64_t{64} << 20;

// Creates the pictures, all empty; the first LoadSkin fills them.
std::unique_ptr<TSkinPictures> CreateSkinBitmaps();
// Frees them; the pointer is empty afterwards.
void FreeSkinBitmaps(std::unique_ptr<TSkinPictures>& pictures);

// Reads a colour text RRGGBB (hexadecimal, either case) into 0x00BBGGRR. Characters after the
// sixth are ignored; a pair cut short by the end of the text is read as far as it goes. Nothing
// when a pair is empty or not hexadecimal.
std::optional<std::uint32_t> ParseSkinColor(const std::string& text);

// A 0x00BBGGRR colour as a pixel of the picture format.
inline QRgb SkinColorToPixel(std::uint32_t color) {
  return qRgb(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
              static_cast<int>((color >> 16) & 0xFF));
}

// The skin file key of each tile, in the order the tiles are read.
struct TTileKey {
  const char* key;
  TSkinType type;
};
extern const std::array<TTileKey, 28> kTileKeys;

// Loading skins into the program-wide skin record and the pictures, and the open-skin command.
class TSkinLoader {
 public:
  TSkinLoader(TGame& game, TSkinPictures& pictures) : FGame(game), FPictures(pictures) {}

  // Writes the settings file; set by whoever owns the settings.
  std::function<void()> WriteSettings;

  // Loads the skin file at `path` into SkinData and the pictures, and on success makes it the
  // active skin. Never throws: a failure is reported to the player (message box, immediate
  // repaint, a missing tile picture also resets the active skin to the default, then the open-skin
  // dialog, whose choice is loaded as the open-skin command loads it) and returns false with the
  // fault in `err`. The skin is read in a fixed order and written as it is read, so a failed load
  // leaves everything read before the fault from the new skin and everything after it from the old
  // one. Asks for no redraw of its own; callers do.
  bool LoadSkin(const std::string& path, std::string* err = nullptr);

  // Loads the skin the settings name, at start-up. One that cannot be loaded is left for the
  // default skin: the player is told once, naming the skin and the fault, and the settings are
  // written with the default skin, so that the next start does not try the refused one again.
  // Only when the default skin fails too is that reported as LoadSkin reports it. Returns whether
  // the skin the settings named is the one in use, with the fault in `err` when it is not.
  bool LoadStartSkin(std::string* err = nullptr);

  // The open-skin command: asks for a skin file and loads it.
  void LoadSkinActionExecute();

 private:
  enum class TFailure { None, Other, TileFileMissing };
  TFailure ReadSkin(const std::string& path, std::string* err);
  // ReadSkin, any exception taken as a failure with its text.
  TFailure TryReadSkin(const std::string& path, std::string* err);
  // Tells the player that a skin failed and offers another (see LoadSkin).
  void ReportFailure(TFailure failure);
  // Loads a chosen skin, then redraws, writes the settings and sets the caption.
  void OpenSkin(const std::string& path);
  std::optional<std::string> ChooseSkinFile();

  TGame& FGame;
  TSkinPictures& FPictures;
};

}  // namespace boxhall
