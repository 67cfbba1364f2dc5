// The protected data files: RC4 over the whole file with a key derived from a fixed pass phrase
// through SHA-1. A protected file has no header or padding; enciphering and deciphering are the
// same transformation, so running it twice gives back the file it started from.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace boxhall {

// The pass phrase of "settings.dat" and its working copy "@/settings.ini".
inline constexpr std::u16string_view kSettingsPassPhrase =
    u"Tq8Vw_mR2@yZbK^pL7xN-cUo9Ée=HsG3jWd&Fa5Yk~Qr4Mn+Xv0Bt/Plh";
// The pass phrase of "stowbox.dll" and its working copy "@/stowbox.mdb".
inline constexpr std::u16string_view kDatabasePassPhrase =
    u"{#Rm_Gz8Vb+ZeK4/Wy^oP7x=Ns3@Lu9~Hd&Ja5>Gk0-Xc2?FtQ}#";

using TCipherKey = std::array<std::uint8_t, 16>;

// The first 16 bytes of the SHA-1 digest of the first N bytes of the pass phrase's UTF-16
// little-endian encoding, N being its length in characters (code units). Files written by
// earlier versions can only be read back with exactly this byte count, odd as it is.
TCipherKey DeriveCipherKey(std::u16string_view passPhrase);

// The RC4 key stream; Apply combines it with the bytes given, the stream running on from call
// to call.
class TRc4 {
 public:
  explicit TRc4(const TCipherKey& key);
  void Apply(std::uint8_t* data, std::size_t size);

 private:
  std::array<std::uint8_t, 256> FState{};
  std::uint8_t FI = 0;
  std::uint8_t FJ = 0;
};

// Reads `source` in blocks of 512 bytes and writes its transformation to `destination`,
// replacing any file of that name. `encipher` names the direction for the caller's sake; both
// give the same bytes. Returns false with a message naming the file and the system's reason;
// the destination then keeps its old content (it is written through a temporary file beside
// it), and the source is never changed. Source and destination may be the same file. A source
// that is a symbolic link is refused, never followed.
bool CryptFile(const std::string& source, const std::string& destination,
               std::u16string_view passPhrase, bool encipher, std::string* err);

}  // namespace boxhall
