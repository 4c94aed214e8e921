#pragma once
// One overlay of an overlay queue: decides for itself whether its overlay is due now (ShouldShow,
// which may fill `parameters`, cleared before every ask) after its restrictions allow it
// (IsContentAvailable). Its deep link's screen must be an overlay screen (IOverlay) with a canvas
// on its root object; the deep link's presentation mode is the overlay's. DidShow runs when the
// overlay shown from the queue is finalized. Concrete definitions belong to the game. Main thread.
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/ContentRestrictionBase.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "framework/presentation/navigation/IContentRestrictionHandler.h"

namespace Orvex::Presentation {

class OverlayDefinition : public Core::BaseConfigAsset {
 public:
  using Core::BaseConfigAsset::BaseConfigAsset;

  std::vector<std::shared_ptr<ContentRestrictionBase>> _restrictions;
  std::shared_ptr<DeeplinkDefinition> _deeplink;
  // Handed to the overlay screen as its context.
  std::shared_ptr<Core::Dictionary> parameters = std::make_shared<Core::Dictionary>();

  const std::shared_ptr<DeeplinkDefinition>& deeplink() const noexcept { return _deeplink; }

  virtual Engine::Task<bool> ShouldShow() = 0;
  virtual void DidShow() {}

  void Constructor(std::shared_ptr<IContentRestrictionHandler> contentRestrictionHandler) {
    _contentRestrictionHandler = std::move(contentRestrictionHandler);
  }
  Engine::Task<bool> IsContentAvailable() {
    return _contentRestrictionHandler->IsContentAvailableAsync(false, _restrictions, nullptr);
  }

 protected:
  void CollectInjectionMethods(Core::InjectionMethods& methods) override {
    Core::BaseConfigAsset::CollectInjectionMethods(methods);
    methods.Add(&OverlayDefinition::Constructor);
  }

  std::shared_ptr<IContentRestrictionHandler> _contentRestrictionHandler;
};

}  // namespace Orvex::Presentation
