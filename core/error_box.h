// The box every error is shown in: "Attention", the text, the sound of a fault, one button.
#pragma once

#include <string>
#include <utility>

#include "core/main_window.h"
#include "core/program_values.h"

namespace boxhall {

inline TMessageBox ErrorBox(const TProgramValues& values, std::string text) {
  TMessageBox box;
  box.title = values.Msg(26);
  box.text = std::move(text);
  box.sound = TSound::Oooh;
  return box;
}

}  // namespace boxhall
