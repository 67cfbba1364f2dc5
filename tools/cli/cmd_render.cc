/*
 * Renders a level as the game window would draw it and writes the picture to a PNG or BMP file.
 * RunRender first sorts its arguments into options, which fill a TClientArea, and four positional
 * values. It then checks the output extension, the level number and the action string, all before
 * any file is loaded. Next it loads the level, loads the skin into a set of bitmaps, replays the
 * actions and paints the board into a QImage sized in device pixels. Argument errors return status
 * 2, while load, paint and write failures return status 1.
 */
#include <QImage>
#include <QString>
#include <memory>

#include "cli/commands.h"
#include "cli/input.h"
#include "cli/session.h"
#include "core/text.h"
#include "skins/board_painter.h"
#include "skins/skin.h"

namespace boxhall::cli {

namespace {

// The colour the window shows where nothing is drawn.
constexpr QRgb kWindowColor = 0xFFF0F0F0;

// Splits at the first lowercase 'x' and needs both sides to be whole numbers from 1 to 16384:
// "800x600" gives 800 and 600, while "800X600" fails. On failure, width may already have been
// overwritten.
bool ParseSize(const std::string& text, int& width, int& height) {
  const std::size_t x = text.find('x');
  return x != std::string::npos && ParseWholeNumber(text.substr(0, x), width) &&
         ParseWholeNumber(text.substr(x + 1), height) && width > 0 && height > 0 &&
         width <= 16384 && height <= 16384;
}

// std::stod throws when no number can be read, which is caught here as a rejection; `used` must
// cover the whole text, so "1.5x" fails even though it starts with a number.
bool ParseRatio(const std::string& text, double& ratio) {
  try {
    std::size_t used = 0;
    ratio = std::stod(text, &used);
    return used == text.size() && ratio >= 0.25 && ratio <= 8;
  } catch (const std::exception&) {
    return false;
  }
}

// Zero is allowed, unlike in --size, so a toolbar or status bar can be given no height at all.
bool ParseHeight(const std::string& text, int& height) {
  return ParseWholeNumber(text, height) && height >= 0 && height <= 16384;
}

}  // namespace

int RunRender(const TArgs& args) {
  const char* usage =
      "usage: boxhall-cli render COLLECTION LEVEL SKIN OUT [--input INPUT] [--size WxH] "
      "[--toolbar H] [--statusbar H|none] [--zoom-to-fit] [--device-pixel-ratio R]";
  std::vector<std::string> positional;
  std::string input;
  TClientArea area;
  bool zoomToFit = false;
  std::string err;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Anything not starting with "--" is positional, so options and positional arguments may be
    // mixed in any order.
    if (arg.rfind("--", 0) != 0) {
      positional.push_back(arg);
      continue;
    }
    if (arg == "--zoom-to-fit") {
      zoomToFit = true;
      continue;
    }
    // Every option except --zoom-to-fit consumes the next argument as its value, even when that
    // argument itself starts with "--".
    if (i + 1 >= args.size()) return Error(arg + " needs a value; " + usage, 2);
    const std::string& value = args[++i];
    if (arg == "--input") {
      if (!ReadInputArgument(value, input, &err)) return Error(err, 2);
    } else if (arg == "--size") {
      if (!ParseSize(value, area.width, area.height)) {
        return Error("--size must be WIDTHxHEIGHT in pixels (1 to 16384), not \"" + value + "\"",
                     2);
      }
    } else if (arg == "--device-pixel-ratio") {
      if (!ParseRatio(value, area.devicePixelRatio)) {
        return Error("--device-pixel-ratio must be a number from 0.25 to 8, not \"" + value + "\"",
                     2);
      }
    } else if (arg == "--toolbar") {
      if (!ParseHeight(value, area.toolbarHeight)) {
        return Error("--toolbar must be a height in pixels, not \"" + value + "\"", 2);
      }
    } else if (arg == "--statusbar") {
      // "none" hides the status bar and leaves statusBarHeight at its default; any other value
      // must parse as a height.
      area.statusBarVisible = value != "none";
      if (area.statusBarVisible && !ParseHeight(value, area.statusBarHeight)) {
        return Error("--statusbar must be a height in pixels or \"none\", not \"" + value + "\"",
                     2);
      }
    } else {
      return Error("unknown option " + arg + "; " + usage, 2);
    }
  }
  if (positional.size() != 4) return Error(usage, 2);
  const std::string& out = positional[3];
  // With no '.', rfind returns npos and min picks out.size(), so the extension is empty and the
  // name is rejected; "board.PNG" lowercases to ".png".
  const std::string extension = LowerCase(out.substr(std::min(out.size(), out.rfind('.'))));
  const char* format = extension == ".png" ? "PNG" : extension == ".bmp" ? "BMP" : nullptr;
  if (format == nullptr) return Error("OUT must end in .png or .bmp: \"" + out + "\"", 2);
  int level = 0;
  // The level number and the action string are checked before anything is loaded, so malformed
  // arguments always give status 2.
  if (!ParseLevelArgument(positional[1], level, &err)) return Error(err, 2);
  std::vector<TAction> actions;
  if (!ParseInput(input, actions, &err)) return Error(err, 2);

  auto session = std::make_unique<TSession>();
  if (!session->Load(positional[0], level, &err)) return Error(err, 1);
  std::unique_ptr<TSkinPictures> pictures = CreateSkinBitmaps();
  TSkinLoader loader(session->game, *pictures);
  if (!loader.LoadSkin(positional[2], &err)) return Error(err, 1);
  // The actions run only after the skin is loaded, and ZoomToFit is set after them, just before
  // painting.
  ApplyActions(session->game, actions);
  session->game.Values().ZoomToFit = zoomToFit;

  TBoardPainter painter(session->game, *pictures);
  // The picture holds the device pixels of a client area of the given size.
  const int width = static_cast<int>(area.width * area.devicePixelRatio + 1e-9);
  const int height = static_cast<int>(area.height * area.devicePixelRatio + 1e-9);
  // The sizes are checked again after scaling: 16384 at ratio 2 gives 32768, and 1 at ratio 0.25
  // gives 0, so both are rejected.
  if (width < 1 || height < 1 || width > 16384 || height > 16384) {
    return Error("--size at that --device-pixel-ratio gives no picture of 1 to 16384 pixels", 2);
  }
  QImage target(width, height, platform::kPictureFormat);
  if (target.isNull()) return Error("out of memory for a picture of that size", 1);
  // The fill makes every pixel the painter leaves untouched show the window's background colour.
  target.fill(kWindowColor);
  painter.RedrawAll();
  painter.FormPaint(target, area);
  // The error is read from the painter after FormPaint, so nothing is written when drawing failed.
  if (painter.DrawError()) {
    return Error("the board cannot be drawn: " + painter.LastPaintError(), 1);
  }
  if (!target.save(QString::fromStdString(out), format)) {
    return Error(out + ": the picture cannot be written", 1);
  }
  return 0;
}

}  // namespace boxhall::cli
