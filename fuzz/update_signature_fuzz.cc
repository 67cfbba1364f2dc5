// A signature file and a public key file from outside: parsed, and a signature checked against a
// key that no secret key was ever made for (its bytes are a hash of a fixed phrase), so nothing
// may verify with it.
#include <QByteArray>
#include <QCryptographicHash>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "update/minisign.h"

using namespace boxhall::update;

namespace {

TPublicKey KeyWithoutSecret() {
  const QByteArray bytes = QCryptographicHash::hash("boxhall: a public key without a secret",
                                                    QCryptographicHash::Sha512);
  TPublicKey key;
  std::memcpy(key.keyId.data(), bytes.constData(), key.keyId.size());
  std::memcpy(key.key.data(), bytes.constData() + key.keyId.size(), key.key.size());
  return key;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const TPublicKey kNoSecret = KeyWithoutSecret();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TPublicKey key;
  ParsePublicKey(text, key, nullptr);
  TSignature signature;
  std::string err;
  if (ParseSignature(text, signature, &err)) {
    std::string comment;
    if (VerifySignature("[Update]\nVersion=1.0.0\n", text, kNoSecret, comment, &err)) {
      std::fprintf(stderr, "broken: a signature verified without the secret key\n");
      std::abort();
    }
  }
  return 0;
}
