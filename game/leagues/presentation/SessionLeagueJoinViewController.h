#pragma once
// The league-join step of the first session, after account creation. It reads the inviter's user
// id, friend token and league id from its context when present (an invite link followed before
// the account existed puts them there); joining stays the player's own act.
#include <cstdint>
#include <optional>
#include <string>

#include "framework/presentation/navigation/UIViewController.h"

namespace VNT::Leagues {

class SessionLeagueJoinViewController : public Orvex::Presentation::UIViewController {
 public:
  // None where the context has no such entry, or one of another type.
  std::optional<std::int64_t> InvitingUserId() const;
  std::optional<std::string> FriendToken() const;
  std::optional<std::int64_t> InvitedLeagueId() const;
};

}  // namespace VNT::Leagues
