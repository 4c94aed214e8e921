/*
 * Turns an offer's product id, discount and message into a view model, runs the purchase, and
 * writes the model into the popup's texts and graphics. LoadData hands the mapped model to the
 * bound view; the view later gives that model back to BuyOfferAsync, which reports the outcome to
 * the view and publishes what was granted on the message bus. The two background bindings take
 * their look from a definition chosen by the clock, while the discount and message bindings read
 * the model.
 */
#include "game/shop/presentation/TriggeredOffer.h"

#include <exception>
#include <functional>
#include <utility>

#include "engine/time/DeviceClock.h"
#include "framework/content/presentation/core/DefinitionFields.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "game/progression/presentation/RoutingRewardRequestMessage.h"

namespace VNT::Shop {

// ---- Mapper and presenter -------------------------------------------------------------------------

TriggeredOfferViewModelPtr TriggeredOfferViewModelMapper::MapSingle(std::int64_t productId, std::int32_t discountPercentage,
                                                                    std::optional<std::string> message) {
  auto model = std::make_shared<TriggeredOfferViewModel>();
  // Without a collection the model still goes out, with a null product; BuyOfferAsync and the view
  // both check for that.
  model->product = _products ? _products->GetByIdentifier(productId) : nullptr;
  model->discountPercentage = discountPercentage;
  model->message = std::move(message);
  return model;
}

TriggeredOfferPresenter::TriggeredOfferPresenter(std::shared_ptr<ITriggeredOfferViewModelMapper> mapper,
                                                 std::shared_ptr<Orvex::Economy::IStoreProvider> storeProvider,
                                                 std::shared_ptr<Orvex::Core::IMessageBus> messageBus)
    : Presenter(std::move(messageBus)), _mapper(std::move(mapper)), _storeProvider(std::move(storeProvider)) {}

void TriggeredOfferPresenter::LoadData(std::int64_t productId, std::int32_t discountPercentage, std::optional<std::string> message) {
  auto model = _mapper->MapSingle(productId, discountPercentage, std::move(message));
  // Mapping runs even when no view is bound, but the model is then dropped, so Bind has to come
  // before LoadData.
  if (auto view = _view()) view->DidLoadData(std::move(model));
}

Engine::Task<void> TriggeredOfferPresenter::BuyOfferAsync(TriggeredOfferViewModelPtr viewModel) {
  // The view is looked up afresh at each step, because a purchase takes time and the view may be
  // unbound before it ends.
  if (auto view = _view()) view->DidStartPurchase();
  // A null model or product becomes id 0, and the store is still called with it.
  const std::int64_t productId = viewModel && viewModel->product ? viewModel->product->id : 0;
  auto purchase = _storeProvider->InitiatePurchaseAsync(productId);
  std::function<void(const Orvex::Content::UserEntityReferenceList&)> onBought =
      [this](const Orvex::Content::UserEntityReferenceList& grants) {
        if (!grants || grants->empty()) {
          if (auto view = _view()) view->DidFailToBuyProduct();
          return;
        }
        // The view hears first: its DidBuyProduct raises onClose(true), which leads to
        // HandleTriggeredOffer, so the request to remove the popup goes out ahead of the reward
        // request. Without a view the reward request is still published.
        if (auto view = _view()) view->DidBuyProduct();
        Progression::RoutingRewardRequestMessage request;
        request.entityReferences = grants;
        _messageBus->Publish(request);
      };
  // The exception is not read; the view gets the same call whatever the cause.
  Orvex::Presentation::FailureCallback onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToBuyProduct();
  };
  co_await ExecuteAsync(purchase, onBought, onFailed);
}

void TriggeredOfferPresenter::HandleTriggeredOffer() {
  Orvex::Presentation::RoutingRequestMessage message;
  // The presenter holds no router, so the removal travels as a function inside the message and
  // runs against the router it is given. The popup is named by its view interface, not by
  // instance.
  message.builder = [](Orvex::Presentation::IRouter& router) { router.Remove<ITriggeredOfferView>(true); };
  _messageBus->Publish(message);
}

// ---- Visual definitions ---------------------------------------------------------------------------

void TriggeredOffersVisualDefinition::Deserialize(const Engine::AssetReader& fields) {
  sprite = Orvex::UI::OrvexSpriteAssetReference(fields.GetString("sprite"));
  // A missing colour resets the field to white, which leaves no value from an earlier read.
  gradientColor = fields.Has("gradientColor") ? Orvex::Content::ReadColor(fields, "gradientColor") : Engine::Color::white();
}

TriggeredOffersVisualDefinitionPtr TriggeredOffersVisualDefinitionCollection::GetAt(std::int32_t millisecond) {
  if (_items.empty()) return nullptr;
  const auto count = static_cast<std::int32_t>(_items.size());
  // The double remainder keeps the index within 0 to count - 1 even for negative input: with 3
  // items, 457 gives 1, and -1 gives -1, then 2, then 2.
  return _items[static_cast<std::size_t>(((millisecond % count) + count) % count)];
}

TriggeredOffersVisualDefinitionPtr TriggeredOffersVisualDefinitionCollection::GetRandom() {
  const std::int64_t microseconds = Engine::DeviceClock::Now().UnixMicroseconds();
  // Reduced to 0 to 999 in 64 bits before narrowing, so the cast loses nothing: 1,234,567
  // microseconds are 1234 ms, which gives 234. A time before the epoch, such as -5000
  // microseconds, gives 995.
  const auto millisecond = static_cast<std::int32_t>(((microseconds / 1000) % 1000 + 1000) % 1000);
  return GetAt(millisecond);
}

namespace {

TriggeredOffersVisualDefinitionPtr Pick(TriggeredOffersVisualDefinitionCollectionAssetReference& reference) {
  if (!reference.RuntimeKeyIsValid()) return nullptr;
  auto collection = reference.GetAsset();
  return collection ? collection->GetRandom() : nullptr;
}

}  // namespace

// ---- Bindings -------------------------------------------------------------------------------------

void TriggeredOfferBackgroundGradientColorBinding::Bind(std::shared_ptr<Engine::Graphic> graphic,
                                                        std::shared_ptr<TriggeredOfferViewModel>) {
  if (!graphic) return;
  if (const auto definition = Pick(triggeredOffersVisualDefinitionCollectionAssetReference))
    graphic->SetColor(definition->gradientColor);
}

void TriggeredOfferBackgroundSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> image,
                                                 std::shared_ptr<TriggeredOfferViewModel>) {
  if (!image) return;
  const auto definition = Pick(triggeredOffersVisualDefinitionCollectionAssetReference);
  // Without a definition or a valid sprite key the image keeps the sprite it has.
  if (!definition || !definition->sprite.RuntimeKeyIsValid()) return;
  image->SetSprite(definition->sprite.GetAsset());
}

void TriggeredOfferDiscountCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group,
                                                    std::shared_ptr<TriggeredOfferViewModel> model) {
  if (!group || !model) return;
  // Zero, which the controller passes for an absent discount, and negative values both give false
  // here.
  SetAlpha(*group, model->discountPercentage > 0);
}

void TriggeredOfferDiscountValueTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text,
                                                  std::shared_ptr<TriggeredOfferViewModel> model) {
  if (!text || !model) return;
  const std::vector<Engine::FormatArg> arguments{Engine::FormatArg(model->discountPercentage)};
  FormatString(*text, _formatLocalizedString, arguments);
}

void TriggeredOfferMessageTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text,
                                            std::shared_ptr<TriggeredOfferViewModel> model) {
  if (!text || !model) return;
  // Only an absent message falls back; an empty string that was passed in is shown as it is.
  text->SetText(model->message ? *model->message : _fallbackDescription.GetLocalizedString());
}

}  // namespace VNT::Shop
