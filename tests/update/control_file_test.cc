/*
 * Exercises the update module's checks on a downloaded control file. It covers minisign key and
 * signature parsing and verification against keys made by the real minisign tool, numeric version
 * comparison, and day/month/year dates. It also covers parsing the control file into a
 * TControlFile and accepting it by signed version, expiry, date window and machine architecture.
 * The control-file tests share the sample kControl, and each uses Replaced to change one piece of
 * it, so only the fault under test differs from a file that parses.
 */
#include "update/control_file.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include "update/minisign.h"
#include "update_fixture.h"

namespace boxhall::update {
namespace {

// Replaces the first `from` in `text` with `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  // If from is absent the text comes back unchanged, so a mistyped pattern hands the test an
  // unedited file and the expected refusal fails instead of passing silently.
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(Minisign, VerifiesTheToolsSignaturesAndRefusesEveryChange) {
  // Given a file signed by the minisign tool, prehashed and legacy, the signature should verify
  // with its key and give the trusted comment; a changed file, a changed trusted comment or
  // another key should each be refused.
  const test::TMinisignKey key, other;
  // Both keys come from the external tool; if it cannot make them, the test stops here instead of
  // reporting every check as failed.
  ASSERT_TRUE(key.ok() && other.ok()) << "the minisign tool is needed";
  TPublicKey publicKey, otherKey;
  std::string err;
  ASSERT_TRUE(ParsePublicKey(key.PublicText(), publicKey, &err)) << err;
  ASSERT_TRUE(ParsePublicKey(other.PublicText(), otherKey, &err)) << err;
  // Each of the two signature forms the tool can make must verify, and each must hit the same
  // three refusals.
  for (const bool legacy : {false, true}) {
    SCOPED_TRACE(legacy ? "legacy" : "prehashed");
    test::TTempDir dir;
    const std::string message = "[Update]\nVersion=1.2.0\n";
    const std::string file = dir.Write("TestWU.INF", message);
    ASSERT_TRUE(key.Sign(file, "boxhall 1.2.0", legacy));
    // Sign leaves the signature beside the file, with .minisig appended to its name.
    const std::string signature = test::ReadFile(file + ".minisig");
    std::string comment;
    ASSERT_TRUE(VerifySignature(message, signature, publicKey, comment, &err)) << err;
    EXPECT_EQ(comment, "boxhall 1.2.0");

    EXPECT_FALSE(
        VerifySignature(Replaced(message, "1.2.0", "1.2.1"), signature, publicKey, comment, &err));
    EXPECT_EQ(err, "the signature does not match the file");
    // The file still matches here, so this refusal can only come from the check over the trusted
    // comment.
    EXPECT_FALSE(VerifySignature(message, Replaced(signature, "boxhall 1.2.0", "boxhall 9.9.9"),
                                 publicKey, comment, &err));
    EXPECT_EQ(err, "the trusted comment of the signature has been changed");
    EXPECT_FALSE(VerifySignature(message, signature, otherKey, comment, &err));
    EXPECT_EQ(err, "the signature was made with another key");
  }
}

TEST(Minisign, MalformedKeysAndSignaturesAreRefused) {
  // Given a key and a signature made by the minisign tool, each should parse; each kind of damage
  // should be refused with its reason.
  const test::TMinisignKey key;
  ASSERT_TRUE(key.ok()) << "the minisign tool is needed";
  const std::string keyText = key.PublicText();
  // The key line is the 56 characters after the untrusted-comment line, with no newline, so
  // ParsePublicKey is shown to take the bare line as well as the full key text.
  const std::string keyLine = keyText.substr(keyText.find('\n') + 1, 56);
  TPublicKey parsed;
  std::string err;
  EXPECT_TRUE(ParsePublicKey(keyLine, parsed, &err)) << err;
  EXPECT_TRUE(parsed.IsSet());
  const std::string zeroKey = (QByteArray("Ed") + QByteArray(40, '\0')).toBase64().toStdString();
  // Each pair is damaged key text and a fragment its error must contain: empty text, a comment
  // alone, a truncated line, text that is not base64, trailing lines, a changed first character
  // and zeroed key bytes.
  const std::pair<std::string, std::string> badKeys[] = {
      {"", "not a minisign key"},
      {"untrusted comment: x\n", "not a minisign key"},
      {keyLine.substr(0, 16), "not a minisign key"},
      {"not base64 at all!", "not a minisign key"},
      {keyLine + "\nmore\n", "not a minisign key"},
      {"Q" + keyLine.substr(1), "not an Ed25519 key"},
      {zeroKey, "empty"},
  };
  for (const auto& [text, fault] : badKeys) {
    // Each refusal gets a copy of the good key, so the check below can show that a failed parse
    // writes nothing into it.
    TPublicKey untouched = parsed;
    EXPECT_FALSE(ParsePublicKey(text, untouched, &err)) << text;
    EXPECT_NE(err.find(fault), std::string::npos) << text << ": " << err;
    EXPECT_EQ(untouched.key, parsed.key) << "a refused key leaves the one given as it was";
  }
  std::string comment;
  // The signature text is empty, yet the error names the key, so an unset TPublicKey is refused
  // before the signature is looked at.
  EXPECT_FALSE(VerifySignature("x", "", TPublicKey(), comment, &err));
  EXPECT_EQ(err, "no key is trusted");

  test::TTempDir dir;
  ASSERT_TRUE(key.Sign(dir.Write("TestWU.INF", "[Update]\nVersion=1.0\n"), "boxhall 1.0"));
  const std::string good = test::ReadFile(dir.File("TestWU.INF.minisig"));
  // These are the first 8 characters of the signature line, so Replaced can shorten that line by
  // one character or change its first character.
  const std::string sigLine = good.substr(good.find('\n') + 1, 8);
  TSignature signature;
  ASSERT_TRUE(ParseSignature(good, signature, &err)) << err;
  // Sign without the legacy flag gives a prehashed signature.
  EXPECT_TRUE(signature.prehashed);
  EXPECT_EQ(signature.trustedComment, "boxhall 1.0");
  const std::pair<std::string, std::string> bad[] = {
      {"", "malformed"},
      {Replaced(good, "trusted comment: ", "comment: "), "malformed"},
      {Replaced(good, "untrusted comment:", "comment:"), "malformed"},
      {Replaced(good, sigLine, sigLine.substr(0, 7)), "malformed"},             // too short
      {Replaced(good, sigLine, "Q" + sigLine.substr(1)), "unknown algorithm"},  // "A" for "E"
      {good + "extra\n", "malformed"},
  };
  for (const auto& [text, fault] : bad) {
    // The same TSignature is reused for every case; only the result and the error are checked.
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
    // Only the sign of the result is compared: an order of 5 gives (1) - (0) = 1, and -3 gives 0 -
    // 1 = -1.
    EXPECT_EQ((order > 0) - (order < 0), c.order) << c.a << " " << c.b;
  }
  // Empty components, a fifth component, letters, a suffix, a minus sign and a leading space are
  // each refused.
  for (const char* bad : {"", "1.", ".1", "1..2", "1.2.3.4.5", "v1.2", "1.2-rc1", "1.-2", " 1"}) {
    // ok starts true, so only a refusal that clears it passes.
    bool ok = true;
    CompareVersions(bad, "1.0", ok);
    EXPECT_FALSE(ok) << bad;
  }
}

TEST(Dates, OnlyRealDaysInDayMonthYear) {
  TDate date;
  // 2028 is a leap year, so 29 February is a real day.
  ASSERT_TRUE(ParseDate("29/02/2028", date));
  EXPECT_EQ(date, (TDate{2028, 2, 29}));
  // Each entry is refused: 29 February in the common year 2027, 31 April, day zero, single-digit
  // fields, year-first order, month 13, a two-digit year and letters.
  for (const char* bad : {"29/02/2027", "31/04/2027", "00/01/2027", "1/1/2027", "2027-01-01",
                          "01/13/2027", "01/01/27", "aa/01/2027", ""}) {
    EXPECT_FALSE(ParseDate(bad, date)) << bad;
  }
}

// Every hash in the sample is 64 characters. The licence entry uses upper case, and the test below
// expects it back in lower case.
const std::string kHash(64, 'a');
// [Update] names the version, dates and package. [Files] gives each file a size and hash, and
// there is one text section per kind and language; there is no whatsnewGE, so the English text
// must stand in.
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
  // GE has no what's-new section, so Text falls back to the EN one.
  ASSERT_NE(control.Text(TTextKind::WhatsNew, "GE"), nullptr);
  EXPECT_EQ(control.Text(TTextKind::WhatsNew, "GE")->name, "whatsnew-en.txt");
  ASSERT_NE(control.Text(TTextKind::Licence, "GE"), nullptr);
  EXPECT_EQ(control.Text(TTextKind::Licence, "GE")->sha256, std::string(64, 'b'));
  EXPECT_EQ(control.Text(TTextKind::Licence, "PT"), nullptr);  // neither PT nor EN
}

TEST(ControlFile, RefusesWhatIsMissingOrMalformed) {
  // In the fr case, [whatsnewEN] still names whatsnew-en.txt, which is left with no size or hash,
  // and the error must name that file. The last case appends kMaxControlFileSize semicolons, so
  // the text must exceed the limit whatever the sample's own length.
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
  // Arch is inserted at the end of [Update], just before [Files].
  ASSERT_TRUE(
      ParseControlFile(Replaced(kControl, "[Files]", "Arch=x86_64\n[Files]"), control, &err));
  const TDate lastDay{2027, 3, 12}, dayAfter{2027, 3, 13};
  // The expiry day itself is still accepted; the next day is refused below.
  EXPECT_TRUE(AcceptControlFile(control, "boxhall 1.2.0", lastDay, "x86_64", &err)) << err;
  // The trusted comment must be "boxhall " followed by the file's version, so a bare version is
  // refused as well.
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

TEST(ControlFile, DatesAreRecentAndTheOfferShort) {
  // Given today 12/12/2026 (UTC), a control file dated up to tomorrow should be taken (a clock a
  // day behind); one dated later, one that expires before its date or more than a year after it
  // (31/12/9999, say) should be refused.
  const TDate today{2026, 12, 12};
  // The longest allowed span is 366 days: 12/12/2026 to 12/12/2027 is 365 days, so 13/12/2027 is
  // accepted and 14/12/2027 is refused. The last case has a valid span but ended the day before
  // today.
  const struct {
    const char* date;
    const char* expires;
    const char* fault;  // nullptr: accepted
  } cases[] = {
      {"12/12/2026", "12/03/2027", nullptr},
      {"13/12/2026", "13/03/2027", nullptr},
      {"14/12/2026", "14/03/2027", "after today (12/12/2026)"},
      {"01/01/2030", "01/02/2030", "after today"},
      {"12/12/2026", "31/12/9999", "more than 366 days after its date"},
      {"12/12/2026", "13/12/2027", nullptr},  // 366 days
      {"12/12/2026", "14/12/2027", "more than 366 days"},
      {"12/12/2026", "11/12/2026", "before its date"},
      {"12/12/2026", "12/12/2026", nullptr},
      {"01/10/2026", "11/12/2026", "has expired"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.date) + " to " + c.expires);
    TControlFile control;
    std::string err;
    // Every date here must parse, so each refusal below comes from AcceptControlFile and not from
    // ParseControlFile.
    ASSERT_TRUE(ParseControlFile(
        Replaced(Replaced(kControl, "Date=12/12/2026", std::string("Date=") + c.date),
                 "Expires=12/03/2027", std::string("Expires=") + c.expires),
        control, &err))
        << err;
    const bool accepted = AcceptControlFile(control, "boxhall 1.2.0", today, "x86_64", &err);
    if (c.fault == nullptr) {
      EXPECT_TRUE(accepted) << err;
    } else {
      EXPECT_FALSE(accepted);
      EXPECT_NE(err.find(c.fault), std::string::npos) << err;
    }
  }
}

TEST(ControlFile, DaysAreCountedAcrossMonthsYearsAndLeapDays) {
  // These cases cross a year end, step into and out of 29 February 2028, use a negative count and
  // check the 366-day span used above; FormatDate pads day and month to two digits.
  EXPECT_EQ(AddDays({2027, 12, 31}, 1), (TDate{2028, 1, 1}));
  EXPECT_EQ(AddDays({2028, 2, 28}, 1), (TDate{2028, 2, 29}));
  EXPECT_EQ(AddDays({2028, 3, 1}, -1), (TDate{2028, 2, 29}));
  EXPECT_EQ(AddDays({2026, 12, 12}, 366), (TDate{2027, 12, 13}));
  EXPECT_EQ(FormatDate({2027, 3, 5}), "05/03/2027");
}

}  // namespace
}  // namespace boxhall::update
