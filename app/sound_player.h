// The sound list: seven short sounds that message boxes play, and the keeper's step click.
// Silent where the machine has no audio output.
#pragma once

#include <QObject>
#include <array>
#include <memory>

#include "core/main_window.h"

class QSoundEffect;

namespace boxhall::app {

class TSoundPlayer : public QObject {
 public:
  explicit TSoundPlayer(QObject* parent = nullptr);
  ~TSoundPlayer() override;
  void Play(TSound sound);
  // The step click; skipped while the last one still sounds, so key repeat never queues clicks.
  void Step();

 private:
  // The sound list in its order, then the step click.
  std::array<QSoundEffect*, 8> FEffects{};
};

}  // namespace boxhall::app
