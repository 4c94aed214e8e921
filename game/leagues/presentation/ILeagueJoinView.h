#pragma once
// The league-join screen, routed to by its type with the parameters named in LeagueJoinKeys.
#include <string_view>

namespace VNT::Leagues {

class ILeagueJoinView {
 public:
  virtual ~ILeagueJoinView() = default;
};

// The route parameters of the league-join screens: "userId" and "leagueId" are 64-bit integers,
// "friendtoken" a text.
struct LeagueJoinKeys {
  static constexpr std::string_view userId = "userId";
  static constexpr std::string_view friendToken = "friendtoken";
  static constexpr std::string_view leagueId = "leagueId";
};

}  // namespace VNT::Leagues
