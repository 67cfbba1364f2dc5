#include "storage/crypt_file.h"

#include <unistd.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/atomic_file.h"
#include "platform/outside_file.h"

namespace boxhall {

namespace {

constexpr std::size_t kBlockSize = 512;

// Reads the open file `in` block by block and writes its transformation to `out`.
bool Transform(int in, const std::string& source, std::u16string_view passPhrase,
               platform::TAtomicFile& out, std::string* err) {
  TRc4 cipher(DeriveCipherKey(passPhrase));
  std::uint8_t buffer[kBlockSize];
  while (true) {
    const ssize_t count = ::read(in, buffer, kBlockSize);
    if (count == 0) return true;
    if (count < 0) {
      if (errno == EINTR) continue;
      if (err != nullptr) *err = "cannot read " + source + ": " + std::strerror(errno);
      return false;
    }
    cipher.Apply(buffer, static_cast<std::size_t>(count));
    if (!out.Write(buffer, static_cast<std::size_t>(count), err)) return false;
  }
}

}  // namespace

TCipherKey DeriveCipherKey(std::u16string_view passPhrase) {
  QByteArray bytes;
  bytes.reserve(static_cast<qsizetype>(passPhrase.size() * 2));
  for (char16_t unit : passPhrase) {
    bytes.append(static_cast<char>(unit & 0xFF));
    bytes.append(static_cast<char>(unit >> 8));
  }
  bytes.truncate(static_cast<qsizetype>(passPhrase.size()));
  const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
  TCipherKey key{};
  std::memcpy(key.data(), digest.constData(), key.size());
  return key;
}

TRc4::TRc4(const TCipherKey& key) {
  for (std::size_t i = 0; i < FState.size(); ++i) FState[i] = static_cast<std::uint8_t>(i);
  std::uint8_t j = 0;
  for (std::size_t i = 0; i < FState.size(); ++i) {
    j = static_cast<std::uint8_t>(j + FState[i] + key[i % key.size()]);
    std::swap(FState[i], FState[j]);
  }
}

void TRc4::Apply(std::uint8_t* data, std::size_t size) {
  for (std::size_t n = 0; n < size; ++n) {
    FI = static_cast<std::uint8_t>(FI + 1);
    FJ = static_cast<std::uint8_t>(FJ + FState[FI]);
    std::swap(FState[FI], FState[FJ]);
    data[n] ^= FState[static_cast<std::uint8_t>(FState[FI] + FState[FJ])];
  }
}

bool CryptFile(const std::string& source, const std::string& destination,
               std::u16string_view passPhrase, bool /*encipher*/, std::string* err) {
  // The protected files have no size limit: the database grows with the records it keeps.
  // Never through a link: a link planted in the working folder must not lead the game to
  // encipher (or publish) a file it does not own.
  const int in = platform::OpenOutsideFile(source, platform::kNoSizeLimit, err, nullptr, nullptr,
                                           /*noFollow=*/true);
  if (in < 0) return false;
  platform::TAtomicFile out;
  const bool ok = out.Create(destination, err) && Transform(in, source, passPhrase, out, err);
  ::close(in);
  if (!ok) return false;
  return out.Commit(err);
}

}  // namespace boxhall
