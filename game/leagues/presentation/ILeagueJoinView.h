#pragma once
// The league-join screens, routed to by their type with the parameters named in LeagueJoinKeys,
// and what their presenter drives.
//   SetTier                              the franchise's tier
//   SetInviterEntryActive                the inviter entry shows, busy until its data arrive
//   SetRandomLeagueButtonInteractable    whether the random league may be joined
//   SetInviterLeagueButtonInteractable   whether the inviter's league may be joined
//   SetInviterLeagueFriendCount          the subtitle with the friends already in that league
//   DidLoadData                          the screen's content shows
//   DidLoadInviterData                   the inviter's user and franchise
//   DidLoadNoInviterData, DidFailToLoadInviterData   the inviter entry goes
//   DidFailToLeaveLeague, DidFailToJoinLeague   the busy state and the loading screen go, one error line
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "framework/ui/contracts/IView.h"

namespace Orvex::Content {
class TierDefinition;
}
namespace Orvex::Core {
class Dictionary;
}
namespace VNT::Account {
struct UserViewModel;
struct FranchiseViewModel;
}  // namespace VNT::Account

namespace VNT::Leagues {

class ILeagueJoinView : public virtual Orvex::Presentation::IView {
 public:
  virtual void SetTier(const std::shared_ptr<Orvex::Content::TierDefinition>& tier) { (void)tier; }
  virtual void SetInviterEntryActive() {}
  virtual void SetRandomLeagueButtonInteractable(bool interactable) = 0;
  virtual void SetInviterLeagueButtonInteractable(bool interactable) { (void)interactable; }
  virtual void SetInviterLeagueFriendCount(std::int32_t count) { (void)count; }
  virtual void DidLoadData() = 0;
  virtual void DidLoadInviterData(const std::shared_ptr<Account::UserViewModel>& user,
                                  const std::shared_ptr<Account::FranchiseViewModel>& franchise) {
    (void)user;
    (void)franchise;
  }
  virtual void DidLoadNoInviterData() {}
  virtual void DidFailToLoadInviterData() {}
  virtual void DidFailToLeaveLeague() = 0;
  virtual void DidFailToJoinLeague() = 0;
};

// The route parameters of the league-join screens: "userId" and "leagueId" are 64-bit integers,
// "friendtoken" a text.
struct LeagueJoinKeys {
  static constexpr std::string_view userId = "userId";
  static constexpr std::string_view friendToken = "friendtoken";
  static constexpr std::string_view leagueId = "leagueId";
};

// An invitation read from a route context. Links carry their entries as texts, so a decimal text
// counts as the number; an entry that is neither a 64-bit integer nor such a text counts as absent,
// and so does the invitation unless both ids are there.
struct LeagueInvitation {
  std::int64_t userId = 0;
  std::int64_t leagueId = 0;
};
std::optional<std::int64_t> ReadContextId(const std::shared_ptr<Orvex::Core::Dictionary>& context, std::string_view key);
std::optional<LeagueInvitation> ReadLeagueInvitation(const std::shared_ptr<Orvex::Core::Dictionary>& context);

}  // namespace VNT::Leagues
