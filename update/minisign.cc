/*
 * Reads minisign public keys and signature files and checks a message against them with libsodium.
 * Lines splits the text, DecodeBase64 turns each base64 line into a block of fixed size, and
 * ParsePublicKey and ParseSignature take the algorithm tag, key id and key or signature bytes from
 * those blocks. VerifySignature starts libsodium and parses the signature. It then checks the
 * Ed25519 signature over the message and the global signature over the trusted comment, and only
 * then hands the comment out. ReleaseKey parses the built-in key once and keeps it for later
 * calls.
 */
#include "update/minisign.h"

#include <sodium.h>

#include <cstring>
#include <vector>

#include "update/release_key.h"

namespace boxhall::update {

namespace {

bool SodiumReady() {
  // The result is cached, so a failed start is not tried again.
  static const bool ready = sodium_init() >= 0;
  return ready;
}

// Decodes standard base64 (blanks around it ignored) into exactly `size` bytes.
bool DecodeBase64(std::string_view text, std::uint8_t* out, std::size_t size) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  // Text longer than the base64 form of `size` bytes is rejected before decoding: at most
  // 4*ceil(size/3) characters, e.g. 56 for a 42-byte key.
  if (text.empty() || text.size() > 4 * ((size + 2) / 3)) return false;
  // Three spare bytes let a decoding up to two bytes too long still succeed, so the length check
  // rejects it.
  std::vector<std::uint8_t> bytes(size + 3);
  std::size_t length = 0;
  const char* end = nullptr;
  // The whole text must be consumed and must give exactly `size` bytes; no characters inside it
  // are skipped.
  if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length,
                        &end, sodium_base64_VARIANT_ORIGINAL) != 0 ||
      end != text.data() + text.size() || length != size) {
    return false;
  }
  std::memcpy(out, bytes.data(), size);
  return true;
}

// The lines of a small text file, without their line ends; a last empty line is dropped.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A CR is dropped so that CRLF files give the same lines as LF ones.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

bool Fail(std::string* err, const std::string& reason) {
  if (err) *err = reason;
  return false;
}

constexpr std::string_view kUntrusted = "untrusted comment:";
constexpr std::string_view kTrusted = "trusted comment: ";

}  // namespace

bool ParsePublicKey(std::string_view text, TPublicKey& key, std::string* err) {
  std::vector<std::string_view> lines = Lines(text);
  if (!lines.empty() && lines.front().substr(0, kUntrusted.size()) == kUntrusted) {
    lines.erase(lines.begin());
  }
  // Two tag bytes "Ed", an 8-byte key id, then the 32-byte Ed25519 key.
  std::uint8_t bytes[42];
  if (lines.size() != 1 || !DecodeBase64(lines[0], bytes, sizeof bytes)) {
    return Fail(err, "the public key is not a minisign key");
  }
  if (bytes[0] != 'E' || bytes[1] != 'd') return Fail(err, "the public key is not an Ed25519 key");
  TPublicKey parsed;
  std::memcpy(parsed.keyId.data(), bytes + 2, 8);
  std::memcpy(parsed.key.data(), bytes + 10, 32);
  // An all-zero key counts as no key and is refused here.
  if (!parsed.IsSet()) return Fail(err, "the public key is empty");
  key = parsed;
  return true;
}

bool ParseSignature(std::string_view text, TSignature& signature, std::string* err) {
  const std::vector<std::string_view> lines = Lines(text);
  if (lines.size() != 4 || lines[0].substr(0, kUntrusted.size()) != kUntrusted ||
      lines[2].substr(0, kTrusted.size()) != kTrusted) {
    return Fail(err, "the signature file is malformed");
  }
  // Two tag bytes, an 8-byte key id, then the 64-byte signature.
  std::uint8_t bytes[74];
  if (!DecodeBase64(lines[1], bytes, sizeof bytes)) {
    return Fail(err, "the signature file is malformed");
  }
  // "Ed" signs the file itself; "ED" signs its BLAKE2b-512 hash.
  if (bytes[0] != 'E' || (bytes[1] != 'd' && bytes[1] != 'D')) {
    return Fail(err, "the signature uses an unknown algorithm");
  }
  signature.prehashed = bytes[1] == 'D';
  std::memcpy(signature.keyId.data(), bytes + 2, 8);
  std::memcpy(signature.signature.data(), bytes + 10, 64);
  signature.trustedComment = std::string(lines[2].substr(kTrusted.size()));
  if (!DecodeBase64(lines[3], signature.globalSignature.data(), 64)) {
    return Fail(err, "the signature file is malformed");
  }
  return true;
}

bool VerifySignature(std::string_view message, std::string_view signatureText,
                     const TPublicKey& key, std::string& trustedComment, std::string* err) {
  if (!SodiumReady()) return Fail(err, "the signature library could not be started");
  if (!key.IsSet()) return Fail(err, "no key is trusted");
  TSignature signature;
  if (!ParseSignature(signatureText, signature, err)) return false;
  if (signature.keyId != key.keyId) return Fail(err, "the signature was made with another key");
  const auto* data = reinterpret_cast<const unsigned char*>(message.data());
  unsigned long long size = message.size();
  unsigned char hash[crypto_generichash_BYTES_MAX];
  // With a prehashed signature, the 64-byte BLAKE2b hash of the message is verified in place of
  // the message.
  if (signature.prehashed) {
    crypto_generichash(hash, sizeof hash, data, size, nullptr, 0);
    data = hash;
    size = sizeof hash;
  }
  if (crypto_sign_verify_detached(signature.signature.data(), data, size, key.key.data()) != 0) {
    return Fail(err, "the signature does not match the file");
  }
  // The global signature covers the 64 signature bytes followed by the comment without its prefix,
  // so editing the comment makes this check fail.
  std::vector<unsigned char> global(signature.signature.begin(), signature.signature.end());
  global.insert(global.end(), signature.trustedComment.begin(), signature.trustedComment.end());
  if (crypto_sign_verify_detached(signature.globalSignature.data(), global.data(), global.size(),
                                  key.key.data()) != 0) {
    return Fail(err, "the trusted comment of the signature has been changed");
  }
  trustedComment = signature.trustedComment;
  return true;
}

const TPublicKey& ReleaseKey() {
  static const TPublicKey key = [] {
    TPublicKey parsed;
    // When the built-in string is empty or fails to parse, the key stays all zero, and
    // VerifySignature refuses everything with "no key is trusted".
    if (kReleasePublicKey[0] != '\0') ParsePublicKey(kReleasePublicKey, parsed, nullptr);
    return parsed;
  }();
  return key;
}

}  // namespace boxhall::update
