#include "platform/ini_file.h"

#include <utility>

#include "core/text.h"
#include "platform/atomic_file.h"
#include "platform/outside_file.h"

namespace boxhall::platform {

namespace {

std::string Trim(const std::string& text) {
  const char* blanks = " \t\r";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return "";
  const std::size_t last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

// The index's key for a section or key name: equal for names equal without regard to case.
std::string NameKey(const std::string& name) {
  return std::to_string(name.size()) + ":" + LowerCase(name);
}

// The section name of a header line, or false when the line is not one.
bool SectionOf(const std::string& line, std::string& name) {
  const std::string trimmed = Trim(line);
  if (trimmed.size() < 2 || trimmed.front() != '[') return false;
  const std::size_t close = trimmed.find(']');
  if (close == std::string::npos) return false;
  name = Trim(trimmed.substr(1, close - 1));
  return true;
}

// Key and value of a "key=value" line.
bool KeyOf(const std::string& line, std::string& key, std::string& value) {
  const std::size_t eq = line.find('=');
  if (eq == std::string::npos) return false;
  key = Trim(line.substr(0, eq));
  if (key.empty() || key.front() == ';') return false;
  value = Trim(line.substr(eq + 1));
  return true;
}

}  // namespace

TIniFile::TIniFile(std::string path) : FPath(std::move(path)) {
  std::string text;
  TOutsideFault fault = TOutsideFault::None;
  if (!ReadOutsideFile(FPath, kMaxBytes, text, &FError, &fault)) {
    if (fault == TOutsideFault::Missing) FError.clear();
    return;
  }
  FExists = true;
  Parse(text);
}

void TIniFile::Parse(std::string_view text) {
  // The UTF-8 mark, however often an editor put it there: the text is saved without one, so a
  // second mark left in the first line would be read as the mark next time.
  while (text.rfind("\xEF\xBB\xBF", 0) == 0) text.remove_prefix(3);
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Every carriage return before the line end goes, so that a line reads back as itself once
    // written with one line end of ours.
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    FLines.emplace_back(line);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  FIndex.reset();
}

const TIniFile::TIndex& TIniFile::Index() const {
  if (FIndex) return *FIndex;
  TIndex index;
  // Keys count only in the first section of each name, and only their first line.
  TSectionIndex* current = nullptr;
  std::string name;
  std::string value;
  for (std::size_t i = 0; i < FLines.size(); ++i) {
    if (SectionOf(FLines[i], name)) {
      auto [entry, added] = index.try_emplace(NameKey(name));
      if (added) entry->second.header = static_cast<long>(i);
      current = added ? &entry->second : nullptr;
    } else if (current != nullptr && KeyOf(FLines[i], name, value)) {
      current->keys.try_emplace(NameKey(name), static_cast<long>(i));
    }
  }
  FIndex = std::move(index);
  return *FIndex;
}

const TIniFile::TSectionIndex* TIniFile::FindSection(const std::string& section) const {
  const TIndex& index = Index();
  const auto found = index.find(NameKey(section));
  return found == index.end() ? nullptr : &found->second;
}

long TIniFile::FindKey(const TSectionIndex* section, const std::string& key) {
  if (section == nullptr) return -1;
  const auto found = section->keys.find(NameKey(key));
  return found == section->keys.end() ? -1 : found->second;
}

bool TIniFile::HasKey(const std::string& section, const std::string& key) const {
  return FindKey(FindSection(section), key) >= 0;
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& fallback) const {
  const long line = FindKey(FindSection(section), key);
  if (line < 0) return fallback;
  std::string name;
  std::string value;
  KeyOf(FLines[static_cast<std::size_t>(line)], name, value);
  return value;
}

int TIniFile::ReadInteger(const std::string& section, const std::string& key, int fallback) const {
  int value = 0;
  return ParseWholeNumber(ReadString(section, key, ""), value) ? value : fallback;
}

void TIniFile::WriteString(const std::string& section, const std::string& key,
                           const std::string& value) {
  const std::string entry = key + "=" + value;
  const TSectionIndex* found = FindSection(section);
  if (found == nullptr) {
    if (!FLines.empty() && !Trim(FLines.back()).empty()) FLines.emplace_back();
    FLines.push_back("[" + section + "]");
    FLines.push_back(entry);
    FIndex.reset();
    return;
  }
  const long line = FindKey(found, key);
  if (line >= 0) {
    std::string& text = FLines[static_cast<std::size_t>(line)];
    text = Trim(text.substr(0, text.find('='))) + "=" + value;  // the key keeps its spelling
    std::string name;
    if (SectionOf(text, name)) FIndex.reset();  // a value with a ']' made a header of it
    return;
  }
  // After the section's last non-blank line.
  std::size_t end = static_cast<std::size_t>(found->header) + 1;
  std::string name;
  for (std::size_t i = end; i < FLines.size() && !SectionOf(FLines[i], name); ++i) {
    if (!Trim(FLines[i]).empty()) end = i + 1;
  }
  FLines.insert(FLines.begin() + static_cast<long>(end), entry);
  FIndex.reset();
}

std::string TIniFile::Text() const {
  std::string text;
  for (const std::string& line : FLines) text += line + "\n";
  return text;
}

TIniFile TIniFile::FromText(std::string_view text) {
  TIniFile ini;
  ini.FExists = true;
  ini.Parse(text);
  return ini;
}

bool TIniFile::Save(std::string* err) {
  if (!WriteFileAtomically(FPath, Text(), err)) return false;
  FExists = true;
  return true;
}

bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* err) {
  TAtomicFile file;
  return file.Create(path, err) && file.Write(bytes.data(), bytes.size(), err) && file.Commit(err);
}

}  // namespace boxhall::platform
