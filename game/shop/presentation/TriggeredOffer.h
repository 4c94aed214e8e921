/*
 * Declares the contracts between the popup's mapper, presenter and view, and the bindings that
 * show the offer. One shared view model links them: the mapper fills it, the presenter passes it
 * to the view, the view binds it to its parts and sends the same object back when the player buys.
 * The presenter answers through the bound view, not through return values, so a view has to be
 * bound before data is loaded. The background bindings leave the model aside and work from a
 * configured collection of definitions.
 */
#pragma once
// A triggered offer: one store product, optionally with a discount badge and a message, sold in a
// full-screen popup that the marketing service opens (TriggeredOfferViewController.h).
//
//   TriggeredOfferViewModelMapper  the product of the id from the product collection (its fallback
//                                  for ids it does not hold), the discount and the message
//   TriggeredOfferPresenter        LoadData → DidLoadData; BuyOfferAsync: DidStartPurchase, the store
//                                  purchase, then grants → DidBuyProduct and RoutingRewardRequestMessage,
//                                  none or a failure → DidFailToBuyProduct; HandleTriggeredOffer asks
//                                  the router to remove the popup (animated)
//   visual definitions             GetRandom: the definition at (millisecond of local now) modulo
//                                  their number; each background binding picks for itself
//
// Mended: an empty definition collection picks nothing (its bindings leave colour and sprite as they
// are) instead of dividing by zero. Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Color.h"
#include "engine/text/LocalizedString.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "framework/core/config/CollectionConfigAssetBase.h"
#include "framework/economy/logic/StoreProvider.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/presentation/binding/BaseBindableView.h"
#include "framework/presentation/binding/IBindable.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBinding.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBindingWrapper.h"
#include "framework/presentation/binding/wrappers/GraphicBinding.h"
#include "framework/presentation/binding/wrappers/GraphicBindingWrapper.h"
#include "framework/presentation/binding/wrappers/LocalizedTextBindingWrapper.h"
#include "framework/presentation/binding/wrappers/SpriteBinding.h"
#include "framework/presentation/binding/wrappers/SpriteBindingWrapper.h"
#include "framework/presentation/binding/wrappers/TextBinding.h"
#include "framework/presentation/binding/wrappers/TextBindingWrapper.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/ui/contracts/IView.h"
#include "framework/ui/overrides/OrvexSpriteAssetReference.h"

namespace VNT::Shop {

// Shared between the view, its bindings and the purchase, so a change made after binding is seen
// by every holder of the pointer.
struct TriggeredOfferViewModel : Orvex::Presentation::IBindable {
  // Null when the mapper has no collection or the collection returns nothing; readers have to
  // check it.
  Orvex::Economy::ProductViewModelPtr product;
  std::optional<std::string> message;  // none: the fallback description is shown
  // Values above 0 show the discount group. The value text is formatted whatever the number, so
  // hiding a zero discount is left to the canvas group binding.
  std::int32_t discountPercentage = 0;
};
using TriggeredOfferViewModelPtr = std::shared_ptr<TriggeredOfferViewModel>;

// What the presenter reports back. DidLoadData comes first; each purchase then begins with
// DidStartPurchase and is answered by DidBuyProduct or DidFailToBuyProduct. After a failure the
// player may buy again, so the purchase calls can repeat on one view.
class ITriggeredOfferView : public virtual Orvex::Presentation::IView {
 public:
  // The view keeps this model and passes it along when the buy button is clicked.
  virtual void DidLoadData(TriggeredOfferViewModelPtr model) = 0;
  virtual void DidStartPurchase() = 0;
  virtual void DidBuyProduct() = 0;
  virtual void DidFailToBuyProduct() = 0;
};

// What the controller drives. It works through this interface, which it resolves from the
// dependency container, and does not name the concrete presenter.
class ITriggeredOfferPresenter : public virtual Orvex::Presentation::IPresenter<ITriggeredOfferView> {
 public:
  // Returns nothing: the result arrives at the bound view's DidLoadData. An absent message differs
  // from an empty one, since only the absent one brings up the fallback text.
  virtual void LoadData(std::int64_t productId, std::int32_t discountPercentage, std::optional<std::string> message) = 0;
  // Takes the whole model, as raised by the view's onBuy, and reads the product id from it. The
  // outcome is reported to the view, so a caller need not await the task to learn it.
  virtual Engine::Task<void> BuyOfferAsync(TriggeredOfferViewModelPtr viewModel) = 0;
  // Called once the offer is bought. Closing without buying does not come through here: the view's
  // Close has its controller take itself off the navigation stack.
  virtual void HandleTriggeredOffer() = 0;
};

class ITriggeredOfferViewModelMapper {
 public:
  virtual ~ITriggeredOfferViewModelMapper() = default;
  virtual TriggeredOfferViewModelPtr MapSingle(std::int64_t productId, std::int32_t discountPercentage,
                                               std::optional<std::string> message) = 0;
};

// Keeps no state between calls; each MapSingle builds a new model, so loading again does not alter
// one already handed out.
class TriggeredOfferViewModelMapper final : public ITriggeredOfferViewModelMapper {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Economy::IProductViewModelCollection>;
  // A null collection is accepted: the models then carry no product.
  explicit TriggeredOfferViewModelMapper(std::shared_ptr<Orvex::Economy::IProductViewModelCollection> products)
      : _products(std::move(products)) {}
  TriggeredOfferViewModelPtr MapSingle(std::int64_t productId, std::int32_t discountPercentage,
                                       std::optional<std::string> message) override;

 private:
  std::shared_ptr<Orvex::Economy::IProductViewModelCollection> _products;
};

// Joins the Presenter base, which supplies _view() and _messageBus, with the interface the
// controller uses. It remembers neither the offer nor a running purchase, so everything a purchase
// needs comes in with the model.
class TriggeredOfferPresenter final : public Orvex::Presentation::Presenter<ITriggeredOfferView>,
                                      public ITriggeredOfferPresenter {
 public:
  using Dependencies =
      Orvex::Core::Deps<ITriggeredOfferViewModelMapper, Orvex::Economy::IStoreProvider, Orvex::Core::IMessageBus>;
  // The mapper and the store provider must not be null, because LoadData and BuyOfferAsync call
  // them directly.
  TriggeredOfferPresenter(std::shared_ptr<ITriggeredOfferViewModelMapper> mapper,
                          std::shared_ptr<Orvex::Economy::IStoreProvider> storeProvider,
                          std::shared_ptr<Orvex::Core::IMessageBus> messageBus);

  void LoadData(std::int64_t productId, std::int32_t discountPercentage, std::optional<std::string> message) override;
  Engine::Task<void> BuyOfferAsync(TriggeredOfferViewModelPtr viewModel) override;
  void HandleTriggeredOffer() override;

  // Forwarded to the base so that a caller holding only the interface sets the view that _view()
  // later returns.
  void Bind(std::shared_ptr<ITriggeredOfferView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }

 private:
  std::shared_ptr<ITriggeredOfferViewModelMapper> _mapper;
  std::shared_ptr<Orvex::Economy::IStoreProvider> _storeProvider;
};

// ---- Visual definitions ---------------------------------------------------------------------------

// {"sprite": sprite asset key, "gradientColor": {"r","g","b","a"}}.
class TriggeredOffersVisualDefinition : public Orvex::Core::BaseConfigAsset {
 public:
  // May be left without a valid key; the sprite binding then leaves its image alone, while the
  // colour of the same definition still applies.
  Orvex::UI::OrvexSpriteAssetReference sprite;
  Engine::Color gradientColor = Engine::Color::white();

  void Deserialize(const Engine::AssetReader& fields) override;
};
using TriggeredOffersVisualDefinitionPtr = std::shared_ptr<TriggeredOffersVisualDefinition>;

// Order and number of the items decide the pick: with 3 items, millisecond 457 selects index 1,
// with 4 items also index 1, and with 5 items index 2.
class TriggeredOffersVisualDefinitionCollection
    : public Orvex::Core::CollectionConfigAssetBase<TriggeredOffersVisualDefinition> {
 public:
  // The definition at (millisecond of local now) modulo the count; none when there is none.
  TriggeredOffersVisualDefinitionPtr GetRandom();
  // The same pick for a given millisecond (0 to 999).
  TriggeredOffersVisualDefinitionPtr GetAt(std::int32_t millisecond);
};

class TriggeredOffersVisualDefinitionCollectionAssetReference
    : public Orvex::UI::OrvexAssetReferenceT<TriggeredOffersVisualDefinitionCollection> {
 public:
  using OrvexAssetReferenceT::OrvexAssetReferenceT;
};

// ---- Bindings -------------------------------------------------------------------------------------

class TriggeredOfferBackgroundGradientColorBinding : public Orvex::Presentation::GraphicBinding<TriggeredOfferViewModel> {
 public:
  // The model is not read. The colour depends on the moment of binding, so binding the same offer
  // again can change it.
  void Bind(std::shared_ptr<Engine::Graphic> graphic, std::shared_ptr<TriggeredOfferViewModel> model) override;
  TriggeredOffersVisualDefinitionCollectionAssetReference triggeredOffersVisualDefinitionCollectionAssetReference;
};

class TriggeredOfferBackgroundSpriteBinding : public Orvex::Presentation::SpriteBinding<TriggeredOfferViewModel> {
 public:
  // Like the colour binding, this ignores the model and picks anew on each call.
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<TriggeredOfferViewModel> model) override;
  TriggeredOffersVisualDefinitionCollectionAssetReference triggeredOffersVisualDefinitionCollectionAssetReference;
};

class TriggeredOfferDiscountCanvasGroupBinding : public Orvex::Presentation::CanvasGroupBinding<TriggeredOfferViewModel> {
 public:
  // Does nothing without a model, so the group then keeps the state it had.
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<TriggeredOfferViewModel> model) override;
};

class TriggeredOfferDiscountValueTextBinding : public Orvex::Presentation::TextBinding<TriggeredOfferViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<TriggeredOfferViewModel> model) override;
  // Has to be set before binding; it receives the discount as its single argument.
  Engine::LocalizedString _formatLocalizedString;
};

class TriggeredOfferMessageTextBinding : public Orvex::Presentation::TextBinding<TriggeredOfferViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<TriggeredOfferViewModel> model) override;
  // Used when the model has no message; the template sets it on the binding after creating the
  // text.
  Engine::LocalizedString _fallbackDescription;
};

// The empty classes from here on give each generic base a concrete type for this view model.
// Templates add and look up components by these names, as with GetComponent on the text wrapper,
// so they are needed despite having no body.
class TriggeredOfferBindableView : public Orvex::Presentation::BaseBindableView<TriggeredOfferViewModel> {};
class TriggeredOfferCanvasGroupBindingWrapper : public Orvex::Presentation::CanvasGroupBindingWrapper<TriggeredOfferViewModel> {};
class TriggeredOfferGraphicBindingWrapper : public Orvex::Presentation::GraphicBindingWrapper<TriggeredOfferViewModel> {};
class TriggeredOfferLocalizedTextBindingWrapper
    : public Orvex::Presentation::LocalizedTextBindingWrapper<TriggeredOfferViewModel> {};
class TriggeredOfferSpriteBindingWrapper : public Orvex::Presentation::SpriteBindingWrapper<TriggeredOfferViewModel> {};
class TriggeredOfferTextBindingWrapper : public Orvex::Presentation::TextBindingWrapper<TriggeredOfferViewModel> {};

}  // namespace VNT::Shop
