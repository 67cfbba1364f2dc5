// The one interface through which the game reaches its main window. The window implements it;
// tests and the command-line tool pass fakes. Texts are UTF-8. It only listens: each call shows,
// enables, plays or starts something; none reads the window's state. The only answers that come
// back are the player's (a message box's button, a chosen file) and whether a timer started.
#pragma once

#include <optional>
#include <string>

namespace boxhall {

enum class TMsgButtons { Ok, YesNo, YesNoCancel };
enum class TMsgResult { Ok, Yes, No, Cancel, Closed };

// Sounds of the sound list, by position.
enum class TSound {
  None = -1,
  Applause = 0,
  OhNo = 1,
  Okay = 2,
  Oooh = 3,
  UhOh = 4,
  Yes = 5,
  DingDong = 6
};

// The main window's bars that the player can show and hide.
enum class TBar { StatusBar, StandardBar };

struct TMessageBox {
  std::string title;
  std::string text;
  TMsgButtons buttons = TMsgButtons::Ok;
  TSound sound = TSound::None;
  int width = 250;   // pixels
  int height = 100;  // pixels
  // "Yes" destroys something (deletes scores, replaces a file): "No" is then the button Enter
  // presses, so a player who presses Enter twice loses nothing.
  bool destructive = false;
};

struct TFileDialog {
  std::string folder;  // initial folder
  std::string filter;  // "Description (*.a;*.b)|*.a;*.b"
  std::string title;
  std::string defaultExtension;
};

class IMainWindow {
 public:
  virtual ~IMainWindow() = default;

  // Level list. Selecting an index outside the list selects nothing.
  virtual void LevelListClear() = 0;
  virtual void LevelListAppend(const std::string& text) = 0;
  virtual void LevelListSelect(int index) = 0;
  // Takes the keyboard focus away from every control, so keys reach the board.
  virtual void ClearFocus() = 0;

  virtual void SetCaption(const std::string& text) = 0;
  // Status panels 0..5 (1, 2, 3 records, 5 copyright).
  virtual void SetStatusPanel(int panel, const std::string& text) = 0;
  virtual void SetClockPanel(const std::string& text) = 0;
  // The toolbar counters: keeper steps, pushes, points.
  virtual void SetCounters(const std::string& keeper, const std::string& boxes,
                           const std::string& points) = 0;

  // The one-second game clock. Starting a running clock changes nothing.
  virtual void StartClock() = 0;
  virtual void StopClock() = 0;
  // The timer that paces a walk: TGame::WalkTimer every `intervalMs` milliseconds until
  // StopWalkTimer. False when this window cannot time a walk; the walk then goes at once.
  virtual bool StartWalkTimer(int intervalMs) = 0;
  virtual void StopWalkTimer() = 0;

  virtual TMsgResult ShowMessage(const TMessageBox& box) = 0;
  // A fault the player is told of, in the player's language. The window shows every one alike:
  // its "Attention" box with the fault sound and one button.
  virtual void ShowError(const std::string& text) = 0;
  // Returns the chosen existing file, or nothing when the player cancels.
  virtual std::optional<std::string> ChooseFileToOpen(const TFileDialog& dialog) = 0;

  // Redraw at the next paint / paint before returning.
  virtual void Invalidate() = 0;
  virtual void RepaintNow() = 0;

  virtual void PlayTone(int frequencyHz, int durationMs) = 0;
  virtual void SpeakerOff() = 0;
  // The system's alert sound (an unreachable click target).
  virtual void Alert() = 0;
  // Closes the main window (the end of the run).
  virtual void CloseWindow() = 0;

  // Showing a bar also checks its menu entry; hiding it clears the check. Whether a bar shows is
  // kept in the program values (StatusBarVisible, StandardBarVisible).
  virtual void SetBarVisible(TBar bar, bool visible) = 0;
  // Switches every window to language 1..6 at once.
  virtual void SetLanguage(int language) = 0;

  // The animation over a solved level, its top-left corner at (x, y) of the client area.
  virtual void ShowCelebration(int x, int y) = 0;
  virtual void HideCelebration() = 0;
  // After about `seconds` seconds, from its event loop, the window calls the completion flow's
  // CelebrationOver once; keys, clicks and commands go on being delivered meanwhile.
  virtual void StartCelebrationTimer(int seconds) = 0;
};

}  // namespace boxhall
