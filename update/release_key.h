// The public key whose signatures the game trusts for its releases (the second line of a
// `minisign -G` public key file). The maintainer keeps its secret key; see "Publishing a release"
// in the README for replacing it.
#pragma once

namespace boxhall::update {

inline constexpr char kReleasePublicKey[] =
    "RWSD1CB6GLnOWBYJ1t4IZuWTv3PxYU5Dq62IrQ9QQGy0n19n7/Uajoan";

}  // namespace boxhall::update
