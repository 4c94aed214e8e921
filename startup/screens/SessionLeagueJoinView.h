#pragma once
// The route type of the first session's league-join step. The roster reveal (game/players) routes
// to it when a new franchise's reveal ends, and the leagues module's session league-join view
// implements it; it stands here, below both, because the leagues module reads the players module
// and the reveal could not name a leagues type.
#include <optional>

#include "engine/anim/Sequence.h"
#include "framework/ui/contracts/IView.h"

namespace VNT::Startup {

class ISessionLeagueJoinView : public virtual Orvex::Presentation::IView {
 public:
  // Starts the intro text; the sequence whose kill ends the intro, when one is there yet.
  virtual std::optional<Engine::Sequence> PlayIntro() = 0;
};

}  // namespace VNT::Startup
