/*
 * Wires the plain pack screen's view to its presenter. Loading reads the completion and two ids
 * from the route context and starts the presenter's load, while the listener pair forwards the
 * view's continue event for as long as the screen listens. The subscription token is the state the
 * pair shares, with 0 standing for no subscription.
 */
#include "game/packs/presentation/PackOpenScreen.h"

#include "framework/core/foundation/ValueOr.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "game/packs/presentation/BaseRewardOverlayViewController.h"

namespace VNT::Packs {

void PackOpenViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  // Set before the load starts, so a load that ends at once finds the completion already in the
  // view.
  if (view) view->SetCompletion(Orvex::Core::ValueOr<PackOpenCompletion>(context(), RewardOverlayKeys::kOnComplete, nullptr));
  const auto itemId = Orvex::Core::ValueOr<std::int64_t>(context(), RewardOverlayKeys::kItemId, 0);
  const auto productId = Orvex::Core::ValueOr<std::int64_t>(context(), RewardOverlayKeys::kProductId, 0);
  if (_presenter) _presenter->LoadDataAsync(itemId, productId).Forget();
}

void PackOpenViewController::AddListeners() {
  Base::AddListeners();
  // A token other than 0 means the handler is already added; a second one would make one tap
  // continue twice.
  if (!view || _continueToken != 0) return;
  std::weak_ptr<PackOpenViewController> weak = SharedAs<PackOpenViewController>();
  _continueToken = view->onContinue.Add([weak](std::vector<Orvex::Content::UserEntityReferenceViewModelPtr> models, PackOpenCompletion onComplete) {
    if (auto self = weak.lock(); self && self->_presenter) self->_presenter->Continue(std::move(models), std::move(onComplete));
  });
}

void PackOpenViewController::RemoveListeners() {
  if (view && _continueToken != 0) view->onContinue.Remove(_continueToken);
  _continueToken = 0;
  Base::RemoveListeners();
}

void RegisterPackOpenViewTypes() { Orvex::Presentation::ViewTypeRegistry::Register<PackOpenView, IPackOpenView>(); }

}  // namespace VNT::Packs
