// INI text from outside: parsed, every name it holds looked up, compared with a plain line-by-line
// reading of the same text, then written to and read back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/text.h"
#include "fuzz/fuzz_util.h"
#include "platform/ini_file.h"

using boxhall::platform::TIniFile;
using namespace boxhall::fuzz;

namespace {

std::string Trim(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

struct TLine {
  bool header = false;
  bool entry = false;
  std::string name;
  std::string value;
};

// How the profile-file rules read one line, written out plainly.
TLine ReadLine(const std::string& line) {
  TLine read;
  const std::string trimmed = Trim(line);
  if (trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.find(']') != std::string::npos) {
    read.header = true;
    read.name = Trim(trimmed.substr(1, trimmed.find(']') - 1));
    return read;
  }
  const std::size_t eq = line.find('=');
  if (eq == std::string::npos) return read;
  read.name = Trim(line.substr(0, eq));
  read.value = Trim(line.substr(eq + 1));
  read.entry = !read.name.empty() && read.name.front() != ';';
  return read;
}

bool Same(const std::string& a, const std::string& b) {
  return a.size() == b.size() && boxhall::LowerCase(a) == boxhall::LowerCase(b);
}

// The value of the key in the first section of that name, by a walk over every line.
const std::string* Lookup(const std::vector<TLine>& lines, const std::string& section,
                          const std::string& key) {
  std::size_t i = 0;
  while (i < lines.size() && !(lines[i].header && Same(lines[i].name, section))) ++i;
  for (++i; i < lines.size() && !lines[i].header; ++i) {
    if (lines[i].entry && Same(lines[i].name, key)) return &lines[i].value;
  }
  return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TIniFile ini = TIniFile::FromText(Bytes(data, size));
  const std::string text = ini.Text();
  if (TIniFile::FromText(text).Text() != text) Broken("the text does not read back as itself");

  std::vector<TLine> lines;
  std::vector<std::string> sections{"none"};
  std::vector<std::string> keys{"none"};
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(ReadLine(text.substr(start, end - start)));
    (lines.back().header ? sections : keys).push_back(lines.back().name);
    start = end + 1;
  }
  // Looking up every pair is quadratic; a few hundred names are plenty for the fuzzer.
  if (sections.size() > 64) sections.resize(64);
  if (keys.size() > 64) keys.resize(64);
  for (const std::string& section : sections) {
    for (const std::string& key : keys) {
      const std::string* expected = Lookup(lines, section, key);
      if (ini.HasKey(section, key) != (expected != nullptr)) Broken("HasKey disagrees");
      if (ini.ReadString(section, key, "\x01") != (expected ? *expected : "\x01")) {
        Broken("ReadString disagrees with the lines");
      }
    }
  }

  // A value written is read back, under any spelling of its names.
  const std::string section = sections.back().empty() ? "s" : sections.back();
  const std::string key = keys.back().empty() || keys.back().front() == ';' ? "k" : keys.back();
  if (section.find_first_of("]\n") == std::string::npos &&
      key.find_first_of("[]=\n") == std::string::npos) {
    ini.WriteString(section, key, "written");
    ini.WriteInteger(section, "SECOND", 42);
    if (ini.ReadString(section, key, "") != "written") Broken("a written value is not read back");
    if (ini.ReadInteger(section, "second", 0) != 42) Broken("a written number is not read back");
  }
  return 0;
}
