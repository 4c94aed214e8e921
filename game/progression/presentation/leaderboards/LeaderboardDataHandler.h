#pragma once
// The base of the small components that redraw part of a leaderboard cell or tile when its entry
// changes: the cells and the overview tile raise their editor-wired onDataChanged with the entry,
// and designers attach handlers' HandleOnDataChanged to it. Main thread only.
#include "framework/ui/components/UIComponent.h"

namespace VNT::Progression {

template <class TData>
class LeaderboardDataHandler : public Orvex::UI::UIComponent {
 public:
  virtual void HandleOnDataChanged(TData data) = 0;
};

}  // namespace VNT::Progression
