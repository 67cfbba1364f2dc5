/*
 * Formats a second count as hours, minutes and seconds, showing negative counts as 00:00:00.
 */
#include "core/clock.h"

namespace boxhall {

std::string FormatClockTime(std::int64_t seconds) {
  if (seconds < 0) seconds = 0;
  auto two = [](std::int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  return two(seconds / 3600) + ":" + two((seconds % 3600) / 60) + ":" + two(seconds % 60);
}

}  // namespace boxhall
