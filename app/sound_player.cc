/*
 * Plays the game's sounds through one QSoundEffect per slot, loaded from the program's resources
 * only when an audio output exists; with none, every slot stays null and both methods do nothing.
 */
#include "app/sound_player.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace boxhall::app {

TSoundPlayer::TSoundPlayer(QObject* parent) : QObject(parent) {
  // Without an output device there is nothing to load the sounds for.
  if (QMediaDevices::audioOutputs().isEmpty()) return;
  static const char* const kFiles[8] = {"applause", "oh-no", "okay",      "oooh",
                                        "uh-oh",    "yes",   "ding-dong", "step"};
  for (std::size_t i = 0; i < FEffects.size(); ++i) {
    FEffects[i] = new QSoundEffect(this);
    FEffects[i]->setSource(QUrl(QString("qrc:/sounds/%1.wav").arg(kFiles[i])));
    FEffects[i]->setVolume(0.8f);
  }
}

TSoundPlayer::~TSoundPlayer() = default;

void TSoundPlayer::Play(TSound sound) {
  const int index = static_cast<int>(sound);
  // The last slot, the step click, lies outside Play's range, so only Step plays it; slots left
  // null without a device are skipped below.
  if (index < 0 || index >= static_cast<int>(FEffects.size()) - 1) return;
  if (QSoundEffect* effect = FEffects[static_cast<std::size_t>(index)]) effect->play();
}

void TSoundPlayer::Step() {
  QSoundEffect* click = FEffects.back();
  if (click != nullptr && !click->isPlaying()) click->play();
}

}  // namespace boxhall::app
