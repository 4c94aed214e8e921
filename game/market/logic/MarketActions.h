#pragma once
// The transfer market's least form: its preload group (no members until the module comes).
#include "framework/actions/ScriptableActionGroup.h"

namespace VNT::Market {

class IMarketPreloadGroup : public virtual Orvex::Actions::IScriptableActionGroupVoid {};
class MarketPreloadGroupAction final : public Orvex::Actions::ScriptableActionGroupVoid, public IMarketPreloadGroup {
 public:
  ~MarketPreloadGroupAction() override;
};

}  // namespace VNT::Market
