/*
 * Checks the crypt command's four arguments, picks one of two built-in pass phrases by name and
 * hands the file pair to CryptFile; argument mistakes exit with status 2 and a failed conversion
 * with 1.
 */
#include <string_view>

#include "cli/commands.h"
#include "storage/crypt_file.h"

namespace boxhall::cli {

int RunCrypt(const TArgs& args) {
  if (args.size() != 4) {
    return Error("crypt needs a direction, a pass phrase, a source and a destination", 2);
  }
  if (args[0] != "encipher" && args[0] != "decipher") {
    return Error("the direction must be \"encipher\" or \"decipher\", not \"" + args[0] + "\"", 2);
  }
  std::u16string_view passPhrase;
  if (args[1] == "settings") {
    passPhrase = kSettingsPassPhrase;
  } else if (args[1] == "database") {
    passPhrase = kDatabasePassPhrase;
  } else {
    return Error("the pass phrase must be \"settings\" or \"database\", not \"" + args[1] + "\"",
                 2);
  }
  std::string err;
  // The direction flag is true only for "encipher"; the check above leaves "decipher" as the only
  // other case.
  if (!CryptFile(args[2], args[3], passPhrase, args[0] == "encipher", &err)) return Error(err, 1);
  return 0;
}

}  // namespace boxhall::cli
