// INI profile files: sections in square brackets, "key=value" lines, section and key names
// matched without regard to case, blanks around names and values ignored. Writing a key updates
// its line in place and keeps every other line of the file as it was.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace boxhall::platform {

class TIniFile {
 public:
  // Files larger than this are refused unread.
  static constexpr std::uint64_t kMaxBytes = std::uint64_t{16} << 20;

  // Reads the file; a missing or unreadable file reads as a file with no keys. Only a regular
  // file of at most kMaxBytes is read; anything else is unreadable, with its reason in Error().
  explicit TIniFile(std::string path);
  // Reads INI text held in memory, such as a file checked before it is parsed. The result has no
  // path; Save needs one.
  static TIniFile FromText(std::string_view text);

  const std::string& Path() const { return FPath; }
  bool Exists() const { return FExists; }
  // Why the file could not be read ("<path>: <fault>"); empty when it was read or is missing.
  const std::string& Error() const { return FError; }

  bool HasKey(const std::string& section, const std::string& key) const;
  // The value, or `fallback` when the key is missing. A key present with an empty value is "".
  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& fallback) const;
  // The value as a decimal whole number, or `fallback` when missing or not a whole number.
  int ReadInteger(const std::string& section, const std::string& key, int fallback) const;

  // Changes the file in memory: the key's line when it exists, else a new line at the end of
  // the section, else a new section at the end of the file.
  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& key, int value) {
    WriteString(section, key, std::to_string(value));
  }
  // Writes the file (UTF-8, one line per entry) so that it is never left half written. False
  // with the system's reason on failure.
  bool Save(std::string* err);

  // The file's text as Save would write it.
  std::string Text() const;

 private:
  // Where the names stand: the first header of each section name and, within that section, the
  // first line of each key name. Built on the first look-up, dropped when lines are inserted, so
  // that looking up a key costs the same in a file of millions of lines as in a small one.
  struct TSectionIndex {
    long header = -1;
    std::unordered_map<std::string, long> keys;
  };
  using TIndex = std::unordered_map<std::string, TSectionIndex>;

  TIniFile() = default;
  void Parse(std::string_view text);
  const TIndex& Index() const;
  // The section's entry in the index, or nullptr.
  const TSectionIndex* FindSection(const std::string& section) const;
  // Index of the key's line within the section, or -1.
  static long FindKey(const TSectionIndex* section, const std::string& key);

  std::string FPath;
  bool FExists = false;
  std::string FError;
  std::vector<std::string> FLines;
  mutable std::optional<TIndex> FIndex;
};

// Writes `bytes` to `path` through a temporary file beside it, flushed to disk and renamed over
// the destination, so the destination holds either its old or its new content.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* err);

}  // namespace boxhall::platform
