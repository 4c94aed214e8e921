#pragma once
// The bindings of a product view model, each setting one property of one component.
//
// Purchase limit (`settings.limit`; count = IUserProductPurchases::GetByProduct(product).size()):
//
//   binding                               absent     0          > 0                   < 0
//   ProductSettingsLimitCanvasGroup       hidden     hidden     shown                 hidden
//   ProductSettingsLimitNotReached        disabled   enabled    enabled: count < limit disabled
//   ProductSettingsLimitReached           disabled   enabled    enabled: count >= limit enabled
//   ProductSettingsLimitAmountText        (none, —)  untouched  (limit − count, limit) (limit − count, limit)
//
// "Shown" is alpha 1 through SetAlpha; "enabled" the canvas group switched at once (alpha, input).
// The price bindings read the price at `_index` and leave or hide their component past the end;
// the store bindings treat a product the store does not offer as an empty price text. The
// `ProductHasMain…` bindings show where a variant's main product differs from it. Main thread.
#include <cstdint>
#include <memory>

#include "engine/text/LocalizedString.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/logic/StoreProvider.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/economy/presentation/OrvexButtonBindings.h"
#include "framework/economy/presentation/UserProductPurchases.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBinding.h"
#include "framework/presentation/binding/wrappers/RectTransformBinding.h"
#include "framework/presentation/binding/wrappers/TextBinding.h"
#include "framework/presentation/binding/wrappers/TimerTextBinding.h"

namespace Orvex::Economy {

// Canvas-group "enabled": at once, with input.
void SetCanvasGroupEnabledAtOnce(Engine::CanvasGroup& group, bool isEnabled);

// ---- purchase limit ------------------------------------------------------------------------------

class ProductSettingsLimitCanvasGroupBinding : public Presentation::CanvasGroupBinding<ProductViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<ProductViewModel> product) override;
};

class ProductSettingsLimitNotReachedCanvasGroupBinding : public Presentation::CanvasGroupBinding<ProductViewModel> {
 public:
  void Constructor(std::shared_ptr<IUserProductPurchases> userProductPurchases) { _userProductPurchases = std::move(userProductPurchases); }
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<ProductViewModel> product) override;

 protected:
  void CollectInjectionMethods(Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<IUserProductPurchases> _userProductPurchases;
};

class ProductSettingsLimitReachedCanvasGroupBinding : public Presentation::CanvasGroupBinding<ProductViewModel> {
 public:
  void Constructor(std::shared_ptr<IUserProductPurchases> userProductPurchases) { _userProductPurchases = std::move(userProductPurchases); }
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<ProductViewModel> product) override;

 protected:
  void CollectInjectionMethods(Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<IUserProductPurchases> _userProductPurchases;
};

class ProductSettingsLimitAmountTextBinding : public Presentation::TextBinding<ProductViewModel> {
 public:
  void Constructor(std::shared_ptr<IUserProductPurchases> userProductPurchases) { _userProductPurchases = std::move(userProductPurchases); }
  void Bind(std::shared_ptr<UI::UITextView> text, std::shared_ptr<ProductViewModel> product) override;

  // ---- Editor data ----
  Engine::LocalizedString _purchaseLimitNotReachedLocalizedString;  // {0} remaining, {1} limit

 protected:
  void CollectInjectionMethods(Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<IUserProductPurchases> _userProductPurchases;
};

// ---- prices and buttons -----------------------------------------------------------------------

// The price at `_index`: the button is activated and pointed at (product, that price's currency);
// past the end it is deactivated.
class ProductCurrencyButtonBinding : public OrvexProductButtonBinding<ProductViewModel> {
 public:
  void Bind(std::shared_ptr<OrvexProductButton> button, std::shared_ptr<ProductViewModel> product) override;
  std::int32_t _index = 0;
};

// The price at `_index` in its currency's format; past the end the text stays.
class ProductVirtualPriceTextBinding : public Presentation::TextBinding<ProductViewModel> {
 public:
  void Bind(std::shared_ptr<UI::UITextView> text, std::shared_ptr<ProductViewModel> product) override;
  std::int32_t _index = 0;
};

// Shown only for a product without currency prices; not interactable, with the unavailable title,
// when the store does not offer it.
class ProductIAPButtonBinding : public OrvexButtonBinding<ProductViewModel> {
 public:
  void Constructor(std::shared_ptr<IStoreProvider> storeProvider) { _storeProvider = std::move(storeProvider); }
  void Bind(std::shared_ptr<UI::OrvexButton> button, std::shared_ptr<ProductViewModel> product) override;
  Engine::LocalizedString _buttonUnavailableTitleLocalizedString;

 protected:
  void CollectInjectionMethods(Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<IStoreProvider> _storeProvider;
};

class ProductIAPPriceTextBinding : public Presentation::TextBinding<ProductViewModel> {
 public:
  void Constructor(std::shared_ptr<IStoreProvider> storeProvider) { _storeProvider = std::move(storeProvider); }
  void Bind(std::shared_ptr<UI::UITextView> text, std::shared_ptr<ProductViewModel> product) override;

 protected:
  void CollectInjectionMethods(Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<IStoreProvider> _storeProvider;
};

// The store's localized price text of a product, empty when the store does not offer it.
std::string StorePriceText(const IStoreProvider* storeProvider, std::int64_t productId);

// ---- differences from the main product ---------------------------------------------------------

// Both have an entity at the index and their content ids differ.
bool MainEntityDiffers(const ProductViewModel& product, std::int32_t index);
// Both have a price at the index and their amounts differ.
bool MainPriceDiffers(const ProductViewModel& product, std::int32_t index);

class ProductHasMainEntityCanvasGroupBinding : public Presentation::CanvasGroupBinding<ProductViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<ProductViewModel> product) override;
  std::int32_t _index = 0;
};
class ProductHasMainEntityRectTransformBinding : public Presentation::RectTransformBinding<ProductViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::RectTransform> rect, std::shared_ptr<ProductViewModel> product) override;
  std::int32_t _index = 0;
};
class ProductHasMainVirtualCurrencyCanvasGroupBinding : public Presentation::CanvasGroupBinding<ProductViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<ProductViewModel> product) override;
  std::int32_t _index = 0;
};
class ProductHasMainVirtualCurrencyRectTransformBinding : public Presentation::RectTransformBinding<ProductViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::RectTransform> rect, std::shared_ptr<ProductViewModel> product) override;
  std::int32_t _index = 0;
};
class ProductHasMainIAPCanvasGroupBinding : public Presentation::CanvasGroupBinding<ProductViewModel> {
 public:
  void Constructor(std::shared_ptr<IStoreProvider> storeProvider) { _storeProvider = std::move(storeProvider); }
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<ProductViewModel> product) override;

 protected:
  void CollectInjectionMethods(Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<IStoreProvider> _storeProvider;
};
class ProductHasMainIAPRectTransformBinding : public Presentation::RectTransformBinding<ProductViewModel> {
 public:
  void Constructor(std::shared_ptr<IStoreProvider> storeProvider) { _storeProvider = std::move(storeProvider); }
  void Bind(std::shared_ptr<Engine::RectTransform> rect, std::shared_ptr<ProductViewModel> product) override;

 protected:
  void CollectInjectionMethods(Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<IStoreProvider> _storeProvider;
};

// ---- windows ------------------------------------------------------------------------------------

class ProductSettingsPeriodActiveCanvasGroupBinding : public Presentation::CanvasGroupBinding<ProductViewModel> {
 public:
  void Constructor(std::shared_ptr<Core::IServerDateTime> serverDateTime) { _serverDateTime = std::move(serverDateTime); }
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<ProductViewModel> product) override;

 protected:
  void CollectInjectionMethods(Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<Core::IServerDateTime> _serverDateTime;
};

// While the window is active, the time until the next end occurrence; else empty.
class ProductSettingsPeriodTimerTextBinding : public Presentation::TimerTextBinding<ProductViewModel> {
 public:
  void Constructor(std::shared_ptr<Core::IServerDateTime> serverDateTime) { _serverDateTime = std::move(serverDateTime); }
  void Bind(std::shared_ptr<UI::UITextView> text, std::shared_ptr<ProductViewModel> product) override;

 protected:
  void CollectInjectionMethods(Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<Core::IServerDateTime> _serverDateTime;
};

// The definition's temporarily-available window (both ends included) on the server's clock.
class ProductTemporarilyAvailableCanvasGroupBinding : public Presentation::CanvasGroupBinding<ProductViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<ProductViewModel> product) override;
};
class ProductTemporarilyAvailableTimerTextBinding : public Presentation::TimerTextBinding<ProductViewModel> {
 public:
  void Bind(std::shared_ptr<UI::UITextView> text, std::shared_ptr<ProductViewModel> product) override;
};

}  // namespace Orvex::Economy
