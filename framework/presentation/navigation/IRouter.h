#pragma once
// The router: turns deep links, screen types and routing requests into navigation. Code that does
// not hold it navigates through RoutingRequestMessage, whose builder receives it.
//
// `OverlayConstants` names the overlay queues (lists of overlay definitions) that flows run:
//   main                when the main menu starts
//   quickmatch          the quick game that opens the match experience
//   quickmatchSkip      the quick game played at once, without the match experience
//   friendduel          when a friend duel is loaded
//   weekendLeague, seasonReset   named, run by no flow
#include <string_view>

namespace Orvex::Presentation {

class IRouter {
 public:
  struct OverlayConstants {
    static constexpr std::string_view main = "main";
    static constexpr std::string_view quickmatch = "quickmatch";
    static constexpr std::string_view quickmatchSkip = "quickmatch_skip";
    static constexpr std::string_view weekendLeague = "weekendleague";
    static constexpr std::string_view friendduel = "friendduel";
    static constexpr std::string_view seasonReset = "season_reset_check";
  };

  virtual ~IRouter() = default;
};

}  // namespace Orvex::Presentation
