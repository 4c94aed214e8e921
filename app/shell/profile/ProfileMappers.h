#pragma once
// Least forms of two mappers the game's presentation registrator names before their screens exist:
// the count-down timer's and the user profile's.
namespace VNT::Shell {

class ICountDownTimerViewModelMapper {
 public:
  virtual ~ICountDownTimerViewModelMapper() = default;
};
class CountDownTimerViewModelMapper final : public ICountDownTimerViewModelMapper {};

class IUserProfileViewModelMapper {
 public:
  virtual ~IUserProfileViewModelMapper() = default;
};
class UserProfileViewModelMapper final : public IUserProfileViewModelMapper {};

}  // namespace VNT::Shell
