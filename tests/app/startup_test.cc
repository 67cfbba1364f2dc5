#include "app/startup.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "storage/crypt_file.h"
#include "test_util.h"

namespace boxhall::app {
namespace {

TEST(PidSwitch, ReadsTheProcessNumberInEveryWrittenForm) {
  const std::pair<QStringList, long> cases[] = {
      {{"boxhall", "/pid:123"}, 123}, {{"boxhall", "-PID:77"}, 77},
      {{"boxhall", "/pid45"}, 45},    {{"boxhall", "/pid", "99"}, 99},
      {{"boxhall", "/pid", "/x"}, 0}, {{"boxhall", "/pid:abc"}, 0},
      {{"boxhall", "other"}, 0},      {{"boxhall"}, 0},
  };
  for (const auto& [arguments, pid] : cases) {
    EXPECT_EQ(PidSwitch(arguments), pid) << arguments.join(' ').toStdString();
  }
}

TEST(DataFiles, RoundTripThroughThePrivateWorkingFolder) {
  // Given protected files beside the program, start-up deciphers them into "@" (private to its
  // owner), and shutdown enciphers the working copies back and removes the folder.
  test::TTempDir dir;
  TProgramValues values;
  values.ProgramFolder = dir.path().string();
  const std::string plainDb = dir.Write("plain.mdb", "database bytes");
  std::string err;
  ASSERT_TRUE(CryptFile(plainDb, dir.File("stowbox.dll"), kDatabasePassPhrase, true, &err)) << err;

  bool settingsMissing = false;
  ASSERT_EQ(OpenDataFiles(values, settingsMissing, &err), TOpenResult::Ok) << err;
  EXPECT_TRUE(settingsMissing);
  EXPECT_EQ(QFileInfo(QString::fromStdString(values.WorkingFolder())).permissions() &
                (QFile::ReadGroup | QFile::ReadOther),
            QFile::Permissions());
  QFile copy(QString::fromStdString(values.WorkingFolder() + "/stowbox.mdb"));
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  EXPECT_EQ(copy.readAll().toStdString(), "database bytes");
  copy.close();
  dir.Write("@/settings.ini", "[MAINFORM]\nActiveLevel=4\n");

  ASSERT_TRUE(CloseDataFiles(values, &err)) << err;
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(values.WorkingFolder())));
  ASSERT_TRUE(
      CryptFile(dir.File("settings.dat"), dir.File("back.ini"), kSettingsPassPhrase, false, &err));
  QFile back(QString::fromStdString(dir.File("back.ini")));
  ASSERT_TRUE(back.open(QIODevice::ReadOnly));
  EXPECT_EQ(back.readAll().toStdString(), "[MAINFORM]\nActiveLevel=4\n");
}

TEST(DataFiles, MissingDatabaseStopsTheStart) {
  test::TTempDir dir;
  TProgramValues values;
  values.ProgramFolder = dir.path().string();
  bool settingsMissing = false;
  std::string err;
  EXPECT_EQ(OpenDataFiles(values, settingsMissing, &err), TOpenResult::DatabaseMissing);
}

}  // namespace
}  // namespace boxhall::app
