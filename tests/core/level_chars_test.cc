#include "core/level_chars.h"

#include <gtest/gtest.h>

#include <string_view>

#include "core/puzzle.h"

namespace boxhall {
namespace {

TEST(LevelChars, EachSquareIsWrittenAsTheCharacterItIsReadFrom) {
  // Given any character, it should read as a square only when it is one of the level characters,
  // and that square should be written as the same character. A plain-text collection reads "-"
  // and "_" as floor besides.
  constexpr std::string_view kSquares = "#@+$*. ";
  for (char32_t c = 0; c < 0x400; ++c) {
    const std::optional<TLevelSquare> square = LevelSquare(c);
    const bool isSquare = c < 0x80 && kSquares.find(static_cast<char>(c)) != std::string_view::npos;
    ASSERT_EQ(square.has_value(), isSquare) << static_cast<int>(c);
    if (square) {
      EXPECT_EQ(LevelChar(*square), static_cast<char>(c));
    }
    const std::optional<TLevelSquare> text = TextLevelSquare(c);
    EXPECT_EQ(text, c == '-' || c == '_' ? std::optional(TLevelSquare{}) : square)
        << static_cast<int>(c);
  }
}

TEST(LevelChars, EveryPartOfALevelIsWrittenAsWhatItHolds) {
  // Given each kind of square on and off a store square, the character written for it should
  // read back as the same contents: the wall, keeper and crate kept, the store flag kept on all
  // but the wall, floor and outside both floor.
  for (const TPartType kind : {ptNone, ptWall, ptPlayer, ptCrate, ptEmpty}) {
    for (const bool store : {false, true}) {
      const TPuzzlePart part{.FPartType = kind, .FIsCrateTarget = store};
      const TLevelSquare expected{.wall = kind == ptWall,
                                  .store = store && kind != ptWall,
                                  .crate = kind == ptCrate,
                                  .keeper = kind == ptPlayer};
      EXPECT_EQ(LevelSquare(LevelChar(PartSquare(part))), expected)
          << static_cast<int>(kind) << " " << store;
    }
  }
}

}  // namespace
}  // namespace boxhall
