#pragma once
// Least form of the profile screen's view: what the profile mapper hands out before the screen
// exists.
namespace VNT::Shell {

class UserProfileView {};

}  // namespace VNT::Shell
