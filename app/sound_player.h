// The sound list: seven short sounds that message boxes play. Silent where the machine has no
// audio output.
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

 private:
  std::array<QSoundEffect*, 7> FEffects{};
};

}  // namespace boxhall::app
