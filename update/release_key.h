// The public key whose signatures the game trusts for its releases (the second line of a
// `minisign -G` public key file). The maintainer keeps its secret key; see "Publishing a release"
// in the README for replacing it. A build can trust another key without editing this file:
// cmake -DBOXHALL_RELEASE_KEY=<key>.
#pragma once

namespace boxhall::update {

#ifdef BOXHALL_RELEASE_KEY
inline constexpr char kReleasePublicKey[] = BOXHALL_RELEASE_KEY;
#else
inline constexpr char kReleasePublicKey[] =
    "RWSD1CB6GLnOWBYJ1t4IZuWTv3PxYU5Dq62IrQ9QQGy0n19n7/Uajoan";
#endif

}  // namespace boxhall::update
