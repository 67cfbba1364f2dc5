#pragma once

#include <cstdint>
#include <string>

namespace boxhall {

// Seconds as "hh:mm:ss", each part at least two digits; hours may take more.
std::string FormatClockTime(std::int64_t seconds);

}  // namespace boxhall
