// Helpers shared by the tests: temporary folders and files, and small level fixtures.
#pragma once

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define BOXHALL_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BOXHALL_TEST_ASAN 1
#endif
#endif

namespace boxhall::test {

// A fresh folder under the system's temporary folder, removed when the object goes.
class TTempDir {
 public:
  TTempDir() {
    static int counter = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("boxhall-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TTempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  std::string Write(const std::string& name, const std::string& content) const {
    const std::string file = File(name);
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
  }

 private:
  std::filesystem::path path_;
};

// Files in place of a file the game reads: a named pipe (a reader that opens it waits for a
// writer forever), a folder, a device, and a regular file larger than the reader takes (sparse,
// so it costs no disk). Each with a word its refusal must contain.
struct TSpecialFile {
  const char* kind;
  std::string path;
  const char* fault;
};
inline std::vector<TSpecialFile> SpecialFiles(const TTempDir& dir, const std::string& name,
                                              std::uint64_t tooLarge) {
  const std::string fifo = dir.File("fifo/" + name);
  const std::string folder = dir.File("folder/" + name);
  const std::string large = dir.File("large/" + name);
  for (const std::string& path : {fifo, folder, large}) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  }
  ::mkfifo(fifo.c_str(), 0600);
  std::filesystem::create_directory(folder);
  std::ofstream{large};
  std::filesystem::resize_file(large, tooLarge + 1);
  return {{"fifo", fifo, "named pipe"},
          {"folder", folder, "a folder"},
          {"device", "/dev/zero", "a device"},
          {"large", large, "too large"}};
}

// Ends the test program when a test takes longer than `seconds`, as a read that blocks would:
// a hang becomes a failure.
class TWatchdog {
 public:
  explicit TWatchdog(unsigned seconds = 20) { ::alarm(seconds); }
  ~TWatchdog() { ::alarm(0); }
  TWatchdog(const TWatchdog&) = delete;
  TWatchdog& operator=(const TWatchdog&) = delete;
};

// Runs `body` in a child process whose address space is held to `megabytes`, and gives back its
// answer: what `body` returned, or -1 when the child did not end by itself (killed, or aborted
// because an allocation failed). Under the address sanitizer, which reserves far more address
// space than that, the limit is left off and only the answer counts.
inline int RunWithMemoryLimit(std::uint64_t megabytes, const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child == 0) {
#ifndef BOXHALL_TEST_ASAN
    const rlimit limit{megabytes << 20, megabytes << 20};
    ::setrlimit(RLIMIT_AS, &limit);
#else
    (void)megabytes;
#endif
    int answer = -1;
    try {
      answer = body();
    } catch (...) {
      answer = -1;
    }
    ::_exit(answer);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The whole content of a file (empty when it cannot be read).
inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One level element of a collection file, its rows as given.
inline std::string LevelXml(int width, int height, const std::vector<std::string>& rows) {
  std::string xml =
      "<Level Width=\"" + std::to_string(width) + "\" Height=\"" + std::to_string(height) + "\">";
  for (const std::string& row : rows) xml += "<L>" + row + "</L>";
  return xml + "</Level>";
}

// A whole collection file around the given level elements.
inline std::string CollectionXml(const std::vector<std::string>& levels,
                                 const std::string& title = "Test set",
                                 const std::string& copyright = "Boxhall team") {
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Collection>\n";
  if (!title.empty()) xml += "<Title>" + title + "</Title>\n";
  xml += "<LevelCollection Copyright=\"" + copyright + "\">\n";
  for (const std::string& level : levels) xml += level + "\n";
  return xml + "</LevelCollection>\n</Collection>\n";
}

}  // namespace boxhall::test
