#pragma once
// One franchise's latest played match, or its no-match state: the franchise comparison screen fills
// one per recent match and wires each view's button. With a match the match group is opaque, the
// no-match group transparent and the past-match cell shows the match seen from the franchise;
// without one only the no-match group shows. Main thread.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/components/UIButton.h"
#include "game/match/presentation/MatchViewModels.h"
#include "game/modes/presentation/SeasonBindings.h"

namespace VNT::Modes {

class RecentMatchPlayedView : public Engine::Component {
 public:
  void Configure(std::int64_t franchiseId, const VNT::Match::MatchViewModelPtr& match);

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<BaseMatchCalendarCell> _pastMatchCell;
  Engine::ComponentRef<Engine::CanvasGroup> _matchCanvasGroup;
  Engine::ComponentRef<Engine::CanvasGroup> _noMatchCanvasGroup;
  Engine::ComponentRef<Orvex::UI::UIButton> button;
};

}  // namespace VNT::Modes
