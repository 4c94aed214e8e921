#pragma once
// Marks every tap: one indicator per primary mouse release, or per first touch in the frame it
// ends (none while a finger rests), placed under the tap on `_rootCanvas`, scaled to 1.5 over
// 0.35 s and then given back to the pool (deactivated, scale 1). Indicators are copies of
// `_tapIndicator` from a pool (initial capacity 5, at most 10000 kept). One instance across scene
// loads. Main thread only.
#include <memory>
#include <optional>

#include "engine/base/ObjectPool.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentRef.h"
#include "framework/core/container/Singleton.h"
#include "framework/ui/components/UIImageView.h"

namespace VNT::Effects {

class TapIndicatorManager : public Orvex::Core::PersistentSceneSingleton<TapIndicatorManager> {
 public:
  Engine::ComponentRef<Engine::Canvas> _rootCanvas;
  Engine::ComponentRef<Orvex::UI::UIImageView> _tapIndicator;

 protected:
  void Awake() override;
  void Update() override;

 private:
  using Indicator = std::shared_ptr<Orvex::UI::UIImageView>;
  std::optional<Engine::ObjectPool<Indicator>> _pool;
};

}  // namespace VNT::Effects
