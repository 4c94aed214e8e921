#pragma once
// An owned player as screens hand it around (the "player" of a restriction's context). Least form;
// the players' issues complete it.
#include <cstdint>
#include <memory>

#include "framework/presentation/binding/IBindable.h"
#include "game/players/data/UserPlayer.h"

namespace VNT::Players {

struct UserPlayerViewModel : Orvex::Presentation::IBindable {
  UserPlayerViewModel() = default;
  UserPlayerViewModel(UserPlayer::Location location, bool isOwn) : location(location), isOwn(isOwn) {}
  virtual ~UserPlayerViewModel();

  UserPlayer::Location location = UserPlayer::Location::Unknown;
  bool isOwn = false;  // owned by the current user
  std::int64_t baseId = 0;  // the id of the content card
};
using UserPlayerViewModelPtr = std::shared_ptr<UserPlayerViewModel>;

}  // namespace VNT::Players
