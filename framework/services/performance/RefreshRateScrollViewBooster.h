#pragma once
#include <optional>

#include "engine/base/Event.h"
#include "engine/ui/ScrollRect.h"
#include "framework/services/performance/BaseRefreshRateBooster.h"

namespace Orvex::Performance {

// Every change of the scroll area's position: a boost of one maximum frame step.
class RefreshRateScrollViewBooster : public BaseRefreshRateBooster {
 public:
  Engine::ComponentRef<Engine::ScrollRect> _scrollRect;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::ComponentRef<Engine::ScrollRect> _listened;
  std::optional<Engine::Event<Engine::Vector2>::Token> _token;
};

}  // namespace Orvex::Performance
