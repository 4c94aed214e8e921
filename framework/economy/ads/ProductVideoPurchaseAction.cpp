/*
 * Sells a product for a watched video. Purchase awaits WatchVideo first, then announces the view
 * on the message bus, and finally runs the ordinary virtual purchase, whose grants it returns. A
 * failed or unfinished video ends the sequence before anything is published or granted.
 */
#include "framework/economy/ads/ProductVideoPurchaseAction.h"

#include "engine/base/Exceptions.h"
#include "framework/services/ads/AdsMessages.h"

namespace Orvex::Economy {

namespace {

// The video's outcome: watched or not, or the failure to hand on (a cancellation as it is).
struct VideoOutcome {
  bool watched = false;
  std::exception_ptr failure;
};

Engine::Task<VideoOutcome> WatchVideo(std::shared_ptr<Ads::IAdProvider> adProvider, std::string placement) {
  VideoOutcome outcome;
  try {
    auto video = adProvider->ShowVideoAsync(std::move(placement));
    outcome.watched = co_await video;
  } catch (const Engine::OperationCanceledException&) {
    // Kept apart from the handler below so that a cancellation retains its type instead of
    // becoming a VideoAdException.
    outcome.failure = std::current_exception();
  } catch (const std::exception& error) {
    outcome.failure = std::make_exception_ptr(Ads::VideoAdException(error.what()));
  }
  co_return outcome;
}

}  // namespace

Engine::Task<UserEntityReferenceList> ProductVideoPurchaseAction::GenerateOutputAsync(ProductVideoPurchaseInput input) {
  // The collaborators are passed by value, so the coroutine works on its own copy and not on this
  // object's field.
  return Purchase(_with, std::move(input));
}

Engine::Task<UserEntityReferenceList> ProductVideoPurchaseAction::Purchase(Collaborators with, ProductVideoPurchaseInput input) {
  VideoOutcome outcome = co_await WatchVideo(with.adProvider, input.placement);
  if (outcome.failure) std::rethrow_exception(outcome.failure);
  if (!outcome.watched) co_return UserEntityReferenceList{};

  Ads::VideoAdWatchedMessage watched;
  watched.placement = input.placement;
  watched.productId = input.productId;
  watched.priceId = input.priceId;
  // Published before the purchase, so subscribers hear of the view even when ProcessAsync fails.
  with.messageBus->Publish(watched);

  ProductVirtualPurchaseInput purchase{input.ownerId, input.productId, input.priceId};
  auto grants = co_await with.purchase->ProcessAsync(purchase);
  co_return grants;
}

}  // namespace Orvex::Economy
