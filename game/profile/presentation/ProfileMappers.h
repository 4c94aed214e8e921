#pragma once
// The user profile's mapper, which the game's presentation registrator names and nothing resolves:
// it hands out a new, unconfigured profile view and an empty list.
#include <memory>
#include <vector>

#include "game/profile/screens/UserProfileView.h"

namespace VNT::Profile {

class IUserProfileViewModelMapper {
 public:
  virtual ~IUserProfileViewModelMapper() = default;
  virtual std::shared_ptr<UserProfileView> MapSingle() = 0;
  virtual std::vector<std::shared_ptr<UserProfileView>> MapMany() = 0;
};
class UserProfileViewModelMapper final : public IUserProfileViewModelMapper {
 public:
  std::shared_ptr<UserProfileView> MapSingle() override { return std::make_shared<UserProfileView>(); }
  std::vector<std::shared_ptr<UserProfileView>> MapMany() override { return {}; }
};

}  // namespace VNT::Profile
