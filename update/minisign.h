// Signatures in the format of the `minisign` tool: Ed25519 over the file (prehashed with
// BLAKE2b-512, or the file itself in the legacy form), and a global signature over that signature
// and the trusted comment, so the comment cannot be changed either.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace boxhall::update {

// A key left as made (all zero) is no key: nothing verifies with it.
struct TPublicKey {
  std::array<std::uint8_t, 8> keyId{};
  std::array<std::uint8_t, 32> key{};
  bool IsSet() const { return key != decltype(key){}; }
};

// Reads a public key: the text of a key file ("untrusted comment:" line, then the key in base64)
// or the base64 line alone. False with the reason when it is not an Ed25519 key.
bool ParsePublicKey(std::string_view text, TPublicKey& key, std::string* err);

struct TSignature {
  bool prehashed = false;  // "ED": the signature covers the BLAKE2b-512 hash of the file
  std::array<std::uint8_t, 8> keyId{};
  std::array<std::uint8_t, 64> signature{};
  std::string trustedComment;  // without its "trusted comment: " prefix
  std::array<std::uint8_t, 64> globalSignature{};
};

// Reads the four lines of a signature file. False with the reason when it is malformed.
bool ParseSignature(std::string_view text, TSignature& signature, std::string* err);

// Checks `signatureText` for `message` with `key`: the key ids match, the signature over the file
// holds and the global signature over the trusted comment holds. On success `trustedComment`
// holds the comment. False with the reason otherwise.
bool VerifySignature(std::string_view message, std::string_view signatureText,
                     const TPublicKey& key, std::string& trustedComment, std::string* err);

// The key the game trusts for its own releases: the one the build was given, else no key.
const TPublicKey& ReleaseKey();

}  // namespace boxhall::update
