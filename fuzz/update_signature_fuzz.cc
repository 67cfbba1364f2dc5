// A signature file and a public key file from outside: parsed, and a signature checked against a
// key whose secret nobody has, which must never verify.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "update/minisign.h"

using namespace boxhall::update;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TPublicKey key;
  ParsePublicKey(text, key, nullptr);
  TSignature signature;
  std::string err;
  if (ParseSignature(text, signature, &err)) {
    // Nobody holds the secret of this key in a fuzzing run, so nothing may verify with it.
    std::string comment;
    if (VerifySignature("[Update]\nVersion=1.0.0\n", text, ReleaseKey(), comment, &err)) {
      std::fprintf(stderr, "broken: a signature verified without the secret key\n");
      std::abort();
    }
  }
  return 0;
}
