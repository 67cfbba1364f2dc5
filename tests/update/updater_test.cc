/*
 * Tests the updater end to end against a local HTTPS test server that serves signed releases, and
 * it also tests the publishing script and the download deadline formula. Each fixture test builds
 * fresh options with Options(), publishes a release with Publish(), and then drives one TUpdater
 * through Check or CheckNow, then FetchTextNow, InstallNow and StartProgram. Player data lives in
 * the program folder, and the log and the memory of seen control files live in a separate data
 * folder, so snapshots of the program folder show whether an install changed anything. Failing
 * cases are checked by a fragment of the error text and by the matching line in the log.
 */
#include "update/updater.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <map>

#include "update/package.h"
#include "update_fixture.h"

namespace boxhall::update {
namespace {

namespace fs = std::filesystem;
using test::Snapshot;
using test::TTarEntry;

// Matches a fragment rather than the whole text, so errors and log lines may carry addresses,
// paths or dates around the expected words.
bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A server offering releases signed with a test key, and a program folder of version 1.0.0 with
// the player's data, to install into.
class UpdaterTest : public testing::Test {
 public:
  // The program folder starts at version 1.0.0 with the player's files. The default package holds
  // a newer program with mode 0755 and one level file, and tests may replace it before publishing.
  UpdaterTest() {
    test::WriteProgramFolder(program);
    release.package =
        test::MakeTarGz({{TTarEntry::File, "boxhall", test::ProgramFile("program 9.0.0"), 0755},
                         {TTarEntry::File, "Sets/Davudevov.xml", "levels 9"}});
  }

  // Builds a fresh copy on each call, so a case can change its own options without touching the
  // next case. The test CA is added so the updater accepts the test server's certificate, and the
  // log goes to the data folder, which no snapshot of the program folder includes.
  TUpdateOptions Options() const {
    TUpdateOptions options;
    options.baseUrl = server.BaseUrl();
    ParsePublicKey(key.PublicText(), options.trustedKey, nullptr);
    options.extraCertificates = test::THttpsServer::TestCa();
    options.programFolder = program.path().string();
    options.logFile = data.File("WUPDATE.LOG");
    options.programVersion = "1.0.0";
    options.programArch = "x86_64";
    options.timeoutMs = 5000;
    return options;
  }
  // Signs with `key`, the key whose public half Options() trusts. Publishing again overwrites what
  // was served before.
  void Publish() { ASSERT_TRUE(release.Publish(served.path().string(), key)); }
  std::string ServedFile(const std::string& name) const { return served.File(name); }

  test::TMinisignKey key;
  test::TTempDir served, program, data;
  // Members are built in declaration order, so `served` already exists when the server is given
  // its path.
  test::THttpsServer server{served.path().string()};
  test::TRelease release;
};

TEST_F(UpdaterTest, APublishedReleaseIsFoundInstalledAndStarted) {
  // Given a release made by the publishing script, the updater should find it, fetch its texts
  // for the player's language (English where that language has none), install it over version
  // 1.0.0 without touching player data, log each step, and start the new program.
  test::TTempDir source, texts;
  // The game's program must be a program of this machine; this one notes how it was started.
  fs::copy_file(FAKE_PROGRAM, source.File("boxhall"));
  // The level file matches the constructor's package, and the last two files must stay out of the
  // published package. The refused-download test shows that a package carrying player data fails
  // to install.
  source.Write("Sets/Davudevov.xml", "levels 9");
  source.Write("stowbox.dll", "the maintainer's own records");
  source.Write("@/settings.ini", "the maintainer's working copy");
  // English has only the news and German only the licence, which exercises both the fallback to
  // English and the case where no page exists at all.
  texts.Write("whatsnew-en.txt", "Twelve new rooms.");
  texts.Write("eula-ge.txt", "Lizenz.");
  ASSERT_TRUE(test::Shell("../scripts/publish-release.sh " + test::Quoted(source.path()) + " " +
                          test::Quoted(served.path()) + " " + test::Quoted(key.SecretFile()) +
                          " --version 9.0.0 --texts " + test::Quoted(texts.path())));
  const auto before = Snapshot(program.path().string());

  TUpdater updater(Options());
  bool called = false;
  TCheckResult check;
  updater.Check([&](const TCheckResult& result) {
    check = result;
    called = true;
  });
  // Check returns at once and delivers its result later from the event loop, and Busy stays true
  // until then.
  EXPECT_FALSE(called) << "results come from the event loop";
  EXPECT_TRUE(updater.Busy());
  while (!called) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  ASSERT_EQ(check.status, TCheckStatus::Newer) << check.error;
  EXPECT_EQ(check.version, "9.0.0");

  const TTextResult whatsNew = updater.FetchTextNow(TTextKind::WhatsNew, "GE");
  EXPECT_TRUE(whatsNew.ok) << whatsNew.error;
  EXPECT_EQ(whatsNew.text, "Twelve new rooms.");
  EXPECT_EQ(updater.FetchTextNow(TTextKind::Licence, "GE").text, "Lizenz.");
  const TTextResult none = updater.FetchTextNow(TTextKind::Licence, "PT");
  EXPECT_TRUE(none.ok && none.text.empty()) << "no PT and no EN licence: the page is left out";

  qint64 received = 0, total = 0;
  // The progress callback is called as bytes arrive. After the last call, the received count
  // equals the total.
  const TInstallResult installed = updater.InstallNow([&](qint64 r, qint64 t) {
    received = r;
    total = t;
  });
  ASSERT_EQ(installed.status, TInstallStatus::Installed) << installed.error;
  EXPECT_EQ(installed.version, "9.0.0");
  EXPECT_GT(total, 0);
  EXPECT_EQ(received, total);
  auto after = Snapshot(program.path().string());
  EXPECT_EQ(after["Sets/Davudevov.xml"], "levels 9");
  for (const char* kept : {"Sets/Mine.xml", "stowbox.dll", "settings.dat", "@/settings.ini"}) {
    EXPECT_EQ(after[kept], before.at(kept)) << kept;
  }
  // Every request, for the control file, the signature and the package alike, must carry this
  // agent.
  for (const std::string& agent : server.UserAgents()) EXPECT_EQ(agent, "TWebUpdate");
  const std::string log = test::ReadFile(data.File("WUPDATE.LOG"));
  for (const char* line : {"check https://127.0.0.1:", "found version 9.0.0, newer than 1.0.0",
                           "download https://", "installed version 9.0.0"}) {
    EXPECT_TRUE(Contains(log, line)) << line << " in\n" << log;
  }

  std::string err;
  // The fake program records how it was started in started.txt. The loop polls every 20 ms for up
  // to 10 seconds, because the started program runs on its own.
  ASSERT_TRUE(StartProgram(program.File("boxhall"), 4242, &err)) << err;
  QElapsedTimer wait;
  wait.start();
  while (!fs::exists(program.File("started.txt")) && wait.elapsed() < 10000) QThread::msleep(20);
  EXPECT_EQ(test::ReadFile(program.File("started.txt")), "/pid:4242\n");
}

TEST_F(UpdaterTest, TheSameOrAnOlderVersionIsNothingNewer) {
  // Rising, so that none is older than one offered before.
  for (const char* offered : {"0.9.9", "1.0", "1.0.0"}) {
    // Each offer must be reported as NothingNewer along with its version. "1.0" must therefore
    // compare as no newer than 1.0.0 and, by the rising order, as not older than 0.9.9.
    release.version = offered;
    Publish();
    TUpdater updater(Options());
    const TCheckResult check = updater.CheckNow();
    EXPECT_EQ(check.status, TCheckStatus::NothingNewer) << offered << ": " << check.error;
    EXPECT_EQ(check.version, offered);
    // An install after a NothingNewer check fails rather than putting the same or an older version
    // in place.
    const TInstallResult install = updater.InstallNow();
    EXPECT_EQ(install.status, TInstallStatus::Failed) << "never a downgrade";
  }
  EXPECT_TRUE(Contains(test::ReadFile(data.File("WUPDATE.LOG")),
                       "nothing newer: version 0.9.9 is offered, this is 1.0.0"));
}

TEST_F(UpdaterTest, ACopyThatCannotBeWrittenReportsButDoesNotInstall) {
  Publish();
  TUpdateOptions options = Options();
  // A folder that does not exist cannot be written. The check still runs, but the install fails
  // with the fixed message and must not create the folder.
  options.programFolder = program.File("not there");
  TUpdater updater(options);
  EXPECT_FALSE(updater.CanInstall());
  EXPECT_EQ(updater.CheckNow().status, TCheckStatus::Newer);
  const TInstallResult install = updater.InstallNow();
  EXPECT_EQ(install.status, TInstallStatus::Failed);
  EXPECT_EQ(install.error, kSystemCopyMessage);
  EXPECT_FALSE(fs::exists(options.programFolder));
}

TEST_F(UpdaterTest, ACheckThatCannotBeTrustedFailsWithItsReason) {
  // Given a server that cannot be reached or a control file that cannot be trusted, the check
  // should fail with the reason (and never read as "nothing newer").
  const test::TMinisignKey otherKey;
  // Each case changes the fixture or the options before the check, and `fault` is a fragment the
  // error must contain.
  const struct {
    const char* name;
    std::function<void(UpdaterTest&, TUpdateOptions&)> arrange;
    const char* fault;
  } cases[] = {
      {"unreachable",
       [](UpdaterTest&, TUpdateOptions& o) {
         // A local port with nothing listening on it, so the connection is refused.
         o.baseUrl = "https://127.0.0.1:" + std::to_string(test::ClosedPort());
       },
       "refused"},
      {"plain http", [](UpdaterTest&, TUpdateOptions& o) { o.baseUrl = "http://127.0.0.1:1"; },
       "only https: addresses"},
      {"control file missing",
       [](UpdaterTest& t, TUpdateOptions&) { fs::remove(t.ServedFile("TestWU.INF")); }, "404"},
      {"signature missing",
       [](UpdaterTest& t, TUpdateOptions&) { fs::remove(t.ServedFile("TestWU.INF.minisig")); },
       "TestWU.INF.minisig: the server answered 404"},
      {"control file changed after signing",
       [](UpdaterTest& t, TUpdateOptions&) {
         // Appending after signing changes the signed bytes, so the signature no longer matches.
         std::ofstream(t.ServedFile("TestWU.INF"), std::ios::app) << "Arch=x86_64\n";
       },
       "signature does not match"},
      {"signed by another key",
       [&otherKey](UpdaterTest& t, TUpdateOptions&) {
         // Republishes the same release signed by a key that Options() does not trust.
         t.release.Publish(t.served.path().string(), otherKey);
       },
       "made with another key"},
      {"untrusted certificate",
       [](UpdaterTest&, TUpdateOptions& o) { o.extraCertificates.clear(); }, "certificate"},
      {"expired",
       [](UpdaterTest& t, TUpdateOptions&) {
         // Dates are written day/month/year. Both of these lie in the past, so the offer has
         // already expired.
         t.release.date = "01/10/2019";
         t.release.expires = "01/01/2020";
         t.Publish();
       },
       "has expired"},
      {"dated in the future",
       [](UpdaterTest& t, TUpdateOptions&) {
         t.release.date = test::TRelease::UtcDay(2);
         t.release.expires = test::TRelease::UtcDay(30);
         t.Publish();
       },
       "after today"},
      {"expires in 9999",
       [](UpdaterTest& t, TUpdateOptions&) {
         // Far beyond the limit of 366 days after the release date.
         t.release.expires = "31/12/9999";
         t.Publish();
       },
       "more than 366 days after its date"},
      {"expires before its date",
       [](UpdaterTest& t, TUpdateOptions&) {
         t.release.expires = test::TRelease::UtcDay(-1);
         t.Publish();
       },
       "before its date"},
      {"signed for another version",
       [](UpdaterTest& t, TUpdateOptions&) {
         // The signature's comment names a version other than the one the control file offers, and
         // the updater refuses the mismatch.
         t.release.comment = "boxhall 8.0.0";
         t.Publish();
       },
       "not for boxhall 9.0.0"},
      {"another machine",
       [](UpdaterTest& t, TUpdateOptions&) {
         // The offer names another machine than the x86_64 that Options() sets.
         t.release.extraUpdateLines = "Arch=sparc64\n";
         t.Publish();
       },
       "for sparc64"},
      {"redirect to http",
       [](UpdaterTest& t, TUpdateOptions&) {
         // Overrides the served file with a redirect. Only a redirect to another https address is
         // followed, as the next test shows.
         t.server.Answer("/wuTestWU/TestWU.INF",
                         {302, "Location: http://127.0.0.1:1/wuTestWU/TestWU.INF\r\n", ""});
       },
       "refused a redirect to http://"},
      {"control file too large",
       [](UpdaterTest& t, TUpdateOptions&) {
         // One byte over the limit is enough to be refused.
         t.server.Answer("/wuTestWU/TestWU.INF",
                         {200, "", std::string(kMaxControlFileSize + 1, ';')});
       },
       "larger than the 65536 bytes expected"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh release, republished with answers cleared, so an earlier
    // case's override, key or dates cannot leak into it.
    release = test::TRelease();
    release.package =
        test::MakeTarGz({{TTarEntry::File, "boxhall", test::ProgramFile("program 9.0.0")}});
    Publish();
    server.ClearAnswers();
    TUpdateOptions options = Options();
    // Runs after Options() so that the case can change both the served files and this copy of the
    // options.
    c.arrange(*this, options);
    TUpdater updater(options);
    const TCheckResult check = updater.CheckNow();
    EXPECT_EQ(check.status, TCheckStatus::Failed);
    EXPECT_TRUE(Contains(check.error, c.fault)) << check.error;
    // Every failure is logged as "check failed: " followed by the same error the caller gets.
    EXPECT_TRUE(Contains(test::ReadFile(data.File("WUPDATE.LOG")), "check failed: " + check.error));
  }
}

TEST_F(UpdaterTest, AnHttpsRedirectIsFollowed) {
  Publish();
  // The control file moves, and its old address answers with a permanent redirect to the new one
  // on the same https server.
  fs::rename(ServedFile("TestWU.INF"), ServedFile("moved.INF"));
  server.Answer("/wuTestWU/TestWU.INF",
                {301, "Location: " + server.BaseUrl() + "/wuTestWU/moved.INF\r\n", ""});
  TUpdater updater(Options());
  const TCheckResult check = updater.CheckNow();
  EXPECT_EQ(check.status, TCheckStatus::Newer) << check.error;
}

TEST_F(UpdaterTest, ARefusedDownloadLeavesTheProgramAsItWas) {
  // Given a verified offer whose package is tampered with or hostile, installing should fail
  // with the reason, and every file of the program folder should be as it was.
  const std::string package = release.package;
  const struct {
    const char* name;
    std::function<void(UpdaterTest&)> arrange;
    const char* fault;
  } cases[] = {
      {"a flipped byte",
       [&package](UpdaterTest& t) {
         std::string bad = package;
         // Flipping the low bit of the middle byte keeps the size right, so only the hash check
         // can catch the change.
         bad[bad.size() / 2] ^= 0x01;
         test::TRelease::WriteTo(t.ServedFile("boxhall-9.0.0.tar.gz"), bad);
       },
       "does not match the SHA-256"},
      {"larger than declared",
       [&package](UpdaterTest& t) {
         test::TRelease::WriteTo(t.ServedFile("boxhall-9.0.0.tar.gz"), package + "more");
       },
       "larger than the"},
      {"larger than declared, without a length",
       [&package](UpdaterTest& t) {
         // 100000 extra bytes are sent, and per the case name no length is declared in advance, so
         // the size limit must hold while the bytes are read.
         t.server.Answer("/wuTestWU/boxhall-9.0.0.tar.gz",
                         {200, "", package + std::string(100000, 'x'), false, true});
       },
       "larger than the"},
      {"a path out of the folder",
       [](UpdaterTest& t) {
         t.release.package =
             test::MakeTarGz({{TTarEntry::File, "boxhall", test::ProgramFile("program 9.0.0")},
                              {TTarEntry::File, "../evil", "x"}});
         t.Publish();
       },
       "leads out of its folder"},
      {"an absolute path",
       [](UpdaterTest& t) {
         t.release.package =
             test::MakeTarGz({{TTarEntry::File, "boxhall", test::ProgramFile("program 9.0.0")},
                              {TTarEntry::File, "/tmp/evil", "x"}});
         t.Publish();
       },
       "is an absolute path"},
      {"a link",
       [](UpdaterTest& t) {
         // The link points Sets outside the folder, and the next entry would write through it.
         t.release.package = test::MakeTarGz(
             {{TTarEntry::Symlink, "Sets", "/etc"}, {TTarEntry::File, "Sets/passwd", "x"}});
         t.Publish();
       },
       "not a regular file or folder"},
      {"player data",
       [](UpdaterTest& t) {
         // The package would overwrite a file that the program folder keeps as player data.
         t.release.package = test::MakeTarGz({{TTarEntry::File, "stowbox.dll", "empty records"}});
         t.Publish();
       },
       "would replace player data"},
      {"not found", [](UpdaterTest& t) { fs::remove(t.ServedFile("boxhall-9.0.0.tar.gz")); },
       "404"},
  };
  // One snapshot serves every case, so a file left behind by any case also fails each case after
  // it.
  const auto before = Snapshot(program.path().string());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    release.package = package;
    Publish();
    server.ClearAnswers();
    c.arrange(*this);
    TUpdater updater(Options());
    ASSERT_EQ(updater.CheckNow().status, TCheckStatus::Newer);
    const TInstallResult install = updater.InstallNow();
    EXPECT_EQ(install.status, TInstallStatus::Failed);
    EXPECT_TRUE(Contains(install.error, c.fault)) << install.error;
    EXPECT_EQ(Snapshot(program.path().string()), before);
    // Staging folders must be gone after a failure, as well as the program's own files being
    // unchanged.
    EXPECT_FALSE(fs::exists(program.File(".update-new")));
    EXPECT_FALSE(fs::exists(program.File(".update-old")));
  }
  EXPECT_TRUE(Contains(test::ReadFile(data.File("WUPDATE.LOG")), "install failed: "));
}

TEST_F(UpdaterTest, ACancelledDownloadChangesNothing) {
  Publish();
  server.Answer("/wuTestWU/boxhall-9.0.0.tar.gz", {200, "", release.package, true});
  const auto before = Snapshot(program.path().string());
  TUpdater updater(Options());
  ASSERT_EQ(updater.CheckNow().status, TCheckStatus::Newer);
  // Cancel is called from inside the progress callback, and the install must then end as Cancelled
  // rather than Failed.
  const TInstallResult install = updater.InstallNow([&](qint64, qint64) { updater.Cancel(); });
  EXPECT_EQ(install.status, TInstallStatus::Cancelled) << install.error;
  EXPECT_EQ(Snapshot(program.path().string()), before);
}

TEST_F(UpdaterTest, AControlFileOlderThanOneSeenBeforeIsRefused) {
  // Given 1.3.0 verified once, an offer of 1.2.0 (an old control file replayed, still signed and
  // unexpired) should be refused, by a new updater too, and nothing installed; so should a higher
  // version dated before the control file seen. Another program folder has its own memory.
  release.version = "1.3.0";
  Publish();
  // The first verified check records what it saw in WUPDATE.SEEN in the data folder, which is why
  // a new updater remembers it too.
  ASSERT_EQ(TUpdater(Options()).CheckNow().status, TCheckStatus::Newer);
  EXPECT_TRUE(fs::exists(data.File("WUPDATE.SEEN"))) << "kept beside the log";

  release.version = "1.2.0";
  Publish();
  TUpdater updater(Options());
  const TCheckResult replayed = updater.CheckNow();
  EXPECT_EQ(replayed.status, TCheckStatus::Failed);
  EXPECT_TRUE(Contains(replayed.error, "older than version 1.3.0")) << replayed.error;
  EXPECT_EQ(updater.InstallNow().status, TInstallStatus::Failed);
  // The refused replay leaves the program at version 1, since the install that follows fails.
  EXPECT_EQ(test::ReadFile(program.File("boxhall")), test::ProgramFile("program 1"));
  EXPECT_TRUE(Contains(test::ReadFile(data.File("WUPDATE.LOG")),
                       "check failed: the control file is refused: it offers version 1.2.0"));

  release.version = "1.3.0";  // the same version again is taken
  Publish();
  EXPECT_EQ(TUpdater(Options()).CheckNow().status, TCheckStatus::Newer);

  release.version = "1.4.0";
  // A higher version is still refused when its date falls before that of the control file already
  // seen, dated today.
  release.date = test::TRelease::UtcDay(-1);
  Publish();
  const TCheckResult backdated = TUpdater(Options()).CheckNow();
  EXPECT_EQ(backdated.status, TCheckStatus::Failed);
  EXPECT_TRUE(Contains(backdated.error, "before the control file of " + test::TRelease::UtcDay(0)))
      << backdated.error;

  test::TTempDir otherProgram;
  TUpdateOptions other = Options();
  // The same data folder but another program folder: the memory is kept per program folder, so
  // 1.3.0 seen here does not apply there.
  other.programFolder = otherProgram.path().string();
  EXPECT_EQ(TUpdater(other).CheckNow().status, TCheckStatus::Newer) << "another folder's memory";
}

TEST_F(UpdaterTest, EveryDownloadHasADeadlineHoweverSlowlyTheBytesCome) {
  // Given a server that sends one byte at a time, each well within the time-out for the next
  // bytes, the check (control file and signature together) and the package download should each
  // end at their deadline as timed out, and the program folder should be as it was.
  Publish();
  const std::string control = test::ReadFile(ServedFile("TestWU.INF"));
  const std::string signature = test::ReadFile(ServedFile("TestWU.INF.minisig"));
  const auto before = Snapshot(program.path().string());
  const struct {
    const char* name;
    const char* path;
    std::string body;
    int dripMs;
  } slow[] = {
      {"control file", "/wuTestWU/TestWU.INF", control + std::string(400, '\n'), 50},
      // Each file alone would come within the deadline; both together do not.
      {"signature", "/wuTestWU/TestWU.INF.minisig", signature, 4},
  };
  for (const auto& c : slow) {
    SCOPED_TRACE(c.name);
    server.ClearAnswers();
    server.Answer(c.path, {200, "", c.body, false, false, c.dripMs});
    // For the signature case, the control file also drips, so the two slow fetches together exceed
    // the shared deadline.
    if (std::string(c.name) == "signature") {
      server.Answer("/wuTestWU/TestWU.INF", {200, "", control, false, false, 4});
    }
    TUpdateOptions options = Options();
    // One deadline covers both the control file and its signature.
    options.checkDeadlineMs = 1500;
    TUpdater updater(options);
    const TCheckResult check = updater.CheckNow();
    EXPECT_EQ(check.status, TCheckStatus::Failed);
    EXPECT_EQ(check.fault, TNetworkFault::TimedOut) << check.error;
    EXPECT_TRUE(Contains(check.error, "not complete in the time allowed")) << check.error;
  }

  server.ClearAnswers();
  // At 50 ms a byte, any package longer than 20 bytes takes more than the 1000 ms allowed below.
  server.Answer("/wuTestWU/boxhall-9.0.0.tar.gz", {200, "", release.package, false, false, 50});
  TUpdateOptions options = Options();
  options.fileDeadlineMs = 1000;
  TUpdater updater(options);
  ASSERT_EQ(updater.CheckNow().status, TCheckStatus::Newer);
  const TInstallResult install = updater.InstallNow();
  EXPECT_EQ(install.status, TInstallStatus::Failed);
  EXPECT_EQ(install.fault, TNetworkFault::TimedOut) << install.error;
  EXPECT_EQ(Snapshot(program.path().string()), before);
}

TEST(PublishRelease, NinetyDaysByDefaultAndNeverMoreThanAYear) {
  // Given the publishing script, the control file should carry today's UTC date and expire 90
  // days later unless told otherwise; an offer longer than 365 days should be refused.
  const test::TMinisignKey key;
  test::TTempDir source, out;
  source.Write("boxhall", "program");
  const std::string command = "../scripts/publish-release.sh " + test::Quoted(source.path()) + " " +
                              test::Quoted(out.path()) + " " + test::Quoted(key.SecretFile()) +
                              " --version 2.0.0";
  ASSERT_TRUE(test::Shell(command));
  const std::string control = test::ReadFile(out.File("TestWU.INF"));
  EXPECT_TRUE(Contains(control, "Date=" + test::TRelease::UtcDay(0) + "\n")) << control;
  EXPECT_TRUE(Contains(control, "Expires=" + test::TRelease::UtcDay(90) + "\n")) << control;
  // 365 days is the longest offer the script accepts. 366 days, a negative count and an explicit
  // far date are all refused.
  ASSERT_TRUE(test::Shell(command + " --expires-days 365"));
  for (const char* refused :
       {" --expires-days 366", " --expires-days -1", " --expires 31/12/9999"}) {
    EXPECT_FALSE(test::Shell(command + refused)) << refused;
  }
}

TEST(DownloadDeadline, SixtySecondsAndOneMorePerQuarterMebibyteListed) {
  const TUpdateOptions options;
  // Sixty seconds plus one second for each started quarter mebibyte: 1 byte and 262144 bytes both
  // add 1000, 262145 adds 2000, 10 MiB is 40 quarters for 100000 ms, and 1 GiB is 4096 quarters
  // for 60000 + 4096000 ms.
  const std::pair<std::uint64_t, qint64> cases[] = {
      {0, 60000},          {1, 61000},
      {256 * 1024, 61000}, {256 * 1024 + 1, 62000},
      {10 << 20, 100000},  {std::uint64_t{1} << 30, 60000 + 4096000},
  };
  for (const auto& [size, ms] : cases) EXPECT_EQ(DownloadDeadlineMs(options, size), ms) << size;
}

TEST_F(UpdaterTest, WithoutAKeyTheCheckFailsAndAsksTheServerNothing) {
#ifndef BOXHALL_RELEASE_KEY
  EXPECT_FALSE(ReleaseKey().IsSet()) << "a build not given a key trusts none";
  EXPECT_FALSE(TUpdateOptions().trustedKey.IsSet());
#endif
  Publish();
  TUpdateOptions options = Options();
  // An empty key makes the check fail before any request. The result still comes through the event
  // loop and sets noReleaseKey.
  options.trustedKey = TPublicKey();
  TUpdater updater(options);
  bool called = false;
  TCheckResult check;
  updater.Check([&](const TCheckResult& result) {
    check = result;
    called = true;
  });
  EXPECT_FALSE(called) << "results come from the event loop";
  while (!called) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  EXPECT_EQ(check.status, TCheckStatus::Failed);
  EXPECT_TRUE(check.noReleaseKey);
  EXPECT_EQ(check.error, kNoReleaseKeyMessage);
  EXPECT_TRUE(server.UserAgents().empty()) << "nothing was fetched";
  EXPECT_TRUE(Contains(test::ReadFile(data.File("WUPDATE.LOG")),
                       std::string("check failed: ") + kNoReleaseKeyMessage));
}

TEST_F(UpdaterTest, ACheckAskedForWhileOneRunsGetsThatChecksResult) {
  Publish();
  TUpdater updater(Options());
  std::vector<TCheckResult> results;
  for (int i = 0; i < 2; ++i) {
    // The second Check asks while the first is still running, and both callbacks receive the same
    // single check's result.
    updater.Check([&](const TCheckResult& result) { results.push_back(result); });
  }
  while (results.size() < 2) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  for (const TCheckResult& result : results) {
    EXPECT_EQ(result.status, TCheckStatus::Newer) << result.error;
    EXPECT_EQ(result.version, "9.0.0");
  }
  // Only two requests were made, which shows that the second Check started no fetches of its own.
  EXPECT_EQ(server.UserAgents().size(), 2u) << "one control file and one signature fetched";
  EXPECT_FALSE(updater.Busy());
}

}  // namespace
}  // namespace boxhall::update
