// A level in play without collection files: the grid is built straight from rows.
#pragma once

#include <string>
#include <vector>

#include "core/game.h"
#include "core/recording_window.h"
#include "core/text.h"

namespace boxhall::test {

struct TPlayFixture {
  TProgramValues values;
  TRecordingWindow window;
  TGame game{values, window};
  int solvedCount = 0;

  explicit TPlayFixture(const std::vector<std::string>& rows) {
    values.ActiveLanguage = langEnglish;
    game.SetOnLevelSolved([this] { ++solvedCount; });
    Load(rows);
  }

  // Puts a level in play as loading one does, the window's record cleared.
  void Load(const std::vector<std::string>& rows) {
    game.ClearGameState();
    std::vector<std::u16string> wide;
    std::size_t width = 0;
    for (const std::string& row : rows) {
      wide.push_back(Utf8ToUtf16(row));
      width = std::max(width, row.size());
    }
    TPuzzleField field;
    TGameData data;
    std::int32_t targets = 0;
    BuildPuzzleField(static_cast<int>(width), static_cast<int>(rows.size()), wide, field, data,
                     targets);
    game.StartLevel(std::move(field), std::move(data), targets);
    game.Play();
    window.calls.clear();
  }

  // Presses keys written as l u r d.
  void Keys(const std::string& keys) {
    for (char c : keys) {
      switch (c) {
        case 'l':
          game.FormKeyDown(TKey::Left);
          break;
        case 'u':
          game.FormKeyDown(TKey::Up);
          break;
        case 'r':
          game.FormKeyDown(TKey::Right);
          break;
        case 'd':
          game.FormKeyDown(TKey::Down);
          break;
        default:
          break;
      }
    }
  }
  std::vector<std::string> Grid() const { return GridRows(game.Field()); }
};

}  // namespace boxhall::test
