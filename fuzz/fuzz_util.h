// Helpers of the fuzz targets: a scratch folder of this process for the readers that take a file
// name, and the way a target reports a broken promise.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace boxhall::fuzz {

// Ends the run as a crash, so the fuzzer keeps the input.
[[noreturn]] inline void Broken(const std::string& what) {
  std::fprintf(stderr, "broken: %s\n", what.c_str());
  std::abort();
}

// A folder of this process under the temporary folder, emptied at the first use and removed
// when the process ends normally.
class TScratch {
 public:
  static const TScratch& Get(const char* target) {
    static const TScratch scratch(target);
    return scratch;
  }
  TScratch(const TScratch&) = delete;
  TScratch& operator=(const TScratch&) = delete;
  ~TScratch() {
    std::error_code ec;
    std::filesystem::remove_all(FFolder, ec);
  }

  std::string File(const std::string& name) const { return (FFolder / name).string(); }
  // Writes `bytes` to the file `name` of the folder (made as needed) and returns its path.
  std::string Write(const std::string& name, std::string_view bytes) const {
    const std::filesystem::path path = FFolder / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) Broken("cannot write the scratch file " + path.string());
    return path.string();
  }

 private:
  explicit TScratch(const char* target)
      : FFolder(std::filesystem::temp_directory_path() /
                ("boxhall-fuzz-" + std::string(target) + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(FFolder);
    std::filesystem::create_directories(FFolder);
  }
  std::filesystem::path FFolder;
};

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Whether a failure message names the file it is about.
inline bool Names(const std::string& message, const std::string& path) {
  return message.find(path) != std::string::npos;
}

}  // namespace boxhall::fuzz
