/*
 * Reads a skin file into the program-wide skin record and the skin pictures, and runs the
 * open-skin command. ReadSkin reads the header texts, tile sizes, the background picture or
 * colour, the transparent key, and then cuts every tile from the combined tile picture. Each value
 * is written as soon as it is read. The background and tile pictures share one pixel budget. A
 * failure comes back as a TFailure with its text. LoadSkin and LoadStartSkin then report it
 * through ReportFailure, which can reset the active skin and offer a file dialog whose choice goes
 * through OpenSkin.
 */
#include "skins/skin.h"

#include <algorithm>

#include "core/file_dialogs.h"
#include "core/text.h"
#include "platform/ini_file.h"
#include "skins/picture_ops.h"

namespace boxhall {

// Tiles are read and cut in this order. The first key whose position does not parse ends the load,
// so tiles before it come from the new skin and tiles after it keep the old skin's pictures.
const std::array<TTileKey, 28> kTileKeys = {{
    {"ground", stEmpty},
    {"object", stCrate},
    {"object_store", stCrateStore},
    {"store", stStore},
    {"mover_up", stPlayerUp},
    {"mover_left", stPlayerLeft},
    {"mover_right", stPlayerRight},
    {"mover_down", stPlayerDown},
    {"mover_up_store", stPlayerUpStore},
    {"mover_left_store", stPlayerLeftStore},
    {"mover_right_store", stPlayerRightStore},
    {"mover_down_store", stPlayerDownStore},
    {"wall", stWall},
    {"wall_u", stWallUp},
    {"wall_d", stWallDown},
    {"wall_l", stWallLeft},
    {"wall_r", stWallRight},
    {"wall_u_d", stWallUpDown},
    {"wall_u_l", stWallUpLeft},
    {"wall_u_r", stWallUpRight},
    {"wall_d_l", stWallDownLeft},
    {"wall_d_r", stWallDownRight},
    {"wall_l_r", stWallLeftRight},
    {"wall_u_d_l", stWallUpDownLeft},
    {"wall_u_d_r", stWallUpDownRight},
    {"wall_u_l_r", stWallUpLeftRight},
    {"wall_d_l_r", stWallDownLeftRight},
    {"wall_u_d_l_r", stWallUpDownLeftRight},
}};

std::unique_ptr<TSkinPictures> CreateSkinBitmaps() {
  return std::make_unique<TSkinPictures>();
}

void FreeSkinBitmaps(std::unique_ptr<TSkinPictures>& pictures) {
  pictures.reset();
}

// Pairs start at offsets 0, 2 and 4, and pair n fills byte n, so the first pair lands in the low
// byte. For example, "FF8000" gives 0x000080FF. "ABC" fails because the third pair is empty, while
// "ABCDE" gives 0x000ECDAB.
std::optional<std::uint32_t> ParseSkinColor(const std::string& text) {
  std::uint32_t color = 0;
  for (std::size_t pair = 0; pair < 3; ++pair) {
    const std::size_t start = pair * 2;
    const std::string digits = start < text.size() ? text.substr(start, 2) : std::string();
    if (digits.empty()) return std::nullopt;
    std::uint32_t value = 0;
    for (char c : digits) {
      int digit = 0;
      if (c >= '0' && c <= '9') {
        digit = c - '0';
      } else if (c >= 'a' && c <= 'f') {
        digit = c - 'a' + 10;
      } else if (c >= 'A' && c <= 'F') {
        digit = c - 'A' + 10;
      } else {
        return std::nullopt;
      }
      value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    color |= (value & 0xFF) << (8 * pair);
  }
  return color;
}

namespace {

// The text every skin failure shows, whatever the language.
constexpr const char* kSkinErrorCaption = "Atenção";

// A file named in a skin file, taken relative to the skin file's folder. Names may separate
// folders with either slash.
std::string SkinRelativePath(const std::string& skinPath, std::string name) {
  // Backslashes become slashes, so a name written with either separator resolves the same way.
  for (char& c : name) {
    if (c == '\\') c = '/';
  }
  const std::size_t slash = skinPath.find_last_of("/\\");
  // A skin path with no separator takes its files from "."; for example, "dark.ini" naming
  // "tiles\a.bmp" gives "./tiles/a.bmp".
  const std::string folder = slash == std::string::npos ? "." : skinPath.substr(0, slash);
  return folder + "/" + name;
}

// Always returns false, so callers can return its result; `err` may be null.
bool SetError(std::string* err, const std::string& message) {
  if (err != nullptr) *err = message;
  return false;
}

// Reads a tile position "X Y": split at the first blank, blanks before Y skipped.
bool ParseTilePosition(const std::string& text, int& x, int& y) {
  // For "12  40", the blank is at 2 and Y starts at 4, giving x = 12 and y = 40. Both "12" and "12
  // " fail, because no Y text follows.
  const std::size_t blank = text.find(' ');
  if (blank == std::string::npos) return false;
  const std::size_t yStart = text.find_first_not_of(' ', blank);
  if (yStart == std::string::npos) return false;
  return ParseWholeNumber(text.substr(0, blank), x) && ParseWholeNumber(text.substr(yStart), y);
}

}  // namespace

TSkinLoader::TFailure TSkinLoader::ReadSkin(const std::string& path, std::string* err) {
  // The record is written in place as values are read, so a later failure leaves the earlier
  // fields changed.
  TSkinData& skin = FGame.Values().SkinData;
  const platform::TIniFile ini(path);
  if (!ini.Error().empty()) {
    SetError(err, ini.Error());
    return TFailure::Other;
  }
  const std::string image = ini.ReadString("background", "image", "");

  skin.FName = ini.ReadString("header", "name", "");
  skin.FAuthor = ini.ReadString("header", "author", "");
  skin.FCopyright = ini.ReadString("header", "copyright", "");
  // A description may come in the player's language too ("description_fr="), else the one
  // without a language.
  skin.FDescription = ini.ReadString(
      "header", std::string("description_") + LanguageCode(FGame.Values().ActiveLanguage),
      ini.ReadString("header", "description", ""));
  skin.FWebsite = ini.ReadString("header", "website", "");
  skin.FEmail = ini.ReadString("header", "email", "");

  const std::string combinedFile = ini.ReadString("tiles", "combined_file", "");

  const int realHeight = ini.ReadInteger("tiles", "real_height", 40);
  const int realWidth = ini.ReadInteger("tiles", "real_width", 40);
  // Grid sizes default to the real sizes, and the real sizes default to 40.
  const int height = ini.ReadInteger("tiles", "height", realHeight);
  const int width = ini.ReadInteger("tiles", "width", realWidth);
  skin.FMustRedrawLayer = true;
  // Sizes are refused before any picture of that size is made; the old sizes then stay, in step
  // with the old tiles.
  for (auto [name, value] : {std::pair<const char*, int>{"real_height", realHeight},
                             {"real_width", realWidth},
                             {"height", height},
                             {"width", width}}) {
    // Every size is checked before FSizeV, FSizeH and the others are written, so a refused size
    // leaves all four old sizes in place.
    if (value < 1 || value > kMaxTileSize) {
      SetError(err, path + ": [tiles] " + name + " is " + std::to_string(value) +
                        "; tile sizes run from 1 to " + std::to_string(kMaxTileSize));
      return TFailure::Other;
    }
  }
  skin.FSizeV = realHeight;
  skin.FSizeH = realWidth;
  skin.FMinVSize = height;
  skin.FMinHSize = width;
  // Layers are needed whenever the grid size differs from the size of the cut tiles.
  skin.FMustUseLayers = realWidth != width || realHeight != height;
  skin.FHasBackgroundImage = true;

  // The pixels the background picture takes of the skin's budget.
  std::int64_t backgroundPixels = 0;
  if (!image.empty()) {
    std::string why;
    // The background alone may take the whole skin budget, capped by the per-file limit. Whatever
    // it takes is subtracted from the tile picture's budget.
    if (!platform::ReadBmpFile(SkinRelativePath(path, image), FPictures.SkinBackground, &why,
                               nullptr, std::min(platform::kMaxBmpPixels, kMaxSkinPixels))) {
      SetError(err, path + ": background picture: " + why);
      return TFailure::Other;
    }
    backgroundPixels =
        std::int64_t{FPictures.SkinBackground.width()} * FPictures.SkinBackground.height();
  } else {
    skin.FHasBackgroundImage = false;
    const std::string color = ini.ReadString("background", "color", "000001");
    // The default text, even when written out in the file, yields colour 0 without being parsed.
    if (color == "000001") {
      skin.FBackgroundColor = 0;
    } else if (std::optional<std::uint32_t> parsed = ParseSkinColor(color)) {
      skin.FBackgroundColor = *parsed;
    } else {
      SetError(err, path + ": [background] color \"" + color + "\" is not a colour RRGGBB");
      return TFailure::Other;
    }
  }

  const std::string transparent = ini.ReadString("tiles", "transparent_color", "000001");
  // Unlike the background colour, the transparent default is parsed. "000001" traces to 1 << 16,
  // which is 0x00010000.
  const std::optional<std::uint32_t> key = ParseSkinColor(transparent);
  if (!key) {
    SetError(err,
             path + ": [tiles] transparent_color \"" + transparent + "\" is not a colour RRGGBB");
    return TFailure::Other;
  }
  skin.FTransparentColor = *key;

  // The tile picture lives only while the tiles are cut from it.
  QImage tileFile;
  if (combinedFile.empty()) {
    SetError(err, path + ": [tiles] combined_file names no tile picture");
    return TFailure::TileFileMissing;
  }
  std::string why;
  bool missing = false;
  // The tile picture gets what is left of the budget. For example, a 1000 x 1000 background leaves
  // 67,108,864 - 1,000,000 = 66,108,864 pixels, further capped by kMaxBmpPixels.
  const std::int64_t tilePixels =
      std::min(platform::kMaxBmpPixels, kMaxSkinPixels - backgroundPixels);
  if (!platform::ReadBmpFile(SkinRelativePath(path, combinedFile), tileFile, &why, &missing,
                             tilePixels)) {
    // The budget note is added only when the shared budget, rather than the per-file cap, set the
    // limit and the reader's text says the picture was too large.
    if (tilePixels < platform::kMaxBmpPixels && why.find("too large") != std::string::npos) {
      why += "; the background picture takes " + std::to_string(backgroundPixels) + " of the " +
             std::to_string(kMaxSkinPixels) + " pixels a skin's pictures may hold together";
    }
    SetError(err, path + ": tile picture: " + why);
    // A missing tile file is told apart from other faults so that ReportFailure can reset the
    // active skin.
    return missing ? TFailure::TileFileMissing : TFailure::Other;
  }

  const QRgb keyPixel = SkinColorToPixel(skin.FTransparentColor);
  for (const TTileKey& tile : kTileKeys) {
    const std::string position = ini.ReadString("tiles", tile.key, "");
    int x = 0;
    int y = 0;
    if (!ParseTilePosition(position, x, y)) {
      SetError(err, path + ": [tiles] " + tile.key + " \"" + position +
                        "\" is not a tile position (two whole numbers X Y)");
      return TFailure::Other;
    }
    // Where the rectangle reaches beyond the tile picture the tile keeps the transparent colour.
    QImage cut(skin.FSizeH, skin.FSizeV, platform::kPictureFormat);
    if (cut.isNull()) {
      SetError(err, path + ": out of memory for the tiles");
      return TFailure::Other;
    }
    cut.fill(keyPixel);
    CopyOpaque(cut, 0, 0, tileFile, x, y, skin.FSizeH, skin.FSizeV);
    // Each tile replaces the old one as soon as it is cut.
    FPictures.SkinTiles[tile.type] = std::move(cut);
  }

  // ActiveSkin changes only after every tile has been cut, so a skin that fails partway never
  // becomes the active skin.
  FGame.Values().ActiveSkin = path;
  return TFailure::None;
}

TSkinLoader::TFailure TSkinLoader::TryReadSkin(const std::string& path, std::string* err) {
  // Turns any std::exception thrown during the read, such as one from a failed allocation, into an
  // Other failure that carries its text.
  try {
    return ReadSkin(path, err);
  } catch (const std::exception& e) {
    SetError(err, path + ": " + e.what());
    return TFailure::Other;
  }
}

bool TSkinLoader::LoadSkin(const std::string& path, std::string* err) {
  std::string why;
  const TFailure failure = TryReadSkin(path, &why);
  if (failure == TFailure::None) return true;
  if (err != nullptr) *err = why;
  // ReportFailure may load a chosen skin through OpenSkin, which calls LoadSkin again. A failing
  // choice is therefore reported and followed by another offer, until a load succeeds or the
  // dialog gives no file.
  ReportFailure(failure);
  return false;
}

bool TSkinLoader::LoadStartSkin(std::string* err) {
  TProgramValues& values = FGame.Values();
  // Copied before any read, because a successful fallback read overwrites ActiveSkin, and the
  // message below still names the stored skin.
  const std::string stored = values.ActiveSkin;
  std::string why;
  TFailure failure = TryReadSkin(stored, &why);
  if (failure == TFailure::None) return true;
  if (err != nullptr) *err = why;
  const std::string fallback = values.DefaultSkin();
  // When the stored skin is already the default, there is no second try, and its failure is
  // reported directly.
  if (stored != fallback) {
    std::string fallbackWhy;
    failure = TryReadSkin(fallback, &fallbackWhy);
    if (failure == TFailure::None) {
      FGame.Window().ShowError(
          FormatText(
              values.Text("TfrmMain", QT_TRANSLATE_NOOP("TfrmMain",
                                                        "The skin \"%s\" cannot be used; the "
                                                        "default skin is used instead.")),
              {stored}) +
          "\n\n" + why);
      // The settings are written so that the default skin, now in ActiveSkin, is the one the next
      // start loads.
      if (WriteSettings) WriteSettings();
      return false;
    }
  }
  // Reports the last failure: the default skin's when it was tried, otherwise the stored skin's.
  ReportFailure(failure);
  return false;
}

void TSkinLoader::ReportFailure(TFailure failure) {
  IMainWindow& window = FGame.Window();
  TMessageBox box;
  box.title = kSkinErrorCaption;
  box.text = std::string("There was an error opening a skin.\nPlease send an email to '") +
             kSupportEmail + "'.";
  window.ShowMessage(box);
  // The window is repainted before the file dialog opens below.
  window.RepaintNow();
  // Only the skin falls back; the level, collection and language stay.
  if (failure == TFailure::TileFileMissing)
    FGame.Values().ActiveSkin = FGame.Values().DefaultSkin();
  // Offer another skin once; one chosen here is loaded as the open-skin command would.
  if (std::optional<std::string> chosen = ChooseSkinFile()) OpenSkin(*chosen);
}

std::optional<std::string> TSkinLoader::ChooseSkinFile() {
  return FGame.Window().ChooseFileToOpen(OpenSkinDialog(FGame.Values()));
}

void TSkinLoader::OpenSkin(const std::string& path) {
  // The result is not checked. The redraw, the settings write and the caption update happen
  // whether the load succeeded or not.
  LoadSkin(path);
  FGame.RequestRedraw();
  FGame.Window().Invalidate();
  if (WriteSettings) WriteSettings();
  FGame.Window().SetCaption(FGame.MainCaption());
}

void TSkinLoader::LoadSkinActionExecute() {
  // Any running action is stopped before the dialog opens.
  FGame.StopAction();
  if (std::optional<std::string> chosen = ChooseSkinFile()) OpenSkin(*chosen);
}

}  // namespace boxhall
