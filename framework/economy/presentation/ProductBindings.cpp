/*
 * Turns a product view model into the state of single UI components: alpha, input, active flag or
 * text. Each Bind reads the product and, where needed, a service such as the purchase counts, the
 * store or the server clock, then writes one condition or string to the component it was given.
 * Small helpers do the bounds and null checks, and the canvas-group and rect-transform versions of
 * a condition share one test, so they agree. Injected services arrive through Constructor, which
 * CollectInjectionMethods registers, and Bind copes with a null one.
 */
#include "framework/economy/presentation/ProductBindings.h"

#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "framework/economy/presentation/StoreDefinitions.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace Orvex::Economy {

namespace {
// Without the purchase service, or when it returns no list for the product, the count is 0, so a
// positive limit reads as not reached.
std::size_t CountOf(IUserProductPurchases* purchases, const ProductViewModel& product) {
  if (!purchases) return 0;
  const auto found = purchases->GetByProduct(product);
  return found ? found->size() : 0;
}
// Returns a pointer into the product's own price list, so it must not outlive that list or a
// change to it. A negative index, a missing list or an index past the end gives null: with two
// prices, index 1 is the last valid one and 2 gives null.
const ProductViewModel::PriceViewModel* PriceAt(const ProductViewModel& product, std::int32_t index) {
  if (index < 0 || !product.prices || static_cast<std::size_t>(index) >= product.prices->size()) return nullptr;
  return &(*product.prices)[static_cast<std::size_t>(index)];
}
// Follows the bounds rule of PriceAt, but the element is itself a pointer that may be null, so a
// caller has to test both levels.
const Content::EntityReferenceViewModelPtr* EntityAt(const ProductViewModel& product, std::int32_t index) {
  if (index < 0 || !product.entities || static_cast<std::size_t>(index) >= product.entities->size()) return nullptr;
  return &(*product.entities)[static_cast<std::size_t>(index)];
}
void SetActive(Engine::Component& component, bool active) {
  if (auto* object = component.GetGameObject()) object->SetActive(active);
}
// Compares the localized price texts, not amounts. A product the store does not offer yields an
// empty text, so an offered and a missing product differ, while two missing ones, or a null store,
// count as equal.
bool MainStorePriceDiffers(const IStoreProvider* store, const ProductViewModel& product) {
  return product.main && StorePriceText(store, product.main->id) != StorePriceText(store, product.id);
}
std::shared_ptr<IsTemporarilyAvailableStoreProductMetadata> TemporaryWindowOf(const ProductViewModel& product) {
  return product.definition ? product.definition->metadata.GetMetadata<IsTemporarilyAvailableStoreProductMetadata>() : nullptr;
}
}  // namespace

void SetCanvasGroupEnabledAtOnce(Engine::CanvasGroup& group, bool isEnabled) {
  if (isEnabled) UI::CanvasGroupExtensions::EnableCanvasGroup(group, false);
  else UI::CanvasGroupExtensions::DisableCanvasGroup(group, false);
}

// ---- purchase limit ----

void ProductSettingsLimitCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group,
                                                  std::shared_ptr<ProductViewModel> product) {
  SetAlpha(*group, product->settings.limit && *product->settings.limit > 0);
}

void ProductSettingsLimitNotReachedCanvasGroupBinding::CollectInjectionMethods(Core::InjectionMethods& methods) {
  CanvasGroupBinding::CollectInjectionMethods(methods);
  // The base class's methods are collected first, then this Constructor is added so that the
  // container can hand in the purchase service.
  methods.Add(&ProductSettingsLimitNotReachedCanvasGroupBinding::Constructor);
}
void ProductSettingsLimitNotReachedCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group,
                                                            std::shared_ptr<ProductViewModel> product) {
  const auto& limit = product->settings.limit;
  bool enabled = false;
  // Zero is decided without counting purchases. With a limit of 3, two purchases enable the group
  // and three disable it. A negative limit fails both tests and stays disabled; it must not reach
  // the cast, where it would become a huge unsigned number that no count attains.
  if (limit && *limit == 0) enabled = true;
  else if (limit && *limit > 0) enabled = CountOf(_userProductPurchases.get(), *product) < static_cast<std::size_t>(*limit);
  SetCanvasGroupEnabledAtOnce(*group, enabled);
}

void ProductSettingsLimitReachedCanvasGroupBinding::CollectInjectionMethods(Core::InjectionMethods& methods) {
  CanvasGroupBinding::CollectInjectionMethods(methods);
  methods.Add(&ProductSettingsLimitReachedCanvasGroupBinding::Constructor);
}
void ProductSettingsLimitReachedCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group,
                                                         std::shared_ptr<ProductViewModel> product) {
  const auto& limit = product->settings.limit;
  bool enabled = false;
  // Zero and negative limits are settled before the unsigned cast, which would turn -1 into a huge
  // number and make the limit look unreached. For a positive limit the test is the exact opposite
  // of the not-reached binding: with a limit of 3, the third purchase switches this group on and
  // the other off.
  if (limit && *limit <= 0) enabled = true;
  else if (limit) enabled = CountOf(_userProductPurchases.get(), *product) >= static_cast<std::size_t>(*limit);
  SetCanvasGroupEnabledAtOnce(*group, enabled);
}

void ProductSettingsLimitAmountTextBinding::CollectInjectionMethods(Core::InjectionMethods& methods) {
  TextBinding::CollectInjectionMethods(methods);
  methods.Add(&ProductSettingsLimitAmountTextBinding::Constructor);
}
void ProductSettingsLimitAmountTextBinding::Bind(std::shared_ptr<UI::UITextView> text, std::shared_ptr<ProductViewModel> product) {
  const auto& limit = product->settings.limit;
  if (limit && *limit == 0) return;
  Engine::FormatArg arguments[2];
  if (limit) {
    const auto count = static_cast<std::int64_t>(CountOf(_userProductPurchases.get(), *product));
    // The count was made signed so that the subtraction cannot wrap: limit 3 with 1 purchase gives
    // 2, and with 4 purchases gives -1.
    arguments[0] = static_cast<std::int64_t>(*limit) - count;
    arguments[1] = *limit;
  }
  FormatString(*text, _purchaseLimitNotReachedLocalizedString, arguments);
}

// ---- prices and buttons ----

void ProductCurrencyButtonBinding::Bind(std::shared_ptr<OrvexProductButton> button, std::shared_ptr<ProductViewModel> product) {
  const auto* price = PriceAt(*product, _index);
  if (!price) {
    SetActive(*button, false);
    return;
  }
  SetActive(*button, true);
  // A price without a currency passes id 0, which the button takes as not configured.
  button->SetProduct(product->id, price->currency ? price->currency->id : 0);
}

void ProductVirtualPriceTextBinding::Bind(std::shared_ptr<UI::UITextView> text, std::shared_ptr<ProductViewModel> product) {
  const auto* price = PriceAt(*product, _index);
  if (!price) return;
  // A price whose currency or definition is missing falls back to the bare amount, so 250 is shown
  // without any currency decoration.
  const std::string format = price->currency && price->currency->definition ? price->currency->definition->format : "{0}";
  text->SetText(Engine::Format(format, {price->amount}));
}

// A null provider and a product the store does not return both give an empty text, which lets
// MainStorePriceDiffers compare two products without null checks.
std::string StorePriceText(const IStoreProvider* storeProvider, std::int64_t productId) {
  if (!storeProvider) return {};
  const Engine::StoreProductPtr storeProduct = storeProvider->GetStoreProduct(productId);
  return storeProduct ? storeProduct->metadata.localizedPriceString : std::string();
}

void ProductIAPButtonBinding::CollectInjectionMethods(Core::InjectionMethods& methods) {
  OrvexButtonBinding::CollectInjectionMethods(methods);
  methods.Add(&ProductIAPButtonBinding::Constructor);
}
void ProductIAPButtonBinding::Bind(std::shared_ptr<UI::OrvexButton> button, std::shared_ptr<ProductViewModel> product) {
  // One currency price is enough to hide the store button, and the store is then not asked at all.
  if (product->prices && !product->prices->empty()) {
    SetActive(*button, false);
    return;
  }
  SetActive(*button, true);
  // A null provider is handled like a store that does not offer the product.
  if (!_storeProvider || !_storeProvider->GetStoreProduct(product->id)) {
    button->SetInteractable(false);
    button->SetTitle(_buttonUnavailableTitleLocalizedString.GetLocalizedString());
  }
}

void ProductIAPPriceTextBinding::CollectInjectionMethods(Core::InjectionMethods& methods) {
  TextBinding::CollectInjectionMethods(methods);
  methods.Add(&ProductIAPPriceTextBinding::Constructor);
}
void ProductIAPPriceTextBinding::Bind(std::shared_ptr<UI::UITextView> text, std::shared_ptr<ProductViewModel> product) {
  text->SetText(StorePriceText(_storeProvider.get(), product->id));
}

// ---- differences from the main product ----

bool MainEntityDiffers(const ProductViewModel& product, std::int32_t index) {
  if (!product.main) return false;
  const auto* own = EntityAt(product, index);
  const auto* main = EntityAt(*product.main, index);
  return own && main && *own && *main && (*own)->id != (*main)->id;
}
// Only the amounts at the same index are compared, not their currencies. Amounts 80 and 100 give
// true; a price missing on either side gives false.
bool MainPriceDiffers(const ProductViewModel& product, std::int32_t index) {
  if (!product.main) return false;
  const auto* own = PriceAt(product, index);
  const auto* main = PriceAt(*product.main, index);
  return own && main && own->amount != main->amount;
}

void ProductHasMainEntityCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group,
                                                  std::shared_ptr<ProductViewModel> product) {
  SetAlpha(*group, MainEntityDiffers(*product, _index));
}
void ProductHasMainEntityRectTransformBinding::Bind(std::shared_ptr<Engine::RectTransform> rect,
                                                    std::shared_ptr<ProductViewModel> product) {
  // Switches the object itself, where the canvas-group version changes only the alpha.
  SetActive(*rect, MainEntityDiffers(*product, _index));
}
void ProductHasMainVirtualCurrencyCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group,
                                                           std::shared_ptr<ProductViewModel> product) {
  SetAlpha(*group, MainPriceDiffers(*product, _index));
}
void ProductHasMainVirtualCurrencyRectTransformBinding::Bind(std::shared_ptr<Engine::RectTransform> rect,
                                                             std::shared_ptr<ProductViewModel> product) {
  SetActive(*rect, MainPriceDiffers(*product, _index));
}
void ProductHasMainIAPCanvasGroupBinding::CollectInjectionMethods(Core::InjectionMethods& methods) {
  CanvasGroupBinding::CollectInjectionMethods(methods);
  methods.Add(&ProductHasMainIAPCanvasGroupBinding::Constructor);
}
void ProductHasMainIAPCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<ProductViewModel> product) {
  SetAlpha(*group, MainStorePriceDiffers(_storeProvider.get(), *product));
}
void ProductHasMainIAPRectTransformBinding::CollectInjectionMethods(Core::InjectionMethods& methods) {
  RectTransformBinding::CollectInjectionMethods(methods);
  methods.Add(&ProductHasMainIAPRectTransformBinding::Constructor);
}
void ProductHasMainIAPRectTransformBinding::Bind(std::shared_ptr<Engine::RectTransform> rect,
                                                 std::shared_ptr<ProductViewModel> product) {
  SetActive(*rect, MainStorePriceDiffers(_storeProvider.get(), *product));
}

// ---- windows ----

void ProductSettingsPeriodActiveCanvasGroupBinding::CollectInjectionMethods(Core::InjectionMethods& methods) {
  CanvasGroupBinding::CollectInjectionMethods(methods);
  methods.Add(&ProductSettingsPeriodActiveCanvasGroupBinding::Constructor);
}
void ProductSettingsPeriodActiveCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group,
                                                         std::shared_ptr<ProductViewModel> product) {
  // The order of the tests matters: the clock is checked for null before it is dereferenced for
  // IsActive.
  SetAlpha(*group, product->settings.hasSchedule() && _serverDateTime && product->settings.IsActive(*_serverDateTime));
}

void ProductSettingsPeriodTimerTextBinding::CollectInjectionMethods(Core::InjectionMethods& methods) {
  TimerTextBinding::CollectInjectionMethods(methods);
  methods.Add(&ProductSettingsPeriodTimerTextBinding::Constructor);
}
void ProductSettingsPeriodTimerTextBinding::Bind(std::shared_ptr<UI::UITextView> text, std::shared_ptr<ProductViewModel> product) {
  // These are the negated conditions of the period's canvas group, so the text is emptied in the
  // same cases in which that group is hidden.
  if (!product->settings.hasSchedule() || !_serverDateTime || !product->settings.IsActive(*_serverDateTime)) {
    text->SetText("");
    return;
  }
  // The period is running here, so the next occurrence of the end schedule is its end. With an end
  // at midnight each day, two hours remain at 22:00. Only the text half of the returned pair is
  // used.
  text->SetText(FormatTimeRemaining(_serverDateTime->GetNextOccurrenceFromCrontab(product->settings.endSchedule)).first);
}

void ProductTemporarilyAvailableCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group,
                                                         std::shared_ptr<ProductViewModel> product) {
  const auto window = TemporaryWindowOf(*product);
  // The clock comes from the global instance instead of injection, and is read only when the
  // product has a window.
  SetAlpha(*group, window && window->IsActive(Core::ServerDateTime::Instance()->GetCurrentTimestamp()));
}
void ProductTemporarilyAvailableTimerTextBinding::Bind(std::shared_ptr<UI::UITextView> text, std::shared_ptr<ProductViewModel> product) {
  const auto window = TemporaryWindowOf(*product);
  // A product without a window clears the text, so nothing from an earlier product stays visible.
  text->SetText(window ? FormatTimeRemaining(window->endTimestamp).first : std::string());
}

}  // namespace Orvex::Economy
