// The update control file: an INI file on the server that offers a version, the package that
// installs it and the texts shown before installing, each file with its size and SHA-256. It is
// parsed only from bytes whose signature has been checked.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace boxhall::update {

// A calendar day; zero for none.
struct TDate {
  int year = 0;
  int month = 0;
  int day = 0;
  auto operator<=>(const TDate&) const = default;
};

// "dd/mm/yyyy" to a valid day. False for anything else.
bool ParseDate(std::string_view text, TDate& date);
// The day as "dd/mm/yyyy".
std::string FormatDate(const TDate& date);
// The day `days` after `date` (before it when negative).
TDate AddDays(const TDate& date, int days);
// Today in UTC, the calendar the control file's dates are written in.
TDate TodayUtc();

// The longest a control file may be offered for: its Expires is at most this many days after its
// Date.
inline constexpr int kMaxOfferDays = 366;

// Compares versions made of one to four dot-separated whole numbers ("1.2", "1.10.0"); missing
// parts count as 0. Returns <0, 0 or >0. `ok` is false when either is not such a version.
int CompareVersions(std::string_view a, std::string_view b, bool& ok);

// One file the control file lets the game download.
struct TListedFile {
  std::string name;  // a plain file name in the control file's folder
  std::uint64_t size = 0;
  std::string sha256;  // 64 lower-case hexadecimal digits
};

enum class TTextKind { WhatsNew, Licence };

// The language codes of the texts, by the game's language number 1..6.
inline constexpr const char* kLanguageCodes[] = {"PT", "EN", "FR", "SP", "GE", "IT"};

struct TControlFile {
  std::string version;
  TDate date;
  TDate expires;
  std::string arch;  // empty: any
  TListedFile package;
  // The listed text file of each kind by language code.
  std::map<std::string, TListedFile> whatsNew;
  std::map<std::string, TListedFile> licence;

  // The text of `kind` for the language `code`, else the English one; nullptr when neither is
  // offered.
  const TListedFile* Text(TTextKind kind, const std::string& code) const;
};

// The largest control file read and the size of its signature file.
inline constexpr std::uint64_t kMaxControlFileSize = 64 * 1024;
inline constexpr std::uint64_t kMaxSignatureFileSize = 4 * 1024;

// Parses the text of a control file: [Update] with Version, Date, Expires, Package and the
// optional Arch; [Files] with "NAME=SIZE SHA256" for the package and for every text named by a
// [whatsnewXX] or [eulaXX] section's "file" key. False with the reason when anything is missing
// or malformed; every file name must be a plain name, never a path.
bool ParseControlFile(std::string_view text, TControlFile& control, std::string* err);

// Whether a parsed control file may be used: its trusted comment reads "boxhall VERSION" for its
// own version; its Date is no later than tomorrow (a clock a day behind still takes a file
// published today); its Expires is no earlier than its Date, at most kMaxOfferDays after it, and
// not before `today`; and its Arch (when given) is `programArch`. Dates are UTC calendar days.
// False with the reason otherwise.
bool AcceptControlFile(const TControlFile& control, const std::string& trustedComment,
                       const TDate& today, const std::string& programArch, std::string* err);

}  // namespace boxhall::update
