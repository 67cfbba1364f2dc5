// Our texts are UTF-8 std::strings; Qt's are QStrings. One conversion for every window and the
// updater.
#pragma once

#include <QString>
#include <string>

namespace boxhall {

inline QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace boxhall
