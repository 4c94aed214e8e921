#pragma once
// The items-received overlay's controller, a reward overlay (its "onComplete" runs when the screen
// is disposed). When its view loads it hands the context's "entityReferences" to its presenter; a
// context without that list counts as an empty one (the presenter's failure call), never a crash.
// The view's onDismiss and the close button's click remove the screen from its navigation stack
// at the end of the current frame, not animated; two taps queue two removals, and the stack
// ignores the second (the screen is no longer on it). Main thread.
#include "engine/async/Task.h"
#include "engine/base/Event.h"
#include "game/packs/presentation/BaseRewardOverlayViewController.h"
#include "game/shop/presentation/EntityReferenceClaim.h"

namespace VNT::Packs {

class EntityReferenceClaimViewController final
    : public BaseRewardOverlayViewController<Shop::EntityReferenceClaimView, Shop::IEntityReferenceClaimView,
                                             Shop::IEntityReferenceClaimPresenter> {
  using Base = BaseRewardOverlayViewController<Shop::EntityReferenceClaimView, Shop::IEntityReferenceClaimView,
                                               Shop::IEntityReferenceClaimPresenter>;

 public:
  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;
  void HandleOnDisMiss();

 private:
  static Engine::Task<void> RemoveAtEndOfFrame(std::weak_ptr<EntityReferenceClaimViewController> weak);

  Engine::Event<>::Token _dismissToken = 0;
  Engine::Event<>::Token _closeToken = 0;
};

void RegisterEntityReferenceClaimViewTypes();

}  // namespace VNT::Packs
