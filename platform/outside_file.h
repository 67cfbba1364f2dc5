// Files that come from outside the program (collections, skins, pictures, settings, the protected
// data files): only regular files are opened, never a named pipe, a device, a socket or a folder,
// whose reading could block the game forever or never end. The checks are made on the open file
// itself, so a file swapped for another kind between the look and the open is refused too.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace boxhall::platform {

// Size limits for files the game reads whole. Ours are a few kilobytes; these leave room for
// collections of thousands of levels while keeping a hostile file from filling the memory.
inline constexpr std::uint64_t kMaxTextFileBytes = std::uint64_t{16} << 20;  // XML and INI
inline constexpr std::uint64_t kNoSizeLimit = std::numeric_limits<std::uint64_t>::max();

// Why an outside file was refused.
enum class TOutsideFault { None, Missing, NotRegular, TooLarge, Unreadable };

// Opens `path` for reading when it is a regular file of at most `maxBytes` bytes. Returns the
// open descriptor (close-on-exec), or -1 with `err` set to "<path>: <fault>" and `fault` (when
// given) to its kind. `size` (optional) receives the file's size. With `noFollow` a symbolic
// link at `path` is refused instead of followed (NotRegular).
int OpenOutsideFile(const std::string& path, std::uint64_t maxBytes, std::string* err,
                    TOutsideFault* fault = nullptr, std::uint64_t* size = nullptr,
                    bool noFollow = false);

// Whether `path` may be read: the same checks as OpenOutsideFile, the file closed again.
bool CheckOutsideFile(const std::string& path, std::uint64_t maxBytes, std::string* err,
                      TOutsideFault* fault = nullptr);

// Reads the whole file into `out`. A file that grows past `maxBytes` while it is read is refused
// too. On failure `out` is left empty.
bool ReadOutsideFile(const std::string& path, std::uint64_t maxBytes, std::string& out,
                     std::string* err, TOutsideFault* fault = nullptr);

}  // namespace boxhall::platform
