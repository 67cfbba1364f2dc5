// The public key whose signatures the game trusts for its releases (the second line of a
// `minisign -G` public key file). The repository holds none: a build trusts a key only when the
// maintainer gives it one with cmake -DBOXHALL_RELEASE_KEY=<key>, and a build without one cannot
// update itself (the command line can still be given a key with --trust-key). See "Publishing a
// release" in the README.
#pragma once

namespace boxhall::update {

#ifdef BOXHALL_RELEASE_KEY
inline constexpr char kReleasePublicKey[] = BOXHALL_RELEASE_KEY;
#else
inline constexpr char kReleasePublicKey[] = "";
#endif

}  // namespace boxhall::update
