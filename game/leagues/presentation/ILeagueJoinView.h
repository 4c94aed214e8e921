#pragma once
// The league-join screen, routed to by its type with the parameters named in LeagueJoinKeys, and
// what its presenter drives (least form: the random league; the invitation form is not built).
//   SetRandomLeagueButtonInteractable   whether the random league may be joined
//   DidLoadData                         the screen's content shows
//   DidFailToLeaveLeague, DidFailToJoinLeague   the busy state and the loading screen go, one error line
#include <string_view>

#include "framework/ui/contracts/IView.h"

namespace VNT::Leagues {

class ILeagueJoinView : public virtual Orvex::Presentation::IView {
 public:
  virtual void SetRandomLeagueButtonInteractable(bool interactable) = 0;
  virtual void DidLoadData() = 0;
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

}  // namespace VNT::Leagues
