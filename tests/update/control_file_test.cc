#include "update/control_file.h"

#include <gtest/gtest.h>

#include "update/minisign.h"
#include "update_fixture.h"

namespace boxhall::update {
namespace {

// Replaces the first `from` in `text` with `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(Minisign, VerifiesTheToolsSignaturesAndRefusesEveryChange) {
  // Given a file signed by the minisign tool, prehashed and legacy, the signature should verify
  // with its key and give the trusted comment; a changed file, a changed trusted comment or
  // another key should each be refused.
  const test::TMinisignKey key, other;
  ASSERT_TRUE(key.ok() && other.ok()) << "the minisign tool is needed";
  TPublicKey publicKey, otherKey;
  std::string err;
  ASSERT_TRUE(ParsePublicKey(key.PublicText(), publicKey, &err)) << err;
  ASSERT_TRUE(ParsePublicKey(other.PublicText(), otherKey, &err)) << err;
  for (const bool legacy : {false, true}) {
    SCOPED_TRACE(legacy ? "legacy" : "prehashed");
    test::TTempDir dir;
    const std::string message = "[Update]\nVersion=1.2.0\n";
    const std::string file = dir.Write("TestWU.INF", message);
    ASSERT_TRUE(key.Sign(file, "boxhall 1.2.0", legacy));
    const std::string signature = test::ReadFile(file + ".minisig");
    std::string comment;
    ASSERT_TRUE(VerifySignature(message, signature, publicKey, comment, &err)) << err;
    EXPECT_EQ(comment, "boxhall 1.2.0");

    EXPECT_FALSE(
        VerifySignature(Replaced(message, "1.2.0", "1.2.1"), signature, publicKey, comment, &err));
    EXPECT_EQ(err, "the signature does not match the file");
    EXPECT_FALSE(VerifySignature(message, Replaced(signature, "boxhall 1.2.0", "boxhall 9.9.9"),
                                 publicKey, comment, &err));
    EXPECT_EQ(err, "the trusted comment of the signature has been changed");
    EXPECT_FALSE(VerifySignature(message, signature, otherKey, comment, &err));
    EXPECT_EQ(err, "the signature was made with another key");
  }
}

TEST(Minisign, MalformedKeysAndSignaturesAreRefused) {
  TPublicKey key;
  std::string err;
  EXPECT_TRUE(
      ParsePublicKey("RWSD1CB6GLnOWBYJ1t4IZuWTv3PxYU5Dq62IrQ9QQGy0n19n7/Uajoan", key, &err));
  for (const char* text : {"", "untrusted comment: x\n", "RWSD1CB6GLnOWBYJ", "not base64 at all!",
                           "RWSD1CB6GLnOWBYJ1t4IZuWTv3PxYU5Dq62IrQ9QQGy0n19n7/Uajoan\nmore\n"}) {
    EXPECT_FALSE(ParsePublicKey(text, key, &err)) << text;
  }
  const std::string good =
      "untrusted comment: signature from minisign secret key\n"
      "RUSD1CB6GLnOWAm91SJSf0uKqAefWAU8vm/Hn53jHVEqJOG7/GQWjDbu35XM1QijFkgJ2wym50K//"
      "pbxnA2evnVurKwy9S2+Xgk=\n"
      "trusted comment: boxhall 1.0\n"
      "o/HC/3p86NcrqYiLhupEzSs0bEX7M3/zFPp1ua2vu86NBzL8lKqoH0IT7BSkBkzLJkZBFn7dyFOO0Q7JWMIZAg==\n";
  TSignature signature;
  ASSERT_TRUE(ParseSignature(good, signature, &err)) << err;
  EXPECT_TRUE(signature.prehashed);
  EXPECT_EQ(signature.trustedComment, "boxhall 1.0");
  const std::pair<std::string, std::string> bad[] = {
      {"", "malformed"},
      {Replaced(good, "trusted comment: ", "comment: "), "malformed"},
      {Replaced(good, "untrusted comment:", "comment:"), "malformed"},
      {Replaced(good, "RUSD1CB6", "RUSD1CB"), "malformed"},           // too short
      {Replaced(good, "RUSD1CB6", "QUSD1CB6"), "unknown algorithm"},  // "A" for "E"
      {Replaced(good, "Ag==\n", "Ag==\nextra\n"), "malformed"},
  };
  for (const auto& [text, fault] : bad) {
    EXPECT_FALSE(ParseSignature(text, signature, &err)) << text;
    EXPECT_NE(err.find(fault), std::string::npos) << err;
  }
}

TEST(Versions, CompareByNumberNotByText) {
  const struct {
    const char* a;
    const char* b;
    int order;
  } cases[] = {
      {"1.2.0", "1.2.0", 0}, {"1.2", "1.2.0.0", 0}, {"1.10.0", "1.9.9", 1},
      {"0.9", "0.10", -1},   {"2", "1.99.99", 1},   {"1.2.0.1", "1.2.0", 1},
  };
  for (const auto& c : cases) {
    bool ok = false;
    const int order = CompareVersions(c.a, c.b, ok);
    EXPECT_TRUE(ok) << c.a << " " << c.b;
    EXPECT_EQ((order > 0) - (order < 0), c.order) << c.a << " " << c.b;
  }
  for (const char* bad : {"", "1.", ".1", "1..2", "1.2.3.4.5", "v1.2", "1.2-rc1", "1.-2", " 1"}) {
    bool ok = true;
    CompareVersions(bad, "1.0", ok);
    EXPECT_FALSE(ok) << bad;
  }
}

TEST(Dates, OnlyRealDaysInDayMonthYear) {
  TDate date;
  ASSERT_TRUE(ParseDate("29/02/2028", date));
  EXPECT_EQ(date, (TDate{2028, 2, 29}));
  for (const char* bad : {"29/02/2027", "31/04/2027", "00/01/2027", "1/1/2027", "2027-01-01",
                          "01/13/2027", "01/01/27", "aa/01/2027", ""}) {
    EXPECT_FALSE(ParseDate(bad, date)) << bad;
  }
}

const std::string kHash(64, 'a');
const std::string kControl =
    "[Update]\nVersion=1.2.0\nDate=12/12/2026\nExpires=12/03/2027\nPackage=boxhall-1.2.0.tar.gz\n"
    "[Files]\nboxhall-1.2.0.tar.gz=4711234 " +
    kHash + "\nwhatsnew-en.txt=812 " + kHash + "\neula-ge.txt=2310 " + std::string(64, 'B') +
    "\n"
    "[whatsnewEN]\nfile=whatsnew-en.txt\n[eulaGE]\nfile=eula-ge.txt\n";

TEST(ControlFile, ReadsTheOfferAndFallsBackToEnglishTexts) {
  TControlFile control;
  std::string err;
  ASSERT_TRUE(ParseControlFile(kControl, control, &err)) << err;
  EXPECT_EQ(control.version, "1.2.0");
  EXPECT_EQ(control.date, (TDate{2026, 12, 12}));
  EXPECT_EQ(control.expires, (TDate{2027, 3, 12}));
  EXPECT_EQ(control.package.name, "boxhall-1.2.0.tar.gz");
  EXPECT_EQ(control.package.size, 4711234u);
  EXPECT_EQ(control.package.sha256, kHash);
  ASSERT_NE(control.Text(TTextKind::WhatsNew, "GE"), nullptr);
  EXPECT_EQ(control.Text(TTextKind::WhatsNew, "GE")->name, "whatsnew-en.txt");
  ASSERT_NE(control.Text(TTextKind::Licence, "GE"), nullptr);
  EXPECT_EQ(control.Text(TTextKind::Licence, "GE")->sha256, std::string(64, 'b'));
  EXPECT_EQ(control.Text(TTextKind::Licence, "PT"), nullptr);  // neither PT nor EN
}

TEST(ControlFile, RefusesWhatIsMissingOrMalformed) {
  const std::pair<std::string, std::string> cases[] = {
      {Replaced(kControl, "Version=1.2.0", "Version=latest"), "no valid version"},
      {Replaced(kControl, "Date=12/12/2026", "Date=2026-12-12"), "no valid Date"},
      {Replaced(kControl, "Expires=12/03/2027\n", ""), "no valid Expires"},
      {Replaced(kControl, "Package=boxhall-1.2.0.tar.gz", "Package="), "names no package"},
      {Replaced(kControl, "Package=boxhall-1.2.0.tar.gz", "Package=../boxhall.tar.gz"),
       "not a plain file name"},
      {Replaced(kControl, "file=eula-ge.txt", "file=/etc/passwd"), "not a plain file name"},
      {Replaced(kControl, "boxhall-1.2.0.tar.gz=4711234 ", "boxhall-1.2.0.tar.gz=4711234"),
       "size and SHA-256"},
      {Replaced(kControl, "=4711234 ", "=-1 "), "size and SHA-256"},
      {Replaced(kControl, "=4711234 " + kHash, "=4711234 " + kHash.substr(1)), "size and SHA-256"},
      {Replaced(kControl, "whatsnew-en.txt=812", "whatsnew-fr.txt=812"), "whatsnew-en.txt"},
      {kControl + std::string(kMaxControlFileSize, ';'), "too large"},
  };
  for (const auto& [text, fault] : cases) {
    TControlFile control;
    std::string err;
    EXPECT_FALSE(ParseControlFile(text, control, &err)) << text;
    EXPECT_NE(err.find(fault), std::string::npos) << err;
  }
}

TEST(ControlFile, AcceptedOnlyForItsOwnVersionUnexpiredAndForThisMachine) {
  TControlFile control;
  std::string err;
  ASSERT_TRUE(
      ParseControlFile(Replaced(kControl, "[Files]", "Arch=x86_64\n[Files]"), control, &err));
  const TDate lastDay{2027, 3, 12}, dayAfter{2027, 3, 13};
  EXPECT_TRUE(AcceptControlFile(control, "boxhall 1.2.0", lastDay, "x86_64", &err)) << err;
  const struct {
    const char* comment;
    TDate today;
    const char* arch;
    const char* fault;
  } cases[] = {
      {"boxhall 1.1.0", lastDay, "x86_64", "not for boxhall 1.2.0"},
      {"1.2.0", lastDay, "x86_64", "not for boxhall 1.2.0"},
      {"boxhall 1.2.0", dayAfter, "x86_64", "expired"},
      {"boxhall 1.2.0", lastDay, "arm64", "for x86_64"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(AcceptControlFile(control, c.comment, c.today, c.arch, &err)) << c.fault;
    EXPECT_NE(err.find(c.fault), std::string::npos) << err;
  }
}

}  // namespace
}  // namespace boxhall::update
