// A main window without a screen: keeps the level list, panels and caption, answers message
// boxes and file dialogs from queues, and can record every call as a line of text. Tests assert
// on the record; the command-line tool plays levels through it.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/main_window.h"

namespace boxhall {

class TRecordingWindow : public IMainWindow {
 public:
  explicit TRecordingWindow(bool record = true) : FRecord(record) {}

  // What was shown.
  std::vector<std::string> levelList;
  int selected = -1;
  std::string caption;
  std::string panels[6];
  std::string clockPanel;
  std::string counters[3];
  bool clockRunning = false;
  // Whether StartWalkTimer accepts: then a walk waits for the test to call TGame::WalkTimer.
  // Off, every walk goes at once.
  bool timesWalks = false;
  int walkTimerMs = 0;  // the running walk timer's interval; 0 while it is stopped
  bool closed = false;
  bool statusBarVisible = true;
  bool standardBarVisible = true;
  // The seconds of the celebration timer started last; 0 when none is waiting (the test or
  // tool then calls CelebrationOver itself).
  int celebrationTimer = 0;
  int language = 0;  // the last one switched to; 0 before any switch
  bool celebrating = false;
  std::vector<TMessageBox> messages;
  std::vector<std::string> calls;  // one line per call while recording

  // Answers, taken in order; when empty, boxes answer Closed and dialogs are cancelled.
  std::deque<TMsgResult> answers;
  std::deque<std::optional<std::string>> fileChoices;
  // The title the window's error box carries (the active language's "Attention").
  std::string errorTitle = "Attention";

  void StopRecording() { FRecord = false; }

  int LevelListCount() const { return static_cast<int>(levelList.size()); }
  void LevelListClear() override {
    Log("LevelListClear");
    levelList.clear();
    selected = -1;
  }
  void LevelListAppend(const std::string& text) override {
    Log("LevelListAppend " + text);
    levelList.push_back(text);
  }
  void LevelListSelect(int index) override {
    Log("LevelListSelect " + std::to_string(index));
    selected = (index >= 0 && index < LevelListCount()) ? index : -1;
  }
  void ClearFocus() override { Log("ClearFocus"); }
  void SetCaption(const std::string& text) override {
    Log("SetCaption " + text);
    caption = text;
  }
  void SetStatusPanel(int panel, const std::string& text) override {
    Log("SetStatusPanel " + std::to_string(panel) + " " + text);
    if (panel >= 0 && panel < 6) panels[panel] = text;
  }
  void SetClockPanel(const std::string& text) override {
    Log("SetClockPanel " + text);
    clockPanel = text;
  }
  void SetCounters(const std::string& keeper, const std::string& boxes,
                   const std::string& points) override {
    Log("SetCounters " + keeper + " | " + boxes + " | " + points);
    counters[0] = keeper;
    counters[1] = boxes;
    counters[2] = points;
  }
  void StartClock() override {
    Log("StartClock");
    clockRunning = true;
  }
  void StopClock() override {
    Log("StopClock");
    clockRunning = false;
  }
  bool StartWalkTimer(int intervalMs) override {
    if (!timesWalks) return false;
    Log("StartWalkTimer " + std::to_string(intervalMs));
    walkTimerMs = intervalMs;
    return true;
  }
  void StopWalkTimer() override {
    Log("StopWalkTimer");
    walkTimerMs = 0;
  }
  TMsgResult ShowMessage(const TMessageBox& box) override {
    Log("ShowMessage " + box.title + ": " + box.text);
    messages.push_back(box);
    if (answers.empty()) return TMsgResult::Closed;
    const TMsgResult answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void ShowError(const std::string& text) override {
    TMessageBox box;
    box.title = errorTitle;
    box.text = text;
    box.sound = TSound::Oooh;
    ShowMessage(box);
  }
  std::optional<std::string> ChooseFileToOpen(const TFileDialog& dialog) override {
    Log("ChooseFileToOpen " + dialog.title);
    if (fileChoices.empty()) return std::nullopt;
    std::optional<std::string> choice = fileChoices.front();
    fileChoices.pop_front();
    return choice;
  }
  void Invalidate() override { Log("Invalidate"); }
  void RepaintNow() override { Log("RepaintNow"); }
  void PlayTone(int frequencyHz, int durationMs) override {
    Log("PlayTone " + std::to_string(frequencyHz) + " " + std::to_string(durationMs));
  }
  void SpeakerOff() override { Log("SpeakerOff"); }
  void Alert() override { Log("Alert"); }
  void CloseWindow() override {
    Log("CloseWindow");
    closed = true;
  }
  void SetBarVisible(TBar bar, bool visible) override {
    Log(std::string("SetBarVisible ") + (bar == TBar::StatusBar ? "StatusBar " : "StandardBar ") +
        (visible ? "1" : "0"));
    (bar == TBar::StatusBar ? statusBarVisible : standardBarVisible) = visible;
  }
  void SetLanguage(int value) override {
    Log("SetLanguage " + std::to_string(value));
    language = value;
  }
  void ShowCelebration(int x, int y) override {
    Log("ShowCelebration " + std::to_string(x) + " " + std::to_string(y));
    celebrating = true;
  }
  void HideCelebration() override {
    Log("HideCelebration");
    celebrating = false;
  }
  void StartCelebrationTimer(int seconds) override {
    Log("StartCelebrationTimer " + std::to_string(seconds));
    celebrationTimer = seconds;
  }

 private:
  void Log(std::string line) {
    if (FRecord) calls.push_back(std::move(line));
  }
  bool FRecord;
};

}  // namespace boxhall
