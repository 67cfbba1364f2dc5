// Opening files that come from outside: only regular files within the size limit, every refusal
// with its true reason and the file's name, and never a wait.
#include "platform/outside_file.h"

#include <gtest/gtest.h>

#include "platform/ini_file.h"
#include "test_util.h"

namespace boxhall::platform {
namespace {

// Given a pipe, a folder, a device and a file over the limit, every reader of outside files
// should refuse each at once with the file's name and what it is.
TEST(OutsideFileTest, RefusesWhatIsNotARegularFileOfFittingSize) {
  test::TWatchdog watchdog;
  test::TTempDir dir;
  constexpr std::uint64_t kLimit = 1000;
  for (const test::TSpecialFile& file : test::SpecialFiles(dir, "x.ini", kLimit)) {
    std::string err;
    TOutsideFault fault = TOutsideFault::None;
    EXPECT_FALSE(CheckOutsideFile(file.path, kLimit, &err, &fault)) << file.kind;
    EXPECT_EQ(err.rfind(file.path + ": ", 0), 0u) << err;
    EXPECT_NE(err.find(file.fault), std::string::npos) << err;
    EXPECT_EQ(fault, file.kind == std::string("large") ? TOutsideFault::TooLarge
                                                       : TOutsideFault::NotRegular);
    std::string bytes = "old";
    EXPECT_FALSE(ReadOutsideFile(file.path, kLimit, bytes, &err)) << file.kind;
    EXPECT_EQ(bytes, "");
  }
  std::string err;
  TOutsideFault fault = TOutsideFault::None;
  EXPECT_FALSE(CheckOutsideFile(dir.File("absent"), kLimit, &err, &fault));
  EXPECT_EQ(fault, TOutsideFault::Missing);
  EXPECT_NE(err.find("No such file"), std::string::npos) << err;
}

TEST(OutsideFileTest, ReadsARegularFileWhole) {
  test::TTempDir dir;
  const std::string bytes(70000, 'b');  // more than one block
  std::string read;
  std::string err;
  ASSERT_TRUE(ReadOutsideFile(dir.Write("a", bytes), bytes.size(), read, &err)) << err;
  EXPECT_EQ(read, bytes);
  EXPECT_FALSE(ReadOutsideFile(dir.File("a"), bytes.size() - 1, read, &err));
}

// Given a special file as an INI file, the reader should read it as no keys and keep the reason;
// a missing file has none.
TEST(OutsideFileTest, IniFileKeepsTheReasonItCouldNotRead) {
  test::TWatchdog watchdog;
  test::TTempDir dir;
  for (const test::TSpecialFile& file : test::SpecialFiles(dir, "s.ini", TIniFile::kMaxBytes)) {
    const TIniFile ini(file.path);
    EXPECT_FALSE(ini.Exists()) << file.kind;
    EXPECT_NE(ini.Error().find(file.fault), std::string::npos) << ini.Error();
    EXPECT_EQ(ini.ReadString("a", "b", "none"), "none");
  }
  EXPECT_EQ(TIniFile(dir.File("absent.ini")).Error(), "");
}

}  // namespace
}  // namespace boxhall::platform
