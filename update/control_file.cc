/*
 * Turns the text of an update control file, in INI form, into a TControlFile, then judges whether
 * that offer applies here. ParseControlFile checks only the shape of each field: version syntax,
 * dd/mm/yyyy dates, plain file names with a size and a 64-digit lowercase SHA-256.
 * AcceptControlFile must come afterwards with the parsed result. It checks the given comment
 * against the version, the dates against today and each other, and the architecture. Each failing
 * step writes its reason through an optional err pointer.
 */
#include "update/control_file.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <vector>

#include "core/text.h"
#include "platform/ini_file.h"

namespace boxhall::update {

namespace {

// err may be null, in which case only false is returned. This lets each check end in one `return
// Fail(...)`.
bool Fail(std::string* err, const std::string& reason) {
  if (err) *err = reason;
  return false;
}

// Empty text counts as not all digits, so empty version parts and sizes are refused.
bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// The whole numbers of a version, or false.
bool VersionParts(std::string_view text, std::vector<unsigned long>& parts) {
  // Takes one to four dot-separated parts of at most 9 digits, which always fit in unsigned long.
  // "2.10" gives {2, 10}. "1." and "1.2.3.4.5" both fail.
  parts.clear();
  while (parts.size() < 4) {
    const std::size_t dot = text.find('.');
    const std::string_view part = text.substr(0, dot);
    unsigned long value = 0;
    if (!AllDigits(part) || part.size() > 9 ||
        std::from_chars(part.data(), part.data() + part.size(), value).ec != std::errc()) {
      return false;
    }
    parts.push_back(value);
    if (dot == std::string_view::npos) return true;
    text.remove_prefix(dot + 1);
  }
  return false;
}

bool PlainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\:") == std::string::npos && name.front() != '.';
}

// Returns true on empty text; the caller checks for 64 characters first.
bool IsLowerHex(std::string_view text) {
  for (const char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

// The [Files] entry of `name`.
bool ListedFile(const platform::TIniFile& ini, const std::string& name, TListedFile& file,
                std::string* err) {
  if (!PlainFileName(name)) return Fail(err, "\"" + name + "\" is not a plain file name");
  const std::string entry = ini.ReadString("Files", name, "");
  // The entry reads "SIZE HASH" with one or more spaces between. The hash is lowercased first, so
  // uppercase hex digits are also accepted.
  const std::size_t blank = entry.find(' ');
  if (blank == std::string::npos)
    return Fail(err, "\"" + name + "\" is not listed with its size and SHA-256");
  const std::string_view size = std::string_view(entry).substr(0, blank);
  std::string_view hash = std::string_view(entry).substr(blank + 1);
  while (!hash.empty() && hash.front() == ' ') hash.remove_prefix(1);
  // `file` is filled before validation, so after a failure it holds partial data. ParseControlFile
  // discards it.
  file.name = name;
  file.sha256 = LowerCase(hash);
  if (!AllDigits(size) || size.size() > 15 ||
      std::from_chars(size.data(), size.data() + size.size(), file.size).ec != std::errc() ||
      file.sha256.size() != 64 || !IsLowerHex(file.sha256)) {
    return Fail(err, "\"" + name + "\" is not listed with its size and SHA-256");
  }
  return true;
}

bool RequiredDate(const platform::TIniFile& ini, const char* key, TDate& date, std::string* err) {
  if (!ParseDate(ini.ReadString("Update", key, ""), date)) {
    return Fail(err, std::string("the control file has no valid ") + key + " date (dd/mm/yyyy)");
  }
  return true;
}

// Reads the "file" key of every [PREFIXxx] section.
bool Texts(const platform::TIniFile& ini, const std::string& prefix,
           std::map<std::string, TListedFile>& texts, std::string* err) {
  // Languages whose section has no "file" key are skipped. texts[code] inserts an entry even when
  // the check then fails.
  for (const char* code : kLanguageCodes) {
    const std::string name = ini.ReadString(prefix + code, "file", "");
    if (name.empty()) continue;
    if (!ListedFile(ini, name, texts[code], err)) return false;
  }
  return true;
}

}  // namespace

bool ParseDate(std::string_view text, TDate& date) {
  // Only exactly "dd/mm/yyyy" is taken. The from_chars results below need no check because every
  // character is already a digit.
  if (text.size() != 10 || text[2] != '/' || text[5] != '/') return false;
  const std::string_view d = text.substr(0, 2), m = text.substr(3, 2), y = text.substr(6, 4);
  if (!AllDigits(d) || !AllDigits(m) || !AllDigits(y)) return false;
  TDate parsed;
  std::from_chars(d.data(), d.data() + 2, parsed.day);
  std::from_chars(m.data(), m.data() + 2, parsed.month);
  std::from_chars(y.data(), y.data() + 4, parsed.year);
  const std::chrono::year_month_day ymd{std::chrono::year(parsed.year),
                                        std::chrono::month(static_cast<unsigned>(parsed.month)),
                                        std::chrono::day(static_cast<unsigned>(parsed.day))};
  // Catches impossible days: "29/02/2023" and "31/04/2024" fail, "29/02/2024" passes. `date` is
  // left untouched on failure.
  if (!ymd.ok()) return false;
  date = parsed;
  return true;
}

std::string FormatDate(const TDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.day, date.month, date.year);
  return text;
}

TDate AddDays(const TDate& date, int days) {
  // Going through sys_days carries over month and year ends: 31/12/2024 plus 1 gives 01/01/2025.
  const std::chrono::sys_days from{std::chrono::year(date.year) /
                                   std::chrono::month(static_cast<unsigned>(date.month)) /
                                   std::chrono::day(static_cast<unsigned>(date.day))};
  const std::chrono::year_month_day to{from + std::chrono::days(days)};
  return {static_cast<int>(to.year()), static_cast<int>(static_cast<unsigned>(to.month())),
          static_cast<int>(static_cast<unsigned>(to.day()))};
}

TDate TodayUtc() {
  // system_clock measures UTC, so the day is the UTC date, not the local one.
  const std::chrono::year_month_day today{
      std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
  return {static_cast<int>(today.year()), static_cast<int>(static_cast<unsigned>(today.month())),
          static_cast<int>(static_cast<unsigned>(today.day()))};
}

int CompareVersions(std::string_view a, std::string_view b, bool& ok) {
  std::vector<unsigned long> left, right;
  ok = VersionParts(a, left) && VersionParts(b, right);
  if (!ok) return 0;
  // Missing parts count as zero, so "1.2" equals "1.2.0". The vectors then compare
  // lexicographically: "1.10" is greater than "1.9".
  left.resize(4, 0);
  right.resize(4, 0);
  return left < right ? -1 : left > right ? 1 : 0;
}

const TListedFile* TControlFile::Text(TTextKind kind, const std::string& code) const {
  const std::map<std::string, TListedFile>& texts =
      kind == TTextKind::WhatsNew ? whatsNew : licence;
  auto it = texts.find(code);
  // Falls back to the "EN" text, and returns null when neither exists.
  if (it == texts.end()) it = texts.find("EN");
  return it == texts.end() ? nullptr : &it->second;
}

bool ParseControlFile(std::string_view text, TControlFile& control, std::string* err) {
  if (text.size() > kMaxControlFileSize) return Fail(err, "the control file is too large");
  const platform::TIniFile ini = platform::TIniFile::FromText(text);
  TControlFile parsed;
  parsed.version = ini.ReadString("Update", "Version", "");
  bool ok = false;
  // Compared with "0" only to check the version's syntax through ok.
  CompareVersions(parsed.version, "0", ok);
  if (!ok) return Fail(err, "the control file offers no valid version");
  if (!RequiredDate(ini, "Date", parsed.date, err) ||
      !RequiredDate(ini, "Expires", parsed.expires, err)) {
    return false;
  }
  parsed.arch = ini.ReadString("Update", "Arch", "");
  const std::string package = ini.ReadString("Update", "Package", "");
  if (package.empty()) return Fail(err, "the control file names no package");
  if (!ListedFile(ini, package, parsed.package, err) ||
      !Texts(ini, "whatsnew", parsed.whatsNew, err) || !Texts(ini, "eula", parsed.licence, err)) {
    return false;
  }
  // `control` changes only when every field has passed.
  control = std::move(parsed);
  return true;
}

bool AcceptControlFile(const TControlFile& control, const std::string& trustedComment,
                       const TDate& today, const std::string& programArch, std::string* err) {
  // The comment must read exactly "boxhall " followed by the version.
  if (trustedComment != "boxhall " + control.version) {
    return Fail(
        err, "the signature is for \"" + trustedComment + "\", not for boxhall " + control.version);
  }
  // A date of tomorrow is still accepted, giving one day of leeway. The day after tomorrow is
  // refused.
  if (control.date > AddDays(today, 1)) {
    return Fail(err, "the control file is dated " + FormatDate(control.date) + ", after today (" +
                         FormatDate(today) + ")");
  }
  if (control.expires < control.date) {
    return Fail(err, "the control file expires (" + FormatDate(control.expires) +
                         ") before its date (" + FormatDate(control.date) + ")");
  }
  if (control.expires > AddDays(control.date, kMaxOfferDays)) {
    return Fail(err, "the control file expires (" + FormatDate(control.expires) + ") more than " +
                         std::to_string(kMaxOfferDays) + " days after its date (" +
                         FormatDate(control.date) + ")");
  }
  // An offer that expires today is still accepted.
  if (control.expires < today) return Fail(err, "the control file has expired");
  // An empty Arch matches any program. Otherwise the comparison ignores case.
  if (!control.arch.empty() && LowerCase(control.arch) != LowerCase(programArch)) {
    return Fail(err, "the update is for " + control.arch + ", this program is for " + programArch);
  }
  return true;
}

}  // namespace boxhall::update
