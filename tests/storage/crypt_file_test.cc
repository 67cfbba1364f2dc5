#include "storage/crypt_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "test_util.h"

namespace boxhall {
namespace {

using test::TTempDir;

std::string Hex(const std::string& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string hex;
  for (unsigned char c : bytes) {
    hex += digits[c >> 4];
    hex += digits[c & 15];
  }
  return hex;
}

std::string Hex(const TCipherKey& key) {
  return Hex(std::string(key.begin(), key.end()));
}

// Known answers computed apart from this code with Python 3:
//
//   import hashlib
//   def key(p): return hashlib.sha1(p.encode('utf-16-le')[:len(p)]).digest()[:16]
//   def rc4(k, data):
//       S = list(range(256)); j = 0
//       for i in range(256):
//           j = (j + S[i] + k[i % len(k)]) % 256; S[i], S[j] = S[j], S[i]
//       i = j = 0; out = bytearray()
//       for c in data:
//           i = (i + 1) % 256; j = (j + S[i]) % 256; S[i], S[j] = S[j], S[i]
//           out.append(c ^ S[(S[i] + S[j]) % 256])
//       return bytes(out)
//   rc4(key(phrase), b"[MAINFORM]\r\nActiveLevel=7\r\n").hex()
//   rc4(key(phrase), bytes(1030))[508:516].hex(), ...[1020:1028].hex()
struct TKnownAnswer {
  const char* name;
  std::u16string_view passPhrase;
  const char* key;
  const char* cipherText;
  const char* streamAt508;   // key-stream bytes 508..515, across the first block boundary
  const char* streamAt1020;  // bytes 1020..1027, across the second
};

const TKnownAnswer kKnownAnswers[] = {
    {"settings", kSettingsPassPhrase, "b13c3de1ccc024562c4ae3feac425385",
     "d9d0fc89fd3486b87d0222c807087c983089f51665c682c5803308", "1537c86b7533d6ab",
     "a58251a1842356ea"},
    {"database", kDatabasePassPhrase, "968a4ab6be7f95914acac0f36f8c49ce",
     "71223d9b06bd8e4f1f8b00d3ee895915e2cf5d62b37e40242126b5", "fe2bbeebb778c27d",
     "8ef9c3989e49129a"},
};

// Given each pass phrase, CryptFile should give exactly the bytes computed independently, also
// where the stream crosses the 512-byte blocks.
TEST(CryptFileTest, KnownAnswers) {
  TTempDir dir;
  for (const TKnownAnswer& answer : kKnownAnswers) {
    SCOPED_TRACE(answer.name);
    EXPECT_EQ(Hex(DeriveCipherKey(answer.passPhrase)), answer.key);

    const std::string plain = dir.Write("plain.ini", "[MAINFORM]\r\nActiveLevel=7\r\n");
    std::string err;
    ASSERT_TRUE(CryptFile(plain, dir.File("out.dat"), answer.passPhrase, true, &err)) << err;
    EXPECT_EQ(Hex(test::ReadFile(dir.File("out.dat"))), answer.cipherText);

    const std::string zeros = dir.Write("zeros", std::string(1030, '\0'));
    ASSERT_TRUE(CryptFile(zeros, dir.File("stream"), answer.passPhrase, true, &err)) << err;
    const std::string stream = test::ReadFile(dir.File("stream"));
    ASSERT_EQ(stream.size(), 1030u);
    EXPECT_EQ(Hex(stream.substr(508, 8)), answer.streamAt508);
    EXPECT_EQ(Hex(stream.substr(1020, 8)), answer.streamAt1020);
  }
}

// Given plain files around the block size, enciphering should keep the length and deciphering
// should restore every byte; enciphering twice should give back the plain file.
TEST(CryptFileTest, RoundTripsAtBlockBoundaries) {
  TTempDir dir;
  for (std::size_t length : {0u, 1u, 511u, 512u, 513u, 1024u, 1500u}) {
    SCOPED_TRACE(length);
    std::string plain(length, '\0');
    for (std::size_t i = 0; i < length; ++i) plain[i] = static_cast<char>(i * 7 + i / 256);
    const std::string source = dir.Write("plain", plain);
    std::string err;
    ASSERT_TRUE(CryptFile(source, dir.File("once"), kDatabasePassPhrase, true, &err)) << err;
    const std::string once = test::ReadFile(dir.File("once"));
    EXPECT_EQ(once.size(), length);
    if (length > 16) {
      EXPECT_NE(once, plain);
    }
    ASSERT_TRUE(CryptFile(dir.File("once"), dir.File("twice"), kDatabasePassPhrase, false, &err));
    EXPECT_EQ(test::ReadFile(dir.File("twice")), plain);
  }
}

// Given a longer destination, it should be replaced whole; given the same file as source and
// destination, the file should be transformed in place.
TEST(CryptFileTest, ReplacesTheDestinationWhole) {
  TTempDir dir;
  const std::string source = dir.Write("settings.ini", "AL=2\n");
  const std::string destination = dir.Write("settings.dat", std::string(5000, 'x'));
  std::string err;
  ASSERT_TRUE(CryptFile(source, destination, kSettingsPassPhrase, true, &err)) << err;
  EXPECT_EQ(test::ReadFile(destination).size(), 5u);

  ASSERT_TRUE(CryptFile(destination, destination, kSettingsPassPhrase, false, &err)) << err;
  EXPECT_EQ(test::ReadFile(destination), "AL=2\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            2);  // no temporary file left behind
}

// Given a missing source or a destination that cannot be created, CryptFile should fail with
// the file and the reason, and leave an existing destination as it was.
TEST(CryptFileTest, FailuresNameTheFileAndKeepTheDestination) {
  TTempDir dir;
  const std::string destination = dir.Write("stowbox.dll", "old content");
  std::string err;
  EXPECT_FALSE(CryptFile(dir.File("missing.mdb"), destination, kDatabasePassPhrase, false, &err));
  EXPECT_NE(err.find("missing.mdb"), std::string::npos) << err;
  EXPECT_NE(err.find("No such file"), std::string::npos) << err;
  EXPECT_EQ(test::ReadFile(destination), "old content");

  const std::string source = dir.Write("stowbox.mdb", "data");
  EXPECT_FALSE(
      CryptFile(source, dir.File("no-folder/stowbox.dll"), kDatabasePassPhrase, true, &err));
  EXPECT_NE(err.find("no-folder/stowbox.dll"), std::string::npos) << err;

  EXPECT_FALSE(CryptFile(dir.path().string(), destination, kDatabasePassPhrase, true, &err));
  EXPECT_EQ(test::ReadFile(destination), "old content");
}

// Given a pipe, a folder or a device as a protected file, CryptFile should refuse it at once with
// the file and what it is; the protected files have no size limit.
TEST(CryptFileTest, RefusesSpecialFilesAtOnce) {
  test::TWatchdog watchdog;
  TTempDir dir;
  const std::string destination = dir.Write("out.mdb", "old content");
  for (const test::TSpecialFile& file : test::SpecialFiles(dir, "stowbox.dll", 1 << 20)) {
    std::string err;
    const bool ok = CryptFile(file.path, destination, kDatabasePassPhrase, false, &err);
    if (file.kind == std::string("large")) {
      EXPECT_TRUE(ok) << err;
      continue;
    }
    EXPECT_FALSE(ok) << file.kind;
    EXPECT_EQ(err.rfind(file.path + ": ", 0), 0u) << err;
    EXPECT_NE(err.find(file.fault), std::string::npos) << err;
    EXPECT_EQ(test::ReadFile(destination), "old content");
  }
}

// Given two pass phrases of the same length that agree in the bytes that are hashed, the keys
// should be the same: only the first N bytes of the UTF-16 encoding count.
TEST(CryptFileTest, OnlyTheFirstBytesOfThePassPhraseCount) {
  EXPECT_EQ(DeriveCipherKey(u"abcdXYZW"), DeriveCipherKey(u"abcdQRST"));
  EXPECT_NE(DeriveCipherKey(u"abcdXYZW"), DeriveCipherKey(u"abcEXYZW"));
  // The settings pass phrase's accented letter lies in the hashed part, as two bytes.
  std::u16string plainE(kSettingsPassPhrase);
  plainE[plainE.find(u'\u00C9')] = u'E';
  EXPECT_NE(DeriveCipherKey(plainE), DeriveCipherKey(kSettingsPassPhrase));
}

}  // namespace
}  // namespace boxhall
