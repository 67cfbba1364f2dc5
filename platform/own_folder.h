// The game's working folder: a real folder of the player's own, private to them. Nothing that
// stands in it or in its place — a symbolic link planted by whoever can write the data folder —
// may lead the game to change or delete anything elsewhere.
#pragma once

#include <string>

namespace boxhall::platform {

enum class TFolderCheck { Missing, Own, Refused };

// Looks at `path` without following a link: Own for a folder owned by this process's user,
// Missing when nothing stands there, Refused (with the reason in `err`) for a link, another kind
// of file, or a folder of another user.
TFolderCheck CheckOwnFolder(const std::string& path, std::string* err);

// Makes `path` a folder private to its owner (mode 0700): creates it, or takes the one there
// when CheckOwnFolder calls it Own. False with the reason otherwise; nothing is changed then.
bool CreateOwnFolder(const std::string& path, std::string* err);

// Removes `path` with everything in it, never following a link: a link inside is removed as a
// link, and `path` itself must be an Own folder (else nothing is touched and false is returned).
// Every removal is made relative to the open descriptor of its folder, so swapping a folder for
// a link while the removal runs leads it nowhere. False with the first failure's reason; what
// could be removed is gone.
bool RemoveOwnFolder(const std::string& path, std::string* err);

}  // namespace boxhall::platform
