#pragma once
// The base of the screens that present grants over the current screen (the pack-open selection,
// the player reveal, the entity-reference claim). Whoever opens one hands it an action under the
// route context's "onComplete" and waits for it: the base runs that action once when the overlay
// leaves the navigation, whichever way it leaves (the back key, another screen's routing, its own
// close), because all of them end in the stack's HandleDestroy.
//
//   ViewDidLoad     the modal base's load handling, then onFinalize = the context's "onComplete"
//                   (none when absent)
//   HandleDestroy   onFinalize is taken (so it can never run twice) and run, then the modal base's
//                   destroy handling, which releases the screen. A subclass that overrides
//                   HandleDestroy does its own work first and calls this last.
//
// An "onComplete" that throws is logged on the UI channel; the screen is still released. Both forms
// (with and without presenter) are this one template. Main thread.
#include <functional>
#include <memory>

#include "framework/core/foundation/ValueOr.h"
#include "framework/presentation/screens/ModalViewController.h"

namespace VNT::Packs {

// A route's own completion of a reward overlay.
using RewardOverlayCompletion = std::function<void()>;

namespace RewardOverlayKeys {
inline constexpr const char* kOnComplete = "onComplete";
inline constexpr const char* kUserEntityReference = "UserEntityReference";
inline constexpr const char* kEntities = "entities";
inline constexpr const char* kUserPackViewModel = "UserPackViewModel";
inline constexpr const char* kItemId = "itemId";
inline constexpr const char* kProductId = "productId";
}  // namespace RewardOverlayKeys

namespace internal {
// Runs `completion` when there is one; a failure is logged against `screen`, never thrown.
void RunRewardOverlayCompletion(const std::shared_ptr<RewardOverlayCompletion>& completion, const Engine::Object* screen);
}  // namespace internal

template <class TView, class TViewInterface = void, class TPresenter = void>
class BaseRewardOverlayViewController : public Orvex::Presentation::ModalViewController<TView, TViewInterface, TPresenter> {
  using Base = Orvex::Presentation::ModalViewController<TView, TViewInterface, TPresenter>;

 public:
  void ViewDidLoad() override {
    Base::ViewDidLoad();
    onFinalize = Orvex::Core::ValueOr<std::shared_ptr<RewardOverlayCompletion>>(this->context(), RewardOverlayKeys::kOnComplete, nullptr);
  }
  void HandleDestroy() override {
    auto completion = std::move(onFinalize);
    onFinalize = nullptr;
    internal::RunRewardOverlayCompletion(completion, this);
    Base::HandleDestroy();
  }
  const std::shared_ptr<RewardOverlayCompletion>& onComplete() const noexcept { return onFinalize; }

 protected:
  std::shared_ptr<RewardOverlayCompletion> onFinalize;
};

}  // namespace VNT::Packs
