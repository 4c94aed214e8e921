#pragma once
// Two mappers the game's presentation registrator names: the count-down timer's (least form until
// its screen exists) and the user profile's, which nothing resolves: it hands out a new,
// unconfigured profile view and an empty list.
#include <memory>
#include <vector>

#include "game/profile/screens/UserProfileView.h"

namespace VNT::Profile {

class ICountDownTimerViewModelMapper {
 public:
  virtual ~ICountDownTimerViewModelMapper() = default;
};
class CountDownTimerViewModelMapper final : public ICountDownTimerViewModelMapper {};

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
