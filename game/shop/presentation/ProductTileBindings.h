#pragma once
// The binding assets of product tiles and product screens (shop, event shops, offers): each writes
// one detail of a ProductViewModel into one component and keeps nothing between calls. What they
// read of a product beside its entities, prices and settings sits in its definition's metadata
// (promotion, store and visual records); a product without the record a binding reads counts as
// not having the property.
//
//   ProductDiscountedValueTextBinding      "-38%" (5 against 8), "+75%" (7 entities against 4)
//   ProductOriginalVirtualPriceTextBinding the original price where it differs, else hidden
//   ProductPurchaseLimitAmountTextBinding  limit − purchases (a null argument without a limit)
//   ProductMinRatingGuaranteeTextBinding   the pack's guaranteed rating, 65 without one
//   ProductAmountAvailableTimerTextBinding the eased count from `maxAvailableAmount` down to 0 over
//                                          the promotion window, on the device clock
//
// Where the arithmetic has no answer (an original of 0) the text stays as it is. "Enabled" is a
// canvas group switched at once with its input, "alpha" the alpha alone. Main thread.
#include <cstdint>
#include <memory>

#include "engine/text/LocalizedString.h"
#include "framework/content/presentation/packs/PackPresentation.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/economy/presentation/EconomyDefinitions.h"
#include "framework/economy/presentation/UserProductPurchases.h"
#include "framework/presentation/binding/wrappers/ButtonBinding.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBinding.h"
#include "framework/presentation/binding/wrappers/LocalizedTextBinding.h"
#include "framework/presentation/binding/wrappers/SpriteBinding.h"
#include "framework/presentation/binding/wrappers/TextBinding.h"
#include "framework/presentation/binding/wrappers/TimerTextBinding.h"
#include "framework/presentation/binding/wrappers/ViewBinding.h"
#include "game/ui/timer/VNTTimerTextBinding.h"

namespace VNT::Shop {

using Orvex::Economy::ProductViewModel;
using ProductPtr = std::shared_ptr<ProductViewModel>;
using ProductText = Orvex::Presentation::TextBinding<ProductViewModel>;
using ProductCanvasGroup = Orvex::Presentation::CanvasGroupBinding<ProductViewModel>;
using TextPtr = std::shared_ptr<Orvex::UI::UITextView>;
using GroupPtr = std::shared_ptr<Engine::CanvasGroup>;

// ---- simple members ------------------------------------------------------------------------------

// The price at `_priceIndex` in its currency's format; past the end the text stays.
class ProductVirtualPriceTextBinding final : public ProductText {
 public:
  std::int32_t _priceIndex = 0;
  void Bind(TextPtr text, ProductPtr product) override;
};
// With an outside purchase the text is shown with `_localizedString`; otherwise hidden.
class ProductExternalPurchasePriceTextBinding final : public ProductText {
 public:
  Engine::LocalizedString _localizedString;
  void Bind(TextPtr text, ProductPtr product) override;
};
// Enabled with more than one entity.
class ProductIsBundleCanvasGroupBinding final : public ProductCanvasGroup {
 public:
  void Bind(GroupPtr group, ProductPtr product) override;
};
// Enabled when no entity is a pack.
class ProductNoPackCanvasGroupBinding final : public ProductCanvasGroup {
 public:
  void Bind(GroupPtr group, ProductPtr product) override;
};
// The button's object is active exactly when some entity is a pack.
class ProductOddsButtonBinding final : public Orvex::Presentation::ButtonBinding<ProductViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::Button> button, ProductPtr product) override;
};
// The view's object is active exactly when `_entityIndex` is below the number of distinct entities.
class ProductEntityComponentBinding final : public Orvex::Presentation::ViewBinding<ProductViewModel> {
 public:
  std::int32_t _entityIndex = 0;
  void Bind(std::shared_ptr<Orvex::UI::UIView> view, ProductPtr product) override;
};
// The entity's amount ("{0:N0}") for packs, items, collectibles and the like; coin stacks, draft
// packs and unknown types are left as they are.
class ProductEntityRawAmountTextBinding final : public ProductText {
 public:
  std::int32_t _entityIndex = 0;
  void Bind(TextPtr text, ProductPtr product) override;
};
class ProductHasPromotionUrlCanvasGroupBinding final : public ProductCanvasGroup {
 public:
  void Bind(GroupPtr group, ProductPtr product) override;
};
// Enabled with a limit other than 0.
class ProductHasPurchaseLimitCanvasGroupBinding final : public ProductCanvasGroup {
 public:
  void Bind(GroupPtr group, ProductPtr product) override;
};
// Alpha 1 for best buy, most popular or an available amount of at least 1.
class ProductHeaderCanvasGroupBinding final : public ProductCanvasGroup {
 public:
  void Bind(GroupPtr group, ProductPtr product) override;
};
// Best buy first, else most popular, else the string stays.
class ProductHeaderLocalizedTextBinding final : public Orvex::Presentation::LocalizedTextBinding<ProductViewModel> {
 public:
  Engine::LocalizedString _productBestBuyLocalizedString;
  Engine::LocalizedString _productMostPopularLocalizedString;
  void Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> text, ProductPtr product) override;
};
// Alpha 1 with a start or an end time.
class ProductLimitedAvailableCanvasGroupBinding final : public ProductCanvasGroup {
 public:
  void Bind(GroupPtr group, ProductPtr product) override;
};
class ProductMinRatingGuaranteeCanvasGroupBinding final : public ProductCanvasGroup {
 public:
  void Bind(GroupPtr group, ProductPtr product) override;
};
// Alpha 1 with an original product and a discount type.
class ProductDiscountedCanvasGroupBinding final : public ProductCanvasGroup {
 public:
  void Bind(GroupPtr group, ProductPtr product) override;
};
// With an original product: the value text or the discount text by the discount type.
class ProductDiscountDescriptionTextBinding final : public ProductText {
 public:
  Engine::LocalizedString _valueDescriptionLocalizedString;
  Engine::LocalizedString _discountDescriptionLocalizedString;
  void Bind(TextPtr text, ProductPtr product) override;
};
// Enabled inside the purchase window of the product's schedules (always without schedules), on
// the server clock.
class ProductNotInPurchasePeriodCanvasGroupBinding final : public ProductCanvasGroup {
 public:
  void Constructor(std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime) { _serverDateTime = std::move(serverDateTime); }
  void Bind(GroupPtr group, ProductPtr product) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<Orvex::Core::IServerDateTime> _serverDateTime;
};
// While playing: enabled without promotion metadata or with both times set.
class ProductTemporaryTimerTextCanvasGroupBinding final : public ProductCanvasGroup {
 public:
  void Bind(GroupPtr group, ProductPtr product) override;
};
// While playing: with both times set, shown with the time to the end on the server clock; else hidden.
class ProductTemporaryTimerTextBinding final : public Orvex::Presentation::TimerTextBinding<ProductViewModel> {
 public:
  void Constructor(std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime) { _serverDateTime = std::move(serverDateTime); }
  void Bind(TextPtr text, ProductPtr product) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<Orvex::Core::IServerDateTime> _serverDateTime;
};

// ---- discount and original prices ----------------------------------------------------------------

class ProductDiscountedValueTextBinding final : public ProductText {
 public:
  void Bind(TextPtr text, ProductPtr product) override;
};
class ProductOriginalVirtualPriceTextBinding final : public ProductText {
 public:
  std::int32_t _priceIndex = 0;
  void Bind(TextPtr text, ProductPtr product) override;
};
class ProductOriginalIAPPriceTextBinding final : public ProductText {
 public:
  void Bind(TextPtr text, ProductPtr product) override;
};
// The original entity where it differs: a currency's written amount, "{0}x {1}" for packs.
class ProductEntityOriginalNameTextBinding final : public ProductText {
 public:
  std::int32_t _entityIndex = 0;
  void Constructor(std::shared_ptr<Orvex::Economy::ICurrencyDefinitionCollection> currencies,
                   std::shared_ptr<Orvex::Content::IPackDefinitionCollection> packs) {
    _currencies = std::move(currencies);
    _packs = std::move(packs);
  }
  void Bind(TextPtr text, ProductPtr product) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<Orvex::Economy::ICurrencyDefinitionCollection> _currencies;
  std::shared_ptr<Orvex::Content::IPackDefinitionCollection> _packs;
};

// ---- purchase limits -----------------------------------------------------------------------------

class ProductPurchaseLimitAmountTextBinding final : public ProductText {
 public:
  Engine::LocalizedString _purchaseLimitNotReachedLocalizedString;  // {0}: purchases left
  void Constructor(std::shared_ptr<Orvex::Economy::IUserProductPurchases> purchases) { _purchases = std::move(purchases); }
  void Bind(TextPtr text, ProductPtr product) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<Orvex::Economy::IUserProductPurchases> _purchases;
};
class ProductPurchaseLimitNotReachedCanvasGroupBinding final : public ProductCanvasGroup {
 public:
  void Constructor(std::shared_ptr<Orvex::Economy::IUserProductPurchases> purchases) { _purchases = std::move(purchases); }
  void Bind(GroupPtr group, ProductPtr product) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<Orvex::Economy::IUserProductPurchases> _purchases;
};
class ProductPurchaseLimitReachedCanvasGroupBinding final : public ProductCanvasGroup {
 public:
  void Constructor(std::shared_ptr<Orvex::Economy::IUserProductPurchases> purchases) { _purchases = std::move(purchases); }
  void Bind(GroupPtr group, ProductPtr product) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<Orvex::Economy::IUserProductPurchases> _purchases;
};

// ---- guarantee and availability ------------------------------------------------------------------

// While playing, with the guarantee set: `_minRatingGuaranteeLocalizedString` with the first pack's
// guaranteed rating (65 without one); without a pack the text stays.
class ProductMinRatingGuaranteeTextBinding final : public ProductText {
 public:
  Engine::LocalizedString _minRatingGuaranteeLocalizedString;
  void Constructor(std::shared_ptr<Orvex::Content::IPackViewModelCollection> packs) { _packs = std::move(packs); }
  void Bind(TextPtr text, ProductPtr product) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<Orvex::Content::IPackViewModelCollection> _packs;
};
// While playing, with an available amount: `_amountAvailableLocalizedString` with the monospace count.
class ProductAmountAvailableTimerTextBinding final : public VNT::UI::VNTTimerTextBinding<ProductViewModel> {
 public:
  Engine::LocalizedString _amountAvailableLocalizedString;
  void Bind(TextPtr text, ProductPtr product) override;
};

// ---- sprites -------------------------------------------------------------------------------------

class ProductSpriteBinding final : public Orvex::Presentation::SpriteBinding<ProductViewModel> {
 public:
  enum class Type : std::int32_t { Sprite = 0, BackgroundSmall = 1, AmountHeader = 2, BackgroundLarge = 5, Icon = 6, PackLogo = 7 };
  Type type = Type::Sprite;
  void Constructor(std::shared_ptr<Orvex::Economy::ICurrencyDefinitionCollection> currencies) { _currencies = std::move(currencies); }
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> image, ProductPtr product) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<Orvex::Economy::ICurrencyDefinitionCollection> _currencies;
};

}  // namespace VNT::Shop
